#pragma once
// Panels that open over a window (filter, printout set-up, pickers, the
// start panel, help ...):
//
//   ui::panelOverWindow(Panel12);                // once, when the panel is built
//   ui::panelOverWindow(Panel3, SpeedButton10);  // with the control to focus
//
// Whenever the panel is shown it takes the focus (the given control, else
// its first control from the top left) and remembers the control the user
// was on: the one focused when the action that opened the panel began,
// before that action disabled it. When the panel is hidden the focus goes
// back there, once the handler that hid it has finished (so controls it
// enables again can take it); where that control cannot take the focus, or
// deletes, saves or ends (noFocusBack), to the window's list
// (focusFallback), else on to the next control that does none of that. A grid's open cell editor counts
// as its grid.
//
// While it is shown it seals what it covers: every control lying mostly
// under it is disabled (a container wholly under it as a whole; the cells
// of a grid one by one), and so is every control of the window that opens
// a panel (opensPanel). Disabled, they are refused alike to the mouse, the
// keyboard and a screen reader; everything else of the window stays as the
// window's own rules leave it, and works. Hidden, the panel gives each
// sealed control back the state the window last gave it. The window's menu
// items are disabled as well, all but those marked with staysUsable, and
// enabled again when the last panel over the window closes.
#include <QWidget>

class QAction;

namespace ui {

void panelOverWindow(QWidget* panel, QWidget* first = nullptr);

// When `panel` closes the focus goes to `control` (a grid: the cell it was
// opened for), not to the control the user was on when it opened.
void givesFocusBackTo(QWidget* panel, QWidget* control);

// A control that opens a panel of its window: disabled while any panel is
// open over it, so panels never pile up.
void opensPanel(QWidget* control);

// The list of a window, where the focus goes back when a panel closes and
// the control the user was on cannot take it.
void focusFallback(QWidget* list);

// A button that deletes, saves or ends: a closing panel never gives it the
// focus (Enter, Enter must not delete), even if the user was on it; the
// focus goes to the list, or on to the next control, instead.
void noFocusBack(QWidget* control);

// A menu item that stays usable while a panel is open over its window: one
// that neither opens a panel nor acts on the covered entry (leaving the
// program, the clock, a manual, another window).
void staysUsable(QAction* item);

// How a window's own rules (its timer, a handler that may run beside an
// open panel) enable or disable a control: the state is taken at once, or,
// while a panel seals the control, kept for the moment the panel closes.
// A plain setEnabled(false) on a sealed control goes unseen (it is disabled
// already), and the closing panel would enable it again.
void setUsable(QWidget* control, bool usable);

// Whether an open panel holds `control` disabled.
bool sealed(const QWidget* control);

// The panel open over `window` (the one shown last), if any.
QWidget* openPanel(const QWidget* window);

// Moves the focus on from `from` as Tab (forward) or Shift+Tab would, among
// the controls of its window that take it.
void moveFocusOn(QWidget* from, bool forward);

// The keys every window of the programs answers alike; installed once, by
// the first named control or panel. Enter presses the focused push or tool
// button as Space does (where Enter has a meaning of its own -- a grid, a
// list, an edit -- the focus is not on a button and it keeps it).
void installKeyboardRules();

} // namespace ui
