/*
 * Tests KwotaSlownie, which writes a whole number in Polish words followed by the currency word
 * the caller passes, and LiniaSlownie, which builds the "Słownie :" line for a double total from
 * its złote and grosze parts. Each expected string is compared byte for byte, so the exact spacing
 * where a group writes no words is pinned as well. Negative whole numbers must read as their
 * digits, so INT32_MIN reads one past INT32_MAX.
 */
#include "contractors/cash/slownie.h"

#include <gtest/gtest.h>

#include <limits>

using kasa::KwotaSlownie;
using kasa::LiniaSlownie;

namespace {

// One table row: the number to write, the currency word passed unchanged as the second argument,
// and the exact expected result.
struct Slowa {
    std::int32_t kwota;
    const char* waluta;
    const char* wynik;
};

// The currency word comes from the row, not from KwotaSlownie: row 22 passes "złotych" and expects
// "dwa złotych", so the function only appends what it is given. The rows cover units, teens, tens,
// hundreds, thousands, millions, billions, both int32 limits and zero. Zero expects " złotych", a
// separator with no words before the unit.
const Slowa SLOWA[] = {
    {1, "złoty", "jeden złoty"},
    {2, "złote", "dwa złote"},
    {3, "złote", "trzy złote"},
    {4, "złote", "cztery złote"},
    {5, "złotych", "pięć złotych"},
    {6, "złotych", "sześć złotych"},
    {7, "złotych", "siedem złotych"},
    {8, "złotych", "osiem złotych"},
    {9, "złotych", "dziewięć złotych"},
    {10, "złotych", "dziesięć złotych"},
    {11, "złotych", "jedenaście złotych"},
    {12, "złotych", "dwanaście złotych"},
    {13, "złotych", "trzynaście złotych"},
    {14, "złotych", "czternaście złotych"},
    {15, "złotych", "piętnaście złotych"},
    {16, "złotych", "szesnaście złotych"},
    {17, "złotych", "siedemnaście złotych"},
    {18, "złotych", "osiemnaście złotych"},
    {19, "złotych", "dziewiętnaście złotych"},
    {20, "złotych", "dwadzieścia  złotych"},
    {21, "złotych", "dwadzieścia jeden złotych"},
    {22, "złotych", "dwadzieścia dwa złotych"},
    {25, "złotych", "dwadzieścia pięć złotych"},
    {30, "złotych", "trzydzieści  złotych"},
    {47, "złotych", "czterdzieści siedem złotych"},
    {58, "złotych", "pięćdziesiąt osiem złotych"},
    {69, "złotych", "sześćdziesiąt dziewięć złotych"},
    {73, "złotych", "siedemdziesiąt trzy złotych"},
    {84, "złotych", "osiemdziesiąt cztery złotych"},
    {96, "złotych", "dziewięćdziesiąt sześć złotych"},
    {100, "złotych", "sto złotych"},
    {101, "złotych", "sto jeden złotych"},
    {110, "złotych", "sto dziesięć złotych"},
    {115, "złotych", "sto piętnaście złotych"},
    {200, "złotych", "dwieście  złotych"},
    {305, "złotych", "trzysta pięć złotych"},
    {999, "złotych", "dziewięćset dziewięćdziesiąt dziewięć złotych"},
    {1000, "złotych", "tysiąc złotych"},
    {1001, "złotych", "jeden tysiąc jeden złotych"},
    {1500, "złotych", "jeden tysiąc pięćset  złotych"},
    {2000, "złotych", "dwa tysięcy  złotych"},
    {5000, "złotych", "pięć tysięcy  złotych"},
    {10000, "złotych", "dziesięćtysiecy złotych"},
    {10001, "złotych", "dziesięć tysięcy jeden złotych"},
    {12000, "złotych", "dwanaście tysięcy  złotych"},
    {12345, "złotych", "dwanaście tysięcy trzysta czterdzieści pięć złotych"},
    {21000, "złotych", "dwadzieścia jeden tysięcy  złotych"},
    {22000, "złotych", "dwadzieścia dwa tysięcy  złotych"},
    {100000, "złotych", "stotysiecy złotych"},
    {100001, "złotych", "sto  tysięcy jeden złotych"},
    {101000, "złotych", "sto jeden tysięcy  złotych"},
    {1000000, "złotych", "jeden milion  złotych"},
    {1001000, "złotych", "jeden milion jeden tysiąc  złotych"},
    {1234567, "złotych", "jeden milion dwieście trzydzieści cztery tysięcy pięćset sześćdziesiąt siedem złotych"},
    {2500000, "złotych", "dwa milionów pięćset  tysięcy  złotych"},
    {1000000005, "złotych", "jeden miliard pięć złotych"},
    {2147483647, "złotych",
     "dwa miliardów sto czterdzieści siedem milionów czterysta osiemdziesiąt trzy tysięcy sześćset "
     "czterdzieści siedem złotych"},
    {0, "złotych", " złotych"},
    {1, "grosz", "jeden grosz"},
    {3, "grosze", "trzy grosze"},
    {99, "groszy", "dziewięćdziesiąt dziewięć groszy"},
    // The minus sign is not a digit: a negative number reads as its digits.
    {-12345, "złotych", "dwanaście tysięcy trzysta czterdzieści pięć złotych"},
    {-10, "złotych", "dziesięć złotych"},
    {std::numeric_limits<std::int32_t>::min(), "złotych",
     "dwa miliardów sto czterdzieści siedem milionów czterysta osiemdziesiąt trzy tysięcy sześćset "
     "czterdzieści osiem złotych"},
};

} // namespace

