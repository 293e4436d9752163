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
#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

// The QApplication of one program: `name` ("sembrol", "lutrava", "vorneta")
// is the application name, which captions the error box, and the desktop
// file name.
//
// The programs read their arguments by position only (a customer ID, words
// of a name), and those come from data typed by the user. Qt would take
// words such as "-platform", "-style" or "-reverse" out of argv as its own
// options, so the arguments are copied first (commandArguments()) and Qt is
// given argv[0] alone.
//
// Qt's own texts (the standard buttons, the file, print and font dialogs, the
// edit menus) are Polish, as are the programs', whatever the desktop's locale.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& name);
};

// Installs Qt's Polish translations into `app`; false when they are not
// installed (Debian package qt6-translations-l10n), and the texts stay
// English.
bool installPolishQtTexts(QCoreApplication& app);

// Copies argv[1] to argv[argc - 1] and leaves argc at 1 (0 when argv held
// nothing), so whatever parses argv afterwards sees the program name only.
std::vector<std::string> takeCommandArguments(int& argc, char** argv);

// The arguments that Application took from the command line, argument 1
// first; empty before an Application exists.
const std::vector<std::string>& commandArguments();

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
