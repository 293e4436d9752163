#pragma once
// A text shown whole in a label of fixed size: set in the label's own font
// when it fits, else in the same face made smaller, down to a floor. The
// clocks need it: the user's long time may be "02:54:15 PM IST" where the
// label was laid out for "14:54:15".
#include <QLabel>
#include <QString>

namespace ui {

// The smallest size a fitted text is set in, in points.
inline constexpr double FittedFloorPoints = 6.0;

// Sets `text` in `label`, in the font the label had before its first
// fitted text (the design font) or smaller, so it fits the label's room.
void setFittedText(QLabel* label, const QString& text);

} // namespace ui
