// Walking the windows with the keyboard alone, offscreen: Tab between a
// grid's cells and out of it, Enter on buttons, an opened panel keeps Tab off
// what it covers and gives the focus back.
#include "contractors/baza_f.h"
#include "contractors/cash/kp_f.h"
#include "contractors/vorneta.h"
#include "customers/baza_f.h"
#include "customers/narzedzia_f.h"
#include "customers/sembrol.h"
#include "invoices/fakt_f.h"
#include "invoices/faktura_rec.h"
#include "invoices/lutrava.h"
#include "register/kontrahent.h"
#include "register/tests/ikony_testowe.h"
#include "register/tests/okno_programu_testowe.h"
#include "okna/tests/klawisze.h"

#include "common/about/form3.h"
#include "common/categories/kat_f.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"

#include "platform/record_file.h"
#include "ui/testing/global_windows.h"
#include "ui/testing/scripted_messages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using okna::testy::aktywuj;
using okna::testy::fokus;
using okna::testy::klawisz;
using okna::testy::nazwa;

// The names of the controls Tab visits from the focus, in order, until the
// walk comes round or `kroki` steps are made.
std::vector<std::string> obchod(int kroki, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // Collects exactly `kroki` names, one per Tab press, keeping repeats if the walk wraps round;
    // callers check membership or scope, not order.
    std::vector<std::string> odwiedzone;
    for (int i = 0; i < kroki; ++i) {
        klawisz(Qt::Key_Tab, m);
        odwiedzone.push_back(nazwa(fokus()));
    }
    return odwiedzone;
}

// Types into a grid cell: the first key opens the cell's editor, which
// takes the rest.
void pisz(QWidget* siatka, const char* tekst)
{
    // Expects at least one character. The first key goes to the grid itself so it starts editing
    // the current cell; every later key goes to whatever then holds the focus, which is the opened
    // editor.
    QTest::keyClick(siatka, tekst[0]);
    for (const char* c = tekst + 1; *c; ++c)
        QTest::keyClick(fokus(), *c);
    // Lets the editor's pending updates land before the caller reads the cell or presses Tab.
    QApplication::processEvents();
}

// Linear search, used to ask whether a Tab walk ever reached a named control.
bool zawiera(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// Fixture for every test below. Each test starts a program through its uruchom and removes that
// program's global windows itself with ui::deleteGlobalWindows.
class KlawiaturaTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that dir exists before the icons are written into it.
        OknoProgramuTest::SetUp();
        rejestr::testy::zapiszIkony(dir.path());
    }
    // Scripted answers for any message box the windows raise. Tests use it to answer a
    // confirmation in advance or to check that no box was shown.
    ui::ScriptedMessages boxes;
};

