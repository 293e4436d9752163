/*
 * Derives the register window's control states and list title from the register's mode fields on
 * each call, and picks the clock text by clock mode; nothing is kept between calls.
 */
#include "register/stan.h"

#include "platform/clock.h"

namespace rejestr {

StanKontrolek stanKontrolek(const Rejestr& stan)
{
    StanKontrolek k;
    k.lista = stan.tryb_dodawania != 1;
    k.zegar_czas = stan.tryb_zegara != 1;
    const bool wszystkie = stan.wszystkie_wpisy == 1;
    k.sortowanie = wszystkie;
    // While the printout or choice panel is open, dodawanie and przyciski stay nullopt, so the
    // tick leaves those buttons as the panel set them.
    if (stan.panel_wydruku == 0 && stan.panel_wyboru == 0) {
        k.dodawanie = wszystkie;
        k.przyciski = przyciskiWpisu(stan);
    }
    k.tytul_listy = wszystkie ? "wszystkie wpisy" : "wybrana kategoria lub grupa";
    return k;
}

std::string tekstZegara(std::uint8_t tryb_zegara)
{
    return tryb_zegara == 1 ? platform::shortDateText() : platform::longTimeText();
}

} // namespace rejestr
