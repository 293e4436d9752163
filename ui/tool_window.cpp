#include "ui/tool_window.h"

#include "ui/guard.h"
#include "ui/keys.h"
#include "ui/panel_focus.h"
#include "ui/tab_order.h"

#include <QAccessible>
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

ToolWindow::ToolWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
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

bool openToolWindow(QWidget& window, const std::function<void()>& presets,
                    const std::function<void()>& creationHandler)
{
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

// Qt's own interface of a combo box with only its name changed: on this
// platform Qt names a combo box by the text it holds. Everything else (the
// items, the edit, the actions, the state) is Qt's, so a screen reader
// meets the box as any other.
class ComboByName : public QAccessibleInterface {
public:
    explicit ComboByName(QAccessibleInterface* own) : own_(own) {}

    bool isValid() const override { return own_->isValid(); }
    QObject* object() const override { return own_->object(); }
    QWindow* window() const override { return own_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return own_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return own_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return own_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return own_->parent(); }
    QAccessibleInterface* child(int index) const override { return own_->child(index); }
    int childCount() const override { return own_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return own_->indexOfChild(child); }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QComboBox*>(object())->accessibleName();
        return own_->text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override { own_->setText(t, text); }
    QRect rect() const override { return own_->rect(); }
    QAccessible::Role role() const override { return own_->role(); }
    QAccessible::State state() const override { return own_->state(); }
    QColor foregroundColor() const override { return own_->foregroundColor(); }
    QColor backgroundColor() const override { return own_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override { return own_->interface_cast(type); }

private:
    QAccessibleInterface* own_; // kept by Qt's cache of interfaces
};

// Asked before Qt's own factory; asks that one for the box's own interface.
// Qt's cache then holds both for the box: it hands out the one made last
// (the named one), and drops both when the box goes. Naming the box alone is not
// enough: Qt's own interface reads the box's text as its name here.
QAccessibleInterface* comboByName(const QString&, QObject* object)
{
    static bool asking = false;
    auto* box = qobject_cast<QComboBox*>(object);
    if (asking || !box || !box->property(BY_NAME).toBool())
        return nullptr;
    asking = true;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(box);
    asking = false;
    return own ? new ComboByName(own) : nullptr;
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
