/*
 * Checks the cash document printout against a recording canvas at 25 dots per inch, so a recorded
 * pixel position reads directly as a print unit. The fixture fills a KP document with two lines
 * and a total and prints it through Drukarka. The first test compares every recorded text and
 * rectangle with the layouts built by tekstyKopii and ramkiKopii for the copies at offsets 0 and
 * 140. The others check faces, colours, the words line, long line texts and captions, some on a
 * 600 dpi canvas where one unit is 24 pixels. Those reset the saved print font before each pass.
 */
#include "contractors/cash/wydruk_kp.h"
#include "contractors/cash/slownie.h"

#include "common/fonts/fonty.h"
#include "platform/testing/printed_pages.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

using namespace kasa;
using platform::PixelRect;
using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;

namespace {

// 25 dots per inch: one print unit is one pixel, so positions read as units.
class WydrukKp : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        // The FONT directory has to exist before the print font is saved into it; Arial 10 becomes
        // the face DrukujDokumentKp reads at the start of the job.
        dir.mkdirs({"FONT"});
        common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0, "Arial", 10, 0);
        dok.tryb = KP;
        dok.numer = "7";
        dok.rozszerzenie = "2006";
        dok.data = "14.12.2026";
        dok.wystawca = {"Biuro Rachunkowe", "Gdańsk", "ul. Długa 1", "pomorskie"};
        dok.strona = {"Alfa", "Sopot", "ul. Morska 2", "pomorskie"};
        dok.linie.tytulem[0] = "Zaliczka";
        // Amounts are texts right-aligned to eight characters; 12.00 plus 0.01 matches the total
        // 12.01, which the words line reads as "dwanaście złotych jeden grosz".
        dok.linie.kwota[0] = "   12.00";
        dok.linie.tytulem[1] = "Opłata";
        dok.linie.kwota[1] = "    0.01";
        dok.razem = "   12.01";
    }
    void TearDown() override
    {
        // Fonts cached by one test would otherwise carry over into the next test's printout.
        common::resetFonty();
    }
    // Prints onto the fixture's canvas, so each test first changes dok and then calls this.
    void drukuj()
    {
        common::print::Drukarka d(canvas);
        DrukujDokumentKp(d, dok);
    }
    // (x, y, text) of every text drawn, in order.
    std::vector<std::tuple<int, int, std::string>> teksty() const
    {
        std::vector<std::tuple<int, int, std::string>> t;
        // At 25 dots per inch the rectangle's left and top are the text's position in units.
        for (const auto& e : canvas.entries(Op::Text))
            t.emplace_back(e.rect.left, e.rect.top, e.text);
        return t;
    }

    RecordingCanvas canvas{25, 25};
    DokumentKp dok;
};

// The texts one copy with its top at d should produce, in the order kopia draws them. That is the
// title and date, captions, party lines, table headings, then ten titles, ten amounts, "Razem" and
// the total, the words line and the signature captions.
std::vector<std::tuple<int, int, std::string>> tekstyKopii(int d, const DokumentKp& k, const std::string& tytul,
                                                           const std::string& strona, const std::string& slownie)
{
    std::vector<std::tuple<int, int, std::string>> t = {
        {10, d + 6, tytul},
        {155, d + 6, k.data},
        {10, d + 12, "Wystawił :"},
        {100, d + 12, strona},
    };
    for (int i = 0; i < 4; ++i)
        t.emplace_back(12, d + 17 + 4 * i, k.wystawca[i]);
    for (int i = 0; i < 4; ++i)
        t.emplace_back(102, d + 17 + 4 * i, k.strona[i]);
    t.emplace_back(12, d + 40, "Tytułem");
    t.emplace_back(152, d + 40, "Kwota");
    for (int r = 0; r < 10; ++r)
        t.emplace_back(12, d + 46 + 5 * r, k.linie.tytulem[r]);
    for (int r = 0; r < 10; ++r)
        t.emplace_back(152, d + 46 + 5 * r, k.linie.kwota[r]);
    t.emplace_back(135, d + 96, "Razem");
    t.emplace_back(152, d + 96, k.razem);
    // The words line is expected after the total although it stands one unit higher (95 against
    // 96), because the printout draws it last.
    t.emplace_back(12, d + 95, slownie);
    const int x[] = {11, 36, 61, 86, 111};
    const char* podpisy[] = {"wystawił", "sprawdził", "zatwierdził", "raport kasowy", "pokwitowanie kwoty"};
    for (int i = 0; i < 5; ++i)
        t.emplace_back(x[i], d + 106, podpisy[i]);
    return t;
}