// EXPECT rather than ASSERT lets every mismatching row be reported in one run, each tagged with
// its kwota.
TEST(KwotaSlownie, TableOfWholeNumbers)
{
    for (const Slowa& s : SLOWA)
        EXPECT_EQ(KwotaSlownie(s.kwota, s.waluta), s.wynik) << s.kwota;
}

// The same call twice must give the same text, so no state may carry between calls. The third call
// shows that any unit string, here "X", is appended as it stands.
TEST(KwotaSlownie, EachCallStandsAlone)
{
    EXPECT_EQ(KwotaSlownie(5, "złotych"), "pięć złotych");
    EXPECT_EQ(KwotaSlownie(5, "złotych"), "pięć złotych");
    EXPECT_EQ(KwotaSlownie(10, "X"), "dziesięć X");
}

// LiniaSlownie picks the currency words itself from the amount. A zero grosze part leaves a
// trailing space after the złote words, and a zero złote part leaves a space before the grosze
// words. A total of 0 or a negative one gives "Słownie : ".
TEST(LiniaSlownie, ZloteAndGrosze)
{
    struct {
        double suma;
        const char* linia;
    } const przypadki[] = {
        {12.01, "Słownie :dwanaście złotych jeden grosz"},
        {1.00, "Słownie :jeden złoty "},
        {0.50, "Słownie : pięćdziesiąt  groszy"},
        {0, "Słownie : "},
        {2.02, "Słownie :dwa złote dwa grosze"},
        {4.99, "Słownie :cztery złote dziewięćdziesiąt dziewięć groszy"},
        {5.05, "Słownie :pięć złotych pięć groszy"},
        {100.10, "Słownie :sto złotych dziesięć groszy"},
        {87.35, "Słownie :osiemdziesiąt siedem złotych trzydzieści pięć groszy"},
        {123456.78, "Słownie :sto dwadzieścia trzy tysięcy czterysta pięćdziesiąt sześć złotych siedemdziesiąt osiem groszy"},
        // A negative total writes no words.
        {-12.5, "Słownie : "},
        {2147483647.0, "Słownie :dwa miliardów sto czterdzieści siedem milionów czterysta osiemdziesiąt trzy "
                       "tysięcy sześćset czterdzieści siedem złotych "},
        // Beyond the words' range the whole part is written in figures.
        {2147483648.25, "Słownie :2147483648 złotych dwadzieścia pięć groszy"},
    };
    // The streamed suma identifies the failing case, since doubles such as 12.01 print in a form
    // close to their literal.
    for (const auto& p : przypadki)
        EXPECT_EQ(LiniaSlownie(p.suma), p.linia) << p.suma;
}
