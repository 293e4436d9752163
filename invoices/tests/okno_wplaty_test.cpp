// The payment panel of lutrava's window, driven offscreen: keys typed into
// the grid, its cell editor and the amount edits, the panel's buttons, and
// the payments saved with the invoice.
#include "invoices/fakt_f.h"

#include "common/categories/kategorie.h"
#include "common/fonts/fonty.h"

#include "platform/clock.h"
#include "register/tests/okno_programu_testowe.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>
#include <vector>

namespace invoices {
namespace {

using testing_support::fileBytes;

// Sends a press and then a release straight to the widget through sendEvent, with no modifier; the
// text is what an edit inserts, and the key code is what key handlers test.
void klawisz(QWidget* w, int key, const QString& tekst = {})
{
    QKeyEvent wcisniecie(QEvent::KeyPress, key, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &wcisniecie);
    QKeyEvent puszczenie(QEvent::KeyRelease, key, Qt::NoModifier, tekst);
    QApplication::sendEvent(w, &puszczenie);
}

// Types each character as its own key: Qt key codes for letters are the upper-case ones, so 'x'
// goes as Key_X with the text "x", while ',', ' ' and digits are their own codes; each byte
// becomes one QChar, so the text should be plain ASCII.
void pisz(QWidget* w, const std::string& tekst)
{
    for (char c : tekst)
        klawisz(w, QChar(c).toUpper().unicode(), QString(QChar(c)));
}

// Ctrl+V: the clipboard's text pasted.
void wklej(QWidget* w, const QString& schowek)
{
    QGuiApplication::clipboard()->setText(schowek);
    // "\x16" is the control character that Ctrl+V carries; only the press is sent, and the
    // clipboard stays set after the call.
    QKeyEvent wcisniecie(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
    QApplication::sendEvent(w, &wcisniecie);
}

void enter(QWidget* w)
{
    klawisz(w, Qt::Key_Return, "\r");
}

// Every test starts with a window for customer 12 that is built but never shown, with the payment
// panel already opened by BitBtn8Click; visibility is therefore checked with isVisibleTo, since
// isVisible is false for any widget of an unshown window.
class WplatyTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        rejestr::ArgumentyKlienta a;
        a.argument1 = a.id_klienta = "12";
        okno = std::make_unique<Tfakt_f>(a);
        // Building the window must show no box, or later message assertions would see it.
        ASSERT_TRUE(boxes.shown().empty());
        okno->BitBtn8Click();
    }
    void TearDown() override
    {
        okno.reset();
        OknoProgramuTest::TearDown();
    }

    // Rows count from 1, as in the messages ("w wierszu 2"), and columns from 0; a cell without an
    // item reads as "".
    std::string komorka(int r, int c) const
    {
        const QTableWidgetItem* i = okno->tabela->item(r - 1, c);
        return i ? i->text().toStdString() : "";
    }
    // Sets the cell directly, past the editor and the key handling, so nothing is computed or
    // converted.
    void ustawKomorke(int r, int c, const std::string& tekst)
    {
        okno->tabela->setItem(r - 1, c, new QTableWidgetItem(QString::fromStdString(tekst)));
    }
    // A payment row as the user types it: the date by a double click, then
    // each cell typed over the grid (the first key opens the cell editor,
    // the rest go to the editor) and left with Enter.
    void wpiszWiersz(int r, const std::string& wplata, const std::string& kursDnia)
    {
        okno->tabela->setCurrentCell(r - 1, kolData);
        okno->tabelaDblClick();
        wpiszKomorke(r, kolWplataWal, wplata);
        wpiszKomorke(r, kolKursDnia, kursDnia);
    }
    // The text must not be empty, since its first character is what opens the editor; otherwise
    // the ASSERT fails, and an ASSERT in a helper returns only from the helper, so the test goes
    // on; with zEnterem false the editor stays open for tests of uncommitted text.
    void wpiszKomorke(int r, int c, const std::string& tekst, bool zEnterem = true)
    {
        okno->tabela->setCurrentCell(r - 1, c);
        pisz(okno->tabela, tekst.substr(0, 1));
        QLineEdit* e = edytor();
        ASSERT_NE(e, nullptr);
        pisz(e, tekst.substr(1));
        if (zEnterem)
            enter(e);
    }
    // Null when no editor is open on the current cell, or when that editor is no QLineEdit.
    QLineEdit* edytor() const
    {
        return qobject_cast<QLineEdit*>(okno->tabela->indexWidget(okno->tabela->currentIndex()));
    }
    std::vector<std::string> wiersz(int r) const
    {
        std::vector<std::string> w;
        for (int c = 0; c < kolumnTabeli; ++c)
            w.push_back(komorka(r, c));
        return w;
    }
    // In the order currency, PLN, negative differences, positive differences.
    std::vector<std::string> sumy() const
    {
        return {okno->suma_wal->text().toStdString(), okno->suma_pln->text().toStdString(),
                okno->suma_min->text().toStdString(), okno->suma_plu->text().toStdString()};
    }

