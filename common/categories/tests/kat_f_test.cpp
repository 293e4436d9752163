/*
 * Tests the category window against a real file in a temporary directory. The cases are: creation
 * with default names, saving on "Powrót" with names cut to 15 characters, an editor still open
 * when saving, the start folder versus the current directory, an ignored close and a failed save,
 * and keyboard and mouse movement in the grid. Each test starts from reset shared state, with
 * kat_plik set and ADMINI in place, and the window built in SetUp.
 */
#include "common/categories/kat_f.h"

#include "common/categories/kategorie.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/scripted_messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace common;
using testing_support::fileBytes;

namespace {

class KatF : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        // The record and the file name are globals, so they are reset before and after each test.
        resetKategorie();
        kat_plik = "kategorie_ko.dat";
        dir.mkdirs({"ADMINI"});
        // Building the window runs FormCreate, which already creates the file; the first test
        // relies on that without opening the window.
        okno = std::make_unique<Tkat_f>();
    }
    void TearDown() override
    {
        okno.reset();
        resetKategorie();
    }
    // Opens the window as the program does, re-reading the file through FormCreate.
    void otworz() { ui::openToolWindow(*okno, {}, [this] { okno->FormCreate(); }); }
    // The 16 bytes of one name: category i is at 16 × (i − 1), group i at 320 + 16 × (i − 1).
    std::string slot(int offset) const { return fileBytes("ADMINI/kategorie_ko.dat").substr(offset, 16); }

    std::unique_ptr<Tkat_f> okno;
};

std::string nazwa16(const std::string& cp)
{
    // The slot as written: a length byte, the characters, then zeros up to 16. cp is already in
    // the file's single-byte encoding, so its size is the character count.
    std::string s(1, static_cast<char>(cp.size()));
    s += cp;
    s.resize(16, '\0');
    return s;
}

} // namespace

TEST_F(KatF, MissingFileIsCreatedAndShownWithNieznanaInAll40Cells)
{
    EXPECT_EQ(fileBytes("ADMINI/kategorie_ko.dat").size(), 640u);
    ASSERT_EQ(okno->tabela->rowCount(), 20);
    ASSERT_EQ(okno->tabela->columnCount(), 3);
    EXPECT_EQ(okno->tabela->horizontalHeaderItem(0)->text(), "Lp");
    EXPECT_EQ(okno->tabela->horizontalHeaderItem(1)->text(), "Kategoria");
    EXPECT_EQ(okno->tabela->horizontalHeaderItem(2)->text(), "Grupa");
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(okno->nazwa(i, 0), QString::number(i));
        EXPECT_EQ(okno->nazwa(i, 1), "nieznana");
        EXPECT_EQ(okno->nazwa(i, 2), "nieznana");
    }
    EXPECT_EQ(okno->Button1->text(), "Powrót");
    EXPECT_EQ(okno->windowTitle(), "Kategorie wpisów i definicje zawartości");
}

TEST_F(KatF, PowrotSavesTheNamesCutTo15AndLeaves)
{
    otworz();
    ASSERT_TRUE(okno->isVisible());
    // This name is longer than 15 characters, so only its first 15 are kept, in both the slot and
    // kat_dane.
    okno->tabela->item(0, 1)->setText("Stały klient VIP z Łodzi");
    okno->tabela->item(1, 1)->setText("");
    okno->tabela->item(19, 2)->setText("Grupa dwadzieścia");
    okno->Button1->click();

    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(okno->isEnabled());
    EXPECT_EQ(slot(0), nazwa16("Sta\xB3y klient VI"));
    // The emptied name has length 0, but its old characters stay behind the length byte.
    EXPECT_EQ(slot(16), std::string("\0nieznana\0\0\0\0\0\0\0", 16)); // an emptied cell: empty name
    EXPECT_EQ(slot(32), nazwa16("nieznana"));
    // Offset 624 is group 20, the record's last slot.
    EXPECT_EQ(slot(624), nazwa16("Grupa dwadzie\x9C\x63"));
    EXPECT_EQ(kat_dane.kategorie[0].get(), "Stały klient VI");

    otworz();
    EXPECT_TRUE(okno->isEnabled());
    // Reopening re-reads the file, so the names come back exactly as they were cut and saved.
    EXPECT_EQ(okno->nazwa(1, 1), "Stały klient VI");
    EXPECT_EQ(okno->nazwa(2, 1), "");
    EXPECT_EQ(okno->nazwa(20, 2), "Grupa dwadzieśc");
}

TEST_F(KatF, CellStillBeingEditedIsSavedOnPowrot)
{
    otworz();
    okno->tabela->setCurrentCell(2, 2);
    // Opens an editor on row 3's group and types into it without committing; Button1Click must
    // still save the editor's text.
    okno->tabela->editItem(okno->tabela->item(2, 2));
    auto* editor = qobject_cast<QLineEdit*>(okno->tabela->indexWidget(okno->tabela->model()->index(2, 2)));
    ASSERT_NE(editor, nullptr);
    editor->setText("Ostatnia");
    okno->Button1Click();
    // 320 + 32 is group 3.
    EXPECT_EQ(slot(320 + 32), nazwa16("Ostatnia"));
    EXPECT_EQ(okno->nazwa(3, 2), "Ostatnia");
}

