#pragma once
// What every printout test starts from: a fresh data tree with "DANE" and
// "FONT", the print font stored as Arial 10 italic in blue, and a recording
// printer whose texts and boxes are read back in print units.
#include "common/fonts/fonty.h"
#include "platform/print_canvas.h"
#include "platform/testing/printed_pages.h"
#include "platform/testing/temp_dir.h"

#include <string>
#include <vector>

namespace testing_support {

class PrintoutTest : public TempDirTest {
protected:
    // 600 dpi: 24 pixels to the print unit.
    static constexpr int pixelsPerUnit = 24;

    void SetUp() override
    {
        common::resetFonty();
        dir.mkdirs({"DANE", "FONT"});
        common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0x000000FF, "Arial", 10, common::STYL_KURSYWA);
    }
    void TearDown() override
    {
        common::resetFonty();
        // Whatever a printout test prints: no text hides or runs into another.
        EXPECT_EQ(textsOverOtherTexts(canvas), std::vector<std::string>{});
    }

    // The texts of the printout, page by page.
    std::vector<std::vector<PrintedText>> strony() const { return printedPages(canvas, pixelsPerUnit); }
    // The boxes, in the order drawn.
    std::vector<PrintedBox> ramki() const { return printedBoxes(canvas, pixelsPerUnit); }

    platform::RecordingCanvas canvas;
};

} // namespace testing_support
