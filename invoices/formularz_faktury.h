#pragma once
// The invoice as the main window holds it: the texts of its edits, labels
// and payment grid, and its tick boxes. The window copies its widgets into
// and out of this state; the routines below move it to and from the record
// and derive the last-payment summary and the column sums.
#include "common/numbers/number_text.h"
#include "invoices/faktura_rec.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace invoices {

// The payment grid's column headers, which also name its cells in messages.
inline constexpr const char* naglowkiTabeli[kolumnTabeli] = {
    "Data", "Wpłata[waluta]", "Kurs dnia", "Wpłata[PLN]", "Różnica -", "Różnica +", "Uwagi"};

// Texts of the payment grid's rows 1 to 100 (row 0 of the grid holds the
// fixed headers and is not part of it).
class TabelaWplat {
public:
    // Cell (c, r): column 0..6, row 1..100.
    std::string& operator()(int c, int r) { return komorki_[index(c, r)]; }
    const std::string& operator()(int c, int r) const { return komorki_[index(c, r)]; }

    // A row holds a payment when its date cell is not empty.
    bool wierszUzyty(int r) const { return !(*this)(kolData, r).empty(); }

    bool operator==(const TabelaWplat&) const = default;

private:
    static std::size_t index(int c, int r)
    {
        return static_cast<std::size_t>(c) * wierszyTabeli + static_cast<std::size_t>(r - 1);
    }
    std::array<std::string, kolumnTabeli * wierszyTabeli> komorki_;
};

// What a payment row was last worked out from, by Enter or as the invoice
// was loaded: its date, amount and day rate as they then stood, and the
// invoice's rate (the `kurs` text) it was worked out against. "Powrót"
// works out again only a row that no longer agrees with it, so a row Enter
// computed keeps the figures Enter showed.
struct PodstawaWiersza {
    std::string data, wplata, kursDnia;
    std::string kursFaktury;
    bool operator==(const PodstawaWiersza&) const = default;
};
// By row 1..100 at [r - 1]; none for a row never worked out.
using PodstawyWierszy = std::array<std::optional<PodstawaWiersza>, wierszyTabeli>;

struct FormularzFaktury {
    // edits of the invoice
    std::string id, numer, data, nazwa1, nazwa2, nazwa3, datamodyfikacji;
    std::string kwota_wal, kurs, kwota_pln, pozostalo;
    // the payment grid
    TabelaWplat tabela;
    // last-payment summary: date, amount in the currency, number of payments
    std::string Label14, Label16, Label17;
    // column sums under the grid: columns 1, 3, 4 and 5
    std::string suma_wal, suma_pln, suma_min, suma_plu;
    // category boxes k1..k20 and group boxes z1..z20
    std::array<bool, liczbaFlag> k{};
    std::array<bool, liczbaFlag> z{};
    // what each payment row was last worked out from
    PodstawyWierszy podstawy;

    bool operator==(const FormularzFaktury&) const = default;
};

// Empties the invoice edits, every grid cell and every box, and forgets
// what the rows were worked out from. The labels and the sums keep what
// they showed.
void CzyscPola(FormularzFaktury& f);

// The record into the form: edits, grid, last-payment summary, column sums;
// boxes whose flag is 1 are ticked, the others are left as they are. Each
// row counts as worked out from its loaded texts against the loaded rate.
void PodstawDoFormatki(const Tfaktura_rec& rekord, FormularzFaktury& f);

// All 40 boxes exactly as the record's flags say (1 ticks, anything else
// unticks).
void Wyswietl(const Tfaktura_rec& rekord, FormularzFaktury& f);

// The form into the record, each text cut to its field's capacity. In add
// mode the record is zero-filled first; otherwise the bytes behind each
// text and `rezerwa` stay as they were read.
void PodstawDoPliku(const FormularzFaktury& f, Tfaktura_rec& rekord, bool trybDodawania);

// How a text becomes a value: numbers::readNumber for stored texts; the
// payment computations read what the user typed by their own rule.
using CzytanieLiczby = double (*)(std::string_view);

// The sum of a column's values over rows 1 to 100, dated or not, added in
// row order from 0 (empty and non-numeric cells count 0).
double sumaKolumny(const TabelaWplat& tabela, int c, CzytanieLiczby czytaj = numbers::readNumber);
double sumaKolumny(const Tfaktura_rec& rekord, int c);

struct SumyKolumn {
    double wal, pln, min, plu; // columns 1, 3, 4 and 5
};

// suma_wal, suma_pln, suma_min, suma_plu from columns 1, 3, 4 and 5,
// written 12 wide with 2 decimals; returns the sums.
SumyKolumn wpiszSumyKolumn(FormularzFaktury& f, CzytanieLiczby czytaj = numbers::readNumber);

// Label14, Label16, Label17 from the grid: the payments run from row 1 to
// the row before the first empty date.
void podsumowanieOstatniejWplaty(FormularzFaktury& f);

// Row r's date, amount and day rate as they stand now, with the `kurs` text.
PodstawaWiersza podstawaWiersza(const FormularzFaktury& f, int r);

// Width and decimals of the sums and of the grid's amount cells.
inline constexpr int szerokoscKomorki = 12;
inline constexpr int szerokoscPola = 15;
inline constexpr int miejscaKwoty = 2;
inline constexpr int miejscaKursu = 4;

} // namespace invoices
