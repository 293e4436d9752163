// The register window's state, clock, list font, category window and exit,
// driven directly offscreen.
#include "register/okno_adresowe.h"
#include "register/tests/rejestr_testowy.h"

#include "common/categories/kat_f.h"
#include "common/categories/kategorie.h"
#include "common/fonts/font_f.h"
#include "common/fonts/fonty.h"
#include "platform/clock.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/recording_ending.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <QTableWidget>

#include <filesystem>
#include <memory>

using namespace rejestr;

namespace {

// These file names are given explicitly so that the list font lands in FONT/fonty_ko.dat and the
// categories in k.dat, as the tests below read them.
const testy::RejestrTestowy rodzaj({"d.dat", "l.dat", "id.dat", "k.dat", "op", "fonty_ko.dat"});

class Okno : public OknoAdresowe {
public:
    Okno() : OknoAdresowe(rodzaj, {994, 647}) {}
};

class OknoStanTest : public testing_support::TempDirTest {
protected:
    // The clock is fixed at 09:05:02 on 7 March 2024 with the default time format, which is why
    // the ticks below show "09:05:02". The window's directory and file names point at the
    // temporary tree.
    void SetUp() override
    {
        testing_support::makeDataTree(dir.path());
        platform::setFixedNow(platform::DateTime{2024, 3, 7, 9, 5, 2});
        platform::setFixedTimeFormat(std::nullopt);
        okno.stan.katalog = dir.path();
        okno.stan.ustawNazwy(rodzaj.nazwyPlikow({}));
    }
    // The fixed clock and the cached fonts are cleared, so the next test starts without them.
    void TearDown() override
    {
        platform::setFixedNow(std::nullopt);
        common::resetFonty();
    }

    Okno okno;
    // boxes answers the window's questions and records every box. koniec records the fade steps,
    // the faded window and the exit codes, and the test goes on running after an exit.
    ui::ScriptedMessages boxes;
    ui::RecordingEnding koniec;
};

// This is the expected fade: alpha from 255 down in steps of 5 to 10 inclusive, which gives 255,
// 250, … 10, 50 values in all.
std::vector<int> wygaszanie()
{
    std::vector<int> a;
    for (int alfa = 255; alfa >= 10; alfa -= 5)
        a.push_back(alfa);
    return a;
}

} // namespace

// The interval is 100 ms. Invoking the timeout signal directly, while the timer is stopped, shows
// that the signal is connected to the tick.
TEST_F(OknoStanTest, TheTimerIsConnectedButNotStartedByTheWindow)
{
    EXPECT_EQ(okno.Timer1->interval(), 100);
    EXPECT_FALSE(okno.Timer1->isActive());
    ASSERT_TRUE(QMetaObject::invokeMethod(okno.Timer1, "timeout", Qt::DirectConnection));
    EXPECT_EQ(okno.Panel4->text(), "09:05:02") << "the timeout runs the tick";
}

// The rows run in order and each builds on the one before. The list is disabled only in add mode,
// and the sort menu is enabled only while all entries are shown. One row sets the print panel
// after the search row: the add button stays as that earlier row left it, disabled.
TEST_F(OknoStanTest, TickAppliesTheStateToTheControls)
{
    struct Krok {
        const char* przypadek;
        std::uint8_t tryb_dodawania, wszystkie_wpisy, panel_wydruku;
        bool lista, sortowanie, dodawanie;
        const char* tytul;
    };
    const Krok kroki[] = {
        {"start", 0, 1, 0, true, true, true, "wszystkie wpisy"},
        {"add mode", 1, 1, 0, false, true, true, "wszystkie wpisy"},
        {"add mode ends", 0, 1, 0, true, true, true, "wszystkie wpisy"},
        {"after a search", 0, 0, 0, true, false, false, "wybrana kategoria lub grupa"},
        // The print panel keeps the add button as it was (disabled here).
        {"print panel after a search", 0, 1, 1, true, true, false, "wszystkie wpisy"},
        {"print panel closed", 0, 1, 0, true, true, true, "wszystkie wpisy"},
    };
    for (const Krok& k : kroki) {
        // Names the row in any failure message.
        SCOPED_TRACE(k.przypadek);
        okno.stan.tryb_dodawania = k.tryb_dodawania;
        okno.stan.wszystkie_wpisy = k.wszystkie_wpisy;
        okno.stan.panel_wydruku = k.panel_wydruku;
        okno.Timer1Timer();
        EXPECT_EQ(okno.lista->isEnabled(), k.lista);
        EXPECT_EQ(okno.so->menuAction()->isEnabled(), k.sortowanie);
        EXPECT_EQ(okno.BitBtn3->isEnabled(), k.dodawanie);
        EXPECT_EQ(okno.Label8->text().toStdString(), k.tytul);
    }
}

