// Walking the windows with the keyboard alone, offscreen: Tab leaves the
// grids, an opened panel keeps Tab to itself and gives the focus back.
#include "contractors/baza_f.h"
#include "contractors/cash/kp_f.h"
#include "contractors/vorneta.h"
#include "customers/baza_f.h"
#include "customers/narzedzia_f.h"
#include "customers/sembrol.h"
#include "invoices/fakt_f.h"
#include "invoices/lutrava.h"
#include "register/kontrahent.h"
#include "register/tests/ikony_testowe.h"
#include "register/tests/okno_programu_testowe.h"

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
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

QWidget* fokus() { return QApplication::focusWidget(); }

std::string nazwa(const QWidget* w) { return w ? w->objectName().toStdString() : "(none)"; }

// Shows the window, makes it the active one and lets events settle.
void aktywuj(QWidget* okno)
{
    okno->show();
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    QApplication::processEvents();
}

void klawisz(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(fokus(), k, m);
    QApplication::processEvents();
}

// The names of the controls Tab visits from the focus, in order, until the
// walk comes round or `kroki` steps are made.
std::vector<std::string> obchod(int kroki, Qt::KeyboardModifiers m = Qt::NoModifier)
{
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
    QTest::keyClick(siatka, tekst[0]);
    for (const char* c = tekst + 1; *c; ++c)
        QTest::keyClick(fokus(), *c);
    QApplication::processEvents();
}

bool zawiera(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

class KlawiaturaTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        rejestr::testy::zapiszIkony(dir.path());
    }
    ui::ScriptedMessages boxes;
};

TEST_F(KlawiaturaTest, TabLeavesThePaymentGridAndTheCellTypedIsKept)
{
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    invoices::Tfakt_f* okno = invoices::fakt_f;
    aktywuj(okno);
    okno->BitBtn8Click();
    QApplication::processEvents();
    QTableWidget* tabela = okno->tabela;
    // The panel took the focus; Shift+Tab and Tab never leave it.
    ASSERT_TRUE(okno->Panel5->isAncestorOf(fokus())) << nazwa(fokus());
    tabela->setFocus();
    tabela->setCurrentCell(0, 1);
    pisz(tabela, "12");
    QApplication::processEvents();
    ASSERT_NE(fokus(), tabela) << "typing opens the cell's editor";
    klawisz(Qt::Key_Tab);
    EXPECT_NE(fokus(), tabela);
    EXPECT_TRUE(okno->Panel5->isAncestorOf(fokus())) << nazwa(fokus());
    EXPECT_EQ(tabela->item(0, 1) ? tabela->item(0, 1)->text().toStdString() : "", "12");

    auto naprzod = obchod(12);
    EXPECT_TRUE(zawiera(naprzod, "BitBtn12")) << "Powrót is reached";
    auto wstecz = obchod(12, Qt::ShiftModifier);
    for (const auto& v : {naprzod, wstecz})
        for (const std::string& n : v)
            EXPECT_TRUE(okno->Panel5->isAncestorOf(okno->findChild<QWidget*>(QString::fromStdString(n)))) << n;

    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);
}

TEST_F(KlawiaturaTest, TabLeavesTheCashGridForItsButtonsAndEdits)
{
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kasa::Tkp_f* kasa = kasa::kp_f;
    aktywuj(kasa);
    kasa->tabela->setFocus();
    kasa->tabela->setCurrentCell(0, 0);
    pisz(kasa->tabela, "Zaliczka");
    QApplication::processEvents();
    klawisz(Qt::Key_Tab);
    EXPECT_NE(fokus(), kasa->tabela);
    EXPECT_EQ(kasa->tabela->item(0, 0)->text().toStdString(), "Zaliczka");

    auto naprzod = obchod(40);
    for (const char* n : {"SpeedButton1", "gotowka", "SpeedButton13"})
        EXPECT_TRUE(zawiera(naprzod, n)) << n;
    kasa->tabela->setFocus();
    klawisz(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(fokus(), kasa->tabela);

    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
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
    EXPECT_EQ(fokus(), okno->SpeedButton10);
    const QString przed = okno->wpis->nazwa1->text();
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
    okno->BitBtn5->setFocus();
    okno->BitBtn5Click();
    QApplication::processEvents();
    EXPECT_TRUE(okno->Panel12->isAncestorOf(fokus())) << nazwa(fokus());
    for (const std::string& n : obchod(80, Qt::ShiftModifier))
        EXPECT_TRUE(okno->Panel12->isAncestorOf(okno->findChild<QWidget*>(QString::fromStdString(n)))) << n;
    auto naprzod = obchod(80);
    for (const char* n : {"kod_s", "opis_s", "BitBtn10", "BitBtn11"})
        EXPECT_TRUE(zawiera(naprzod, n)) << n;

    okno->BitBtn11Click();
    QApplication::processEvents();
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
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/spis_ko.dat").create({r});
    klienci::uruchom({});
    klienci::Tbaza_f* okno = klienci::baza_f;
    aktywuj(okno);
    okno->SpeedButton10Click();
    // The entry the start loaded, before any edit was watched.
    ASSERT_EQ(okno->wpis->nazwa1->text().toStdString(), "Biuro Rachunkowe Zawisza sp. z o.o. oddział w Krakowie");
    EXPECT_EQ(okno->wpis->nazwa1->cursorPosition(), 0);
    QLineEdit* mail = okno->wpis->mail;
    mail->setText("biuro.rachunkowe.zawisza@hamburg-logistik.example");
    EXPECT_EQ(mail->cursorPosition(), 0);

    mail->setFocus();
    QApplication::processEvents();
    QTest::keyClick(mail, Qt::Key_End);
    EXPECT_GT(mail->cursorPosition(), 0);
    klawisz(Qt::Key_Tab);
    EXPECT_NE(fokus(), mail);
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
    okno->Button2Click();
    QApplication::processEvents();
    ASSERT_TRUE(okno->Panel17->isVisible());
    EXPECT_EQ(fokus(), okno->listaw);
    okno->listaw->setCurrentRow(2);
    const QString wybrane = okno->listaw->currentItem()->text();
    klawisz(Qt::Key_Return);
    EXPECT_FALSE(okno->Panel17->isVisible());
    EXPECT_EQ(okno->wpis->wojewodztwo->text(), wybrane);

    kasa::Tkp_f* kasa = kasa::kp_f;
    aktywuj(kasa);
    kasa->tabela->setCurrentCell(1, 0);
    kasa->lista->addItem("Zaliczka na poczet dostawy");
    kasa->lista->show();
    kasa->lista->setCurrentRow(0);
    kasa->lista->setFocus();
    QApplication::processEvents();
    klawisz(Qt::Key_Return);
    EXPECT_FALSE(kasa->lista->isVisible());
    EXPECT_EQ(kasa->tabela->item(1, 0)->text().toStdString(), "Zaliczka na poczet dostawy");

    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

} // namespace
