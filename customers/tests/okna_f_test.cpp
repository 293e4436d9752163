// sembrol's tool windows, its print font item and the printout panel beside
// the launch buttons, driven through the main window's handlers offscreen.
#include "customers/baza_f.h"
#include "register/ikony.h"
#include "customers/narzedzia_f.h"

#include "common/about/form3.h"
#include "common/categories/kategorie.h"
#include "common/company/firma.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/fonts/fonty.h"

#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"
#include "ui/app.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include <filesystem>

using namespace klienci;
using testing_support::fileBytes;

namespace {

// Each tool window is created and stored in its global pointer before the main window is built, so
// the main window's handlers reach live windows. TearDown, which runs before the members are
// destroyed, resets those pointers to null.
class OknaNarzedziowe : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        // Categories and fonts are shared global state; resetting them keeps one test's changes
        // out of the next.
        common::resetKategorie();
        common::resetFonty();
        testing_support::makeDataTree(dir.path());
        rejestr::zapiszIkony(dir.path());
        // firma1 to firma3 become the three sender lines of the envelope, while firma4 is not used
        // for them.
        common::Tfirma_rec firma{};
        firma.firma1.set("Biuro Rachunkowe Saldo");
        firma.firma2.set("ul. Polna 1");
        firma.firma3.set("00-001 Warszawa");
        firma.firma4.set("NIP 525-000-00-00");
        platform::RecordFile<common::Tfirma_rec>(dir.path() + "\\ADMINI\\firma.dat").create({firma});
        okno = std::make_unique<Tbaza_f>();
        koperta = std::make_unique<common::Tkoperta_f>();
        firma_okno = std::make_unique<common::Tfirma_f>();
        wizytowka = std::make_unique<common::Tform3>();
        narzedzia = std::make_unique<Tnarzedzia_f>();
        czcionki = std::make_unique<common::Tfont_f>();
        common::koperta_f = koperta.get();
        common::firma_f = firma_okno.get();
        common::form3 = wizytowka.get();
        narzedzia_f = narzedzia.get();
        common::font_f = czcionki.get();
        // Building the windows must show no box; the later checks of boxes.shown() rely on this.
        ASSERT_TRUE(boxes.shown().empty());
        okno->show();
        // The data menus stay disabled on the start panel, so each test begins past it.
        okno->SpeedButton10Click(); // past the start panel
    }
    void TearDown() override
    {
        common::koperta_f = nullptr;
        common::firma_f = nullptr;
        common::form3 = nullptr;
        narzedzia_f = nullptr;
        common::font_f = nullptr;
        common::koperta_folder.clear();
        common::resetFonty();
    }
    // Clears every entry edit except the ID, then fills the named ones found by object name under
    // Panel2, so any field that is not named is empty.
    void pokaz(const std::map<std::string, std::string>& pola)
    {
        for (QLineEdit* e : okno->wpis->edycje)
            if (e != okno->wpis->id)
                e->clear();
        for (const auto& [nazwa, tekst] : pola)
            ui::control<QLineEdit>(okno->Panel2, QString::fromStdString(nazwa))->setText(QString::fromStdString(tekst));
    }
    // Lines n1 to n4 are the sender and o2 to o5 the addressee. o1 is left out because the
    // envelope window keeps its own salutation.
    std::vector<QString> linieKoperty() const
    {
        std::vector<QString> l;
        for (QLineEdit* e : {koperta->n1, koperta->n2, koperta->n3, koperta->n4, koperta->o2, koperta->o3,
                             koperta->o4, koperta->o5})
            l.push_back(e->text());
        return l;
    }

    ui::ScriptedMessages boxes;
    std::unique_ptr<Tbaza_f> okno;
    std::unique_ptr<common::Tkoperta_f> koperta;
    std::unique_ptr<common::Tfirma_f> firma_okno;
    std::unique_ptr<common::Tform3> wizytowka;
    std::unique_ptr<Tnarzedzia_f> narzedzia;
    std::unique_ptr<common::Tfont_f> czcionki;
};

