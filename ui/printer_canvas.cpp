#include "ui/printer_canvas.h"

#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "ui/dialogs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPen>

#include <cerrno>
#include <cmath>

namespace ui {

QtPrinterCanvas::QtPrinterCanvas() : printer_(QPrinter::HighResolution) {}

QtPrinterCanvas::~QtPrinterCanvas()
{
    if (painter_.isActive())
        painter_.end();
}

bool QtPrinterCanvas::choosePrinter(const QString& document)
{
    if (printing())
        throw platform::PrinterError(platform::PrintingInProgressText);
    printer_.setDocName(document);
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        printer_.setOutputFileName(proposedPdfPath(document));
    return dialogs().choosePrinter(printer_);
}

void QtPrinterCanvas::printToPdf(const QString& path)
{
    if (printing())
        throw platform::PrinterError(platform::PrintingInProgressText);
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
}

int QtPrinterCanvas::dpiX() const { return printer_.logicalDpiX(); }
int QtPrinterCanvas::dpiY() const { return printer_.logicalDpiY(); }

int QtPrinterCanvas::pageWidth() const
{
    return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

bool QtPrinterCanvas::usable() const
{
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        return !printer_.outputFileName().isEmpty();
    return printer_.isValid() && !printer_.printerName().isEmpty();
}

void QtPrinterCanvas::deviceBeginJob(const std::string& title)
{
    if (!usable())
        throw platform::PrinterError(platform::NoPrinterText);
    printer_.setDocName(QString::fromStdString(title));
    if (!painter_.begin(&printer_)) {
        // Into a file, the file is what failed: say which.
        if (printer_.outputFormat() == QPrinter::PdfFormat)
            throw platform::PrinterError("Cannot create file " + printer_.outputFileName().toStdString());
        throw platform::PrinterError(platform::NoPrinterText);
    }
    // The painter begins each job with its default pen, brush and font but
    // does not hand them to the printer's engine, which still holds the last
    // job's (or, in a fresh program, a hairline pen of its own): a black pen,
    // equal to the default, would draw the job's first frame in the last
    // job's colour. The first drawing gives the engine the whole state.
    if (QPaintEngine* engine = painter_.paintEngine(); engine && !engine->isExtended())
        engine->setDirty(QPaintEngine::DirtyPen | QPaintEngine::DirtyBrush | QPaintEngine::DirtyFont
                         | QPaintEngine::DirtyBackground | QPaintEngine::DirtyBackgroundMode);
}

void QtPrinterCanvas::deviceNewPage()
{
    printer_.newPage();
}

void QtPrinterCanvas::deviceEndJob()
{
    // A job the printer did not take is no printed document (a cash
    // document's number stays unused).
    if (!painter_.end())
        throw platform::PrinterError(platform::PrintJobFailedText);
}

void QtPrinterCanvas::deviceAbort()
{
    printer_.abort();
    if (painter_.isActive())
        painter_.end();
    // A dropped job leaves no half a document behind.
    if (printer_.outputFormat() == QPrinter::PdfFormat)
        QFile::remove(printer_.outputFileName());
}

void QtPrinterCanvas::deviceSetOrientation(platform::Orientation orientation)
{
    printer_.setPageOrientation(orientation == platform::Orientation::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
}

QFont QtPrinterCanvas::currentFont() const
{
    return printFont(state(), dpiY(), printer_);
}

QFont printFont(const platform::CanvasState& s, int dpiY, const QPaintDevice& device)
{
    QFont font;
    if (!s.fontFace.empty())
        font.setFamily(QString::fromStdString(s.fontFace));
    // Qt's pixel size is the em height, the character height without
    // internal leading that a negative height asks for. A positive height
    // is the whole cell (ascent + descent): scale the em to fit it. 0 is
    // the printer's default, 10 points.
    const int dpi = dpiY > 0 ? dpiY : 96;
    if (s.fontHeight < 0) {
        font.setPixelSize(-s.fontHeight);
    } else if (s.fontHeight > 0) {
        font.setPixelSize(s.fontHeight);
        const int cell = QFontMetrics(font, &device).height();
        if (cell > 0)
            font.setPixelSize(std::max(1, int(std::lround(double(s.fontHeight) * s.fontHeight / cell))));
    } else {
        font.setPixelSize(std::max(1, int(std::lround(10.0 * dpi / 72))));
    }
    font.setBold(s.fontStyle & platform::StyleBold);
    font.setItalic(s.fontStyle & platform::StyleItalic);
    font.setUnderline(s.fontStyle & platform::StyleUnderline);
    font.setStrikeOut(s.fontStyle & platform::StyleStrikeOut);
    return font;
}

int QtPrinterCanvas::textWidth(const std::string& utf8) const
{
    return QFontMetrics(currentFont(), &printer_).horizontalAdvance(QString::fromStdString(utf8));
}

int QtPrinterCanvas::textHeight() const
{
    return QFontMetrics(currentFont(), &printer_).height();
}

void QtPrinterCanvas::deviceText(int x, int y, const std::string& utf8)
{
    const QString text = QString::fromStdString(utf8);
    const QFont font = currentFont();
    const QFontMetrics metrics(font, &printer_);
    // The cells first, so the text covers what lies under it (but no text
    // written before it).
    for (const platform::PixelRect& r : textFill())
        painter_.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), colorFromStored(state().brush.colour));
    painter_.setFont(font);
    painter_.setPen(colorFromStored(state().fontColour));
    // Qt places text by its baseline; the canvas promises the top-left
    // corner of the cell.
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
}

void QtPrinterCanvas::deviceRectangle(const platform::PixelRect& r)
{
    const platform::Brush& brush = state().brush;
    painter_.setPen(QPen(colorFromStored(state().penColour), 1));
    painter_.setBrush(brush.clear ? QBrush(Qt::NoBrush) : QBrush(colorFromStored(brush.colour)));
    // The outline lies inside the rectangle; right and bottom are exclusive.
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    painter_.drawRect(QRect(r.left, r.top, std::max(0, w - 1), std::max(0, h - 1)));
}

void QtPrinterCanvas::deviceEdge(const platform::PixelRect& r)
{
    painter_.fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), colorFromStored(state().penColour));
}

