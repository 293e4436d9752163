#include "customers/klienci.h"

namespace klienci {

rejestr::NazwyPlikow RejestrKlientow::nazwyPlikow(std::string_view) const
{
    return {"spis_ko.dat", "sp_ko.dat", "id_ko.dat", "kategorie_ko.dat", "opis_ko", "fonty_ko.dat"};
}

} // namespace klienci
