#include "platform/print_canvas.h"

#include "platform/io_error.h"

#include <algorithm>
#include <climits>

namespace platform {

void PrintCanvas::beginJob(const std::string& title)
{
    if (printing_)
        throw PrinterError(PrintingInProgressText);
    deviceBeginJob(title);
    printing_ = true;
    page_.clear();
    pageTexts_.clear();
}

void PrintCanvas::requirePrinting() const
{
    if (!printing_)
        throw PrinterError(NotPrintingText);
}

void PrintCanvas::newPage()
{
    requirePrinting();
    drawPage();
    deviceNewPage();
}

void PrintCanvas::endJob()
{
    requirePrinting();
    drawPage();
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
    page_.clear();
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

std::vector<PixelRect> frameOutline(const PixelRect& r)
{
    std::vector<PixelRect> lines;
    if (r.right <= r.left || r.bottom <= r.top)
        return lines;
    lines.push_back({r.left, r.top, r.right, r.top + 1});
    if (r.bottom - r.top > 1)
        lines.push_back({r.left, r.bottom - 1, r.right, r.bottom});
    if (r.bottom - r.top > 2) {
        lines.push_back({r.left, r.top + 1, r.left + 1, r.bottom - 1});
        if (r.right - r.left > 1)
            lines.push_back({r.right - 1, r.top + 1, r.right, r.bottom - 1});
    }
    return lines;
}

// Drawing outside a job reaches no paper; it is dropped.
void PrintCanvas::text(int x, int y, const std::string& utf8, const TextFit& fit)
{
    if (!printing_)
        return;
    PageItem& item = page_.emplace_back(PageItem::Kind::Text, state_);
    item.x = x;
    item.y = y;
    item.text = utf8;
    item.fit = fit;
    item.cells = {x, y, x + textWidth(utf8), y + textHeight()};
}

void PrintCanvas::rectangle(const PixelRect& rect)
{
    if (!printing_)
        return;
    page_.emplace_back(PageItem::Kind::Rectangle, state_).rect = rect;
}

void PrintCanvas::picture(const PixelRect& rect, const Picture& picture)
{
    if (!printing_)
        return;
    // Prepared first: a picture that fails leaves nothing on the page.
    Picture prepared = devicePreparePicture(picture);
    PageItem& item = page_.emplace_back(PageItem::Kind::Picture, state_);
    item.rect = rect;
    item.picture = std::move(prepared);
}

int PrintCanvas::pointsToPixels(int points) const
{
    // Halves to even, as the font routine rounds.
    const long long n = static_cast<long long>(points) * dpiY();
    long long q = n / 72;
    const long long r = n % 72;
    if (2 * r > 72 || (2 * r == 72 && q % 2 != 0))
        ++q;
    return static_cast<int>(q);
}

namespace {

// The longest beginning of `text`, at whole characters, no wider than
// `width` pixels as `measure` gives it.
template <class Measure>
std::string cutToWidth(const std::string& text, long long width, Measure measure)
{
    // The ends of the characters (UTF-8 lead bytes start them).
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ends.push_back(i);
    // Widths grow with the characters: the last end that still fits.
    std::size_t lo = 0, hi = ends.size(); // ends[0..lo) fit, ends[hi..) do not
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (measure(text.substr(0, ends[mid])) <= width)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo == 0 ? std::string() : text.substr(0, ends[lo - 1]);
}

} // namespace

void PrintCanvas::fitText(PageItem& item, int right, int bottom)
{
    const long long room = static_cast<long long>(right) - item.x;
    const long long below = static_cast<long long>(bottom) - item.y;
    state_ = item.state;
    if (textWidth(item.text) <= room && textHeight() <= below)
        return;
    const int asked = item.state.fontHeight;
    auto fits = [&](int height) {
        state_.fontHeight = -height;
        return textWidth(item.text) <= room && textHeight() <= below;
    };
    // The largest character height in [lo, hi] at which the text fits, 0 if none.
    auto largest = [&](int lo, int hi) {
        int best = 0;
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (fits(mid)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return best;
    };
    // Only a character height can be made smaller; a font of the device's
    // own size is cut as it is.
    const int floor = asked < 0 ? std::min(-asked, std::max(1, pointsToPixels(FloorPoints))) : 0;
    if (asked < 0) {
        if (const int h = largest(floor, -asked - 1)) {
            item.state.fontHeight = -h;
            return;
        }
        item.state.fontHeight = -floor;
        if (item.fit.whole) {
            if (!fits(floor))
                if (const int h = largest(1, floor - 1))
                    item.state.fontHeight = -h;
            return;
        }
    }
    if (item.fit.whole)
        return;
    state_ = item.state;
    item.text = cutToWidth(item.text, room, [&](const std::string& t) { return textWidth(t); });
}

void PrintCanvas::drawPage()
{
    const CanvasState current = state_;
    auto area = [](const PixelRect& r) { return static_cast<long long>(r.right - r.left) * (r.bottom - r.top); };
    // Two texts stand on one line when their cells share more than half the
    // lower one's height: a label set one unit lower beside a text is on its
    // line, the next line of a tight column is not.
    auto oneLine = [](const PixelRect& a, const PixelRect& b) {
        const int shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        return 2 * shared > std::min(a.bottom - a.top, b.bottom - b.top);
    };
    // A frame crosses a text's line where it spans the middle of its cells.
    auto crosses = [](const PixelRect& frame, const PixelRect& cells) {
        const int middle = cells.top + (cells.bottom - cells.top) / 2;
        return frame.top <= middle && middle < frame.bottom;
    };
    const int edge = pageWidth();
    for (std::size_t i = 0; i < page_.size(); ++i) {
        PageItem& t = page_[i];
        if (t.kind != PageItem::Kind::Text)
            continue;
        int right = t.fit.right;
        if (edge > 0)
            right = std::min(right, edge);
        const PixelRect* frame = nullptr;
        int bottom = INT_MAX;
        for (std::size_t j = 0; j < page_.size(); ++j) {
            const PageItem& o = page_[j];
            if (o.kind == PageItem::Kind::Rectangle) {
                const PixelRect& r = o.rect;
                if (t.x >= r.left && t.x < r.right && t.y >= r.top && t.y < r.bottom) {
                    if (!frame || area(r) < area(*frame))
                        frame = &r;
                } else if (r.left > t.x && crosses(r, t.cells)) {
                    right = std::min(right, r.left);
                } else if (r.top > t.y && r.left < t.cells.right && t.x < r.right) {
                    // A frame under the text: its cells end a pixel above the
                    // frame's top line, as they end before a frame's bottom.
                    bottom = std::min(bottom, r.top - 1);
                }
            } else if (o.kind == PageItem::Kind::Text && j != i && o.x > t.x && oneLine(o.cells, t.cells)) {
                right = std::min(right, o.x);
            }
        }
        // The frame's outline lies one pixel inside its right and bottom
        // edge: a text ends a pixel before it, across and down, so that a
        // glyph's ink reaching a pixel past its cell stays off the line.
        if (frame) {
            right = std::min(right, frame->right - 2);
            bottom = std::min(bottom, frame->bottom - 2);
        }
        fitText(t, right, bottom);
    }
    for (PageItem& item : page_) {
        state_ = item.state;
        switch (item.kind) {
        case PageItem::Kind::Text: {
            const PixelRect drawn{item.x, item.y, item.x + textWidth(item.text), item.y + textHeight()};
            fill_.clear();
            if (!state_.brush.clear)
                fill_ = subtractRects(drawn, pageTexts_);
            deviceText(item.x, item.y, item.text);
            fill_.clear();
            pageTexts_.push_back(drawn);
            item.drawn = drawn;
            break;
        }
        case PageItem::Kind::Rectangle:
            deviceRectangle(item.rect);
            break;
        case PageItem::Kind::Picture:
            devicePicture(item.rect, item.picture);
            break;
        }
    }
    drawEdgesAgain();
    state_ = current;
    page_.clear();
    pageTexts_.clear();
}

void PrintCanvas::drawEdgesAgain()
{
    const int reachX = std::max(1, (EdgeReachPoints * dpiX() + 71) / 72);
    const int reachY = std::max(1, (EdgeReachPoints * dpiY() + 71) / 72);
    auto meet = [](const PixelRect& a, const PixelRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (std::size_t i = 0; i < page_.size(); ++i) {
        const PageItem& frame = page_[i];
        if (frame.kind != PageItem::Kind::Rectangle)
            continue;
        const PixelRect around{frame.rect.left - reachX, frame.rect.top - reachY, frame.rect.right + reachX,
                               frame.rect.bottom + reachY};
        // What stands on the frame after it (the texts' cells, the frames'
        // outlines and fills, the pictures), and the fills laid near it.
        std::vector<PixelRect> over, fills;
        for (std::size_t j = i + 1; j < page_.size(); ++j) {
            const PageItem& o = page_[j];
            switch (o.kind) {
            case PageItem::Kind::Text:
                if (!meet(o.drawn, around))
                    break;
                over.push_back(o.drawn);
                if (!o.state.brush.clear)
                    fills.push_back({o.drawn.left - reachX, o.drawn.top - reachY, o.drawn.right + reachX,
                                     o.drawn.bottom + reachY});
                break;
            case PageItem::Kind::Rectangle:
                if (!meet(o.rect, around))
                    break;
                if (o.state.brush.clear) {
                    const auto lines = frameOutline(o.rect);
                    over.insert(over.end(), lines.begin(), lines.end());
                } else {
                    over.push_back(o.rect);
                }
                break;
            case PageItem::Kind::Picture:
                over.push_back(o.rect);
                break;
            }
        }
        if (fills.empty())
            continue;
        state_ = frame.state;
        for (const PixelRect& line : frameOutline(frame.rect)) {
            if (std::none_of(fills.begin(), fills.end(), [&](const PixelRect& f) { return meet(f, line); }))
                continue;
            for (const PixelRect& piece : subtractRects(line, over))
                deviceEdge(piece);
        }
    }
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
    void deviceEdge(const PixelRect&) override {}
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

void RecordingCanvas::deviceEdge(const PixelRect& piece)
{
    Entry e = entry(Op::Edge);
    e.rect = piece;
    entries_.push_back(std::move(e));
}

} // namespace platform
