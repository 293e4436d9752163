// The start panel and the launches of sembrol's main window, driven through
// its handlers offscreen with a fake launcher that records what would start
// and where.
#include "customers/baza_f.h"
#include "register/ikony.h"

#include "common/categories/kategorie.h"
#include "common/envelopes/koperta.h"
#include "common/fonts/fonty.h"

#include "platform/paths.h"
#include "platform/testing/fake_process.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/recording_ending.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

using namespace klienci;
using platform::ProcessRequest;

namespace {

// Concatenates n copies of tekst, and returns an empty string for n of zero or less.
std::string razy(std::string_view tekst, int n)
{
    std::string wynik;
    for (int i = 0; i < n; ++i)
        wynik += tekst;
    return wynik;
}

// SetUp points the envelope folder at Koperty under the temporary directory, where the mail
// program is started. start keeps the current directory at setup, which every other launch is
// expected to use as its working folder. Most tests never show okno and call its handlers
// directly.
class Uruchamianie : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        common::resetKategorie();
        common::resetFonty();
        testing_support::makeDataTree(dir.path());
        rejestr::zapiszIkony(dir.path());
        common::koperta_folder = dir.path() + "/Koperty";
        okno = std::make_unique<Tbaza_f>();
        ASSERT_TRUE(boxes.shown().empty());
        start = platform::currentDir();
    }
    void TearDown() override { common::koperta_folder.clear(); }

    // Fills only the two edits the register buttons pass on: the ID and the first name line.
    void pokaz(const std::string& id, const std::string& nazwa1)
    {
        okno->id->setText(QString::fromStdString(id));
        okno->wpis->nazwa1->setText(QString::fromStdString(nazwa1));
    }
    // A menu's enabled state in the menu bar is that of its menuAction.
    bool menuWlaczone(QMenu* m) const { return m->menuAction()->isEnabled(); }

    ui::ScriptedMessages boxes;
    testing_support::FakeProcessBackend fake;
    std::unique_ptr<Tbaza_f> okno;
    std::string start;
};

} // namespace