platform::Picture QtPrinterCanvas::devicePreparePicture(const platform::Picture& picture)
{
    // Read now, through the one open of the tree's files (never a FIFO or a
    // device): a missing file fails the call that asked for the picture.
    if (picture.source == platform::Picture::Source::File)
        return platform::Picture::bytes(platform::readAll(picture.data));
    return picture;
}

void QtPrinterCanvas::devicePicture(const platform::PixelRect& r, const platform::Picture& picture)
{
    // The bytes, read when the picture was asked for; decoded no larger
    // than it is drawn.
    QByteArray bytes(picture.data.data(), qsizetype(picture.data.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const QSize target(std::max(1, r.right - r.left), std::max(1, r.bottom - r.top));
    if (size.isValid() && (size.width() > target.width() || size.height() > target.height()))
        reader.setScaledSize(size.scaled(target, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (!image.isNull())
        painter_.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), image);
}

QtPrinterCanvas& printerCanvas()
{
    static QtPrinterCanvas* canvas = nullptr;
    if (!canvas) {
        canvas = new QtPrinterCanvas;
        platform::setPrinter(canvas);
        // The QPrinter goes with the application, not after it.
        qAddPostRoutine([] {
            platform::setPrinter(nullptr);
            delete canvas;
            canvas = nullptr;
        });
    }
    return *canvas;
}

bool printDialog(const QString& document)
{
    if (auto* qt = dynamic_cast<QtPrinterCanvas*>(&platform::printer()))
        return qt->choosePrinter(document);
    if (platform::printer().printing())
        throw platform::PrinterError(platform::PrintingInProgressText);
    QPrinter scratch(QPrinter::HighResolution);
    return dialogs().choosePrinter(scratch);
}

} // namespace ui
