/*
 * Checks the Tab order by sending real key presses. tabStops gives the stops in layout order, and
 * allStops finds every stop straight from the widget tree. tabWalk presses Tab until the focus
 * returns, mapping each focused widget to its stop through stopAt. expectTabRing asserts that both
 * sets agree, then compares each walk with the layout order rotated to its start.
 */
#include "ui/testing/tab_ring.h"

#include "ui/tab_order.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ui {

namespace {

// A null widget only comes from a walk that never returned, hence its printed name.
std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "(never back)"; }

std::vector<std::string> names(const std::vector<QWidget*>& v)
{
    std::vector<std::string> n;
    for (QWidget* w : v)
        n.push_back(nameOf(w));
    return n;
}

// The shown, enabled buttons of `w`'s exclusive group; none when it is in none.
std::vector<QWidget*> groupOf(const QWidget* w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b || !b->isCheckable())
        return {};
    QList<QAbstractButton*> g;
    if (b->group() && b->group()->exclusive())
        g = b->group()->buttons();
    else if (b->autoExclusive() && b->parentWidget())
        for (QAbstractButton* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (o->autoExclusive() && o->isCheckable())
                g.push_back(o);
    std::vector<QWidget*> l;
    for (QAbstractButton* o : g)
        if (o->isEnabled() && o->isVisible())
            l.push_back(o);
    return l;
}

// A button of an exclusive group stands for the group's first shown, enabled button, so the whole
// group maps to one stop whichever button holds the focus; any other widget stands for itself.
QWidget* stopOf(QWidget* w)
{
    const std::vector<QWidget*> g = groupOf(w);
    return g.empty() ? w : g.front();
}

// A round button gives Tab up while another of its group has the focus.
bool isStop(const QWidget* w)
{
    // A checkable grouped button counts with click focus alone; a widget with a focus proxy is
    // never a stop itself, as the proxy takes the focus.
    const bool tab = (w->focusPolicy() & Qt::TabFocus) || (!groupOf(w).empty() && (w->focusPolicy() & Qt::ClickFocus));
    return tab && !w->focusProxy() && w->isEnabled() && w->isVisible();
}

// Every stop of `window`, found on its own, not through the layout order:
// a control inside another that takes Tab (a combo box's edit, a grid's
// cell editor) goes with that one; a scrolled area is a stop and so is each
// control it holds.
std::set<QWidget*> allStops(QWidget* window)
{
    std::set<QWidget*> stops;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window || !isStop(w))
            continue;
        bool inside = false;
        for (QWidget* a = w->parentWidget(); a && a != window; a = a->parentWidget())
            inside = inside || ((a->focusPolicy() & Qt::TabFocus) && !a->focusProxy() && !qobject_cast<QScrollArea*>(a));
        if (!inside)
            stops.insert(stopOf(w));
    }
    return stops;
}

// The stop the focus is in.
QWidget* stopAt(const std::set<QWidget*>& stops, QWidget* w)
{
    // Climbs from the focused widget so that a cell editor or combo edit reports the stop holding
    // it; a widget under no stop is returned as is and so appears in the walk under its own name.
    for (QWidget* a = w; a; a = a->parentWidget())
        if (stops.count(stopOf(a)))
            return stopOf(a);
    return w;
}

void press(bool backwards)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::processEvents();
    // Any popup open after the press is closed, so the next Tab goes to the window again.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

} // namespace

std::vector<QWidget*> tabStops(QWidget* window)
{
    std::vector<QWidget*> stops;
    // Keeps each stop at its first appearance; later buttons of a group map to the same first
    // button and are dropped.
    for (QWidget* w : layoutOrder(window))
        if (isStop(w) && std::find(stops.begin(), stops.end(), stopOf(w)) == stops.end())
            stops.push_back(stopOf(w));
    return stops;
}

std::vector<QWidget*> tabWalk(QWidget* window, QWidget* from, bool backwards)
{
    const std::set<QWidget*> stops = allStops(window);
    from->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    QApplication::processEvents();
    std::vector<QWidget*> walk{stopAt(stops, QApplication::focusWidget())};
    // enough for every stop and every cell of the grids
    std::size_t presses = 8 * stops.size() + 100;
    for (QWidget* w : stops)
        if (auto* grid = qobject_cast<QAbstractItemView*>(w); grid && grid->model())
            presses += static_cast<std::size_t>(grid->model()->rowCount() * grid->model()->columnCount());
    for (std::size_t i = 0; i < presses; ++i) {
        press(backwards);
        QWidget* at = stopAt(stops, QApplication::focusWidget());
        if (at == walk.back())
            continue; // from cell to cell
        // Reaching the first stop again closes the ring without appending it twice.
        if (at == walk.front())
            return walk;
        walk.push_back(at);
    }
    walk.push_back(nullptr);
    return walk;
}

void expectTabRing(QWidget* window, const std::string& state)
{
    SCOPED_TRACE(nameOf(window) + (state.empty() ? "" : ", " + state));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
    const std::vector<QWidget*> ordered = tabStops(window);
    ASSERT_EQ(std::set<QWidget*>(ordered.begin(), ordered.end()), allStops(window))
        << "the layout order misses a control Tab stops at";
    // QPointer turns a start destroyed during earlier walks into null, so it is skipped.
    const std::vector<QPointer<QWidget>> starts(ordered.begin(), ordered.end());
    for (const QPointer<QWidget>& from : starts) {
        if (!from || !isStop(from))
            continue;
        for (bool backwards : {false, true}) {
            std::vector<QWidget*> expected(ordered);
            if (backwards)
                std::reverse(expected.begin(), expected.end());
            // Example: stops A B C D from C give C D A B for Tab; reversed and rotated they give C
            // B A D for Shift+Tab.
            std::rotate(expected.begin(), std::find(expected.begin(), expected.end(), from.data()), expected.end());
            const std::vector<QWidget*> walk = tabWalk(window, from, backwards);
            const auto [w, e] = std::mismatch(walk.begin(), walk.end(), expected.begin(), expected.end());
            ASSERT_EQ(names(walk), names(expected))
                << (backwards ? "Shift+Tab" : "Tab") << " from " << nameOf(from) << ": after "
                << (w == walk.begin() ? std::string("the start") : nameOf(*(w - 1))) << " came "
                << (w == walk.end() ? std::string("the start again") : nameOf(*w)) << ", not "
                << (e == expected.end() ? std::string("the start") : nameOf(*e));
        }
    }
}

} // namespace ui
