#include "ui/grid.h"

#include "ui/keys.h"
#include "ui/panel_focus.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

namespace ui {

namespace {

const char* const TABS = "ui_tabsBetweenCells";

// The grid taking Tab between cells that `w` is, or whose cell editor it is in.
QAbstractItemView* tabbingGrid(QWidget* w)
{
    for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(p); view && view->property(TABS).toBool())
            return view;
    return nullptr;
}

bool rowShown(const QAbstractItemView* view, int r)
{
    auto* table = qobject_cast<const QTableView*>(view);
    return !table || !table->isRowHidden(r);
}

bool columnShown(const QAbstractItemView* view, int c)
{
    auto* table = qobject_cast<const QTableView*>(view);
    return !table || !table->isColumnHidden(c);
}

// Whether `index` is the grid's last cell Tab reaches (`forward`), or its
// first; true too where no cell is reachable.
bool atEnd(const QAbstractItemView* view, const QModelIndex& index, bool forward)
{
    const QModelIndex end = reachableEnd(view, forward);
    return !end.isValid() || (index.row() == end.row() && index.column() == end.column());
}

class CellTabbing : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const std::optional<bool> tab = tabKey(watched, event);
        if (!tab)
            return false;
        QWidget* focus = QApplication::focusWidget();
        QAbstractItemView* view = tabbingGrid(focus);
        if (!view)
            return false;
        const bool forward = *tab;
        const QModelIndex current = view->currentIndex();
        const bool leave = (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier) || !current.isValid() || atEnd(view, current, forward);
        QWidget* editor = current.isValid() ? view->indexWidget(current) : nullptr;
        if (leave) {
            commitOpenEditor(view);
            moveFocusOn(view, forward);
            return true;
        }
        if (!editor)
            return false; // the grid moves to the next cell itself
        // Committed, closed, and the next cell opened for typing.
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(current);
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, forward ? QAbstractItemDelegate::EditNextItem
                                                   : QAbstractItemDelegate::EditPreviousItem);
        return true;
    }
};

} // namespace

QModelIndex reachableEnd(const QAbstractItemView* grid, bool last)
{
    const QAbstractItemModel* m = grid->model();
    const QModelIndex root = grid->rootIndex();
    const int rows = m->rowCount(root), columns = m->columnCount(root);
    for (int i = 0; i < rows * columns; ++i) {
        const int n = last ? rows * columns - 1 - i : i;
        const int row = n / columns, column = n % columns;
        if (!rowShown(grid, row) || !columnShown(grid, column))
            continue;
        const QModelIndex cell = m->index(row, column, root);
        if (m->flags(cell) & Qt::ItemIsEnabled)
            return cell;
    }
    return {};
}

void commitOpenEditor(QAbstractItemView* view)
{
    // The cell being edited is the current one; its open editor is its index widget.
    const QModelIndex index = view->currentIndex();
    QWidget* editor = index.isValid() ? view->indexWidget(index) : nullptr;
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
    // The view listens to its delegate's signals: these store the editor's
    // text and close the editor exactly as leaving the cell would.
    // (isPersistentEditorOpen() is true for any open editor; the view's own
    // closeEditor keeps a persistent one open.)
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void tabsBetweenCells(QAbstractItemView* grid)
{
    static CellTabbing* tabbing = [] {
        auto* t = new CellTabbing;
        t->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(t);
        return t;
    }();
    (void)tabbing;
    installKeyboardRules();
    grid->setTabKeyNavigation(true);
    grid->setProperty(TABS, true);
}

} // namespace ui
