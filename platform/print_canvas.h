#pragma once
// The printer as the print layouts see it: a page of device pixels with a
// resolution, a print job, an orientation, and a canvas that keeps its font,
// pen and brush between operations (and between printouts). The layouts
// never talk to a real printer; they draw on a PrintCanvas. The Qt side
// (ui::QtPrinterCanvas) puts it on paper or into a PDF file, and
// RecordingCanvas keeps a list of what was drawn, for tests.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class Orientation { Portrait, Landscape };

// Font style bits, as a font record stores them.
enum FontStyleBits : std::uint8_t {
    StyleBold = 1,
    StyleItalic = 2,
    StyleUnderline = 4,
    StyleStrikeOut = 8,
};

// 0x00BBGGRR for an RGB colour, 0xFF0000nn for system colour nn.
using Colour = std::uint32_t;
inline constexpr Colour ColourBlack = 0x00000000;
inline constexpr Colour ColourWhite = 0x00FFFFFF;

struct Brush {
    bool clear = false;          // true: nothing is filled
    Colour colour = ColourWhite; // used when not clear
    bool operator==(const Brush&) const = default;
};

// The canvas's drawing state. It lasts as long as the canvas: a printout
// finds it as the previous printout left it.
struct CanvasState {
    std::string fontFace;        // empty: the device's default face
    int fontHeight = 0;          // pixels; < 0: character height without
                                 // internal leading; 0: the device default
    std::uint8_t fontStyle = 0;  // FontStyleBits
    Colour fontColour = ColourBlack;
    Colour penColour = ColourBlack;
    Brush brush;                 // solid white
    bool operator==(const CanvasState&) const = default;
};

// A rectangle in device pixels; right and bottom are exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PixelRect&) const = default;
};

// A picture to draw: a file, or the image bytes themselves (JPEG, PNG, ICO...).
struct Picture {
    enum class Source { File, Bytes };
    Source source = Source::File;
    std::string data; // the path, or the bytes

    static Picture file(std::string path) { return {Source::File, std::move(path)}; }
    static Picture bytes(std::string bytes) { return {Source::Bytes, std::move(bytes)}; }
    bool operator==(const Picture&) const = default;
};

// How a text may be fitted to its room.
struct TextFit {
    int right = INT_MAX; // pixel the text must end by (exclusive), besides its frames and neighbours
    bool whole = false;  // never cut: an amount, an amount in words, any text a layout prints whole
};

// The smallest size, in points, a text is set in to fit its room before it
// is cut.
inline constexpr int FloorPoints = 6;

// How close, in points, a text's fill may come to a frame's outline before
// the outline is drawn again over it: two points, more than a dot of any
// printer or screen a page is rasterised for.
inline constexpr int EdgeReachPoints = 2;

// Texts of the printer error.
inline constexpr const char* NoPrinterText = "There is no default printer currently selected";
inline constexpr const char* PrintingInProgressText = "Printing in progress";
inline constexpr const char* NotPrintingText = "Printer is not currently printing";
inline constexpr const char* PrintJobFailedText = "The print job could not be completed";

