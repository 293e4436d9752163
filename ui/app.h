#pragma once
// Application start for the three programs, and finding a window's controls
// by their designer names (given with ui::nameControl, ui/tool_window.h).
//
//   int main(int argc, char** argv)
//   {
//       ui::Application app(argc, argv, "sembrol");
//       baza_f = new Tbaza_f;      // every window created once, in start-up
//       kat_f = new Tkat_f;        // order; afterwards only shown and hidden
//       ...
//       baza_f->show();
//       return app.exec();
//   }
#include <QApplication>
#include <QString>
#include <QWidget>

#include <stdexcept>

namespace ui {

// The QApplication of one program: `name` ("sembrol", "lutrava", "vorneta")
// is the application name, which captions the error box, and the desktop
// file name.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& name);
};

// The control of that designer name and type under `root`; throws
// std::logic_error when there is none, so a test fails with its name.
template <class Control = QWidget>
Control* control(const QObject* root, const QString& name)
{
    Control* found = root->findChild<Control*>(name);
    if (!found)
        throw std::logic_error("no control \"" + name.toStdString() + "\" of the expected type in \""
                               + root->objectName().toStdString() + "\"");
    return found;
}

} // namespace ui
