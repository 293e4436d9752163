/*
 * Tests for the print-unit drawing routines, run against a RecordingCanvas that logs each text,
 * frame and job step along with the font, pen and brush state current at the time. A table of
 * cases measures a fresh Drukarka, makes its calls, ends the job and compares what was drawn. The
 * other tests cover the rounding helper, fonts set before any measurement, separate metrics on one
 * shared canvas, the process-wide default printer, and when orientation may change. The last ones
 * check how Wydruk restores portrait and a black pen, and how texts are made smaller to fit their
 * room or their line pitch.
 */
#include "common/print/millimetre_print.h"

#include "platform/io_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace common::print;
using platform::PixelRect;
using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;

namespace {

// What one case checks: a printer resolution, the calls made on a fresh
// metrics set (measured first), and what reaches the canvas.
struct Case {
    const char* name;
    int dpiX, dpiY;
    int korektaX, korektaY; // used through PoczatekWydruku when either is not 0
    // Run after the measurement and before KoniecWydruku, so every drawing call falls inside the
    // job.
    std::function<void(Drukarka&)> calls;
    // The metrics expected straight after measuring, before `calls` runs.
    MetrykiDruku metryki;
    std::vector<RecordingCanvas::Entry> expected; // drawing entries only; state fields checked below
    std::function<void(const RecordingCanvas&)> check;
};

// A text entry records only its top-left pixel, so the expected rect gives the same point twice.
RecordingCanvas::Entry text(int x, int y, const char* t)
{
    RecordingCanvas::Entry e{};
    e.op = Op::Text;
    e.rect = {x, y, x, y};
    e.text = t;
    return e;
}

RecordingCanvas::Entry rect(PixelRect r)
{
    RecordingCanvas::Entry e{};
    e.op = Op::Rectangle;
    e.rect = r;
    return e;
}

// Keeps only texts and frames, so job entries such as the one carrying the title do not shift the
// indices compared below.
std::vector<RecordingCanvas::Entry> drawn(const RecordingCanvas& c)
{
    std::vector<RecordingCanvas::Entry> out;
    for (const auto& e : c.entries())
        if (e.op == Op::Text || e.op == Op::Rectangle)
            out.push_back(e);
    return out;
}

// Reads the state logged with the first text; at(0) throws if the case printed nothing.
int fontHeight(const RecordingCanvas& c) { return c.entries(Op::Text).at(0).state.fontHeight; }
std::uint8_t fontStyle(const RecordingCanvas& c) { return c.entries(Op::Text).at(0).state.fontStyle; }

} // namespace