// The rectangles of one copy as left, top, right, bottom. The bar at d + 3 is one unit tall, the
// ten title frames span 10 to 150 and the signature cells are 5 and then 10 units tall.
std::vector<PixelRect> ramkiKopii(int d)
{
    std::vector<PixelRect> r = {{10, d + 3, 180, d + 4}, {10, d + 16, 90, d + 36}, {100, d + 16, 180, d + 36}};
    for (int i = 0; i < 10; ++i)
        r.push_back({10, d + 45 + 5 * i, 150, d + 50 + 5 * i});
    // Eleven amount cells: the eleventh, at d + 95 to d + 100, frames the total.
    for (int i = 0; i <= 10; ++i)
        r.push_back({150, d + 45 + 5 * i, 180, d + 50 + 5 * i});
    const int x[] = {10, 35, 60, 85, 110};
    const int w[] = {25, 25, 25, 25, 70};
    for (int i = 0; i < 5; ++i)
        r.push_back({x[i], d + 105, x[i] + w[i], d + 110});
    for (int i = 0; i < 5; ++i)
        r.push_back({x[i], d + 110, x[i] + w[i], d + 120});
    return r;
}

} // namespace

TEST_F(WydrukKp, TwoCopiesOnOnePageWithTheAmountInWords)
{
    drukuj();
    const std::string slownie = "Słownie :dwanaście złotych jeden grosz";
    // KP gives the caption "Od kogo :"; the number and its suffix are joined by a slash.
    auto oczekiwane = tekstyKopii(0, dok, "Dowód wpłaty KP nr 7/2006", "Od kogo :", slownie);
    auto druga = tekstyKopii(140, dok, "Dowód wpłaty KP nr 7/2006", "Od kogo :", slownie);
    oczekiwane.insert(oczekiwane.end(), druga.begin(), druga.end());
    EXPECT_EQ(teksty(), oczekiwane);

    std::vector<PixelRect> ramki;
    for (const auto& e : canvas.entries(Op::Rectangle))
        ramki.push_back(e.rect);
    auto r = ramkiKopii(0);
    auto r2 = ramkiKopii(140);
    r.insert(r.end(), r2.begin(), r2.end());
    EXPECT_EQ(ramki, r);
    // The second copy's bar at 143, its lowest frame ending at 260.
    EXPECT_EQ(ramki[r.size() / 2].top, 143);
    EXPECT_EQ(ramki.back().bottom, 260);

    // One job, one page.
    EXPECT_EQ(canvas.entries(Op::BeginJob).size(), 1u);
    // Both copies share the one page, so no page break is recorded and EndJob closes the
    // recording.
    EXPECT_EQ(canvas.entries(Op::NewPage).size(), 0u);
    EXPECT_EQ(canvas.entries(Op::EndJob).size(), 1u);
    EXPECT_EQ(canvas.entries().back().op, Op::EndJob);
}

TEST_F(WydrukKp, FontsBoldAndFixedPitchAmounts)
{
    drukuj();
    const auto t = canvas.entries(Op::Text);
    // Returns the state of the first text equal to tekst; a missing text records a failure and
    // yields a default state, so the other checks still run.
    auto znajdz = [&t](const std::string& tekst) {
        for (const auto& e : t)
            if (e.text == tekst)
                return e.state;
        ADD_FAILURE() << tekst;
        return platform::CanvasState{};
    };
    const auto tytul = znajdz("Dowód wpłaty KP nr 7/2006");
    const auto wystawil = znajdz("Wystawił :");
    EXPECT_EQ(tytul.fontFace, "Arial");
    EXPECT_EQ(tytul.fontStyle, platform::StyleBold);
    EXPECT_EQ(wystawil.fontFace, "Arial");
    EXPECT_EQ(wystawil.fontStyle, 0);
    // Larger by 5 points.
    EXPECT_LT(tytul.fontHeight, wystawil.fontHeight);
    EXPECT_EQ(znajdz("Tytułem").fontStyle, platform::StyleBold);
    // Amounts, the total and "Razem" are set in Courier New; the words line returns to the print
    // face.
    EXPECT_EQ(znajdz("   12.00").fontFace, "Courier New");
    EXPECT_EQ(znajdz("Razem").fontFace, "Courier New");
    EXPECT_EQ(znajdz("   12.01").fontFace, "Courier New");
    EXPECT_EQ(znajdz("Słownie :dwanaście złotych jeden grosz").fontFace, "Arial");
    EXPECT_EQ(znajdz("Zaliczka").fontStyle, 0);
}

