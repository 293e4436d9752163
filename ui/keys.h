#pragma once
// Character handlers of edits and grids: a window's handler sees every
// typed character before the control does, the way the key handlers of the
// original windows did, and may change it or drop it.
//
//   ui::installKeyHandler(kurs, [this](char32_t& k) { kursKeyPress(k); });
//
// The handler gets Enter as 13, backspace as 8 and every printable character
// as its code point; setting the key to 0 drops it, setting another
// character types that one instead. Keys that type nothing (arrows, Tab,
// Escape, shortcuts with Ctrl) reach the control untouched. The handler runs
// through the handler guard: when it fails, the error box is shown and the
// key is dropped.
//
// On a line edit (and a grid's cell editor) text that arrives in one piece
// -- pasted by shortcut, context menu or middle button, dropped, committed
// by an input method -- goes through the handler character by character
// too: what it changes is changed, what it drops is left out, and line
// breaks and other control characters never arrive (nor reach the handler
// as Enter).
#include <QStyledItemDelegate>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QAbstractButton;
class QEvent;
class QObject;
class QKeyEvent;
class QWidget;

namespace ui {

using KeyHandler = std::function<void(char32_t& key)>;

// Filters the key presses of `control` through `handler` for as long as
// the control lives.
void installKeyHandler(QWidget* control, KeyHandler handler);

// Whether `event` is a Tab key pressed on the focused control `watched`
// (with or without Ctrl; not with Alt): true for forward (Tab), false for
// back (Shift+Tab); none for any other event.
std::optional<bool> tabKey(QObject* watched, QEvent* event);

// Tab in a multi-line field (a memo: a plain or rich text edit) moves the
// focus on as in any other control -- Tab and Ctrl+Tab forward, Shift+Tab
// and Ctrl+Shift+Tab back, to the next control of its window that takes
// it -- and never types a tab character. One rule for the whole application, installed once;
// ui::nameControl and ui::Application install it.
void installMultiLineTabs();

// Esc in `scope` (a window, or a panel over one) answers as its cancel
// button `cancel`: pressed while the focus is inside the scope and the
// button is shown and enabled, otherwise nothing. An open popup (a combo
// box's list) keeps its own Esc.
void cancelsOnEscape(QWidget* scope, QAbstractButton* cancel);

// The cell editor of a grid whose cells are free text of a fixed capacity:
// a line edit holding at most `maxLength` characters, whose typed
// characters go through `handler` first, like the grid's own keys.
// Enter in the editor reaches the handler while the editor is still open;
// it is not passed on to the editor, so a handler that commits the editor
// (ui::commitOpenEditor) and rewrites the cells keeps its texts.
// The editor is named by its column's title and its row, "Kwota, wiersz 2".
class CellEditDelegate : public QStyledItemDelegate {
public:
    CellEditDelegate(int maxLength, KeyHandler handler, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // Cells of these columns are drawn right-aligned (texts padded with
    // blanks in front line up only in a fixed-width font).
    void alignRight(std::initializer_list<int> columns) { rightColumns_ = columns; }

protected:
    // Enter goes to the handler. (Tab between cells: ui::tabsBetweenCells.)
    bool eventFilter(QObject* object, QEvent* event) override;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int maxLength_;
    KeyHandler handler_;
    std::vector<int> rightColumns_;
};

} // namespace ui
