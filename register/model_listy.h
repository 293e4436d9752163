#pragma once
// The register list on Qt's model/view: one model row per list line, all of
// one height, so a register of many thousand entries lists at once.
#include "register/lista.h"

#include <QAbstractListModel>
#include <QListView>

#include <functional>

namespace rejestr {

// What a screen reader reads of line `i`: its text without the position
// kept beyond the list's edge; a line with no text is read as a blank
// (Qt would read an empty accessible text as the whole line).
QString tekstDlaCzytnika(const LinieListy& linie, std::size_t i);

class ModelListy : public QAbstractListModel {
public:
    explicit ModelListy(const LinieListy& linie, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    // The view lays out all rows after every build, asking for each row's
    // index: made here at once, not through rowCount and columnCount as
    // the base class makes it.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Called around every change of the lines.
    void poczatekZmiany() { beginResetModel(); }
    void koniecZmiany() { endResetModel(); }

private:
    const LinieListy* linie_;
};

// The list control: reports mouse presses and releases (after the view has
// moved the selection) and Enter, then handles the key as usual. Only the
// left button selects; a left click on the line already selected is
// reported as a click (no selection change reports it).
class ListaRejestru : public QListView {
public:
    explicit ListaRejestru(QWidget* parent = nullptr);
    std::function<void()> naMouseDown;
    std::function<void()> naMouseUp;
    std::function<void()> naEnter;
    std::function<void()> naKlikWybranej;
    // Lays the rows out now, after the model's reset and before a line is
    // selected: the view looks every row up among the model's persistent
    // indexes as it lays it out, and there are none until the selection
    // makes some (selecting would force the same layout anyway).
    void ulozTeraz()
    {
        if (isVisible())
            executeDelayedItemsLayout();
    }

    // The rectangle a line is drawn in: no wider than the list shows it (a
    // line keeps text past the list's edge). A screen reader reports it, and
    // assistive tools click its centre, which then lies on the line.
    QRect visualRect(const QModelIndex& index) const override;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace rejestr
