// Writes one manual as a PDF from its HTML source, at build time:
//   tamsel_instrukcja_pdf <source.html> <target.pdf>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source.html> <target.pdf>\n", argv[0]);
        return 2;
    }
    const QString zrodlo = QString::fromLocal8Bit(argv[1]);
    const QString cel = QString::fromLocal8Bit(argv[2]);
    // No display is needed to lay out text.
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    QFile plik(zrodlo);
    if (!plik.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextDocument dokument;
    QFont czcionka = dokument.defaultFont();
    czcionka.setPointSize(11);
    dokument.setDefaultFont(czcionka);
    dokument.setHtml(QString::fromUtf8(plik.readAll()));

    QPdfWriter pdf(cel);
    // The document lays out in screen pixels; the same resolution keeps its
    // point sizes true on the page.
    pdf.setResolution(96);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(dokument.toPlainText().section('\n', 0, 0));
    pdf.setCreator("Tamsel");
    dokument.setPageSize(pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
    dokument.print(&pdf);
    return QFile::exists(cel) ? 0 : 1;
}
