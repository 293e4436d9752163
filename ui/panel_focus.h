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
// finished (so controls it enables again can take it). A grid's open cell
// editor counts as its grid.
//
// While it is shown it is the only part of its window the user reaches:
// Tab, Shift+Tab and a button's arrow keys move only among its own
// controls; no key, mnemonic (Alt+letter) or mouse click reaches a control
// it covers (nor the list behind it), and the focus never goes there; the
// window's menu items are disabled, all but those marked with staysUsable.
// Hidden, it enables again exactly the menu items it disabled; it changes
// nothing else, so the window's own rules (its timer enabling the list)
// keep running underneath. A mnemonic shared with a covered control is the
// panel's alone.
#include <QWidget>

class QAction;

namespace ui {

void takesKeyboard(QWidget* panel, QWidget* first = nullptr);

// What stays usable while a panel is open over its window: a menu item that
// neither opens a panel nor acts on the covered entry (leaving the program,
// the clock, a manual), a control outside the panels that only starts
// another program.
void staysUsable(QAction* item);
void staysUsable(QWidget* control);

// The panel open over `window` (the one shown last), if any.
QWidget* openPanel(const QWidget* window);

// Moves the focus on from `from` as Tab (forward) or Shift+Tab would: among
// the controls of its open panel, else of its window.
void moveFocusOn(QWidget* from, bool forward);

// The keys every window of the programs answers alike; installed once, by
// the first named control or panel. Enter presses the focused push or tool
// button as Space does (where Enter has a meaning of its own -- a grid, a
// list, an edit -- the focus is not on a button and it keeps it).
void installKeyboardRules();

} // namespace ui
