/*
 * Drives the cash-document window through its handlers, key filters and dialogs, using a temporary
 * data tree, a fixed clock and a recording printer, then checks its fields, files and printouts.
 * Scripted message boxes and dialogs answer every prompt, so each test queues an answer before the
 * click that needs it and reads back what was shown. The last tests print through the Qt printer
 * into PDF files and inspect the text and the rendered bars of each copy.
 */
#include "contractors/cash/kp_f.h"
#include "contractors/cash/wydruk_kp.h"

#include "common/fonts/fonty.h"
#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/paths.h"
#include "platform/print_canvas.h"
#include "platform/testing/temp_dir.h"
#include "ui/printer_canvas.h"
#include "ui/testing/pdf_text.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QProcess>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "contractors/cash/tests/bajty_numeru.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>

using namespace kasa;
using kasa::testy::bajtyNumeru;
using platform::RecordingCanvas;
using testing_support::fileBytes;
using testing_support::writeBytes;
using Op = RecordingCanvas::Op;

namespace {

class KpF : public testing_support::TempDirTest {
protected:
    // The window's kind, the boss level, the clock and the printer are process-wide. SetUp sets
    // each before the window is built and TearDown puts them back, so one test's state does not
    // reach the next.
    void SetUp() override
    {
        testing_support::makeDataTree(dir.path());
        platform::setFixedNow(platform::DateTime{2026, 12, 14, 10, 0, 0});
        platform::setFixedTimeFormat("%H:%M:%S");
        common::resetFonty();
        platform::setPrinter(&drukarka);
        kp_tryb = 0;
        poziom_szefa = 0;
        // The window is built with kp_tryb 0, so it only resolves its data folder until otworz
        // opens a kind.
        okno = std::make_unique<Tkp_f>();
    }
    void TearDown() override
    {
        okno.reset();
        platform::setPrinter(nullptr);
        kp_tryb = 0;
        poziom_szefa = 0;
        platform::setFixedNow(std::nullopt);
        platform::setFixedTimeFormat(std::nullopt);
    }
    // Sets the kind first, as the register does, because FormCreate reads it. The result tells
    // whether the window opened.
    bool otworz(std::uint8_t tryb)
    {
        kp_tryb = tryb;
        return ui::openToolWindow(*okno, {}, [this] { okno->FormCreate(); });
    }
    // Types `tekst` into cell (c, r) key by key through the grid's filter,
    // then Tab-free: the text as the cell then holds it.
    void wpisz(int c, int r, const std::string& tekst)
    {
        okno->tabela->setCurrentCell(r, c);
        QString w = okno->tabela->item(r, c)->text();
        // Each character goes through the grid's key filter, which may turn it into another
        // character, swallow it (0) or act on Enter (13). Only what survives joins the cell text.
        // Example: "12,5x" in the amount column becomes "12.5".
        for (char32_t ch : QString::fromStdString(tekst).toUcs4()) {
            char32_t k = ch;
            okno->tabelaKeyPress(k);
            if (k != 0 && k != 13)
                w += QString::fromUcs4(&k, 1);
        }
        okno->tabela->item(r, c)->setText(w);
    }
    // Keys typed into a control as the keyboard types them.
    static void pisz(QWidget* w, const std::string& tekst)
    {
        for (char32_t ch : QString::fromStdString(tekst).toUcs4()) {
            const QString t = QString::fromUcs4(&ch, 1);
            // Return for '\r', the upper-case key code for ASCII, and no key code otherwise; the
            // event's text carries the character itself in every case.
            const int key = ch == U'\r' ? Qt::Key_Return : ch < 0x80 ? QChar(ch).toUpper().unicode() : 0;
            QKeyEvent wcisniecie(QEvent::KeyPress, key, Qt::NoModifier, t);
            QApplication::sendEvent(w, &wcisniecie);
        }
    }
    // Ctrl+V: the clipboard's text pasted.
    static void wklej(QWidget* w, const QString& schowek)
    {
        // The clipboard is set first, so the widget's paste handling reads this text.
        QGuiApplication::clipboard()->setText(schowek);
        QKeyEvent wcisniecie(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
        QApplication::sendEvent(w, &wcisniecie);
    }
    std::string tekst(QLineEdit* e) const { return e->text().toStdString(); }
    std::string komorka(int c, int r) const { return okno->komorka(c, r).toStdString(); }

    ui::ScriptedMessages boxes;
    ui::ScriptedDialogs dialogs;
    // The recording canvas keeps every drawing call with its rectangle and state, and the printing
    // tests compare these entry by entry.
    RecordingCanvas drukarka{25, 25};
    std::unique_ptr<Tkp_f> okno;
};


} // namespace

TEST_F(KpF, StartResolvesTheFolderOnlyAndTheTimerRunsHidden)
{
    // Right after construction the window is hidden, yet its timer already runs at 100 ms. A tick
    // formats the empty total and keeps "Zapisz parametry" disabled.
    EXPECT_EQ(okno->windowTitle(), "Dokument KP/KW");
    EXPECT_EQ(okno->kp_folder, dir.path());
    EXPECT_TRUE(platform::fileExists("ADMINI/siec.dat"));
    EXPECT_FALSE(platform::entryExists("DOKUMENTY/nrkp.dat"));
    EXPECT_TRUE(okno->k1->isChecked());
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(okno->Timer1->isActive());
    EXPECT_EQ(okno->Timer1->interval(), 100);
    okno->Timer1Timer();
    EXPECT_EQ(tekst(okno->razem), "    0.00");
    EXPECT_FALSE(okno->SpeedButton15->isEnabled());
}

TEST_F(KpF, OpeningAKpCreatesItsNumberingAndShowsTheKind)
{
    ASSERT_TRUE(otworz(KP));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), "Dokument Kp");
    EXPECT_EQ(okno->Panel1->text(), "Dowód wpłaty");
    EXPECT_EQ(okno->Label8->text(), "Od kogo");
    EXPECT_EQ(tekst(okno->data), "2026-12-14");
    // Opening a KP creates its numbering file with 1 and an empty suffix, and shows that number.
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(1, ""));
    EXPECT_EQ(tekst(okno->numerkp), "1");
    okno->Timer1Timer();
    EXPECT_TRUE(okno->SpeedButton15->isEnabled());
    // "Zapisz parametry" is enabled or disabled on each tick according to the number field.
    okno->numerkp->clear();
    okno->Timer1Timer();
    EXPECT_FALSE(okno->SpeedButton15->isEnabled());

    okno->SpeedButton1Click();
    EXPECT_FALSE(okno->isVisible());
    ASSERT_TRUE(otworz(KW));
    EXPECT_EQ(okno->windowTitle(), "Dokument Kw");
    EXPECT_EQ(okno->Panel1->text(), "Dowód wypłaty");
    EXPECT_EQ(okno->Label8->text(), "Komu");
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkw.dat"), bajtyNumeru(1, ""));
}