TEST_F(WydrukKp, BlackModePrintsEverythingBlack)
{
    // In black mode both the font and the pen colour of every text and rectangle must be black.
    dok.kolor = false;
    drukuj();
    for (const auto& e : canvas.entries()) {
        if (e.op == Op::Text || e.op == Op::Rectangle) {
            EXPECT_EQ(e.state.fontColour, KOLOR_CZARNY) << e.text;
            EXPECT_EQ(e.state.penColour, KOLOR_CZARNY);
        }
    }
}

TEST_F(WydrukKp, ColourModeRedFramesTealTitleRedParties)
{
    // Colour KW: every frame red, title and date teal, party lines and signature captions red, all
    // else black.
    dok.kolor = true;
    dok.tryb = KW;
    drukuj();
    for (const auto& e : canvas.entries(Op::Rectangle))
        EXPECT_EQ(e.state.penColour, KOLOR_CZERWONY);
    std::set<std::string> czerwone = {"wystawił", "sprawdził", "zatwierdził", "raport kasowy", "pokwitowanie kwoty"};
    for (const auto& l : dok.wystawca)
        czerwone.insert(l);
    for (const auto& l : dok.strona)
        czerwone.insert(l);
    int morskie = 0;
    for (const auto& e : canvas.entries(Op::Text)) {
        if (e.text == "Dowód wypłaty KW nr 7/2006" || e.text == dok.data) {
            EXPECT_EQ(e.state.fontColour, KOLOR_MORSKI) << e.text;
            ++morskie;
        } else if (czerwone.count(e.text)) {
            EXPECT_EQ(e.state.fontColour, KOLOR_CZERWONY) << e.text;
        } else {
            EXPECT_EQ(e.state.fontColour, KOLOR_CZARNY) << e.text;
        }
    }
    // Title and date in each of the two copies give 4.
    EXPECT_EQ(morskie, 4);
    const auto t = canvas.entries(Op::Text);
    // The fourth text is the second caption (after title, date and "Wystawił :"), which KW writes
    // as "Komu :".
    EXPECT_EQ(t[3].text, "Komu :");
}

// A long amount in words ends before "Razem": it neither runs into the
// total nor covers it with its cells.
TEST_F(WydrukKp, TheWordsLineEndsBeforeTheTotal)
{
    // A nine-digit total yields a words text too wide for 12 to 135 even at the floor size, so the
    // printout splits it.
    dok.razem = "987654321.99";
    drukuj();
    const std::string slownie = LiniaSlownie(987654321.99);
    int linie = 0;
    for (const auto& e : canvas.entries(Op::Text)) {
        // Only texts at x 12 that begin the whole words text count, which leaves the first part of
        // each copy's split line: one per copy gives 2.
        if (e.text.empty() || slownie.rfind(e.text, 0) != 0 || e.rect.left != 12)
            continue;
        ++linie;
        EXPECT_LT(e.text.size(), slownie.size());
        // "Razem" starts at 135, so the cells end at 134 at most.
        EXPECT_LE(e.cells.right, 134);
    }
    EXPECT_EQ(linie, 2);
    EXPECT_EQ(testing_support::textsOverOtherTexts(canvas), std::vector<std::string>{});
    EXPECT_EQ(testing_support::framesCutByFills(canvas), std::vector<std::string>{});
}

// An empty suffix still leaves the slash after the number, and an empty total still prints the
// words caption followed by a blank.
TEST_F(WydrukKp, FirstDocumentKeepsTheSlashOfAnEmptySuffix)
{
    dok.numer = "1";
    dok.rozszerzenie.clear();
    dok.razem = "";
    drukuj();
    const auto t = canvas.entries(Op::Text);
    EXPECT_EQ(t[0].text, "Dowód wpłaty KP nr 1/");
    bool slownie = false;
    for (const auto& e : t)
        slownie = slownie || e.text == "Słownie : ";
    EXPECT_TRUE(slownie);
}

