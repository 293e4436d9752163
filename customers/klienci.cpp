/*
 * Gives the customer register its fixed file names and the file-name patterns that carry a
 * customer ID, and finds the ID in a given name.
 */
#include "customers/klienci.h"

#include <string>

namespace klienci {

namespace {

constexpr std::string_view PREFIKS_OPISU = "opis_ko";

} // namespace

rejestr::NazwyPlikow RejestrKlientow::nazwyPlikow(std::string_view) const
{
    return {"spis_ko.dat", "sp_ko.dat", "id_ko.dat", "kategorie_ko.dat", std::string(PREFIKS_OPISU), "fonty_ko.dat"};
}

std::vector<rejestr::NazwaZId> RejestrKlientow::nazwyZId(const rejestr::NazwyPlikow& nazwy) const
{
    std::vector<rejestr::NazwaZId> wzory = RejestrAdresowy::nazwyZId(nazwy);
    // One pattern is added for each other register's folder, after the address register's own
    // patterns.
    for (const char* folder : {"\\DANE", "\\ADMINI", "\\OPISY", "\\KOSZ", "\\FONT"})
        wzory.push_back({folder, "", "_", true});
    return wzory;
}

std::optional<std::int64_t> idWNazwiePliku(std::string_view nazwa)
{
    // A fresh register kind builds the patterns on every call. The first pattern that matches
    // wins, with the base patterns tried before the folder ones.
    const RejestrKlientow rodzaj;
    for (const rejestr::NazwaZId& wzor : rodzaj.nazwyZId(rodzaj.nazwyPlikow({})))
        if (auto id = rejestr::idWNazwie(nazwa, wzor))
            return id;
    return std::nullopt;
}

} // namespace klienci
