#pragma once
// A page of a PDF a printout was written into, as a printer driver
// rasterises it: poppler's pdftoppm, without anti-aliasing, in grey.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace ui {

// Page `page` (from 1) of `pdf` at `dpi` dots per inch; a null image when
// it could not be rendered.
inline QImage pdfPage(const QString& pdf, int dpi, int page = 1)
{
    const QString stem = QDir::current().absoluteFilePath(QString("raster-%1-%2").arg(dpi).arg(page));
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page),
                         "-gray", "-aa", "no", "-aaVector", "no", "-singlefile", pdf, stem});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdftoppm (poppler-utils) is needed";
    EXPECT_EQ(p.exitCode(), 0) << pdf.toStdString();
    return QImage(stem + ".pgm");
}

} // namespace ui
