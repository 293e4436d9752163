#include "ui/app.h"

namespace ui {

Application::Application(int& argc, char** argv, const QString& name)
    : QApplication(argc, argv)
{
    setApplicationName(name);
    setDesktopFileName(name);
}

} // namespace ui
