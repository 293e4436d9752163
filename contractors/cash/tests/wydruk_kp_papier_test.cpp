// The cash document as it comes off a printer: printed into a PDF by the Qt
// printer at its own resolution and rasterised as a driver does, coarser
// than the PDF was written.
#include "contractors/cash/wydruk_kp.h"

#include "common/fonts/fonty.h"
#include "common/fonts/testing/printout_test.h"
#include "platform/testing/temp_dir.h"
#include "ui/printer_canvas.h"
#include "ui/testing/pdf_raster.h"

#include <QDir>
#include <QPageLayout>

#include <cmath>

#include <gtest/gtest.h>

using namespace kasa;

namespace {

class WydrukKpPapier : public testing_support::TempDirTest {
protected:
    void SetUp() override { dir.mkdirs({"FONT"}); }
    void TearDown() override { common::resetFonty(); }
};

// Whether the pixel at (x, y) of `page` or one beside it above or below is
// dark: a thin line, wherever the rasteriser rounds it to.
bool ciemnyWPionie(const QImage& page, int x, int y)
{
    for (int r = y - 1; r <= y + 1; ++r)
        if (r >= 0 && r < page.height() && qGray(page.pixel(x, r)) < 160)
            return true;
    return false;
}

} // namespace

// The words line stands right under the grid's tenth row: its background
// must not take away that row's bottom line at any resolution the page is
// rasterised at, in either copy, black or in colour, KP or KW.
TEST_F(WydrukKpPapier, TheWordsLineLeavesTheTenthRowsBottomLineWhole)
{
    for (const auto& font : {testing_support::fontsToCheck().front(), testing_support::fontsToCheck().back()}) {
        for (std::uint8_t tryb : {KP, KW}) {
            for (bool kolor : {false, true}) {
                SCOPED_TRACE(testing_support::fontName(font) + (tryb == KP ? " KP" : " KW") + (kolor ? " colour" : " black"));
                testing_support::usePrintFont(font);
                const QString pdf = QDir::current().absoluteFilePath("kp.pdf");
                ui::QtPrinterCanvas canvas;
                canvas.printToPdf(pdf);
                DokumentKp dok;
                dok.tryb = tryb;
                dok.kolor = kolor;
                dok.numer = "12";
                dok.data = "2026-12-15";
                dok.linie.tytulem[9] = "Zaliczka";
                dok.linie.kwota[9] = "   12.01";
                dok.razem = "   12.01";
                common::print::Drukarka d(canvas);
                DrukujDokumentKp(d, dok);

                const QPointF origin = canvas.device().pageLayout().paintRect(QPageLayout::Inch).topLeft();
                for (int dpi : {300, 200, 150, 100}) {
                    SCOPED_TRACE(std::to_string(dpi) + " dpi");
                    const QImage page = ui::pdfPage(pdf, dpi);
                    ASSERT_FALSE(page.isNull());
                    auto px = [&](double units, double inch) { return int(std::floor((inch + units / 25.0) * dpi)); };
                    for (int y0 : {0, 140}) {
                        // The line is the last printer pixel row above y0 + 95 units.
                        const double linia = origin.y() + (y0 + 95) / 25.0 - 0.5 / canvas.dpiY();
                        const int y = int(std::floor(linia * dpi));
                        int przerwy = 0;
                        for (int x = px(10, origin.x()); x < px(150, origin.x()); ++x)
                            przerwy += !ciemnyWPionie(page, x, y);
                        EXPECT_EQ(przerwy, 0) << "copy at " << y0;
                    }
                }
            }
        }
    }
}
