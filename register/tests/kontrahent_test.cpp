/*
 * Checks the contractor record helpers: the text field table against the record layout, the copy
 * between a record and the form fields in edit and add mode, the contract flag and its icon, the
 * customer ID check, and the writing of the two contract icons. The record from zapisany carries
 * non-zero reserve bytes and an old text, so an edit can be seen to leave bytes it does not own.
 * Form tests call PodstawDoFormatki, then Wyswietl, then PodstawDoPliku, the order a window uses.
 * The icon tests run in a fresh temporary folder each.
 */
#include "register/kontrahent.h"
#include "register/ikony.h"

#include "platform/testing/second_user.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>

using namespace std::string_literals;

using namespace rejestr;

namespace {

// Builds a record as if read from the file. The reserve bytes get i * 7 + 1 (1, 8, 15, ...,
// wrapping past 255), so a memcmp shows whether any single byte moved. It also sets one byte each
// in k and z.
Tkontrahent_rec zapisany()
{
    Tkontrahent_rec rek{};
    for (std::size_t i = 0; i < sizeof rek.rezerwa; ++i)
        rek.rezerwa[i] = static_cast<std::uint8_t>(i * 7 + 1);
    rek.miejscowosc.set("Warszawa");
    rek.id.set("17");
    rek.umowa = 0;
    rek.k[2] = 1;
    rek.z[19] = 1;
    return rek;
}

// Finds a field's index in pola_tekstowe by name. An unknown name records a failure and returns 0,
// so the test goes on against the first field instead of stopping.
std::size_t indeks(const char* nazwa)
{
    for (std::size_t i = 0; i < pola_tekstowe.size(); ++i)
        if (std::strcmp(pola_tekstowe[i].nazwa, nazwa) == 0)
            return i;
    ADD_FAILURE() << nazwa;
    return 0;
}

} // namespace

// Each entry must start where the previous one ends, at offset + pojemnosc + 1. For example, a
// 60-byte field at offset 0 ends at 61. The last end must equal umowa's offset, so the table
// covers every text byte with no gap or overlap.
TEST(Kontrahent, FieldTableMatchesTheRecord)
{
    std::size_t koniec = 0;
    for (const auto& p : pola_tekstowe) {
        EXPECT_EQ(p.offset, koniec) << p.nazwa;
        koniec = p.offset + p.pojemnosc + 1;
    }
    EXPECT_EQ(koniec, offsetof(Tkontrahent_rec, umowa));
}

// Editing must touch only the text that changed. "Łódź" gets len 4, one stored byte per letter,
// and get() gives the letters back. The remaining bytes of the 8-byte "Warszawa" are not cleared.
TEST(Kontrahent, EditKeepsReserveAndTails)
{
    Tkontrahent_rec rek = zapisany();
    PolaFormatki pola;
    PodstawDoFormatki(rek, pola);
    Wyswietl(rek, pola);
    EXPECT_EQ(pola.teksty[indeks("miejscowosc")], "Warszawa");
    pola.teksty[indeks("miejscowosc")] = "Łódź";
    // Copied before the save so the reserve bytes can be compared after it.
    Tkontrahent_rec przed = rek;
    PodstawDoPliku(pola, false, rek);

    EXPECT_EQ(std::memcmp(rek.rezerwa, przed.rezerwa, sizeof rek.rezerwa), 0);
    EXPECT_EQ(rek.miejscowosc.len, 4);
    EXPECT_EQ(rek.miejscowosc.get(), "Łódź");
    // The old text's last four letters stay behind the new one.
    EXPECT_EQ(std::string(rek.miejscowosc.chars + 4, 4), "zawa");
    EXPECT_EQ(rek.z[19], 1) << "group 20 survives an edit";
    EXPECT_EQ(rek.k[2], 1);
}

// In add mode the old record's bytes are ignored. Everything, including reserve, umowa, k and z
// from zapisany, must end up zero except nazwa1's length and its two characters.
TEST(Kontrahent, AddModeStartsFromZeroBytes)
{
    Tkontrahent_rec rek = zapisany();
    PolaFormatki pola;
    CzyscPola(pola);
    pola.teksty[indeks("nazwa1")] = "Ab";
    PodstawDoPliku(pola, true, rek);
    Tkontrahent_rec oczekiwany{};
    oczekiwany.nazwa1.len = 2;
    oczekiwany.nazwa1.chars[0] = 'A';
    oczekiwany.nazwa1.chars[1] = 'b';
    EXPECT_EQ(std::memcmp(&rek, &oczekiwany, sizeof rek), 0);
}

// A 75-character text is cut to nazwa1's 60 bytes with no error, and len tells the kept length.
TEST(Kontrahent, LongTextIsCutToItsField)
{
    Tkontrahent_rec rek{};
    PolaFormatki pola;
    pola.teksty[indeks("nazwa1")] = std::string(75, 'x');
    PodstawDoPliku(pola, true, rek);
    EXPECT_EQ(rek.nazwa1.len, 60);
    EXPECT_EQ(rek.nazwa1.get(), std::string(60, 'x'));
}