// A line's text is never cut: one of 200 characters, far wider than its
// frame, is set smaller until it fits the frame, every character printed,
// in the default face and in a large one.
TEST_F(WydrukKp, ALongLineTextPrintsWholeInsideItsFrame)
{
    const std::string dluga = testing_support::filledTo("Zapłata za usługi księgowe i kadrowe ", 200);
    // No font pair means no saved font file, so the printout uses its default print face.
    const std::optional<std::pair<const char*, int>> czcionki[] = {std::nullopt, std::pair{"Arial", 12}};
    for (const auto& czcionka : czcionki) {
        SCOPED_TRACE(czcionka ? czcionka->first : "the default face");
        common::resetFonty();
        // Removing the saved print font file makes every pass start from the default before an
        // optional face is saved.
        std::filesystem::remove("FONT/font_delmora.dat");
        if (czcionka)
            common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0, czcionka->first, czcionka->second, 0);
        RecordingCanvas duzy(600, 600); // 24 pixels to the unit
        dok.linie.tytulem[3] = dluga;
        common::print::Drukarka d(duzy);
        DrukujDokumentKp(d, dok);
        int linie = 0;
        for (const auto& e : duzy.entries(Op::Text)) {
            if (e.rect.left != 12 * 24 || (e.rect.top != 61 * 24 && e.rect.top != 201 * 24))
                continue;
            ++linie;
            EXPECT_EQ(e.text, dluga);
            EXPECT_LE(e.cells.right, 150 * 24 - 2) << "inside its frame, before the amount";
            // Row 3's frame ends at 45 + 15 + 5 = 65 units; rect.top - 61 × 24 shifts that bottom
            // by 0 or 140 × 24 for the second copy, two pixels kept clear.
            EXPECT_LE(e.cells.bottom, 65 * 24 + (e.rect.top - 61 * 24) - 2);
        }
        EXPECT_EQ(linie, 2) << "one in each copy";
        EXPECT_EQ(testing_support::textsOverOtherTexts(duzy), std::vector<std::string>{});
    }
}

// "Wystawił :" and "Od kogo :" / "Komu :" stand 4 units above the parties'
// boxes: at any print font their cells end above the boxes' top edge, so
// the boxes hide no part of them.
TEST_F(WydrukKp, TheCaptionsOverThePartiesBoxesEndAboveThem)
{
    // A larger face, Times New Roman 14, is included to check that the captions still end above
    // the boxes.
    const std::optional<std::pair<const char*, int>> czcionki[] = {std::nullopt, std::pair{"Arial", 12},
                                                                   std::pair{"Times New Roman", 14}};
    for (const auto& czcionka : czcionki) {
        for (std::uint8_t tryb : {KP, KW}) {
            SCOPED_TRACE(std::string(czcionka ? czcionka->first : "the default face") + (tryb == KP ? " KP" : " KW"));
            common::resetFonty();
            std::filesystem::remove("FONT/font_delmora.dat");
            if (czcionka)
                common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0, czcionka->first, czcionka->second, 0);
            RecordingCanvas duzy(600, 600);
            dok.tryb = tryb;
            common::print::Drukarka d(duzy);
            DrukujDokumentKp(d, dok);
            int podpisy = 0;
            for (const auto& e : duzy.entries(Op::Text)) {
                for (int y0 : {0, 140}) {
                    if (e.rect.top != (y0 + 12) * 24)
                        continue;
                    ++podpisy;
                    // At 10 units the caption is "Wystawił :"; the one at 100 names the other
                    // party by the document's kind.
                    EXPECT_EQ(e.text, e.rect.left == 10 * 24 ? "Wystawił :" : (tryb == KP ? "Od kogo :" : "Komu :"));
                    EXPECT_LT(e.cells.bottom, (y0 + 16) * 24) << e.text << " reaches the box's top line";
                }
            }
            // Two captions in each of two copies give 4.
            EXPECT_EQ(podpisy, 4);
        }
    }
}
