#include "platform/print_canvas.h"

#include "platform/io_error.h"

#include <algorithm>

namespace platform {

void PrintCanvas::beginJob(const std::string& title)
{
    if (printing_)
        throw PrinterError(PrintingInProgressText);
    deviceBeginJob(title);
    printing_ = true;
    pageTexts_.clear();
    pageRectangles_.clear();
}

void PrintCanvas::requirePrinting() const
{
    if (!printing_)
        throw PrinterError(NotPrintingText);
}

void PrintCanvas::newPage()
{
    requirePrinting();
    deviceNewPage();
    pageTexts_.clear();
    pageRectangles_.clear();
}

void PrintCanvas::endJob()
{
    requirePrinting();
    // The job is over whatever the device says: a failed end must not leave
    // the canvas refusing every later job and orientation change.
    printing_ = false;
    deviceEndJob();
}

void PrintCanvas::abort()
{
    if (!printing_)
        return;
    printing_ = false;
    deviceAbort();
}

void PrintCanvas::setOrientation(Orientation orientation)
{
    if (printing_)
        throw PrinterError(PrintingInProgressText);
    deviceSetOrientation(orientation);
    orientation_ = orientation;
}

void PrintCanvas::setFontFace(const std::string& face)
{
    if (!face.empty())
        state_.fontFace = face;
}

std::vector<PixelRect> subtractRects(const PixelRect& rect, const std::vector<PixelRect>& holes)
{
    std::vector<PixelRect> parts;
    if (rect.left < rect.right && rect.top < rect.bottom)
        parts.push_back(rect);
    for (const PixelRect& h : holes) {
        std::vector<PixelRect> next;
        for (const PixelRect& p : parts) {
            if (h.right <= p.left || h.left >= p.right || h.bottom <= p.top || h.top >= p.bottom) {
                next.push_back(p);
                continue;
            }
            // Above and below the hole across the whole part, then left and
            // right of it beside the hole.
            const int top = std::max(p.top, h.top), bottom = std::min(p.bottom, h.bottom);
            if (p.top < top)
                next.push_back({p.left, p.top, p.right, top});
            if (bottom < p.bottom)
                next.push_back({p.left, bottom, p.right, p.bottom});
            if (p.left < h.left)
                next.push_back({p.left, top, h.left, bottom});
            if (h.right < p.right)
                next.push_back({h.right, top, p.right, bottom});
        }
        parts = std::move(next);
    }
    return parts;
}

// Drawing outside a job reaches no paper; it is dropped.
void PrintCanvas::text(int x, int y, const std::string& utf8)
{
    if (!printing_)
        return;
    const PixelRect cells{x, y, x + textWidth(utf8), y + textHeight()};
    fill_.clear();
    if (!state_.brush.clear)
        fill_ = subtractRects(cells, pageTexts_);
    deviceText(x, y, utf8);
    fill_.clear();
    pageTexts_.push_back(cells);
}

void PrintCanvas::rectangle(const PixelRect& rect)
{
    if (!printing_)
        return;
    deviceRectangle(rect);
    pageRectangles_.push_back(rect);
}

void PrintCanvas::picture(const PixelRect& rect, const Picture& picture)
{
    if (printing_)
        devicePicture(rect, picture);
}

namespace {

// The printer of a process that has none.
class NoPrinter final : public PrintCanvas {
public:
    int dpiX() const override { return 0; }
    int dpiY() const override { return 0; }
    int textWidth(const std::string&) const override { return 0; }
    int textHeight() const override { return 0; }

protected:
    void deviceBeginJob(const std::string&) override { throw PrinterError(NoPrinterText); }
    void deviceNewPage() override {}
    void deviceEndJob() override {}
    void deviceAbort() override {}
    void deviceSetOrientation(Orientation) override {}
    void deviceText(int, int, const std::string&) override {}
    void deviceRectangle(const PixelRect&) override {}
    void devicePicture(const PixelRect&, const Picture&) override {}
};

NoPrinter noPrinter;
PrintCanvas* installed = nullptr;

} // namespace

PrintCanvas& printer()
{
    return installed ? *installed : noPrinter;
}

void setPrinter(PrintCanvas* canvas)
{
    installed = canvas;
}

// ---- RecordingCanvas ------------------------------------------------------

RecordingCanvas::Entry RecordingCanvas::entry(Op op) const
{
    return Entry{op, {}, {}, {}, orientation(), state(), {}, {}};
}

std::vector<RecordingCanvas::Entry> RecordingCanvas::entries(Op op) const
{
    std::vector<Entry> out;
    for (const Entry& e : entries_)
        if (e.op == op)
            out.push_back(e);
    return out;
}

void RecordingCanvas::deviceBeginJob(const std::string& title)
{
    if (!available_)
        throw PrinterError(NoPrinterText);
    Entry e = entry(Op::BeginJob);
    e.text = title;
    entries_.push_back(std::move(e));
}

void RecordingCanvas::deviceNewPage() { entries_.push_back(entry(Op::NewPage)); }
void RecordingCanvas::deviceEndJob() { entries_.push_back(entry(Op::EndJob)); }
void RecordingCanvas::deviceAbort() { entries_.push_back(entry(Op::Abort)); }

void RecordingCanvas::deviceSetOrientation(Orientation orientation)
{
    Entry e = entry(Op::Orientation);
    e.orientation = orientation;
    entries_.push_back(std::move(e));
}

int RecordingCanvas::em() const
{
    const int h = state().fontHeight;
    if (h < 0)
        return -h;
    if (h > 0)
        return h * 20 / 23;
    return (10 * dpiY_ + 36) / 72;
}

int RecordingCanvas::textWidth(const std::string& utf8) const
{
    // Characters, not bytes: UTF-8 continuation bytes start none.
    const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return static_cast<int>(characters * em() * characterWidth_ / 1000);
}

int RecordingCanvas::textHeight() const
{
    return em() * 23 / 20;
}

void RecordingCanvas::deviceText(int x, int y, const std::string& utf8)
{
    Entry e = entry(Op::Text);
    e.rect = PixelRect{x, y, x, y};
    e.cells = PixelRect{x, y, x + textWidth(utf8), y + textHeight()};
    e.text = utf8;
    e.fill = textFill();
    entries_.push_back(std::move(e));
}

void RecordingCanvas::deviceRectangle(const PixelRect& rect)
{
    Entry e = entry(Op::Rectangle);
    e.rect = rect;
    entries_.push_back(std::move(e));
}

void RecordingCanvas::devicePicture(const PixelRect& rect, const Picture& picture)
{
    Entry e = entry(Op::Picture);
    e.rect = rect;
    e.picture = picture;
    entries_.push_back(std::move(e));
}

} // namespace platform
