#include "ui/keys.h"

#include "ui/guard.h"
#include "ui/panel_focus.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <algorithm>
#include <optional>

namespace ui {

namespace {

// Set while a replacing character is delivered, so it is not filtered again.
bool delivering = false;

// The character a key press types, as the handlers see it; none for keys
// that type nothing.
std::optional<char32_t> typedKey(const QKeyEvent& e)
{
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        return U'\r';
    if (e.key() == Qt::Key_Backspace)
        return U'\b';
    if (e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return std::nullopt;
    const QList<uint> text = e.text().toUcs4();
    if (text.size() != 1 || text[0] < 0x20 || text[0] == 0x7f)
        return std::nullopt;
    return static_cast<char32_t>(text[0]);
}

// Runs the handler on a key press of `target`; true when the press was
// consumed (dropped, or replaced by another character already delivered).
bool filterKey(QObject* target, const QKeyEvent& e, const KeyHandler& handler)
{
    if (delivering)
        return false;
    const std::optional<char32_t> typed = typedKey(e);
    if (!typed)
        return false;
    char32_t key = *typed;
    if (!guarded([&] { handler(key); }))
        return true;
    if (key == *typed)
        return false;
    if (key == 0)
        return true;
    const QString text = QString::fromUcs4(&key, 1);
    const int code = key < 0x80 ? QChar(key).toUpper().unicode() : 0;
    QKeyEvent replaced(e.type(), code, e.modifiers(), text, e.isAutoRepeat(), e.count());
    delivering = true;
    QCoreApplication::sendEvent(target, &replaced);
    delivering = false;
    return true;
}

// Text that enters an edit in one piece (pasted, dropped, committed by an
// input method) under the same rule as typed keys: each character goes
// through the handler, which may change or drop it; line breaks and other
// control characters are left out, and never reach the handler as Enter.
QString filteredText(const QString& text, const KeyHandler& handler)
{
    QString out;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || c == 0x7f)
            continue;
        char32_t key = c;
        if (!guarded([&] { handler(key); }) || key == 0 || key < 0x20 || key == 0x7f)
            continue;
        out += QString::fromUcs4(&key, 1);
    }
    return out;
}

void pasteFiltered(QLineEdit* line, QClipboard::Mode mode, const KeyHandler& handler)
{
    if (line->isReadOnly())
        return;
    const QString text = filteredText(QGuiApplication::clipboard()->text(mode), handler);
    if (!text.isEmpty())
        line->insert(text);
}

// The ways text reaches a line edit other than key by key: the paste
// shortcut, "Paste" in its context menu, the middle button's paste of the
// selection, a drop and an input method's commit. True when the event was
// handled here.
bool filterInsertion(QLineEdit* line, QEvent* event, const KeyHandler& handler)
{
    if (delivering)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            pasteFiltered(line, QClipboard::Clipboard, handler);
            return true;
        }
        return false;
    case QEvent::ContextMenu: {
        QMenu* menu = line->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The edit's own "Paste" item, known by its text (the edit's translated
        // "&Paste", then a tab and the shortcut).
        const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* a : menu->actions()) {
            if (a->text().section(u'\t', 0, 0) != paste)
                continue;
            QObject::disconnect(a, nullptr, line, nullptr);
            QObject::connect(a, &QAction::triggered, line,
                             [line, handler] { pasteFiltered(line, QClipboard::Clipboard, handler); });
        }
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        if (line->rect().contains(e->position().toPoint())) {
            line->deselect();
            pasteFiltered(line, QClipboard::Selection, handler);
        }
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasText())
            return false;
        QMimeData filtered;
        filtered.setText(filteredText(e->mimeData()->text(), handler));
        QDropEvent drop(e->position(), e->possibleActions(), &filtered, e->buttons(), e->modifiers());
        drop.setDropAction(e->dropAction());
        // Straight to the edit: this filter has already seen the drop.
        line->event(&drop);
        e->setDropAction(drop.dropAction());
        e->setAccepted(drop.isAccepted());
        return true;
    }
    case QEvent::InputMethod: {
        auto* e = static_cast<QInputMethodEvent*>(event);
        if (!e->commitString().isEmpty())
            e->setCommitString(filteredText(e->commitString(), handler), e->replacementStart(),
                               e->replacementLength());
        return false;
    }
    default:
        return false;
    }
}

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, KeyHandler handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* line = qobject_cast<QLineEdit*>(watched); line && filterInsertion(line, event, handler_))
            return true;
        if (event->type() == QEvent::KeyPress)
            return filterKey(watched, *static_cast<QKeyEvent*>(event), handler_);
        return false;
    }

