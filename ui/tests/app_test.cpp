#include "ui/app.h"
#include "ui/tool_window.h"
#include "ui/testing/scripted_messages.h"

#include "platform/io_error.h"
#include "platform/testing/temp_dir.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <locale.h>

#include <cstdint>
#include <string>
#include <vector>

TEST(ToolWindow, HasNoTitleBarButtonsAndOnlyItsOwnButtonsLeaveIt)
{
    ui::ToolWindow window;
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
    // Window managers that draw the buttons by the window's type (openbox)
    // draw no minimise button on a dialog.
    EXPECT_EQ(window.windowType(), Qt::Dialog);

    window.show();
    // A close from the window system (title bar, Alt+F4) arrives spontaneous.
    QCloseEvent systemClose;
    QSpontaneKeyEvent::setSpontaneous(&systemClose);
    QApplication::instance()->notify(&window, &systemClose);
    EXPECT_FALSE(systemClose.isAccepted());
    EXPECT_TRUE(window.isVisible());

    window.leave(); // its own button
    EXPECT_FALSE(window.isVisible());
    window.show(); // created once, shown again
    EXPECT_TRUE(window.isVisible());
}

TEST(DesignerNames, FindControlsByTheirDesignerName)
{
    QWidget window;
    window.setObjectName(QStringLiteral("baza_f"));
    auto* button = new QPushButton(QStringLiteral("&Zapisz"), &window);
    ui::nameControl(button, "SpeedButton13");

    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("SpeedButton13"));
    EXPECT_EQ(ui::control<QPushButton>(&window, QStringLiteral("SpeedButton13")), button);
    EXPECT_EQ(ui::control(&window, QStringLiteral("SpeedButton13")), button);
    EXPECT_THROW(ui::control<QPushButton>(&window, QStringLiteral("SpeedButton14")), std::logic_error);
    EXPECT_THROW(ui::control<QWindow>(&window, QStringLiteral("SpeedButton13")), std::logic_error);
}

TEST(ToolWindow, OpeningRunsPresetsThenTheCreationHandlerAndShows)
{
    ui::ToolWindow window;
    window.setEnabled(false);
    std::vector<std::string> steps;
    EXPECT_TRUE(ui::openToolWindow(
        window, [&] { steps.push_back("presets"); },
        [&] { steps.push_back(window.isEnabled() ? "create, enabled" : "create, disabled"); }));
    EXPECT_EQ(steps, (std::vector<std::string>{"presets", "create, enabled"}));
    EXPECT_TRUE(window.isVisible());
}

// A tool window opened again from the menu while it is open: put aside
// minimised, it comes back as it was left (restored, active, with what was
// typed in it), and neither the presets nor the creation handler run again;
// in sight (in front or behind the main window), it is opened again as ever,
// raised and active; left by its own button, it opens afresh.
TEST(ToolWindow, OpeningAMinimisedWindowBringsItBackAsItWasLeft)
{
    enum class Left { minimised, behind, inFront };
    struct Case {
        Left left;
        bool openedAgain;
    };
    for (const Case c : {Case{Left::minimised, false}, Case{Left::behind, true}, Case{Left::inFront, true}}) {
        SCOPED_TRACE(int(c.left));
        QWidget main;
        main.resize(300, 200);
        ui::ToolWindow window;
        auto* edit = new QLineEdit(&window);
        int presets = 0, created = 0;
        const auto open = [&] {
            return ui::openToolWindow(
                window, [&] { ++presets; },
                [&] {
                    ++created;
                    edit->setText(QStringLiteral("z pliku"));
                });
        };
        ASSERT_TRUE(open());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setText(QStringLiteral("wpisane"));
        if (c.left == Left::minimised) {
            window.showMinimized();
            QApplication::processEvents();
            ASSERT_TRUE(window.isMinimized());
        }
        if (c.left != Left::inFront) {
            main.show();
            main.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        }

        EXPECT_TRUE(open());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_FALSE(window.isMinimized());
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.isActiveWindow());
        EXPECT_EQ(edit->text(), c.openedAgain ? QStringLiteral("z pliku") : QStringLiteral("wpisane"));
        EXPECT_EQ(presets, c.openedAgain ? 2 : 1);
        EXPECT_EQ(created, c.openedAgain ? 2 : 1);

        window.leave();
        EXPECT_TRUE(open());
        EXPECT_EQ(edit->text(), QStringLiteral("z pliku"));
        EXPECT_EQ(presets, c.openedAgain ? 3 : 2);
        EXPECT_EQ(created, c.openedAgain ? 3 : 2);
    }
}

