/*
 * Tests the font record functions on real files in a temporary folder. They check reading with a
 * missing file, a folder of the same name or a short file, and byte-exact saving with cut names
 * and kept padding. They also check that the list font never leaks into the print font and that a
 * removed print font falls back to the defaults. Each test starts and ends from the reset state.
 */
#include "common/fonts/fonty.h"

#include "platform/io_error.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

class Fonty : public testing_support::TempDirTest {
protected:
    void SetUp() override { resetFonty(); }
    void TearDown() override { resetFonty(); }
};

// Like a saved record, but every byte not set here takes `fill`, so a test can tell which padding
// bytes survive a save.
std::string rec(std::uint32_t kolor, const std::string& nazwaCp, std::int32_t rozmiar, std::uint8_t styl,
                char fill = '\0')
{
    std::string b(76, fill);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((kolor >> (8 * i)) & 0xFF);
    b[4] = static_cast<char>(nazwaCp.size());
    b.replace(5, nazwaCp.size(), nazwaCp);
    for (int i = 0; i < 4; ++i)
        b[68 + i] = static_cast<char>((static_cast<std::uint32_t>(rozmiar) >> (8 * i)) & 0xFF);
    b[72] = static_cast<char>(styl);
    return b;
}

} // namespace

TEST_F(Fonty, MissingFileChangesNothing)
{
    // A folder at the file's path must be treated as no file, by both CzytajFonty and
    // WczytajFontDane.
    dir.mkdirs({"FONT/lista.dat"}); // a folder of that name counts as missing
    font_nazwa = "Arial";
    font_rozmiar = 9;
    font_dane.kolor = 5;
    CzytajFonty("font_delmora.dat");
    CzytajFonty("lista.dat");
    EXPECT_EQ(font_nazwa, "Arial");
    EXPECT_EQ(font_rozmiar, 9);
    EXPECT_EQ(font_dane.kolor, 5u);
    EXPECT_FALSE(WczytajFontDane("lista.dat"));
}

TEST_F(Fonty, ReadTakesTheWholeRecord)
{
    dir.mkdirs({"FONT"});
    // The 0x55 padding has no effect on the fields read; style 3 is bold (1) plus italic (2).
    writeBytes("FONT/font_delmora.dat", rec(0x00112233, "Courier New", 12, STYL_POGRUBIONY | STYL_KURSYWA, '\x55'));
    CzytajFonty(PLIK_FONTU_DRUKU);
    EXPECT_EQ(font_nazwa, "Courier New");
    EXPECT_EQ(font_rozmiar, 12);
    EXPECT_EQ(font_dane.kolor, 0x00112233u);
    EXPECT_EQ(font_dane.styl, 3);
}