    ui::ScriptedMessages boxes;
    std::unique_ptr<Tfakt_f> okno;
};

TEST_F(WplatyTest, TheButtonOpensThePanelOverTheInvoice)
{
    EXPECT_TRUE(okno->Panel5->isVisibleTo(okno.get()));
    EXPECT_EQ(okno->Panel5->geometry(), QRect(8, 8, 769, 489));
    // The grid has a fixed 100 rows and 7 columns when the panel opens.
    EXPECT_EQ(okno->tabela->rowCount(), 100);
    EXPECT_EQ(okno->tabela->columnCount(), 7);
    // BitBtn12 is "Powrót" and closes the panel; BitBtn8 is "Zapłata" and opens it again.
    okno->BitBtn12->click();
    EXPECT_FALSE(okno->Panel5->isVisibleTo(okno.get()));
    okno->BitBtn8->click();
    EXPECT_TRUE(okno->Panel5->isVisibleTo(okno.get()));
    // The flat hint beside the amounts is shown on the invoice and does nothing.
    ASSERT_NE(okno->SpeedButton5, nullptr);
    EXPECT_EQ(okno->SpeedButton5->text().toStdString(), "Enter lub wylicz");
    EXPECT_TRUE(okno->SpeedButton5->isVisibleTo(okno->Panel2));
}

TEST_F(WplatyTest, DoubleClickPutsTheStartUpDateIntoADateCellOnly)
{
    platform::setFixedNow(platform::DateTime{2026, 3, 6, 0, 0, 1}); // past midnight: still the start-up date
    // Row index 4 is the fifth row, hence komorka(5, ...); a double click on a payment cell of row
    // 6 fills neither that cell nor the row's date.
    okno->tabela->setCurrentCell(4, kolData);
    okno->tabelaDblClick();
    EXPECT_EQ(komorka(5, kolData), "2026-03-05");
    okno->tabela->setCurrentCell(5, kolWplataWal);
    okno->tabelaDblClick();
    EXPECT_EQ(komorka(6, kolWplataWal), "");
    EXPECT_EQ(komorka(6, kolData), "");
}

TEST_F(WplatyTest, EnterOnARowWorksOutItsPaymentAndDifference)
{
    struct Przypadek {
        const char *wplata, *kursDnia, *kursFaktury;
        std::vector<std::string> wiersz, sumy;
    };
    // Worked first case: 1000 at the day's 4.2 is 4200.00 and at the invoice's 4.1 is 4100.00, so
    // 100.00 goes into the positive column while the other gets 0.00; at 4.05 the value is 4050.00
    // and -50.00 goes into the negative one. Amounts are padded to 12 characters with two
    // decimals, rates to 12 with four.
    const Przypadek przypadki[] = {
        {"1000", "4.2", "4.1",
         {"2026-03-05", "     1000.00", "      4.2000", "     4200.00", "        0.00", "      100.00", ""},
         {"     1000.00", "     4200.00", "        0.00", "      100.00"}},
        {"1000", "4.05", "4.1",
         {"2026-03-05", "     1000.00", "      4.0500", "     4050.00", "      -50.00", "        0.00", ""},
         {"     1000.00", "     4050.00", "      -50.00", "        0.00"}},
        // Equal rates: exactly no difference, written into "Różnica -".
        {"1000", "4.1", "4.1",
         {"2026-03-05", "     1000.00", "      4.1000", "     4100.00", "        0.00", "        0.00", ""},
         {"     1000.00", "     4100.00", "        0.00", "        0.00"}},
        {"333.33", "4.3217", "4.3217",
         {"2026-03-05", "      333.33", "      4.3217", "     1440.55", "        0.00", "        0.00", ""},
         {"      333.33", "     1440.55", "        0.00", "        0.00"}},
        // No invoice rate: the whole PLN value is the difference.
        {"1000", "4.2", "",
         {"2026-03-05", "     1000.00", "      4.2000", "     4200.00", "        0.00", "     4200.00", ""},
         {"     1000.00", "     4200.00", "        0.00", "     4200.00"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.wplata) + " at " + p.kursDnia + " on " + p.kursFaktury);
        // Each case starts from cleared fields and a directly written row 1; in the fourth, 333.33
        // × 4.3217 = 1440.552261 is shown as 1440.55, and equal rates leave no difference.
        okno->CzyscPola();
        okno->kurs->setText(p.kursFaktury);
        ustawKomorke(1, kolData, "2026-03-05");
        ustawKomorke(1, kolWplataWal, p.wplata);
        ustawKomorke(1, kolKursDnia, p.kursDnia);
        // A stale difference in the other column is emptied, then rewritten.
        ustawKomorke(1, kolRoznicaMinus, "-7");
        ustawKomorke(1, kolRoznicaPlus, "7");
        // The current cell is the remarks column, and Enter there still works out the row's
        // amounts.
        okno->tabela->setCurrentCell(0, kolUwagi);
        enter(okno->tabela);
        EXPECT_EQ(wiersz(1), p.wiersz);
        EXPECT_EQ(sumy(), p.sumy);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WplatyTest, TypedRowsWithTheCommaInTheCellEditorAndAnUndatedRow)
{
    okno->kurs->setText("4.1000");
    // "4,2" is typed into the cell editor, where the comma becomes a dot, and the row works out to
    // 4200.00 with a difference of 100.00 against 4.1.
    wpiszWiersz(1, "1000", "4,2");
    EXPECT_EQ(wiersz(1), (std::vector<std::string>{"2026-03-05", "     1000.00", "      4.2000", "     4200.00",
                                                   "        0.00", "      100.00", ""}));
    // Enter closed the editor, and nothing committed the typed text over
    // the rewritten cell afterwards.
    QApplication::processEvents();
    EXPECT_EQ(edytor(), nullptr);
    EXPECT_EQ(komorka(1, kolKursDnia), "      4.2000");

    // A row without a date is neither computed nor rewritten, but its
    // amounts enter the sums.
    wpiszKomorke(3, kolWplataWal, "25,5");
    wpiszKomorke(3, kolKursDnia, "4,15");
    EXPECT_EQ(wiersz(3), (std::vector<std::string>{"", "25.5", "4.15", "", "", "", ""}));
    EXPECT_EQ(sumy(), (std::vector<std::string>{"     1025.50", "     4200.00", "        0.00", "      100.00"}));

    // The amount is typed before the date, and the row is worked out on the Enter after the rate:
    // 500 × 4.05 = 2025.00 against 500 × 4.1 = 2050.00 gives -25.00, and the PLN sum becomes 4200
    // + 2025 = 6225.00.
    wpiszKomorke(2, kolWplataWal, "500");
    okno->tabela->setCurrentCell(1, kolData);
    okno->tabelaDblClick();
    wpiszKomorke(2, kolKursDnia, "4,05");
    EXPECT_EQ(wiersz(2), (std::vector<std::string>{"2026-03-05", "      500.00", "      4.0500", "     2025.00",
                                                   "      -25.00", "        0.00", ""}));
    EXPECT_EQ(sumy(), (std::vector<std::string>{"     1525.50", "     6225.00", "      -25.00", "      100.00"}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WplatyTest, TheCellStillBeingEditedIsCommittedBeforeEnterAndPowrot)
{
    okno->kurs->setText("4.1");
    ustawKomorke(1, kolData, "2026-03-05");
    ustawKomorke(1, kolKursDnia, "4.2");
    wpiszKomorke(1, kolWplataWal, "1000", false);
    ASSERT_NE(edytor(), nullptr);
    char32_t k = U'\r';
    // tabelaKeyPress gets a carriage return while the editor still holds "1000"; the cell is
    // committed first, so 1000 × 4.2 = 4200.00 is written and the editor closes.
    okno->tabelaKeyPress(k);
    EXPECT_EQ(komorka(1, kolWplataPln), "     4200.00");
    EXPECT_EQ(edytor(), nullptr);

    okno->kwota_wal->setText("1000");
    wpiszKomorke(2, kolWplataWal, "300", false);
    ASSERT_NE(edytor(), nullptr);
    // "Powrót" with "300" still in row 2's editor counts it: 1000 + 300 = 1300.00 paid against
    // 1000 leaves -300.00, padded to 15 characters.
    okno->BitBtn12->click();
    EXPECT_EQ(okno->suma_wal->text().toStdString(), "     1300.00");
    EXPECT_EQ(okno->pozostalo->text().toStdString(), "        -300.00");
}

TEST_F(WplatyTest, CellsAndAmountEditsHoldWhatTheRecordKeeps)
{
    // A remark of 40 characters is cut to 30 in the editor, the length a cell holds in the data
    // file after its length byte; the three amount edits stop at 15 characters, and the remaining
    // amount has the same limit.
    const std::string dlugi(40, '7');
    wpiszKomorke(1, kolUwagi, dlugi, false);
    ASSERT_NE(edytor(), nullptr);
    EXPECT_EQ(edytor()->text().toStdString(), std::string(30, '7'));
    for (QLineEdit* e : {okno->kwota_wal, okno->kurs, okno->kwota_pln}) {
        pisz(e, std::string(20, '1'));
        EXPECT_EQ(e->text().toStdString(), std::string(15, '1')) << e->objectName().toStdString();
    }
    EXPECT_EQ(okno->pozostalo->maxLength(), 15);
}

TEST_F(WplatyTest, TwoInstalmentsAndPowrot)
{
    struct Przypadek {
        const char* druga;
        std::string pozostalo, suma;
    };
    // 400 + 600 pays the 1000 exactly, while 400 + 700 leaves -100.00; Label14, Label16 and
    // Label17 show the second row's date, its amount and the row count, 2.
    for (const Przypadek& p : {Przypadek{"600", "           0.00", "     1000.00"},
                               Przypadek{"700", "        -100.00", "     1100.00"}}) {
        // "Powrót" closed the panel in the previous case, so the form is cleared and the panel
        // opened again.
        okno->CzyscPola();
        okno->BitBtn8Click();
        okno->kwota_wal->setText("1000");
        okno->kurs->setText("4.1");
        wpiszWiersz(1, "400", "4.2");
        ustawKomorke(2, kolData, "2026-03-20");
        wpiszKomorke(2, kolWplataWal, p.druga);
        wpiszKomorke(2, kolKursDnia, "4.0");
        okno->BitBtn12->click();
        EXPECT_FALSE(okno->Panel5->isVisibleTo(okno.get()));
        EXPECT_EQ(okno->pozostalo->text().toStdString(), p.pozostalo);
        EXPECT_EQ(okno->suma_wal->text().toStdString(), p.suma);
        EXPECT_EQ(okno->Label14->text().toStdString(), "2026-03-20");
        EXPECT_EQ(okno->Label16->text().toStdString(), "      " + std::string(p.druga) + ".00");
        EXPECT_EQ(okno->Label17->text().toStdString(), "2");
    }
    // No dated row: the whole amount is still to be paid.
    okno->CzyscPola();
    okno->kwota_wal->setText("1000");
    okno->BitBtn12->click();
    EXPECT_EQ(okno->pozostalo->text().toStdString(), "        1000.00");
    EXPECT_EQ(okno->Label14->text().toStdString(), "");
    EXPECT_EQ(okno->Label17->text().toStdString(), "0");
}

TEST_F(WplatyTest, AmountEditsFilterTheirKeysAndEnterWorksOutThePlnAmount)
{
    // The comma becomes a dot while "x", the blank and "-" are refused, leaving "4.1"; the
    // backspace and "1" then restore that same text.
    pisz(okno->kurs, "4,1x -");
    EXPECT_EQ(okno->kurs->text().toStdString(), "4.1");
    klawisz(okno->kurs, Qt::Key_Backspace, "\b");
    pisz(okno->kurs, "1");
    EXPECT_EQ(okno->kurs->text().toStdString(), "4.1");
    pisz(okno->kwota_wal, "1000");
    // Enter in the amount works out 1000 × 4.1 = 4100.00 and rewrites all three edits padded to 15
    // characters, the rate with four decimals.
    enter(okno->kwota_wal);
    EXPECT_EQ(okno->kwota_pln->text().toStdString(), "        4100.00");
    EXPECT_EQ(okno->kwota_wal->text().toStdString(), "        1000.00");
    EXPECT_EQ(okno->kurs->text().toStdString(), "         4.1000");

    // No rate: nothing changes, the amount keeps its text.
    okno->CzyscPola();
    pisz(okno->kwota_wal, "1000");
    enter(okno->kurs);
    EXPECT_EQ(okno->kwota_wal->text().toStdString(), "1000");
    EXPECT_EQ(okno->kwota_pln->text().toStdString(), "");

    // The rate from the PLN amount; Enter in the PLN amount computes nothing.
    pisz(okno->kwota_pln, "4100");
    enter(okno->kwota_pln);
    EXPECT_EQ(okno->kurs->text().toStdString(), "");
    okno->SpeedButton7->click();
    EXPECT_EQ(okno->kurs->text().toStdString(), "         4.1000");
    EXPECT_EQ(okno->kwota_pln->text().toStdString(), "        4100.00");
    EXPECT_EQ(okno->kwota_wal->text().toStdString(), "        1000.00");
    okno->kwota_pln->setText("4200");
    okno->SpeedButton6->click();
    EXPECT_EQ(okno->kwota_pln->text().toStdString(), "        4100.00");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WplatyTest, AFailedComputationShowsTheErrorBoxAndChangesNothing)
{
    struct Przypadek {
        const char *kwota, *pln, *blad;
    };
    // Each failing case shows one error box and leaves all three edits as they were, the rate
    // still with its comma.
    for (const Przypadek& p : {Przypadek{"", "4100", "Floating point division by zero"},
                               Przypadek{"0.00", "", "Invalid floating point operation"}}) {
        okno->kwota_wal->setText(p.kwota);
        okno->kwota_pln->setText(p.pln);
        okno->kurs->setText("4,1");
        boxes.clear();
        okno->SpeedButton7->click();
        EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{{ui::MessageKind::Error, p.blad}}));
        EXPECT_EQ(okno->kwota_wal->text().toStdString(), p.kwota);
        EXPECT_EQ(okno->kwota_pln->text().toStdString(), p.pln);
        EXPECT_EQ(okno->kurs->text().toStdString(), "4,1");
    }

    // A payment in PLN beyond any number: the grid and the sums stay as they were.
    boxes.clear();
    okno->kurs->setText("4.1");
    ustawKomorke(1, kolData, "2026-03-05");
    // 1e300 × 1e300 exceeds any double, so the row's PLN value cannot be formed; the row and the
    // sums are compared with their state before Enter.
    ustawKomorke(1, kolWplataWal, "1e300");
    ustawKomorke(1, kolKursDnia, "1e300");
    okno->tabela->setCurrentCell(0, kolKursDnia);
    const std::vector<std::string> przed = wiersz(1);
    const std::vector<std::string> sumyPrzed = sumy();
    enter(okno->tabela);
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Floating point overflow"});
    EXPECT_EQ(wiersz(1), przed);
    EXPECT_EQ(sumy(), sumyPrzed);
}

TEST_F(WplatyTest, PastedTextTakesTheKeyRuleOfTheEditsAndCells)
{
    // Pasted text passes the same key rule as typing: "1 000,50 zł" loses its blanks and letters,
    // and its comma turns into a dot.
    wklej(okno->kurs, "4,1525");
    EXPECT_EQ(okno->kurs->text().toStdString(), "4.1525");
    wklej(okno->kwota_wal, "1 000,50 zł");
    EXPECT_EQ(okno->kwota_wal->text().toStdString(), "1000.50");

    // A payment cell turns "," into "." and refuses nothing.
    wpiszKomorke(1, kolKursDnia, "4", false);
    ASSERT_NE(edytor(), nullptr);
    wklej(edytor(), ",2");
    EXPECT_EQ(edytor()->text().toStdString(), "4.2");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WplatyTest, TheCommaRuleHoldsInTheNumberColumnsOnly)
{
    // Typed and pasted into the remarks and the date, "," stays.
    wpiszKomorke(1, kolUwagi, "uwaga, test");
    EXPECT_EQ(komorka(1, kolUwagi), "uwaga, test");
    wpiszKomorke(2, kolUwagi, "a", false);
    ASSERT_NE(edytor(), nullptr);
    wklej(edytor(), ", b,c");
    EXPECT_EQ(edytor()->text().toStdString(), "a, b,c");
    enter(edytor());
    wpiszKomorke(3, kolData, "5,3", false);
    EXPECT_EQ(edytor()->text().toStdString(), "5,3");
    enter(edytor());

    // In each number column it becomes ".".
    for (int c = kolWplataWal; c <= kolRoznicaPlus; ++c) {
        SCOPED_TRACE(c);
        wpiszKomorke(4, c, "1,5", false);
        ASSERT_NE(edytor(), nullptr);
        EXPECT_EQ(edytor()->text().toStdString(), "1.5");
        enter(edytor());
    }
}

TEST_F(WplatyTest, BlanksAroundATypedNumberAreIgnoredAndOtherTextsAreTold)
{
    okno->kwota_wal->setText("1000");
    okno->kurs->setText("4.1");
    // The trailing blank of "1000 " does not stop the row from being worked out.
    wpiszWiersz(1, "1000 ", "4.2");
    EXPECT_EQ(wiersz(1), (std::vector<std::string>{"2026-03-05", "     1000.00", "      4.2000", "     4200.00",
                                                   "        0.00", "      100.00", ""}));
    EXPECT_EQ(okno->suma_wal->text().toStdString(), "     1000.00");
    EXPECT_TRUE(boxes.shown().empty());

    // "1 000": told, and neither the row nor the sums change.
    ustawKomorke(2, kolData, "2026-03-06");
    ustawKomorke(2, kolKursDnia, "4.0");
    const std::vector<std::string> pierwszy = wiersz(1);
    const std::vector<std::string> sumyPrzed = sumy();
    // The blank inside "1 000" makes the cell no number: an information box names the field and
    // the row, the text stays, and the PLN cell stays empty.
    wpiszKomorke(2, kolWplataWal, "1 000");
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              std::vector<std::string>{"Pole \"Wpłata[waluta]\" w wierszu 2 zawiera \"1 000\", a to nie jest liczba."});
    EXPECT_EQ(komorka(2, kolWplataWal), "1 000");
    EXPECT_EQ(komorka(2, kolWplataPln), "");
    EXPECT_EQ(wiersz(1), pierwszy);
    EXPECT_EQ(sumy(), sumyPrzed);

    // "Powrót" is told the same, closes the panel and works nothing out.
    boxes.clear();
    const std::string pozostalo = okno->pozostalo->text().toStdString();
    okno->BitBtn12->click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              std::vector<std::string>{"Pole \"Wpłata[waluta]\" w wierszu 2 zawiera \"1 000\", a to nie jest liczba."});
    EXPECT_FALSE(okno->Panel5->isVisibleTo(okno.get()));
    EXPECT_EQ(okno->pozostalo->text().toStdString(), pozostalo);
    EXPECT_EQ(komorka(2, kolWplataWal), "1 000");

