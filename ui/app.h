#pragma once
// Application start for the three programs, and finding a window's controls
// by their designer names (given with ui::nameControl, ui/tool_window.h).
//
//   int main(int argc, char** argv)
//   {
//       return ui::runProgram(argc, argv, "vorneta", kontrahenci::uruchom);
//   }
//
// where the program's start (kontrahenci::uruchom) creates every window
// once, in start-up order; afterwards they are only shown and hidden.
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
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
// edit menus) are Polish, as are the programs', whatever the desktop's locale;
// so are the sizes, dates and types of files that the file dialogs show: Qt's
// system locale and its default locale are Polish, even where no Polish
// locale is installed. The environment the programs start others with, and
// the C library's locale, stay as the program was started.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& name);
};

// Installs Qt's Polish translations into `app`; false when they are not
// installed (Debian package qt6-translations-l10n), and the texts stay
// English.
bool installPolishQtTexts(QCoreApplication& app);

// A program's own start: creates its windows from the command-line
// arguments (argument 1 first). An exit code ends the program at once
// (a refused argument); nothing runs the event loop.
using ProgramStart = std::function<std::optional<int>(const std::vector<std::string>&)>;

// What every program needs before its first window, then its own start:
// the start folder remembered (every file of the tree is found from it,
// wherever the current directory goes later), the printer that every
// printout draws on (the Qt canvas, which the print dialog sets up), then
// `start`. The one path all three programs start
// through, so none can come up without it.
std::optional<int> startProgram(const ProgramStart& start, const std::vector<std::string>& arguments);

// The whole life of a program: the Application, startProgram with the
// arguments it took, the event loop.
int runProgram(int argc, char** argv, const QString& name, const ProgramStart& start);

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
