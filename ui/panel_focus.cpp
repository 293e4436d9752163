#include "ui/panel_focus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

const char* const PANEL = "ui_takesKeyboard";
const char* const USABLE = "ui_staysUsable";

bool takesTab(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// A cell editor stands for its grid.
QWidget* focusOwner(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(p))
            return view;
    return w;
}

// The next (or previous) control inside `scope` after `from` in tab order,
// going round; null when it has none.
QWidget* nextInside(QWidget* scope, QWidget* from, bool forward)
{
    QWidget* w = from;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (scope->isAncestorOf(w) && takesTab(w) && focusOwner(w) == w)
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

// The panels open now, in the order they were shown.
std::vector<QPointer<QWidget>>& openPanels()
{
    static std::vector<QPointer<QWidget>> panels;
    return panels;
}

// The menu items a panel disabled when it opened over a window, kept until
// the last panel over that window closes.
struct DisabledItems {
    QPointer<QWidget> window;
    std::vector<QPointer<QAction>> items;
};

std::vector<DisabledItems>& disabledItems()
{
    static std::vector<DisabledItems> all;
    return all;
}

bool inMenuBar(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QMenuBar*>(p))
            return true;
    return false;
}

bool markedUsable(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->property(USABLE).toBool())
            return true;
    return false;
}

// The open panel that covers `w`: one is open over its window and `w` is
// neither inside it, nor a container holding it, nor the menu bar, nor
// marked usable.
QWidget* coveringPanel(const QWidget* w)
{
    if (!w)
        return nullptr;
    QWidget* panel = openPanel(w->window());
    if (!panel || w == panel || panel->isAncestorOf(w) || w->isAncestorOf(panel) || inMenuBar(w) || markedUsable(w))
        return nullptr;
    return panel;
}

void collectItems(QMenu* menu, std::vector<QPointer<QAction>>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            collectItems(a->menu(), out);
        else if (!a->isSeparator() && a->isEnabled() && !a->property(USABLE).toBool())
            out.emplace_back(a);
    }
}

void disableMenuItems(QWidget* window)
{
    DisabledItems d{window, {}};
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* top : bar->actions())
            if (top->menu())
                collectItems(top->menu(), d.items);
    for (const QPointer<QAction>& a : d.items)
        a->setEnabled(false);
    disabledItems().push_back(std::move(d));
}

void enableMenuItems(QWidget* window)
{
    auto& all = disabledItems();
    for (auto it = all.begin(); it != all.end();) {
        if (it->window == window || !it->window) {
            for (const QPointer<QAction>& a : it->items)
                if (a)
                    a->setEnabled(true);
            it = all.erase(it);
        } else {
            ++it;
        }
    }
}

// Takes `panel` (and any panel deleted since) off the open panels.
void forget(QWidget* panel)
{
    auto& panels = openPanels();
    panels.erase(std::remove_if(panels.begin(), panels.end(), [panel](const QPointer<QWidget>& p) { return !p || p == panel; }),
                 panels.end());
}

void panelShown(QWidget* panel)
{
    forget(panel);
    if (!openPanel(panel->window()))
        disableMenuItems(panel->window());
    openPanels().emplace_back(panel);
}

void panelHidden(QWidget* panel)
{
    forget(panel);
    if (!openPanel(panel->window()))
        enableMenuItems(panel->window());
}

// The text whose marked letter is a control's mnemonic.
QString mnemonicText(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w); l && l->buddy())
        return l->text();
    return {};
}

// A mnemonic while a panel is open acts only among the panel's controls:
// the one control of that letter is pressed (a label focuses its buddy);
// several take the focus in turn.
void mnemonicInPanel(QWidget* panel, const QKeySequence& key)
{
    std::vector<QWidget*> hits;
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && !mnemonicText(w).isEmpty() && QKeySequence::mnemonic(mnemonicText(w)) == key)
            hits.push_back(w);
    if (hits.empty())
        return;
    if (hits.size() == 1) {
        if (auto* l = qobject_cast<QLabel*>(hits[0])) {
            l->buddy()->setFocus(Qt::ShortcutFocusReason);
        } else if (auto* b = qobject_cast<QAbstractButton*>(hits[0])) {
            if (b->focusPolicy() != Qt::NoFocus)
                b->setFocus(Qt::ShortcutFocusReason);
            b->click();
        }
        return;
    }
    auto at = std::find(hits.begin(), hits.end(), QApplication::focusWidget());
    QWidget* next = at == hits.end() || at + 1 == hits.end() ? hits.front() : *(at + 1);
    if (auto* l = qobject_cast<QLabel*>(next))
        next = l->buddy();
    next->setFocus(Qt::ShortcutFocusReason);
}

bool isButton(const QObject* o) { return qobject_cast<const QPushButton*>(o) || qobject_cast<const QToolButton*>(o); }

