#pragma once
// Tab goes through a window as its controls stand on screen: top to bottom,
// and along a row left to right, so a button comes right after the field it
// stands beside. The order is read from the geometry, never listed by hand:
// the window is cut into bands where no control spans the gap between them,
// each band into columns the same way, and so on down; a group box or
// panel is one block whose controls follow in their own order. Controls
// hidden at the time come after the shown ones of their block. A scrolled
// area is a control and the controls it holds follow it.
//
// The order is one ring: from any control Tab visits every other once and
// comes back, Shift+Tab the same way backwards. A widget that hands its
// focus to a control inside it (a tab widget to its tab bar) stands right
// before that control, since Tab stops wherever such a widget stands.
#include <vector>

class QWidget;

namespace ui {

// The controls under `root` that take Tab, in the order they stand.
std::vector<QWidget*> layoutOrder(QWidget* root);

// Sets `window`'s tab order to its layout order now, again each time it is
// shown, and again once a control or panel in it has been shown or hidden
// or added, so controls laid out anew take their places (a panel opened
// over controls comes after them).
void tabsFollowLayout(QWidget* window);

} // namespace ui
