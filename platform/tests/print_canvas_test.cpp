#include "platform/print_canvas.h"

#include "platform/io_error.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace platform;
using Op = RecordingCanvas::Op;

namespace platform {
void PrintTo(const PixelRect& r, std::ostream* os)
{
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
} // namespace platform

TEST(PrintCanvas, OrientationChangesOnlyBetweenJobs)
{
    RecordingCanvas canvas;
    canvas.setOrientation(Orientation::Landscape);
    canvas.beginJob("x");
    EXPECT_THROW(canvas.setOrientation(Orientation::Portrait), PrinterError);
    EXPECT_EQ(canvas.orientation(), Orientation::Landscape);
    canvas.endJob();
    canvas.setOrientation(Orientation::Portrait);
    EXPECT_EQ(canvas.orientation(), Orientation::Portrait);
    ASSERT_EQ(canvas.entries(Op::Orientation).size(), 2u);
    EXPECT_EQ(canvas.entries(Op::Orientation)[0].orientation, Orientation::Landscape);
}

TEST(PrintCanvas, JobOperationsNeedARunningJob)
{
    RecordingCanvas canvas;
    EXPECT_THROW(canvas.newPage(), PrinterError);
    EXPECT_THROW(canvas.endJob(), PrinterError);
    canvas.abort(); // harmless without a job
    canvas.beginJob("Wydruk");
    EXPECT_THROW(canvas.beginJob("again"), PrinterError);
    canvas.abort();
    EXPECT_FALSE(canvas.printing());
    ASSERT_EQ(canvas.entries().size(), 2u);
    EXPECT_EQ(canvas.entries()[0].op, Op::BeginJob);
    EXPECT_EQ(canvas.entries()[0].text, "Wydruk");
    EXPECT_EQ(canvas.entries()[1].op, Op::Abort);
}

TEST(PrintCanvas, MissingPrinterRefusesTheJob)
{
    RecordingCanvas canvas;
    canvas.setAvailable(false);
    try {
        canvas.beginJob("x");
        FAIL();
    } catch (const PrinterError& e) {
        EXPECT_STREQ(e.what(), NoPrinterText);
    }
    EXPECT_FALSE(canvas.printing());

    setPrinter(nullptr);
    EXPECT_THROW(printer().beginJob("x"), PrinterError);
    RecordingCanvas installed(300, 300);
    setPrinter(&installed);
    EXPECT_EQ(&printer(), &installed);
    setPrinter(nullptr);
}

TEST(PrintCanvas, DrawingCarriesTheStateOfItsMoment)
{
    RecordingCanvas canvas(300, 600);
    EXPECT_EQ(canvas.dpiX(), 300);
    EXPECT_EQ(canvas.dpiY(), 600);
    canvas.text(1, 1, "before the job"); // reaches no paper
    canvas.beginJob("t");
    canvas.setFontFace("Arial");
    canvas.setFontFace(""); // keeps Arial
    canvas.setFontHeight(-50);
    canvas.setFontStyle(StyleBold | StyleItalic);
    canvas.setFontColour(0x000000FF);
    canvas.text(240, 144, "Zażółć");
    canvas.setPenColour(0x00FF0000);
    canvas.setBrushClear();
    canvas.rectangle({240, 456, 4320, 480});
    canvas.setBrush(0x0000FF00);
    canvas.picture({0, 0, 100, 50}, Picture::file("logo.jpg"));
    canvas.newPage();
    canvas.endJob();

    const auto& e = canvas.entries();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[1].op, Op::Text);
    EXPECT_EQ(e[1].rect.left, 240);
    EXPECT_EQ(e[1].rect.top, 144);
    EXPECT_EQ(e[1].text, "Zażółć");
    CanvasState atText;
    atText.fontFace = "Arial";
    atText.fontHeight = -50;
    atText.fontStyle = StyleBold | StyleItalic;
    atText.fontColour = 0x000000FF;
    EXPECT_EQ(e[1].state, atText);

    EXPECT_EQ(e[2].op, Op::Rectangle);
    EXPECT_EQ(e[2].rect, (PixelRect{240, 456, 4320, 480}));
    EXPECT_EQ(e[2].state.penColour, 0x00FF0000u);
    EXPECT_TRUE(e[2].state.brush.clear);