// The abstract printer. The state setters are shared by every implementation;
// the device part (resolution, job, drawing) is each implementation's own.
// All coordinates are device pixels from the top-left corner of the
// printable area.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // Dots per inch across and down, for the current printer and orientation.
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // The width of the printable area in pixels, for the page being
    // printed; 0 where it is not known.
    virtual int pageWidth() const { return 0; }

    // Starts a print job (the title names it in the print queue). Throws
    // PrinterError when there is no usable printer or a job is running.
    void beginJob(const std::string& title);
    // The next page of the running job.
    void newPage();
    // Ends the job: the printer prints it.
    void endJob();
    // Drops the running job; nothing is printed. Harmless without a job.
    void abort();
    bool printing() const { return printing_; }

    Orientation orientation() const { return orientation_; }
    // Throws PrinterError while a job is running.
    void setOrientation(Orientation orientation);

    const CanvasState& state() const { return state_; }
    // An empty face keeps the current one.
    void setFontFace(const std::string& face);
    void setFontHeight(int pixels) { state_.fontHeight = pixels; }
    void setFontStyle(std::uint8_t styleBits) { state_.fontStyle = styleBits; }
    void setFontColour(Colour colour) { state_.fontColour = colour; }
    void setPenColour(Colour colour) { state_.penColour = colour; }
    void setBrush(Colour colour) { state_.brush = Brush{false, colour}; }
    void setBrushClear() { state_.brush = Brush{true, state_.brush.colour}; }

    // Writes `utf8` in the current font and colour with the top-left corner
    // of its first cell at (x, y); the cells are filled with the brush, so
    // the text covers what lies under it, except texts written before on the
    // same page: no text hides another. Nor does the fill take a frame's
    // outline that lies beside the cells rather than under them: a printer
    // rasterising the page coarser than it was drawn puts the two into one
    // row of dots, and the fill, drawn later, would win. So once the page is
    // drawn, the outline of every frame that a text filled close beside
    // after it (within EdgeReachPoints) is drawn again (deviceEdge), except
    // where something drawn after the frame stands on it.
    //
    // A text has the room from x to the nearest of: the right edge of the
    // smallest frame its corner stands in, the left edge of any other frame
    // or text that starts to its right on its line, the printable area's
    // right edge, and `fit.right`; and
    // from y down to that frame's bottom edge. Since
    // that needs the whole page, the page is drawn when it is complete (at
    // the next page or the end of the job), in the order it was given. A
    // text wider than its room is set in a smaller size of its face, the
    // largest that fits, down to the legible floor (FloorPoints); only a
    // text still too wide there is cut, at whole characters. A text the
    // layout marks whole (an amount) is never cut: below the floor it goes
    // on getting smaller until it fits.
    //
    // Nor does a text reach into a frame that begins below its top: its cells
    // end a pixel above the frame's top line, set smaller where they would
    // not (whole texts past the floor too): a frame drawn after the text
    // would fill over what reached into it.
    void text(int x, int y, const std::string& utf8, const TextFit& fit = {});
    // How far `utf8` advances in the current font, and the height of its
    // cells (ascent and descent), in device pixels.
    virtual int textWidth(const std::string& utf8) const = 0;
    virtual int textHeight() const = 0;
    // A rectangle outlined with the pen and filled with the brush.
    void rectangle(const PixelRect& rect);
    // A picture stretched into `rect`.
    void picture(const PixelRect& rect, const Picture& picture);

    // The pixel height of a font of `points` points at this printer.
    int pointsToPixels(int points) const;

protected:
    virtual void deviceBeginJob(const std::string& title) = 0;
    virtual void deviceNewPage() = 0;
    virtual void deviceEndJob() = 0;
    virtual void deviceAbort() = 0;
    virtual void deviceSetOrientation(Orientation orientation) = 0;
    virtual void deviceText(int x, int y, const std::string& utf8) = 0;
    virtual void deviceRectangle(const PixelRect& rect) = 0;
    virtual void devicePicture(const PixelRect& rect, const Picture& picture) = 0;
    // A piece of a frame's outline drawn again: `piece` filled with the pen.
    virtual void deviceEdge(const PixelRect& piece) = 0;
    // The picture as the page keeps it until it is drawn; a device that
    // reads files reads it here, so that a missing file fails the call that
    // asked for it. The base keeps it as it is.
    virtual Picture devicePreparePicture(const Picture& picture) { return picture; }

    // While deviceText runs: what of the text's cells to fill with the brush
    // (nothing with a clear brush): its cells less the cells of the texts
    // already on the page.
    const std::vector<PixelRect>& textFill() const { return fill_; }