TEST_F(KpF, NoDocumentsFolderKeepsTheWindowClosed)
{
    // Without the documents folder the numbering cannot be created, so otworz returns false and
    // shows one message box.
    std::filesystem::remove_all(dir.path() + "/DOKUMENTY");
    EXPECT_FALSE(otworz(KP));
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_F(KpF, TypedLinesTotalsAndChange)
{
    ASSERT_TRUE(otworz(KP));
    wpisz(0, 0, "Zaliczka, kwiecień");
    EXPECT_EQ(komorka(0, 0), "Zaliczka, kwiecień"); // any character in the text column
    // The amount filter turns the comma into a dot and drops the letter.
    wpisz(1, 0, "12,5x");
    EXPECT_EQ(komorka(1, 0), "12.5");
    okno->Timer1Timer(); // the column changed since the last tick: aligned
    EXPECT_EQ(komorka(1, 0), "   12.50");
    EXPECT_EQ(tekst(okno->razem), "   12.50");
    // The change stays empty until cash is entered.
    EXPECT_EQ(tekst(okno->reszta), "");

    // Enter with no cash: the cash becomes 0.00 and the change negative.
    char32_t enter = 13;
    okno->tabelaKeyPress(enter);
    EXPECT_EQ(tekst(okno->gotowka), "    0.00");
    okno->Timer1Timer();
    // 0.00 − 12.50 = −12.50, right-aligned to 8 characters.
    EXPECT_EQ(tekst(okno->reszta), "  -12.50");

    wpisz(1, 1, "74.85");
    wpisz(1, 2, "0");
    okno->Timer1Timer();
    EXPECT_EQ(komorka(1, 1), "   74.85");
    EXPECT_EQ(komorka(1, 2), "0"); // a zero is left as typed
    okno->gotowka->setText("100");
    okno->gotowkaExit();
    EXPECT_EQ(tekst(okno->gotowka), "  100.00");
    okno->Timer1Timer();
    // 12.50 + 74.85 + 0 = 87.35, and 100.00 − 87.35 = 12.65.
    EXPECT_EQ(tekst(okno->razem), "   87.35");
    EXPECT_EQ(tekst(okno->reszta), "   12.65");

    // The width 8 is a minimum.
    wpisz(1, 3, "123369.43");
    okno->Timer1Timer();
    // 12.50 + 74.85 + 0 + 123369.43 = 123456.78: nine characters, one more than the width.
    EXPECT_EQ(tekst(okno->razem), "123456.78");

    okno->SpeedButton14Click();
    okno->Timer1Timer();
    EXPECT_EQ(tekst(okno->razem), "    0.00");
    // Clearing the document empties the lines but leaves the cash.
    EXPECT_EQ(tekst(okno->gotowka), "  100.00");
}

TEST_F(KpF, TheCashTakesACommaAndBlanksAroundAndTellsWhatIsNoNumber)
{
    ASSERT_TRUE(otworz(KP));
    wpisz(1, 0, "10");
    pisz(okno->gotowka, "12,5");
    EXPECT_EQ(tekst(okno->gotowka), "12.5");
    pisz(okno->gotowka, "\r");
    EXPECT_EQ(tekst(okno->gotowka), "   12.50");
    okno->Timer1Timer();
    // Cash of 12.50 less the single line of 10 gives 2.50.
    EXPECT_EQ(tekst(okno->reszta), "    2.50");

    okno->gotowka->clear();
    // Pasting follows the same comma-to-dot rule as typing.
    wklej(okno->gotowka, "7,25");
    EXPECT_EQ(tekst(okno->gotowka), "7.25");
    okno->gotowka->setText(" 20 ");
    okno->gotowkaExit();
    EXPECT_EQ(tekst(okno->gotowka), "   20.00");
    EXPECT_TRUE(boxes.shown().empty());

    // "1 000" is not 0.00: it stays as typed, Enter says so, and there is no change.
    okno->gotowka->clear();
    // The blank passes the key filter and is kept, so the field holds a text that is not a number.
    pisz(okno->gotowka, "1 000");
    okno->gotowkaExit();
    EXPECT_EQ(tekst(okno->gotowka), "1 000");
    okno->Timer1Timer();
    EXPECT_EQ(tekst(okno->razem), "   10.00");
    EXPECT_EQ(tekst(okno->reszta), "");
    pisz(okno->gotowka, "\r");
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              std::vector<std::string>{"Pole \"Gotówka\" zawiera \"1 000\", a to nie jest liczba."});
    EXPECT_EQ(tekst(okno->gotowka), "1 000");
}