// Qt reports a widget disabled while its parent is disabled. So the list reads as disabled here,
// and it reads as enabled again once the panel is re-enabled, with no further tick. The tick
// therefore never disabled the list itself.
TEST_F(OknoStanTest, ThePanelsNotTheListAreDisabledByAPanel)
{
    okno.Panel1->setEnabled(false);
    okno.Timer1Timer();
    EXPECT_FALSE(okno.lista->isEnabled()) << "disabled through its panel";
    okno.Panel1->setEnabled(true);
    EXPECT_TRUE(okno.lista->isEnabled());
}

// The clock items only set tryb_zegara and the checks. The panel text changes on the next tick:
// mode 1 shows the date as 2024-03-07, and mode 2 shows the time again.
TEST_F(OknoStanTest, ClockModes)
{
    okno.Timer1Timer();
    EXPECT_EQ(okno.Panel4->text(), "09:05:02");
    okno.d1Click();
    EXPECT_EQ(okno.stan.tryb_zegara, 1);
    EXPECT_TRUE(okno.d1->isChecked());
    EXPECT_FALSE(okno.d2->isChecked());
    EXPECT_EQ(okno.Panel4->text(), "09:05:02") << "the next tick shows the change";
    okno.Timer1Timer();
    EXPECT_EQ(okno.Panel4->text(), "2024-03-07");
    okno.d2->trigger(); // through the menu
    EXPECT_EQ(okno.stan.tryb_zegara, 2);
    EXPECT_TRUE(okno.d2->isChecked());
    EXPECT_FALSE(okno.d1->isChecked());
    okno.Timer1Timer();
    EXPECT_EQ(okno.Panel4->text(), "09:05:02");
}

// Refused twice, once from the menu and once through close(). close() returns false, so the window
// stays visible. The question is asked each time, and there is no fade and no exit.
TEST_F(OknoStanTest, ExitAnsweredNoFromTheMenuAndTheCloseBoxGoesOn)
{
    okno.show();
    boxes.answer(false);
    okno.Wyjciezprogramu1->trigger();
    boxes.answer(false);
    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(boxes.texts(ui::MessageKind::Question),
              (std::vector<std::string>{"Koniec pracy ?", "Koniec pracy ?"}));
    EXPECT_TRUE(koniec.alphas().empty());
    EXPECT_TRUE(koniec.exitCodes().empty());
}

// Each of the three exit routes must ask once, fade through every alpha step on this window, and
// exit with code 0. The DANE directory must stay empty, even with an entry being typed in add
// mode.
TEST_F(OknoStanTest, ExitAnsweredYesFadesAndEndsWithZeroWithoutSaving)
{
    struct Droga {
        const char* przypadek;
        std::function<void(Okno&)> wyjdz;
    };
    const Droga drogi[] = {
        {"menu", [](Okno& o) { o.Wyjciezprogramu1->trigger(); }},
        {"close box", [](Okno& o) { EXPECT_FALSE(o.close()) << "the window does not close by itself"; }},
        {"start panel", [](Okno& o) { o.KoniecPracy(); }},
    };
    const auto dane = std::filesystem::path(dir.path()) / "DANE";
    for (const Droga& d : drogi) {
        SCOPED_TRACE(d.przypadek);
        // Fresh recorders for each route, so each route's fade, exit codes and questions are
        // checked on their own.
        ui::RecordingEnding koniec_tu;
        ui::ScriptedMessages pytania;
        okno.show();
        okno.stan.tryb_dodawania = 1; // an entry being typed is dropped
        okno.wpis->nazwa1->setText("niezapisany");
        pytania.answer(true);
        d.wyjdz(okno);
        EXPECT_EQ(pytania.shown(), (std::vector<ui::ShownMessage>{{ui::MessageKind::Question, "Koniec pracy ?"}}))
            << "asked once; ending does not ask again";
        EXPECT_EQ(koniec_tu.alphas(), wygaszanie());
        EXPECT_EQ(koniec_tu.window(), &okno);
        EXPECT_EQ(koniec_tu.exitCodes(), std::vector<int>{0});
        EXPECT_TRUE(std::filesystem::is_empty(dane)) << "nothing is saved";
    }
}

// A local font window is installed as common::font_f. It is cleared in TearDown before the
// fixture, and the window with it, is destroyed.
class OknoCzcionkiTest : public OknoStanTest {
protected:
    void SetUp() override
    {
        OknoStanTest::SetUp();
        common::resetFonty();
        common::font_f = &font_f;
    }
    void TearDown() override
    {
        common::font_f = nullptr;
        OknoStanTest::TearDown();
    }
    // Writes the list-font file, then resets the font cache so the next read takes the file.
    void zapiszFont(const std::string& nazwa, int rozmiar, std::uint8_t styl, std::uint32_t kolor)
    {
        common::ZapiszWybranyFont(okno.stan.plik_czcionki_listy, kolor, nazwa, rozmiar, styl);
        common::resetFonty();
    }
    common::Tfont_f font_f;
    ui::ScriptedDialogs dialogs;
};

