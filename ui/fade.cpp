#include "ui/fade.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace ui {

void QtEnding::setAlpha(QWidget& window, int alpha)
{
    window.setWindowOpacity(alpha / 255.0);
}

void QtEnding::endProcess(int code)
{
    // Before the event loop runs (a window's creation handler at start-up)
    // there is no loop to leave, and start-up would simply go on: the
    // process ends here, at once.
    if (QThread::currentThread()->loopLevel() == 0) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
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