TEST_F(KpF, AnAmountThatIsNoNumberIsNeitherCountedNorPrintedNorSaved)
{
    ASSERT_TRUE(otworz(KP));
    wpisz(0, 0, "Czynsz");
    wpisz(1, 0, "100");
    // The amount filter lets a second dot through, so the cell can hold "1.2.3".
    wpisz(1, 2, "1.2.3"); // typed dot by dot
    EXPECT_EQ(komorka(1, 2), "1.2.3");
    okno->Timer1Timer();
    EXPECT_EQ(komorka(1, 2), "1.2.3");
    // An amount that is not a number empties the total rather than counting as 0.
    EXPECT_EQ(tekst(okno->razem), "") << "not a total counting it as 0";

    const std::string wiersz3 = "Pole \"Kwota\" w wierszu 3 zawiera \"1.2.3\", a to nie jest liczba.";
    okno->SpeedButton13Click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information), std::vector<std::string>{wiersz3});
    EXPECT_TRUE(dialogs.requests().empty()) << "no print dialog";
    EXPECT_TRUE(drukarka.entries().empty());
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(1, "")) << "no number used";

    boxes.clear();
    okno->SpeedButton3Click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information), std::vector<std::string>{wiersz3});
    EXPECT_TRUE(dialogs.requests().empty()) << "no save dialog";

    boxes.clear();
    char32_t enter = 13;
    okno->tabelaKeyPress(enter);
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information), std::vector<std::string>{wiersz3});

    // The cash is checked before printing too.
    boxes.clear();
    // Row 2 of the amount column now holds " 2.5 ", so every line is a number and only the cash is
    // bad.
    okno->tabela->item(2, 1)->setText(" 2.5 ");
    okno->gotowka->setText("1.2.3");
    okno->SpeedButton13Click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              std::vector<std::string>{"Pole \"Gotówka\" zawiera \"1.2.3\", a to nie jest liczba."});
    EXPECT_TRUE(drukarka.entries().empty());

    // Mended, it prints with the total of what it shows.
    boxes.clear();
    okno->gotowka->setText("200");
    dialogs.answerPrinter(true);
    okno->SpeedButton13Click();
    EXPECT_TRUE(boxes.shown().empty());
    // 100 + 2.5 = 102.50 and 200 − 102.50 = 97.50; only this printout used up a number.
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(2, ""));
    EXPECT_EQ(tekst(okno->razem), "  102.50");
    EXPECT_EQ(tekst(okno->reszta), "   97.50");
}

