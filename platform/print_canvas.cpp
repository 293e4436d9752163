#include "platform/print_canvas.h"

#include "platform/io_error.h"

namespace platform {

void PrintCanvas::beginJob(const std::string& title)
{
    if (printing_)
        throw PrinterError(PrintingInProgressText);
    deviceBeginJob(title);
    printing_ = true;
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

// Drawing outside a job reaches no paper; it is dropped.
void PrintCanvas::text(int x, int y, const std::string& utf8)
{
    if (printing_)
        deviceText(x, y, utf8);
}

void PrintCanvas::rectangle(const PixelRect& rect)
{
    if (printing_)
        deviceRectangle(rect);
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
    return Entry{op, {}, {}, {}, orientation(), state()};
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

void RecordingCanvas::deviceText(int x, int y, const std::string& utf8)
{
    Entry e = entry(Op::Text);
    e.rect = PixelRect{x, y, x, y};
    e.text = utf8;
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
