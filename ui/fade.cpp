#include "ui/fade.h"

#include <QCoreApplication>
#include <QWidget>

namespace ui {

void QtEnding::setAlpha(QWidget& window, int alpha)
{
    window.setWindowOpacity(alpha / 255.0);
}

void QtEnding::endProcess(int code)
{
    QCoreApplication::exit(code);
}

Ending& ending()
{
    static QtEnding real;
    Ending* installed = InstallEnding::current();
    return installed ? *installed : real;
}

void fadeOut(QWidget& window)
{
    Ending& e = ending();
    for (int alpha = 255; alpha >= 10; alpha -= 5)
        e.setAlpha(window, alpha);
}

void endProcess(int code)
{
    ending().endProcess(code);
}

} // namespace ui
