// The receiving side of "lutrava.exe <ID> <name line>" and its relatives,
// fed with the argument vectors the launcher produces for them.
#include "register/argumenty.h"

#include "platform/process.h"

#include <gtest/gtest.h>

using rejestr::czytajArgumentyKlienta;

namespace {

// The arguments a program started with this command text receives.
std::vector<std::string> odebrane(std::string_view komenda)
{
    auto slowa = platform::splitCommandLine(komenda);
    return {slowa.begin() + 1, slowa.end()};
}

} // namespace

TEST(ArgumentyKlienta, CommandLinesOfTheCustomerRegister)
{
    struct Przypadek {
        std::string komenda;
        std::string id;
        bool odrzucony;
        std::string slowa;
    };
    const Przypadek przypadki[] = {
        {"lutrava.exe 12 Hurtownia Zorza sp. z o.o.", "12", false, "Hurtownia Zorza sp. z o.o."},
        {"lutrava.exe 12 ", "12", false, "    "},
        {"vorneta.exe  ", "", false, "    "},
        {"vorneta.exe", "", false, "    "},
        {"vorneta.exe 17", "17", false, "    "},
        // Words after the fifth are dropped, runs of blanks become one.
        {"lutrava.exe 3 Jeden  Dwa\tTrzy Cztery Pięć Sześć", "3", false, "Jeden Dwa Trzy Cztery Pięć"},
        // Quotes in the name vanish, a quoted stretch stays one word.
        {"lutrava.exe 4 \"Foto Studio\" Kowalski", "4", false, "Foto Studio Kowalski   "},
        // Anything but digits in argument 1 is refused.
        {"lutrava.exe ../../etc Alfa", "", true, "Alfa    "},
        {"lutrava.exe -platform xcb", "", true, "xcb    "},
        {"lutrava.exe 1a", "", true, "    "},
        {"lutrava.exe \" 12\"", "", true, "    "},
        {"lutrava.exe +12", "", true, "    "},
        // An argument that is only "" is an empty argument 1; Alfa stays a name word.
        {"lutrava.exe \"\" Alfa", "", false, "Alfa    "},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.komenda);
        auto a = czytajArgumentyKlienta(odebrane(p.komenda));
        EXPECT_EQ(a.id_klienta, p.id);
        EXPECT_EQ(a.id_odrzucony, p.odrzucony);
        EXPECT_EQ(a.slowaNazwy(), p.slowa);
    }
}

TEST(ArgumentyKlienta, RefusedArgumentIsKeptForTheMessageOnly)
{
    auto a = czytajArgumentyKlienta({"12/../x", "Alfa"});
    EXPECT_EQ(a.argument1, "12/../x");
    EXPECT_EQ(a.id_klienta, "");
    EXPECT_TRUE(a.id_odrzucony);
    EXPECT_EQ(a.nazwa[0], "Alfa");
}

TEST(ArgumentyKlienta, DigitsAreAsciiOnly)
{
    EXPECT_TRUE(rejestr::poprawnyIdKlienta(""));
    EXPECT_TRUE(rejestr::poprawnyIdKlienta("0123456789"));
    EXPECT_FALSE(rejestr::poprawnyIdKlienta("١٢")); // Arabic-Indic digits
    EXPECT_FALSE(rejestr::poprawnyIdKlienta("12 "));
    EXPECT_FALSE(rejestr::poprawnyIdKlienta(std::string("1\0", 2)));
}