private:
    // One drawing of the page, kept until the page is complete.
    struct PageItem {
        enum class Kind { Text, Rectangle, Picture };
        PageItem(Kind kind, const CanvasState& state) : kind(kind), state(state) {}
        Kind kind;
        int x = 0, y = 0;      // Text
        std::string text;      // Text
        TextFit fit;           // Text
        PixelRect cells;       // Text: its cells as asked
        PixelRect drawn;       // Text: its cells as drawn, once fitted
        PixelRect rect;        // Rectangle, Picture
        platform::Picture picture;
        CanvasState state;     // the state it was drawn in
    };

    void requirePrinting() const;
    // Fits the page's texts to their room and draws everything in order.
    void drawPage();
    // `item`'s text and state fitted into the pixels before `right` and
    // above `bottom`.
    void fitText(PageItem& item, int right, int bottom);
    // Draws again the outline of every frame of the page that a text's fill
    // came within reach of after it.
    void drawEdgesAgain();

    std::vector<PageItem> page_;
    std::vector<PixelRect> pageTexts_; // the cells of the texts drawn on the page
    std::vector<PixelRect> fill_;

    CanvasState state_;
    Orientation orientation_ = Orientation::Portrait;
    bool printing_ = false;
};

// The process-wide printer that every printout draws on. Until a program
// installs its own (the Qt programs install ui::QtPrinterCanvas), it is a
// printer that is not there: starting a job throws PrinterError.
PrintCanvas& printer();
// Installs `canvas` as the process-wide printer (nullptr: back to none).
// The caller keeps it alive while installed.
void setPrinter(PrintCanvas* canvas);

// `rect` less `holes`: the parts of it no hole covers, as rectangles.
std::vector<PixelRect> subtractRects(const PixelRect& rect, const std::vector<PixelRect>& holes);

// The outline of a frame drawn in `rect` as the canvas draws it, a pixel
// wide inside its edges: top, bottom, left, right (fewer where it is that
// thin).
std::vector<PixelRect> frameOutline(const PixelRect& rect);

// A canvas that records every operation, for tests. Its texts are measured
// as if every character were equally wide (half an em unless set) and the
// cells 1.15 em high, so layouts that fit texts to their columns can be
// tested without fonts.
class RecordingCanvas : public PrintCanvas {
public:
    enum class Op { BeginJob, NewPage, EndJob, Abort, Orientation, Text, Rectangle, Picture, Edge };

    struct Entry {
        Op op;
        PixelRect rect;         // Text: left/top = the pixel asked for; Edge: the piece
        std::string text;       // Text: the text; BeginJob: the title
        platform::Picture picture;
        platform::Orientation orientation; // the orientation at that moment
        CanvasState state;      // the canvas state at that moment
        PixelRect cells;        // Text: its cells as measured
        std::vector<PixelRect> fill; // Text: what of them was filled with the brush
    };

    explicit RecordingCanvas(int dpiX = 600, int dpiY = 600) : dpiX_(dpiX), dpiY_(dpiY) {}

    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }
    int textWidth(const std::string& utf8) const override;
    int textHeight() const override;
    // The em of the current font in pixels.
    int em() const;
    // Every character's width in thousandths of the em.
    void setCharacterWidth(int permille) { characterWidth_ = permille; }
    void setResolution(int dpiX, int dpiY) { dpiX_ = dpiX; dpiY_ = dpiY; }
    int pageWidth() const override { return pageWidth_; }
    void setPageWidth(int pixels) { pageWidth_ = pixels; }
    // Makes beginJob fail as a missing printer does.
    void setAvailable(bool available) { available_ = available; }

    const std::vector<Entry>& entries() const { return entries_; }
    // Only the entries of one kind, in order.
    std::vector<Entry> entries(Op op) const;
    void clear() { entries_.clear(); }

protected:
    void deviceBeginJob(const std::string& title) override;
    void deviceNewPage() override;
    void deviceEndJob() override;
    void deviceAbort() override;
    void deviceSetOrientation(Orientation orientation) override;
    void deviceText(int x, int y, const std::string& utf8) override;
    void deviceRectangle(const PixelRect& rect) override;
    void devicePicture(const PixelRect& rect, const Picture& picture) override;
    void deviceEdge(const PixelRect& piece) override;

private:
    Entry entry(Op op) const;

    int dpiX_;
    int dpiY_;
    int pageWidth_ = 0;
    bool available_ = true;
    int characterWidth_ = 500;
    std::vector<Entry> entries_;
};

} // namespace platform
