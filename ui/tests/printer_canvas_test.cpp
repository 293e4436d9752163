#include "ui/printer_canvas.h"

#include "platform/io_error.h"
#include "platform/testing/temp_dir.h"
#include "ui/dialogs.h"
#include "ui/testing/scripted_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax; // points from the page's top-left corner
};

// The words of a PDF with their boxes, through poppler's pdftotext.
std::vector<Word> words(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        out.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                       m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return out;
}

int pages(const QString& pdf)
{
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(60000);
    static const QRegularExpression re(R"(Pages:\s+(\d+))");
    auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class QtPrinterCanvasTest : public testing_support::TempDirTest {
protected:
    QtPrinterCanvasTest()
    {
        pdf = QDir::current().absoluteFilePath("out.pdf");
        canvas.printToPdf(pdf);
        canvas.device().setResolution(600);
    }
    // Top-left corner of the printable area on the page, in points.
    QPointF origin()
    {
        return canvas.device().pageLayout().paintRect(QPageLayout::Point).topLeft();
    }

    ui::QtPrinterCanvas canvas;
    QString pdf;
};

} // namespace

// Text is placed by the top-left corner of its cell: on paper the top of
// the letters' cell stands where asked, not the baseline.
TEST_F(QtPrinterCanvasTest, TextLandsWithItsTopLeftCornerWhereAsked)
{
    ASSERT_EQ(canvas.dpiX(), 600);
    ASSERT_EQ(canvas.dpiY(), 600);
    canvas.beginJob("Lista klientów");
    canvas.setFontFace("DejaVu Sans");
    canvas.setFontHeight(-300); // 36 points
    canvas.text(600, 1200, "Kowalski"); // 1 inch across, 2 inches down
    canvas.setFontFace("");
    canvas.setFontHeight(-83); // 10 points
    canvas.setFontStyle(platform::StyleBold);
    canvas.text(1200, 2400, "Zażółć");
    canvas.endJob();

    const auto w = words(pdf);
    ASSERT_EQ(w.size(), 2u);
    const QPointF o = origin();
    EXPECT_EQ(w[0].text, "Kowalski");
    EXPECT_NEAR(w[0].xMin, o.x() + 72, 1.5);
    EXPECT_NEAR(w[0].yMin, o.y() + 144, 1.5); // the baseline would be ~29 pt lower
    EXPECT_GT(w[0].yMax - w[0].yMin, 30);
    EXPECT_EQ(w[1].text, "Zażółć");
    EXPECT_NEAR(w[1].xMin, o.x() + 144, 1.5);
    EXPECT_NEAR(w[1].yMin, o.y() + 288, 1.5);
    EXPECT_LT(w[1].yMax - w[1].yMin, 15);
}

TEST_F(QtPrinterCanvasTest, PagesAndLandscape)
{
    canvas.setOrientation(platform::Orientation::Landscape);
    canvas.beginJob("t");
    EXPECT_THROW(canvas.setOrientation(platform::Orientation::Portrait), platform::PrinterError);
    canvas.text(600, 600, "one");
    canvas.newPage();
    canvas.text(600, 600, "two");
    canvas.endJob();
    EXPECT_EQ(pages(pdf), 2);
    const auto w = words(pdf);
    ASSERT_EQ(w.size(), 2u);
    const QRectF page = canvas.device().pageLayout().fullRect(QPageLayout::Point);
    EXPECT_GT(page.width(), page.height());
}

// Text cells are filled with the brush and cover a frame drawn before.
TEST_F(QtPrinterCanvasTest, TextCoversWhatLiesUnder)
{
    canvas.device().setResolution(72);
    canvas.beginJob("t");
    canvas.setBrush(platform::ColourBlack);
    canvas.rectangle({0, 0, 200, 100});
    canvas.setBrush(platform::ColourWhite);
    canvas.setFontHeight(-40);
    canvas.text(10, 10, "    "); // blanks: only the cells show
    canvas.setBrushClear();
    canvas.text(10, 60, "    ");
    canvas.endJob();

    QProcess p;
    p.start("pdftoppm", {"-r", "72", "-gray", "-singlefile", pdf, "page"});
    ASSERT_TRUE(p.waitForFinished(60000));
    QImage image("page.pgm");
    ASSERT_FALSE(image.isNull());
    const QPoint o = origin().toPoint();
    EXPECT_GT(qGray(image.pixel(o + QPoint(30, 25))), 200);  // covered: white
    EXPECT_LT(qGray(image.pixel(o + QPoint(30, 75))), 50);   // clear brush: black
    EXPECT_LT(qGray(image.pixel(o + QPoint(150, 25))), 50);  // beside the text: black
}

