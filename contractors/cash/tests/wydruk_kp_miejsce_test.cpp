// The cash document as the Qt printer measures it: the amount in words
// whole, never over "Razem" or the total, and every other text kept, in the
// default print face and in a large one, with entries at their limits.
#include "contractors/cash/slownie.h"
#include "contractors/cash/wydruk_kp.h"

#include "common/fonts/fonty.h"
#include "common/fonts/testing/printout_test.h"
#include "platform/testing/printed_pages.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/print_fit.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kasa;
using Op = platform::RecordingCanvas::Op;

namespace {

// Counts the characters of a UTF-8 string rather than its bytes, so a two-byte letter such as "ł"
// counts once and Polish words compare fairly by length.
std::size_t znaki(const std::string& utf8)
{
    std::size_t n = 0;
    // Every byte except a continuation byte (top bits 10) starts a new character and adds 1.
    for (char c : utf8)
        n += (c & 0xC0) != 0x80;
    return n;
}

// The amount below 2^31 złote whose words line is the longest: a billion
// and three groups of the longest three-digit words, with the longest
// grosze.
double najdluzszaKwota()
{
    // Only a strictly longer line replaces the current best, so among equally long group words the
    // smallest number is kept.
    int grupa = 0, grosze = 0;
    for (int g = 1; g < 1000; ++g)
        if (znaki(LiniaSlownie(g)) > znaki(LiniaSlownie(grupa)))
            grupa = g;
    // The grosze are searched through LiniaSlownie(c / 100.0), so each candidate is measured
    // exactly as it prints.
    for (int c = 1; c < 100; ++c)
        if (znaki(LiniaSlownie(c / 100.0)) > znaki(LiniaSlownie(grosze / 100.0)))
            grosze = c;
    double najlepsza = 0;
    // Billions of 1 or 2 and millions of either the longest group or 147 are tried, because 2
    // billion plus a large millions group passes 2^31 while 147 stays just under it.
    for (double miliardy : {1e9, 2e9})
        for (double miliony : {grupa * 1e6, 147e6}) {
            // The best group fills the millions, thousands and units places. With 2e9 and 147e6
            // this gives 2147e6 + grupa * 1001 + grosze / 100.
            const double x = miliardy + miliony + grupa * 1e3 + grupa + grosze / 100.0;
            // Candidates at or above 2^31 are dropped, because past that range the whole part
            // prints in figures.
            if (x < 2147483648.0 && znaki(LiniaSlownie(x)) > znaki(LiniaSlownie(najlepsza)))
                najlepsza = x;
        }
    // If no candidate fits, 0 is returned, and the ASSERT_GT in the test catches that.
    return najlepsza;
}

class WydrukKpMiejsce : public testing_support::TempDirTest {
protected:
    // Each test gets a FONT directory in its temporary dir. TearDown resets the fonts so that the
    // face chosen by usePrintFont does not leak into the next test.
    void SetUp() override { dir.mkdirs({"FONT"}); }
    void TearDown() override { common::resetFonty(); }

    // Every position checked below is written as units * 24 to match this canvas.
    ui::MeasuredCanvas canvas{600, 600}; // 24 pixels to the unit
};

} // namespace

