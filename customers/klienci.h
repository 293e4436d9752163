#pragma once
// The customer register's values at the template's variation points that
// need no window: its record (the address record), its fixed file names,
// the customer IDs that name files of the tree.
#include "register/adresowy.h"

#include <optional>
#include <vector>

namespace klienci {

class RejestrKlientow : public rejestr::RejestrAdresowy {
public:
    // "spis_ko.dat", "sp_ko.dat", "id_ko.dat", "kategorie_ko.dat",
    // "opis_ko", "fonty_ko.dat"; the customer register has no prefix.
    rejestr::NazwyPlikow nazwyPlikow(std::string_view prefiks) const override;
    // Besides the customers' descriptions, the files the other registers
    // keep per customer: "<ID>_..." in "\DANE\", "\ADMINI\", "\OPISY\",
    // "\KOSZ\" and "\FONT\" (idWNazwiePliku): a deleted customer's
    // invoices, contractors and descriptions stay on disk, and a new
    // customer must not take them over.
    std::vector<rejestr::NazwaZId> nazwyZId(const rejestr::NazwyPlikow& nazwy) const override;
};

// The customer ID a file name carries: the leading digits of the other
// registers' files of a customer ("<ID>_dan.dat", "<ID>_kh_id.dat",
// "<ID>_opis_ko_<n>.dat", ...), or the ID at the end of the customer's
// description ("opis_ko_<ID>.dat"); case is not looked at. Nothing for any
// other name, or for a number no counter could hand out (above 2^31 - 1).
std::optional<std::int64_t> idWNazwiePliku(std::string_view nazwa);

} // namespace klienci