// The dialogs leave the current directory wherever it is (here moved into
// "DOKUMENTY" as a dialog might); the window's next opening still reads the
// start folder's tree.
TEST_F(KpF, SavedDocumentLoadsBackWhereverTheCurrentDirectoryIs)
{
    platform::rememberStartFolder();
    ASSERT_TRUE(otworz(KP));
    wpisz(0, 0, "Czynsz");
    wpisz(1, 0, "100");
    // 250 characters go into the last title cell; the saved body keeps 200 of them, as the reload
    // shows.
    okno->tabela->item(9, 0)->setText(QString(250, 'a'));
    const std::string plik = dir.path() + "/DOKUMENTY/czynsz.kpw";
    dialogs.answerSave(QString::fromStdString(plik));
    platform::setCurrentDir(dir.path() + "/DOKUMENTY");
    okno->SpeedButton3Click();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].file.filter, "Dokumenty Kp i Kw|*.kpw");
    EXPECT_EQ(dialogs.requests()[0].file.folder, "Dokumenty");
    EXPECT_EQ(dialogs.requests()[0].file.defaultExtension, "*.kpw");
    // Saving leaves the current directory where it was.
    EXPECT_EQ(platform::currentDir(), dir.path() + "/DOKUMENTY");
    const std::string b = fileBytes(plik);
    ASSERT_EQ(b.size(), 4020u);
    EXPECT_EQ(b.substr(0, 7), "\x06" "Czynsz");
    // The amount column starts at byte 2010, and its length byte counts the text as typed, before
    // any aligning tick.
    EXPECT_EQ(b.substr(2010, 4), "\x03" "100");

    okno->SpeedButton14Click();
    EXPECT_EQ(komorka(0, 0), "");
    // A KW window loads a body saved from a KP.
    okno->SpeedButton1Click();
    // The body holds only the lines and not the kind, so a KW window reads one saved from a KP.
    ASSERT_TRUE(otworz(KW));
    dialogs.answerOpen(QString::fromStdString(plik));
    okno->SpeedButton4Click();
    EXPECT_EQ(komorka(0, 0), "Czynsz");
    EXPECT_EQ(komorka(1, 0), "100");
    EXPECT_EQ(komorka(0, 9), std::string(200, 'a'));
    okno->Timer1Timer();
    EXPECT_EQ(tekst(okno->razem), "  100.00");

    EXPECT_EQ(okno->kp_folder, dir.path());

    // Cancelled, or a name that does not exist: nothing changes.
    dialogs.answerOpen(std::nullopt);
    okno->SpeedButton4Click();
    dialogs.answerOpen(QString::fromStdString(dir.path() + "/brak.kpw"));
    okno->SpeedButton4Click();
    EXPECT_EQ(komorka(0, 0), "Czynsz");
    EXPECT_TRUE(boxes.shown().empty());

    // A short file is a read error.
    writeBytes(dir.path() + "/DOKUMENTY/krotki.kpw", std::string(100, '\0'));
    dialogs.answerOpen(QString::fromStdString(dir.path() + "/DOKUMENTY/krotki.kpw"));
    // click() goes through the button's signal, so this checks the connection as well as the
    // handler.
    okno->SpeedButton4->click();
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(platform::currentDir(), dir.path() + "/DOKUMENTY");
    EXPECT_EQ(komorka(0, 0), "Czynsz");
}