// Tab and Shift+Tab between a grid's cells; nothing traps the keyboard:
// Tab from the last cell, Shift+Tab from the first and Ctrl+Tab /
// Ctrl+Shift+Tab from any cell leave it (a cell being typed is kept), for
// a control of `zakres` (its panel or window). `pierwsza`: the first column
// that takes the focus (a fixed first column is passed by).
void sprawdzSiatke(QTableWidget* t, QWidget* zakres, int pierwsza = 0)
{
    SCOPED_TRACE(nazwa(t));
    // For a grid of 3 rows and 4 columns these are row 2 and column 3, the cell from which Tab
    // must leave.
    const int ostatniWiersz = t->rowCount() - 1, ostatniaKolumna = t->columnCount() - 1;
    // True only when the focus is on a real control that is neither the grid nor inside it, yet
    // still within zakres. Leaving the grid for another window, or for no focus at all, fails.
    auto poza = [&] { return fokus() && fokus() != t && !t->isAncestorOf(fokus()) && zakres->isAncestorOf(fokus()); };
    // A grid whose cells open as they are reached holds the focus in the
    // cell's editor.
    auto w = [&] { return fokus() == t || t->isAncestorOf(fokus()); };
    t->setFocus();
    t->setCurrentCell(0, pierwsza);
    // From (0, pierwsza) Tab must stay in the grid and move one column right, e.g. from column 1
    // to 2 when pierwsza is 1.
    klawisz(Qt::Key_Tab);
    EXPECT_TRUE(w()) << nazwa(fokus());
    EXPECT_EQ(t->currentColumn(), pierwsza + 1);
    klawisz(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(w()) << nazwa(fokus());
    EXPECT_EQ(t->currentColumn(), pierwsza);

    // Needs a grid of at least two rows and two columns, since the Ctrl+Tab steps below also use
    // cell (1, 1).
    t->setCurrentCell(ostatniWiersz, ostatniaKolumna);
    klawisz(Qt::Key_Tab);
    EXPECT_TRUE(poza()) << "past the last cell: " << nazwa(fokus());
    // The focus left the grid above, so it is put back before the first cell is made current.
    t->setFocus();
    t->setCurrentCell(0, pierwsza);
    klawisz(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(poza()) << "before the first cell: " << nazwa(fokus());
    // Ctrl+Tab and Ctrl+Shift+Tab are tried from an inner cell, where plain Tab would only move
    // between cells.
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        t->setFocus();
        t->setCurrentCell(1, 1);
        klawisz(Qt::Key_Tab, m);
        EXPECT_TRUE(poza()) << "Ctrl+Tab: " << nazwa(fokus());
    }
    // From a cell being typed: kept.
    t->setFocus();
    t->setCurrentCell(1, 1);
    // A grid that already opened the cell's editor holds the focus there, so the digits go
    // straight into it. Otherwise pisz opens the editor with the first digit.
    if (fokus() == t)
        pisz(t, "77");
    else
        QTest::keyClicks(fokus(), "77");
    // Stops here if no editor opened, since the Ctrl+Tab check below would then only test the
    // plain grid again.
    ASSERT_NE(fokus(), t) << "typing opens the cell's editor";
    klawisz(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(poza()) << nazwa(fokus());
    // The cash window's 100 ms timer may already have aligned the amount
    // once the current cell moved on: either way the 77 typed is kept.
    const std::string kept = t->item(1, 1)->text().trimmed().toStdString();
    // Both forms count as kept: "77" as typed, or "77.00" once the amount was aligned.
    EXPECT_TRUE(kept == "77" || kept == "77.00") << kept;
}

// The payment as the user types it: the date, Tab, the amount, Tab, the
// day's rate, Enter works the row out.
TEST_F(KlawiaturaTest, APaymentIsTypedDateTabAmountTabRateEnter)
{
    // nullopt means the start succeeded; the three arguments are passed on as given.
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    invoices::Tfakt_f* okno = invoices::fakt_f;
    aktywuj(okno);
    // A rate is set before BitBtn8Click, and the click's result is let settle before the grid is
    // used.
    okno->kurs->setText("4.1000");
    okno->BitBtn8Click();
    QApplication::processEvents();
    QTableWidget* tabela = okno->tabela;
    tabela->setFocus();
    tabela->setCurrentCell(0, 0);
    // Each field is typed and Tab moves on to the next cell's editor, so the amount and the rate
    // go into columns 1 and 2 through whatever has the focus.
    pisz(tabela, "2026-03-10");
    klawisz(Qt::Key_Tab);
    QTest::keyClicks(fokus(), "1000");
    klawisz(Qt::Key_Tab);
    QTest::keyClicks(fokus(), "4.2");
    // Enter works the row out: 1000 × 4.2 gives the 4200.00 in column 3, with amounts
    // right-aligned in twelve characters.
    klawisz(Qt::Key_Return);
    std::vector<std::string> wiersz;
    for (int c = 0; c < tabela->columnCount(); ++c)
        wiersz.push_back(tabela->item(0, c) ? tabela->item(0, c)->text().toStdString() : "");
    EXPECT_EQ(wiersz, (std::vector<std::string>{"2026-03-10", "     1000.00", "      4.2000", "     4200.00",
                                                 "        0.00", "      100.00", ""}));
    // After Enter the focus stays in the panel holding the grid rather than jumping elsewhere.
    EXPECT_TRUE(okno->Panel5->isAncestorOf(fokus())) << nazwa(fokus());

    sprawdzSiatke(tabela, okno->Panel5);
    // None of the keys above raised a message box.
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);
}

TEST_F(KlawiaturaTest, TheCashAndCategoryGridsTakeTabBetweenCellsAndLetItGo)
{
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kasa::Tkp_f* kasa = kasa::kp_f;
    aktywuj(kasa);
    // The cash grid's scope is the whole cash window, not one panel.
    sprawdzSiatke(kasa->tabela, kasa);

    common::Tkat_f* kategorie = common::kat_f;
    aktywuj(kategorie);
    // The categories grid has a fixed first column, so the walk starts at column 1.
    sprawdzSiatke(kategorie->tabela, kategorie, 1);
    // "Powrót" is reached from the grid by the keyboard.
    kategorie->tabela->setFocus();
    kategorie->tabela->setCurrentCell(kategorie->tabela->rowCount() - 1, kategorie->tabela->columnCount() - 1);
    // Three Tab presses from the last cell must include Button1 among the controls reached.
    auto dalej = obchod(3);
    EXPECT_TRUE(zawiera(dalej, "Button1")) << "Powrót";

    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

// Enter presses the focused button, as Space does.
TEST_F(KlawiaturaTest, EnterPressesTheFocusedButton)
{
    klienci::uruchom({});
    klienci::Tbaza_f* okno = klienci::baza_f;
    aktywuj(okno);
    // At start the focus is already on SpeedButton10, so Return presses it without anything being
    // clicked first.
    ASSERT_EQ(fokus(), okno->SpeedButton10);
    klawisz(Qt::Key_Return);
    // Pressing it hides the start panel Panel3.
    EXPECT_FALSE(okno->Panel3->isVisible()) << "\"Dalej\" opened the register";

    okno->BitBtn5->setFocus();
    // The keypad Enter carries KeypadModifier and must press the button just as the main Return
    // does.
    klawisz(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(okno->Panel12->isVisible()) << "\"Szukaj\" opened the filter";
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);
}

TEST_F(KlawiaturaTest, TheStartPanelHoldsTheKeysAndDalejComesFirst)
{
    klienci::uruchom({});
    klienci::Tbaza_f* okno = klienci::baza_f;
    aktywuj(okno);
    EXPECT_EQ(fokus(), okno->SpeedButton10);

    // Back from the register through "&Koniec": keys typed then reach
    // nothing behind the panel.
    okno->SpeedButton10Click();
    QApplication::processEvents();
    okno->wpis->nazwa1->setFocus();
    okno->BitBtn6Click();
    QApplication::processEvents();
    // Back on the start panel, the focus returns to SpeedButton10.
    EXPECT_EQ(fokus(), okno->SpeedButton10);
    const QString przed = okno->wpis->nazwa1->text();
    // Typed keys must not reach nazwa1 behind the panel; its text is compared with przed below.
    QTest::keyClicks(fokus(), "abc");
    for (const std::string& n : obchod(6, Qt::ShiftModifier))
        EXPECT_TRUE(okno->Panel3->isAncestorOf(okno->findChild<QWidget*>(QString::fromStdString(n)))) << n;
    for (const std::string& n : obchod(6))
        EXPECT_TRUE(okno->Panel3->isAncestorOf(okno->findChild<QWidget*>(QString::fromStdString(n)))) << n;
    EXPECT_EQ(okno->wpis->nazwa1->text(), przed);

    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);
}

TEST_F(KlawiaturaTest, TheFilterPanelTakesTheFocusKeepsTabAndGivesItBack)
{
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kontrahenci::Tbaza_f* okno = kontrahenci::baza_f;
    aktywuj(okno);
    // The button is focused before the panel opens, so that closing the panel has a focus to give
    // back.
    okno->BitBtn5->setFocus();
    okno->BitBtn5Click();
    QApplication::processEvents();
    // Opening the filter puts the focus on a control inside Panel12.
    EXPECT_TRUE(okno->Panel12->isAncestorOf(fokus())) << nazwa(fokus());
    // Tab reaches the panel's controls and those it leaves usable, never
    // one under it.
    auto tuWolno = [&](const std::string& n) {
        const QWidget* w = okno->findChild<QWidget*>(QString::fromStdString(n));
        // A control passes if it is inside the panel, or if it is enabled and podPanelem does not
        // place it under the panel.
        return w && (okno->Panel12->isAncestorOf(w) || (w->isEnabled() && !okna::testy::podPanelem(okno->Panel12, w)));
    };
    // 80 steps each way, enough to go round the panel and whatever else Tab can reach.
    for (const std::string& n : obchod(80, Qt::ShiftModifier))
        EXPECT_TRUE(tuWolno(n)) << n;
    auto naprzod = obchod(80);
    // The forward walk must reach both filter fields and both panel buttons.
    for (const char* n : {"kod_s", "opis_s", "BitBtn10", "BitBtn11"})
        EXPECT_TRUE(zawiera(naprzod, n)) << n;

    okno->BitBtn11Click();
    QApplication::processEvents();
    // Closing through BitBtn11 returns the focus to the button that opened the panel.
    EXPECT_EQ(fokus(), okno->BitBtn5) << nazwa(fokus());

    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

} // namespace

namespace {

TEST_F(KlawiaturaTest, ALongTextInANarrowEditShowsItsBeginningWhenNotFocused)
{
    rejestr::Tkontrahent_rec r{};
    r.id.set("1");
    r.nazwa1.set("Biuro Rachunkowe Zawisza sp. z o.o. oddział w Krakowie");
    // The record file is written before the program starts, so the register loads this long name.
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/spis_ko.dat").create({r});
    klienci::uruchom({});
    klienci::Tbaza_f* okno = klienci::baza_f;
    aktywuj(okno);
    okno->SpeedButton10Click();
    // The start panel gives the focus to the list.
    QApplication::processEvents();
    // The entry the start loaded, before any edit was watched.
    ASSERT_EQ(okno->wpis->nazwa1->text().toStdString(), "Biuro Rachunkowe Zawisza sp. z o.o. oddział w Krakowie");
    // A freshly loaded text shows its beginning: the cursor sits at 0, not at the end.
    EXPECT_EQ(okno->wpis->nazwa1->cursorPosition(), 0);
    QLineEdit* mail = okno->wpis->mail;
    // setText on an edit without the focus also leaves the cursor at 0.
    mail->setText("biuro.rachunkowe.zawisza@hamburg-logistik.example");
    EXPECT_EQ(mail->cursorPosition(), 0);

    mail->setFocus();
    QApplication::processEvents();
    // End moves the cursor past the start while the edit has the focus.
    QTest::keyClick(mail, Qt::Key_End);
    EXPECT_GT(mail->cursorPosition(), 0);
    klawisz(Qt::Key_Tab);
    EXPECT_NE(fokus(), mail);
    // Losing the focus through Tab brings the cursor back to 0, so the beginning shows again.
    EXPECT_EQ(mail->cursorPosition(), 0);

    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);
}

} // namespace