TEST_F(Uruchamianie, RegisterButtonsStartTheSiblingsForTheCustomerShown)
{
    // Worked length: the 14-character prefix plus 236 characters makes 250, and the expected name
    // keeps 186, so the command line is cut to 14 + 186 = 200 characters.
    const std::string dluga = razy("Ż", 236); // "lutrava.exe 7 " + 236 = 250 characters
    struct Przypadek {
        std::string opis;
        std::string id, nazwa1;
        QPushButton* Tbaza_f::*przycisk;
        std::vector<std::string> argumenty;
    };
    // The name is split on whitespace, quotes are dropped and a tab splits like a space. An empty
    // edit adds no argument at all, not an empty one.
    const Przypadek przypadki[] = {
        {"invoices, ID 12", "12", "Hurtownia Zorza sp. z o.o.", &Tbaza_f::BitBtn7,
         {"/suite/lutrava", "12", "Hurtownia", "Zorza", "sp.", "z", "o.o."}},
        {"contractors, ID 12", "12", "Hurtownia Zorza sp. z o.o.", &Tbaza_f::BitBtn8,
         {"/suite/vorneta", "12", "Hurtownia", "Zorza", "sp.", "z", "o.o."}},
        {"empty name", "12", "", &Tbaza_f::BitBtn7, {"/suite/lutrava", "12"}},
        {"both edits empty", "", "", &Tbaza_f::BitBtn8, {"/suite/vorneta"}},
        {"250 characters", "7", dluga, &Tbaza_f::BitBtn7, {"/suite/lutrava", "7", razy("Ż", 186)}},
        {"quotes", "3", "\"Foto Studio\" Kowalski", &Tbaza_f::BitBtn8,
         {"/suite/vorneta", "3", "Foto Studio", "Kowalski"}},
        {"tabs", "5", "Alfa\tBeta", &Tbaza_f::BitBtn7, {"/suite/lutrava", "5", "Alfa", "Beta"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        fake.started.clear();
        pokaz(p.id, p.nazwa1);
        (okno.get()->*p.przycisk)->click();
        // Exactly one start per click, with the program path repeated as the first argument and
        // start as the working folder.
        EXPECT_EQ(fake.started, (std::vector<ProcessRequest>{{p.argumenty[0], p.argumenty, start}}));
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// Once "Szukaj" has emptied the edits, each button starts its program with no arguments beyond its
// own path. The buttons stay enabled and no panel lies over them.
TEST_F(Uruchamianie, WithTheFilterPanelOpenTheButtonsHandOverEmptyEdits)
{
    okno->show();
    okno->SpeedButton10->click();
    okno->BitBtn5->click(); // "Szukaj": the edits are emptied
    ASSERT_TRUE(okno->Panel12->isVisible());
    for (QPushButton* b : {okno->BitBtn7, okno->BitBtn8}) {
        EXPECT_TRUE(b->isEnabled());
        EXPECT_EQ(okno->klient->childAt(b->geometry().center()), b) << "not covered by a panel";
        b->click();
    }
    EXPECT_EQ(fake.started, (std::vector<ProcessRequest>{{"/suite/lutrava", {"/suite/lutrava"}, start},
                                                          {"/suite/vorneta", {"/suite/vorneta"}, start}}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(Uruchamianie, EmailIconsStartTheMailProgramInTheEnvelopeFolderAndLeaveTheDirectory)
{
    const std::string koperty = dir.path() + "/Koperty";
    // An empty edit starts nothing.
    okno->wpis->mail->clear();
    okno->wpis->SpeedButton2->click();
    EXPECT_TRUE(fake.started.empty());

    okno->wpis->mail->setText("biuro@zorza.pl");
    okno->wpis->SpeedButton2->click();
    // An address of spaces only still starts the mail program, but with no address argument, as
    // the second expected start shows.
    okno->wpis->mailo->setText("   ");
    okno->wpis->SpeedButton6->click();
    // The mail program runs in the envelope folder, yet the current directory is back at start
    // afterwards.
    EXPECT_EQ(platform::currentDir(), start);

    // The registers, the archiving program, the editor and the manuals start
    // in the start folder, also once a file dialog of the envelope window
    // has moved the current directory.
    testing_support::writeBytes("01ts.pdf", "%PDF");
    testing_support::writeBytes(koperty + "/01ts.pdf", "%PDF");
    // Moving the current directory into the envelope folder makes it hold a second copy of the
    // manual. The expected list shows that the copy under start is opened and every launch other
    // than mail uses start.
    platform::setCurrentDir(koperty);
    pokaz("12", "Alfa");
    okno->BitBtn8->click();
    okno->BitBtn7->click();
    okno->Archiwizacjanainnychnonikach1->trigger();
    okno->Notatnik1->trigger();
    okno->Bazaklientw1->trigger();
    const std::string xdg = "/usr/bin/xdg-open";
    EXPECT_EQ(fake.started, (std::vector<ProcessRequest>{
                                {"/suite/meldar", {"/suite/meldar", "biuro@zorza.pl"}, koperty},
                                {"/suite/meldar", {"/suite/meldar"}, koperty},
                                {"/suite/vorneta", {"/suite/vorneta", "12", "Alfa"}, start},
                                {"/suite/lutrava", {"/suite/lutrava", "12", "Alfa"}, start},
                                {"/suite/zoltrin", {"/suite/zoltrin"}, start},
                                {"/usr/bin/gnome-text-editor", {"/usr/bin/gnome-text-editor"}, start},
                                {xdg, {xdg, start + "/01ts.pdf"}, start},
                            }));
    // Starting the archiving program leaves its configuration file in the start folder.
    EXPECT_TRUE(platform::fileExists(start + "/zoltrin_config.dat"));
    EXPECT_TRUE(boxes.shown().empty());
}

// The mail program would read an address beginning with "-" as one of its
// options: nothing starts, and the user is told rather than the program
// opening without the address.
TEST_F(Uruchamianie, AnAddressBeginningWithADashIsToldNotDropped)
{
    okno->wpis->mailo->setText("-oProxyCommand=x@y.pl");
    okno->wpis->SpeedButton6->click();
    okno->wpis->mail->setText("biuro@zorza.pl -x");
    okno->wpis->SpeedButton2->click();
    EXPECT_TRUE(fake.started.empty());
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              (std::vector<std::string>{
                  "Nie uruchomiono programu meldar: tekst \"-oProxyCommand=x@y.pl\" zaczyna się od znaku \"-\", "
                  "więc program wziąłby go za swoją opcję.",
                  "Nie uruchomiono programu meldar: tekst \"-x\" zaczyna się od znaku \"-\", "
                  "więc program wziąłby go za swoją opcję."}));
}

// A missing envelope folder shows one error box, starts nothing and leaves the current directory
// where it was.
TEST_F(Uruchamianie, MissingEnvelopeFolderIsTheErrorBoxAndNothingStarts)
{
    common::koperta_folder = dir.path() + "/nie_ma";
    okno->wpis->mailo->setText("a@b.pl");
    okno->wpis->SpeedButton6->click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Path not found"});
    EXPECT_TRUE(fake.started.empty());
    EXPECT_EQ(platform::currentDir(), start);
}

// Manual files are matched by name regardless of case, so the second item opens 02TS.PDF. The item
// whose file is absent starts nothing and shows no box. The notepad item starts the first editor
// of its list that is installed.
TEST_F(Uruchamianie, NotepadAndManualsFromTheAddOnsMenu)
{
    // Two manuals lie in the current directory, one under another case; the
    // third is nowhere (the test's own folder holds no copy).
    testing_support::writeBytes("01ts.pdf", "%PDF");
    testing_support::writeBytes("02TS.PDF", "%PDF");
    okno->Notatnik1->trigger();
    okno->Bazaklientw1->trigger();
    okno->Bazakontrahentw1->trigger();
    okno->Rejestrfaktur1->trigger();
    const std::string xdg = "/usr/bin/xdg-open";
    EXPECT_EQ(fake.started, (std::vector<ProcessRequest>{
                                {"/usr/bin/gnome-text-editor", {"/usr/bin/gnome-text-editor"}, start},
                                {xdg, {xdg, start + "/01ts.pdf"}, start},
                                {xdg, {xdg, start + "/02TS.PDF"}, start},
                            }));
    EXPECT_TRUE(boxes.shown().empty());
}

// A program that is not installed is named in a box, once per click.
TEST_F(Uruchamianie, AProgramThatIsNotInstalledIsNamedInABox)
{
    testing_support::writeBytes("01ts.pdf", "%PDF");
    // Every editor candidate is marked missing, so the notepad box lists all of them in the order
    // they are tried. Each of the five clicks shows exactly one box.
    fake.missing = {"xdg-open", "gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed",
                    "pluma", "featherpad", "leafpad", "geany", "xedit", "lutrava", "zoltrin", "meldar"};
    okno->Notatnik1->trigger();
    okno->Bazaklientw1->trigger();
    okno->BitBtn7->click();
    okno->Archiwizacjanainnychnonikach1->trigger();
    okno->wpis->mail->setText("biuro@zorza.pl");
    okno->wpis->SpeedButton2->click();
    EXPECT_TRUE(fake.started.empty());
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              (std::vector<std::string>{
                  "Nie można uruchomić programu notepad.\rNie zainstalowano żadnego z programów: gnome-text-editor, "
                  "gedit, kwrite, kate, mousepad, xed, pluma, featherpad, leafpad, geany, xedit.",
                  "Nie można uruchomić programu xdg-open.",
                  "Nie można uruchomić programu lutrava.",
                  "Nie można uruchomić programu zoltrin.",
                  "Nie można uruchomić programu meldar."}));
    EXPECT_EQ(boxes.shown().size(), 5u);
}

TEST_F(Uruchamianie, StartPanelDisablesAllButTheAddOnsMenu)
{
    okno->show();
    // Checks one state: while the start panel shows, m1 to m4 are disabled, and m5 with its add-on
    // items is always enabled.
    auto stan = [this](bool panel) {
        EXPECT_EQ(okno->Panel3->isVisible(), panel);
        for (QMenu* m : {okno->m1, okno->m2, okno->m3, okno->m4})
            EXPECT_EQ(menuWlaczone(m), !panel) << m->title().toStdString();
        EXPECT_TRUE(menuWlaczone(okno->m5));
        for (QAction* a : {okno->Notatnik1, okno->Bazaklientw1, okno->Bazakontrahentw1, okno->Rejestrfaktur1})
            EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(okno->Instrukcjeprogramu1->menuAction()->isEnabled());
    };
    {
        SCOPED_TRACE("at start");
        stan(true);
        // Panel3 covers the client area at a fixed geometry. The point (600, 400) hits Memo3's
        // viewport, which shows the panel is on top.
        EXPECT_EQ(okno->Panel3->geometry(), QRect(5, 8, 981, 638));
        EXPECT_EQ(okno->klient->childAt(600, 400), okno->Memo3->viewport());
    }
    okno->SpeedButton10->click();
    {
        SCOPED_TRACE("after Dalej");
        stan(false);
    }
    // "&Koniec" while the filter panel is open: it is still open after "Dalej".
    okno->BitBtn5->click();
    ASSERT_TRUE(okno->Panel12->isVisible());
    pokaz("5", "Alfa");
    // The panel is shrunk first, so the check below shows that "&Koniec" restores the full
    // geometry.
    okno->Panel3->setGeometry(0, 0, 10, 10);
    okno->BitBtn6->click();
    {
        SCOPED_TRACE("after Koniec");
        stan(true);
        EXPECT_EQ(okno->Panel3->geometry(), QRect(5, 8, 981, 638));
        EXPECT_EQ(okno->klient->childAt(600, 400), okno->Memo3->viewport());
    }
    okno->SpeedButton10->click();
    stan(false);
    EXPECT_TRUE(okno->Panel12->isVisible());
    EXPECT_EQ(okno->id->text(), "5");
    EXPECT_EQ(okno->wpis->nazwa1->text(), "Alfa");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(fake.started.empty());
}

TEST_F(Uruchamianie, StartPanelTexts)
{
    EXPECT_EQ(okno->Label46->text(), "Tamsel");
    EXPECT_EQ(okno->Label48->text(), "00:00:00");
    EXPECT_EQ(okno->Label45->text(), "TS v 4.06");
    EXPECT_EQ(okno->SpeedButton10->text(), "Dalej");
    EXPECT_EQ(okno->SpeedButton9->text(), "Koniec");
    EXPECT_EQ(okno->BitBtn6->text(), "&Koniec");
    EXPECT_EQ(okno->BitBtn7->text(), "Rejestr faktur");
    EXPECT_EQ(okno->BitBtn8->text(), "Kontrahenci");
    EXPECT_EQ(okno->Archiwizacjanainnychnonikach1->text(), "Ochrona danych");
    EXPECT_EQ(okno->Instrukcjeprogramu1->title(), "Instrukcje programu");
    EXPECT_EQ(okno->Notatnik1->text(), "&Notatnik");
    EXPECT_TRUE(okno->Memo3->isReadOnly());
    const QStringList linie = okno->Memo3->toPlainText().split('\n');
    // The guide is exactly 30 lines; the indexes checked below assume this count.
    ASSERT_EQ(linie.size(), 30);
    EXPECT_EQ(linie[0], "Krótki przewodnik");
    EXPECT_EQ(linie[1], "");
    EXPECT_EQ(linie[3], "1.Wpisz dane swojch klientów do bazy jeżeli prowadzisz biuro rachunkowe, lub wpisz ");
    EXPECT_EQ(linie[22], "16.Wprowadż dane do tabeli. Możesz rejestrować zapłatę w całości lub ratami. W obu ");
    EXPECT_EQ(linie[29], "19.Rejestr możesz też podliczać bez konieczności wydruku. ");
    EXPECT_FALSE(okno->Image2->pixmap().isNull());
}

TEST_F(Uruchamianie, StartPanelKoniecAsksThenFadesAndEnds)
{
    ui::RecordingEnding koniec;
    okno->show();
    // A declined question leaves the start panel up, with no fade and no exit code recorded.
    boxes.answer(false);
    okno->SpeedButton9->click();
    EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{{ui::MessageKind::Question, "Koniec pracy ?"}}));
    EXPECT_TRUE(koniec.exitCodes().empty());
    EXPECT_TRUE(koniec.alphas().empty());
    EXPECT_TRUE(okno->Panel3->isVisible());

    boxes.clear();
    // Once the question is accepted, okno fades from alpha 255 down to 10 and the application then
    // ends with code 0; nothing is launched.
    boxes.answer(true);
    okno->SpeedButton9->click();
    EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{{ui::MessageKind::Question, "Koniec pracy ?"}}));
    ASSERT_FALSE(koniec.alphas().empty());
    EXPECT_EQ(koniec.alphas().front(), 255);
    EXPECT_EQ(koniec.alphas().back(), 10);
    EXPECT_EQ(koniec.window(), okno.get());
    EXPECT_EQ(koniec.exitCodes(), std::vector<int>{0});
    EXPECT_TRUE(fake.started.empty());
}