TEST(ToolWindow, AFailingCreationHandlerShowsTheErrorBoxAndNotTheWindow)
{
    ui::ScriptedMessages boxes;
    ui::ToolWindow window;
    EXPECT_FALSE(ui::openToolWindow(window, {}, [] { throw platform::IoError("Path not found"); }));
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Path not found"});
    EXPECT_FALSE(window.isVisible());
}

TEST(CommandArguments, AreTakenBeforeQtCanReadThemAsOptions)
{
    char name[] = "/suite/lutrava";
    char a1[] = "12";
    char a2[] = "-platform";
    char a3[] = "-style";
    char a4[] = "-reverse";
    char a5[] = "";
    char* argv[] = {name, a1, a2, a3, a4, a5, nullptr};
    int argc = 6;
    auto taken = ui::takeCommandArguments(argc, argv);
    EXPECT_EQ(taken, (std::vector<std::string>{"12", "-platform", "-style", "-reverse", ""}));
    EXPECT_EQ(argc, 1);
    EXPECT_STREQ(argv[0], "/suite/lutrava");
    EXPECT_EQ(argv[1], nullptr);

    char* alone[] = {name, nullptr};
    argc = 1;
    EXPECT_TRUE(ui::takeCommandArguments(argc, alone).empty());
    EXPECT_EQ(argc, 1);
    char* none[] = {nullptr};
    argc = 0;
    EXPECT_TRUE(ui::takeCommandArguments(argc, none).empty());
    EXPECT_EQ(argc, 0);
}

// The programs install Qt's Polish texts at start: the standard buttons, the
// print and file dialogs and the edit menus speak Polish under any locale.
TEST(PolishQtTexts, StandardButtonsDialogsAndEditMenus)
{
    ASSERT_TRUE(ui::installPolishQtTexts(*QCoreApplication::instance()))
        << "Qt's Polish translations are not installed (qt6-translations-l10n)";
    struct Case {
        const char *context, *text, *polish;
    };
    const Case cases[] = {
        {"QPlatformTheme", "Cancel", "Anuluj"},
        {"QPlatformTheme", "Save", "Zachowaj"},
        {"QPrintDialog", "Print", "Drukowanie"},
        {"QFileDialog", "Save As", "Zachowaj jako"},
        {"QLineEdit", "&Copy", "S&kopiuj"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.text).toStdString(), c.polish) << c.context << " " << c.text;
}

// Where Qt's Polish translation has no text, the programs bring their own:
// nothing of the print dialog's options and properties stays English.
TEST(PolishQtTexts, ThePrintDialogsTextsQtLeavesEnglish)
{
    ASSERT_TRUE(ui::installPolishQtTexts(*QCoreApplication::instance()));
    struct Case {
        const char *context, *text, *polish;
    };
    const Case cases[] = {
        {"QPrintSettingsOutput", "Pages", "Strony"},
        {"QPrintSettingsOutput", "Double Sided Printing", "Drukowanie dwustronne"},
        {"QPrintSettingsOutput", "Off", "Wyłączone"},
        {"QPrintSettingsOutput", "Long side binding", "Zszycie wzdłuż dłuższej krawędzi"},
        {"QPrintSettingsOutput", "Short side binding", "Zszycie wzdłuż krótszej krawędzi"},
        {"QPrintPropertiesWidget", "Advanced", "Zaawansowane"},
        {"QPrintPropertiesDialog", "Advanced Option Conflicts", "Sprzeczne opcje zaawansowane"},
        {"QPrintDialog", "Invalid Pages Definition", "Niepoprawny wybór stron"},
        {"QPrintDialog", "Duplex Settings Conflicts", "Sprzeczne ustawienia druku dwustronnego"},
        // Qt's own still answers where it has the text.
        {"QPrintSettingsOutput", "Pages from", "Strony od"},
        {"QPrintPropertiesWidget", "Page", "Strona"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.text).toStdString(), c.polish) << c.context << " " << c.text;
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms").toStdString(),
              "Katalog");
    // The same text in another context is not ours to answer.
    EXPECT_EQ(QCoreApplication::translate("QSomethingElse", "Off").toStdString(), "Off");

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintDialog dialog(&printer);
    const auto title = [&](const char* name) { return dialog.findChild<QGroupBox*>(name)->title().toStdString(); };
    const auto text = [&](const char* name) { return dialog.findChild<QRadioButton*>(name)->text().toStdString(); };
    EXPECT_EQ(title("duplex"), "Drukowanie dwustronne");
    EXPECT_EQ(text("noDuplex"), "Wyłączone");
    EXPECT_EQ(text("duplexLong"), "Zszycie wzdłuż dłuższej krawędzi");
    EXPECT_EQ(text("duplexShort"), "Zszycie wzdłuż krótszej krawędzi");
    EXPECT_EQ(text("pagesRadioButton"), "Strony");
}