// With no list-font file, the dialog is preset with the design font. OK writes a 76-byte file, and
// the list takes the chosen face, size and styles. The colour is stored with red in the low byte:
// 0x000000FF becomes QColor(255, 0, 0).
TEST_F(OknoCzcionkiTest, OkStoresTheChosenFontAndTheListTakesIt)
{
    dialogs.answerFont(ui::FontChoice{"DejaVu Serif", 13, 0x000000FF, ui::FontBold | ui::FontItalic});
    okno.Dopasujczionklisty1->trigger();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].font.face, "Tahoma") << "no list-font file yet: the design font";
    EXPECT_EQ(testing_support::fileBytes("FONT/fonty_ko.dat").size(), 76u);
    const QFont f = okno.lista->font();
    EXPECT_EQ(f.family(), "DejaVu Serif");
    EXPECT_EQ(f.pointSize(), 13);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(f.underline());
    EXPECT_EQ(okno.lista->palette().color(QPalette::Text), QColor(255, 0, 0));
}

// With a stored list font, the dialog is preset from the file, and Cancel leaves the file byte for
// byte as it was. The list takes the stored font: 0x00FF0000 comes out as QColor(0, 0, 255), the
// reverse of the mapping in the OK test.
TEST_F(OknoCzcionkiTest, CancelLeavesTheListWithTheStoredListFont)
{
    zapiszFont("DejaVu Sans Mono", 15, common::STYL_PODKRESLONY, 0x00FF0000);
    const std::string zapisany = testing_support::fileBytes("FONT/fonty_ko.dat");
    dialogs.answerFont(std::nullopt);
    okno.Dopasujczionklisty1Click();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].font.face, "DejaVu Sans Mono") << "preset from the file";
    EXPECT_EQ(testing_support::fileBytes("FONT/fonty_ko.dat"), zapisany) << "Cancel writes nothing";
    const QFont f = okno.lista->font();
    EXPECT_EQ(f.family(), "DejaVu Sans Mono");
    EXPECT_EQ(f.pointSize(), 15);
    EXPECT_TRUE(f.underline());
    EXPECT_FALSE(f.bold());
    EXPECT_EQ(okno.lista->palette().color(QPalette::Text), QColor(0, 0, 255));
}

// With no list-font file, Cancel writes nothing. The list takes the face, size and italic of the
// print font, which was the last one written in this run.
TEST_F(OknoCzcionkiTest, CancelWithoutAFileKeepsTheFontLastReadOrChosen)
{
    // The print font chosen earlier in this run is what the font unit holds.
    common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0x00008000, "DejaVu Sans", 9, common::STYL_KURSYWA);
    dialogs.answerFont(std::nullopt);
    okno.Dopasujczionklisty1Click();
    EXPECT_EQ(testing_support::fileBytes("FONT/fonty_ko.dat"), "");
    EXPECT_EQ(okno.lista->font().family(), "DejaVu Sans");
    EXPECT_EQ(okno.lista->font().pointSize(), 9);
    EXPECT_TRUE(okno.lista->font().italic());
}

// The categories are reset and their file is named k.dat. A hidden, disabled category window is
// installed as common::kat_f. TearDown clears that pointer before freeing the window.
class OknoKategoriiTest : public OknoStanTest {
protected:
    void SetUp() override
    {
        OknoStanTest::SetUp();
        common::resetKategorie();
        common::kat_plik = "k.dat";
        kat_f = std::make_unique<common::Tkat_f>();
        kat_f->setEnabled(false);
        kat_f->hide();
        common::kat_f = kat_f.get();
    }
    void TearDown() override
    {
        common::kat_f = nullptr;
        kat_f.reset();
        common::resetKategorie();
        OknoStanTest::TearDown();
    }
    std::unique_ptr<common::Tkat_f> kat_f;
};

// The names are written to disk, then the cache is reset, so the menu item must read them again
// from the file. Slot 2 of the array is expected back as nazwa(3, 1). The window must end up
// enabled, visible and not modal, with no box shown.
TEST_F(OknoKategoriiTest, TheMenuItemReReadsTheNamesAndShowsTheWindow)
{
    common::NazwyKategorii kategorie, grupy;
    kategorie.fill("nieznana");
    grupy.fill("nieznana");
    kategorie[2] = "Hurtownia";
    common::ZapiszKategorie(dir.path(), kategorie, grupy);
    common::resetKategorie();
    common::kat_plik = "k.dat";
    okno.Definiowanienazwkategorii1->trigger();
    EXPECT_TRUE(kat_f->isEnabled());
    EXPECT_TRUE(kat_f->isVisible());
    EXPECT_FALSE(kat_f->isModal());
    EXPECT_EQ(kat_f->nazwa(3, 1), "Hurtownia");
    EXPECT_TRUE(boxes.shown().empty());
}

// With the ADMINI directory removed, the re-read fails. The error box shows "Path not found", and
// the category window stays hidden.
TEST_F(OknoKategoriiTest, AFailingReReadShowsTheErrorBoxAndNotTheWindow)
{
    std::filesystem::remove_all(dir.path() + "/ADMINI");
    okno.Definiowanienazwkategorii1Click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Path not found"});
    EXPECT_FALSE(kat_f->isVisible());
}