TEST(MillimetrePrint, TableOfPositionsHeightsAndStyles)
{
    // Worked numbers: at 600 dpi a unit is 24 pixels, so Pisz(10, 6) lands at (240, 144), and
    // Ramka(10, 19, 170, 1) spans 240..(10+170)*24=4320 across and 456..20*24=480 down. A 3 %
    // correction at 150 dpi adds 4.5, which rounds to even as 4, giving 154 dpi and round(6.16)=6
    // pixels. At 600 dpi, +3 % gives 618 dpi and 25 pixels, while -3 % gives 582 dpi and 23
    // pixels.
    const Case cases[] = {
        {"600 dpi: Pisz (10, 6) and Ramka (10, 19, 170, 1)", 600, 600, 0, 0,
         [](Drukarka& d) { d.Pisz(10, 6, "Nabywca"); d.Ramka(10, 19, 170, 1); },
         {600, 600, 24, 24, 0, 0},
         {text(240, 144, "Nabywca"), rect({240, 456, 4320, 480})}, nullptr},
        {"600 x 1200 dpi: 24 pixels across, 48 down", 600, 1200, 0, 0,
         [](Drukarka& d) { d.Pisz(10, 6, "a"); d.Ramka(1, 1, 2, 3); },
         {600, 1200, 24, 48, 0, 0},
         {text(240, 288, "a"), rect({24, 48, 72, 192})}, nullptr},
        {"360 dpi: 14 pixels; 720 dpi: 29 pixels", 360, 720, 0, 0,
         [](Drukarka& d) { d.Pisz(1, 1, "a"); },
         {360, 720, 14, 29, 0, 0}, {text(14, 29, "a")}, nullptr},
        {"corrections (3, 3) at 150 dpi: 4.5 to even, 154 dpi, 6 pixels; font on 154 dpi", 150, 150, 3, 3,
         [](Drukarka& d) { d.UstawCzcionke("Arial", 10); d.Pisz(2, 3, "a"); },
         {154, 154, 6, 6, 3, 3}, {text(12, 18, "a")},
         // 10 x 154 / 72 = 21.39
         [](const RecordingCanvas& c) { EXPECT_EQ(fontHeight(c), -21); }},
        {"correction 1 % at 600 dpi: 606 dpi, still 24 pixels", 600, 600, 1, 1,
         [](Drukarka& d) { d.Pisz(1, 1, "a"); }, {606, 606, 24, 24, 1, 1}, {text(24, 24, "a")}, nullptr},
        {"correction 3 % at 600 dpi: 618 dpi, 25 pixels", 600, 600, 3, -3,
         [](Drukarka& d) { d.Pisz(1, 1, "a"); }, {618, 582, 25, 23, 3, -3}, {text(25, 23, "a")}, nullptr},
        {"10 pt at 600 dpi: 83.33, height -83", 600, 600, 0, 0,
         [](Drukarka& d) { d.UstawCzcionke("Arial", 10); d.Pisz(0, 0, "a"); },
         {600, 600, 24, 24, 0, 0}, {text(0, 0, "a")},
         [](const RecordingCanvas& c) { EXPECT_EQ(fontHeight(c), -83); }},
        {"12 pt at 300 dpi: -50", 300, 300, 0, 0,
         [](Drukarka& d) { d.UstawCzcionke("Arial", 12); d.Pisz(0, 0, "a"); },
         {300, 300, 12, 12, 0, 0}, {text(0, 0, "a")},
         [](const RecordingCanvas& c) { EXPECT_EQ(fontHeight(c), -50); }},
        {"3 pt at 300 dpi: 12.5 to even, -12", 300, 300, 0, 0,
         [](Drukarka& d) { d.UstawCzcionke("Arial", 3); d.Pisz(0, 0, "a"); },
         {300, 300, 12, 12, 0, 0}, {text(0, 0, "a")},
         [](const RecordingCanvas& c) { EXPECT_EQ(fontHeight(c), -12); }},
        {"font height uses the dpi down", 300, 600, 0, 0,
         [](Drukarka& d) { d.UstawCzcionke("Arial", 3); d.Pisz(0, 0, "a"); },
         {300, 600, 12, 24, 0, 0}, {text(0, 0, "a")},
         [](const RecordingCanvas& c) { EXPECT_EQ(fontHeight(c), -25); }},
        {"Pogrubienie 1 after italic: bold alone", 600, 600, 0, 0,
         [](Drukarka& d) {
             // The style is set on the canvas directly, bypassing Drukarka, so the check shows
             // that Pogrubienie(1) replaces the whole style rather than adding bold to it.
             d.canvas().setFontStyle(platform::StyleItalic | platform::StyleUnderline);
             d.Pogrubienie(1);
             d.Pisz(0, 0, "a");
         },
         {600, 600, 24, 24, 0, 0}, {text(0, 0, "a")},
         [](const RecordingCanvas& c) { EXPECT_EQ(fontStyle(c), platform::StyleBold); }},
        {"Pogrubienie 0 after italic: no style", 600, 600, 0, 0,
         [](Drukarka& d) {
             // Bold is among the styles here, so the case shows that 0 clears all of them, bold
             // included.
             d.canvas().setFontStyle(platform::StyleItalic | platform::StyleBold);
             d.Pogrubienie(0);
             d.Pisz(0, 0, "a");
         },
         {600, 600, 24, 24, 0, 0}, {text(0, 0, "a")},
         [](const RecordingCanvas& c) { EXPECT_EQ(fontStyle(c), 0); }},
        {"Pogrubienie 2 after italic: unchanged", 600, 600, 0, 0,
         [](Drukarka& d) {
             // Any flag other than 0 or 1 must leave these styles exactly as the canvas has them.
             d.canvas().setFontStyle(platform::StyleItalic | platform::StyleStrikeOut);
             d.Pogrubienie(2);
             d.Pisz(0, 0, "a");
         },
         {600, 600, 24, 24, 0, 0}, {text(0, 0, "a")},
         [](const RecordingCanvas& c) {
             EXPECT_EQ(fontStyle(c), platform::StyleItalic | platform::StyleStrikeOut);
         }},
        {"empty face keeps the face; colours reach the canvas", 600, 600, 0, 0,
         [](Drukarka& d) {
             d.UstawCzcionke("Times New Roman", 10);
             // The empty face keeps Times New Roman, while the size still changes: 12 points at
             // 600 dpi is 12*600/72 = 100, hence the -100 below.
             d.UstawCzcionke("", 12);
             d.KolorCzcionki(0x000000FF);
             d.KolorPiora(0x00FF0000);
             d.Pisz(0, 0, "a");
         },
         {600, 600, 24, 24, 0, 0}, {text(0, 0, "a")},
         [](const RecordingCanvas& c) {
             const auto s = c.entries(Op::Text).at(0).state;
             EXPECT_EQ(s.fontFace, "Times New Roman");
             EXPECT_EQ(s.fontHeight, -100);
             EXPECT_EQ(s.fontColour, 0x000000FFu);
             EXPECT_EQ(s.penColour, 0x00FF0000u);
             EXPECT_EQ(s.brush, platform::Brush{}); // solid white: text covers
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecordingCanvas canvas(k.dpiX, k.dpiY);
        Drukarka d(canvas);
        // Only PoczatekWydruku can apply corrections, and it starts the job itself; the other
        // cases start the job on the canvas and then measure without correction.
        if (k.korektaX || k.korektaY) {
            d.PoczatekWydruku(k.korektaX, k.korektaY, "t");
        } else {
            canvas.beginJob("t");
            d.UstawDrukarke();
        }
        // Checked before the calls, so a case's calls cannot hide a wrong measurement.
        EXPECT_EQ(d.metryki(), k.metryki);
        k.calls(d);
        d.KoniecWydruku();
        auto got = drawn(canvas);
        // ASSERT returns from the whole test, so a count mismatch also skips the remaining cases.
        ASSERT_EQ(got.size(), k.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].op, k.expected[i].op) << i;
            EXPECT_EQ(got[i].rect, k.expected[i].rect) << i;
            EXPECT_EQ(got[i].text, k.expected[i].text) << i;
        }
        if (k.check)
            k.check(canvas);
    }
}

