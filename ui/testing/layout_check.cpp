/*
 * Walks the visible widgets under a root, checks each one's text against its present geometry, and
 * collects the controls with their rectangles in the root's coordinates. It then compares every
 * pair of those controls for overlap. The walk goes into containers but stops at leaf widgets, so
 * the inner parts of a combo box or scroll area are never checked themselves. Each fault is a
 * string built by describe, so a failing test names the widget, its caption and its nearest named
 * ancestor.
 */
#include "ui/testing/layout_check.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

namespace ui {

namespace {

// Formats a size as width and height, e.g. 80x23.
std::string size(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

// Names the widget by its objectName, or by its class name when it has none, adds its caption in
// quotes, and adds only the nearest named ancestor; e.g. an unnamed QPushButton "OK" inside
// Panel12 gives: QPushButton "OK" in Panel12.
std::string describe(const QWidget* w)
{
    std::string text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text().toStdString();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text().toStdString();
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title().toStdString();
    std::string d = w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
    if (!text.empty())
        d += " \"" + text + "\"";
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) {
            d += " in " + p->objectName().toStdString();
            break;
        }
    return d;
}

// Widgets whose inner parts are their own business.
bool isLeaf(const QWidget* w)
{
    // QAbstractScrollArea covers text edits, item views and scroll areas, so their viewports and
    // scroll bars are never walked.
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)
        || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QTabBar*>(w)
        || qobject_cast<const QProgressBar*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

// Besides leaves, a group box counts, and a plain QFrame counts only when it draws a frame shape,
// so frameless frames used as containers take part in the overlap check only through their
// children.
bool isControl(const QWidget* w)
{
    if (isLeaf(w) || qobject_cast<const QGroupBox*>(w))
        return true;
    auto* f = qobject_cast<const QFrame*>(w);
    return f && f->frameShape() != QFrame::NoFrame;
}

// Tests the widget's kind in a fixed order and checks only the first branch that matches; a widget
// of none of these kinds adds nothing.
void textFits(const QWidget* w, std::vector<std::string>& faults)
{
    auto fault = [&](const std::string& what, QSize need) {
        faults.push_back(describe(w) + ": " + what + " needs " + size(need) + ", has " + size(w->size()));
    };
    // Both dimensions must be within the widget's current size.
    auto fits = [&](QSize need) { return need.width() <= w->width() && need.height() <= w->height(); };

    if (auto* l = qobject_cast<const QLabel*>(w)) {
        // A label with no text, or one showing a pixmap, has nothing to measure.
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return;
        if (l->wordWrap()) {
            // For wrapped text the width is taken as it stands, and only the height needed at that
            // width must fit.
            const int h = l->heightForWidth(l->width());
            if (h > l->height())
                fault("its wrapped text", {l->width(), h});
        } else if (!fits(l->sizeHint()))
            fault("its text", l->sizeHint());
    } else if (auto* p = qobject_cast<const QPushButton*>(w)) {
        if (p->text().isEmpty() && p->icon().isNull())
            return;
        const int frame = 2 * p->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, p);
        const QSize text = p->fontMetrics().size(Qt::TextShowMnemonic, p->text());
        // The height is the taller of the text and the icon, plus a frame on each side; e.g. a 16
        // px text line beside a 24 px icon with a 2 px frame width needs 24 + 4 = 28.
        const int h = std::max(text.height(), p->icon().isNull() ? 0 : p->iconSize().height()) + frame;
        // The width comes from pushButtonTextRoom rather than sizeHint, so a style's minimum width
        // for captioned buttons is not reported as a fault.
        const QSize need(pushButtonTextRoom(p), h);
        if (!fits(need))
            fault("its caption", need);
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)
               || qobject_cast<const QToolButton*>(w)) {
        auto* b = static_cast<const QAbstractButton*>(w);
        // A tool button is checked even with no text or icon; a check box or radio button with
        // neither is skipped.
        if ((b->text().isEmpty() && b->icon().isNull()) && !qobject_cast<const QToolButton*>(w))
            return;
        // The whole size hint must fit here, indicator and spacing included.
        if (!fits(w->sizeHint()))
            fault("its caption", w->sizeHint());
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The minimum size hint covers both the title and the minimum that the group box's
        // contents need.
        if (!fits(g->minimumSizeHint()))
            fault("its title and contents", g->minimumSizeHint());
    } else if (auto* a = qobject_cast<const QAbstractScrollArea*>(w)) {
        // Only text edits are checked; lists, tables and other scroll areas pass.
        const bool memo = qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
        if (!memo)
            return;
        bool readOnly = !w->isEnabled();
        if (auto* pt = qobject_cast<const QPlainTextEdit*>(w))
            readOnly = readOnly || pt->isReadOnly();
        if (auto* te = qobject_cast<const QTextEdit*>(w))
            readOnly = readOnly || te->isReadOnly();
        // An editable box may scroll and wrap freely, so only a read-only or disabled box goes on.
        if (!readOnly)
            return;
        // A text the user cannot change keeps its lines as written: none
        // wraps into a second line with a word or two left over.
        const QTextDocument* doc = qobject_cast<const QPlainTextEdit*>(w)
            ? static_cast<const QPlainTextEdit*>(w)->document()
            : static_cast<const QTextEdit*>(w)->document();
        // Stops at the first block laid out on more than one line, so one fault names only the
        // first such line.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            if (b.layout() && b.layout()->lineCount() > 1) {
                faults.push_back(describe(w) + ": line \"" + b.text().toStdString() + "\" wraps");
                break;
            }
        // A horizontal scroll bar with any range means the content is wider than the viewport.
        if (a->horizontalScrollBar()->maximum() > 0)
            faults.push_back(describe(w) + ": its lines are wider than the box");
        // A disabled one cannot even be scrolled: all of it must show.
        if (!w->isEnabled() && (a->verticalScrollBar()->maximum() > 0 || a->verticalScrollBar()->isVisibleTo(w)))
            faults.push_back(describe(w) + ": its text does not fit without scrolling");
    }
}

