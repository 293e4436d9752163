#pragma once
// The text of a PDF a printout was written into, through pdftotext.
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace ui {

// Runs of blanks and line ends made one blank.
inline QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    EXPECT_EQ(p.exitCode(), 0) << pdf.toStdString();
    static const QRegularExpression odstepy(R"(\s+)");
    return QString::fromUtf8(p.readAllStandardOutput()).replace(odstepy, " ");
}

} // namespace ui
