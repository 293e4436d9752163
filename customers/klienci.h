#pragma once
// The customer register's values at the template's variation points that
// need no window: its record (the address record), its fixed file names.
#include "register/adresowy.h"

namespace klienci {

class RejestrKlientow : public rejestr::RejestrAdresowy {
public:
    // "spis_ko.dat", "sp_ko.dat", "id_ko.dat", "kategorie_ko.dat",
    // "opis_ko", "fonty_ko.dat"; the customer register has no prefix.
    rejestr::NazwyPlikow nazwyPlikow(std::string_view prefiks) const override;
};

} // namespace klienci
