/*
 * Shows the register's lines in a Qt list view, reading each row straight from a LinieListy that
 * the model points at but does not own. The model is a flat single-column list. Its row count is
 * the lines' size, and rows out of range give invalid indexes and empty data. The view subclass
 * hands mouse presses, releases, Enter and clicks on the current line to optional callbacks, each
 * run through ui::guarded. Changes to the lines must be bracketed by poczatekZmiany and
 * koniecZmiany so that the view drops its rows and asks again.
 */
#include "register/model_listy.h"

#include "ui/guard.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace rejestr {

// Only the address of `linie` is kept, so the lines must outlive the model.
ModelListy::ModelListy(const LinieListy& linie, QObject* parent)
    : QAbstractListModel(parent), linie_(&linie)
{
}

int ModelListy::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows, so a query for children of a real row gets 0 and the list
    // stays flat.
    return parent.isValid() ? 0 : static_cast<int>(linie_->size());
}

QString tekstDlaCzytnika(const LinieListy& linie, std::size_t i)
{
    const std::string t = linie.widoczny(i);
    // An empty visible text becomes a single space rather than an empty string.
    return t.empty() ? QStringLiteral(" ") : QString::fromStdString(t);
}

QModelIndex ModelListy::index(int row, int column, const QModelIndex& parent) const
{
    // Anything outside row 0 to size - 1 in column 0 under the root gives an invalid index. With 5
    // lines, row 5 or column 1 is invalid.
    return row >= 0 && static_cast<std::size_t>(row) < linie_->size() && column == 0 && !parent.isValid()
               ? createIndex(row, column)
               : QModelIndex();
}

QVariant ModelListy::data(const QModelIndex& index, int role) const
{
    // A row past the current size gives an empty QVariant, so the model never reads past the
    // lines.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= linie_->size())
        return {};
    const auto i = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole)
        return QString::fromStdString(linie_->tekst(i));
    if (role == Qt::AccessibleTextRole)
        return tekstDlaCzytnika(*linie_, i);
    // Every other role, such as tooltip or decoration, gets nothing.
    return {};
}

ListaRejestru::ListaRejestru(QWidget* parent) : QListView(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no horizontal scrolling, elision or wrapping, a long line is simply cut at the
    // viewport's edge.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setCursor(Qt::PointingHandCursor);
}

QRect ListaRejestru::visualRect(const QModelIndex& index) const
{
    QRect r = QListView::visualRect(index);
    if (r.isValid()) {
        // Clamped to the viewport. With a viewport 300 wide, a rectangle running from 0 to 900
        // ends at 299.
        r.setLeft(std::max(r.left(), 0));
        r.setRight(std::min(r.right(), viewport()->width() - 1));
    }
    return r;
}

void ListaRejestru::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        // Taken before the base handler moves the current index, to tell a click on the current
        // line from one that selects.
        const QModelIndex przed = currentIndex();
        QListView::mousePressEvent(e);
        const QModelIndex tu = indexAt(e->position().toPoint());
        // Fires only when the pressed row was already current and still is. A press on another row
        // is reported by the selection model instead.
        if (tu.isValid() && tu == przed && tu == currentIndex() && naKlikWybranej)
            ui::guarded(naKlikWybranej);
    } else {
        // Other buttons are accepted without the base handler, so they never move the selection.
        e->accept();
    }
    // Runs for every button, after any selection move.
    if (naMouseDown)
        ui::guarded(naMouseDown);
}

void ListaRejestru::mouseReleaseEvent(QMouseEvent* e)
{
    // The base release handling comes first, so the callback sees its result.
    QListView::mouseReleaseEvent(e);
    if (naMouseUp)
        ui::guarded(naMouseUp);
}

void ListaRejestru::keyPressEvent(QKeyEvent* e)
{
    // The callback runs before the view's own key handling, which still gets the key.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && naEnter)
        ui::guarded(naEnter);
    QListView::keyPressEvent(e);
}

} // namespace rejestr
