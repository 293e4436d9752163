#include "ui/panel_focus.h"

#include "ui/grid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace ui {

namespace {

const char* const PANEL = "ui_panelOverWindow";
const char* const OPENS = "ui_opensPanel";
const char* const CHANGES_ENTRY = "ui_changesEntry";
const char* const EDITS_ENTRY = "ui_editsEntry";
const char* const FALLBACK = "ui_focusFallback";
const char* const NO_FOCUS_BACK = "ui_noFocusBack";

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

// The control the user was on: the focus, except where it only moved on
// because the control holding it was disabled (a handler opening a panel
// often disables its own button, and the buttons after it, first).
QPointer<QWidget>& userFocus()
{
    static QPointer<QWidget> focus;
    return focus;
}

bool inPopup(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QMenu*>(p) || qobject_cast<const QMenuBar*>(p))
            return true;
    return false;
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

// ---- Sealing ---------------------------------------------------------------

// A control or menu item held disabled by the open panels (several may
// hold one: the start panel over the filter panel), with the state the
// window last gave it, to give back when the last of them closes.
struct Held {
    QPointer<QObject> object;
    bool wanted = true;
    int holders = 0;
    QMetaObject::Connection watch; // a menu item's
};

std::vector<Held>& held()
{
    static std::vector<Held> all;
    return all;
}

Held* heldFor(const QObject* o)
{
    for (Held& h : held())
        if (h.object == o)
            return &h;
    return nullptr;
}

// A cell a panel covers, disabled while it is shown.
struct HeldCell {
    QPointer<QTableWidget> grid;
    int row = 0;
    int column = 0;
};

struct Seal {
    std::vector<QPointer<QWidget>> controls;
    std::vector<HeldCell> cells;
    std::vector<QPointer<QAction>> items;
};

// Keeps the held controls disabled whatever enables them meanwhile (the
// state asked for is kept for later), and moves a grid's focus off a
// sealed cell.
class Holder : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::EnabledChange && !reenabling_) {
            if (Held* h = heldFor(w); h && w->isEnabled()) {
                h->wanted = true;
                reenabling_ = true;
                w->setEnabled(false);
                reenabling_ = false;
            }
        } else if (event->type() == QEvent::FocusIn) {
            if (auto* grid = qobject_cast<QTableWidget*>(w))
                offSealedCell(grid, static_cast<QFocusEvent*>(event)->reason() != Qt::BacktabFocusReason);
        }
        return false;
    }

    static void offSealedCell(QTableWidget* grid, bool forward)
    {
        QTableWidgetItem* current = grid->currentItem();
        if (!current || (current->flags() & Qt::ItemIsEnabled))
            return;
        if (const QModelIndex to = reachableEnd(grid, !forward); to.isValid())
            grid->setCurrentIndex(to);
    }

private:
    bool reenabling_ = false;
};

Holder& holder()
{
    static Holder* h = [] {
        auto* created = new Holder;
        created->setParent(QCoreApplication::instance());
        return created;
    }();
    return *h;
}

// One more holder of `o`, for the seal that lists it in `mine`: whether no
// other seal held it (the caller then disables it).
template <class T>
bool addHolder(T* o, std::vector<QPointer<T>>& mine, bool wanted)
{
    if (std::find(mine.begin(), mine.end(), o) != mine.end())
        return false;
    mine.emplace_back(o);
    if (Held* h = heldFor(o)) {
        ++h->holders;
        return false;
    }
    held().push_back({o, wanted, 1, {}});
    return true;
}

// One holder less: once none is left, the state to give `o` back.
std::optional<bool> dropHolder(const QObject* o)
{
    auto& all = held();
    auto it = std::find_if(all.begin(), all.end(), [o](const Held& h) { return h.object == o; });
    if (it == all.end() || --it->holders > 0)
        return std::nullopt;
    const bool wanted = it->wanted;
    QObject::disconnect(it->watch);
    all.erase(it);
    return wanted;
}

void hold(QWidget* w, Seal& seal)
{
    if (!addHolder(w, seal.controls, !w->testAttribute(Qt::WA_ForceDisabled)))
        return;
    w->installEventFilter(&holder());
    w->setEnabled(false);
}

void release(QWidget* w)
{
    if (const std::optional<bool> wanted = dropHolder(w)) {
        w->removeEventFilter(&holder());
        w->setEnabled(*wanted);
    }
}

// A menu item has no event of its own for being enabled: its signal tells,
// and the item is disabled again, the wish kept.
void holdItem(QAction* a, Seal& seal)
{
    if (!addHolder(a, seal.items, a->isEnabled()))
        return;
    heldFor(a)->watch = QObject::connect(a, &QAction::enabledChanged, &holder(), [a](bool enabled) {
        static bool reenabling = false;
        Held* h = heldFor(a);
        if (!enabled || reenabling || !h)
            return;
        h->wanted = true;
        reenabling = true;
        a->setEnabled(false);
        reenabling = false;
    });
    a->setEnabled(false);
}

