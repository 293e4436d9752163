#pragma once
// The invoice register's values at the template's variation points that
// need no window: its record and file names, its list views 4 and 5, the
// record tests of its filtered build, its command line, title and dates.
#include "invoices/faktura_rec.h"
#include "invoices/wydruki_wspolne.h"
#include "register/argumenty.h"
#include "register/filtr.h"
#include "register/rejestr.h"

#include "platform/clock.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace invoices {

class RejestrFaktur : public rejestr::RodzajRejestru {
public:
    std::size_t rozmiarRekordu() const override { return sizeof(Tfaktura_rec); }
    // "<ID>_dan.dat", "<ID>_lis.dat", "<ID>_id.dat", "<ID>_def.dat",
    // "<ID>_opis_ko", "<ID>_fon.dat".
    rejestr::NazwyPlikow nazwyPlikow(std::string_view id_klienta) const override;
    // Views 1 to 3 as in every register; 4: the number alone; 5: the
    // number, one blank, the invoice date. Only the record's head is read.
    void wpiszTekstWidoku(const std::byte* rekord, int widok, rejestr::TekstLinii& tekst) const override;
};

// The record tests of a filtered build: dates, categories and groups as in
// every register, then the four text criteria; there is no contract test.
struct FiltrFaktur : rejestr::FiltrDatIFlag {
    // kod_s, nazwa1_s, nazwa2_s, nazwa3_s on numer, nazwa1, nazwa2, nazwa3
    // (Windows-1250 bytes): each passes when empty or found whole, exact case.
    std::array<std::string, 4> teksty;

    bool przepuszcza(const std::byte* rekord) const override;
    bool przepuszcza(const Tfaktura_rec& rek) const;
    bool SprKlucz(const Tfaktura_rec& rek) const;
};

// What the user is told when argument 1 is refused.
std::string komunikatOdmowy(std::string_view argument);

// "Rejestr faktur klienta " and the five name words, one blank between each.
std::string tytulOkna(const SlowaNazwy& slowa);

// "Kontrahenci": "vorneta.exe " + the customer ID alone.
std::string komendaKontrahentow(std::string_view id_klienta);

// The date text `dzisiaj`, as in the contractor register.
using rejestr::tekstDzisiaj;

// The remembered invoice of "Zapamiętaj wpis" / "Wstaw wpis", in "\KOSZ\";
// it carries no customer ID, so an invoice remembered for one customer can
// be inserted for another.
inline constexpr const char* PLIK_ZAPAMIETANEJ_FAKTURY = "wpis_fa.dat";

} // namespace invoices
