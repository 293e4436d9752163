/*
 * Checks the number text rules: a table of stored texts and their values, readNumber against
 * readTypedNumber bit for bit over fixed and seeded random texts, independence from LC_NUMERIC, a
 * table of formatted amounts and their rounding, reading back what was written, the comma key, and
 * the typed-number rules with their message.
 */
#include "common/numbers/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>
#include <cmath>
#include <limits>
#include <string>

namespace {

using numbers::formatNumber;
using numbers::readNumber;

struct ReadCase {
    const char* text;
    double value;
};

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheValue)
{
    const ReadCase& c = GetParam();
    EXPECT_EQ(readNumber(c.text), c.value) << '"' << c.text << '"';
}

// Only blanks before the number are skipped: a trailing blank, a tab or a newline makes the whole
// text 0, as does a value beyond a double's range in either direction.
INSTANTIATE_TEST_SUITE_P(Table, ReadNumberTest, ::testing::Values(
    ReadCase{"", 0.0},
    ReadCase{"   ", 0.0},
    ReadCase{"  12.5", 12.5},
    ReadCase{"+3", 3.0},
    ReadCase{"-3", -3.0},
    ReadCase{"1e3", 1000.0},
    ReadCase{"2.5E-1", 0.25},
    ReadCase{"1e+2", 100.0},
    ReadCase{".5", 0.5},
    ReadCase{"5.", 5.0},
    ReadCase{"-.5", -0.5},
    ReadCase{"     4200.00", 4200.0},
    ReadCase{"4.1", 4.1},
    ReadCase{"0.1", 0.1},
    // not numbers: 0 without a message
    ReadCase{"1.2.3", 0.0},
    ReadCase{"4,15", 0.0},
    ReadCase{".", 0.0},
    ReadCase{"-", 0.0},
    ReadCase{"+", 0.0},
    ReadCase{"e3", 0.0},
    ReadCase{"1e", 0.0},
    ReadCase{"1e+", 0.0},
    ReadCase{"12 ", 0.0},
    ReadCase{"\t12", 0.0},
    ReadCase{"1 000", 0.0},
    ReadCase{"abc", 0.0},
    ReadCase{"12zł", 0.0},
    ReadCase{"--1", 0.0},
    ReadCase{"+-1", 0.0},
    ReadCase{"-+1", 0.0},
    ReadCase{"-.", 0.0},
    ReadCase{"1.-2", 0.0},
    ReadCase{"12.5\n", 0.0},
    ReadCase{"0x10", 0.0},
    ReadCase{"inf", 0.0},
    ReadCase{"nan", 0.0},
    ReadCase{"Inf", 0.0},
    // beyond a double: 0, never infinite
    ReadCase{"1e999", 0.0},
    ReadCase{"-1e999", 0.0},
    ReadCase{"1e-999", 0.0}));

// A stored amount reads as the typed number of the same text does: the
// double nearest to its decimal value, sign and all, whether it is short
// (a few digits, the most common) or longer than a double holds exactly.
TEST(ReadNumber, PlainDecimalsReadAsTheNearestDouble)
{
    // Fixed texts around the 15-digit limit of the short path: "999999999999999" and
    // "99999999999999.9" still take it, while the 16- to 19-digit ones and the 18-character
    // "000000000000000001" go to the full reading; both paths must agree with the typed reading.
    std::vector<std::string> texts = {"0",
                                      "-0.00",
                                      "+0.5",
                                      "0.1",
                                      "0.3",
                                      "4.2746",
                                      "33197.09",
                                      "-98.92",
                                      "999999999999999",
                                      "99999999999999.9",
                                      ".999999999999999",
                                      "0.000000000000001",
                                      "000000000000000001",
                                      "9007199254740993",
                                      "9007199254740993.5",
                                      "1234567890123456789",
                                      "0.1000000000000000055511151231257827",
                                      "-1.7976931348623157"};
    // A fixed seed repeats the same 20000 texts on every run.
    std::mt19937_64 los(43);
    for (int i = 0; i < 20000; ++i) {
        std::string t(los() % 3, ' ');
        // The three-character literal picks no sign, "+" or "-"; the null pick is removed on the
        // next line.
        t += "\0+-"[los() % 3];
        if (t.back() == '\0')
            t.pop_back();
        // 1 to 18 digits, across the 15-digit limit of the short path.
        const int cyfr = 1 + static_cast<int>(los() % 18);
        // kropka runs from -1 to cyfr: -1 for no point, 0 to cyfr - 1 for a point before that
        // digit, and cyfr for one after the last, added below; with 3 digits, 0 gives ".ddd" and 3
        // gives "ddd.".
        const int kropka = static_cast<int>(los() % (cyfr + 2)) - 1; // -1: none
        for (int c = 0; c < cyfr; ++c) {
            if (c == kropka)
                t += '.';
            t += static_cast<char>('0' + los() % 10);
        }
        if (kropka == cyfr)
            t += '.';
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        const std::optional<double> wpisana = numbers::readTypedNumber(t);
        // Every generated text has a digit, at most one point and only leading blanks, so the
        // typed reading must accept it.
        ASSERT_TRUE(wpisana.has_value()) << '"' << t << '"';
        // Comparing bit patterns tells -0.0 from 0.0, which comparing values would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(readNumber(t)), std::bit_cast<std::uint64_t>(*wpisana))
            << '"' << t << "\" " << readNumber(t) << " " << *wpisana;
    }
}

