#pragma once
// Whether the texts of a recorded printout stay inside the boxes they stand
// in, measured with the fonts the Qt printer would print them in.
#include "platform/print_canvas.h"
#include "platform/testing/printed_pages.h"
#include "ui/printer_canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ui {

// A recording canvas that measures its texts as the Qt printer would print
// them (ui::printFont at its resolution), so printouts cut and fill their
// texts on it as they do on paper.
class MeasuredCanvas : public platform::RecordingCanvas {
public:
    explicit MeasuredCanvas(int dpiX = 600, int dpiY = 600) : RecordingCanvas(dpiX, dpiY) {}

    int textWidth(const std::string& utf8) const override
    {
        return metrics().horizontalAdvance(QString::fromStdString(utf8));
    }
    int textHeight() const override { return metrics().height(); }

private:
    QFontMetrics metrics() const
    {
        device_.setDotsPerMeterX(int(std::lround(dpiX() / 0.0254)));
        device_.setDotsPerMeterY(int(std::lround(dpiY() / 0.0254)));
        return QFontMetrics(printFont(state(), dpiY(), device_), &device_);
    }

    mutable QImage device_{8, 8, QImage::Format_RGB32};
};

// Where a recorded text's ink lies, in device pixels, as the Qt printer
// would print it.
struct Ink {
    double left, right, bottom;
};

// Calls `look(text, ink, page)` for every text of the recorded printout,
// `page` holding the texts and boxes of its page.
template <class Look>
void forEachPrintedText(const platform::RecordingCanvas& canvas, Look look)
{
    using Op = platform::RecordingCanvas::Op;
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(int(std::lround(canvas.dpiX() / 0.0254)));
    device.setDotsPerMeterY(int(std::lround(canvas.dpiY() / 0.0254)));
    auto check = [&](const std::vector<platform::RecordingCanvas::Entry>& page) {
        for (const auto& t : page) {
            if (t.op != Op::Text)
                continue;
            const QFont font = printFont(t.state, canvas.dpiY(), device);
            const QRectF ink = QFontMetricsF(font, &device).boundingRect(QString::fromStdString(t.text));
            // The printer puts the baseline a whole number of pixels down.
            const int baseline = t.rect.top + QFontMetrics(font, &device).ascent();
            look(t, Ink{t.rect.left + ink.left(), t.rect.left + ink.right(), baseline + ink.bottom()}, page);
        }
    };
    std::vector<platform::RecordingCanvas::Entry> page;
    for (const auto& e : canvas.entries()) {
        if (e.op == Op::NewPage || e.op == Op::EndJob) {
            check(page);
            page.clear();
        } else if (e.op == Op::Text || e.op == Op::Rectangle) {
            page.push_back(e);
        }
    }
    check(page);
}

// Every text whose ink runs past the smallest box (drawn on the same page)
// that holds its top-left corner, with how far, in print units of
// `pixelsPerUnit` pixels. Texts standing in no box are not looked at.
inline std::vector<std::string> textsOutsideTheirBoxes(const platform::RecordingCanvas& canvas, int pixelsPerUnit)
{
    using Op = platform::RecordingCanvas::Op;
    std::vector<std::string> outside;
    forEachPrintedText(canvas, [&](const platform::RecordingCanvas::Entry& t, const Ink& ink,
                                   const std::vector<platform::RecordingCanvas::Entry>& page) {
        const platform::PixelRect* box = nullptr;
        for (const auto& r : page) {
            const platform::PixelRect& b = r.rect;
            if (r.op != Op::Rectangle || t.rect.left < b.left || t.rect.left >= b.right || t.rect.top < b.top
                || t.rect.top >= b.bottom)
                continue;
            if (!box || (b.right - b.left) * (b.bottom - b.top) < (box->right - box->left) * (box->bottom - box->top))
                box = &b;
        }
        if (!box)
            return;
        // The box's outline is one pixel inside its right and bottom edge.
        const double right = ink.right - (box->right - 1);
        const double bottom = ink.bottom - (box->bottom - 1);
        if (right > 0 || bottom > 0)
            outside.push_back("\"" + t.text + "\" by " + std::to_string(std::max(right, bottom) / pixelsPerUnit)
                              + (right > bottom ? " across" : " down"));
    });
    return outside;
}