namespace {

// Enter on a chosen line does what the double click does.
TEST_F(KlawiaturaTest, EnterChoosesInTheVoivodeshipPickerAndTheFixedTextList)
{
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kontrahenci::Tbaza_f* okno = kontrahenci::baza_f;
    aktywuj(okno);
    // Button2Click opens the voivodeship picker Panel17 and hands the focus to its list.
    okno->Button2Click();
    QApplication::processEvents();
    ASSERT_TRUE(okno->Panel17->isVisible());
    EXPECT_EQ(fokus(), okno->listaw);
    // Choosing row 2 needs a list of at least three entries; its text is kept to compare after
    // choosing.
    okno->listaw->setCurrentRow(2);
    const QString wybrane = okno->listaw->currentItem()->text();
    klawisz(Qt::Key_Return);
    // Return both closes the picker and writes the chosen line into the voivodeship field.
    EXPECT_FALSE(okno->Panel17->isVisible());
    EXPECT_EQ(okno->wpis->wojewodztwo->text(), wybrane);

    // The cash window is reached through kasa::kp_f once this program has started.
    kasa::Tkp_f* kasa = kasa::kp_f;
    aktywuj(kasa);
    // The chosen text goes into the current cell, so row 1, column 0 is made current before the
    // list opens.
    kasa->tabela->setCurrentCell(1, 0);
    kasa->lista->addItem("Zaliczka na poczet dostawy");
    // The list is filled and shown by hand, with one line and that line current.
    kasa->lista->show();
    kasa->lista->setCurrentRow(0);
    kasa->lista->setFocus();
    QApplication::processEvents();
    klawisz(Qt::Key_Return);
    // Return hides the list and puts its line into cell (1, 0).
    EXPECT_FALSE(kasa->lista->isVisible());
    EXPECT_EQ(kasa->tabela->item(1, 0)->text().toStdString(), "Zaliczka na poczet dostawy");

    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

} // namespace

namespace {

// Esc in a window or panel with a cancel button answers as that button;
// elsewhere it does nothing.
void escZamyka(QWidget* zakres)
{
    SCOPED_TRACE(nazwa(zakres));
    // Pending show and focus events are let through, so visibility and focus are read once they
    // have settled.
    QApplication::processEvents();
    ASSERT_TRUE(zakres->isVisible());
    // Precondition: the focus is inside zakres, or zakres is the window holding the focus. Esc is
    // only tested from there.
    ASSERT_TRUE(zakres->isAncestorOf(fokus()) || zakres == fokus()->window()) << nazwa(fokus());
    klawisz(Qt::Key_Escape);
    // Esc must hide zakres, as its cancel button would.
    EXPECT_FALSE(zakres->isVisible());
}

TEST_F(KlawiaturaTest, EscAnswersAsTheCancelButtonOfItsWindowOrPanel)
{
    klienci::uruchom({});
    klienci::Tbaza_f* okno = klienci::baza_f;
    aktywuj(okno);
    okno->SpeedButton10Click();
    QApplication::processEvents();
    // In the register itself, which has no cancel button to answer as, Esc leaves the window
    // shown.
    klawisz(Qt::Key_Escape);
    EXPECT_TRUE(okno->isVisible()) << "Esc in the register does nothing";
    okno->Wydrukuproszczonylisty1->trigger();
    escZamyka(okno->Panel22);
    okno->Button2Click();
    const QString wojewodztwo = okno->wpis->wojewodztwo->text();
    // Esc closes the picker without choosing, so the voivodeship field keeps its old text.
    escZamyka(okno->Panel17);
    EXPECT_EQ(okno->wpis->wojewodztwo->text(), wojewodztwo);
    okno->Danemojejfirmy1->trigger();
    common::Tfirma_f* firma = common::firma_f;
    aktywuj(firma);
    firma->firma1->setFocus();
    // Typed into the company field, then cancelled: reopening the window must show the field
    // empty.
    QTest::keyClicks(firma->firma1, "Nowa");
    escZamyka(firma);
    okno->Danemojejfirmy1->trigger();
    EXPECT_EQ(firma->firma1->text(), "") << "nothing saved";
    // Whatever SpeedButton1 does to the company window, the register must stay shown.
    firma->SpeedButton1->click();
    EXPECT_TRUE(okno->isVisible());
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);

    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kontrahenci::Tbaza_f* kontrahenci = kontrahenci::baza_f;
    aktywuj(kontrahenci);
    kontrahenci->SprawdaktualnynumerIDklienta1->trigger();
    const QString licznik = kontrahenci->aktualny_id->text();
    kontrahenci->aktualny_id->setFocus();
    // A digit typed into the counter field is dropped by Esc, so reopening shows the counter as it
    // was read before.
    QTest::keyClicks(kontrahenci->aktualny_id, "9");
    escZamyka(kontrahenci->Panel3);
    kontrahenci->SprawdaktualnynumerIDklienta1->trigger();
    EXPECT_EQ(kontrahenci->aktualny_id->text(), licznik) << "the counter is as it was";
    kontrahenci->SpeedButton22->click();
    kasa::Tkp_f* kasa = kasa::kp_f;
    aktywuj(kasa);
    const QString wystawca = kasa->Label3->text();
    // escZamyka requires Panel2 to be visible after this click; text typed there and then
    // cancelled leaves Label3 unchanged.
    kasa->SpeedButton7->click();
    QTest::keyClicks(kasa->pole1, "Inny");
    escZamyka(kasa->Panel2);
    EXPECT_EQ(kasa->Label3->text(), wystawca);
    EXPECT_TRUE(kasa->isVisible());
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);

    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    invoices::Tfakt_f* faktury = invoices::fakt_f;
    aktywuj(faktury);
    // escZamyka requires Panel17 to be visible after this click; once Esc closes it, the main
    // window stays up.
    faktury->BitBtn7->click();
    escZamyka(faktury->Panel17);
    EXPECT_TRUE(faktury->isVisible());
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);
}

// Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab move on from every
// multi-line field of the three programs and type nothing into it.
void tabyWyprowadzaja(const char* program)
{
    SCOPED_TRACE(program);
    int sprawdzone = 0;
    // Every top-level window of the started program is searched, and each of its descendants is a
    // candidate.
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        for (QWidget* memo : okno->findChildren<QWidget*>()) {
            // Only plain-text and rich-text edits count as multi-line fields, and of those only
            // the ones Tab can focus.
            if (!qobject_cast<QPlainTextEdit*>(memo) && !qobject_cast<QTextEdit*>(memo))
                continue;
            if (!(memo->focusPolicy() & Qt::TabFocus))
                continue;
            SCOPED_TRACE(nazwa(okno) + "/" + nazwa(memo));
            // A window may have been left disabled by an earlier step, so it is enabled before
            // activation.
            okno->setEnabled(true);
            aktywuj(okno);
            // Its panel opened, and closed again after.
            std::vector<QWidget*> otwarte;
            // Walks up from the field to its window, collecting the field and each parent that is
            // hidden relative to the window, innermost first.
            for (QWidget* p = memo; p != okno; p = p->parentWidget())
                if (!p->isVisibleTo(okno))
                    otwarte.push_back(p);
            // These are shown outermost first, since a child of a hidden parent stays invisible.
            for (auto it = otwarte.rbegin(); it != otwarte.rend(); ++it)
                (*it)->show();
            // Hides the panels again when this iteration ends by any path: the continue below, a
            // failed ASSERT returning from the function, or the normal end.
            struct Zamknij {
                std::vector<QWidget*>& otwarte;
                ~Zamknij()
                {
                    for (QWidget* p : otwarte)
                        p->hide();
                    QApplication::processEvents();
                }
            } zamknij{otwarte};
            QApplication::processEvents();
            if (!memo->isEnabled())
                continue; // a fixed text shown greyed takes no focus
            // The text before the keys, kept to prove afterwards that no Tab character was typed
            // in.
            const QString tekst = memo->property("plainText").toString();
            for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                            Qt::KeyboardModifiers(Qt::ControlModifier),
                                            Qt::ControlModifier | Qt::ShiftModifier}) {
                memo->setFocus();
                QApplication::processEvents();
                ASSERT_EQ(fokus(), memo);
                // With Shift the key sent is Backtab, as a Shift+Tab press produces it.
                klawisz(m & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab, m);
                EXPECT_NE(fokus(), memo) << m.toInt();
                // The focus must move on yet stay inside the same window.
                EXPECT_TRUE(okno->isAncestorOf(fokus())) << nazwa(fokus());
            }
            EXPECT_EQ(memo->property("plainText").toString(), tekst);
            ++sprawdzone;
        }
    }
    // At least one field must have been checked, so a program where none was found fails rather
    // than passing with nothing tested.
    EXPECT_GT(sprawdzone, 0);
}