// EXPECT_EQ compares by value, and -0.0 equals 0.0, so either sign of zero passes.
TEST(ReadNumber, NegativeZeroReadsAsZero)
{
    EXPECT_EQ(readNumber("-0"), 0.0);
}

TEST(ReadNumber, IgnoresTheUsersLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    // If neither locale exists, setlocale fails and leaves LC_NUMERIC as it was, so skipping needs
    // no restore.
    if (!std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(readNumber("4.15"), 4.15);
    EXPECT_EQ(readNumber("4,15"), 0.0);
    EXPECT_EQ(formatNumber(4.15, 12, 4), "      4.1500");
    // The checks above do not stop the test, so the locale is put back even when one fails.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct WriteCase {
    double value;
    int width;
    int decimals;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FormatNumberTest, WritesTheText)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.width, c.decimals), c.text)
        << c.value << " " << c.width << "/" << c.decimals;
}

// Rounding follows the double's exact binary value. 9.999 at 2 decimals keeps "999", the next
// digit 9 carries through the nines to "1000", and the last two digits go after the point:
// "10.00". The width only pads: "100.00" fills 6 exactly.
INSTANTIATE_TEST_SUITE_P(Table, FormatNumberTest, ::testing::Values(
    // widths of the invoice fields and the grid
    WriteCase{4200.0, 12, 2, "     4200.00"},
    WriteCase{100.0, 12, 2, "      100.00"},
    WriteCase{0.0, 12, 2, "        0.00"},
    WriteCase{4.1, 15, 4, "         4.1000"},
    WriteCase{4.15, 12, 4, "      4.1500"},
    WriteCase{1000.0, 15, 2, "        1000.00"},
    WriteCase{1247.5, 12, 2, "     1247.50"},
    // exact ties on the binary value go away from zero
    WriteCase{0.125, 12, 2, "        0.13"},
    WriteCase{-0.125, 12, 2, "       -0.13"},
    WriteCase{0.375, 0, 2, "0.38"},
    WriteCase{2.5, 0, 0, "3"},
    WriteCase{-2.5, 0, 0, "-3"},
    WriteCase{0.5, 0, 0, "1"},
    WriteCase{1.00005, 0, 4, "1.0001"}, // 1.00005 is stored just above the tie
    WriteCase{0.00625, 0, 4, "0.0063"}, // stored just above
    // below the tie in binary: down, whatever a decimal reading suggests
    WriteCase{10.5 * 4.05, 12, 2, "       42.52"},
    WriteCase{1.005, 0, 2, "1.00"},
    WriteCase{2.675, 0, 2, "2.67"},
    WriteCase{0.285, 0, 2, "0.28"},
    // carries through nines
    WriteCase{0.995, 0, 2, "0.99"}, // binary just below 0.995
    WriteCase{9.999, 0, 2, "10.00"},
    WriteCase{99.996, 6, 2, "100.00"},
    WriteCase{-99.996, 7, 2, "-100.00"},
    // negatives and values that round to zero
    WriteCase{-50.0, 12, 2, "      -50.00"},
    WriteCase{-0.004, 12, 2, "        0.00"},
    WriteCase{-0.005, 12, 2, "       -0.01"}, // binary just above 0.005
    WriteCase{-0.0049, 12, 2, "        0.00"},
    WriteCase{-0.0051, 12, 2, "       -0.01"},
    WriteCase{-0.0, 12, 2, "        0.00"},
    WriteCase{-0.00004, 0, 4, "0.0000"},
    WriteCase{1e-300, 0, 2, "0.00"},
    WriteCase{5e-324, 0, 2, "0.00"},
    // never cut
    WriteCase{123456789012.5, 12, 2, "123456789012.50"},
    WriteCase{-1234567890.0, 12, 2, "-1234567890.00"},
    WriteCase{1e20, 12, 2, "100000000000000000000.00"},
    WriteCase{12.0, 0, 2, "12.00"},
    WriteCase{12.0, 3, 0, " 12"},
    // not finite
    WriteCase{std::numeric_limits<double>::infinity(), 6, 2, "   Inf"},
    WriteCase{-std::numeric_limits<double>::infinity(), 0, 2, "-Inf"},
    WriteCase{std::numeric_limits<double>::quiet_NaN(), 0, 2, "NaN"}));