// Every text whose ink reaches into a box beginning below its top (a box
// under its line, not one it stands in), with how far, in print units of
// `pixelsPerUnit` pixels: drawn after the text, the box would fill over it.
inline std::vector<std::string> textsUnderBoxes(const platform::RecordingCanvas& canvas, int pixelsPerUnit)
{
    using Op = platform::RecordingCanvas::Op;
    std::vector<std::string> under;
    forEachPrintedText(canvas, [&](const platform::RecordingCanvas::Entry& t, const Ink& ink,
                                   const std::vector<platform::RecordingCanvas::Entry>& page) {
        if (t.text.empty())
            return;
        double deepest = 0;
        for (const auto& r : page) {
            const platform::PixelRect& b = r.rect;
            if (r.op == Op::Rectangle && b.top > t.rect.top && b.left < ink.right && ink.left < b.right)
                deepest = std::max(deepest, ink.bottom - b.top);
        }
        if (deepest > 0)
            under.push_back("\"" + t.text + "\" by " + std::to_string(deepest / pixelsPerUnit));
    });
    return under;
}

// What a printout dropped of the texts it must show: each of `whole` (an
// amount, an amount in words) printed whole; each of `kept` printed whole,
// or, where even the legible floor is too wide for it, its beginning at the
// floor size. Empty texts print nothing and are not looked for.
inline std::vector<std::string> textsNotKept(const platform::RecordingCanvas& canvas,
                                             const std::vector<std::string>& whole,
                                             const std::vector<std::string>& kept)
{
    const auto texts = canvas.entries(platform::RecordingCanvas::Op::Text);
    const int floor = int(std::lround(platform::FloorPoints * canvas.dpiY() / 72.0));
    std::vector<std::string> faults;
    auto look = [&](const std::string& wanted, bool mayBeCut) {
        if (wanted.empty())
            return;
        for (const auto& t : texts) {
            if (t.text == wanted)
                return;
            if (mayBeCut && !t.text.empty() && wanted.rfind(t.text, 0) == 0 && -t.state.fontHeight <= floor)
                return;
        }
        faults.push_back("\"" + wanted + "\"");
    };
    for (const std::string& w : whole)
        look(w, false);
    for (const std::string& k : kept)
        look(k, true);
    return faults;
}

// Everything a printout with entries at their limits must not do: drop
// characters (textsNotKept), run out of its boxes or under one, run into or
// fill over another text, or leave a frame's line where a text's fill can take it.
inline std::vector<std::string> printoutFaults(const platform::RecordingCanvas& canvas,
                                               const std::vector<std::string>& whole,
                                               const std::vector<std::string>& kept, int pixelsPerUnit)
{
    std::vector<std::string> faults = textsNotKept(canvas, whole, kept);
    for (const std::string& f : textsOutsideTheirBoxes(canvas, pixelsPerUnit))
        faults.push_back("outside its box: " + f);
    for (const std::string& f : textsUnderBoxes(canvas, pixelsPerUnit))
        faults.push_back("under a box: " + f);
    for (const std::string& f : testing_support::textsOverOtherTexts(canvas))
        faults.push_back(f);
    for (const std::string& f : testing_support::framesCutByFills(canvas))
        faults.push_back("a frame's line under a fill: " + f);
    return faults;
}

// The size in points a recorded text prints at (-height * 72 / dpi).
inline double printedPoints(const platform::RecordingCanvas::Entry& text, int dpiY)
{
    return -double(text.state.fontHeight) * 72.0 / dpiY;
}

} // namespace ui