TEST_F(KlawiaturaTest, TabMovesOnFromEveryMultiLineField)
{
    klienci::uruchom({});
    tabyWyprowadzaja("sembrol");
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    tabyWyprowadzaja("lutrava");
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    tabyWyprowadzaja("vorneta");
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}


// "Usuń z listy" pressed from the keyboard and answered "Tak": the focus
// goes to the list, so the next Enter starts nothing for whichever entry
// is shown now. The same in each of the three registers.
void usunZKlawiatury(rejestr::OknoRejestru* okno, ui::ScriptedMessages& boxes)
{
    aktywuj(okno);
    okno->lista->setFocus();
    // Row 1 is made current, so the register must hold at least two entries.
    okno->lista->setCurrentIndex(okno->model->index(1, 0));
    QApplication::processEvents();
    const int przed = okno->model->rowCount();
    // The focus goes to the delete button so that Return presses it, as a keyboard user would.
    okno->BitBtn4->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(fokus(), okno->BitBtn4);
    // The confirmation is answered "Tak" in advance, before Return raises it.
    boxes.answer(true);
    klawisz(Qt::Key_Return);
    // One entry fewer shows that the deletion went through.
    EXPECT_EQ(okno->model->rowCount(), przed - 1) << "nothing was deleted";
    // The focus lands on the list, not on a button that a later Enter would press.
    EXPECT_EQ(fokus(), okno->lista) << nazwa(fokus());
    EXPECT_TRUE(okno->isActiveWindow());
}

