#pragma once
// The text of a PDF a printout was written into, through pdftotext.
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace invoices {

// Runs of blanks and line ends made one blank.
inline QString tekstPdf(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
    static const QRegularExpression odstepy(R"(\s+)");
    return QString::fromUtf8(p.readAllStandardOutput()).replace(odstepy, " ");
}

} // namespace invoices
