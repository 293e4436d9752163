#include "register/adresowy.h"

#include <cstring>

namespace rejestr {

std::string tekstWidokuWspolnego(const NaglowekRekordu& n, int widok)
{
    std::string nazwa(skrotNazwy(n.nazwa1.raw()));
    switch (widok) {
    case 2: return nazwa + " " + std::string(n.numer.raw());
    case 3: return std::string(n.numer.raw()) + " " + nazwa;
    default: return nazwa;
    }
}

std::string tekstWidokuAdresowego(const Tkontrahent_rec& rek, int widok)
{
    NaglowekRekordu n = naglowek(reinterpret_cast<const std::byte*>(&rek));
    switch (widok) {
    case 4: return std::string(skrotNazwy(rek.nazwa1.raw())) + " " + std::string(rek.telefon.raw());
    case 5: return std::string(skrotNazwy(rek.nazwa1.raw())) + " " + std::string(rek.mail.raw());
    default: return tekstWidokuWspolnego(n, widok);
    }
}

std::string RejestrAdresowy::tekstWidoku(const std::byte* rekord, int widok) const
{
    // Views 1 to 3 need the record's head only; a build asks for every record.
    if (widok != 4 && widok != 5)
        return tekstWidokuWspolnego(naglowek(rekord), widok);
    Tkontrahent_rec rek;
    std::memcpy(&rek, rekord, sizeof rek);
    return tekstWidokuAdresowego(rek, widok);
}

bool FiltrAdresowy::przepuszcza(const std::byte* rekord) const
{
    Tkontrahent_rec rek;
    std::memcpy(&rek, rekord, sizeof rek);
    return przepuszcza(rek);
}

bool FiltrAdresowy::przepuszcza(const Tkontrahent_rec& rek) const
{
    if (!testyDatIFlag(rek.data.raw(), rek.k, rek.z))
        return false;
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
    for (std::size_t i = 0; i < 8; ++i)
        if (!teksty[i].empty() && pola[i].find(teksty[i]) == std::string_view::npos)
            wynik_filtra = false;
    return wynik_filtra;
}

} // namespace rejestr
