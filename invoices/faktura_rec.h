#pragma once
// One invoice of one customer: every invoice file of the register (data,
// list, scratch, remembered invoice) holds records of this type only.
#include "platform/short_string.h"

#include <cstddef>
#include <cstdint>

namespace invoices {

// Columns of the payment table.
enum KolumnaTabeli : int {
    kolData = 0,       // payment date; a row with a date holds a payment
    kolWplataWal = 1,  // payment in the invoice currency
    kolKursDnia = 2,   // exchange rate of the payment day
    kolWplataPln = 3,  // payment in PLN at the rate of the day
    kolRoznicaMinus = 4, // exchange-rate difference when zero or below
    kolRoznicaPlus = 5,  // exchange-rate difference when above zero
    kolUwagi = 6,      // remarks
};
inline constexpr int kolumnTabeli = 7;
inline constexpr int wierszyTabeli = 100;
inline constexpr int liczbaFlag = 20;

using KomorkaTabeli = platform::ShortString<30>;

#pragma pack(push, 1)
struct Tfaktura_rec {
    platform::ShortString<10> id;
    platform::ShortString<20> numer;
    platform::ShortString<10> data;
    platform::ShortString<60> nazwa1;
    platform::ShortString<60> nazwa2;
    platform::ShortString<60> nazwa3;
    platform::ShortString<12> datamodyfikacji;
    platform::ShortString<15> kwota_wal;
    platform::ShortString<15> kurs;
    platform::ShortString<15> kwota_pln;
    platform::ShortString<15> pozostalo;
    // The payment table, stored column by column: all 100 cells of
    // column 0 first, then column 1, and so on.
    KomorkaTabeli tabela[kolumnTabeli][wierszyTabeli];
    std::uint8_t k[liczbaFlag]; // category flags, 1 = belongs
    std::uint8_t z[liczbaFlag]; // group flags, as k
    std::uint8_t rezerwa[620];  // used by no field, carried along as read

    // Cell (c, r): column 0..6, row 1..100.
    KomorkaTabeli& komorka(int c, int r) { return tabela[c][r - 1]; }
    const KomorkaTabeli& komorka(int c, int r) const { return tabela[c][r - 1]; }
};
#pragma pack(pop)

static_assert(sizeof(Tfaktura_rec) == 22663);
static_assert(offsetof(Tfaktura_rec, id) == 0);
static_assert(offsetof(Tfaktura_rec, numer) == 11);
static_assert(offsetof(Tfaktura_rec, data) == 32);
static_assert(offsetof(Tfaktura_rec, nazwa1) == 43);
static_assert(offsetof(Tfaktura_rec, nazwa2) == 104);
static_assert(offsetof(Tfaktura_rec, nazwa3) == 165);
static_assert(offsetof(Tfaktura_rec, datamodyfikacji) == 226);
static_assert(offsetof(Tfaktura_rec, kwota_wal) == 239);
static_assert(offsetof(Tfaktura_rec, kurs) == 255);
static_assert(offsetof(Tfaktura_rec, kwota_pln) == 271);
static_assert(offsetof(Tfaktura_rec, pozostalo) == 287);
static_assert(offsetof(Tfaktura_rec, tabela) == 303);
static_assert(offsetof(Tfaktura_rec, tabela[0][0]) == 303);   // cell (0, 1)
static_assert(offsetof(Tfaktura_rec, tabela[0][99]) == 3372); // cell (0, 100)
static_assert(offsetof(Tfaktura_rec, tabela[1][0]) == 3403);  // cell (1, 1)
static_assert(offsetof(Tfaktura_rec, tabela[6][0]) == 18903); // cell (6, 1)
static_assert(offsetof(Tfaktura_rec, tabela[6][99]) == 21972); // cell (6, 100), ends at 22002
static_assert(offsetof(Tfaktura_rec, k) == 22003);
static_assert(offsetof(Tfaktura_rec, z) == 22023);
static_assert(offsetof(Tfaktura_rec, rezerwa) == 22043);

// Byte offset of cell (c, r) in the record.
constexpr std::size_t offsetKomorki(int c, int r)
{
    return offsetof(Tfaktura_rec, tabela) + static_cast<std::size_t>(c) * wierszyTabeli * sizeof(KomorkaTabeli)
        + static_cast<std::size_t>(r - 1) * sizeof(KomorkaTabeli);
}
static_assert(offsetKomorki(0, 1) == 303 && offsetKomorki(0, 100) == 3372 && offsetKomorki(1, 1) == 3403
              && offsetKomorki(6, 100) == 21972 && offsetKomorki(6, 100) + 31 == offsetof(Tfaktura_rec, k));

} // namespace invoices
