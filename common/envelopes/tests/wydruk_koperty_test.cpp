/*
 * Checks DrukujKoperte by printing onto a RecordingCanvas and inspecting the recorded operations.
 * The tests cover where each sender, salutation and recipient text lands for every size,
 * orientation, resolution and spacing, where and when the logo is drawn, which font the texts use,
 * and what happens with no printer. The fixture gives each test a FONT folder, resets the fonts
 * before and after, and fills settings whose positions differ per size. drukuj wraps the canvas in
 * a fresh Drukarka each call, so calls append to the same recording unless papier.clear() runs
 * first.
 */
#include "common/envelopes/wydruk_koperty.h"
#include "common/fonts/fonty.h"
#include "platform/io_error.h"
#include "platform/testing/printed_pages.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace common;
using platform::Orientation;
using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;

namespace {

// One recorded text reduced to its top-left pixel and string, with equality and a printer for
// readable gtest failures.
struct Tekst {
    int x, y;
    std::string tekst;
    bool operator==(const Tekst&) const = default;
};

void PrintTo(const Tekst& t, std::ostream* out) { *out << "(" << t.x << ", " << t.y << ", \"" << t.tekst << "\")"; }

class WydrukKoperty : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        dir.mkdirs({"FONT"});
        // resetFonty runs here and in TearDown so each test starts and ends with the same font
        // state.
        resetFonty();
        u.n = {"Biuro Rachunkowe", "Alfa sp. z o.o.", "ul. Długa 5", "00-950 Warszawa"};
        u.o = {"Pan", "Jan Kowalski", "Firma Beta", "ul. Krótka 1", "31-001 Kraków"};
        u.l = {"50", "100", "150", "200"};
        u.g = {"40", "90", "130", "170"};
        u.l_n = "5";
        u.g_n = "5";
        u.od = "5";
    }
    void TearDown() override { resetFonty(); }

    std::vector<Tekst> teksty() const
    {
        std::vector<Tekst> t;
        for (const auto& e : papier.entries(Op::Text))
            t.push_back({e.rect.left, e.rect.top, e.text});
        return t;
    }
    std::vector<Op> operacje() const
    {
        std::vector<Op> o;
        for (const auto& e : papier.entries())
            o.push_back(e.op);
        return o;
    }
    void drukuj(const std::optional<ObrazekKoperty>& obrazek = std::nullopt)
    {
        print::Drukarka d(papier);
        DrukujKoperte(d, u, obrazek);
    }

    UstawieniaKoperty u;
    RecordingCanvas papier{600, 600};
};

// Expected texts for the fixture's settings with spacing 5. Sender lines sit at x 5, y 6 to 21,
// and the salutation at the size's (rl, rt). The four recipient lines are indented by 5 and
// lowered by 5 per line, from rt + 5 to rt + 20.
std::vector<Tekst> oczekiwane(int rl, int rt)
{
    // 600 dpi: 24 printer pixels to the unit.
    return {{5 * 24, 6 * 24, "Biuro Rachunkowe"}, {5 * 24, 11 * 24, "Alfa sp. z o.o."},
            {5 * 24, 16 * 24, "ul. Długa 5"},     {5 * 24, 21 * 24, "00-950 Warszawa"},
            {rl * 24, rt * 24, "Pan"},             {(rl + 5) * 24, (rt + 5) * 24, "Jan Kowalski"},
            {(rl + 5) * 24, (rt + 10) * 24, "Firma Beta"}, {(rl + 5) * 24, (rt + 15) * 24, "ul. Krótka 1"},
            {(rl + 5) * 24, (rt + 20) * 24, "31-001 Kraków"}};
}

} // namespace