// umowa 0 clears the box and picks pr1, and 1 sets it and picks pr0. Any other value, here 2,
// gives no icon and leaves the box as it was. The save then writes 1 or 0 from the box, so {2,
// true} is stored as 1.
TEST(Kontrahent, ContractFlagAndIcon)
{
    struct Przypadek {
        std::uint8_t umowa;
        bool box_przed;
        bool box_po;
        std::optional<std::string> ikona;
        std::uint8_t po_zapisie;
    };
    const Przypadek przypadki[] = {
        {0, true, false, "\\OBRAZKI\\pr1.ico", 0},
        {1, false, true, "\\OBRAZKI\\pr0.ico", 1},
        {2, true, true, std::nullopt, 1},
        {2, false, false, std::nullopt, 0},
    };
    for (const auto& p : przypadki) {
        Tkontrahent_rec rek{};
        rek.umowa = p.umowa;
        PolaFormatki pola;
        pola.umowa = p.box_przed;
        EXPECT_EQ(PodstawDoFormatki(rek, pola), p.ikona);
        EXPECT_EQ(pola.umowa, p.box_po);
        PodstawDoPliku(pola, false, rek);
        EXPECT_EQ(rek.umowa, p.po_zapisie);
    }
}

// PodstawDoFormatki only sets boxes whose byte is exactly 1 and never clears one, so k[2] stays
// ticked. Wyswietl then sets every box from the bytes: k[1] = 2 and k[2] = 0 both read as
// unticked. The save writes 0 for k[1].
TEST(Kontrahent, BoxesAreSetOneWayThenExactly)
{
    Tkontrahent_rec rek{};
    rek.k[0] = 1;
    rek.k[1] = 2; // anything but 1 reads as not set
    PolaFormatki pola;
    pola.k[2] = true;
    pola.k[1] = true;
    PodstawDoFormatki(rek, pola);
    EXPECT_TRUE(pola.k[0]);
    EXPECT_TRUE(pola.k[1]);
    EXPECT_TRUE(pola.k[2]);
    Wyswietl(rek, pola);
    EXPECT_TRUE(pola.k[0]);
    EXPECT_FALSE(pola.k[1]);
    EXPECT_FALSE(pola.k[2]);
    PodstawDoPliku(pola, false, rek);
    EXPECT_EQ(rek.k[1], 0);
}

// Only an empty text or one made of digits passes. Letters, path separators and a leading blank
// are refused.
TEST(Kontrahent, CustomerIdIsEmptyOrDigits)
{
    EXPECT_TRUE(czyIdKlienta(""));
    EXPECT_TRUE(czyIdKlienta("0123"));
    EXPECT_FALSE(czyIdKlienta("1a"));
    EXPECT_FALSE(czyIdKlienta("../1"));
    EXPECT_FALSE(czyIdKlienta(" 1"));
}

class IkonyUmowy : public testing_support::TempDirTest {};

// A tree laid out by hand gets the icons the programs carry, each whole; an
// icon already there, even one of the office's own, stays as it is.
TEST_F(IkonyUmowy, TheStartWritesOnlyTheMissingIconsWhole)
{
    // The office's upper-case PR0.ICO counts as pr0, so only pr1 is written. treeFiles lists every
    // file in the tree, so an extra lower-case pr0.ico would fail the comparison.
    dir.mkdirs({"OBRAZKI"});
    testing_support::writeBytes(dir.path() + "/OBRAZKI/PR0.ICO", "własna");
    utworzIkonyJesliBrak(dir.path());
    const std::map<std::string, std::string> oczekiwane{{"OBRAZKI/PR0.ICO", "własna"},
                                                        {"OBRAZKI/pr1.ico", std::string(ikonaPr1())}};
    EXPECT_EQ(testing_support::treeFiles(dir.path()), oczekiwane);
}

// Where the icons cannot be written, nothing is said and nothing is left.
TEST_F(IkonyUmowy, AFolderThatCannotBeWrittenIsLeftAsItIs)
{
    // With no OBRAZKI folder the call neither throws nor creates anything.
    EXPECT_NO_THROW(utworzIkonyJesliBrak(dir.path())); // no "OBRAZKI"
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));

    dir.mkdirs({"OBRAZKI"});
    // Mode 0755 lets other users read but not write. asSecondUser gives no value when it cannot
    // switch users, and then the test is skipped. Otherwise the outcome text must be empty and the
    // folder left empty.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod((dir.path() + "/OBRAZKI").c_str(), 0755), 0);
    const auto drugi = testing_support::asSecondUser([&] {
        return testing_support::outcome([&] { utworzIkonyJesliBrak(dir.path()); });
    });
    if (!drugi)
        GTEST_SKIP() << "a folder read-only to this user needs a second user, so root";
    EXPECT_EQ(*drugi, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "/OBRAZKI"));
}
