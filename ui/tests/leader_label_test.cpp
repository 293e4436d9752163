/*
 * Tests LeaderLabel, a label whose caption is words followed by a run of dots. It sizes itself as
 * the words alone, shows as many dots as fit the width it gets, gives screen readers only the
 * words, and paints the shown text rather than the clipped caption.
 */
#include "ui/leader_label.h"
#include "ui/testing/layout_check.h"

#include <QAccessible>
#include <QGridLayout>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString podpis = QStringLiteral("Liczba rat......................................................");

TEST(LeaderLabel, TheWordsStayWholeAndTheDotsFillTheWidthGiven)
{
    QWidget okno;
    auto* l = new ui::LeaderLabel(podpis, &okno);
    EXPECT_EQ(l->text(), podpis);
    EXPECT_EQ(l->words(), "Liczba rat");
    QLabel same("Liczba rat");
    // The size hint matches a plain QLabel holding just the words, so the dots never widen a
    // window.
    EXPECT_EQ(l->sizeHint(), same.sizeHint()) << "no window grows for the dots";
    EXPECT_EQ(l->minimumSizeHint(), l->sizeHint());

    const QFontMetrics fm = l->fontMetrics();
    // Widths run from the words' width to 20 pixels past the full caption, in steps of 3, checking
    // the dot count at each.
    for (int szerokosc = l->sizeHint().width(); szerokosc <= fm.horizontalAdvance(podpis) + 20; szerokosc += 3) {
        l->resize(szerokosc, l->sizeHint().height());
        const QString widac = l->shownText();
        EXPECT_TRUE(podpis.startsWith(widac)) << widac.toStdString();
        EXPECT_TRUE(widac.startsWith("Liczba rat")) << szerokosc;
        EXPECT_LE(fm.horizontalAdvance(widac), szerokosc);
        // As many dots as fit: one more would not.
        if (widac != podpis) {
            // The count is maximal: one more dot would overflow the width.
            EXPECT_GT(fm.horizontalAdvance(widac + "."), szerokosc);
        }
        EXPECT_EQ(ui::layoutFaults(&okno), std::vector<std::string>{}) << szerokosc;
    }
    l->resize(fm.horizontalAdvance(podpis) + 20, l->height());
    EXPECT_EQ(l->shownText(), podpis) << "with room, the caption as it is written";
}

TEST(LeaderLabel, AScreenReaderHearsTheWordsAlone)
{
    QWidget okno;
    auto* l = new ui::LeaderLabel(podpis, &okno);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(l);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name), "Liczba rat");
}

TEST(LeaderLabel, InARowTheDotsLeadUpToTheFigure)
{
    QWidget okno;
    auto* siatka = new QGridLayout(&okno);
    auto* l = new ui::LeaderLabel(podpis, &okno);
    auto* wartosc = new QLabel("12", &okno);
    wartosc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    siatka->addWidget(l, 0, 0);
    siatka->addWidget(wartosc, 0, 1);
    okno.resize(400, 40);
    okno.show();
    // The grid gives the row's spare width to the leader label, so at 400 pixels it shows more
    // than ten dots.
    EXPECT_GT(l->width(), wartosc->width()) << "the row's extra width goes to the dots";
    EXPECT_GT(l->shownText().size(), QString("Liczba rat..........").size());
    // What is drawn is the words and the dots, not the clipped whole caption.
    QImage obraz(l->size(), QImage::Format_ARGB32);
    obraz.fill(Qt::white);
    l->render(&obraz);
    // Finds the rightmost column with a pixel darker than gray 160 on the white background; it
    // must lie past the words, so dots were drawn, and inside the label.
    int ostatniaKolumna = -1;
    for (int x = 0; x < obraz.width(); ++x)
        for (int y = 0; y < obraz.height(); ++y)
            if (qGray(obraz.pixel(x, y)) < 160)
                ostatniaKolumna = x;
    EXPECT_GT(ostatniaKolumna, l->fontMetrics().horizontalAdvance("Liczba rat"));
    EXPECT_LT(ostatniaKolumna, l->width());
}

} // namespace