    // Mended through "Zapłata", the row is worked out by "Powrót" without
    // its own Enter.
    boxes.clear();
    okno->BitBtn8->click();
    ASSERT_TRUE(okno->Panel5->isVisibleTo(okno.get()));
    // Set directly, the mended row is worked out by "Powrót": 500 × 4.0 = 2000.00 against 500 ×
    // 4.1 = 2050.00 gives -50.00, and 1000 - (1000 + 500) = -500.00 remain.
    ustawKomorke(2, kolWplataWal, "500");
    okno->BitBtn12->click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(okno->Panel5->isVisibleTo(okno.get()));
    EXPECT_EQ(komorka(2, kolWplataPln), "     2000.00");
    EXPECT_EQ(komorka(2, kolRoznicaMinus), "      -50.00");
    EXPECT_EQ(okno->pozostalo->text().toStdString(), "        -500.00");

    // The rate's edit: "4.1 " computes, "4.1 5" is told.
    okno->kurs->setText("4.1 ");
    okno->kwota_wal->setText("10");
    enter(okno->kurs);
    EXPECT_EQ(okno->kwota_pln->text().toStdString(), "          41.00");
    okno->kurs->setText("4.1 5");
    enter(okno->kurs);
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              std::vector<std::string>{"Pole \"Kurs z faktury\" zawiera \"4.1 5\", a to nie jest liczba."});
    EXPECT_EQ(okno->kurs->text().toStdString(), "4.1 5");
    EXPECT_EQ(okno->kwota_pln->text().toStdString(), "          41.00");
}

