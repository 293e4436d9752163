#pragma once
// The printer canvas on paper: QPainter on one QPrinter that the whole
// program shares, so the printer and settings the user chose in the print
// dialog hold for the next printout too. Coordinates are printer pixels
// from the top-left corner of the printable area.
#include "platform/print_canvas.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>

#include <memory>

namespace ui {

class QtPrinterCanvas : public platform::PrintCanvas {
public:
    QtPrinterCanvas();
    ~QtPrinterCanvas() override;

    // The printer itself, for the print dialog (ui::dialogs().choosePrinter).
    QPrinter& device() { return printer_; }

    // The print dialog (ui::dialogs()) on the shared printer: any CUPS
    // printer, or a PDF file. The choice holds for the next printouts;
    // printing to a file proposes `document` as the file's name
    // (proposedPdfPath), never the last job's file. False on Cancel.
    bool choosePrinter(const QString& document);
    // The next jobs go into the PDF file `path` ("Print to file").
    void printToPdf(const QString& path);

    int dpiX() const override;
    int dpiY() const override;
    int pageWidth() const override;
    int textWidth(const std::string& utf8) const override;
    int textHeight() const override;

    // The font the canvas state stands for on this printer.
    QFont currentFont() const;

protected:
    void deviceBeginJob(const std::string& title) override;
    void deviceNewPage() override;
    void deviceEndJob() override;
    void deviceAbort() override;
    void deviceSetOrientation(platform::Orientation orientation) override;
    void deviceText(int x, int y, const std::string& utf8) override;
    void deviceRectangle(const platform::PixelRect& rect) override;
    void devicePicture(const platform::PixelRect& rect, const platform::Picture& picture) override;
    void deviceEdge(const platform::PixelRect& piece) override;
    platform::Picture devicePreparePicture(const platform::Picture& picture) override;

private:
    bool usable() const;

    QPrinter printer_;
    QPainter painter_;
};

// The font that a canvas in state `s` prints with on `device` of vertical
// resolution `dpiY`.
QFont printFont(const platform::CanvasState& s, int dpiY, const QPaintDevice& device);

// The program's printer canvas, created on first use and installed as
// platform::printer(); it lives until the QApplication ends.
QtPrinterCanvas& printerCanvas();

// The print dialog before the printout `document` ("Rejestr faktur", "KP nr
// 12/2026": what the PDF file is proposed to be called) on
// platform::printer(): on the program's Qt canvas it chooses that printer
// for this and later printouts; on any other canvas installed in its place
// (a recording one in tests) only the answer counts. False on Cancel.
bool printDialog(const QString& document);

} // namespace ui
