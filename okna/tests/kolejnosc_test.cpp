// Tab walks every window of the three programs as it is laid out: top to
// bottom, left to right, a button right after the field it serves; and it
// goes all the way round, from any control back to it, Shift+Tab the same
// way backwards, with the panels open as well as closed.
#include "contractors/baza_f.h"
#include "contractors/cash/kp_f.h"
#include "contractors/vorneta.h"
#include "customers/baza_f.h"
#include "customers/narzedzia_f.h"
#include "customers/sembrol.h"
#include "invoices/fakt_f.h"
#include "invoices/lutrava.h"
#include "okna/tests/klawisze.h"
#include "platform/record_file.h"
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

#include "ui/tab_order.h"
#include "ui/testing/tab_ring.h"
#include "ui/testing/global_windows.h"
#include "ui/testing/scripted_messages.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

// The controls Tab passes through in `okno`, in the order of its focus
// chain, from the window round to the window.
std::vector<QWidget*> lancuch(QWidget* okno)
{
    const std::vector<QWidget*> kontrolki = ui::layoutOrder(okno);
    const std::set<QWidget*> wszystkie(kontrolki.begin(), kontrolki.end());
    std::vector<QWidget*> l;
    for (QWidget* w = okno->nextInFocusChain(); w && w != okno; w = w->nextInFocusChain())
        if (wszystkie.count(w))
            l.push_back(w);
    return l;
}

std::string nazwa(const QWidget* w) { return w->objectName().toStdString(); }

std::vector<std::string> nazwy(const std::vector<QWidget*>& v)
{
    std::vector<std::string> n;
    for (QWidget* w : v)
        n.push_back(nazwa(w));
    return n;
}

// Every window the program made, shown: its focus chain is its layout
// order.
void kazdeOknoWedlugUkladu()
{
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (okno->windowType() == Qt::Popup)
            continue;
        const bool bylo = okno->isVisible();
        okno->show();
        QApplication::processEvents();
        EXPECT_EQ(nazwy(lancuch(okno)), nazwy(ui::layoutOrder(okno))) << okno->objectName().toStdString();
        if (!bylo)
            okno->hide();
    }
}

// `kolejno` follow each other in `okno`'s focus chain.
void poKolei(QWidget* okno, std::vector<std::string> kolejno)
{
    okno->show();
    QApplication::processEvents();
    const std::vector<std::string> l = nazwy(lancuch(okno));
    auto at = std::search(l.begin(), l.end(), kolejno.begin(), kolejno.end());
    EXPECT_NE(at, l.end()) << okno->objectName().toStdString() << ": " << ::testing::PrintToString(kolejno)
                           << " in " << ::testing::PrintToString(l);
}

std::size_t miejsce(QWidget* okno, const char* nazwa)
{
    const std::vector<std::string> l = nazwy(lancuch(okno));
    return static_cast<std::size_t>(std::find(l.begin(), l.end(), nazwa) - l.begin());
}

// Every window the program made, shown, walked round.
void kazdeOknoWKolo()
{
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (okno->windowType() == Qt::Popup)
            continue;
        const bool bylo = okno->isVisible();
        ui::expectTabRing(okno);
        if (!bylo)
            okno->hide();
    }
}

// Tab goes round `okno` with `panel` opened by `otworz`; the panel is
// closed again after.
void zPanelem(QWidget* okno, QWidget* panel, const std::function<void()>& otworz)
{
    okna::testy::aktywuj(okno);
    otworz();
    QApplication::processEvents();
    ASSERT_TRUE(panel->isVisible()) << nazwa(panel);
    ui::expectTabRing(okno, nazwa(panel) + " open");
    panel->hide();
    QApplication::processEvents();
}

// The template's panels: filter, printout set-up, description.
void paneleSzablonu(rejestr::OknoRejestru* okno)
{
    zPanelem(okno, okno->Panel12, [&] { okno->BitBtn5Click(); });
    okno->BitBtn11Click();
    zPanelem(okno, okno->Panel22, [&] { okno->Wydrukuproszczonylisty1->trigger(); });
    okno->SpeedButton14Click();
    zPanelem(okno, okno->Panel11, [&] { okno->BitBtn1Click(); });
    okno->BitBtn9Click();
}

class KolejnoscTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        rejestr::testy::zapiszIkony(dir.path());
    }
    ui::ScriptedMessages boxes;
};