TEST_F(KpF, FixedTextsAreListedAlphabeticallyAndInsertedIntoTheCurrentRow)
{
    ASSERT_TRUE(otworz(KP));
    // There is no fixed-text file for KP yet, so the list is not shown.
    okno->SpeedButton6Click(); // no file: nothing
    EXPECT_FALSE(okno->lista->isVisible());
    writeBytes("DOKUMENTY/kptresc.dat", platform::utf8ToCp1250("Zwrot\r\nCzynsz\r\nAbonament\r\n"));
    okno->tabela->item(3, 0)->setText("stare");
    okno->tabela->setCurrentCell(3, 0);
    okno->SpeedButton6Click();
    ASSERT_TRUE(okno->lista->isVisible());
    ASSERT_EQ(okno->lista->count(), 3);
    EXPECT_EQ(okno->lista->item(0)->text(), "Abonament");
    EXPECT_EQ(okno->lista->item(1)->text(), "Czynsz");
    EXPECT_EQ(okno->lista->item(2)->text(), "Zwrot");
    okno->lista->setCurrentRow(1);
    // A double click puts the selected text into the row the list was opened for, replacing
    // "stare", and hides the list.
    okno->listaDblClick();
    EXPECT_EQ(komorka(0, 3), "Czynsz");
    EXPECT_FALSE(okno->lista->isVisible());

    okno->SpeedButton6Click();
    okno->lista->setCurrentRow(2);
    // Escape hides the list and inserts nothing.
    okno->listaKeyDown(Qt::Key_Escape);
    EXPECT_FALSE(okno->lista->isVisible());
    EXPECT_EQ(komorka(0, 3), "Czynsz");
}

TEST_F(KpF, PartiesPanelEditsOneBox)
{
    ASSERT_TRUE(otworz(KP));
    okno->Label9->setText("Alfa");
    okno->SpeedButton8Click();
    EXPECT_TRUE(okno->Panel2->isVisible());
    // The parties panel opens at this fixed geometry, with the other party's current name copied
    // into the first box.
    EXPECT_EQ(okno->Panel2->geometry(), QRect(96, 56, 413, 273));
    EXPECT_EQ(okno->Label21->text(), "Komu/Od kogo");
    EXPECT_EQ(tekst(okno->pole1), "Alfa");
    okno->pole1->setText("Alfa Sp. z o.o.");
    // "Wstaw" copies the box back into the label; "Zaniechaj", used further down, leaves the
    // issuer's label as it was.
    okno->SpeedButton9Click();
    EXPECT_FALSE(okno->Panel2->isVisible());
    EXPECT_EQ(okno->Label9->text(), "Alfa Sp. z o.o.");
    okno->SpeedButton7Click();
    EXPECT_EQ(okno->Label21->text(), "Kto");
    okno->pole1->setText("Inne");
    okno->SpeedButton10Click();
    EXPECT_EQ(okno->Label3->text(), "");
}