void releaseItem(QAction* a)
{
    if (const std::optional<bool> wanted = dropHolder(a))
        a->setEnabled(*wanted);
}

// Holds the items of `menu` that the panel keeps from the user: those that
// open a panel, and, under a panel that edits the entry shown, those that
// load, replace or reorder it. A submenu left with no usable item is held
// as a whole, so it is not drawn enabled over disabled items. Whether the
// menu keeps a usable item.
bool holdMenuItems(QMenu* menu, bool editsEntry, Seal& seal)
{
    bool items = false;
    bool usable = false;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        items = true;
        if (QMenu* sub = a->menu()) {
            if (!holdMenuItems(sub, editsEntry, seal))
                holdItem(a, seal);
        } else if (a->property(OPENS).toBool() || (editsEntry && a->property(CHANGES_ENTRY).toBool())) {
            holdItem(a, seal);
        }
        usable = usable || a->isEnabled();
    }
    return usable || !items;
}

void holdMenus(QWidget* panel, Seal& seal)
{
    const bool editsEntry = panel->property(EDITS_ENTRY).toBool();
    for (QMenuBar* bar : panel->window()->findChildren<QMenuBar*>())
        for (QAction* top : bar->actions())
            if (QMenu* menu = top->menu(); menu && !holdMenuItems(menu, editsEntry, seal))
                holdItem(top, seal);
}

bool isControl(const QWidget* w)
{
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w);
}

bool holdsControl(const QWidget* w)
{
    if (isControl(w))
        return true;
    const auto inside = w->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(), [](const QWidget* c) { return !c->isWindow() && isControl(c); });
}

QRect inWindow(const QWidget* w, const QWidget* window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

long long surface(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

// More than half of it lies under the panel.
bool mostlyUnder(const QRect& r, const QRect& area) { return 2 * surface(r & area) > surface(r); }

void sealCells(QTableWidget* grid, const QRect& area, const QWidget* window, Seal& seal)
{
    const QRect shown = inWindow(grid->viewport(), window);
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item || !(item->flags() & Qt::ItemIsEnabled))
                continue;
            const QRect cell = grid->visualItemRect(item);
            const QRect at = QRect(grid->viewport()->mapTo(window, cell.topLeft()), cell.size()) & shown;
            if (at.isEmpty() || !mostlyUnder(at, area))
                continue;
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            seal.cells.push_back({grid, r, c});
        }
    if (!seal.cells.empty())
        grid->installEventFilter(&holder());
}

// The controls of `parent` that the panel covers.
void sealCovered(QWidget* parent, QWidget* panel, const QRect& area, const QWidget* window, Seal& seal)
{
    for (QObject* o : parent->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow() || !c->isVisible() || c == panel || panel->isAncestorOf(c) || qobject_cast<QMenuBar*>(c))
            continue;
        if (c->isAncestorOf(panel)) {
            sealCovered(c, panel, area, window, seal);
            continue;
        }
        const QRect r = inWindow(c, window);
        if ((r & area).isEmpty() || !holdsControl(c))
            continue;
        if ((r & area) == r)
            hold(c, seal); // wholly under it
        else if (auto* grid = qobject_cast<QTableWidget*>(c))
            sealCells(grid, area, window, seal);
        else if (!isControl(c))
            sealCovered(c, panel, area, window, seal);
        else if (mostlyUnder(r, area))
            hold(c, seal);
    }
}

Seal sealFor(QWidget* panel)
{
    Seal seal;
    QWidget* window = panel->window();
    sealCovered(window, panel, inWindow(panel, window), window, seal);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->property(OPENS).toBool() && !panel->isAncestorOf(w) && w != panel)
            hold(w, seal);
    holdMenus(panel, seal);
    return seal;
}

void unseal(Seal& seal)
{
    for (const HeldCell& cell : seal.cells)
        if (cell.grid)
            if (QTableWidgetItem* item = cell.grid->item(cell.row, cell.column))
                item->setFlags(item->flags() | Qt::ItemIsEnabled);
    for (const QPointer<QWidget>& w : seal.controls)
        if (w)
            release(w);
    // Submenus were held after their items: given back first.
    for (auto it = seal.items.rbegin(); it != seal.items.rend(); ++it)
        if (*it)
            releaseItem(*it);
    seal = {};
}

// ---------------------------------------------------------------------------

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
    openPanels().emplace_back(panel);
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

// A mnemonic the panel shares with a control outside it acts among the
// panel's controls: the one control of that letter is pressed (a label
// focuses its buddy); several take the focus in turn.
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

class KeyboardRules : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::Shortcut:
            return shortcut(watched, static_cast<QShortcutEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool keyPress(QObject* watched, QKeyEvent* e)
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || watched != focus)
            return false; // passed on to a parent, or sent to one without focus
        const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && isButton(focus) && plain
            && !(e->modifiers() & Qt::ShiftModifier)) {
            auto* b = static_cast<QAbstractButton*>(focus);
            if (b->isEnabled() && !e->isAutoRepeat())
                b->click();
            return true;
        }
        return false;
    }

    bool shortcut(QObject* watched, QShortcutEvent* e)
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || inPopup(w) || !e->isAmbiguous())
            return false;
        QWidget* panel = openPanel(w->window());
        if (!panel || !panel->isAncestorOf(w))
            return false;
        mnemonicInPanel(panel, e->key());
        return true;
    }
};

