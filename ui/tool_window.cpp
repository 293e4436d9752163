#include "ui/tool_window.h"

#include "ui/guard.h"
#include "ui/keys.h"
#include "ui/panel_focus.h"
#include "ui/tab_order.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

#include <cmath>

namespace ui {

// A dialog-type window with a title and nothing else asked of the title bar:
// no minimise, maximise or close button. Window managers honour that as far
// as they do (openbox, for one, still draws all three); closing is refused
// below, and a window put aside minimised comes back when opened again.
ToolWindow::ToolWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

void ToolWindow::leave()
{
    setEnabled(false);
    hide();
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

namespace {

// Brings a shown window back: out of its minimised state (keeping any other
// state), raised and active.
void bringBack(QWidget& window)
{
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

bool openToolWindow(QWidget& window, const std::function<void()>& presets,
                    const std::function<void()>& creationHandler)
{
    // Minimised, the window is still open: the user put it aside with what
    // was typed in it, and it comes back as it was left.
    if (window.isVisible() && window.isEnabled() && window.isMinimized()) {
        bringBack(window);
        return true;
    }
    if (presets)
        presets();
    window.setEnabled(true);
    if (creationHandler && !guarded(creationHandler))
        return false;
    window.show();
    window.raise();
    window.activateWindow();
    return true;
}

namespace {

const char* const BY_NAME = "ui_announcedByName";

// A combo box read by its accessible name: on this platform Qt's own
// interface names a combo box by the text it holds. Everything a reader meets
// in Qt's box is here too: the role, the text as the value, the list of items
// and the edit as children, the actions that open and close the list.
//
// It is an interface of its own over the box alone, and holds no other
// interface: Qt's cache deletes its interfaces in an order of its own when
// the application ends, and one forwarding to another would be left calling
// a deleted one. Its children are asked for anew at each call.
class ComboByName : public QAccessibleWidget {
public:
    explicit ComboByName(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    int childCount() const override
    {
        const QComboBox* b = box();
        return b ? (b->lineEdit() ? 2 : 1) : 0;
    }
    QAccessibleInterface* child(int index) const override
    {
        const QComboBox* b = box();
        if (!b)
            return nullptr;
        if (index == 0)
            return QAccessible::queryAccessibleInterface(b->view());
        if (index == 1 && b->lineEdit())
            return QAccessible::queryAccessibleInterface(b->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QComboBox* b = box();
        if (!b || !child)
            return -1;
        if (child->object() == b->view())
            return 0;
        if (b->lineEdit() && child->object() == b->lineEdit())
            return 1;
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        const QComboBox* b = box();
        if (!b)
            return {};
        if (t == QAccessible::Name)
            return b->accessibleName();
        if (t == QAccessible::Value)
            return b->lineEdit() ? b->lineEdit()->text() : b->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (const QComboBox* b = box()) {
            s.expandable = true;
            s.expanded = b->view() && b->view()->isVisible();
            s.editable = b->isEditable();
        }
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names{showMenuAction(), pressAction()};
        names += QAccessibleWidget::actionNames();
        names.removeDuplicates();
        return names;
    }
    void doAction(const QString& action) override
    {
        QComboBox* b = box();
        if (b && (action == showMenuAction() || action == pressAction())) {
            if (b->view() && b->view()->isVisible())
                b->hidePopup();
            else
                b->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    // The box, or none once it is gone (QAccessibleObject keeps a guarded pointer).
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Qt's cache then keeps the named interface as the box's only one and drops
// it when the box goes. Naming the box alone is not enough: Qt's own
// interface reads the box's text as its name here.
QAccessibleInterface* comboByName(const QString&, QObject* object)
{
    auto* box = qobject_cast<QComboBox*>(object);
    if (!box || !box->property(BY_NAME).toBool())
        return nullptr;
    return new ComboByName(box);
}

} // namespace

void announcedByName(QComboBox* box, const QString& name)
{
    static const bool installed = [] {
        QAccessible::installFactory(comboByName);
        return true;
    }();
    (void)installed;
    box->setAccessibleName(name);
    if (QLineEdit* edit = box->lineEdit())
        edit->setAccessibleName(name); // the edit inside is the box to the reader
    box->setProperty(BY_NAME, true);
    // The box may have been asked for (and have cached) its plain interface already.
    if (QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(box); plain && !dynamic_cast<ComboByName*>(plain)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(plain));
    }
}

void nameControl(QWidget* control, const char* designerName)
{
    installKeyboardRules();
    installMultiLineTabs();
    control->setObjectName(QString::fromLatin1(designerName));
    control->setAccessibleDescription(QString::fromLatin1(designerName));
}

QPushButton* namedButton(QWidget* parent, const char* designerName, const char* captionUtf8)
{
    auto* b = new QPushButton(QString::fromUtf8(captionUtf8), parent);
    nameControl(b, designerName);
    return b;
}

QLabel* buddyLabel(QWidget* parent, const char* textUtf8, QWidget* buddy)
{
    auto* l = new QLabel(QString::fromUtf8(textUtf8), parent);
    l->setBuddy(buddy);
    return l;
}

void scaleFont(QWidget* control, double scale)
{
    QFont f = control->font();
    f.setPointSizeF(f.pointSizeF() * scale);
    control->setFont(f);
}

namespace {

// The memo's lines laid out unwrapped in its face give its height.
template <class Memo>
void fitMemo(Memo* memo, double scale)
{
    if (scale != 1.0)
        scaleFont(memo, scale);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextDocument probe;
    probe.setDefaultFont(memo->font());
    probe.setDocumentMargin(memo->document()->documentMargin());
    probe.setPlainText(memo->toPlainText());
    probe.setTextWidth(-1);
    const int text = static_cast<int>(std::ceil(probe.size().height()));
    memo->setFixedHeight(text + 2 * memo->frameWidth() + 2);
    memo->setMinimumWidth(static_cast<int>(std::ceil(probe.idealWidth())) + 2 * memo->frameWidth() + 2);
}

} // namespace

void fitToLines(QPlainTextEdit* memo, double scale) { fitMemo(memo, scale); }
void fitToLines(QTextEdit* memo, double scale) { fitMemo(memo, scale); }

namespace {

class ShowBeginning : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
                static_cast<QLineEdit*>(watched)->setCursorPosition(0);
        }
        return false;
    }
};

} // namespace

void showBeginnings(QWidget* root)
{
    auto* filter = new ShowBeginning(root);
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (edit->alignment() & Qt::AlignRight)
            continue; // a right-aligned figure is read from its end
        edit->installEventFilter(filter);
        if (!edit->hasFocus()) // set before this, while the window was built
            edit->setCursorPosition(0);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
            if (!edit->hasFocus())
                edit->setCursorPosition(0);
        });
    }
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        return;
    if (!window->isVisible()) {
        // Not laid out yet: its size comes from its layout.
        window->ensurePolished();
        if (QLayout* l = window->layout())
            l->activate();
    }
    const QRect free = screen->availableGeometry();
    QRect frame = window->isVisible() ? window->frameGeometry() : QRect(QPoint(0, 0), window->size());
    frame.moveCenter(free.center());
    window->move(frame.topLeft());
}

void showMainWindow(QWidget* main)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        showBeginnings(window);
        if (window->windowType() != Qt::Popup)
            tabsFollowLayout(window);
    }
    centreOnScreen(main);
    main->show();
}

} // namespace ui