TEST_F(KpF, PrintingTakesTheNumberAndPrintsTheIssuerAndTheWords)
{
    ASSERT_TRUE(otworz(KP));
    okno->Label3->setText("Biuro Rachunkowe Tamsel");
    okno->Label4->setText("Gdańsk");
    okno->Label9->setText("Alfa");
    wpisz(0, 0, "Wpłata");
    wpisz(1, 0, "12.01");
    okno->rozszerzeniekp->setText("typed");

    // A cancelled print dialog takes no number and draws nothing.
    dialogs.answerPrinter(false); // cancelled: nothing numbered or printed
    okno->SpeedButton13Click();
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(1, ""));
    EXPECT_TRUE(drukarka.entries().empty());

    dialogs.answerPrinter(true);
    okno->SpeedButton13->click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(tekst(okno->numerkp), "1");
    // Printing shows the number it took and the suffix from the file (here empty), replacing the
    // typed text.
    EXPECT_EQ(tekst(okno->rozszerzeniekp), "");
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(2, ""));
    std::vector<std::pair<std::pair<int, int>, std::string>> t;
    for (const auto& e : drukarka.entries(Op::Text))
        t.push_back({{e.rect.left, e.rect.top}, e.text});
    // Each copy draws 42 texts, and the page holds two copies.
    ASSERT_EQ(t.size(), 2u * 42);
    EXPECT_EQ(t[0], std::make_pair(std::make_pair(10, 6), std::string("Dowód wpłaty KP nr 1/")));
    EXPECT_EQ(t[1], std::make_pair(std::make_pair(155, 6), std::string("2026-12-14")));
    EXPECT_EQ(t[4], std::make_pair(std::make_pair(12, 17), std::string("Biuro Rachunkowe Tamsel")));
    EXPECT_EQ(t[5], std::make_pair(std::make_pair(12, 21), std::string("Gdańsk")));
    EXPECT_EQ(t[8], std::make_pair(std::make_pair(102, 17), std::string("Alfa")));
    EXPECT_EQ(t[14], std::make_pair(std::make_pair(12, 46), std::string("Wpłata")));
    EXPECT_EQ(t[24], std::make_pair(std::make_pair(152, 46), std::string("   12.01")));
    EXPECT_EQ(t[35], std::make_pair(std::make_pair(152, 96), std::string("   12.01")));
    EXPECT_EQ(t[36], std::make_pair(std::make_pair(12, 95), std::string("Słownie :dwanaście złotych jeden grosz")));
    // The second copy is drawn 140 units lower, so the words line at 95 in the first copy is at
    // 235 in the second.
    EXPECT_EQ(t[42 + 36], std::make_pair(std::make_pair(12, 235), std::string("Słownie :dwanaście złotych jeden grosz")));

    // Colour mode reaches the printout; the next document takes the next number.
    okno->k2->setChecked(true);
    // druk_kolor takes the radio buttons' state on a tick, so the tick comes before printing.
    okno->Timer1Timer();
    EXPECT_EQ(okno->druk_kolor, 1);
    drukarka.clear();
    dialogs.answerPrinter(true);
    okno->SpeedButton13Click();
    EXPECT_EQ(tekst(okno->numerkp), "2");
    EXPECT_EQ(drukarka.entries(Op::Text)[0].text, "Dowód wpłaty KP nr 2/");
    EXPECT_EQ(drukarka.entries(Op::Text)[0].state.fontColour, KOLOR_MORSKI);
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(3, ""));
}

// Each opening shows the number and suffix its kind's next printout takes,
// read from that kind's numbering file: not the other kind's number the
// last printout left on screen, nor a number typed and not saved.
TEST_F(KpF, OpeningShowsTheNextNumberOfItsKind)
{
    dialogs.answerPrinter(true);
    writeBytes("DOKUMENTY/nrkp.dat", bajtyNumeru(5, "2026"));
    // The KW suffix is stored in CP1250 and read back as the Polish letter.
    writeBytes("DOKUMENTY/nrkw.dat", bajtyNumeru(17, platform::utf8ToCp1250("KW/ś")));
    ASSERT_TRUE(otworz(KP));
    EXPECT_EQ(tekst(okno->numerkp), "5");
    EXPECT_EQ(tekst(okno->rozszerzeniekp), "2026");
    okno->SpeedButton13Click();
    EXPECT_EQ(drukarka.entries(Op::Text)[0].text, "Dowód wpłaty KP nr 5/2026");
    okno->SpeedButton1Click();

    ASSERT_TRUE(otworz(KW));
    EXPECT_EQ(tekst(okno->numerkp), "17");
    EXPECT_EQ(tekst(okno->rozszerzeniekp), "KW/ś");
    // A number that is typed but not saved is not kept for the next opening.
    okno->numerkp->setText("40");
    okno->SpeedButton1Click();

    ASSERT_TRUE(otworz(KP));
    EXPECT_EQ(tekst(okno->numerkp), "6");
    EXPECT_EQ(tekst(okno->rozszerzeniekp), "2026");
    drukarka.clear();
    dialogs.answerPrinter(true);
    okno->SpeedButton13Click();
    EXPECT_EQ(drukarka.entries(Op::Text)[0].text, "Dowód wpłaty KP nr 6/2026");
    EXPECT_TRUE(boxes.shown().empty());
}