TEST_F(WydrukKoperty, EachSizeAndOrientationPutsTheBlocksWhereTheSettingsSay)
{
    struct Przypadek {
        int rozmiar;
        bool poziomo;
        int rl, rt;
    };
    // rl and rt are l and g at index rozmiar - 1. Landscape moves no text, since positions are
    // given in the same units either way.
    const Przypadek przypadki[] = {
        {1, false, 50, 40},  {2, false, 100, 90}, {3, false, 150, 130}, {4, false, 200, 170},
        {1, true, 50, 40},   {2, true, 100, 90},  {3, true, 150, 130},  {4, true, 200, 170},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(testing::Message() << "size " << p.rozmiar << (p.poziomo ? " landscape" : " portrait"));
        papier.clear();
        u.rozmiar = p.rozmiar;
        u.poziomo = p.poziomo;
        drukuj();
        EXPECT_EQ(teksty(), oczekiwane(p.rl, p.rt));
        EXPECT_EQ(testing_support::textsOverOtherTexts(papier), std::vector<std::string>{});

        const Orientation strona = p.poziomo ? Orientation::Landscape : Orientation::Portrait;
        // The orientation is set before the job starts and set back after it ends. The Text ops
        // therefore carry the chosen orientation while the canvas is left in portrait.
        EXPECT_EQ(operacje(), (std::vector<Op>{Op::Orientation, Op::BeginJob, Op::Text, Op::Text, Op::Text, Op::Text,
                                               Op::Text, Op::Text, Op::Text, Op::Text, Op::Text, Op::EndJob,
                                               Op::Orientation}));
        EXPECT_EQ(papier.entries().front().orientation, strona);
        for (const auto& e : papier.entries(Op::Text))
            EXPECT_EQ(e.orientation, strona);
        EXPECT_EQ(papier.orientation(), Orientation::Portrait);
        EXPECT_EQ(papier.entries().back().orientation, Orientation::Portrait);
        // koperta_wiersz is left at g_n plus three spacings, 20, one row above the fourth sender
        // line at 21.
        EXPECT_EQ(koperta_wiersz, 5 + 3 * 5);
    }
}

TEST_F(WydrukKoperty, TheDefaultEnvelopeAtOtherResolutions)
{
    // l[0] and g[0] are already 50 from SetUp. At 720 dpi down, 720 / 25 = 28.8 becomes 29 pixels
    // per unit.
    u.l[0] = "50";
    u.g[0] = "50";
    papier.setResolution(300, 720); // 12 pixels across, 29 down
    drukuj();
    const std::vector<Tekst> t = teksty();
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[0], (Tekst{60, 6 * 29, "Biuro Rachunkowe"}));
    EXPECT_EQ(t[3], (Tekst{60, 21 * 29, "00-950 Warszawa"}));
    EXPECT_EQ(t[4], (Tekst{600, 50 * 29, "Pan"}));
    EXPECT_EQ(t[8], (Tekst{55 * 12, 70 * 29, "31-001 Kraków"}));
}

TEST_F(WydrukKoperty, TheLogoIsDrawnFirstAtTwoAndAHalfPixelsPerUnitWhateverThePrinter)
{
    u.logo = true;
    u.l_log = "10";
    u.g_log = "20";
    const ObrazekKoperty obrazek{"JPEG-BYTES", 100, 40};
    for (int dpi : {600, 300}) {
        papier.clear();
        papier.setResolution(dpi, dpi);
        drukuj(obrazek);
        const auto obrazki = papier.entries(Op::Picture);
        ASSERT_EQ(obrazki.size(), 1u);
        // The rectangle matches the 2.5 scaling for (10, 20) and 100 × 40 at both 600 and 300 dpi,
        // so the picture's size does not follow the printer's resolution.
        EXPECT_EQ(obrazki[0].rect, (platform::PixelRect{25, 50, 275, 150}));
        EXPECT_EQ(obrazki[0].picture, platform::Picture::bytes("JPEG-BYTES"));
        EXPECT_EQ(papier.entries()[2].op, Op::Picture); // after the job's start, before any text
    }

    struct Przypadek {
        const char* l_log;
        const char* g_log;
        int w, h;
        platform::PixelRect prostokat;
    };
    const Przypadek przypadki[] = {
        {"1", "3", 1, 1, {2, 8, 5, 10}},    // round(2.5) = 2, round(7.5) = 8; trunc(5), trunc(10)
        {"3", "1", 2, 2, {8, 2, 12, 7}},    // trunc(12.5) = 12, trunc(7.5) = 7
        {"", "x", 10, 10, {0, 0, 25, 25}},
    };
    for (const Przypadek& p : przypadki) {
        papier.clear();
        // An empty left and a non-number top both parse to 0, so the third case's picture starts
        // at the origin.
        u.l_log = p.l_log;
        u.g_log = p.g_log;
        drukuj(ObrazekKoperty{"x", p.w, p.h});
        ASSERT_EQ(papier.entries(Op::Picture).size(), 1u);
        EXPECT_EQ(papier.entries(Op::Picture)[0].rect, p.prostokat) << p.l_log << " " << p.g_log;
    }
}