TEST_F(Fonty, ShortFileIsReadBeyondEndOfFile)
{
    dir.mkdirs({"FONT"});
    // 75 bytes is one short of a 76-byte record, so the read must throw.
    writeBytes("FONT/fonty_ko.dat", std::string(75, '\x01'));
    font_nazwa = "Arial";
    try {
        CzytajFonty("fonty_ko.dat");
        FAIL();
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    EXPECT_EQ(font_nazwa, "Arial");
    // The failed read leaves font_dane at its reset value as well as font_nazwa.
    EXPECT_EQ(font_dane.kolor, 0u);
}

TEST_F(Fonty, SavedFontByteForByteWithTheNameCutTo60Characters)
{
    dir.mkdirs({"FONT"});
    // The padding and the name's tail come from the record last read.
    writeBytes("FONT/fonty_ko.dat", rec(1, std::string(60, 'a'), 8, 0, '\x55'));
    ASSERT_TRUE(WczytajFontDane("fonty_ko.dat"));
    // WczytajFontDane fills font_dane but does not copy the name into font_nazwa.
    EXPECT_EQ(font_nazwa, ""); // only the dialog is preset by this
    std::string longName;
    for (int i = 0; i < 61; ++i)
        longName += "ś";
    // The size -3 is stored as given, and the style 4 | 8 is 12.
    ZapiszWybranyFont("fonty_ko.dat", 0x000000FF, "Tahoma", -3, STYL_PODKRESLONY | STYL_PRZEKRESLONY);
    EXPECT_EQ(fileBytes("FONT/fonty_ko.dat"), [] {
        std::string b = rec(0x000000FF, "Tahoma", -3, 12, '\x55');
        // "Tahoma" fills bytes 5 to 10; bytes 11 to 64, the last 54 of the 60-byte name field,
        // keep the old name's 'a's.
        b.replace(11, 54, std::string(54, 'a'));
        return b;
    }());
    // A 61-character name is cut to 60 characters.
    ZapiszWybranyFont("fonty_ko.dat", KOLOR_TEKSTU_OKNA, longName, 10, 0);
    std::string bytes = fileBytes("FONT/fonty_ko.dat");
    // KOLOR_TEKSTU_OKNA 0xFF000008 is stored little-endian: 08 00 00 FF.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x08\0\0\xFF", 4));
    EXPECT_EQ(bytes.substr(4, 61), "\x3C" + std::string(60, '\x9C'));
    // Each ś takes two bytes in UTF-8, so the 60 kept characters are the first 120 bytes of
    // longName.
    EXPECT_EQ(font_nazwa, longName.substr(0, 120));
    EXPECT_EQ(font_rozmiar, 10);

    resetFonty();
    // Reading the file back from the reset state gives the same name and colour, so the cut name
    // survives the round trip.
    CzytajFonty("fonty_ko.dat");
    EXPECT_EQ(font_nazwa, longName.substr(0, 120));
    EXPECT_EQ(font_dane.kolor, KOLOR_TEKSTU_OKNA);
}

TEST_F(Fonty, SaveWithoutFontFolderFailsAndKeepsTheValues)
{
    font_nazwa = "Arial";
    // Without a FONT folder the write throws, and neither font_nazwa nor font_dane changes.
    EXPECT_THROW(ZapiszWybranyFont("fonty_ko.dat", 0, "Tahoma", 8, 0), platform::IoError);
    EXPECT_EQ(font_nazwa, "Arial");
    EXPECT_TRUE(font_dane.nazwa.empty());
}

// Every register reads its list font into font_dane at start and may choose
// another in the session; neither may reach a printout.
TEST_F(Fonty, TheListFontNeverBecomesThePrintFont)
{
    const std::string lista = rec(0x00000080, "DejaVu Serif", 20, STYL_KURSYWA);
    struct Przypadek {
        const char* nazwa;
        bool font_druku_zapisany;
        std::function<void()> lista; // how the list font came in
    };
    // The list font comes either from a file read at start or from a choice saved in the session,
    // each with and without a stored print font.
    const Przypadek przypadki[] = {
        {"read at start", false, [&] { writeBytes("FONT/12_fon.dat", lista); CzytajFonty("12_fon.dat"); }},
        {"chosen in the session", false,
         [] { ZapiszWybranyFont("12_fon.dat", 0x00000080, "DejaVu Serif", 20, STYL_KURSYWA); }},
        {"read at start, print font stored", true,
         [&] { writeBytes("FONT/12_fon.dat", lista); CzytajFonty("12_fon.dat"); }},
        {"chosen in the session, print font stored", true,
         [] { ZapiszWybranyFont("12_fon.dat", 0x00000080, "DejaVu Serif", 20, STYL_KURSYWA); }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Each case runs in its own fresh tree, so no print font file is left over from the case
        // before.
        testing_support::TempDir tree;
        tree.mkdirs({"FONT"});
        resetFonty();
        if (p.font_druku_zapisany)
            writeBytes("FONT/font_delmora.dat", rec(0x00FF0000, "Courier New", 11, STYL_POGRUBIONY));
        // A printout read once before, so a stale print font would show too.
        CzytajFontDruku();
        p.lista();
        const Tfont_rec& druk = CzytajFontDruku();
        // CzytajFontDruku returns the global font_druku itself.
        EXPECT_EQ(&druk, &font_druku);
        if (p.font_druku_zapisany) {
            EXPECT_EQ(nazwaDruku(), "Courier New");
            EXPECT_EQ(rozmiarDruku(), 11);
            EXPECT_EQ(druk.styl, STYL_POGRUBIONY);
            EXPECT_EQ(druk.kolor, 0x00FF0000u);
        } else {
            // With no print font stored, the face and size are the defaults and the style and
            // colour are zero, whatever list font was read or chosen.
            EXPECT_EQ(nazwaDruku(), DOMYSLNA_CZCIONKA_DRUKU);
            EXPECT_EQ(rozmiarDruku(), DOMYSLNY_ROZMIAR_DRUKU);
            EXPECT_EQ(druk.styl, 0);
            EXPECT_EQ(druk.kolor, 0u);
        }
        // The list keeps its font.
        EXPECT_EQ(font_nazwa, "DejaVu Serif");
        EXPECT_EQ(font_rozmiar, 20);
        EXPECT_EQ(font_dane.styl, STYL_KURSYWA);
    }
}

TEST_F(Fonty, APrintFontRemovedIsNoLongerUsed)
{
    dir.mkdirs({"FONT"});
    writeBytes("FONT/font_delmora.dat", rec(0x00FF0000, "Courier New", 11, STYL_POGRUBIONY));
    EXPECT_EQ(CzytajFontDruku().rozmiar, 11);
    std::remove("FONT/font_delmora.dat");
    // After the file is gone, the read must reset font_druku instead of keeping the 11-point
    // record.
    CzytajFontDruku();
    EXPECT_EQ(nazwaDruku(), DOMYSLNA_CZCIONKA_DRUKU);
    EXPECT_EQ(rozmiarDruku(), DOMYSLNY_ROZMIAR_DRUKU);
    EXPECT_EQ(font_druku.styl, 0);
}