    EXPECT_EQ(e[3].op, Op::Picture);
    EXPECT_EQ(e[3].picture, Picture::file("logo.jpg"));
    EXPECT_EQ(e[3].state.brush, (Brush{false, 0x0000FF00}));
    EXPECT_EQ(e[4].op, Op::NewPage);
    EXPECT_EQ(e[5].op, Op::EndJob);
    // The state outlives the job.
    EXPECT_EQ(canvas.state().fontFace, "Arial");
}

TEST(PrintCanvas, SubtractRects)
{
    const PixelRect r{0, 0, 10, 10};
    struct Case {
        const char* what;
        std::vector<PixelRect> holes;
        std::vector<PixelRect> parts;
    };
    const Case cases[] = {
        {"no hole", {}, {r}},
        {"a hole beside it", {{10, 0, 20, 10}}, {r}},
        {"its top covered", {{-5, -5, 15, 4}}, {{0, 4, 10, 10}}},
        {"a hole inside", {{2, 3, 5, 6}}, {{0, 0, 10, 3}, {0, 6, 10, 10}, {0, 3, 2, 6}, {5, 3, 10, 6}}},
        {"all of it", {{0, 0, 10, 10}}, {}},
        {"two holes", {{0, 0, 10, 4}, {0, 8, 10, 12}}, {{0, 4, 10, 8}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(subtractRects(r, c.holes), c.parts) << c.what;
}

// A text's cells are filled with the brush except where a text written
// before it on the same page stands: no text hides another.
TEST(PrintCanvas, ATextsFillLeavesOutTheTextsBeforeItOnItsPage)
{
    RecordingCanvas canvas(72, 72);
    canvas.setFontHeight(-20); // 20 pixels to the em: cells 23 high, 10 wide
    canvas.beginJob("t");
    canvas.text(0, 0, "ab");  // cells 0..20 x 0..23
    canvas.text(5, 15, "cd"); // under it, overlapping by 8 rows
    canvas.setBrushClear();
    canvas.text(0, 50, "ef");
    canvas.newPage();
    canvas.setBrush(ColourWhite);
    canvas.text(5, 15, "gh");
    canvas.endJob();

    const auto t = canvas.entries(Op::Text);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].cells, (PixelRect{0, 0, 20, 23}));
    EXPECT_EQ(t[0].fill, std::vector<PixelRect>{t[0].cells});
    EXPECT_EQ(t[1].cells, (PixelRect{5, 15, 25, 38}));
    EXPECT_EQ(t[1].fill, (std::vector<PixelRect>{{5, 23, 25, 38}, {20, 15, 25, 23}}));
    EXPECT_TRUE(t[2].fill.empty()); // a clear brush fills nothing
    EXPECT_EQ(t[3].fill, std::vector<PixelRect>{t[3].cells}); // a new page starts empty
}

// How a text is fitted to its room on a 600-dpi page, every character half
// an em wide: an em of 100 pixels makes a character 50 wide. The legible
// floor is 6 points, an em of 50 pixels.
TEST(PrintCanvas, ATextWiderThanItsRoomIsSetSmallerAndCutOnlyBelowTheFloor)
{
    struct Drawing {
        enum Kind { Text, WholeText, Frame } kind;
        PixelRect at; // a text: its corner in left/top and the `fit.right` in right (0: none)
        std::string text;
    };
    struct Case {
        const char* name;
        std::vector<Drawing> page; // the first text is the one looked at
        std::string printed;
        int em;
    };
    const std::string twenty(20, 'a'), forty(40, 'b'); // 1000 and 2000 pixels at an em of 100
    const Case cases[] = {
        {"fits its frame", {{Drawing::Frame, {0, 0, 1002, 200}, ""}, {Drawing::Text, {0, 0, 0, 0}, twenty}}, twenty, 100},
        {"wider than its frame: smaller, every character",
         {{Drawing::Frame, {0, 0, 802, 200}, ""}, {Drawing::Text, {0, 0, 0, 0}, twenty}}, twenty, 80},
        {"the smallest frame its corner stands in counts",
         {{Drawing::Frame, {0, 0, 5000, 400}, ""}, {Drawing::Frame, {0, 0, 602, 200}, ""},
          {Drawing::Text, {0, 0, 0, 0}, twenty}}, twenty, 60},
        {"up to a text printed after it on its line",
         {{Drawing::Text, {0, 0, 0, 0}, twenty}, {Drawing::Text, {700, 10, 0, 0}, "Razem"}}, twenty, 70},
        {"a text on the next line leaves it alone",
         {{Drawing::Text, {0, 0, 0, 0}, twenty}, {Drawing::Text, {300, 80, 0, 0}, "x"}}, twenty, 100},
        {"up to a frame crossing its line",
         {{Drawing::Text, {0, 0, 0, 0}, twenty}, {Drawing::Frame, {900, -20, 1200, 90}, ""}}, twenty, 90},
        {"a frame under its line, clear of its cells, leaves it alone",
         {{Drawing::Text, {0, 0, 0, 0}, twenty}, {Drawing::Frame, {300, 116, 1200, 200}, ""}}, twenty, 100},
        {"a frame under its line reaching into its cells: smaller, to end above it",
         {{Drawing::Text, {0, 0, 0, 0}, twenty}, {Drawing::Frame, {300, 90, 1200, 200}, ""}}, twenty, 78},
        {"a frame under its corner, near: a whole text below the floor to end above it",
         {{Drawing::WholeText, {0, 0, 0, 0}, twenty}, {Drawing::Frame, {0, 40, 1200, 200}, ""}}, twenty, 34},
        {"a frame under its line beside its cells leaves it alone",
         {{Drawing::Text, {0, 0, 0, 0}, twenty}, {Drawing::Frame, {1000, 90, 1200, 200}, ""}}, twenty, 100},
        {"its own right edge", {{Drawing::Text, {0, 0, 550, 0}, twenty}}, twenty, 55},
        {"just fits at the floor", {{Drawing::Frame, {0, 0, 1002, 200}, ""}, {Drawing::Text, {0, 0, 0, 0}, forty}},
         forty, 50},
        {"too wide at the floor: cut there at whole characters",
         {{Drawing::Frame, {0, 0, 902, 200}, ""}, {Drawing::Text, {0, 0, 0, 0}, forty}}, std::string(36, 'b'), 50},
        {"an amount is never cut: below the floor",
         {{Drawing::Frame, {0, 0, 902, 200}, ""}, {Drawing::WholeText, {0, 0, 0, 0}, forty}}, forty, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas(600, 600);
        canvas.beginJob("t");
        canvas.setFontHeight(-100);
        for (const Drawing& d : c.page) {
            if (d.kind == Drawing::Frame) {
                canvas.rectangle(d.at);
                continue;
            }
            TextFit fit;
            fit.whole = d.kind == Drawing::WholeText;
            if (d.at.right)
                fit.right = d.at.right;
            canvas.text(d.at.left, d.at.top, d.text, fit);
        }
        EXPECT_TRUE(canvas.entries(Op::Text).empty()) << "drawn when the page is complete";
        canvas.endJob();
        const auto texts = canvas.entries(Op::Text);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, c.printed);
        EXPECT_EQ(texts[0].state.fontHeight, -c.em);
        EXPECT_EQ(canvas.state().fontHeight, -100) << "the canvas keeps the font it was given";
        // Drawn in the order given.
        std::vector<bool> given, drawn; // true: a frame
        for (const Drawing& d : c.page)
            given.push_back(d.kind == Drawing::Frame);
        for (const auto& e : canvas.entries())
            if (e.op == Op::Text || e.op == Op::Rectangle)
                drawn.push_back(e.op == Op::Rectangle);
        EXPECT_EQ(drawn, given);
    }
}

// A job dropped before its page is complete draws nothing of the page.
TEST(PrintCanvas, AnAbortedPageDrawsNothing)
{
    RecordingCanvas canvas;
    canvas.beginJob("t");
    canvas.rectangle({0, 0, 10, 10});
    canvas.text(0, 0, "a");
    canvas.abort();
    EXPECT_TRUE(canvas.entries(Op::Text).empty());
    EXPECT_TRUE(canvas.entries(Op::Rectangle).empty());
}

// A text standing in no frame ends at the printable area's right edge, set
// smaller as it would be in a frame.
TEST(PrintCanvas, ATextEndsAtThePrintableAreasEdge)
{
    RecordingCanvas canvas(600, 600);
    canvas.setPageWidth(700);
    canvas.beginJob("t");
    canvas.setFontHeight(-100);
    canvas.text(0, 0, std::string(20, 'a')); // 1000 pixels at an em of 100
    canvas.endJob();
    const auto t = canvas.entries(Op::Text).at(0);
    EXPECT_EQ(t.text, std::string(20, 'a'));
    EXPECT_EQ(t.state.fontHeight, -70);
}

// A text's fill never takes a frame's line: a printer rasterising the page
// coarser than it was drawn puts a line and a fill beside it into one row of
// dots, and what is drawn last wins there. So the outline a text was filled
// close beside after its frame is drawn again, in the frame's pen, once the
// page is drawn; never where something drawn after the frame stands on it.
TEST(PrintCanvas, AFrameLineBesideATextsFillIsDrawnAgainAfterIt)
{
    // At 600 dpi with em 100: characters 50 wide, cells 115 high.
    const PixelRect frame{100, 100, 1100, 400};
    struct Text {
        int x, y;
        std::string text;
        bool clear = false;
    };
    struct Case {
        const char* name;
        std::vector<Text> before; // texts before the frame
        std::vector<Text> after;  // texts after it
        std::vector<PixelRect> filledAfter; // white boxes after the texts
        std::vector<PixelRect> again;
    };
    const Case cases[] = {
        {"right under its bottom", {}, {{200, 400, "abcd"}}, {}, {{100, 399, 1100, 400}}},
        {"a little lower, within reach", {}, {{200, 415, "abcd"}}, {}, {{100, 399, 1100, 400}}},
        {"out of reach", {}, {{200, 420, "abcd"}}, {}, {}},
        {"beside its right edge", {}, {{1100, 200, "abcd"}}, {}, {{1099, 101, 1100, 399}}},
        {"a clear brush fills nothing", {}, {{200, 400, "abcd", true}}, {}, {}},
        {"the frame drawn after the text", {{200, 400, "abcd"}}, {}, {}, {}},
        {"standing over its corner: the line stays hidden under the text",
         {},
         {{50, 350, "abcdefgh"}},
         {},
         {{450, 399, 1100, 400}, {100, 101, 101, 350}}},
        {"a box laid over the line after it keeps it hidden",
         {},
         {{200, 400, "abcd"}},
         {{500, 300, 700, 500}},
         {{100, 399, 500, 400}, {700, 399, 1100, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        canvas.beginJob("t");
        canvas.setFontHeight(-100);
        auto write = [&](const Text& t) {
            if (t.clear)
                canvas.setBrushClear();
            else
                canvas.setBrush(ColourWhite);
            canvas.text(t.x, t.y, t.text);
        };
        for (const Text& t : c.before)
            write(t);
        canvas.setBrushClear();
        canvas.setPenColour(0x000000FF);
        canvas.rectangle(frame);
        canvas.setPenColour(ColourBlack);
        for (const Text& t : c.after)
            write(t);
        canvas.setBrush(ColourWhite);
        for (const PixelRect& r : c.filledAfter)
            canvas.rectangle(r);
        canvas.endJob();

        std::vector<PixelRect> again;
        bool afterTexts = false;
        std::size_t texts = 0;
        for (const auto& e : canvas.entries()) {
            if (e.op == Op::Text)
                ++texts;
            afterTexts = texts == c.before.size() + c.after.size();
            if (e.op == Op::Edge) {
                EXPECT_TRUE(afterTexts) << "drawn again after the texts";
                EXPECT_EQ(e.state.penColour, 0x000000FFu) << "in the frame's pen";
                again.push_back(e.rect);
            }
        }
        EXPECT_EQ(again, c.again);
        // The page is drawn as given first.
        ASSERT_EQ(canvas.entries(Op::Rectangle).size(), 1 + c.filledAfter.size());
        EXPECT_EQ(canvas.entries(Op::Rectangle)[0].rect, frame);
    }
}

TEST(PrintCanvas, AFramesOutlineIsAPixelInsideItsEdges)
{
    EXPECT_EQ(frameOutline({10, 20, 50, 60}), (std::vector<PixelRect>{
                                                  {10, 20, 50, 21}, {10, 59, 50, 60}, {10, 21, 11, 59}, {49, 21, 50, 59}}));
    EXPECT_EQ(frameOutline({10, 20, 50, 22}), (std::vector<PixelRect>{{10, 20, 50, 21}, {10, 21, 50, 22}}));
    EXPECT_EQ(frameOutline({10, 20, 50, 21}), (std::vector<PixelRect>{{10, 20, 50, 21}}));
    EXPECT_TRUE(frameOutline({10, 20, 10, 60}).empty());
}