private:
    KeyHandler handler_;
};

} // namespace

void installKeyHandler(QWidget* control, KeyHandler handler)
{
    control->installEventFilter(new KeyFilter(control, std::move(handler)));
}

CellEditDelegate::CellEditDelegate(int maxLength, KeyHandler handler, QObject* parent)
    : QStyledItemDelegate(parent), maxLength_(maxLength), handler_(std::move(handler))
{
}

QWidget* CellEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setMaxLength(maxLength_);
    // Read as the cell it opens: its column's title and its row.
    const QString column = index.model()->headerData(index.column(), Qt::Horizontal).toString();
    editor->setAccessibleName(QStringLiteral("%1, wiersz %2").arg(column).arg(index.row() + 1));
    return editor;
}

void CellEditDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (std::find(rightColumns_.begin(), rightColumns_.end(), index.column()) != rightColumns_.end())
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

bool CellEditDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (auto* line = qobject_cast<QLineEdit*>(object); line && filterInsertion(line, event, handler_))
        return true;
    if (event->type() == QEvent::KeyPress && !delivering) {
        const auto& e = *static_cast<QKeyEvent*>(event);
        if (typedKey(e) == U'\r') {
            // The delegate's own Enter would commit the editor later, from
            // the event loop, over whatever the handler wrote into the cell.
            char32_t key = U'\r';
            guarded([&] { handler_(key); });
            return true;
        }
        if (filterKey(object, e, handler_))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

std::optional<bool> tabKey(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return std::nullopt;
    auto* e = static_cast<QKeyEvent*>(event);
    if (e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab)
        return std::nullopt;
    if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (watched != QApplication::focusWidget())
        return std::nullopt;
    return e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier);
}

namespace {

// An application-wide key rule, installed the first time it is asked for.
template <class Rule>
void installOnce()
{
    static Rule* rule = [] {
        auto* r = new Rule;
        r->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(r);
        return r;
    }();
    (void)rule;
}

class MultiLineTabs : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* memo = qobject_cast<QWidget*>(watched);
        if (!memo || !(qobject_cast<QPlainTextEdit*>(memo) || qobject_cast<QTextEdit*>(memo)))
            return false;
        const std::optional<bool> forward = tabKey(watched, event);
        if (!forward)
            return false;
        moveFocusOn(memo, *forward);
        return true;
    }
};

const char* const CANCEL = "ui_cancelsOnEscape";

// Esc goes to the cancel button of the innermost window or panel around
// the focus that has one.
class EscapeCancels : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() != Qt::Key_Escape || e->modifiers() != Qt::NoModifier)
            return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || watched != focus || QApplication::activePopupWidget())
            return false;
        for (QWidget* w = focus; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            const QVariant cancel = w->property(CANCEL);
            if (!cancel.isValid())
                continue;
            QAbstractButton* button = cancel.value<QPointer<QAbstractButton>>();
            if (button && !e->isAutoRepeat() && button->isVisible() && button->isEnabled())
                button->click();
            return true;
        }
        return false;
    }
};

} // namespace

void installMultiLineTabs() { installOnce<MultiLineTabs>(); }

void cancelsOnEscape(QWidget* scope, QAbstractButton* cancel)
{
    installOnce<EscapeCancels>();
    scope->setProperty(CANCEL, QVariant::fromValue(QPointer<QAbstractButton>(cancel)));
}

} // namespace ui
