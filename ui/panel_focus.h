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
// items follow the same rule: an item that opens a panel (opensPanel) is
// disabled, and under a panel that edits the entry shown (editsEntry) so is
// an item that would load, replace or reorder that entry (changesEntry);
// every other item stays usable. A menu or submenu left with no usable
// item is disabled with its items.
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

// A menu item that opens a panel over its window: disabled while any panel
// is open over it, as the buttons that do.
void opensPanel(QAction* item);

// A menu item that loads another entry into the window, replaces the one
// shown or reorders the entries (a list view, a sort, an inserted entry).
void changesEntry(QAction* item);

// A panel that edits the entry shown (its payments, its description, a
// picker writing into one of its edits): while it is open, the menu items
// marked changesEntry are disabled, so what the panel writes stays with the
// entry it was opened for.
void editsEntry(QWidget* panel);

// How a window's own rules (its timer, a handler that may run beside an
// open panel) enable or disable a control: the state is taken at once, or,
// while a panel seals the control, kept for the moment the panel closes.
// A plain setEnabled(false) on a sealed control goes unseen (it is disabled
// already), and the closing panel would enable it again.
void setUsable(QWidget* control, bool usable);
void setUsable(QAction* item, bool usable);

// Whether an open panel holds `control` (a menu item) disabled.
bool sealed(const QWidget* control);
bool sealed(const QAction* item);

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