// "Powrót" always closes the panel: an amount or invoice rate that is no
// number is told, nothing is worked out from it, and its edit, no longer
// behind the panel, takes the correction.
TEST_F(WplatyTest, PowrotClosesThePanelWhateverTheAmountOrRateHolds)
{
    struct Przypadek {
        // A pointer to member lets the same steps run once against kwota_wal and once against
        // kurs.
        QLineEdit* Tfakt_f::*pole;
        const char* tekst;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {&Tfakt_f::kwota_wal, "1.2.3", "Pole \"Kwota w walucie\" zawiera \"1.2.3\", a to nie jest liczba."},
        {&Tfakt_f::kurs, "4..1", "Pole \"Kurs z faktury\" zawiera \"4..1\", a to nie jest liczba."},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        okno->kwota_wal->setText("1000");
        okno->kurs->setText("4.1");
        QLineEdit* pole = okno.get()->*p.pole;
        pole->setText(p.tekst);
        ustawKomorke(1, kolData, "2026-03-06");
        ustawKomorke(1, kolWplataWal, "400");
        ustawKomorke(1, kolKursDnia, "4.2");
        ustawKomorke(1, kolWplataPln, "");
        // "przed" marks the remaining amount, so the test can see whether "Powrót" rewrote it.
        okno->pozostalo->setText("przed");
        boxes.clear();
        okno->BitBtn8->click();
        ASSERT_TRUE(okno->Panel5->isVisibleTo(okno.get()));
        okno->BitBtn12->click();
        EXPECT_EQ(boxes.texts(ui::MessageKind::Information), std::vector<std::string>{p.komunikat});
        EXPECT_FALSE(okno->Panel5->isVisibleTo(okno.get()));
        EXPECT_EQ(okno->pozostalo->text().toStdString(), "przed");
        EXPECT_EQ(komorka(1, kolWplataPln), "");
        EXPECT_EQ(pole->text().toStdString(), p.tekst);

        // Corrected in its edit, "Zapłata" and "Powrót" work it all out.
        pole->setFocus();
        pole->selectAll();
        klawisz(pole, Qt::Key_Backspace, "\b");
        pisz(pole, "5");
        EXPECT_EQ(pole->text().toStdString(), "5");
        boxes.clear();
        okno->BitBtn8->click();
        okno->BitBtn12->click();
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_FALSE(okno->Panel5->isVisibleTo(okno.get()));
        EXPECT_NE(okno->pozostalo->text().toStdString(), "przed");
        EXPECT_NE(komorka(1, kolWplataPln), "");
    }
}