// The address window: each button right after the field it serves, the
// left column of fields whole, then the right, then the boxes of names
// under them; the same in both programs that show it.
void oknoAdresowe(QWidget* okno)
{
    for (const std::vector<std::string>& k :
         {std::vector<std::string>{"numer", "data", "Button1", "nazwa1", "nazwa2", "miejscowosc", "SpeedButton3",
                                   "adres", "wojewodztwo", "Button2", "telefon", "mail", "SpeedButton2"},
          std::vector<std::string>{"miejscowosck", "SpeedButton5", "adresk", "SpeedButton4", "wojewodztwok",
                                   "Button3", "personaliao", "SpeedButton7", "miejscowosco", "adreso",
                                   "wojewodztwoo", "Button4", "telefono", "mailo", "SpeedButton6", "bank"},
          std::vector<std::string>{"umowa", "k1", "k2"}, std::vector<std::string>{"k10", "k11"},
          std::vector<std::string>{"k20", "z1"}})
        poKolei(okno, k);
}

TEST_F(KolejnoscTest, TabFollowsTheLayoutInEveryWindow)
{
    klienci::uruchom({});
    oknoAdresowe(klienci::baza_f);
    // the envelope window: its column of buttons from the top
    poKolei(common::koperta_f, {"SpeedButton4", "SpeedButton3", "SpeedButton2", "SpeedButton12", "SpeedButton11",
                                "SpeedButton10", "SpeedButton9", "SpeedButton1"});
    kazdeOknoWedlugUkladu();
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);

    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    invoices::Tfakt_f* f = invoices::fakt_f;
    poKolei(f, {"data", "Button1", "nazwa1", "BitBtn7"});
    poKolei(f, {"oddaty", "Button4", "dodaty", "Button9"});       // the filter's dates
    poKolei(f, {"oddatyts", "Button2", "dodatyts", "Button3"});   // the summary's
    EXPECT_LT(miejsce(f, "BitBtn13"), miejsce(f, "BitBtn6"));      // "Kontrahenci" before "Koniec"
    kazdeOknoWedlugUkladu();
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);

    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    oknoAdresowe(kontrahenci::baza_f);
    poKolei(kasa::kp_f, {"numerkp", "rozszerzeniekp", "data", "SpeedButton7", "SpeedButton8"});
    kazdeOknoWedlugUkladu();
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

// Tab goes all the way round every window of the three programs, the
// invoice register's category tabs and the grids included, and round each
// window with each of its panels open.
TEST_F(KolejnoscTest, TabGoesRoundEveryWindowOfTheCustomerRegister)
{
    klienci::uruchom({});
    kazdeOknoWKolo();
    klienci::Tbaza_f* klient = klienci::baza_f;
    zPanelem(klient, klient->Panel3, [&] { klient->BitBtn6Click(); });
    klient->SpeedButton10Click();
    paneleSzablonu(klient);
    zPanelem(klient, klient->Panel17, [&] { klient->Button2Click(); });
    common::Tkoperta_f* koperta = common::koperta_f;
    zPanelem(koperta, koperta->Panel3, [&] { koperta->SpeedButton9Click(); });
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(KolejnoscTest, TabGoesRoundEveryWindowOfTheInvoiceRegister)
{
    rejestr::Tkontrahent_rec nabywca{};
    nabywca.id.set("1");
    nabywca.nazwa1.set("Hurtownia Zorza");
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create({nabywca});
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kazdeOknoWKolo();
    invoices::Tfakt_f* f = invoices::fakt_f;
    // the other page of categories too
    f->flagi->setCurrentIndex(1);
    ui::expectTabRing(f, "Grupa faktur");
    f->flagi->setCurrentIndex(0);
    zPanelem(f, f->Panel5, [&] { f->BitBtn8Click(); });
    f->ustawKontrolkiGlowne(true);
    zPanelem(f, f->Panel9, [&] { f->Podliczeniernic1Click(); });
    f->ustawKontrolkiGlowne(true);
    zPanelem(f, f->Panel17, [&] { f->BitBtn7Click(); });
    f->ustawKontrolkiGlowne(true);
    paneleSzablonu(f);
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);
}

TEST_F(KolejnoscTest, TabGoesRoundEveryWindowOfTheContractorRegister)
{
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kazdeOknoWKolo();
    kontrahenci::Tbaza_f* k = kontrahenci::baza_f;
    zPanelem(k, k->Panel3, [&] { k->SprawdaktualnynumerIDklienta1Click(); });
    paneleSzablonu(k);
    zPanelem(k, k->Panel17, [&] { k->Button2Click(); });
    kasa::Tkp_f* kasa = kasa::kp_f;
    zPanelem(kasa, kasa->Panel2, [&] { kasa->SpeedButton7Click(); });
    zPanelem(kasa, kasa->Panel3, [&] { kasa->SpeedButton11Click(); });
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

} // namespace
