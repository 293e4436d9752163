/*
 * Tests the payment table of the invoice form and the two header calculations. tabelaEnter works
 * out one dated row's PLN amount and rate difference and refreshes every column sum.
 * zamknijRejestrWplat ("Powrót") works out each dated row that changed since it was last worked
 * out, then fills in the amount still owed and the last-payment labels. wyliczKwotePln and
 * wyliczKurs derive the PLN amount or the rate from the other header fields. Results are written
 * back as right-aligned text, with two decimals for amounts and four for rates. Non-numeric text
 * throws NieLiczba and floating faults throw platform::FloatError, and the tests check that either
 * leaves the whole form exactly as it was.
 */
#include "invoices/wplaty.h"

#include "platform/io_error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace invoices {
namespace {

// Returns an empty form; every test starts from one.
std::unique_ptr<FormularzFaktury> formularz()
{
    return std::make_unique<FormularzFaktury>();
}

// Fills the date, currency-amount and day-rate cells of row r and leaves the row's other cells
// alone.
void wiersz(FormularzFaktury& f, int r, const char* data, const char* kwota, const char* kursDnia)
{
    f.tabela(kolData, r) = data;
    f.tabela(kolWplataWal, r) = kwota;
    f.tabela(kolKursDnia, r) = kursDnia;
}

// An invoice of 1000 at 4.1, paid in two dated rows (400 at 4.2 and 600
// at 4.0) on which Enter was not yet pressed.
std::unique_ptr<FormularzFaktury> fakturaWDwochRatach()
{
    auto f = formularz();
    f->kwota_wal = "1000";
    f->kurs = "4.1";
    // The two rows sum to the invoice amount of 1000, so nothing should remain owed.
    wiersz(*f, 1, "2009-01-10", "400", "4.2");
    wiersz(*f, 2, "2009-02-10", "600", "4.0");
    return f;
}

struct Przypadek {
    const char* kwota;
    const char* kursDnia;
    const char* kursFaktury;
    const char* pln;
    const char* minus;
    const char* plus;
};

class WierszWplaty : public ::testing::TestWithParam<Przypadek> {};

// Fills row 2 with one case, presses Enter on it, and checks the three computed cells. It also
// checks that the date, the remark and the invoice rate come through unchanged.
TEST_P(WierszWplaty, EnterComputesPlnAndDifference)
{
    const Przypadek& p = GetParam();
    auto f = formularz();
    f->kurs = p.kursFaktury;
    wiersz(*f, 2, "2009-03-05", p.kwota, p.kursDnia);
    f->tabela(kolUwagi, 2) = "przelew";
    tabelaEnter(*f, 2);
    EXPECT_EQ(f->tabela(kolWplataPln, 2), p.pln);
    EXPECT_EQ(f->tabela(kolRoznicaMinus, 2), p.minus);
    EXPECT_EQ(f->tabela(kolRoznicaPlus, 2), p.plus);
    EXPECT_EQ(f->tabela(kolData, 2), "2009-03-05");
    EXPECT_EQ(f->tabela(kolUwagi, 2), "przelew");
    // Row 2 is the only filled row, so each sum equals that row's value.
    EXPECT_EQ(f->suma_pln, p.pln);
    EXPECT_EQ(f->suma_min, p.minus);
    EXPECT_EQ(f->suma_plu, p.plus);
    EXPECT_EQ(f->kurs, p.kursFaktury); // the invoice's own rate is not rewritten
}

// First case: 1000 × 4.2 = 4200, and 1000 × (4.2 − 4.1) = 100 goes to the plus column while minus
// reads 0.00. At 4.05 the difference is −50 and goes to minus. An empty invoice rate counts as 0,
// so the whole 4200 is a difference. Last case: 250.5 × 3.9876 = 998.8938 → 998.89, and 250.5 ×
// (3.9876 − 4.0123) = −6.18735 → −6.19.
INSTANTIATE_TEST_SUITE_P(Table, WierszWplaty, ::testing::Values(
    Przypadek{"1000", "4.2", "4.1", "     4200.00", "        0.00", "      100.00"},
    Przypadek{"1000", "4.05", "4.1", "     4050.00", "      -50.00", "        0.00"},
    Przypadek{"1000", "4.2", "4.2", "     4200.00", "        0.00", "        0.00"},
    Przypadek{"1000", "4.2", "", "     4200.00", "        0.00", "     4200.00"},
    Przypadek{"1000 ", "4.2", " 4.1 ", "     4200.00", "        0.00", "      100.00"}, // blanks around ignored
    Przypadek{"", "4.2", "4.1", "        0.00", "        0.00", "        0.00"},
    // 10.5 x 4.05 lies just below 42.525 in binary
    Przypadek{"10.5", "4.05", "4", "       42.52", "        0.00", "        0.52"},
    Przypadek{"  250.5", "3.9876", "4.0123", "      998.89", "       -6.19", "        0.00"}));

TEST(Wplaty, EqualRatesGiveExactlyZeroInTheMinusColumn)
{
    // Amounts whose products are inexact in binary: still exactly 0.
    for (const char* kurs : {"4.2", "4.1", "3.3333", "0.1"}) {
        auto f = formularz();
        f->kurs = kurs;
        wiersz(*f, 1, "2009-01-01", "1234.56", kurs);
        tabelaEnter(*f, 1);
        // Equal rates must give exactly 0.00 in both difference columns, never −0.00 or a rounding
        // leftover.
        EXPECT_EQ(f->tabela(kolRoznicaMinus, 1), "        0.00") << kurs;
        EXPECT_EQ(f->tabela(kolRoznicaPlus, 1), "        0.00") << kurs;
    }
}

TEST(Wplaty, PositiveDifferenceEmptiesTheMinusCellBeforeTheRewrite)
{
    // An undated row is neither computed nor rewritten; a dated one gets
    // its stale "Różnica -" replaced, then rewritten as 0.00.
    auto f = formularz();
    f->kurs = "4.1";
    wiersz(*f, 1, "2009-01-01", "1000", "4.2");
    // A stale value that Enter must overwrite.
    f->tabela(kolRoznicaMinus, 1) = "-999";
    tabelaEnter(*f, 1);
    EXPECT_EQ(f->tabela(kolRoznicaMinus, 1), "        0.00");
    EXPECT_EQ(f->suma_min, "        0.00");
}

TEST(Wplaty, EnterOnAnUndatedRowOnlyRefreshesTheSums)
{
    auto f = formularz();
    f->kurs = "4.1";
    wiersz(*f, 1, "2009-01-01", "100", "4.15");
    wiersz(*f, 3, "", "1000", "4.2");
    // Row 3 is undated, so its PLN cell is never computed. It is still added to the sums: 1000 +
    // 100 = 1100 in currency and 5 in PLN.
    f->tabela(kolWplataPln, 3) = "5";
    tabelaEnter(*f, 3);
    // row 3 untouched, but summed
    EXPECT_EQ(f->tabela(kolWplataWal, 3), "1000");
    EXPECT_EQ(f->tabela(kolKursDnia, 3), "4.2");
    EXPECT_EQ(f->tabela(kolWplataPln, 3), "5");
    EXPECT_EQ(f->tabela(kolRoznicaMinus, 3), "");
    EXPECT_EQ(f->suma_wal, "     1100.00");
    EXPECT_EQ(f->suma_pln, "        5.00");
    // row 1 is dated: rewritten from its own values, not recomputed
    EXPECT_EQ(f->tabela(kolWplataWal, 1), "      100.00");
    EXPECT_EQ(f->tabela(kolKursDnia, 1), "      4.1500");
    // Row 1's empty PLN cell is rewritten as 0.00, not computed to 415.00, because Enter was
    // pressed on row 3, not row 1.
    EXPECT_EQ(f->tabela(kolWplataPln, 1), "        0.00");
    EXPECT_EQ(f->tabela(kolRoznicaMinus, 1), "        0.00");
    EXPECT_EQ(f->tabela(kolRoznicaPlus, 1), "        0.00");
}

TEST(Wplaty, DayRateIsRewrittenWithFourDecimals)
{
    auto f = formularz();
    f->kurs = "4.1";
    wiersz(*f, 1, "2009-01-01", "1000", "4.15");
    tabelaEnter(*f, 1);
    // Rates are rewritten to four decimals in a 12-character field. The difference is 1000 × (4.15
    // − 4.1) = 50.
    EXPECT_EQ(f->tabela(kolKursDnia, 1), "      4.1500");
    EXPECT_EQ(f->tabela(kolWplataWal, 1), "     1000.00");
    EXPECT_EQ(f->tabela(kolRoznicaPlus, 1), "       50.00");
}

TEST(Wplaty, SumsAreTakenBeforeTheRowsAreRewritten)
{
    auto f = formularz();
    wiersz(*f, 1, "2009-01-01", "0.004", "1");
    wiersz(*f, 2, "2009-01-02", "0.004", "1");
    // Row 5 is empty, yet Enter still sums and rewrites the dated rows 1 and 2.
    tabelaEnter(*f, 5);
    // The sum is taken from the typed texts: 0.004 + 0.004 = 0.008 → 0.01. Each row, rewritten on
    // its own, rounds to 0.00.
    EXPECT_EQ(f->suma_wal, "        0.01");
    EXPECT_EQ(f->tabela(kolWplataWal, 1), "        0.00");
    EXPECT_EQ(f->tabela(kolWplataWal, 2), "        0.00");
}

TEST(Wplaty, EnterOutsideThePaymentRowsComputesNothing)
{
    auto f = formularz();
    f->kurs = "4";
    wiersz(*f, 1, "2009-01-01", "10", "5");
    // Rows 0 and 101 lie outside 1..wierszyTabeli, so row 1's PLN cell keeps the initial 0.00
    // written after the first call.
    for (int r : {0, 101}) {
        tabelaEnter(*f, r);
        EXPECT_EQ(f->tabela(kolWplataPln, 1), "        0.00");
    }
}

TEST(Wplaty, ADifferenceStaysUntilItsRowIsEnteredAgain)
{
    auto f = formularz();
    f->kurs = "4.1";
    wiersz(*f, 1, "2009-01-01", "1000", "4.2");
    tabelaEnter(*f, 1);
    f->kurs = "4.0";
    // Enter on another row does not recompute row 1, so its difference still reflects the old rate
    // of 4.1.
    tabelaEnter(*f, 2);
    EXPECT_EQ(f->tabela(kolRoznicaPlus, 1), "      100.00");
    tabelaEnter(*f, 1);
    // Entering row 1 again uses the new rate: 1000 × (4.2 − 4.0) = 200.
    EXPECT_EQ(f->tabela(kolRoznicaPlus, 1), "      200.00");
}

TEST(Wplaty, ReturnGivesTheAmountStillToBePaid)
{
    auto f = fakturaWDwochRatach();
    zamknijRejestrWplat(*f);
    // The amount owed is the invoice amount minus the currency sum (1000 − 1000), written 15
    // characters wide.
    EXPECT_EQ(f->pozostalo, "           0.00");
    // Label14 and Label16 take row 2's date and amount, and Label17 counts the dated rows.
    EXPECT_EQ(f->Label14, "2009-02-10");
    EXPECT_EQ(f->Label16, "      600.00");
    EXPECT_EQ(f->Label17, "2");
    EXPECT_EQ(f->suma_wal, "     1000.00");
    // "Powrót" works out every dated row, though Enter was never pressed
    EXPECT_EQ(f->tabela(kolWplataPln, 1), "     1680.00");
    // 400 × 4.2 = 1680, with 400 × (4.2 − 4.1) = 40 in plus. Row 2 gives 600 × 4.0 = 2400, with
    // 600 × (4.0 − 4.1) = −60 in minus.
    EXPECT_EQ(f->tabela(kolRoznicaPlus, 1), "       40.00");
    EXPECT_EQ(f->tabela(kolWplataPln, 2), "     2400.00");
    EXPECT_EQ(f->tabela(kolRoznicaMinus, 2), "      -60.00");
    EXPECT_EQ(f->suma_pln, "     4080.00");
    EXPECT_EQ(f->kwota_wal, "1000");

    wiersz(*f, 3, "2009-03-10", "200", "4.1");
    zamknijRejestrWplat(*f);
    // A third payment of 200 overpays: 1000 − 1200 = −200.
    EXPECT_EQ(f->pozostalo, "        -200.00");
    EXPECT_EQ(f->Label17, "3");
}

// The user changed the invoice's rate and a row's amount without Enter:
// what "Powrót" leaves (and the invoice saves) agrees with what each row
// would show after its own Enter.
TEST(Wplaty, ReturnWorksOutStaleRowsAsEnterWould)
{
    auto f = fakturaWDwochRatach();
    tabelaEnter(*f, 1);
    tabelaEnter(*f, 2);
    f->kurs = "4.0";
    f->tabela(kolWplataWal, 2) = "500 ";

    // The copy stands in for the user pressing Enter on each row. "Powrót" on the original must
    // reach the same cells.
    auto poEnter = std::make_unique<FormularzFaktury>(*f);
    tabelaEnter(*poEnter, 1);
    tabelaEnter(*poEnter, 2);
    zamknijRejestrWplat(*f);
    for (int r : {1, 2})
        for (int c = kolWplataWal; c <= kolRoznicaPlus; ++c)
            EXPECT_EQ(f->tabela(c, r), poEnter->tabela(c, r)) << c << "," << r;
    // 400 × (4.2 − 4.0) = 80. Row 2 is now 500 × 4.0 = 2000 with a zero difference, so the sum is
    // 900 and 100 remains owed.
    EXPECT_EQ(f->tabela(kolRoznicaPlus, 1), "       80.00");
    EXPECT_EQ(f->tabela(kolWplataPln, 2), "     2000.00");
    EXPECT_EQ(f->tabela(kolRoznicaMinus, 2), "        0.00");
    EXPECT_EQ(f->suma_wal, "      900.00");
    EXPECT_EQ(f->suma_plu, "       80.00");
    EXPECT_EQ(f->pozostalo, "         100.00");
}

// "Powrót" works out again only what changed since a row's Enter: the row
// Enter worked out keeps the figures Enter showed, though its day rate was
// rewritten shorter than it was typed (0.02745 as 0.0274).
TEST(Wplaty, ReturnKeepsTheFiguresEnterShowedUnlessTheRowOrTheRateChanged)
{
    struct Zmiana {
        const char* co;
        void (*zmien)(FormularzFaktury&);
        const char* pln;
        const char* roznica;
    };
    // Enter gives 300000.5 × 0.02745 = 8235.01 and 300000.5 × 0.00025 = 75.00, then rewrites the
    // day rate as 0.0274. A recompute reads that rewritten rate: 300000.5 × 0.0274 = 8220.01, and
    // × (0.0274 − 0.0272) = 60.00, or × 0.0003 = 90.00 at rate 0.0271. Retyping a cell counts as a
    // change even with the same value, while the invoice rate counts only when its value changes.
    const Zmiana zmiany[] = {
        {"nothing", [](FormularzFaktury&) {}, "     8235.01", "       75.00"},
        {"another row entered", [](FormularzFaktury& f) { wiersz(f, 2, "2026-03-06", "10", "4"); tabelaEnter(f, 2); },
         "     8235.01", "       75.00"},
        {"the rate written otherwise", [](FormularzFaktury& f) { f.kurs = "         0.0272"; }, "     8235.01",
         "       75.00"},
        {"the rate", [](FormularzFaktury& f) { f.kurs = "0.0271"; }, "     8220.01", "       90.00"},
        {"the day rate typed again", [](FormularzFaktury& f) { f.tabela(kolKursDnia, 1) = "0.0274"; },
         "     8220.01", "       60.00"},
        {"the amount", [](FormularzFaktury& f) { f.tabela(kolWplataWal, 1) = "300000.5"; }, "     8220.01",
         "       60.00"},
        {"the date", [](FormularzFaktury& f) { f.tabela(kolData, 1) = "2026-03-07"; }, "     8220.01",
         "       60.00"},
        {"entered again", [](FormularzFaktury& f) { tabelaEnter(f, 1); }, "     8220.01", "       60.00"},
    };
    for (const Zmiana& z : zmiany) {
        auto f = formularz();
        f->kwota_wal = "300000.5";
        f->kurs = "0.0272";
        wiersz(*f, 1, "2026-03-05", "300000.5", "0.02745");
        tabelaEnter(*f, 1);
        ASSERT_EQ(f->tabela(kolWplataPln, 1), "     8235.01");
        ASSERT_EQ(f->tabela(kolRoznicaPlus, 1), "       75.00");
        ASSERT_EQ(f->tabela(kolKursDnia, 1), "      0.0274");
        z.zmien(*f);
        zamknijRejestrWplat(*f);
        EXPECT_EQ(f->tabela(kolWplataPln, 1), z.pln) << z.co;
        EXPECT_EQ(f->tabela(kolRoznicaPlus, 1), z.roznica) << z.co;
        EXPECT_EQ(f->tabela(kolKursDnia, 1), "      0.0274") << z.co;
        // A second "Powrót" changes nothing more.
        auto raz = std::make_unique<FormularzFaktury>(*f);
        zamknijRejestrWplat(*f);
        // The second "Powrót" must leave the form equal, field by field, to the state the first
        // one left.
        EXPECT_EQ(*f, *raz) << z.co;
    }
}

// A loaded invoice's rows count as worked out against its loaded rate:
// "Powrót" keeps their stored figures until a row or the rate changes.
TEST(Wplaty, ReturnKeepsTheStoredFiguresOfALoadedInvoice)
{
    auto rekord = std::make_unique<Tfaktura_rec>();
    rekord->kwota_wal.set("1000");
    rekord->kurs.set("      4.1000");
    // The stored figures (1700 and +20) differ from what 400 × 4.2 gives (1680 and +40). Seeing
    // them kept shows the row was not recomputed.
    const char* zapisany[] = {"2009-01-10", "      400.00", "      4.2000", "     1700.00", "", "       20.00"};
    for (int c = kolData; c <= kolRoznicaPlus; ++c)
        rekord->komorka(c, 1).set(zapisany[c]);
    struct Przyp {
        void (*zmien)(FormularzFaktury&);
        const char* pln;
        const char* roznica;
    };
    // With rate 4.0 the recompute gives 400 × (4.2 − 4.0) = 80. Retyping the amount at rate 4.1
    // gives 400 × 0.1 = 40.
    for (const Przyp& p : {Przyp{[](FormularzFaktury&) {}, "     1700.00", "       20.00"},
                           Przyp{[](FormularzFaktury& f) { f.kurs = "4.0"; }, "     1680.00", "       80.00"},
                           Przyp{[](FormularzFaktury& f) { f.tabela(kolWplataWal, 1) = "400"; }, "     1680.00",
                                 "       40.00"}}) {
        auto f = formularz();
        PodstawDoFormatki(*rekord, *f);
        p.zmien(*f);
        zamknijRejestrWplat(*f);
        EXPECT_EQ(f->tabela(kolWplataPln, 1), p.pln);
        EXPECT_EQ(f->tabela(kolRoznicaPlus, 1), p.roznica);
    }
    // A new invoice forgets them: its rows are worked out.
    auto f = formularz();
    PodstawDoFormatki(*rekord, *f);
    // CzyscPola forgets the loaded state, so the same cells typed back count as new rows and are
    // worked out.
    CzyscPola(*f);
    for (int c = kolData; c <= kolRoznicaPlus; ++c)
        f->tabela(c, 1) = zapisany[c];
    f->kurs = "4.1";
    zamknijRejestrWplat(*f);
    EXPECT_EQ(f->tabela(kolWplataPln, 1), "     1680.00");
}

// A typed text that is not a number (blanks around it aside) stops every
// computation that reads it, names the field and the text, and changes
// nothing; an empty one is 0.
TEST(Wplaty, ATypedTextThatIsNoNumberStopsTheComputation)
{
    struct Przyp {
        void (*ustaw)(FormularzFaktury&);
        void (*licz)(FormularzFaktury&);
        const char* komunikat;
    };
    // Inner blanks and commas are refused. Row 7 is undated, yet its plus cell is read because the
    // sums read every row. Header fields are named without a row number.
    const Przyp przypadki[] = {
        {[](FormularzFaktury& f) { wiersz(f, 3, "2009-01-01", "1 000", "4.2"); },
         [](FormularzFaktury& f) { tabelaEnter(f, 3); },
         "Pole \"Wpłata[waluta]\" w wierszu 3 zawiera \"1 000\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { wiersz(f, 3, "2009-01-01", "1000", "4,2"); },
         [](FormularzFaktury& f) { tabelaEnter(f, 3); },
         "Pole \"Kurs dnia\" w wierszu 3 zawiera \"4,2\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { f.tabela(kolRoznicaPlus, 7) = "x"; }, // summed though undated
         [](FormularzFaktury& f) { tabelaEnter(f, 1); },
         "Pole \"Różnica +\" w wierszu 7 zawiera \"x\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { wiersz(f, 1, "2009-01-01", "1", "4"); f.kurs = "4.1x"; },
         [](FormularzFaktury& f) { tabelaEnter(f, 1); },
         "Pole \"Kurs z faktury\" zawiera \"4.1x\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { wiersz(f, 1, "2009-01-01", "1", "4"); f.kurs = "4.1x"; },
         zamknijRejestrWplat, "Pole \"Kurs z faktury\" zawiera \"4.1x\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { f.kwota_wal = "1.000,50"; }, zamknijRejestrWplat,
         "Pole \"Kwota w walucie\" zawiera \"1.000,50\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { wiersz(f, 100, "2009-01-01", "1", "?"); }, zamknijRejestrWplat,
         "Pole \"Kurs dnia\" w wierszu 100 zawiera \"?\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { f.kwota_wal = "1000"; f.kurs = "4.1 5"; }, wyliczKwotePln,
         "Pole \"Kurs z faktury\" zawiera \"4.1 5\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { f.kwota_wal = "abc"; f.kurs = "4"; }, wyliczKwotePln,
         "Pole \"Kwota w walucie\" zawiera \"abc\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { f.kwota_wal = "abc"; f.kwota_pln = "4100"; }, wyliczKurs,
         "Pole \"Kwota w walucie\" zawiera \"abc\", a to nie jest liczba."},
        {[](FormularzFaktury& f) { f.kwota_wal = "1000"; f.kwota_pln = "4 100"; }, wyliczKurs,
         "Pole \"Kwota w PLN\" zawiera \"4 100\", a to nie jest liczba."},
    };
    for (const Przyp& p : przypadki) {
        auto f = formularz();
        f->kurs = "4.1";
        p.ustaw(*f);
        // The copy taken before the call is compared with the form afterwards to prove that
        // nothing changed.
        const FormularzFaktury przed = *f;
        try {
            p.licz(*f);
            ADD_FAILURE() << "no error: " << p.komunikat;
        } catch (const NieLiczba& e) {
            EXPECT_STREQ(e.what(), p.komunikat);
        }
        EXPECT_EQ(*f, przed) << p.komunikat;
    }
    // A day rate that is not a number in an undated row is never read.
    auto f = formularz();
    wiersz(*f, 4, "", "", "kurs?");
    // Row 4 has no date, so its day rate is neither computed on Enter nor read by "Powrót".
    EXPECT_NO_THROW(tabelaEnter(*f, 4));
    EXPECT_NO_THROW(zamknijRejestrWplat(*f));
}

TEST(Wplaty, ReturnWithoutPaymentsLeavesTheWholeAmount)
{
    auto f = formularz();
    f->kwota_wal = "1234.5";
    f->Label14 = "x";
    f->tabela(kolWplataWal, 2) = "34.5"; // no date: summed all the same
    zamknijRejestrWplat(*f);
    // With no dated rows, both labels are emptied and the count reads 0.
    EXPECT_EQ(f->Label14, "");
    EXPECT_EQ(f->Label16, "");
    EXPECT_EQ(f->Label17, "0");
    // 1234.5 − 34.5 = 1200. The undated row is summed but not rewritten, so it keeps "34.5".
    EXPECT_EQ(f->pozostalo, "        1200.00");
    EXPECT_EQ(f->tabela(kolWplataWal, 2), "34.5");
}

TEST(Wplaty, ReturnWithAllHundredRowsDated)
{
    auto f = formularz();
    f->kwota_wal = "100";
    for (int r = 1; r <= wierszyTabeli; ++r)
        wiersz(*f, r, "2009-01-01", "1", "4");
    zamknijRejestrWplat(*f);
    // All 100 rows of 1 are dated and summed, so 100 − 100 leaves nothing owed.
    EXPECT_EQ(f->Label17, "100");
    EXPECT_EQ(f->Label16, "        1.00");
    EXPECT_EQ(f->pozostalo, "           0.00");
}

TEST(Wplaty, PlnAmountFromAmountAndRate)
{
    auto f = formularz();
    f->kwota_wal = "1000";
    f->kurs = "4.1";
    wyliczKwotePln(*f);
    // 1000 × 4.1 = 4100. All three header fields are rewritten 15 characters wide, the rate with
    // four decimals.
    EXPECT_EQ(f->kwota_pln, "        4100.00");
    EXPECT_EQ(f->kwota_wal, "        1000.00");
    EXPECT_EQ(f->kurs, "         4.1000");
}

TEST(Wplaty, PlnAmountOfZeroChangesNothing)
{
    // An empty, zero or blank rate makes the product 0, and a zero result changes nothing, not
    // even the stale PLN amount of 7.
    for (const char* kurs : {"", "0", "  "}) {
        auto f = formularz();
        f->kwota_wal = "1000";
        f->kurs = kurs;
        f->kwota_pln = "7";
        const FormularzFaktury przed = *f;
        wyliczKwotePln(*f);
        EXPECT_EQ(*f, przed) << kurs;
    }
}

TEST(Wplaty, RateFromPlnAmount)
{
    auto f = formularz();
    f->kwota_wal = "1000";
    f->kwota_pln = "4100";
    // The rate is the PLN amount divided by the currency amount: 4100 / 1000 = 4.1.
    wyliczKurs(*f);
    EXPECT_EQ(f->kurs, "         4.1000");
    EXPECT_EQ(f->kwota_pln, "        4100.00");
    EXPECT_EQ(f->kwota_wal, "        1000.00");

    auto g = formularz();
    g->kwota_wal = "1000";
    g->kurs = "4";
    const FormularzFaktury przed = *g;
    wyliczKurs(*g); // PLN amount 0: rate 0, nothing changes
    EXPECT_EQ(*g, przed);
}

struct Blad {
    const char* kwota_wal;
    const char* kwota_pln;
    const char* tekst;
};

class KursBlad : public ::testing::TestWithParam<Blad> {};

TEST_P(KursBlad, RefusedAndNothingChanges)
{
    const Blad& b = GetParam();
    auto f = formularz();
    f->kwota_wal = b.kwota_wal;
    f->kwota_pln = b.kwota_pln;
    f->kurs = "4.1";
    const FormularzFaktury przed = *f;
    try {
        wyliczKurs(*f);
        FAIL() << "no error";
    } catch (const platform::FloatError& e) {
        EXPECT_STREQ(e.what(), b.tekst);
    }
    EXPECT_EQ(*f, przed);
}

// A zero or empty currency amount divides a nonzero PLN amount by zero, and 0 / 0 is an invalid
// operation. 1e300 / 1e-300 overflows.
INSTANTIATE_TEST_SUITE_P(Table, KursBlad, ::testing::Values(
    Blad{"", "4100", "Floating point division by zero"},
    Blad{"0.00", "4100", "Floating point division by zero"},
    Blad{"  ", "4100", "Floating point division by zero"},
    Blad{"", "", "Invalid floating point operation"},
    Blad{"0", "0.00", "Invalid floating point operation"},
    Blad{"1e-300", "1e300", "Floating point overflow"}));

TEST(Wplaty, OverflowingRowIsRefusedAndNothingChanges)
{
    auto f = formularz();
    f->kurs = "1";
    // 1e200 × 1e200 overflows on Enter, so neither row 1 nor the filled row 2 is touched.
    wiersz(*f, 1, "2009-01-01", "1e200", "1e200");
    wiersz(*f, 2, "2009-01-01", "5", "1");
    const FormularzFaktury przed = *f;
    EXPECT_THROW(tabelaEnter(*f, 1), platform::FloatError);
    EXPECT_EQ(*f, przed);

    auto g = formularz();
    g->kwota_wal = "1e300";
    g->tabela(kolWplataWal, 1) = "-1.7e308";
    // The two amounts each fit in a double, but their sum, −3.4e308, overflows.
    g->tabela(kolWplataWal, 2) = "-1.7e308";
    const FormularzFaktury przedG = *g;
    EXPECT_THROW(zamknijRejestrWplat(*g), platform::FloatError);
    EXPECT_EQ(*g, przedG);

    auto h = formularz();
    h->kwota_wal = "1e200";
    h->kurs = "1e200";
    EXPECT_THROW(wyliczKwotePln(*h), platform::FloatError);
    // The overflowing product leaves the PLN amount empty.
    EXPECT_EQ(h->kwota_pln, "");
}

TEST(Wplaty, KeyFilterOfTheAmountEdits)
{
    struct K {
        char in;
        std::optional<char> out;
    };
    // Digits, the dot and backspace pass, and a comma becomes a dot. Minus, letters (including
    // 'e'), the blank and Enter are swallowed.
    for (K k : {K{'0', '0'}, K{'9', '9'}, K{'.', '.'}, K{',', '.'}, K{'\b', '\b'}, K{'-', std::nullopt},
                K{'a', std::nullopt}, K{' ', std::nullopt}, K{'\r', std::nullopt}, K{'e', std::nullopt}})
        EXPECT_EQ(filtrKlawiszaKwoty(k.in), k.out) << int(k.in);
}

} // namespace
} // namespace invoices