TEST(MillimetrePrint, RoundingHalvesToEvenOnExactQuotients)
{
    // Worked quotients: 25/2 = 12.5 rounds to 12, 27/2 = 13.5 to 14, 550/100 = 5.5 to 6, 6000/72 =
    // 83.33 to 83, and 38/25 = 1.52 to 2. Negative numerators mirror the positive ones.
    const struct { std::int64_t n, d, r; } cases[] = {
        {25, 2, 12},  {27, 2, 14},  {-25, 2, -12}, {-27, 2, -14}, {450, 100, 4},
        {550, 100, 6}, {-450, 100, -4}, {6000, 72, 83}, {154, 25, 6}, {0, 25, 0},
        {37, 25, 1},  {38, 25, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zaokraglij(c.n, c.d), c.r) << c.n << "/" << c.d;
}

TEST(MillimetrePrint, FontBeforeAnyMeasurementGetsHeightZero)
{
    RecordingCanvas canvas(600, 600);
    Drukarka d(canvas);
    // With no measurement yet, dpi_y is 0, so any point size yields height 0.
    d.UstawCzcionke("Arial", 10);
    EXPECT_EQ(canvas.state().fontHeight, 0);
    EXPECT_EQ(d.metryki(), MetrykiDruku{});
}

TEST(MillimetrePrint, EachModuleKeepsItsOwnMetrics)
{
    RecordingCanvas canvas(150, 150);
    // Both sets draw on one canvas but measure on their own.
    Drukarka kasa(canvas), notatnik(canvas);
    kasa.PoczatekWydruku(3, 3);
    kasa.KoniecWydruku();
    // The resolution changes after the cash-document set has measured, and that set is never
    // measured again, so it still places one unit at 6 pixels while the notepad set uses 24.
    canvas.setResolution(600, 600);
    canvas.beginJob("n");
    notatnik.UstawDrukarke();
    // The cash-document set keeps its corrected measurement.
    EXPECT_EQ(kasa.metryki(), (MetrykiDruku{154, 154, 6, 6, 3, 3}));
    EXPECT_EQ(notatnik.metryki(), (MetrykiDruku{600, 600, 24, 24, 0, 0}));
    notatnik.Pisz(1, 1, "x");
    kasa.Pisz(1, 1, "y");
    canvas.endJob();
    auto t = canvas.entries(Op::Text);
    EXPECT_EQ(t.at(0).rect.left, 24);
    EXPECT_EQ(t.at(1).rect.left, 6);
}

TEST(MillimetrePrint, ProcessPrinterIsUsedByDefault)
{
    // No canvas is given, so every call looks up platform::printer() at that moment.
    Drukarka d;
    platform::setPrinter(nullptr);
    // With no process printer, starting the printout throws PrinterError.
    EXPECT_THROW(d.PoczatekWydruku(0, 0), platform::PrinterError);
    RecordingCanvas canvas(300, 300);
    platform::setPrinter(&canvas);
    d.PoczatekWydruku(0, 0, "Dokument KP");
    d.Pisz(1, 2, "x");
    d.KoniecWydruku();
    // Cleared before the local canvas goes out of scope, so no later test reaches a destroyed
    // printer.
    platform::setPrinter(nullptr);
    ASSERT_EQ(canvas.entries().size(), 3u);
    EXPECT_EQ(canvas.entries()[0].text, "Dokument KP");
    // At 300 dpi a unit is 12 pixels: Pisz(1, 2) lands at (12, 24).
    EXPECT_EQ(canvas.entries()[1].rect, (PixelRect{12, 24, 12, 24}));
}

TEST(MillimetrePrint, OrientationOnlyBetweenJobs)
{
    RecordingCanvas canvas;
    Drukarka d(canvas);
    canvas.beginJob("t");
    // Turning to landscape while a job runs throws and leaves the canvas in portrait.
    EXPECT_THROW(d.DrukujPoziomo(), platform::PrinterError);
    EXPECT_EQ(canvas.orientation(), platform::Orientation::Portrait);
    d.KoniecWydruku();
}

// A landscape printout turns the printer back to portrait however it ends.
TEST(MillimetrePrint, LandscapePrintoutAlwaysRestoresPortrait)
{
    enum class End { Normal, ErrorInJob, ErrorBeforeJob, PrinterMissing };
    for (End end : {End::Normal, End::ErrorInJob, End::ErrorBeforeJob, End::PrinterMissing}) {
        SCOPED_TRACE(static_cast<int>(end));
        RecordingCanvas canvas;
        canvas.setAvailable(end != End::PrinterMissing);
        Drukarka d(canvas);
        try {
            // Declared inside the try block, so its destructor runs during unwinding, before the
            // catch, for every ending.
            Wydruk wydruk(d);
            d.DrukujPoziomo();
            if (end == End::ErrorBeforeJob)
                throw platform::IoError("File not found");
            canvas.beginJob("Lista");
            d.UstawDrukarke();
            d.Pisz(1, 1, "x");
            if (end == End::ErrorInJob)
                throw platform::IoError("Read beyond end of file");
            d.KoniecWydruku();
            // The normal path turns back to portrait itself; Wydruk must still leave portrait on
            // every other path.
            d.DrukujPionowo();
        } catch (const std::runtime_error&) {
            EXPECT_NE(end, End::Normal);
        }
        EXPECT_EQ(canvas.orientation(), platform::Orientation::Portrait);
        EXPECT_FALSE(canvas.printing());
        auto texts = canvas.entries(Op::Text);
        if (!texts.empty()) {
            // Any text printed was printed while the canvas was in landscape.
            EXPECT_EQ(texts[0].orientation, platform::Orientation::Landscape);
        }
        // A job is dropped only when the error comes while it runs. Before beginJob there is none,
        // and the normal path ends its job with KoniecWydruku.
        EXPECT_EQ(canvas.entries(Op::Abort).size(), end == End::ErrorInJob ? 1u : 0u);
    }

    // A portrait printout leaves an orientation it did not choose alone.
    RecordingCanvas canvas;
    // Landscape set outside Drukarka. Without a DrukujPoziomo call, Wydruk's end leaves the
    // orientation as it found it.
    canvas.setOrientation(platform::Orientation::Landscape);
    Drukarka d(canvas);
    {
        Wydruk wydruk(d);
        canvas.beginJob("t");
        d.KoniecWydruku();
    }
    EXPECT_EQ(canvas.orientation(), platform::Orientation::Landscape);
}

// The pen is the program's printer's: a printout in colour (a cash document's
// red frames) leaves it red, and the next printout, which sets only its
// font's colour, still frames in black.
TEST(MillimetrePrint, EveryPrintoutFramesInBlackWhateverTheLastOneLeft)
{
    RecordingCanvas canvas;
    Drukarka kasa(canvas), lista(canvas);
    {
        // This printout leaves its own pen colour on the shared canvas.
        Wydruk wydruk(kasa);
        kasa.PoczatekWydruku(0, 0);
        kasa.KolorPiora(0x0000FF);
        kasa.KolorCzcionki(0x808000);
        kasa.Ramka(10, 3, 170, 1);
        kasa.KoniecWydruku();
    }
    // Drops the first printout's entries, so the indices below refer to the second printout alone.
    canvas.clear();
    {
        // Starting this printout must reset the pen to black, since lista sets only its font
        // colour.
        Wydruk wydruk(lista);
        canvas.beginJob("Lista");
        lista.UstawDrukarke();
        lista.KolorCzcionki(platform::ColourBlack);
        lista.Ramka(10, 10, 50, 5);
        lista.Pisz(11, 11, "Nazwa");
        lista.KoniecWydruku();
    }
    ASSERT_EQ(canvas.entries(Op::Rectangle).size(), 1u);
    EXPECT_EQ(canvas.entries(Op::Rectangle)[0].state.penColour, platform::ColourBlack);
    EXPECT_EQ(canvas.entries(Op::Text).at(0).state.fontColour, platform::ColourBlack);
}

// A text wider than the frame it starts in keeps every character, set
// smaller to end at the frame's outline; lines closer than the face is tall
// take the face at the height of their pitch.
TEST(MillimetrePrint, TextsKeepTheirCharactersAndLinesTheirPitch)
{
    RecordingCanvas canvas(600, 600); // 24 pixels to the unit
    Drukarka d(canvas);
    canvas.beginJob("t");
    d.UstawDrukarke();
    // 10 points at 600 dpi is round(83.33) = 83.
    d.UstawCzcionke("Arial", 10); // an em of 83: 41 pixels to a character
    d.Ramka(20, 10, 50, 12);
    const std::string nazwa = "Biuro Rachunkowe Zawisza sp. z o.o."; // 35 characters, 1435 pixels
    d.Pisz(21, 11, nazwa);
    d.KoniecWydruku();
    const auto t = canvas.entries(Op::Text).at(0);
    EXPECT_EQ(t.text, nazwa);
    // The text must end before the frame's right edge at unit 70, i.e. pixel 1680.
    EXPECT_LE(t.cells.right, 70 * 24 - 2);
    // The text is shrunk only as far as needed: at -67 the 35 characters take 1155 pixels, within
    // the room of 1175.
    EXPECT_EQ(t.state.fontHeight, -67); // 35 * 33 = 1155 of the 1175 pixels
    // After Pisz the canvas font is back at -83, so the reduced size applied only to that one
    // text.
    EXPECT_EQ(canvas.state().fontHeight, -83);

    // Worked pitches at 600 dpi: 8 points is 67 and fits 72, so it stays -67. 9 points (75) and 11
    // points (92) exceed 72 and take -72, though 92 fits 96. 12 points (100) exceeds 96 and takes
    // -96, but fits 120 and stays -100.
    struct Pitch {
        int points, units, height;
    };
    // 3 units are 72 pixels, 4 are 96, 5 are 120.
    for (const Pitch& p : {Pitch{8, 3, -67}, Pitch{9, 3, -72}, Pitch{11, 3, -72}, Pitch{11, 4, -92}, Pitch{12, 4, -96},
                           Pitch{12, 5, -100}}) {
        SCOPED_TRACE(std::to_string(p.points) + " points, " + std::to_string(p.units) + " units");
        d.UstawCzcionkeWiersza("Arial", p.points, p.units);
        EXPECT_EQ(canvas.state().fontHeight, p.height);
        EXPECT_EQ(canvas.state().fontFace, "Arial");
    }
}
