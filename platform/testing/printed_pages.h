#pragma once
// The texts a printout drew on a recording canvas, page by page, at whole
// print units: what print layout tests compare.
#include "platform/print_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// `pattern` repeated to exactly `characters` characters (not bytes): a
// field filled to its limit with text of ordinary widths.
inline std::string filledTo(const std::string& pattern, std::size_t characters)
{
    std::string out;
    for (std::size_t i = 0, n = 0; n < characters; ++n) {
        if (i == pattern.size())
            i = 0;
        std::size_t end = i + 1;
        while (end < pattern.size() && (static_cast<unsigned char>(pattern[end]) & 0xC0) == 0x80)
            ++end;
        out += pattern.substr(i, end - i);
        i = end;
    }
    return out;
}

struct PrintedText {
    int x, y; // print units
    std::string text;
    bool operator==(const PrintedText&) const = default;
};

inline void PrintTo(const PrintedText& t, std::ostream* os)
{
    *os << "(" << t.x << ", " << t.y << ") \"" << t.text << "\"";
}

// Each text must stand on a whole print unit of `pixelsPerUnit` pixels.
inline std::vector<std::vector<PrintedText>> printedPages(const platform::RecordingCanvas& canvas, int pixelsPerUnit)
{
    std::vector<std::vector<PrintedText>> pages(1);
    for (const auto& e : canvas.entries()) {
        if (e.op == platform::RecordingCanvas::Op::NewPage)
            pages.emplace_back();
        else if (e.op == platform::RecordingCanvas::Op::Text) {
            EXPECT_EQ(e.rect.left % pixelsPerUnit, 0);
            EXPECT_EQ(e.rect.top % pixelsPerUnit, 0);
            pages.back().push_back({e.rect.left / pixelsPerUnit, e.rect.top / pixelsPerUnit, e.text});
        }
    }
    return pages;
}

// A drawn box in whole print units.
struct PrintedBox {
    int x, y, w, h;
    bool operator==(const PrintedBox&) const = default;
};

inline void PrintTo(const PrintedBox& r, std::ostream* os)
{
    *os << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "]";
}

// Texts that hide or run into others, page by page, as the canvas measured
// them: a text's fill over the cells of a text printed before it, and two
// texts on one line (their cells sharing more than half a line's height)
// whose cells meet.
inline std::vector<std::string> textsOverOtherTexts(const platform::RecordingCanvas& canvas)
{
    using Op = platform::RecordingCanvas::Op;
    auto meet = [](const platform::PixelRect& a, const platform::PixelRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    std::vector<std::string> faults;
    std::vector<platform::RecordingCanvas::Entry> page;
    for (const auto& e : canvas.entries()) {
        if (e.op == Op::NewPage) {
            page.clear();
            continue;
        }
        if (e.op != Op::Text)
            continue;
        for (const auto& earlier : page) {
            for (const auto& f : e.fill)
                if (meet(f, earlier.cells))
                    faults.push_back("\"" + e.text + "\" fills over \"" + earlier.text + "\"");
            const int shared = std::min(e.cells.bottom, earlier.cells.bottom) - std::max(e.cells.top, earlier.cells.top);
            const int line = std::min(e.cells.bottom - e.cells.top, earlier.cells.bottom - earlier.cells.top);
            if (meet(e.cells, earlier.cells) && 2 * shared > line)
                faults.push_back("\"" + e.text + "\" runs into \"" + earlier.text + "\"");
        }
        page.push_back(e);
    }
    return faults;
}

// Frame outlines a text's fill could take away where the page is rasterised
// coarser than it was drawn: page by page, every piece of a frame's outline
// that lies within `reach` pixels of a text filled after the frame, and that
// nothing drawn after the frame stands on, must be drawn again in the
// frame's pen after that text. `reach` 0: a dot of a 100 dpi rendering.
inline std::vector<std::string> framesCutByFills(const platform::RecordingCanvas& canvas, int reach = 0)
{
    using Op = platform::RecordingCanvas::Op;
    using platform::PixelRect;
    if (reach <= 0)
        reach = std::max(1, std::max(canvas.dpiX(), canvas.dpiY()) / 100);
    auto grown = [&](const PixelRect& r) {
        return PixelRect{r.left - reach, r.top - reach, r.right + reach, r.bottom + reach};
    };
    auto meet = [](const PixelRect& a, const PixelRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    auto common = [](const PixelRect& a, const PixelRect& b) {
        return PixelRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                         std::min(a.bottom, b.bottom)};
    };
    std::vector<std::string> faults;
    const auto& all = canvas.entries();
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = start;
        while (end < all.size() && all[end].op != Op::NewPage)
            ++end;
        for (std::size_t i = start; i < end; ++i) {
            const auto& frame = all[i];
            if (frame.op != Op::Rectangle)
                continue;
            for (const PixelRect& line : platform::frameOutline(frame.rect)) {
                std::vector<PixelRect> over; // what stands on the frame, drawn after it
                for (std::size_t j = i + 1; j < end; ++j) {
                    const auto& o = all[j];
                    if (o.op == Op::Text) {
                        over.push_back(o.cells);
                    } else if (o.op == Op::Rectangle) {
                        if (o.state.brush.clear) {
                            const auto lines = platform::frameOutline(o.rect);
                            over.insert(over.end(), lines.begin(), lines.end());
                        } else {
                            over.push_back(o.rect);
                        }
                    } else if (o.op == Op::Picture) {
                        over.push_back(o.rect);
                    }
                    if (o.op != Op::Text)
                        continue;
                    for (const PixelRect& f : o.fill) {
                        if (!meet(grown(f), line))
                            continue;
                        std::vector<PixelRect> again;
                        for (std::size_t k = j + 1; k < end; ++k)
                            if (all[k].op == Op::Edge && all[k].state.penColour == frame.state.penColour)
                                again.push_back(all[k].rect);
                        std::vector<PixelRect> holes = over;
                        holes.insert(holes.end(), again.begin(), again.end());
                        if (!platform::subtractRects(common(line, grown(f)), holes).empty()) {
                            faults.push_back("the frame [" + std::to_string(frame.rect.left) + ", "
                                             + std::to_string(frame.rect.top) + ", " + std::to_string(frame.rect.right)
                                             + ", " + std::to_string(frame.rect.bottom) + "] beside \"" + o.text + "\"");
                            break;
                        }
                    }
                }
            }
        }
        start = end + 1;
    }
    return faults;
}

