/*
 * Builds the list-line text of address records and runs a filtered build's tests on one record.
 * The views read only the fields they show, from their places in the raw bytes, through tekstPola
 * and the MiejscePola values. The filter copies the raw bytes into a Tkontrahent_rec. It then
 * tests the shared dates and flags, the contract state, the eight text criteria and the register's
 * extra criterion, in that order, and returns false at the first test that fails.
 */
#include "register/adresowy.h"

#include <cstddef>
#include <cstring>

namespace rejestr {

namespace {

// The capacity is that of chars alone, without the length byte.
constexpr MiejscePola MIEJSCE_TELEFONU{offsetof(Tkontrahent_rec, telefon), sizeof Tkontrahent_rec::telefon.chars};
constexpr MiejscePola MIEJSCE_MAILA{offsetof(Tkontrahent_rec, mail), sizeof Tkontrahent_rec::mail.chars};

} // namespace

void tekstWidokuWspolnego(const std::byte* rekord, int widok, TekstLinii& tekst)
{
    const std::string_view nazwa = skrotNazwy(tekstPola(rekord, MIEJSCE_NAZWY1));
    switch (widok) {
    // View 2 is the name, one blank and the code; a 50-character name shows its first 35.
    case 2: tekst.dopisz(nazwa).dopisz(" ").dopisz(tekstPola(rekord, MIEJSCE_NUMERU)); break;
    case 3: tekst.dopisz(tekstPola(rekord, MIEJSCE_NUMERU)).dopisz(" ").dopisz(nazwa); break;
    default: tekst.dopisz(nazwa);
    }
}

void RejestrAdresowy::wpiszTekstWidoku(const std::byte* rekord, int widok, TekstLinii& tekst) const
{
    const std::string_view nazwa = skrotNazwy(tekstPola(rekord, MIEJSCE_NAZWY1));
    switch (widok) {
    case 4: tekst.dopisz(nazwa).dopisz(" ").dopisz(tekstPola(rekord, MIEJSCE_TELEFONU)); break;
    case 5: tekst.dopisz(nazwa).dopisz(" ").dopisz(tekstPola(rekord, MIEJSCE_MAILA)); break;
    // Views 1 to 3 and any other number go to the shared views; a number the shared views do not
    // know shows the name alone.
    default: tekstWidokuWspolnego(rekord, widok, tekst);
    }
}

bool FiltrAdresowy::przepuszcza(const std::byte* rekord) const
{
    Tkontrahent_rec rek;
    // Copies the first sizeof(Tkontrahent_rec) bytes, 1678, into a local record.
    std::memcpy(&rek, rekord, sizeof rek);
    return przepuszcza(rek);
}

bool FiltrAdresowy::przepuszcza(const Tkontrahent_rec& rek) const
{
    if (!testyDatIFlag(rek.data.raw(), rek.k, rek.z))
        return false;
    // A stored umowa other than 0 or 1, such as 2, fails both podpisana and rozwiazana and passes
    // only wszystkie.
    if (umowa == Umowa::podpisana && rek.umowa != 0)
        return false;
    if (umowa == Umowa::rozwiazana && rek.umowa != 1)
        return false;
    return SprKlucz(rek) && dodatkoweKryterium(rek);
}

bool FiltrAdresowy::SprKlucz(const Tkontrahent_rec& rek) const
{
    const std::string_view pola[8] = {
        rek.numer.raw(), rek.nazwa1.raw(), rek.nazwa2.raw(), rek.miejscowosc.raw(),
        rek.adres.raw(), rek.wojewodztwo.raw(), rek.telefon.raw(), rek.mail.raw(),
    };
    bool wynik_filtra = true;
    // Every criterion is checked even after one fails. For example, teksty[6] = "12" requires "12"
    // somewhere in the telefon bytes.
    for (std::size_t i = 0; i < 8; ++i)
        if (!teksty[i].empty() && pola[i].find(teksty[i]) == std::string_view::npos)
            wynik_filtra = false;
    return wynik_filtra;
}

} // namespace rejestr
