#pragma once
// Payments in instalments and their exchange-rate differences, worked out
// on the texts of the invoice form: the payment grid, the invoice's amount,
// rate and PLN amount. The window only feeds these functions and shows the
// form again.
//
// Every value is an IEEE double formed in the order given below; a
// computation whose result would not be a finite number (a division by
// zero, an overflow) throws platform::FloatError and leaves the form
// exactly as it was.
#include "invoices/formularz_faktury.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace invoices {

// The amount edits as the window labels them; they name the edits in messages.
inline constexpr const char* POLE_KWOTA_WAL = "Kwota w walucie";
inline constexpr const char* POLE_KURS = "Kurs z faktury";
inline constexpr const char* POLE_KWOTA_PLN = "Kwota w PLN";

// The computations below read what the user typed: blanks around a number
// are ignored (numbers::readTypedNumber), an empty text is 0, and any other
// text they read stops them before anything changes, with this error (the
// row 1..100 for a cell of the grid): the window tells the user which field
// holds what. (Stored files are read by numbers::readNumber, where such a
// text counts 0, elsewhere.)
using numbers::NieLiczba;

// Enter in the grid, the current cell in row `wiersz` (1..100), whatever
// its column:
//  1. when the row is dated: payment in PLN p = amount x day rate into
//     column 3; difference d = p - amount x invoice rate (the invoice rate
//     as the `kurs` edit holds it now) into column 5 when above zero, else
//     into column 4; the other difference cell emptied;
//  2. the column sums over all 100 rows, dated or not;
//  3. every dated row's columns 1 to 5 rewritten from their own values,
//     12 wide with 2 decimals, the day rate with 4.
// The row worked out is remembered with what it was worked out from
// (FormularzFaktury::podstawy); a rewrite alone changes nothing of that.
void tabelaEnter(FormularzFaktury& f, int wiersz);

// Step 3 of Enter alone.
void przepiszUzyteWiersze(TabelaWplat& tabela);

// "Powrót" on the payment panel: a dated row whose date, amount or day rate
// changed since it was last worked out (typed without Enter), or that was
// worked out against another value of `kurs` than the edit holds now, is
// worked out as step 1 of Enter in that row would; a row Enter worked out
// and nothing changed since keeps the figures Enter showed. Then the column
// sums, the rewrite of the dated rows, the last-payment summary, and the
// amount still to be paid = amount of the invoice - sum of column 1.
void zamknijRejestrWplat(FormularzFaktury& f);

// The PLN amount from the amount and the rate (Enter in `kwota_wal` or
// `kurs`, and the button beside `kurs`). When the product is 0 nothing
// changes; otherwise the three edits are written 15 wide.
void wyliczKwotePln(FormularzFaktury& f);

// The rate from the PLN amount and the amount (the button beside
// `kwota_pln`). An amount that reads as 0 is refused before dividing:
// FloatError "Floating point division by zero", or "Invalid floating point
// operation" when the PLN amount is 0 too. A rate of 0 changes nothing.
void wyliczKurs(FormularzFaktury& f);

// Key filter of the edits `kwota_wal`, `kurs` and `kwota_pln`: "," becomes
// "."; digits, "." and backspace pass; every other key (Enter included,
// after its computation) is dropped.
std::optional<char> filtrKlawiszaKwoty(char key);

} // namespace invoices
