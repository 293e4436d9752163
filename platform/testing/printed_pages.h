#pragma once
// The texts a printout drew on a recording canvas, page by page, at whole
// print units: what print layout tests compare.
#include "platform/print_canvas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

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