TEST(FormatNumber, LargestDoubleIsWrittenWhole)
{
    std::string text = formatNumber(std::numeric_limits<double>::max(), 12, 2);
    // The largest double has 309 integer digits; with ".00" the text runs to 312 characters, far
    // past the width of 12.
    EXPECT_EQ(text.size(), 309u + 3u);
    EXPECT_EQ(text.substr(0, 10), "1797693134");
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(FormatNumber, RoundTripsThroughReading)
{
    for (double v : {0.01, 4200.0, -50.0, 1234.56, 4.1234}) {
        // The blanks the width adds are leading ones, which readNumber skips, so padded and
        // unpadded texts read the same.
        EXPECT_EQ(readNumber(formatNumber(v, 12, 2)), readNumber(formatNumber(v, 0, 2)));
        // Each value has at most four decimals, so four written decimals give it back.
        EXPECT_DOUBLE_EQ(readNumber(formatNumber(v, 15, 4)), v);
    }
}

TEST(CommaToPoint, OnlyTheCommaChanges)
{
    EXPECT_EQ(numbers::commaToPoint(','), '.');
    EXPECT_EQ(numbers::commaToPoint('.'), '.');
    EXPECT_EQ(numbers::commaToPoint('5'), '5');
    EXPECT_EQ(numbers::commaToPoint('\r'), '\r');
}

} // namespace

// Unlike the stored rule, both ends are trimmed and tabs count as blanks; a sign must be followed
// at once by the number, so "- 1" fails, and an exponent too small for a double fails as one too
// large does.
TEST(ReadTypedNumber, BlanksAroundAreIgnoredAndAnythingElseIsNoNumber)
{
    const struct {
        const char* text;
        double value;
    } numbers_[] = {
        {"", 0}, {"   ", 0}, {"1000 ", 1000}, {" 1000", 1000}, {"\t4.1 \t", 4.1}, {"-2.5", -2.5}, {"+.5 ", 0.5},
        {"1e3", 1000},
    };
    for (const auto& n : numbers_)
        EXPECT_EQ(numbers::readTypedNumber(n.text), std::optional<double>(n.value)) << n.text;
    for (const char* bad : {"1 000", "4,15", "abc", ".", "1.2.3", "1e999", "1e-400", "12x", "- 1"})
        EXPECT_EQ(numbers::readTypedNumber(bad), std::nullopt) << bad;
    // The stored rule is unchanged: a trailing blank still reads as 0 there.
    EXPECT_EQ(numbers::readNumber("1000 "), 0.0);
}

// The row appears in the message only when wiersz is above 0; the first call leaves it at its
// default 0.
TEST(TypedNumber, ANumberOrAMessageNamingTheFieldTheRowAndTheText)
{
    EXPECT_EQ(numbers::typedNumber(" 12.5 ", "Gotówka"), 12.5);
    EXPECT_EQ(numbers::typedNumber("", "Kwota", 3), 0.0);
    struct Case {
        const char* text;
        const char* pole;
        int wiersz;
        const char* message;
    };
    const Case cases[] = {
        {"1 000", "Gotówka", 0, "Pole \"Gotówka\" zawiera \"1 000\", a to nie jest liczba."},
        {"1.2.3", "Kwota", 3, "Pole \"Kwota\" w wierszu 3 zawiera \"1.2.3\", a to nie jest liczba."},
    };
    for (const Case& c : cases) {
        try {
            numbers::typedNumber(c.text, c.pole, c.wiersz);
            // Reached only when no NieLiczba was thrown.
            ADD_FAILURE() << c.text;
        } catch (const numbers::NieLiczba& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.pole, c.pole);
            EXPECT_EQ(e.wiersz, c.wiersz);
            EXPECT_EQ(e.tekst, c.text);
        }
    }
}
