#pragma once
// What a user sees of a window or panel at its fixed size: every caption
// whole and no control lying over another. A window test shows the window
// (offscreen), opens the panel it checks, and asks for the faults:
//
//   EXPECT_THAT(ui::layoutFaults(okno->Panel12), testing::IsEmpty());
//
// Under `root`, among the widgets visible there:
//  - a label, check box, radio button, tool button or push button whose
//    text (or, for a word-wrapped label, its height at its width) needs
//    more room than its geometry gives;
//  - a group box narrower than its title or smaller than its contents;
//  - a read-only or disabled text box whose text does not fit without
//    scrolling;
//  - a control reaching outside its parent, so part of it is cut away;
//  - two controls overlapping where neither contains the other.
// Controls are the leaf widgets (labels, buttons, edits, lists, grids, combo
// boxes) and the boxes that frame others (group boxes, framed frames);
// their inner parts (a grid's header, a combo box's edit) are not looked at.
#include <QWidget>

#include <string>
#include <vector>

namespace ui {

std::vector<std::string> layoutFaults(const QWidget* root);

// The width a push button needs for its text and icon in its style, without
// the minimum width some styles add to any captioned button.
int pushButtonTextRoom(const QWidget* button);

} // namespace ui
