#pragma once
// The customer register's values at the template's variation points that
// need no window: its record (the address record), its fixed file names,
// the customer IDs that name files of the tree.
#include "register/adresowy.h"

#include <optional>

namespace klienci {

class RejestrKlientow : public rejestr::RejestrAdresowy {
public:
    // "spis_ko.dat", "sp_ko.dat", "id_ko.dat", "kategorie_ko.dat",
    // "opis_ko", "fonty_ko.dat"; the customer register has no prefix.
    rejestr::NazwyPlikow nazwyPlikow(std::string_view prefiks) const override;
    // The highest customer ID that names a file in "\DANE\", "\ADMINI\",
    // "\OPISY\", "\KOSZ\" or "\FONT\" (idWNazwiePliku): a deleted
    // customer's invoices, contractors and descriptions stay on disk, and a
    // new customer must not take them over.
    std::int64_t najwyzszeIdWNazwachPlikow(std::string_view katalog) const override;
};

// The customer ID a file name carries: the leading digits of the other
// registers' files of a customer ("<ID>_dan.dat", "<ID>_kh_id.dat",
// "<ID>_opis_ko_<n>.dat", ...), or the ID at the end of the customer's
// description ("opis_ko_<ID>.dat"); case is not looked at. Nothing for any
// other name, or for a number no counter could hand out (above 2^31 - 1).
std::optional<std::int64_t> idWNazwiePliku(std::string_view nazwa);

} // namespace klienci
