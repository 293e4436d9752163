#pragma once
// Grid helpers.
class QAbstractItemView;

namespace ui {

// Commits the cell editor still open in `view`, if any, into the model and
// closes it, so a handler that reads the grid sees the text last typed.
void commitOpenEditor(QAbstractItemView* view);

} // namespace ui