TEST_F(WydrukKoperty, NoLogoWithoutTheTickOrWithoutAPicture)
{
    u.l_log = "10";
    u.g_log = "20";
    u.logo = false;
    drukuj(ObrazekKoperty{"x", 10, 10});
    u.logo = true;
    drukuj(std::nullopt);
    EXPECT_TRUE(papier.entries(Op::Picture).empty());
    // No picture is drawn without the tick or without a picture. The canvas is not cleared between
    // the two prints, so it holds 2 × 9 texts.
    EXPECT_EQ(papier.entries(Op::Text).size(), 18u);
}

TEST_F(WydrukKoperty, SpacingThatIsNoNumberPutsEachBlockOnOneLine)
{
    struct Przypadek {
        const char* od;
        int sp;
    };
    for (const Przypadek& p : {Przypadek{"abc", 0}, Przypadek{"7x", 7}, Przypadek{"", 0}}) {
        papier.clear();
        u.od = p.od;
        drukuj();
        const std::vector<Tekst> t = teksty();
        ASSERT_EQ(t.size(), 9u);
        // Sender line k is at g_n + 1 + k × sp and recipient line k at g[0] + (k + 1) × sp, with
        // g[0] = 40. "7x" parses to 7, while "abc" and "" give 0 and stack each block on one row.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(t[k].y, (5 + 1 + k * p.sp) * 24) << p.od;
            EXPECT_EQ(t[5 + k].y, (40 + (k + 1) * p.sp) * 24) << p.od;
        }
        EXPECT_EQ(koperta_wiersz, 5 + 3 * p.sp);
    }
}

TEST_F(WydrukKoperty, EmptyLinesKeepTheirPlaces)
{
    u.n = {"", "Alfa", "", ""};
    u.o = {"", "", "Beta", "", ""};
    drukuj();
    const std::vector<Tekst> t = teksty();
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[1], (Tekst{120, 11 * 24, "Alfa"}));
    // Empty strings still produce their texts and keep their rows. Alfa is the second sender line
    // at 11; Beta is the second recipient line at x 55 and y 40 + 2 × 5 = 50.
    EXPECT_EQ(t[6], (Tekst{55 * 24, 50 * 24, "Beta"}));
}

TEST_F(WydrukKoperty, TextIsInThePrintFontWithItsStyleAndColour)
{
    // Height in pixels is points × dpi / 72, recorded negative: 12 × 600 / 72 = 100 here, and 9 ×
    // 600 / 72 = 75 for the default below.
    ZapiszWybranyFont(PLIK_FONTU_DRUKU, 0x000000FFu, "Arial", 12, STYL_KURSYWA | STYL_PODKRESLONY);
    drukuj();
    for (const auto& e : papier.entries(Op::Text)) {
        EXPECT_EQ(e.state.fontFace, "Arial");
        EXPECT_EQ(e.state.fontHeight, -100); // 12 points at 600 dpi
        EXPECT_EQ(e.state.fontStyle, STYL_KURSYWA | STYL_PODKRESLONY);
        EXPECT_EQ(e.state.fontColour, 0x000000FFu);
    }

    // No print-font file (a new tree): the default face at 9 points,
    // black, no style.
    resetFonty();
    // Fonts are reset before the print-font file is removed, so the next print finds no file and
    // uses the default. A new canvas keeps the earlier print's texts out of the check.
    std::filesystem::remove("FONT/font_delmora.dat");
    RecordingCanvas czysty(600, 600);
    print::Drukarka d(czysty);
    DrukujKoperte(d, u, std::nullopt);
    for (const auto& e : czysty.entries(Op::Text)) {
        EXPECT_EQ(e.state.fontFace, "Arial Narrow");
        EXPECT_EQ(e.state.fontHeight, -75);
        EXPECT_EQ(e.state.fontStyle, 0);
        EXPECT_EQ(e.state.fontColour, platform::ColourBlack);
    }
}

TEST_F(WydrukKoperty, NoPrinterPrintsNothingAndLeavesThePrinterInPortrait)
{
    u.poziomo = true;
    papier.setAvailable(false);
    // With the printer unavailable DrukujKoperte throws PrinterError. The landscape request is
    // still undone and no job is left open.
    EXPECT_THROW(drukuj(), platform::PrinterError);
    EXPECT_TRUE(papier.entries(Op::Text).empty());
    EXPECT_EQ(papier.orientation(), Orientation::Portrait);
    EXPECT_FALSE(papier.printing());
}