TEST_F(KlawiaturaTest, AfterADeletionTheFocusIsOnTheListInEachRegister)
{
    // Three companies go into both the customer register file and a file whose name carries the
    // same 12 that the programs are started with.
    std::vector<rejestr::Tkontrahent_rec> firmy(3);
    const char* nazwy[] = {"Alfa", "Beta", "Gamma"};
    for (int i = 0; i < 3; ++i) {
        firmy[i].id.set(std::to_string(i + 1));
        firmy[i].nazwa1.set(nazwy[i]);
    }
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/spis_ko.dat").create(firmy);
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create(firmy);
    std::vector<invoices::Tfaktura_rec> faktury(3);
    for (int i = 0; i < 3; ++i) {
        faktury[i].id.set(std::to_string(i + 1));
        faktury[i].numer.set("FV/" + std::to_string(i + 1));
        // The day is the single digit i + 1, so the three invoices get three distinct dates.
        faktury[i].data.set("2026-03-0" + std::to_string(i + 1));
        faktury[i].nazwa1.set(nazwy[i]);
    }
    // Three invoices for the same three names go into the 12 invoice file.
    platform::RecordFile<invoices::Tfaktura_rec>(dir.path() + "/DANE/12_dan.dat").create(faktury);

    klienci::uruchom({});
    // The customer register starts behind its start panel, so that panel is passed first.
    klienci::baza_f->SpeedButton10Click(); // past the start panel
    {
        SCOPED_TRACE("sembrol");
        usunZKlawiatury(klienci::baza_f, boxes);
    }
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);

    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    {
        SCOPED_TRACE("lutrava");
        usunZKlawiatury(invoices::fakt_f, boxes);
    }
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);

    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    {
        SCOPED_TRACE("vorneta");
        usunZKlawiatury(kontrahenci::baza_f, boxes);
    }
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

} // namespace