TEST_F(WplatyTest, AComputedAmountIsShownWholeWhileTypingKeepsTheCapacity)
{
    // 999999999999 × 9999 = 9998999999990000.00, 19 characters, shown whole past the 15 a user may
    // type.
    okno->kwota_wal->setText("999999999999");
    okno->kurs->setText("9999");
    okno->SpeedButton6->click();
    EXPECT_EQ(okno->kwota_pln->text().toStdString(), "9998999999990000.00");
    EXPECT_EQ(okno->kwota_wal->text().toStdString(), "999999999999.00");
    // Typing adds nothing to a longer text; once changed it may shrink back.
    pisz(okno->kwota_pln, "5");
    EXPECT_EQ(okno->kwota_pln->text().toStdString(), "9998999999990000.00");
    okno->kwota_pln->selectAll();
    pisz(okno->kwota_pln, std::string(20, '2'));
    EXPECT_EQ(okno->kwota_pln->text().toStdString(), std::string(15, '2'));

    // "Do zapłaty pozostało" too.
    okno->kwota_wal->setText("1e17");
    // Nothing is paid yet, so the remaining amount is the whole 1e17, shown as 21 characters.
    okno->BitBtn12->click();
    EXPECT_EQ(okno->pozostalo->text().toStdString(), "100000000000000000.00");
}