// A text's cells are filled with the brush, but never over a text printed
// before it on the page: a line written close under another leaves the
// tails of the line above (the "g" of "Długa") as they are.
TEST_F(QtPrinterCanvasTest, ATextsFillLeavesTheTextsBeforeIt)
{
    canvas.device().setResolution(72);
    canvas.beginJob("t");
    canvas.setFontHeight(-40);
    canvas.setBrush(platform::ColourBlack);
    canvas.text(10, 10, "    "); // blanks: only the cells show
    canvas.setBrush(platform::ColourWhite);
    canvas.text(10, 30, "    ");
    canvas.newPage();
    canvas.setBrush(platform::ColourBlack);
    canvas.rectangle({0, 0, 200, 100});
    canvas.setBrush(platform::ColourWhite);
    canvas.text(10, 30, "    "); // a new page: nothing of the first is kept
    canvas.endJob();

    QProcess p;
    p.start("pdftoppm", {"-r", "72", "-gray", pdf, "page"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage first("page-1.pgm"), second("page-2.pgm");
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    const QPoint o = origin().toPoint();
    EXPECT_LT(qGray(first.pixel(o + QPoint(30, 20))), 50);  // the first text alone
    EXPECT_LT(qGray(first.pixel(o + QPoint(30, 45))), 50);  // where both stand: the first's
    EXPECT_GT(qGray(first.pixel(o + QPoint(30, 65))), 200); // the second's own
    EXPECT_GT(qGray(second.pixel(o + QPoint(30, 45))), 200);
}

TEST_F(QtPrinterCanvasTest, NoUsablePrinterRefusesTheJob)
{
    canvas.printToPdf({});
    EXPECT_THROW(canvas.beginJob("t"), platform::PrinterError);
    EXPECT_FALSE(canvas.printing());
    canvas.printToPdf(pdf);
    canvas.beginJob("t");
    canvas.text(0, 0, "x");
    canvas.abort();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(QtPrinterCanvasTest, MissingPictureFileIsAnIoError)
{
    canvas.beginJob("t");
    EXPECT_THROW(canvas.picture({0, 0, 10, 10}, platform::Picture::file("logo.jpg")), platform::IoError);
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    red.save("logo.png");
    canvas.picture({0, 0, 600, 600}, platform::Picture::file("LOGO.png"));
    canvas.endJob();
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST(PrinterCanvas, TheProgramsCanvasIsTheProcessPrinter)
{
    ui::QtPrinterCanvas& c = ui::printerCanvas();
    EXPECT_EQ(&platform::printer(), &c);
    EXPECT_EQ(&ui::printerCanvas(), &c);
}

// The print dialog works on the shared printer, and its choice holds for the
// next printout.
TEST_F(QtPrinterCanvasTest, PrintDialogChoiceHoldsBetweenPrintouts)
{
    const QString chosen = QDir::current().absoluteFilePath("wybrany.pdf");
    {
        ui::ScriptedDialogs dialogs;
        dialogs.answerPrinter(false);
        EXPECT_FALSE(canvas.choosePrinter("t"));
        dialogs.answerPrinter(true, [&](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(chosen);
        });
        EXPECT_TRUE(canvas.choosePrinter("t"));
        canvas.beginJob("t");
        EXPECT_THROW(canvas.choosePrinter("t"), platform::PrinterError);
        canvas.endJob();
    }
    ASSERT_TRUE(QFile::remove(chosen));
    canvas.beginJob("t");
    canvas.text(0, 0, "again");
    canvas.endJob();
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_FALSE(QFile::exists(pdf));
}

// Every job proposes a file of its own name in the user's documents, never
// the file the last job went into.
TEST_F(QtPrinterCanvasTest, PrintingToAFileProposesTheDocumentsOwnName)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QDir::currentPath().toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir::current().absoluteFilePath("config").toUtf8());
    ASSERT_TRUE(QDir::current().mkpath("Documents"));
    const QString documents = QDir::current().absoluteFilePath("Documents");
    EXPECT_EQ(ui::proposedPdfPath("Rejestr faktur"), documents + "/Rejestr faktur.pdf");
    EXPECT_EQ(ui::proposedPdfPath("KP nr 12/2026"), documents + "/KP nr 12-2026.pdf");
    EXPECT_EQ(ui::proposedPdfPath("../..\\x\n"), documents + "/-..-x.pdf");
    EXPECT_EQ(ui::proposedPdfPath("  "), documents + "/wydruk.pdf");
    EXPECT_EQ(ui::proposedPdfPath("Przewodnik po bazie adresowej."), documents + "/Przewodnik po bazie adresowej.pdf");
    {
        ui::ScriptedDialogs dialogs;
        dialogs.answerPrinter(true);
        EXPECT_TRUE(canvas.choosePrinter("Lista firm"));
        EXPECT_EQ(canvas.device().outputFileName(), documents + "/Lista firm.pdf");
        EXPECT_EQ(canvas.device().docName(), "Lista firm");
        dialogs.answerPrinter(false);
        EXPECT_FALSE(canvas.choosePrinter("KP nr 3"));
        EXPECT_EQ(canvas.device().outputFileName(), documents + "/KP nr 3.pdf");
    }
    // With no documents folder, the home folder.
    ASSERT_TRUE(QDir(documents).removeRecursively());
    EXPECT_EQ(ui::proposedPdfPath("Koperta"), QDir::current().absoluteFilePath("Koperta.pdf"));
    qputenv("HOME", home);
    qunsetenv("XDG_CONFIG_HOME");
}

// The real dialog shows the proposal in its file field also while a printer
// of the system is chosen.
TEST(PrintDialog, TheFileFieldHoldsTheProposal)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setDocName("Opis firmy Alfa");
    QString shown = "(no dialog)";
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(w)) {
                if (auto* field = d->findChild<QLineEdit*>("filename"))
                    shown = field->text();
                d->reject();
            }
    });
    ui::QtDialogs dialogs;
    EXPECT_FALSE(dialogs.choosePrinter(printer));
    if (printer.outputFormat() == QPrinter::PdfFormat)
        GTEST_SKIP() << "no printer of the system: the dialog prints to a file";
    EXPECT_EQ(shown, ui::proposedPdfPath("Opis firmy Alfa"));
}

