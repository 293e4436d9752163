#include "platform/print_canvas.h"

#include "platform/io_error.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using Op = RecordingCanvas::Op;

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
