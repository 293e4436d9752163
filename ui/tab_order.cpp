#include "ui/tab_order.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <QObject>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

const char* const FOLLOWS = "ui_tabsFollowLayout";

struct Block {
    QWidget* widget;
    QRect at;
};

// Controls that share a row may stand a pixel or two into each other.
constexpr int SLACK = 2;

bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); }

bool holdsControls(const QWidget* w)
{
    for (const QWidget* c : w->findChildren<QWidget*>())
        if (takesTab(c))
            return true;
    return false;
}

void appendBlock(const QWidget* w, std::vector<QWidget*>& out);

// Splits `blocks` where no block spans the gap along one axis; empty when
// there is no such gap.
std::vector<std::vector<Block>> cut(std::vector<Block> blocks, bool across)
{
    auto from = [across](const Block& b) { return across ? b.at.top() : b.at.left(); };
    auto to = [across](const Block& b) { return across ? b.at.bottom() + 1 : b.at.right() + 1; };
    std::stable_sort(blocks.begin(), blocks.end(), [&](const Block& a, const Block& b) { return from(a) < from(b); });
    std::vector<std::vector<Block>> parts(1);
    int reach = to(blocks.front());
    parts.back().push_back(blocks.front());
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        if (from(blocks[i]) >= reach - SLACK)
            parts.emplace_back();
        parts.back().push_back(blocks[i]);
        reach = std::max(reach, to(blocks[i]));
    }
    if (parts.size() < 2)
        parts.clear();
    return parts;
}

bool checkable(const Block& b)
{
    auto* button = qobject_cast<QAbstractButton*>(b.widget);
    return button && button->isCheckable();
}

bool overlap(const Block& a, const Block& b) { return a.at.intersected(b.at).width() > SLACK && a.at.intersected(b.at).height() > SLACK; }

void order(std::vector<Block> blocks, std::vector<QWidget*>& out)
{
    if (blocks.size() == 1) {
        appendBlock(blocks.front().widget, out);
        return;
    }
    // Rows first, so a button follows the field beside it; but boxes to tick
    // standing in columns are read down each column, as they are numbered.
    const bool columnsFirst = std::all_of(blocks.begin(), blocks.end(), checkable);
    for (bool across : {!columnsFirst, columnsFirst}) {
        auto parts = cut(blocks, across);
        if (!parts.empty()) {
            for (auto& p : parts)
                order(std::move(p), out);
            return;
        }
    }
    // No gap: a panel lies over other controls. It is read after what it
    // covers, which is read as if it were not there.
    auto covers = [&](const Block& b) { return std::count_if(blocks.begin(), blocks.end(), [&](const Block& o) { return &o != &b && overlap(o, b); }); };
    auto most = std::max_element(blocks.begin(), blocks.end(), [&](const Block& a, const Block& b) {
        const auto ca = covers(a), cb = covers(b);
        return ca != cb ? ca < cb : a.at.width() * a.at.height() < b.at.width() * b.at.height();
    });
    if (covers(*most) > 0) {
        const Block over = *most;
        blocks.erase(most);
        order(std::move(blocks), out);
        appendBlock(over.widget, out);
        return;
    }
    // Blocks standing into each other at their edges: by their top left corners.
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
        return a.at.top() != b.at.top() ? a.at.top() < b.at.top() : a.at.left() < b.at.left();
    });
    for (const Block& b : blocks)
        appendBlock(b.widget, out);
}

// The controls inside `parent` (a control that takes Tab is one, whatever it
// holds: a combo box's edit, a grid's cell editor go with it).
void appendChildren(const QWidget* parent, std::vector<QWidget*>& out)
{
    std::vector<Block> shown;
    std::vector<QWidget*> hidden;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || (!takesTab(w) && !holdsControls(w)))
            continue;
        if (w->isHidden())
            hidden.push_back(w);
        else
            shown.push_back({w, w->geometry()});
    }
    if (!shown.empty())
        order(std::move(shown), out);
    for (QWidget* w : hidden)
        appendBlock(w, out);
}

void appendBlock(const QWidget* w, std::vector<QWidget*>& out)
{
    if (takesTab(w))
        out.push_back(const_cast<QWidget*>(w));
    else
        appendChildren(w, out);
}

// Lays out what has not been laid out yet (a hidden panel), so its
// controls stand where they will be seen.
void layOut(QWidget* root)
{
    if (root->layout())
        root->layout()->activate();
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->isWindow() && w->layout())
            w->layout()->activate();
}

void applyOrder(QWidget* window)
{
    layOut(window);
    const std::vector<QWidget*> chain = layoutOrder(window);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

class FollowLayout : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            applyOrder(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

std::vector<QWidget*> layoutOrder(QWidget* root)
{
    std::vector<QWidget*> out;
    appendChildren(root, out);
    return out;
}

void tabsFollowLayout(QWidget* window)
{
    if (window->property(FOLLOWS).toBool())
        return;
    window->setProperty(FOLLOWS, true);
    window->installEventFilter(new FollowLayout(window));
    applyOrder(window);
}

} // namespace ui