// Each button fills the addressee from a different block: SpeedButton3 from nazwa1, nazwa2, adres
// and miejscowosc; SpeedButton5 from the same names with adresk and miejscowosck; SpeedButton7
// from personaliao, adreso and miejscowosco. Because nazwa2 is empty, the first two leave o3
// blank. The third has no second name line, so its lines move up and o5 is blank.
TEST_F(OknaNarzedziowe, TrzyKopertyDlaBlokowAdresu)
{
    pokaz({{"nazwa1", "Piekarnia Kłos"}, {"nazwa2", ""}, {"adres", "ul. Zbożowa 3"}, {"miejscowosc", "Kutno"},
           {"adresk", "skr. poczt. 12"}, {"miejscowosck", "Łódź"}, {"personaliao", "Anna Kłos"},
           {"adreso", "ul. Lipowa 8"}, {"miejscowosco", "Płock"}});
    koperta->o1->setText("stary");
    const QString b1 = "Biuro Rachunkowe Saldo", b2 = "ul. Polna 1", b3 = "00-001 Warszawa";

    struct Przypadek {
        QToolButton* przycisk;
        std::vector<QString> linie;
    };
    const Przypadek przypadki[] = {
        {okno->wpis->SpeedButton3, {b1, b2, b3, "", "Piekarnia Kłos", "", "ul. Zbożowa 3", "Kutno"}},
        {okno->wpis->SpeedButton5, {b1, b2, b3, "", "Piekarnia Kłos", "", "skr. poczt. 12", "Łódź"}},
        {okno->wpis->SpeedButton7, {b1, b2, b3, "", "Anna Kłos", "ul. Lipowa 8", "Płock", ""}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.przycisk->objectName().toStdString());
        // leave() closes the window so each click reopens it. n4 and l1 are set here to show that
        // the reopening overwrites them: n4 becomes empty and l1 becomes "50".
        koperta->leave();
        koperta->n4->setText("zostaje?");
        koperta->l1->setText("999"); // the creation handler reloads the settings
        p.przycisk->click();
        EXPECT_TRUE(koperta->isVisible());
        EXPECT_TRUE(koperta->isEnabled());
        EXPECT_EQ(linieKoperty(), p.linie);
        EXPECT_EQ(koperta->l1->text(), "50");
        EXPECT_EQ(koperta->o1->text(), ""); // the salutation is the envelope window's own
        EXPECT_EQ(p.przycisk->toolTip(), "Koperta");
    }
    // The envelope window opens without blocking the main window.
    EXPECT_FALSE(koperta->isModal());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OknaNarzedziowe, KopertaBezDanychFirmyBezNadawcy)
{
    // With an empty company record all four sender lines are empty, and only the addressee name
    // comes from the entry.
    okno->dane_firmy = common::Tfirma_rec{};
    pokaz({{"nazwa1", "X"}});
    okno->SpeedButton3Click();
    EXPECT_EQ(linieKoperty(), (std::vector<QString>{"", "", "", "", "X", "", "", ""}));
}

