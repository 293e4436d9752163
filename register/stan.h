#pragma once
// The register window's state rules. The window keeps no event-driven
// bookkeeping of which controls may be used: every 100 ms its timer derives
// the list's and the add button's enabled state, the sort menu, the list's
// title and the clock from a few state variables. The rules are here, as a
// pure function; the timer only applies the result.
//
// Panels that take the window over (filter, printouts) disable the panel
// containers around the list, never the list itself, which the timer
// enables again on every tick.
#include "register/rejestr.h"
#include "register/zapis.h"

#include <optional>
#include <string>

namespace rejestr {

struct StanKontrolek {
    bool lista = true;       // the list control
    bool sortowanie = true;  // the sort submenu `so`
    // The add button; nullopt while a panel owning it is open (the tick
    // leaves it as it is).
    std::optional<bool> dodawanie;
    // The entry's save, delete and description buttons (zapis.h); nullopt
    // while a panel owning them is open.
    std::optional<PrzyciskiWpisu> przyciski;
    std::string tytul_listy; // UTF-8
    bool zegar_czas = true;  // the main clock shows the time, else the date
};

// The controls' state from `tryb_dodawania`, `wszystkie_wpisy`,
// `tryb_zegara`, `panel_wydruku`, `panel_wyboru` and `wpis_wczytany`.
StanKontrolek stanKontrolek(const Rejestr& stan);

// The main clock's text by `tryb_zegara`: 1 today's date in the system's
// short date format, otherwise the current time in its long time format.
std::string tekstZegara(std::uint8_t tryb_zegara);

} // namespace rejestr
