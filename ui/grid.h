#pragma once
// Grid helpers.
class QAbstractItemView;
class QModelIndex;

namespace ui {

// Commits the cell editor still open in `view`, if any, into the model and
// closes it, so a handler that reads the grid sees the text last typed.
void commitOpenEditor(QAbstractItemView* view);

// The first cell of `grid` that Tab reaches (`last`: the last one), in
// rows from the top, each from the left: shown and enabled (a fixed cell, or
// one a panel covers, is passed by). Invalid when no cell is reachable.
QModelIndex reachableEnd(const QAbstractItemView* grid, bool last);

// Tab and Shift+Tab move between the cells of `grid`, from a closed cell
// or from an open one (its text is committed first, and the next cell opens
// for typing where it may be edited). Nothing traps the keyboard: Tab from
// the last cell and Shift+Tab from the first leave the grid (a cell that is
// not enabled, a fixed one, is passed by and counts for neither), and Ctrl+Tab /
// Ctrl+Shift+Tab leave it from any cell (the text typed is kept), for the
// next control of its panel or window.
void tabsBetweenCells(QAbstractItemView* grid);

} // namespace ui
