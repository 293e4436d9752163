#pragma once
// What every printout test starts from: a fresh data tree with "DANE" and
// "FONT", the print font stored as Arial 10 italic in blue, and a recording
// printer whose texts and boxes are read back in print units.
#include "common/fonts/fonty.h"
#include "platform/print_canvas.h"
#include "platform/testing/printed_pages.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// A print font: a face and its size, or none stored (the default face).
using PrintFont = std::optional<std::pair<const char*, int>>;

// The default face and large ones, narrow to wide, that every printout is
// checked in with its entries at their limits.
inline const std::vector<PrintFont>& fontsToCheck()
{
    static const std::vector<PrintFont> fonts = {std::nullopt, std::pair{"Arial Narrow", 12}, std::pair{"Arial", 12},
                                                 std::pair{"Times New Roman", 12}};
    return fonts;
}

inline std::string fontName(const PrintFont& font)
{
    return font ? std::string(font->first) + " " + std::to_string(font->second) : "the default face";
}

// Stores `font` as the print font of the tree in the current directory, or
// removes the stored one.
inline void usePrintFont(const PrintFont& font)
{
    common::resetFonty();
    std::filesystem::remove("FONT/font_delmora.dat");
    if (font)
        common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0, font->first, font->second, 0);
}

// A printout of a window with entries at their limits: what starts it, the
// texts it must print whole, and those it must keep as far as the legible
// floor allows.
struct LimitedPrintout {
    const char* name;
    std::function<void()> print;
    std::vector<std::string> whole, kept;
};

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
        // Nor does a text's fill take a frame's line.
        EXPECT_EQ(framesCutByFills(canvas), std::vector<std::string>{});
    }

    // The texts of the printout, page by page.
    std::vector<std::vector<PrintedText>> strony() const { return printedPages(canvas, pixelsPerUnit); }
    // The boxes, in the order drawn.
    std::vector<PrintedBox> ramki() const { return printedBoxes(canvas, pixelsPerUnit); }

    platform::RecordingCanvas canvas;
};

} // namespace testing_support
