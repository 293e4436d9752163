#include "ui/tool_window.h"

#include "ui/guard.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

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

void nameControl(QWidget* control, const char* designerName)
{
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

void runThenAlways(const std::function<void()>& step, const std::function<void()>& after)
{
    try {
        step();
    } catch (...) {
        try {
            after();
        } catch (...) {
            // The step's own error is the one to report.
        }
        throw;
    }
    after();
}

} // namespace ui