// The top-level widget a platform window shows, among those with a panel open.
QWidget* windowShowing(const QWindow* handle)
{
    for (const QPointer<QWidget>& p : openPanels())
        if (p && p->window()->windowHandle() == handle)
            return p->window();
    return nullptr;
}

class KeyboardRules : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return coveringPanel(qobject_cast<QWidget*>(watched)) != nullptr;
        case QEvent::Shortcut:
            return shortcut(watched, static_cast<QShortcutEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return mouse(watched, static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool keyPress(QObject* watched, QKeyEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        if (coveringPanel(w))
            return true; // a key for a control behind a panel goes nowhere
        QWidget* focus = QApplication::focusWidget();
        if (!focus || w != focus)
            return false; // passed on to a parent, or sent to one without focus
        const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        QWidget* panel = openPanel(focus->window());
        if (panel && !panel->isAncestorOf(focus))
            panel = nullptr;
        switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (!panel || !plain)
                return false;
            // A grid that takes Tab between its cells passes the focus on itself.
            if (auto* view = qobject_cast<QAbstractItemView*>(focusOwner(focus)); view && view->tabKeyNavigation())
                return false;
            const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
            moveFocusOn(focus, !back);
            return true;
        }
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down: {
            // A button's arrows move the focus as Tab does; inside a panel
            // they stay among its controls. (Exclusive buttons move within
            // their group, which is the panel's.)
            auto* b = qobject_cast<QAbstractButton*>(focus);
            if (!panel || !b || b->autoExclusive() || b->group())
                return false;
            const bool forward = e->key() == Qt::Key_Right || e->key() == Qt::Key_Down;
            moveFocusOn(focus, forward);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (!isButton(focus) || !plain || (e->modifiers() & Qt::ShiftModifier))
                return false;
            auto* b = static_cast<QAbstractButton*>(focus);
            if (!b->isEnabled() || e->isAutoRepeat())
                return true;
            b->click();
            return true;
        }
        default:
            return false;
        }
    }

    bool shortcut(QObject* watched, QShortcutEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || inMenuBar(w))
            return false;
        QWidget* panel = coveringPanel(w);
        if (!panel) {
            panel = openPanel(w->window());
            // Shared with covered controls only: the panel's own.
            if (!panel || !e->isAmbiguous() || !panel->isAncestorOf(w))
                return false;
        }
        mnemonicInPanel(panel, e->key());
        return true;
    }

    bool mouse(QObject* watched, QMouseEvent* e)
    {
        QWidget* target = qobject_cast<QWidget*>(watched);
        if (auto* handle = qobject_cast<QWindow*>(watched)) {
            // Refused before the window gives the focus to what was clicked.
            QWidget* window = windowShowing(handle);
            target = window ? window->childAt(e->position().toPoint()) : nullptr;
        }
        if (e->type() == QEvent::MouseButtonRelease && (refused_ & e->button())) {
            refused_ &= ~e->button();
            return true;
        }
        if (!coveringPanel(target))
            return false;
        if (e->type() != QEvent::MouseButtonRelease)
            refused_ |= e->button();
        return true;
    }

    Qt::MouseButtons refused_;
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
            panelShown(panel_);
            QWidget* target = first_;
            if (!target || !takesTab(target))
                target = topLeft(panel_);
            if (target)
                target->setFocus(Qt::OtherFocusReason);
        } else if (event->type() == QEvent::Hide) {
            panelHidden(panel_);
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

QWidget* openPanel(const QWidget* window)
{
    if (!window)
        return nullptr;
    const auto& panels = openPanels();
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (*it && (*it)->isVisible() && (*it)->window() == window)
            return *it;
    return nullptr;
}

void moveFocusOn(QWidget* from, bool forward)
{
    QWidget* owner = focusOwner(from);
    QWidget* scope = openPanel(owner->window());
    if (!scope || !scope->isAncestorOf(owner))
        scope = owner->window();
    if (QWidget* next = nextInside(scope, owner, forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void installKeyboardRules()
{
    static KeyboardRules* rules = [] {
        auto* r = new KeyboardRules;
        r->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(r);
        QObject::connect(qApp, &QApplication::focusChanged, r, [](QWidget* old, QWidget* now) {
            focusBefore() = old;
            // However it got there (a click before the panel refused it, a
            // control's own focus move), the focus goes back into the panel.
            if (QWidget* panel = coveringPanel(now)) {
                QWidget* back = old && panel->isAncestorOf(old) && takesTab(old) ? old : topLeft(panel);
                if (back)
                    back->setFocus(Qt::OtherFocusReason);
            }
        });
        return r;
    }();
    (void)rules;
}

void staysUsable(QAction* item) { item->setProperty(USABLE, true); }

void staysUsable(QWidget* control) { control->setProperty(USABLE, true); }

void takesKeyboard(QWidget* panel, QWidget* first)
{
    installKeyboardRules();
    panel->setProperty(PANEL, true);
    panel->installEventFilter(new PanelWatch(panel, first));
}

} // namespace ui
