/*
 * Tests the dialog layer: stored colors and QColor, filter strings and extensions in Qt terms, the
 * scripted and unexpected doubles, and the real Qt dialogs. The real-dialog tests schedule a
 * zero-time single-shot timer before opening the modal dialog. The timer then fires inside the
 * dialog's own event loop, finds the dialog as the active modal widget, reads or sets its controls
 * and accepts or rejects it.
 */
#include "ui/dialogs.h"
#include "ui/testing/scripted_dialogs.h"

#include "platform/paths.h"
#include "platform/testing/temp_dir.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using ui::DialogKind;
using ui::FontChoice;

TEST(Colors, StoredRgbColors)
{
    // Red sits in the low byte, green next, blue third: 0x00123456 gives red 0x56, green 0x34,
    // blue 0x12, and each case is converted both ways.
    const struct {
        std::uint32_t stored;
        int r, g, b;
    } cases[] = {
        {0x00000000u, 0, 0, 0},
        {0x000000FFu, 255, 0, 0},
        {0x0000FF00u, 0, 255, 0},
        {0x00FF0000u, 0, 0, 255},
        {0x00123456u, 0x56, 0x34, 0x12},
        {0x00FFFFFFu, 255, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ui::colorFromStored(c.stored), QColor(c.r, c.g, c.b));
        EXPECT_EQ(ui::storedFromColor(QColor(c.r, c.g, c.b)), c.stored);
    }
    // A color built from HSV still stores by its RGB components: hue 0 at full saturation and
    // value is pure red, 0x000000FF.
    EXPECT_EQ(ui::storedFromColor(QColor::fromHsv(0, 255, 255)), 0x000000FFu);
}

TEST(Colors, SystemColorsComeFromThePalette)
{
    // The application palette is global, so it is saved and restored; EXPECT never returns early,
    // so the restore always runs.
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Base, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::ButtonText, QColor(10, 11, 12));
    palette.setColor(QPalette::Highlight, QColor(13, 14, 15));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(16, 17, 18));
    QApplication::setPalette(palette);
    const struct {
        std::uint32_t stored;
        QColor expected;
    } cases[] = {
        {0xFF000008u, QColor(1, 2, 3)},    // window text
        {0xFF000005u, QColor(4, 5, 6)},    // window background
        {0xFF00000Fu, QColor(7, 8, 9)},    // button face
        {0xFF000012u, QColor(10, 11, 12)}, // button text
        {0xFF00000Du, QColor(13, 14, 15)}, // selection
        {0xFF000011u, QColor(16, 17, 18)}, // grey text
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::colorFromStored(c.stored), c.expected) << std::hex << c.stored;
    QApplication::setPalette(saved);
}

TEST(Dialogs, FiltersAsQtNameFilters)
{
    // Example: "Obrazki|*.jpg;*.jpeg|Wszystkie|*.*" splits into name and pattern pairs, the
    // semicolon becomes a space and *.* becomes *; a name without a pattern gets (*).
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"Pliki profilów|*.pro", {"Pliki profilów (*.pro)"}},
        {"Pliki załącznika|*.*", {"Pliki załącznika (*)"}},
        {"Obrazki|*.jpg;*.jpeg|Wszystkie|*.*", {"Obrazki (*.jpg *.jpeg)", "Wszystkie (*)"}},
        {"Bez wzorca", {"Bez wzorca (*)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::qtNameFilters(QString::fromUtf8(c.filter)), c.expected) << c.filter;
}

TEST(Dialogs, DefaultSuffixes)
{
    // A leading star and dot are stripped; *.* and an empty extension give no suffix.
    const struct {
        const char* extension;
        const char* suffix;
    } cases[] = {{"*.txt", "txt"}, {".pro", "pro"}, {"kpw", "kpw"}, {"*.*", ""}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::defaultSuffix(QString::fromUtf8(c.extension)), QString::fromUtf8(c.suffix));
}

TEST(Dialogs, ScriptedDialogsRecordRequestsAndAnswerInOrder)
{
    // The answers are queued in the order the calls below make them, each of a matching kind, so
    // none is left over for the destructor to fail on.
    ui::ScriptedDialogs scripted;
    scripted.answerSave(QStringLiteral("/x/a.pro"));
    scripted.answerOpen(std::nullopt);
    scripted.answerFont(FontChoice{QStringLiteral("Arial"), 12, 0x000000FFu, ui::FontBold});
    // setUp runs on the printer passed to choosePrinter, which is why the output file name is on
    // it afterwards.
    scripted.answerPrinter(true, [](QPrinter& p) { p.setOutputFileName(QStringLiteral("out.pdf")); });

    const ui::FileDialogRequest save{QStringLiteral("Pliki profilów|*.pro"), QStringLiteral("\\Koperty"),
                                     QStringLiteral("*.pro"), {}, {}};
    EXPECT_EQ(ui::dialogs().saveFile(save), QStringLiteral("/x/a.pro"));
    EXPECT_EQ(ui::dialogs().openFile({}), std::nullopt);
    const FontChoice start{QStringLiteral("Tahoma"), 8, 0xFF000008u, 0};
    EXPECT_EQ(ui::dialogs().chooseFont(start),
              (FontChoice{QStringLiteral("Arial"), 12, 0x000000FFu, ui::FontBold}));
    QPrinter printer;
    EXPECT_TRUE(ui::dialogs().choosePrinter(printer));
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("out.pdf"));

    ASSERT_EQ(scripted.requests().size(), 4u);
    EXPECT_EQ(scripted.requests()[0].kind, DialogKind::Save);
    EXPECT_EQ(scripted.requests()[0].file, save);
    EXPECT_EQ(scripted.requests()[1].kind, DialogKind::Open);
    EXPECT_EQ(scripted.requests()[2].kind, DialogKind::Font);
    EXPECT_EQ(scripted.requests()[2].font, start);
    EXPECT_EQ(scripted.requests()[3].kind, DialogKind::Printer);
}