// A control paired with its rectangle, so that controls under different parents can be compared.
struct Control {
    const QWidget* widget;
    QRect rect; // in the root's coordinates
};

// Goes depth-first over w's children. It skips non-widgets, separate windows, widgets hidden
// relative to root, and widgets of empty size, so hidden panels and zero-size placeholders raise
// nothing.
void walk(const QWidget* root, const QWidget* w, std::vector<Control>& controls, std::vector<std::string>& faults)
{
    for (QObject* o : w->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow() || !c->isVisibleTo(root) || c->size().isEmpty())
            continue;
        // w is a scroll area only when it is root itself, since scroll areas are leaves and are
        // not walked into; in that case its parts are not held to its rectangle.
        if (!w->rect().contains(c->geometry()) && !qobject_cast<const QAbstractScrollArea*>(w))
            faults.push_back(describe(c) + ": reaches outside its parent (" + std::to_string(c->x()) + ","
                             + std::to_string(c->y()) + " " + size(c->size()) + " in " + size(w->size()) + ")");
        // Text is checked on every visible child, whether or not it counts as a control.
        textFits(c, faults);
        // The position is mapped through every parent to root's coordinates, so all controls are
        // compared in one space.
        if (isControl(c))
            controls.push_back({c, QRect(c->mapTo(root, QPoint(0, 0)), c->size())});
        // A group box or framed frame is both recorded and walked into; a leaf is only recorded.
        if (!isLeaf(c))
            walk(root, c, controls, faults);
    }
}

} // namespace

// Adds the text width, the icon width (plus a 4 px gap when there is also text), the style's
// button margin, a frame width on each side, and a menu indicator when a menu is attached; e.g. 50
// text, 16 icon, margin 6, frame 2: 50+16+4+6+4 = 80.
int pushButtonTextRoom(const QWidget* button)
{
    auto* p = qobject_cast<const QPushButton*>(button);
    // Any widget that is not a push button gets 0.
    if (!p)
        return 0;
    const QStyle* s = p->style();
    int w = p->fontMetrics().size(Qt::TextShowMnemonic, p->text()).width();
    if (!p->icon().isNull())
        w += p->iconSize().width() + (p->text().isEmpty() ? 0 : 4);
    w += s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, p) + 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, p);
    if (p->menu())
        w += s->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, p);
    return w;
}

std::vector<std::string> layoutFaults(const QWidget* root)
{
    std::vector<std::string> faults;
    std::vector<Control> controls;
    // Only a root that is a child widget is checked against its parent's rectangle; a window has
    // no parent to reach outside of.
    if (const QWidget* parent = root->parentWidget(); parent && !root->isWindow()
        && !parent->rect().contains(root->geometry()))
        faults.push_back(describe(root) + ": reaches outside its window");
    // The walk starts at root's children, so root's own caption is not checked.
    walk(root, root, controls, faults);
    // Each unordered pair is compared once.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& a = controls[i];
            const Control& b = controls[j];
            // A group box overlaps the controls inside it by design, so a pair where one widget
            // contains the other is skipped.
            if (a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget))
                continue;
            // QRect::intersects is false for rectangles that only share an edge, so adjacent
            // controls pass.
            if (a.rect.intersects(b.rect))
                faults.push_back(describe(a.widget) + " and " + describe(b.widget) + " overlap");
        }
    return faults;
}

} // namespace ui