// A file dialog of another window may have moved the current directory (to
// a server folder's tree, say): the window still reads and writes the start
// folder's file.
TEST_F(KatF, ReadsAndWritesUnderTheStartFolderWhereverTheCurrentDirectoryIs)
{
    dir.mkdirs({"serwer/ADMINI"});
    // The start folder is remembered before the current directory moves into serwer, so the save
    // must land under the start folder and nothing under serwer.
    platform::rememberStartFolder();
    platform::setCurrentDir("serwer");
    otworz();
    okno->tabela->item(0, 1)->setText("Nowa");
    okno->Button1Click();
    // "Nowa" over "nieznana" changes only the length byte and the first four characters, so "nana"
    // stays after it.
    EXPECT_EQ(fileBytes(dir.path() + "/ADMINI/kategorie_ko.dat").substr(0, 16), std::string("\x04Nowanana\0\0\0\0\0\0\0", 16)); // the old tail stays
    EXPECT_EQ(fileBytes(dir.path() + "/serwer/ADMINI/kategorie_ko.dat"), "");
}

TEST_F(KatF, CloseIsIgnoredAndAFailedSaveKeepsTheWindowOpen)
{
    otworz();
    // close() returns false and the window stays open; only "Powrót" leaves it.
    EXPECT_FALSE(okno->close());
    EXPECT_TRUE(okno->isVisible());

    okno->tabela->item(0, 1)->setText("Wpisana");
    // With ADMINI renamed away the save fails. The error box reads "Path not found", and the
    // window keeps the typed name.
    std::filesystem::rename(dir.path() + "/ADMINI", dir.path() + "/inne");
    ui::ScriptedMessages boxes;
    okno->Button1->click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Path not found"});
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->nazwa(1, 1), "Wpisana");
}

// The first column is fixed: Tab and Shift+Tab pass it by, a click does not
// make it the current cell, and the window never opens on it.
TEST_F(KatF, TheNumberColumnTakesNoFocusAndTabGoesFromGroupToTheNextName)
{
    otworz();
    okno->activateWindow();
    // Key clicks go to the focus widget, so the window has to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    QTableWidget* t = okno->tabela;
    EXPECT_EQ(t->currentRow(), 0);
    EXPECT_EQ(t->currentColumn(), 1) << "opens on the first name";
    for (int r = 0; r < t->rowCount(); ++r)
        EXPECT_EQ(t->item(r, 0)->flags(), Qt::NoItemFlags) << r;

    auto tab = [](Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, m);
        QApplication::processEvents();
    };
    auto komorka = [t] { return std::pair{t->currentRow(), t->currentColumn()}; };
    t->setFocus();
    // From row 1's group, Tab skips row 2's number and lands on row 2's name.
    t->setCurrentCell(0, 2);
    tab();
    EXPECT_EQ(komorka(), (std::pair{1, 1})) << "from \"Grupa\" of row 1 to the next name";
    QTest::keyClicks(QApplication::focusWidget(), "Nowa");
    tab();
    EXPECT_EQ(komorka(), (std::pair{1, 2}));
    EXPECT_EQ(okno->nazwa(2, 1), "Nowa") << "what was typed is kept";
    // The first Shift+Tab goes from row 2's group back to its name; the second skips row 2's
    // number and reaches row 1's group.
    tab(Qt::ShiftModifier);
    tab(Qt::ShiftModifier);
    EXPECT_EQ(komorka(), (std::pair{0, 2})) << "Shift+Tab passes the number by";

    // Shift+Tab from the first name leaves the grid rather than going round.
    t->setFocus();
    t->setCurrentCell(0, 1);
    tab(Qt::ShiftModifier);
    QWidget* f = QApplication::focusWidget();
    // There is no name before the first one, so focus moves to a widget outside the grid.
    EXPECT_TRUE(f && f != t && !t->isAncestorOf(f)) << (f ? f->objectName().toStdString() : "(none)");

    // A click on a number changes nothing.
    t->setCurrentCell(4, 2);
    // Row 7's number cell; its empty flags make the click do nothing.
    const QRect lp = t->visualItemRect(t->item(6, 0));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, lp.center());
    EXPECT_EQ(komorka(), (std::pair{4, 2}));

    // A number cannot be made the current cell; the window opens again on
    // the name the user left, or on the first name.
    t->setCurrentCell(3, 0);
    // Making a number cell current is refused, so row 5's group stays current.
    EXPECT_EQ(komorka(), (std::pair{4, 2}));
    okno->Button1Click();
    otworz();
    // FormCreate keeps a current name cell, so reopening returns to row 5's group.
    EXPECT_EQ(komorka(), (std::pair{4, 2}));
    // With no current index, currentColumn() is −1, so FormCreate moves to row 1's name.
    t->setCurrentIndex({});
    okno->Button1Click();
    otworz();
    EXPECT_EQ(komorka(), (std::pair{0, 1}));
}