TEST(Dialogs, UnscriptedOrMismatchedDialogFailsAndCancels)
{
    ui::ScriptedDialogs scripted;
    // EXPECT_NONFATAL_FAILURE needs exactly one non-fatal failure containing the text, while the
    // cancel answer is still checked inside it.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ui::dialogs().openFile({}), std::nullopt),
                            "no scripted answer for the Open dialog");
    scripted.answerFont(std::nullopt);
    // A queued Font answer does not answer a Save dialog: the save fails and is cancelled, and the
    // Font answer stays queued for the chooseFont call below, which passes with no failure.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(ui::dialogs().saveFile({}), std::nullopt),
                            "the next answer is for Font");
    EXPECT_EQ(ui::dialogs().chooseFont({}), std::nullopt);
}

TEST(Dialogs, WithoutScriptADialogFailsTheTest)
{
    ui::UnexpectedDialogs unexpected;
    ui::InstallDialogs install(unexpected);
    QPrinter printer;
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(ui::dialogs().choosePrinter(printer)),
                            "no ui::ScriptedDialogs installed");
}

class RealDialogs : public testing_support::TempDirTest {};

// The real save dialog starts in the folder named as the programs name it,
// offers the filter, appends the default extension and leaves the current
// directory alone.
TEST_F(RealDialogs, SaveDialogUsesFolderFilterAndSuffixAndKeepsTheCurrentDirectory)
{
    // The folder is created as Koperty while the request names it with a backslash and in
    // capitals; the expected directory is the existing folder.
    dir.mkdirs({"Koperty"});
    const std::string before = platform::currentDir();
    QString directory;
    QStringList filters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        directory = dialog->directory().absolutePath();
        filters = dialog->nameFilters();
        // The name is given without an extension, so the .pro on the result comes from the default
        // suffix.
        dialog->selectFile(QStringLiteral("profil"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    ui::QtDialogs real;
    const auto chosen = real.saveFile({QStringLiteral("Pliki profilów|*.pro"),
                                       QString::fromStdString(dir.path()) + QStringLiteral("\\KOPERTY"),
                                       QStringLiteral("*.pro"), {}, {}});
    const QString folder = QString::fromStdString(dir.path() + "/Koperty");
    EXPECT_EQ(directory, folder);
    EXPECT_EQ(filters, QStringList{QStringLiteral("Pliki profilów (*.pro)")});
    EXPECT_EQ(chosen, folder + QStringLiteral("/profil.pro"));
    EXPECT_EQ(platform::currentDir(), before);
}

// The face box is read by its label, with the face as its value, and its
// edit and items stay Qt's own.
TEST(RealFontDialog, TheFaceBoxIsReadByItsLabel)
{
    QString name, value, editName;
    int children = -1;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // The face box's own accessible interface is read, then the one of its line edit, which
        // must carry the same label.
        auto* face = dialog->findChild<QFontComboBox*>(QStringLiteral("face"));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(face);
        name = i->text(QAccessible::Name);
        value = i->text(QAccessible::Value);
        children = i->childCount();
        editName = QAccessible::queryAccessibleInterface(face->lineEdit())->text(QAccessible::Name);
        static_cast<QDialog*>(dialog)->reject();
    });
    ui::QtDialogs real;
    real.chooseFont(FontChoice{QStringLiteral("Tahoma"), 8, 0, 0});
    EXPECT_EQ(name.toStdString(), "Czcionka");
    EXPECT_EQ(value.toStdString(), "Tahoma");
    EXPECT_EQ(children, 2);
    EXPECT_EQ(editName.toStdString(), "Czcionka");
}

TEST(RealFontDialog, StartsFromTheGivenFontAndReturnsTheChoice)
{
    // The start has italic and strike-out but not bold. The timer records the dialog's first
    // state, then sets 14 points and bold. An accepted dialog so returns the start plus those
    // changes; a rejected one returns nothing.
    const FontChoice start{QStringLiteral("Tahoma"), 8, 0xFF000008u, ui::FontItalic | ui::FontStrikeOut};
    const struct {
        bool ok;
        std::optional<FontChoice> expected;
    } cases[] = {
        {true, FontChoice{QStringLiteral("Tahoma"), 14, 0xFF000008u,
                          ui::FontBold | ui::FontItalic | ui::FontStrikeOut}},
        {false, std::nullopt},
    };
    for (const auto& c : cases) {
        // Filled before the controls change, so comparing it with start checks that the dialog
        // opened on the given font.
        FontChoice seen;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            seen.face = dialog->findChild<QFontComboBox*>(QStringLiteral("face"))->currentText();
            auto* size = dialog->findChild<QSpinBox*>(QStringLiteral("size"));
            seen.points = size->value();
            const std::pair<const char*, std::uint8_t> boxes[] = {
                {"bold", ui::FontBold}, {"italic", ui::FontItalic},
                {"underline", ui::FontUnderline}, {"strikeOut", ui::FontStrikeOut}};
            for (const auto& [name, bit] : boxes)
                if (dialog->findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked())
                    seen.style |= bit;
            size->setValue(14);
            dialog->findChild<QCheckBox*>(QStringLiteral("bold"))->setChecked(true);
            if (c.ok)
                static_cast<QDialog*>(dialog)->accept();
            else
                static_cast<QDialog*>(dialog)->reject();
        });
        ui::QtDialogs real;
        EXPECT_EQ(real.chooseFont(start), c.expected);
        EXPECT_EQ(seen.face, start.face);
        EXPECT_EQ(seen.points, start.points);
        EXPECT_EQ(seen.style, start.style);
    }
}
