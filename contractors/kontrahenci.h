#pragma once
// The contractor register's values at the template's variation points that
// need no window: the address record in its contractor role, every file
// named after the customer ID, the description criterion of its filter,
// its title, and the ID counter panel's reading of the typed value.
#include "register/adresowy.h"
#include "register/argumenty.h"
#include "register/rejestr.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kontrahenci {

class RejestrKontrahentow : public rejestr::RejestrAdresowy {
public:
    // "<ID>_kh.dat", "<ID>_kh_lis.dat", "<ID>_kh_id.dat", "<ID>_kh_kat.dat",
    // "<ID>_kh_op", "<ID>_kh_fon.dat".
    rejestr::NazwyPlikow nazwyPlikow(std::string_view id_klienta) const override;
};

// The remembered contractor of "Zapamiętaj wpis" / "Wstaw wpis", in "\KOSZ\";
// it carries no customer ID, so it can be inserted for another customer.
inline constexpr const char* PLIK_ZAPAMIETANEGO_KONTRAHENTA = "wpis_pr.dat";

// "Baza kontrahentów " and the five name words, one blank between each.
std::string tytulOkna(const rejestr::ArgumentyKlienta& argumenty);

// What the user is told when argument 1 is refused.
std::string komunikatOdmowy(std::string_view argument);

// The filter of the contractor register: the address register's tests, then
// a ninth criterion on the contractor's description text.
struct FiltrKontrahentow : rejestr::FiltrAdresowy {
    // `opis_s` in Windows-1250 bytes; empty: the criterion passes.
    std::string opis;
    // Where the descriptions lie: katalog + "\OPISY\" + prefix + "_" + ID + ".dat".
    std::string katalog;
    std::string prefiks_opisu;

    // Passes when `opis` is empty, or when the contractor's description file
    // exists and one of its lines holds `opis` (exact bytes). A missing file,
    // and an ID that is not decimal digits (never part of a file name),
    // fail; a file that exists and cannot be read throws IoError.
    bool dodatkoweKryterium(const rejestr::Tkontrahent_rec& rek) const override;
};

// The ID counter panel's value: leading blanks skipped, an optional sign,
// then decimal digits up to the first other character; no digits give 0.
// Nothing when the number does not fit in the counter's 32 bits.
std::optional<std::int32_t> liczbaZTekstu(std::string_view tekst);

// The highest ID in use in the register's data file (IDs of decimal digits
// only); 0 when there is none.
std::int64_t najwyzszyIdWBazie(const rejestr::Rejestr& r);

// "Zapisz zmiany" of the ID counter panel, under the data tree's lock: the
// counter becomes `wartosc` (and licznik_id with it) only when it lies above
// every ID in use, so no two contractors ever share an ID and a description
// file. Otherwise nothing is written and the highest ID in use is returned.
std::optional<std::int64_t> ustawLicznik(rejestr::Rejestr& r, std::int32_t wartosc);

} // namespace kontrahenci