TEST_F(OknaNarzedziowe, DaneFirmyWizytowkaNarzedzia)
{
    EXPECT_EQ(okno->Danemojejfirmy1->text(), "Dane mojej firmy");
    EXPECT_EQ(okno->Narzdziaadministratora1->text(), "Narzędzia administratora");
    EXPECT_EQ(okno->Wizytwka1->text(), "&Wizytówka");
    EXPECT_TRUE(okno->m1->actions().contains(okno->Danemojejfirmy1));
    EXPECT_TRUE(okno->m1->actions().contains(okno->Narzdziaadministratora1));
    EXPECT_TRUE(okno->m5->actions().contains(okno->Wizytwka1));

    // The company window reads the file anew when it opens.
    firma_okno->firma1->setText("zmienione");
    // Disabled first, so the check after the trigger shows that opening enables the window again.
    firma_okno->setEnabled(false);
    okno->Danemojejfirmy1->trigger();
    EXPECT_TRUE(firma_okno->isVisible());
    EXPECT_TRUE(firma_okno->isEnabled());
    EXPECT_EQ(firma_okno->firma1->text(), "Biuro Rachunkowe Saldo");

    wizytowka->setEnabled(false);
    okno->Wizytwka1->trigger();
    EXPECT_TRUE(wizytowka->isVisible());
    EXPECT_TRUE(wizytowka->isEnabled());

    // The admin tools take the start folder, wherever the current directory
    // has gone.
    const std::string start = platform::currentDir();
    platform::rememberStartFolder();
    std::filesystem::create_directories("inny");
    platform::setCurrentDir(start + "/inny");
    okno->Narzdziaadministratora1->trigger();
    platform::setCurrentDir(start);
    EXPECT_TRUE(narzedzia->isVisible());
    EXPECT_EQ(narzedzia->narzedzia_katalog, start);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OknaNarzedziowe, MenuBazaNiedostepneNaPaneluStartowym)
{
    // Back on the start panel m1 is disabled while m5 is not.
    okno->BitBtn6Click(); // back to the start panel
    EXPECT_FALSE(okno->m1->menuAction()->isEnabled());
    EXPECT_TRUE(okno->m5->menuAction()->isEnabled()); // "&Wizytówka" stays available
}

// Cancelling the font dialog writes nothing. A choice writes exactly one font record and updates
// font_nazwa and font_rozmiar. The next dialog opens preset from that file, and a later cancel
// leaves its bytes as they are.
TEST_F(OknaNarzedziowe, CzcionkaDrukuZapisujeLubNie)
{
    ui::ScriptedDialogs dialogs;
    dialogs.answerFont(std::nullopt);
    okno->Czcionkadruku1->trigger();
    EXPECT_EQ(fileBytes("FONT/font_delmora.dat"), "");

    dialogs.answerFont(ui::FontChoice{"Liberation Serif", 11, 0x00000080, ui::FontBold});
    okno->Czcionkadruku1Click();
    ASSERT_EQ(fileBytes("FONT/font_delmora.dat").size(), sizeof(common::Tfont_rec));
    EXPECT_EQ(common::font_nazwa, "Liberation Serif");
    EXPECT_EQ(common::font_rozmiar, 11);

    // Cancelled again: the file stays as it is.
    const std::string przed = fileBytes("FONT/font_delmora.dat");
    dialogs.answerFont(std::nullopt);
    okno->Czcionkadruku1Click();
    EXPECT_EQ(fileBytes("FONT/font_delmora.dat"), przed);
    EXPECT_EQ(dialogs.requests().back().font.face, "Liberation Serif"); // preset from the file
    EXPECT_EQ(okno->m4->actions().last(), okno->Czcionkadruku1);
}

// The print panel opens with panel_wydruku set to 1. childAt at each button's centre returns the
// button itself, so no panel lies over the launch buttons.
TEST_F(OknaNarzedziowe, PanelWydrukuZostawiaPrzyciskiUruchamiania)
{
    okno->Wydrukuproszczonylisty1Click();
    ASSERT_TRUE(okno->Panel22->isVisible());
    EXPECT_EQ(okno->stan.panel_wydruku, 1);
    for (QPushButton* b : {okno->BitBtn7, okno->BitBtn8}) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(okno->klient->childAt(b->geometry().center()), b) << "not covered by a panel";
    }
    // The envelope buttons sit on the entry panel and are disabled with it.
    EXPECT_FALSE(okno->wpis->SpeedButton3->isEnabled());
    // The entry panel's envelope button is enabled again after SpeedButton14Click.
    okno->SpeedButton14Click();
    EXPECT_TRUE(okno->wpis->SpeedButton3->isEnabled());
}

} // namespace
