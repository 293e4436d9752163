/*
 * Supplies the invoice register's answers to the register template. It builds six file names from
 * the customer ID and writes the list lines for views 4 and 5, leaving every other view to the
 * shared code. It holds the filtered build's record test, which runs the shared date and box test
 * before the four text criteria. It also builds three texts shown to the user.
 */
#include "invoices/rejestr_faktur.h"

#include "register/adresowy.h"

#include <cstring>
#include <memory>

namespace invoices {

rejestr::NazwyPlikow RejestrFaktur::nazwyPlikow(std::string_view id_klienta) const
{
    const std::string id(id_klienta);
    return {id + "_dan.dat", id + "_lis.dat", id + "_id.dat", id + "_def.dat", id + "_" + "opis_ko", id + "_fon.dat"};
}

void RejestrFaktur::wpiszTekstWidoku(const std::byte* rekord, int widok, rejestr::TekstLinii& tekst) const
{
    const std::string_view numer = rejestr::tekstPola(rekord, rejestr::MIEJSCE_NUMERU);
    switch (widok) {
    case 4: tekst.dopisz(numer); break;
    case 5: tekst.dopisz(numer).dopisz(" ").dopisz(rejestr::tekstPola(rekord, rejestr::MIEJSCE_DATY)); break;
    default: rejestr::tekstWidokuWspolnego(rekord, widok, tekst);
    }
}

bool FiltrFaktur::przepuszcza(const std::byte* rekord) const
{
    // One buffer for the build's records: an invoice is 22663 bytes.
    thread_local const auto rek = std::make_unique<Tfaktura_rec>();
    // The raw record is copied whole into one buffer per thread, allocated once, and the typed
    // overload reads it there; sizeof(Tfaktura_rec) bytes must be readable at `rekord`.
    std::memcpy(static_cast<void*>(rek.get()), rekord, sizeof(Tfaktura_rec));
    return przepuszcza(*rek);
}

bool FiltrFaktur::przepuszcza(const Tfaktura_rec& rek) const
{
    return testyDatIFlag(rek.data.raw(), rek.k, rek.z) && SprKlucz(rek);
}

bool FiltrFaktur::SprKlucz(const Tfaktura_rec& rek) const
{
    const std::string_view pola[4] = {rek.numer.raw(), rek.nazwa1.raw(), rek.nazwa2.raw(), rek.nazwa3.raw()};
    bool wynik = true;
    // teksty and pola pair by index: kod_s with numer, then the three name lines. Every non-empty
    // criterion must occur in its field with exact case, so "Gdańsk" passes "ul. Długa 1, Gdańsk"
    // but "gdańsk" does not.
    for (std::size_t i = 0; i < teksty.size(); ++i)
        if (!teksty[i].empty() && pola[i].find(teksty[i]) == std::string_view::npos)
            wynik = false;
    return wynik;
}

std::string komunikatOdmowy(std::string_view argument)
{
    return "Identyfikator klienta \"" + std::string(argument)
        + "\" jest nieprawidłowy.\rIdentyfikator może składać się tylko z cyfr.\rProgram zostanie zamknięty.";
}

std::string komendaKontrahentow(std::string_view id_klienta)
{
    return "vorneta.exe " + std::string(id_klienta);
}

std::string tytulOkna(const SlowaNazwy& slowa)
{
    return "Rejestr faktur klienta " + nazwaDoTytulu(slowa);
}

} // namespace invoices
