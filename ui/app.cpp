#include "ui/app.h"

#include "platform/paths.h"
#include "platform/print_canvas.h"
#include "ui/keys.h"
#include "ui/polish_qt_texts.h"
#include "ui/panel_focus.h"
#include "ui/printer_canvas.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionComplex>

#include <QDate>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstdlib>
#include <optional>

namespace ui {

namespace {

// Flat (auto-raised) buttons show no frame until hovered, and in some
// styles no focus either: a dotted mark shows which one the keyboard is on.
class FocusMarkStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ToolButton || !(option->state & State_HasFocus) || !(option->state & State_AutoRaise))
            return;
        painter->save();
        QPen pen(option->palette.color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(2, 2, -3, -3));
        painter->restore();
    }
};

std::vector<std::string>& takenArguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}

// The locale variables of the environment as the program was started with
// them (nullopt: not set).
struct LocaleVariable {
    const char* name;
    std::optional<std::string> value;
};

std::vector<LocaleVariable>& startedLocale()
{
    static std::vector<LocaleVariable> variables;
    return variables;
}

// Qt takes its system locale, which the file dialogs write file sizes and
// dates in, from the environment once, while the application is built. It
// is built with a Polish one; settlePolishLocale gives the environment back.
void enterPolishEnvironment()
{
    startedLocale().clear();
    for (const char* name : {"LC_ALL", "LANGUAGE"}) {
        const char* value = std::getenv(name);
        startedLocale().push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    ::setenv("LC_ALL", "pl_PL.UTF-8", 1);
    ::unsetenv("LANGUAGE");
}

// Once the QApplication base stands: Qt has read its system locale from the
// Polish environment; the environment and the C library's locale go back to
// what the program was started with, and Qt's default locale is Polish too.
void settlePolishLocale()
{
    // Asked once, the system locale is read and kept for good.
    (void)QLocale::system().toString(QDate(2000, 1, 1), QLocale::ShortFormat);
    for (const LocaleVariable& v : startedLocale()) {
        if (v.value)
            ::setenv(v.name, v.value->c_str(), 1);
        else
            ::unsetenv(v.name);
    }
    startedLocale().clear();
    // The C library's locale as the started environment asks, as it was
    // before: the clock's format and the programs started from here follow
    // the user's environment, not the Polish one Qt was built in.
    std::setlocale(LC_ALL, "");
    // Where Qt asks the default locale (the file types' descriptions, the
    // numbers of its spin boxes), it is Polish too.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}

// Runs before the QApplication base is built.
int& beforeQt(int& argc, char** argv)
{
    takenArguments() = takeCommandArguments(argc, argv);
    enterPolishEnvironment();
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv, const QString& name)
    : QApplication(beforeQt(argc, argv), argv)
{
    settlePolishLocale();
    setStyle(new FocusMarkStyle);
    setApplicationName(name);
    setDesktopFileName(name);
    installPolishQtTexts(*this);
    installKeyboardRules();
    installMultiLineTabs();
}

bool installPolishQtTexts(QCoreApplication& app)
{
    auto* texts = new QTranslator(&app);
    if (!texts->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete texts;
        return false;
    }
    // Asked before Qt's own, it answers only where Qt's own has no Polish or
    // keeps English words in it.
    return QCoreApplication::installTranslator(texts)
           && QCoreApplication::installTranslator(new MissingPolishQtTexts(&app));
}

std::optional<int> startProgram(const ProgramStart& start, const std::vector<std::string>& arguments)
{
    platform::rememberStartFolder();
    platform::setPrinter(&printerCanvas());
    return start(arguments);
}

int runProgram(int argc, char** argv, const QString& name, const ProgramStart& start)
{
    Application app(argc, argv, name);
    if (auto code = startProgram(start, commandArguments()))
        return *code;
    return app.exec();
}

std::vector<std::string> takeCommandArguments(int& argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i] ? argv[i] : "");
    if (argc > 1) {
        argc = 1;
        argv[1] = nullptr;
    }
    return arguments;
}

const std::vector<std::string>& commandArguments() { return takenArguments(); }

} // namespace ui