TEST_F(QtPrinterCanvasTest, AFileThatCannotBeWrittenIsNamed)
{
    const QString zly = QDir::current().absoluteFilePath("brak/out.pdf");
    canvas.printToPdf(zly);
    try {
        canvas.beginJob("t");
        FAIL() << "the job began";
    } catch (const platform::PrinterError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + zly.toStdString());
    }
    EXPECT_FALSE(canvas.printing());
}

// The canvas's colours reach the paper from a job's first drawing on: after
// a job in red, a black frame drawn first in the next job is black, not the
// last job's red, and so is the text after it.
TEST_F(QtPrinterCanvasTest, ANewJobDrawsInItsOwnColoursFromTheFirstDrawing)
{
    canvas.device().setResolution(72);
    for (platform::Colour kolor : {platform::Colour{0x0000FF}, platform::ColourBlack}) {
        canvas.setFontColour(kolor);
        canvas.setPenColour(kolor);
        canvas.setFontHeight(-40);
        canvas.beginJob("t");
        canvas.rectangle({10, 60, 200, 100});
        canvas.text(10, 10, "MMMM");
        canvas.endJob();
    }
    QProcess p;
    p.start("pdftoppm", {"-r", "72", "-singlefile", pdf, "page"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QImage image("page.ppm");
    ASSERT_FALSE(image.isNull());
    const QPoint o = origin().toPoint();
    int tekst = 0, ramka = 0, czerwone = 0;
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 210; ++x) {
            const QRgb c = image.pixel(o + QPoint(x, y));
            czerwone += qRed(c) - qGreen(c) > 40;
            if (qGray(c) < 100)
                ++(y < 60 ? tekst : ramka);
        }
    EXPECT_EQ(czerwone, 0);
    EXPECT_GT(tekst, 100);
    EXPECT_GT(ramka, 100);
}
