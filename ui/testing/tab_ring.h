#pragma once
// Whether Tab goes all the way round a window, pressed as the user presses
// it (real key events to the focused control, offscreen): from any control
// it visits every enabled, shown control that takes Tab once, in the
// layout's order, and comes back; Shift+Tab the same ring backwards.
#include <string>
#include <vector>

class QWidget;

namespace ui {

// The controls Tab may stop at in `window` as it stands, in the layout's
// order. A group of round buttons is one stop (Tab lands on the one chosen
// or focused last, the arrows move between them), counted as its first
// button.
std::vector<QWidget*> tabStops(QWidget* window);

// The controls Tab (Shift+Tab when `backwards`) visits from `from` until it
// comes back to it, `from` first; a grid's cells count as their grid once.
// A walk that never comes back ends with a null.
std::vector<QWidget*> tabWalk(QWidget* window, QWidget* from, bool backwards);

// Activates `window` and checks the ring from each of its stops, both ways
// (GoogleTest failures naming `state`).
void expectTabRing(QWidget* window, const std::string& state = {});

} // namespace ui
