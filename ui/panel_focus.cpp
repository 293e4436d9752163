#include "ui/panel_focus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace ui {

namespace {

const char* const PANEL = "ui_takesKeyboard";

bool takesTab(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The open panel that holds `w`, if any (the innermost).
QWidget* panelOf(QWidget* w)
{
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->property(PANEL).toBool() && p->isVisible())
            return p;
    return nullptr;
}

// A cell editor stands for its grid.
QWidget* focusOwner(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(p))
            return view;
    return w;
}

// The next (or previous) control of the panel after `from` in tab order,
// going round; null when it has none.
QWidget* nextInside(QWidget* panel, QWidget* from, bool forward)
{
    QWidget* w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (panel->isAncestorOf(w) && takesTab(w) && focusOwner(w) == w)
            return w;
    }
    return nullptr;
}

// The control that had the focus before the present one; a handler that
// opens a panel often disables its own button first, which moves the focus
// on before the panel shows.
QPointer<QWidget>& focusBefore()
{
    static QPointer<QWidget> before;
    return before;
}

// The panel's control a reader meets first: the topmost, then leftmost.
QWidget* topLeft(QWidget* panel)
{
    QWidget* best = nullptr;
    QPoint bestAt;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!takesTab(w) || focusOwner(w) != w)
            continue;
        const QPoint at = w->mapTo(panel, QPoint(0, 0));
        if (!best || at.y() < bestAt.y() || (at.y() == bestAt.y() && at.x() < bestAt.x())) {
            best = w;
            bestAt = at;
        }
    }
    return best;
}

class TabTrap : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool back = e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ShiftModifier));
        if (!back && e->key() != Qt::Key_Tab)
            return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || watched != focus)
            return false;
        QWidget* panel = panelOf(focus);
        if (!panel)
            return false;
        QWidget* next = nextInside(panel, focusOwner(focus), !back);
        if (next)
            next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }
};

class PanelWatch : public QObject {
public:
    PanelWatch(QWidget* panel, QWidget* first) : QObject(panel), panel_(panel), first_(first) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != panel_)
            return false;
        if (event->type() == QEvent::Show) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus && panel_->window())
                focus = panel_->window()->focusWidget();
            if (QWidget* earlier = focusBefore(); earlier && !earlier->isEnabled()
                && earlier->window() == panel_->window() && !panel_->isAncestorOf(earlier))
                focus = earlier;
            if (focus && !panel_->isAncestorOf(focus))
                before_ = focus;
            QWidget* target = first_;
            if (!target || !takesTab(target))
                target = topLeft(panel_);
            if (target)
                target->setFocus(Qt::OtherFocusReason);
        } else if (event->type() == QEvent::Hide) {
            QPointer<QWidget> back = before_;
            QPointer<QWidget> panel = panel_;
            before_ = nullptr;
            // Once the handler that hid the panel has enabled its controls again.
            QTimer::singleShot(0, panel_, [back, panel] {
                if (back && panel && !panel->isVisible() && back->isVisible() && back->isEnabled())
                    back->setFocus(Qt::OtherFocusReason);
            });
        }
        return false;
    }

private:
    QWidget* panel_;
    QPointer<QWidget> first_;
    QPointer<QWidget> before_;
};

} // namespace

void takesKeyboard(QWidget* panel, QWidget* first)
{
    static TabTrap* trap = [] {
        auto* t = new TabTrap;
        t->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(t);
        QObject::connect(qApp, &QApplication::focusChanged, t, [](QWidget* old, QWidget*) { focusBefore() = old; });
        return t;
    }();
    (void)trap;
    panel->setProperty(PANEL, true);
    panel->installEventFilter(new PanelWatch(panel, first));
}

} // namespace ui
