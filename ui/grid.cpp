#include "ui/grid.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

namespace ui {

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

} // namespace ui
