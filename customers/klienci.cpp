#include "customers/klienci.h"

#include "platform/paths.h"

#include <cctype>
#include <limits>
#include <string>

namespace klienci {

namespace {

constexpr std::string_view PREFIKS_OPISU = "opis_ko";

// The value of 1 to 10 decimal digits that a counter could hand out.
std::optional<std::int64_t> liczba(std::string_view cyfry)
{
    auto wartosc = rejestr::liczbaZCyfr(cyfry);
    if (wartosc && *wartosc > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return wartosc;
}

bool rowneBezWielkosci(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

rejestr::NazwyPlikow RejestrKlientow::nazwyPlikow(std::string_view) const
{
    return {"spis_ko.dat", "sp_ko.dat", "id_ko.dat", "kategorie_ko.dat", std::string(PREFIKS_OPISU), "fonty_ko.dat"};
}

std::optional<std::int64_t> idWNazwiePliku(std::string_view nazwa)
{
    const auto podkreslenie = nazwa.find('_');
    if (podkreslenie != std::string_view::npos)
        if (auto id = liczba(nazwa.substr(0, podkreslenie)))
            return id;
    const std::string przed = std::string(PREFIKS_OPISU) + "_";
    constexpr std::string_view po = ".dat";
    if (nazwa.size() > przed.size() + po.size() && rowneBezWielkosci(nazwa.substr(0, przed.size()), przed)
        && rowneBezWielkosci(nazwa.substr(nazwa.size() - po.size()), po))
        return liczba(nazwa.substr(przed.size(), nazwa.size() - przed.size() - po.size()));
    return std::nullopt;
}

std::int64_t RejestrKlientow::najwyzszeIdWNazwachPlikow(std::string_view katalog) const
{
    std::int64_t najwyzsze = 0;
    for (const char* folder : {"\\DANE", "\\ADMINI", "\\OPISY", "\\KOSZ", "\\FONT"})
        for (const std::string& nazwa : platform::namesInFolder(std::string(katalog) + folder))
            if (auto id = idWNazwiePliku(nazwa))
                najwyzsze = std::max(najwyzsze, *id);
    return najwyzsze;
}

} // namespace klienci
