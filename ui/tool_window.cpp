#include "ui/tool_window.h"

#include "ui/guard.h"

#include <QCloseEvent>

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

} // namespace ui