// The permission comes from the administrator's setting in the data tree,
// read when the window opens: off without it, on while it says "1".
TEST_F(KpF, TheAdministratorsSettingGivesTheBossLevel)
{
    for (const bool dany : {false, true}) {
        SCOPED_TRACE(dany);
        writeBytes("DOKUMENTY/nrkp.dat", bajtyNumeru(1, ""));
        // The level is read from this file at each opening, so changing the file between openings
        // changes poziom_szefa.
        writeBytes("ADMINI/szef.txt", dany ? "1\r\n" : "0\r\n");
        ASSERT_TRUE(otworz(KP));
        EXPECT_EQ(poziom_szefa, dany ? 1 : 0);
        okno->numerkp->setText("7");
        okno->rozszerzeniekp->setText("2026");
        okno->SpeedButton15Click();
        EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
                  dany ? std::vector<std::string>{}
                       : std::vector<std::string>{"Nie masz uprawnień do tej operacji. Jest ona dostępna jedynie z poziomu Szefa."});
        EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), dany ? bajtyNumeru(7, "2026") : bajtyNumeru(1, ""));
        boxes.clear();
    }
    std::filesystem::remove("ADMINI/szef.txt");
    ASSERT_TRUE(otworz(KW)); // taken away again when the setting is gone
    EXPECT_EQ(poziom_szefa, 0);
}

// A number is used up only by a document that reached the printer: a print
// start that fails leaves the numbering file byte for byte as it was and
// says why; the next document that prints takes that number.
TEST_F(KpF, AFailedPrintoutUsesUpNoNumber)
{
    ASSERT_TRUE(otworz(KP));
    writeBytes("DOKUMENTY/nrkp.dat", bajtyNumeru(5, "2026"));
    // The printer refuses to start: the error box shows its text and the file keeps 5.
    drukarka.setAvailable(false);
    dialogs.answerPrinter(true);
    okno->SpeedButton13->click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{platform::NoPrinterText});
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(5, "2026"));

    drukarka.setAvailable(true);
    dialogs.answerPrinter(true);
    okno->SpeedButton13->click();
    EXPECT_EQ(drukarka.entries(Op::Text)[0].text, "Dowód wpłaty KP nr 5/2026");
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(6, "2026"));
}

// Through the Qt printer into the PDF file chosen in the print dialog: the
// document is there and its number used up; a file that cannot be written
// is named in the error box and uses up nothing.
TEST_F(KpF, TheDocumentIntoAPdfThroughTheQtPrinter)
{
    platform::setPrinter(&ui::printerCanvas());
    ASSERT_TRUE(otworz(KW));
    okno->Label3->setText("Biuro Rachunkowe Tamsel");
    wpisz(0, 0, "Zaliczka");
    wpisz(1, 0, "12.01");

    // The folder "brak" does not exist, so the PDF cannot be created and the error names the file.
    const QString zly = QDir::current().absoluteFilePath("brak/kw.pdf");
    dialogs.answerPrinterPdf(zly);
    okno->SpeedButton13->click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Cannot create file " + zly.toStdString()});
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkw.dat"), bajtyNumeru(1, ""));

    const QString pdf = QDir::current().absoluteFilePath("kw.pdf");
    dialogs.answerPrinterPdf(pdf);
    okno->SpeedButton13->click();
    // The count is still the one error box from the failed attempt.
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkw.dat"), bajtyNumeru(2, ""));
    const QString t = ui::pdfText(pdf);
    // Two copies per page, so the title appears twice.
    EXPECT_EQ(t.count("Dowód wypłaty KW nr 1/"), 2) << t.toStdString();
    EXPECT_TRUE(t.contains("Biuro Rachunkowe Tamsel")) << t.toStdString();
    EXPECT_TRUE(t.contains("Słownie :dwanaście złotych jeden grosz")) << t.toStdString();
}

TEST_F(KpF, SavingParametersNeedsTheBossLevel)
{
    ASSERT_TRUE(otworz(KW));
    okno->numerkp->setText("40");
    okno->rozszerzeniekp->setText("2026");
    okno->SpeedButton15Click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              std::vector<std::string>{"Nie masz uprawnień do tej operacji. Jest ona dostępna jedynie z poziomu Szefa."});
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkw.dat"), bajtyNumeru(1, ""));

    // The level is set after opening, because each opening reads it from the data tree.
    poziom_szefa = 1;
    okno->SpeedButton15Click();
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkw.dat"), bajtyNumeru(40, "2026"));
    dialogs.answerPrinter(true);
    okno->SpeedButton13Click();
    EXPECT_EQ(drukarka.entries(Op::Text)[0].text, "Dowód wypłaty KW nr 40/2026");
    // The saved number is printed, and the file then holds the next one.
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkw.dat"), bajtyNumeru(41, "2026"));
}