// What Enter showed is what "Powrót" leaves and "Zapisz" stores; "Powrót"
// works out a row typed without Enter, and a row worked out against an
// invoice rate that has changed since.
TEST_F(WplatyTest, PowrotKeepsTheFiguresEnterShowed)
{
    pisz(okno->kwota_wal, "300000.5");
    pisz(okno->kurs, "0,02715");
    // Enter rounds the typed rate 0.02715 to 0.0272 in the edit, and the rows' differences are
    // taken against that shown rate.
    enter(okno->kurs);
    ASSERT_EQ(okno->kurs->text().toStdString(), "         0.0272");
    wpiszWiersz(1, "300000.5", "0,02745");
    const std::vector<std::string> poEnter = wiersz(1);
    // Worked row 1: 300000.5 × 0.02745 = 8235.013725, shown as 8235.01 with the rate as 0.0274; at
    // the invoice rate 0.0272 the value is 8160.01, so the difference is 75.00.
    EXPECT_EQ(std::vector<std::string>(poEnter.begin() + 1, poEnter.end()),
              (std::vector<std::string>{"   300000.50", "      0.0274", "     8235.01", "        0.00", "       75.00", ""}));
    ustawKomorke(2, kolData, "2026-03-20");
    wpiszKomorke(2, kolWplataWal, "100");
    wpiszKomorke(2, kolKursDnia, "0.03", false);

    // Row 2 still has its rate in the editor, and "Powrót" works it out: 100 × 0.03 = 3.00 against
    // 2.72 gives 0.28, and the PLN sum becomes 8235.01 + 3.00 = 8238.01.
    okno->BitBtn12->click();
    EXPECT_FALSE(okno->Panel5->isVisibleTo(okno.get()));
    EXPECT_EQ(wiersz(1), poEnter);
    EXPECT_EQ(komorka(2, kolWplataPln), "        3.00");
    EXPECT_EQ(komorka(2, kolRoznicaPlus), "        0.28");
    EXPECT_EQ(okno->suma_pln->text().toStdString(), "     8238.01");

    // The save question is answered yes before BitBtn2Click asks it.
    boxes.answer(true);
    okno->BitBtn2Click();
    const std::string rekord = fileBytes(dir.path() + "/DANE/12_dan.dat");
    ASSERT_EQ(rekord.size(), sizeof(Tfaktura_rec));
    // A cell in the file takes 31 bytes: a length byte, then the text, of which only that many
    // characters are read.
    auto komorkaZPliku = [&](int c, int r) {
        const std::string k = rekord.substr(offsetKomorki(c, r), 31);
        return k.substr(1, static_cast<unsigned char>(k[0]));
    };
    for (int c = kolData; c <= kolRoznicaPlus; ++c)
        EXPECT_EQ(komorkaZPliku(c, 1), poEnter[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(komorkaZPliku(kolRoznicaPlus, 2), "        0.28");

    // The invoice's rate changed: "Powrót" works its rows out again.
    okno->kurs->selectAll();
    pisz(okno->kurs, "0,0271");
    okno->BitBtn8Click();
    okno->BitBtn12->click();
    EXPECT_EQ(komorka(1, kolWplataPln), "     8220.01");
    EXPECT_EQ(komorka(1, kolRoznicaPlus), "       90.00");
}

TEST_F(WplatyTest, SavedPaymentsReachTheDataFile)
{
    okno->kwota_wal->setText("1000");
    okno->kurs->setText("4.1");
    // Row 1: 400 × 4.2 = 1680.00 against 400 × 4.1 = 1640.00, difference 40.00; row 2: 600 × 4.05
    // = 2430.00 against 2460.00, difference -30.00.
    wpiszWiersz(1, "400", "4.2");
    ustawKomorke(2, kolData, "2026-03-20");
    wpiszKomorke(2, kolWplataWal, "600");
    wpiszKomorke(2, kolKursDnia, "4,05");
    ustawKomorke(2, kolUwagi, "przelew, rata 2");
    okno->BitBtn12->click();

    boxes.answer(true);
    okno->BitBtn2Click();
    // The only box is the save question, answered yes through boxes.answer.
    EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{{ui::MessageKind::Question, "Zapisać zmiany w danych ?"}}));

    const std::string rekord = fileBytes(dir.path() + "/DANE/12_dan.dat");
    // The file holds exactly one record, the saved invoice.
    ASSERT_EQ(rekord.size(), sizeof(Tfaktura_rec));
    auto pole = [&](std::size_t offset, std::size_t n) { return rekord.substr(offset, n); };
    auto komorkaZPliku = [&](int c, int r) {
        const std::string k = pole(offsetKomorki(c, r), 31);
        return k.substr(1, static_cast<unsigned char>(k[0]));
    };
    const std::string zera(18, '\0');
    // A stored cell is its length byte (12 for the padded amount), the 12 characters, and 18 zero
    // bytes filling it to 31.
    EXPECT_EQ(pole(offsetKomorki(kolWplataPln, 1), 31), "\x0c     1680.00" + zera);
    EXPECT_EQ(pole(offsetKomorki(kolRoznicaPlus, 1), 31), "\x0c       40.00" + zera);
    const std::vector<std::string> wiersz2 = {"2026-03-20", "      600.00", "      4.0500", "     2430.00",
                                              "      -30.00", "        0.00", "przelew, rata 2"};
    for (int c = 0; c < kolumnTabeli; ++c)
        EXPECT_EQ(komorkaZPliku(c, 2), wiersz2[c]) << c;
    EXPECT_EQ(komorkaZPliku(kolData, 3), "");
    // The 16-byte fields at these offsets likewise hold a length byte, up to 15 characters and
    // zero fill.
    EXPECT_EQ(pole(287, 16), "\x0f           0.00");
    // The literal is split after "\x04" because a hex escape takes every hex digit that follows,
    // so "\x041000" would read as one escape; the amount is stored as set, "1000", unpadded.
    EXPECT_EQ(pole(239, 16), "\x04" "1000" + std::string(11, '\0'));
}

} // namespace
} // namespace invoices
