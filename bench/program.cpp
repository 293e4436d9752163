/*
 * Sets up the offscreen application with message boxes captured, and builds Timed start-ups that
 * create, show and delete a window around the clock.
 */
#include "bench/program.h"

#include "platform/paths.h"
#include "ui/app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <stdexcept>

namespace bench {

bool Program::Boxes::show(ui::MessageKind kind, const QString& text)
{
    // Each box is kept as "kind: text" and answered false, so no dialog blocks the run.
    shown << QString(ui::kindName(kind)) + ": " + text;
    return false;
}

Program::Program(int& argc, char** argv, const char* name) : install_(boxes_)
{
    // Set before the application object is built, since Qt picks its platform then; a value
    // already in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<ui::Application>(argc, argv, name);
}

Program::~Program() = default;

void Program::checkNoBoxes() const
{
    if (!boxes_.shown.isEmpty())
        throw std::runtime_error("a message box was shown: " + boxes_.shown.front().toStdString());
}

void processEvents()
{
    QCoreApplication::processEvents();
}

Timed startUp(const std::string& name, const std::string& tree, std::function<QWidget*()> create)
{
    // Shared by run and after, so the window that run creates is the one that after deletes.
    auto window = std::make_shared<std::unique_ptr<QWidget>>();
    return {name,
            [window, create] {
                window->reset(create());
                (*window)->show();
                QCoreApplication::processEvents();
            },
            [tree] { platform::setCurrentDir(tree); },
            [window] {
                window->reset();
                // Delivers pending deferred deletions now, so their cost stays outside the next
                // timed run.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }};
}

} // namespace bench
