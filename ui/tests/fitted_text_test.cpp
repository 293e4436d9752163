/*
 * Tests setFittedText on a bold 16-point label sized for "14:54:15". Each text must be shown whole
 * within the contents rectangle, in the design family and weight. The point size must be smaller
 * exactly when the case says the text does not fit at the design size.
 */
#include "ui/fitted_text.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// Unclipped advance of the whole text in the label's current font, in fractional pixels, so a
// shrunk font is measured as it was set.
double width(const QLabel& label) { return QFontMetricsF(label.font()).horizontalAdvance(label.text()); }

} // namespace

// A clock laid out for "14:54:15" shows a longer time whole, smaller, and
// its own size again once the text fits.
TEST(FittedText, ALongerTextIsSetSmallerUntilItFitsAndTheDesignFontComesBack)
{
    QLabel label;
    QFont design = label.font();
    design.setPointSizeF(16);
    design.setBold(true);
    label.setFont(design);
    label.setGeometry(0, 0, QFontMetricsF(design).horizontalAdvance("14:54:15") + 4, 40);
    struct Case {
        const char* text;
        bool smaller;
    };
    const Case cases[] = {
        {"14:54:15", false},
        {"02:54:15 PM IST", true},
        {"UTC 02:54:15 م", true},
        {"14:54:16", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ui::setFittedText(&label, QString::fromUtf8(c.text));
        EXPECT_EQ(label.text(), QString::fromUtf8(c.text));
        EXPECT_LE(width(label), label.contentsRect().width());
        EXPECT_EQ(label.font().family(), design.family());
        EXPECT_EQ(label.font().bold(), design.bold());
        // The last case comes after two shrunk ones, so it proves the design size is restored
        // rather than kept.
        EXPECT_EQ(label.font().pointSizeF() < design.pointSizeF(), c.smaller);
    }
}
