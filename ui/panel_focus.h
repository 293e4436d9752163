#pragma once
// Panels that open over a window (filter, printout set-up, pickers, the
// start panel ...) and take the keyboard while they are shown:
//
//   ui::takesKeyboard(Panel12);             // once, when the panel is built
//   ui::takesKeyboard(Panel3, SpeedButton10); // with the control to focus
//
// Whenever the panel is shown it takes the focus (the given control, else
// its first control in tab order) and remembers where the focus was; when
// it is hidden the focus goes back there, once the handler that hid it has
// finished (so controls it enables again can take it). While it is shown,
// Tab and Shift+Tab move only among its own controls: never onto a control
// behind it. A grid's open cell editor counts as its grid.
#include <QWidget>

namespace ui {

void takesKeyboard(QWidget* panel, QWidget* first = nullptr);

} // namespace ui
