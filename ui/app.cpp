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

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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

// Runs before the QApplication base is built.
int& withoutArguments(int& argc, char** argv)
{
    takenArguments() = takeCommandArguments(argc, argv);
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv, const QString& name)
    : QApplication(withoutArguments(argc, argv), argv)
{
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
    // Asked before Qt's own, it answers only where Qt's own has no Polish.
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
