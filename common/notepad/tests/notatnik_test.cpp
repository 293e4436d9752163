/*
 * Checks the notepad routines in a scratch data folder: the server probe, finding, reading and
 * saving Windows-1250 text files, converting between memo text and lines, the register's presets,
 * and the printout. Printout tests run DrukujNotatnik through a print::Drukarka on a
 * RecordingCanvas and rebuild page, position and text from its recorded entries with the helpers
 * below. Fonts are reset around every test.
 */
#include "common/notepad/notatnik.h"

#include "common/fonts/fonty.h"
#include "platform/cp1250.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace common;
using platform::RecordingCanvas;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

class Notatnik : public testing_support::TempDirTest {
protected:
    // Reset on both sides so that a print font saved in one test is not seen by another.
    void SetUp() override { resetFonty(); }
    void TearDown() override { resetFonty(); }
};

// Returns the message of the platform::IoError that f throws, or "(no error)" when f returns, so
// an unexpected success fails the comparison with a readable value; other exception types pass
// through.
std::string bladZ(const std::function<void()>& f)
{
    try {
        f();
    } catch (const platform::IoError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

// --- server probe ---

TEST_F(Notatnik, TheServerIsReachableOnlyWhenItsSettingFileOpensForReading)
{
    // The middle entry is made a folder, so a directory bearing the setting file's name must not
    // count.
    dir.mkdirs({"srv/Admini", "folder/Admini/siec.dat", "pusty"});
    writeBytes("srv/Admini/siec.dat", std::string(403, '\0'));
    const std::string d = dir.path();
    EXPECT_TRUE(SerwerDostepny(d + "/srv"));
    // A backslash separator and upper case still reach the "srv" folder.
    EXPECT_TRUE(SerwerDostepny(d + "\\SRV")) << "components match without regard to case";
    EXPECT_FALSE(SerwerDostepny(d + "/pusty")) << "no Admini folder";
    EXPECT_FALSE(SerwerDostepny(d + "/nie_ma")) << "no folder at all";
    EXPECT_FALSE(SerwerDostepny(d + "/folder")) << "a folder named siec.dat holds no setting";
    EXPECT_FALSE(SerwerDostepny("")) << "an empty server folder points at the root";
}

// --- loading and saving ---

TEST_F(Notatnik, AMissingTextFileIsCreatedEmptyAndReadsAsNoLines)
{
    dir.mkdirs({"POMOC"});
    // The preset path is appended to the data folder as is, backslashes and all.
    const std::string plik = PlikNotatnika(dir.path(), "\\POMOC\\bazaadresowa.dat");
    EXPECT_EQ(plik, dir.path() + "\\POMOC\\bazaadresowa.dat");
    EXPECT_TRUE(CzytajNotatnik(plik).empty());
    EXPECT_TRUE(std::filesystem::is_regular_file("POMOC/bazaadresowa.dat"));
    EXPECT_EQ(std::filesystem::file_size("POMOC/bazaadresowa.dat"), 0u);
}

TEST_F(Notatnik, AMissingFolderFailsWithTheRunTimeErrorAndCreatesNothing)
{
    const std::string plik = PlikNotatnika(dir.path(), "\\DOKUMENTY\\kptresc.dat");
    // A missing file in an existing folder is created, but a missing folder is an error and is not
    // made.
    EXPECT_EQ(bladZ([&] { CzytajNotatnik(plik); }), "Path not found");
    EXPECT_FALSE(std::filesystem::exists("DOKUMENTY"));
}

TEST_F(Notatnik, TextIsReadFromWindows1250WithAnyLineEnd)
{
    dir.mkdirs({"POMOC"});
    writeBytes("POMOC/t.dat", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\r\n\r\nb\nc\rd\r\n");
    // CRLF, LF and CR each end one line; the doubled CRLF gives the empty second line, and the
    // final CRLF adds no line after "d".
    EXPECT_EQ(CzytajNotatnik(dir.path() + "\\POMOC\\t.dat"),
              (std::vector<std::string>{"Zażółć gęślą jaźń", "", "b", "c", "d"}));
}

TEST_F(Notatnik, SavingReplacesTheFileWithWindows1250LinesEachEndedByCrLf)
{
    dir.mkdirs({"DOKUMENTY"});
    // The old file is longer than the new text, so the byte match shows it is cut to the new
    // length.
    writeBytes("DOKUMENTY/kptresc.dat", std::string(5000, 'x'));
    const std::string plik = dir.path() + "\\DOKUMENTY\\kptresc.dat";
    ZapiszNotatnik(plik, {"Wpłata gotówki", "", "Łódź € →"});
    EXPECT_EQ(fileBytes("DOKUMENTY/kptresc.dat"), "Wp\xB3" "ata got\xF3wki\r\n\r\n\xA3\xF3" "d\x9F \x80 ?\r\n");
    // An empty list leaves zero bytes, not a lone line end.
    ZapiszNotatnik(plik, {});
    EXPECT_EQ(fileBytes("DOKUMENTY/kptresc.dat"), "");
    EXPECT_EQ(testing_support::treeFiles(dir.path()).size(), 1u) << "no scratch file left beside it";
}

TEST_F(Notatnik, SavingIntoAMissingFolderFailsWithTheEditorsMessage)
{
    const std::string plik = dir.path() + "\\DOKUMENTY\\kwtresc.dat";
    EXPECT_EQ(bladZ([&] { ZapiszNotatnik(plik, {"a"}); }), "Cannot create file \"" + dir.path() + "/DOKUMENTY/kwtresc.dat\"");
}

TEST_F(Notatnik, MemoTextAndLinesRoundTripEvenWithEmptyLastLines)
{
    // Trailing empty lines are the hard case: "a\n" must come back as two lines, not one.
    const std::vector<std::vector<std::string>> przypadki = {
        {}, {"a"}, {"a", ""}, {"", ""}, {"a", "", ""}, {"Łódź", "", "koniec"}};
    for (const auto& linie : przypadki)
        EXPECT_EQ(LinieMemo(TekstMemo(linie)), linie) << TekstMemo(linie);
    EXPECT_EQ(LinieMemo("typed without a final break"), std::vector<std::string>{"typed without a final break"});
    // An empty memo holds no line, as an empty file.
    EXPECT_EQ(LinieMemo(""), std::vector<std::string>{});
}

// The memo shows the file's lines and nothing after them: no empty line
// below the last one.
TEST_F(Notatnik, TheMemoShowsTheFilesLinesOnly)
{
    // Lines are joined by "\n" with none after the last, so n lines give n - 1 breaks: {"", ""} is
    // the single "\n".
    const struct {
        std::vector<std::string> linie;
        std::string tekst;
    } przypadki[] = {
        {{}, ""},
        {{"a"}, "a"},
        {{"a", "b"}, "a\nb"},
        {{"a", ""}, "a\n"},
        {{"", ""}, "\n"},
        {{"Łódź", "", "koniec"}, "Łódź\n\nkoniec"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstMemo(p.linie), p.tekst);
        EXPECT_EQ(LinieMemo(p.tekst), p.linie) << p.tekst;
    }
}

TEST_F(Notatnik, PresetsOfTheContractorRegister)
{
    EXPECT_EQ(NOTATNIK_PRZEWODNIK.plik, "\\POMOC\\bazaadresowa.dat");
    EXPECT_EQ(NOTATNIK_PRZEWODNIK.tryb, NOTATNIK_PODGLAD);
    EXPECT_EQ(NOTATNIK_PRZEWODNIK.tytul, "Przewodnik po bazie adresowej.");
    EXPECT_EQ(NOTATNIK_TRESC_KP.plik, "\\DOKUMENTY\\kptresc.dat");
    EXPECT_EQ(NOTATNIK_TRESC_KW.plik, "\\DOKUMENTY\\kwtresc.dat");
    for (const auto* u : {&NOTATNIK_TRESC_KP, &NOTATNIK_TRESC_KW}) {
        EXPECT_EQ(u->tryb, NOTATNIK_EDYCJA);
        EXPECT_EQ(u->tytul, "Edytor stałej treści");
    }
}

// --- printout ---

namespace {

// One drawn text: the page it falls on, counted from 1, the top-left corner of its rectangle and
// its string.
struct Linia {
    int strona;
    int x, y; // device pixels
    std::string tekst;
    bool operator==(const Linia&) const = default;
};

void PrintTo(const Linia& l, std::ostream* os)
{
    *os << "{page " << l.strona << ", " << l.x << "," << l.y << ", \"" << l.tekst << "\"}";
}

// A text's page is one plus the number of NewPage entries recorded before it.
std::vector<Linia> teksty(const RecordingCanvas& c)
{
    std::vector<Linia> out;
    int strona = 1;
    for (const auto& e : c.entries()) {
        if (e.op == RecordingCanvas::Op::NewPage)
            ++strona;
        if (e.op == RecordingCanvas::Op::Text)
            out.push_back({strona, e.rect.left, e.rect.top, e.text});
    }
    return out;
}

std::vector<std::string> linie(int n)
{
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i)
        v.push_back("linia " + std::to_string(i));
    return v;
}

} // namespace

TEST_F(Notatnik, PrintoutPlacesTheTitleAndLinesInPrintUnits)
{
    // 600 dots per inch on both axes, which the printer divides by 25 units to the inch: 24 pixels
    // per unit.
    RecordingCanvas c(600, 600);
    print::Drukarka d(c);
    DrukujNotatnik(d, "Edytor stałej treści", {"pierwsza", "", "trzecia"});
    // 24 pixels per unit: title at (10, 6), lines from y = 16 every 5 units.
    EXPECT_EQ(teksty(c), (std::vector<Linia>{{1, 240, 144, "Edytor stałej treści"},
                                              {1, 240, 384, "pierwsza"},
                                              {1, 240, 504, ""},
                                              {1, 240, 624, "trzecia"}}));
    const auto& e = c.entries();
    // The job opens under the title and closes after the last text.
    ASSERT_EQ(e.front().op, RecordingCanvas::Op::BeginJob);
    EXPECT_EQ(e.front().text, "Edytor stałej treści");
    EXPECT_EQ(e.back().op, RecordingCanvas::Op::EndJob);
    EXPECT_FALSE(c.printing());
}

TEST_F(Notatnik, PageBreaksAfterEvery51stLine)
{
    // 50, 51 and 52 lines straddle the first page break, 102 and 103 the second, and 0 prints the
    // title alone.
    for (int n : {0, 50, 51, 52, 102, 103}) {
        RecordingCanvas c(300, 300); // 12 pixels per unit
        print::Drukarka d(c);
        DrukujNotatnik(d, "T", linie(n));
        const auto t = teksty(c);
        ASSERT_EQ(t.size(), std::size_t(n) + 1) << n;
        // Title at (10, 6) units: 120 and 72 pixels at 12 per unit.
        EXPECT_EQ(t[0], (Linia{1, 120, 72, "T"}));
        for (int i = 1; i <= n; ++i) {
            const int strona = (i - 1) / 51 + 1;
            const int naStronie = (i - 1) % 51;
            const int y = (strona == 1 ? 16 : 6) + 5 * naStronie;
            EXPECT_EQ(t[i], (Linia{strona, 120, 12 * y, "linia " + std::to_string(i)})) << n;
        }
        // A page turns over only for a line left for it: no empty last page.
        EXPECT_EQ(c.entries(RecordingCanvas::Op::NewPage).size(), std::size_t(n == 0 ? 0 : (n - 1) / 51)) << n;
        EXPECT_EQ(c.entries().back().op, RecordingCanvas::Op::EndJob);
        // The last text comes right before EndJob, so no page is begun after the final line.
        EXPECT_EQ(c.entries()[c.entries().size() - 2].op, RecordingCanvas::Op::Text) << n;
    }
    RecordingCanvas c(300, 300);
    print::Drukarka d(c);
    DrukujNotatnik(d, "T", linie(51));
    EXPECT_EQ(teksty(c).back(), (Linia{1, 120, 12 * 266, "linia 51"}));
    EXPECT_TRUE(c.entries(RecordingCanvas::Op::NewPage).empty());
}

TEST_F(Notatnik, TitleIsBoldFivePointsLargerAndLinesTakeThePrintFontsStyleAndColour)
{
    dir.mkdirs({"FONT"});
    // A stored italic, underlined style: the title must swap it for bold but keep the face and
    // colour.
    ZapiszWybranyFont(PLIK_FONTU_DRUKU, 0x000000FFu, "Liberation Serif", 10,
                      platform::StyleItalic | platform::StyleUnderline);
    resetFonty(); // the printout reads the font file itself
    RecordingCanvas c(600, 600);
    print::Drukarka d(c);
    DrukujNotatnik(d, "Tytuł", {"tekst"});
    const auto t = c.entries(RecordingCanvas::Op::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].state.fontFace, "Liberation Serif");
    EXPECT_EQ(t[0].state.fontHeight, -125); // 15 points at 600 dpi
    EXPECT_EQ(t[0].state.fontStyle, platform::StyleBold);
    EXPECT_EQ(t[0].state.fontColour, 0x000000FFu);
    EXPECT_EQ(t[1].state.fontFace, "Liberation Serif");
    EXPECT_EQ(t[1].state.fontHeight, -83); // 10 points
    EXPECT_EQ(t[1].state.fontStyle, platform::StyleItalic | platform::StyleUnderline);
    EXPECT_EQ(t[1].state.fontColour, 0x000000FFu);
}

// A new data tree has no print font: the default face at 9 points, the
// title 5 points larger, rather than a title of 5 points.
TEST_F(Notatnik, WithoutAPrintFontTheDefaultFaceAtNinePoints)
{
    RecordingCanvas c(600, 600);
    print::Drukarka d(c);
    DrukujNotatnik(d, "T", {"a"});
    const auto t = c.entries(RecordingCanvas::Op::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].state.fontFace, "Arial Narrow");
    EXPECT_EQ(t[0].state.fontHeight, -117); // 14 * 600 / 72 = 116.67
    EXPECT_EQ(t[1].state.fontFace, "Arial Narrow");
    EXPECT_EQ(t[1].state.fontHeight, -75); // 9 * 600 / 72
    EXPECT_EQ(t[1].state.fontStyle, 0);
    EXPECT_EQ(t[1].state.fontColour, platform::ColourBlack);
}

// Without a printer the call throws before any text is drawn and leaves no job open.
TEST_F(Notatnik, WithoutAPrinterNothingIsPrinted)
{
    RecordingCanvas c;
    c.setAvailable(false);
    print::Drukarka d(c);
    EXPECT_THROW(DrukujNotatnik(d, "T", {"a"}), platform::PrinterError);
    EXPECT_TRUE(c.entries(RecordingCanvas::Op::Text).empty());
    EXPECT_FALSE(c.printing());
}
