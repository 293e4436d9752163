#include "ui/tab_order.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QMetaObject>
#include <QLayout>
#include <QObject>
#include <QRect>
#include <QScrollArea>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace ui {

namespace {

const char* const FOLLOWS = "ui_tabsFollowLayout";

struct Block {
    QWidget* widget;
    QRect at;
};

// Controls that share a row may stand a pixel or two into each other.
constexpr int SLACK = 2;

// One of a group of round buttons: Qt lets Tab stop only on the chosen one
// and takes Tab from the others while one has the focus, so whether each
// takes Tab changes as the user moves; each keeps its place all the same.
bool inExclusiveGroup(const QWidget* w)
{
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isCheckable() && (b->autoExclusive() || (b->group() && b->group()->exclusive()));
}

bool takesTab(const QWidget* w)
{
    if (w->focusProxy())
        return false;
    return (w->focusPolicy() & Qt::TabFocus) || (inExclusiveGroup(w) && (w->focusPolicy() & Qt::ClickFocus));
}

QWidget* deepestProxy(QWidget* w)
{
    QWidget* p = w->focusProxy();
    while (p && p->focusProxy())
        p = p->focusProxy();
    return p;
}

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
    if (!takesTab(w)) {
        appendChildren(w, out);
        return;
    }
    out.push_back(const_cast<QWidget*>(w));
    // A scrolled area takes Tab (its arrows scroll) and the controls it
    // holds follow it.
    if (const auto* area = qobject_cast<const QScrollArea*>(w); area && area->widget())
        appendBlock(area->widget(), out);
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

QWidget* firstChildWidget(const QWidget* w)
{
    for (QObject* o : w->children())
        if (auto* c = qobject_cast<QWidget*>(o))
            return c;
    return nullptr;
}

// A widget that hands its focus on to a control inside it (a tab widget to
// its tab bar) is itself a stop where it stands in the focus chain: Tab
// reaching it lands on that control. Left where it happened to be, it sends
// Tab back into the middle of the ring and cuts the rest off; so it must
// stand right before its control. Qt moves such a widget with what it holds
// when it is ordered, and puts it in front of its first child whenever its
// proxy is set; so its proxy is set aside while the chain is laid, it and
// its first child are laid right before the control, and the proxy is set
// again.
struct Forwarder {
    QWidget* widget;
    QWidget* proxy;
    QWidget* firstChild;
    Qt::FocusPolicy childPolicy;
};

std::vector<Forwarder> setForwardersAside(QWidget* window, std::vector<QWidget*>& chain)
{
    std::multimap<QWidget*, QWidget*> forwarders; // by the control they hand the focus to
    for (QWidget* w : window->findChildren<QWidget*>())
        if (QWidget* c = deepestProxy(w); c && w->window() == window && w->isAncestorOf(c))
            forwarders.emplace(c, w);
    std::vector<Forwarder> aside;
    std::vector<QWidget*> laid;
    for (QWidget* c : chain) {
        for (auto [at, end] = forwarders.equal_range(c); at != end; ++at) {
            QWidget* w = at->second;
            QWidget* first = firstChildWidget(w);
            aside.push_back({w, w->focusProxy(), first, first->focusPolicy()});
            w->setFocusProxy(nullptr);
            laid.push_back(w);
            if (first != c && std::find(chain.begin(), chain.end(), first) == chain.end()) {
                first->setFocusPolicy(Qt::TabFocus); // only so that it can be ordered
                laid.push_back(first);
            }
        }
        laid.push_back(c);
    }
    chain = std::move(laid);
    return aside;
}

void setForwardersBack(const std::vector<Forwarder>& aside)
{
    for (const Forwarder& f : aside) {
        f.firstChild->setFocusPolicy(f.childPolicy);
        f.widget->setFocusProxy(f.proxy);
    }
}

void applyOrder(QWidget* window)
{
    layOut(window);
    std::vector<QWidget*> chain = layoutOrder(window);
    const std::vector<Forwarder> aside = setForwardersAside(window, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    setForwardersBack(aside);
}

// Lays the chain anew when the window is shown, and when a control or panel
// in it is shown or hidden (a panel lying over controls comes after them;
// hidden, it comes after the shown ones): once, after the change is done.
class FollowLayout : public QObject {
public:
    explicit FollowLayout(QWidget* window)
        : QObject(window), window_(window)
    {
        watchChildren();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (watched == window_) {
                watchChildren();
                applyOrder(window_);
            }
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (watched != window_)
                later();
            break;
        case QEvent::ChildAdded:
            if (static_cast<QChildEvent*>(event)->child()->isWidgetType())
                later();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void watchChildren()
    {
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (!w->isWindow() && !watched_.count(w)) {
                watched_.insert(w);
                w->installEventFilter(this);
                connect(w, &QObject::destroyed, this, [this, w] { watched_.erase(w); });
            }
    }

    void later()
    {
        if (pending_)
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                watchChildren();
                applyOrder(window_);
            },
            Qt::QueuedConnection);
    }

    QWidget* window_;
    std::set<QObject*> watched_;
    bool pending_ = false;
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