bool canTakeFocus(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

bool mayTakeFocusBack(const QWidget* w) { return canTakeFocus(w) && !w->property(NO_FOCUS_BACK).toBool(); }

// Where the focus goes when a panel over `window` closes: `to`, the list,
// else wherever it is now, moved on past the buttons that delete, save or
// end.
void giveFocusBack(QWidget* window, QWidget* to)
{
    if (mayTakeFocusBack(to)) {
        to->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* list : window->findChildren<QWidget*>())
        if (list->property(FALLBACK).toBool() && mayTakeFocusBack(list)) {
            list->setFocus(Qt::OtherFocusReason);
            return;
        }
    QWidget* now = QApplication::focusWidget();
    if (!now || now->window() != window)
        return;
    QWidget* w = now;
    for (int guard = 0; w && w->property(NO_FOCUS_BACK).toBool() && guard < 1000; ++guard) {
        w = nextInside(window, w, true);
        if (w == now)
            return;
    }
    if (w && w != now && mayTakeFocusBack(w))
        w->setFocus(Qt::TabFocusReason);
}

class PanelWatch : public QObject {
public:
    PanelWatch(QWidget* panel, QWidget* first) : QObject(panel), panel_(panel), first_(first) {}

    QPointer<QWidget> back;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != panel_)
            return false;
        if (event->type() == QEvent::Show) {
            QWidget* from = userFocus();
            before_ = from && from->window() == panel_->window() && from != panel_ && !panel_->isAncestorOf(from)
                          ? from
                          : nullptr;
            panelShown(panel_);
            unseal(seal_);
            seal_ = sealFor(panel_);
            QWidget* target = first_;
            if (!target || !takesTab(target))
                target = topLeft(panel_);
            if (target)
                target->setFocus(Qt::OtherFocusReason);
        } else if (event->type() == QEvent::Hide) {
            unseal(seal_);
            forget(panel_);
            QPointer<QWidget> to = back ? back : before_;
            QPointer<QWidget> panel = panel_;
            before_ = nullptr;
            // Once the handler that hid the panel has enabled its controls again.
            QTimer::singleShot(0, panel_, [to, panel] {
                if (panel && !panel->isVisible())
                    giveFocusBack(panel->window(), to);
            });
        }
        return false;
    }

private:
    QWidget* panel_;
    QPointer<QWidget> first_;
    QPointer<QWidget> before_;
    Seal seal_;
};

PanelWatch* watchOf(QWidget* panel) { return static_cast<PanelWatch*>(panel->property(PANEL).value<QObject*>()); }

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
    if (QWidget* next = nextInside(owner->window(), owner, forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void installKeyboardRules()
{
    static KeyboardRules* rules = [] {
        auto* r = new KeyboardRules;
        r->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(r);
        QObject::connect(qApp, &QApplication::focusChanged, r, [](QWidget* old, QWidget* now) {
            // A focus moved on only because the control it was on was
            // disabled leaves the user where they were.
            if (!now || inPopup(now) || (old && !old->isEnabled()))
                return;
            userFocus() = now;
        });
        return r;
    }();
    (void)rules;
}

void opensPanel(QWidget* control) { control->setProperty(OPENS, true); }

void opensPanel(QAction* item) { item->setProperty(OPENS, true); }

void changesEntry(QAction* item) { item->setProperty(CHANGES_ENTRY, true); }

void editsEntry(QWidget* panel) { panel->setProperty(EDITS_ENTRY, true); }

void focusFallback(QWidget* list) { list->setProperty(FALLBACK, true); }

void noFocusBack(QWidget* control) { control->setProperty(NO_FOCUS_BACK, true); }

void setUsable(QWidget* control, bool usable)
{
    if (Held* h = heldFor(control))
        h->wanted = usable;
    else
        control->setEnabled(usable);
}

void setUsable(QAction* item, bool usable)
{
    if (Held* h = heldFor(item))
        h->wanted = usable;
    else
        item->setEnabled(usable);
}

bool sealed(const QWidget* control) { return heldFor(control) != nullptr; }

bool sealed(const QAction* item) { return heldFor(item) != nullptr; }

void panelOverWindow(QWidget* panel, QWidget* first)
{
    installKeyboardRules();
    auto* watch = new PanelWatch(panel, first);
    panel->setProperty(PANEL, QVariant::fromValue<QObject*>(watch));
    panel->installEventFilter(watch);
}

void givesFocusBackTo(QWidget* panel, QWidget* control)
{
    if (PanelWatch* watch = watchOf(panel))
        watch->back = control;
}

} // namespace ui