TEST_F(WydrukKpMiejsce, TheAmountInWordsPrintsWholeBeforeRazemAndOnASecondLineWhenItMust)
{
    const double najdluzsza = najdluzszaKwota();
    ASSERT_GT(najdluzsza, 1e9);
    for (const auto& font : testing_support::fontsToCheck()) {
        // The amounts run from a short line up to the longest, and each is checked in every font.
        for (const double kwota : {12.01, 1234.56, 77777.77, 377777.77, 2147483647.99, najdluzsza}) {
            SCOPED_TRACE(testing_support::fontName(font) + ", " + std::to_string(kwota));
            testing_support::usePrintFont(font);
            canvas.clear();
            DokumentKp dok;
            dok.numer = "7";
            dok.data = "2026-12-15";
            char razem[32];
            // "%.2f" makes the same string serve as the line amount and as the expected total, for
            // example 12.01 -> "12.01".
            std::snprintf(razem, sizeof razem, "%.2f", kwota);
            dok.razem = razem;
            dok.linie.kwota[0] = razem;
            common::print::Drukarka d(canvas);
            DrukujDokumentKp(d, dok);

            const std::string slownie = LiniaSlownie(kwota);
            const auto teksty = canvas.entries(Op::Text);
            // The same rows are checked at offsets 0 and 140 units, so both copies printed on the
            // page are measured.
            for (int y0 : {0, 140}) {
                const platform::RecordingCanvas::Entry* napis = nullptr;
                const platform::RecordingCanvas::Entry* suma = nullptr;
                std::vector<platform::RecordingCanvas::Entry> linie;
                for (const auto& e : teksty) {
                    // "Razem" and the total share row y0+96, and the total is recognised by its
                    // left edge at column 152.
                    if (e.rect.top == (y0 + 96) * 24 && e.text == "Razem")
                        napis = &e;
                    if (e.rect.top == (y0 + 96) * 24 && e.rect.left == 152 * 24)
                        suma = &e;
                    // The words lines start at column 12, on row y0+95 for the first and y0+101
                    // for a second.
                    if (e.rect.left == 12 * 24 && (e.rect.top == (y0 + 95) * 24 || e.rect.top == (y0 + 101) * 24))
                        linie.push_back(e);
                }
                ASSERT_TRUE(napis && suma);
                EXPECT_EQ(suma->text, dok.razem);
                ASSERT_FALSE(linie.empty());
                // The lines rejoined with single spaces must rebuild the whole words line, so a
                // break may drop only one space.
                std::string razemLinie = linie[0].text;
                for (std::size_t i = 1; i < linie.size(); ++i)
                    razemLinie += " " + linie[i].text;
                EXPECT_EQ(razemLinie, slownie);
                EXPECT_LE(linie.size(), 2u);
                // Only the first line shares the row band with "Razem" and must end left of it.
                // The others are kept within column 180 and above the signature frames.
                EXPECT_LE(linie[0].cells.right, napis->cells.left);
                for (const auto& l : linie) {
                    // A line may shrink to fit, but never below the printer's floor size; the 0.01
                    // allows for rounding.
                    EXPECT_GE(ui::printedPoints(l, 600), platform::FloorPoints - 0.01);
                    EXPECT_LE(l.cells.right, 180 * 24);
                    EXPECT_LE(l.cells.bottom, (y0 + 105) * 24) << "above the signature frames";
                }
            }
            // Across the whole page no text may overlap another, no frame may be cut by a fill,
            // and no text may leave its box.
            EXPECT_EQ(testing_support::textsOverOtherTexts(canvas), std::vector<std::string>{});
            EXPECT_EQ(testing_support::framesCutByFills(canvas), std::vector<std::string>{});
            EXPECT_EQ(ui::textsOutsideTheirBoxes(canvas, 24), std::vector<std::string>{});
        }
    }
}

// Every field at its limit: the parties keep their characters (smaller to
// fit their frames, cut only at the floor), the lines' texts and the
// amounts print whole, and no text reaches under a box.
TEST_F(WydrukKpMiejsce, EntriesAtTheirLimitsKeepTheirCharacters)
{
    for (const auto& font : testing_support::fontsToCheck()) {
        // Both KP and KW modes are checked, since their headers differ in wording and length.
        for (std::uint8_t tryb : {KP, KW}) {
            SCOPED_TRACE(testing_support::fontName(font) + (tryb == KP ? " KP" : " KW"));
            testing_support::usePrintFont(font);
            canvas.clear();
            DokumentKp dok;
            dok.tryb = tryb;
            // The number is the int32 maximum, the party lines are filled to 60 characters and the
            // second title to 200.
            dok.numer = "2147483647";
            dok.rozszerzenie = "2026/KASA1";
            dok.data = "2026-12-15";
            dok.wystawca = {testing_support::filledTo("Biuro Rachunkowe Wielobranżowe ", 60), testing_support::filledTo("ul. Świętokrzyska ", 60),
                            testing_support::filledTo("00-950 Warszawa ", 60), testing_support::filledTo("NIP 123-456-78-90 ", 60)};
            // The other party reuses the issuer's lines, so both party frames hold the longest
            // text.
            dok.strona = dok.wystawca;
            dok.linie.tytulem[0] = "Zapłata za fakturę VAT nr FV 2026/12/0457 z dnia 2026-12-01 (usługi księgowe)";
            dok.linie.tytulem[1] = testing_support::filledTo("Zaliczka na poczet wynagrodzenia ", 200);
            dok.linie.kwota[0] = "1234567.89";
            dok.linie.kwota[1] = "99999999.99";
            dok.razem = "101234567.88";
            common::print::Drukarka d(canvas);
            DrukujDokumentKp(d, dok);

            // These texts must still be present in the printout, possibly smaller or cut only at
            // the floor size. The header is built the way the document prints it.
            std::vector<std::string> zachowane = {
                std::string(tryb == KP ? "Dowód wpłaty KP nr " : "Dowód wypłaty KW nr ") + dok.numer + "/" + dok.rozszerzenie,
                dok.data};
            zachowane.insert(zachowane.end(), dok.wystawca.begin(), dok.wystawca.end());
            // The amounts and the lines' texts, long ones too, print whole.
            EXPECT_EQ(ui::printoutFaults(canvas, {dok.linie.kwota[0], dok.linie.kwota[1], dok.razem, dok.linie.tytulem[0],
                                                  dok.linie.tytulem[1]},
                                         zachowane, 24),
                      std::vector<std::string>{});
            // A line of ordinary length prints whole.
            EXPECT_EQ(ui::textsNotKept(canvas, {dok.linie.tytulem[0], dok.data}, {}), std::vector<std::string>{});
        }
    }
}