// One whole job in landscape: the canvas turned before the job begins, the
// job ended and never aborted, and portrait again after it.
inline void expectLandscapeJob(const platform::RecordingCanvas& canvas)
{
    using Op = platform::RecordingCanvas::Op;
    const auto& e = canvas.entries();
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e.front().op, Op::Orientation);
    EXPECT_EQ(e.front().orientation, platform::Orientation::Landscape);
    EXPECT_EQ(e[1].op, Op::BeginJob);
    EXPECT_EQ(e[1].orientation, platform::Orientation::Landscape);
    EXPECT_EQ(canvas.entries(Op::EndJob).size(), 1u);
    EXPECT_EQ(e[e.size() - 2].op, Op::EndJob);
    EXPECT_EQ(e.back().op, Op::Orientation);
    EXPECT_EQ(e.back().orientation, platform::Orientation::Portrait);
    EXPECT_EQ(canvas.orientation(), platform::Orientation::Portrait);
    EXPECT_TRUE(canvas.entries(Op::Abort).empty());
}

// A job dropped part-way by a failure: never ended but aborted once, the
// canvas free for the next job and back in portrait.
inline void expectDroppedJob(const platform::RecordingCanvas& canvas)
{
    EXPECT_TRUE(canvas.entries(platform::RecordingCanvas::Op::EndJob).empty());
    EXPECT_EQ(canvas.entries(platform::RecordingCanvas::Op::Abort).size(), 1u);
    EXPECT_FALSE(canvas.printing());
    EXPECT_EQ(canvas.orientation(), platform::Orientation::Portrait);
}

inline std::vector<PrintedBox> printedBoxes(const platform::RecordingCanvas& canvas, int pixelsPerUnit)
{
    std::vector<PrintedBox> boxes;
    for (const auto& e : canvas.entries(platform::RecordingCanvas::Op::Rectangle))
        boxes.push_back({e.rect.left / pixelsPerUnit, e.rect.top / pixelsPerUnit,
                         (e.rect.right - e.rect.left) / pixelsPerUnit, (e.rect.bottom - e.rect.top) / pixelsPerUnit});
    return boxes;
}

} // namespace testing_support