namespace {

// How the top bar of each copy looks on the page rendered at 100 dpi: the
// number of its dark pixels and the reddest of them (red less green).
struct Pasek {
    int ciemne = 0;
    int czerwien = 0;
};

std::array<Pasek, 2> paski(const QString& pdf)
{
    QProcess p;
    // Renders the PDF at 100 dpi into one image named "strona.ppm" in the current folder.
    p.start("pdftoppm", {"-r", "100", "-singlefile", pdf, "strona"});
    EXPECT_TRUE(p.waitForFinished(60000)) << "pdftoppm (poppler-utils) is needed";
    const QImage strona("strona.ppm");
    EXPECT_FALSE(strona.isNull());
    // The paint rectangle's top-left corner, in points, gives the page margin; points become
    // pixels at 100/72.
    const QPointF poczatek = ui::printerCanvas().device().pageLayout().paintRect(QPageLayout::Point).topLeft();
    const double jednostka = 100.0 / 25; // pixels per print unit
    std::array<Pasek, 2> wynik;
    for (int kopia = 0; kopia < 2; ++kopia) {
        // The bar: frame (10, d + 3), 170 wide, 1 high; a pixel around it.
        const int x0 = int(poczatek.x() * 100 / 72 + 10 * jednostka);
        // Copy 0 scans from 3 units below the top and copy 1 from 143 units (140 units per copy),
        // at 4 pixels per unit, less one pixel.
        const int y0 = int(poczatek.y() * 100 / 72 + (140 * kopia + 3) * jednostka) - 1;
        for (int y = y0; y <= y0 + int(jednostka) + 2; ++y)
            for (int x = x0 + 8; x < x0 + int(170 * jednostka) - 8; ++x) {
                const QRgb c = strona.pixel(x, y);
                // A pixel darker than half grey counts, and its red less its green measures how
                // red it is.
                if (qGray(c) < 128) {
                    ++wynik[kopia].ciemne;
                    wynik[kopia].czerwien = std::max(wynik[kopia].czerwien, qRed(c) - qGreen(c));
                }
            }
    }
    return wynik;
}

} // namespace

// On paper through the Qt printer: a KW in colour, then a KP in black. The
// black document's bars are black, with no red left from the colour one,
// and in both documents the two copies' bars look alike.
TEST_F(KpF, AfterAColourDocumentABlackOneIsBlackAndBothCopiesBarsAlike)
{
    platform::setPrinter(&ui::printerCanvas());
    ASSERT_TRUE(otworz(KW));
    okno->k2->setChecked(true);
    wpisz(0, 0, "Zaliczka");
    wpisz(1, 0, "12.01");
    const QString kolor = QDir::current().absoluteFilePath("kw.pdf");
    dialogs.answerPrinterPdf(kolor);
    okno->SpeedButton13->click();
    okno->close();

    // Reopening resets the colour choice to black, while the typed lines stay.
    ASSERT_TRUE(otworz(KP)); // the lines stay as they were typed
    EXPECT_TRUE(okno->k1->isChecked());
    const QString czarny = QDir::current().absoluteFilePath("kp.pdf");
    dialogs.answerPrinterPdf(czarny);
    okno->SpeedButton13->click();
    EXPECT_TRUE(boxes.shown().empty());

    const auto k = paski(kolor);
    const auto c = paski(czarny);
    for (int kopia = 0; kopia < 2; ++kopia) {
        SCOPED_TRACE(kopia);
        // The colour bars are clearly red; the black bars are dark with little red. Within each
        // document both copies have the same dark count.
        EXPECT_GT(k[kopia].czerwien, 100);
        EXPECT_GT(c[kopia].ciemne, 0);
        EXPECT_LT(c[kopia].czerwien, 30);
    }
    EXPECT_EQ(k[0].ciemne, k[1].ciemne);
    EXPECT_EQ(c[0].ciemne, c[1].ciemne);
}
