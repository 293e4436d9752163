/*
 * Shrinks a label's design font in half-point steps until the text fits the contents width less
 * margins and indent, never below the floor. The design font is stored on the label at the first
 * call, so later calls start from it, not from a shrunk font.
 */
#include "ui/fitted_text.h"

#include <QFontMetricsF>
#include <QVariant>

#include <algorithm>

namespace ui {

namespace {

constexpr const char* DesignFont = "tamselDesignFont";

} // namespace

void setFittedText(QLabel* label, const QString& text)
{
    QVariant stored = label->property(DesignFont);
    if (!stored.isValid()) {
        stored = QVariant::fromValue(label->font());
        label->setProperty(DesignFont, stored);
    }
    QFont font = stored.value<QFont>();
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const double room = label->contentsRect().width() - 2 * label->margin() - indent;
    // Ends at the floor even when the text is still too wide.
    while (font.pointSizeF() > FittedFloorPoints && QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setPointSizeF(std::max(FittedFloorPoints, font.pointSizeF() - 0.5));
    if (label->font() != font)
        label->setFont(font);
    if (label->text() != text)
        label->setText(text);
}

} // namespace ui
