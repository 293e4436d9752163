#include "ui/keys.h"

#include "ui/guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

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

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, KeyHandler handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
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

} // namespace ui