// The job options' scheduled printing: the hours read "od ... do ...", with
// no English "to" from Qt's own Polish left between them.
TEST(PolishQtTexts, TheScheduledPrintingItemsAreWhollyPolish)
{
    ASSERT_TRUE(ui::installPolishQtTexts(*QCoreApplication::instance()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintDialog dialog(&printer);
    QStringList items;
    QTimer::singleShot(0, &dialog, [&] {
        // The properties open as a dialog of their own over the print dialog.
        QTimer::singleShot(0, &dialog, [&] {
            if (auto* hold = dialog.findChild<QComboBox*>("jobHoldComboBox"))
                for (int i = 0; i < hold->count(); ++i)
                    items << hold->itemText(i);
            if (QWidget* properties = QApplication::activeModalWidget(); properties && properties != &dialog)
                properties->close();
            dialog.reject();
        });
        dialog.findChild<QPushButton*>("properties")->click();
    });
    dialog.exec();
    EXPECT_EQ(items, QStringList({"Wydrukuj natychmiast", "Wstrzymaj", "Dzień (od 06:00 do 17:59)",
                                  "Noc (od 18:00 do 05:59)", "Druga zmiana (od 16:00 do 23:59)",
                                  "Trzecia zmiana (od 00:00 do 07:59)", "Weekend (od soboty do niedzieli)",
                                  "Konkretny czas"}));
}

// Under a locale that is not Polish, even where no Polish locale is
// installed, a program's file dialog writes file sizes, dates and types in
// Polish; the program leaves the locale of its environment and of the C
// library as it was started with.
class PolishLocale : public testing_support::TempDirTest {};

TEST_F(PolishLocale, FileDialogsWriteSizesDatesAndTypesInPolishUnderAnyLocale)
{
    ASSERT_TRUE(QDir().mkdir("pliki"));
    const QDateTime czas(QDate(2026, 12, 15), QTime(4, 7, 27), Qt::UTC);
    const auto plik = [&](const QString& nazwa, const QByteArray& bajty) {
        QFile f("pliki/" + nazwa);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bajty), bajty.size());
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(czas, QFileDevice::FileModificationTime));
    };
    plik("a.txt", "Raport kasy 12\n"); // 15 bytes
    QByteArray szum(4025, 0); // no known kind of file
    std::uint32_t x = 1;
    for (char& c : szum) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 16);
    }
    plik("b.bin", szum);

    for (const char* lang : {"C.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(lang);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("LC_ALL");
        env.remove("LANGUAGE");
        env.insert("LANG", lang);
        env.insert("TZ", "UTC");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(TAMSEL_FILE_DIALOG_TEXTS, {"pliki"});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4) << QString::fromUtf8(p.readAllStandardError()).toStdString();
        EXPECT_EQ(lines[0].toStdString(), "a.txt|15 bajty|Zwykły dokument tekstowy|15.12.2026 04:07");
        EXPECT_EQ(lines[1].toStdString(), "b.bin|3,93 KiB|Nieznany typ|15.12.2026 04:07");
        EXPECT_EQ(lines[2].toStdString(), "Nazwa|Rozmiar|Rodzaj|Data modyfikacji");
        // The C library's locale is the started one where it is installed.
        locale_t zainstalowany = ::newlocale(LC_ALL_MASK, lang, static_cast<locale_t>(nullptr));
        if (zainstalowany)
            ::freelocale(zainstalowany);
        EXPECT_EQ(lines[3].toStdString(), std::string("LC_ALL=<unset> LANGUAGE=<unset> LANG=") + lang
                                              + " C=" + (zainstalowany ? lang : "C"));
    }
}
