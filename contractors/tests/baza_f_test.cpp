// vorneta's start-up and its main window, offscreen.
#include "contractors/baza_f.h"
#include "contractors/cash/kp_f.h"
#include "contractors/vorneta.h"
#include "register/ikony.h"
#include "register/tests/ikony_testowe.h"
#include "register/tests/linie_listy.h"
#include "register/tests/nowy_id_testowy.h"
#include "register/tests/okno_programu_testowe.h"
#include "register/tests/rejestr_testowy.h"

#include "common/about/form3.h"
#include "common/categories/kat_f.h"
#include "common/categories/kategorie.h"
#include "common/categories/testing/nowe_kategorie.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/fonts/fonty.h"
#include "common/fonts/testing/printout_test.h"
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"

#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/testing/fake_process.h"
#include "platform/testing/printed_pages.h"
#include "platform/testing/temp_dir.h"
#include "ui/app.h"
#include "ui/memo.h"
#include "ui/printer_canvas.h"
#include "ui/testing/program_start.h"
#include "ui/testing/print_fit.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/global_windows.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace kontrahenci {
namespace {

using rejestr::Tkontrahent_rec;
using rejestr::testy::licznik;
using rejestr::testy::liniePokazane;
using testing_support::fileBytes;
using testing_support::writeBytes;
namespace fs = std::filesystem;

// The exact bytes the first start is expected to write to both DANE/<prefix>_kh.dat and
// DANE/<prefix>_kh_lis.dat: 1678 bytes, all zero except the first two, which are set below. 1678
// is also the size a remembered entry takes in KOSZ.
std::string pierwszyWpis()
{
    std::string r(1678, '\0');
    r[0] = 1;
    r[1] = '1';
    return r;
}

// Sets only the ID, a number made as "K" plus the ID, the date and the first name line, and leaves
// every other field value-initialised. For example, kontrahent("1", …) gets the number "K1", which
// is where the text export's closing "Kod K1" line comes from.
Tkontrahent_rec kontrahent(const std::string& id, const std::string& data, const std::string& nazwa1)
{
    Tkontrahent_rec r{};
    r.id.set(id);
    r.numer.set("K" + id);
    r.data.set(data);
    r.nazwa1.set(nazwa1);
    return r;
}

// Each test gets the base fixture's data tree, with the program icons written into it before the
// window opens. boxes records every message box and supplies the scripted answers to questions.
class BazaTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        // The icons go in before any window is built.
        // AFoldersOnlyTreeStartsWithoutABoxAndGetsItsIcons deletes two of them to check that the
        // start writes them back itself.
        rejestr::testy::zapiszIkony(dir.path());
    }
    // Customer 12's contractors: dates, a description each for two of them,
    // a name with quotes and blanks; the counter at 13.
    void czterechKontrahentow()
    {
        Tkontrahent_rec a = kontrahent("1", "2024-01-10", "Alfa");
        a.nazwa2.set("Alfa Serwis");
        a.miejscowosc.set("Gdańsk");
        a.adres.set("ul. Długa 1");
        a.wojewodztwo.set("pomorskie");
        Tkontrahent_rec b = kontrahent("2", "2024-03-05", "Beta");
        Tkontrahent_rec c = kontrahent("3", "", "Gamma");
        // ID 12 is the highest in use, which is why the counter sits at 13. The quotes and the
        // double blank show the sibling programs receiving the name with its quotes dropped and
        // its blanks kept.
        Tkontrahent_rec d = kontrahent("12", "2024-06-30", "Firma \"Pod Lipą\"  s.c.");
        d.nazwa2.set("Jan  Nowak");
        d.miejscowosc.set("Nowy Sącz");
        d.adres.set("Rynek 5");
        // The records are written in the order a, b, c, d, and the list rows 0 to 3 come out as
        // Alfa, Beta, Gamma and the quoted firm. wybierz(…, 1) therefore loads Beta.
        platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create({a, b, c, d});
        // The counter holds 13, one above the highest ID in use.
        writeBytes("ADMINI/12_kh_id.dat", licznik(13));
        // Descriptions exist only for IDs 1 and 2. The filter test finds "serwis" only in Alfa's
        // "Umowa serwisowa", because Beta's text is "Serwis" with a capital letter.
        writeBytes("OPISY/12_kh_op_1.dat", "Kontakt od 2019\r\nUmowa serwisowa\r\n");
        writeBytes("OPISY/12_kh_op_2.dat", "Serwis\r\n");
    }
    // With the defaults the register opens for customer 12 with the name words "Hurtownia Zorza".
    // czytajArgumentyKlienta parses the words exactly as the program's start would.
    std::unique_ptr<Tbaza_f> otworz(std::vector<std::string> argumenty = {"12", "Hurtownia", "Zorza"})
    {
        return std::make_unique<Tbaza_f>(rejestr::czytajArgumentyKlienta(argumenty));
    }
    // Selects the row and then clicks, as a user would. The click is what loads the record into
    // the window's edits and makes it the contractor that the sibling programs receive.
    void wybierz(Tbaza_f& okno, int wiersz)
    {
        okno.zaznaczLinie(wiersz);
        okno.listaClick();
    }
    // Answers to questions are set with answer() before the click that asks them; shown() lists
    // every box raised.
    ui::ScriptedMessages boxes;
};

TEST_F(BazaTest, FirstStartForCustomer12CreatesExactlyItsFiles)
{
    // A snapshot of the whole tree, so that the comparison below proves the start created exactly
    // five files and changed nothing else.
    auto przed = testing_support::treeFiles(dir.path());
    // Seven arguments are given, but the title keeps only the five name words after the ID, so
    // "Gdańsk" does not appear in it.
    auto okno = otworz({"12", "Hurtownia", "Zorza", "sp.", "z", "o.o.", "Gdańsk"});
    EXPECT_TRUE(boxes.shown().empty());

    // The expected tree is the snapshot plus five files: a zeroed 306-byte company file, a counter
    // already at 2 because the first entry took ID 1, a fresh category file, and the two data
    // files.
    auto po = przed;
    po["ADMINI/firma.dat"] = std::string(306, '\0');
    po["ADMINI/12_kh_id.dat"] = licznik(2);
    po["ADMINI/12_kh_kat.dat"] = testing_support::noweKategorie();
    po["DANE/12_kh.dat"] = pierwszyWpis();
    po["DANE/12_kh_lis.dat"] = pierwszyWpis();
    EXPECT_EQ(testing_support::treeFiles(dir.path()), po);

    EXPECT_EQ(okno->windowTitle().toStdString(), "Baza kontrahentów Hurtownia Zorza sp. z o.o.");
    EXPECT_EQ(okno->klient->size(), QSize(1000, 653));
    // The date is the one read when the window was built. SaveAndDateButtonUseTheStartUpDate shows
    // that it stays unchanged after the clock passes midnight.
    EXPECT_EQ(okno->dzisiaj, "2026-03-05");
    // The remembered-entry file is specific to this register, so e1Click writes KOSZ/wpis_pr.dat
    // and leaves KOSZ/wpis.dat alone.
    EXPECT_EQ(okno->stan.plik_wpisu, "wpis_pr.dat");
    EXPECT_EQ(common::kat_plik, "12_kh_kat.dat");
    EXPECT_EQ(okno->model->rowCount(), 1);
    EXPECT_EQ(okno->id->text().toStdString(), "1");
    // The count label starts with a blank and ends in " poz"; every filter case below checks it
    // against the number of rows shown.
    EXPECT_EQ(okno->Label46->text().toStdString(), " 1 poz");
    EXPECT_EQ(okno->stan.licznik_id, 2);
    // All five menus are enabled on a fresh register.
    for (QMenu* m : {okno->m1, okno->m2, okno->m3, okno->m4, okno->m5})
        EXPECT_TRUE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
    // The date test starts off: da2 ("nie uwzględniaj dat") is checked.
    EXPECT_TRUE(okno->da2->isChecked());
    // da1 and da2 act as a pair: exactly one of them is checked, and the filter test sets both of
    // them together.
    EXPECT_FALSE(okno->da1->isChecked());
    EXPECT_TRUE(okno->um1->isChecked());
    // The controls under this register's names.
    for (const char* nazwa : {"SpeedButton9", "SpeedButton12", "SpeedButton15", "SpeedButton16", "SpeedButton17",
                              "SpeedButton18", "SpeedButton19", "SpeedButton24", "SpeedButton25", "SpeedButton20",
                              "SpeedButton21", "SpeedButton22", "SpeedButton23"})
        EXPECT_NO_THROW(ui::control<QPushButton>(okno.get(), nazwa)) << nazwa;
    for (const char* nazwa : {"oddaty_k", "dodaty_k", "opis_s", "aktualny_id"})
        EXPECT_NO_THROW(ui::control<QLineEdit>(okno.get(), nazwa)) << nazwa;
    EXPECT_EQ(okno->SpeedButton15->text().toStdString(), "Dodaj wpis");
}

// A tree laid out by hand: the start writes the icons the programs carry
// into "OBRAZKI" and says nothing.
TEST_F(BazaTest, AFoldersOnlyTreeStartsWithoutABoxAndGetsItsIcons)
{
    // Removing only the two icons leaves a tree of folders that was laid out by hand.
    fs::remove(dir.path() + "/OBRAZKI/pr1.ico");
    fs::remove(dir.path() + "/OBRAZKI/pr0.ico");
    auto okno = otworz();
    EXPECT_TRUE(boxes.shown().empty());
    // The written files must equal, byte for byte, the icons built into the program.
    EXPECT_EQ(fileBytes(dir.path() + "/OBRAZKI/pr1.ico"), std::string(rejestr::ikonaPr1()));
    EXPECT_EQ(fileBytes(dir.path() + "/OBRAZKI/pr0.ico"), std::string(rejestr::ikonaPr0()));
    EXPECT_FALSE(okno->wpis->Image1->pixmap().isNull());
}

TEST_F(BazaTest, WithoutArgumentsTheFilesHaveNoPrefix)
{
    // With no arguments the customer prefix is empty, so the files are named "_kh.dat" and
    // "_kh_id.dat", and the title keeps its trailing blanks.
    auto okno = otworz({});
    EXPECT_EQ(okno->windowTitle().toStdString(), "Baza kontrahentów     ");
    EXPECT_EQ(fileBytes("DANE/_kh.dat"), pierwszyWpis());
    EXPECT_EQ(fileBytes("ADMINI/_kh_id.dat"), licznik(2));
}

// uruchom creates the program's global windows. Deleting all of them in TearDown leaves each
// pointer null for the next test, which RefusedArgumentOpensNoFile relies on when it expects
// baza_f and kp_f to be null.
class ProgramTest : public BazaTest {
protected:
    void TearDown() override
    {
        ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                                common::firma_f, common::poczta_f, common::kat_f, baza_f);
        BazaTest::TearDown();
    }
};

TEST_F(ProgramTest, RefusedArgumentOpensNoFile)
{
    auto przed = testing_support::treeFiles(dir.path());
    // Each of these is refused: letters, a path, an option-like word, a leading blank and an inner
    // blank.
    for (const char* zly : {"12a", "../12", "-reverse", " 1", "1 2"}) {
        boxes.clear();
        // A refusal returns KOD_ODMOWY and shows exactly one information box. That box quotes the
        // refused argument in double quotes, and no window is created.
        EXPECT_EQ(uruchom({zly, "Jan"}), KOD_ODMOWY);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].kind, ui::MessageKind::Information);
        EXPECT_NE(boxes.texts(ui::MessageKind::Information)[0].find(std::string("\"") + zly + "\""), std::string::npos);
        EXPECT_EQ(baza_f, nullptr);
        EXPECT_EQ(kasa::kp_f, nullptr);
    }
    // The tree is compared after all five refusals, so none of them may create or touch a file.
    EXPECT_EQ(testing_support::treeFiles(dir.path()), przed);
}

// The program as main starts it: through the one start every program
// shares, which installs the Qt printer that the print dialog sets up.
TEST_F(ProgramTest, TheProgramsStartInstallsTheQtPrinter)
{
    // Runs uruchom through the shared start that main uses, not by calling it directly.
    ASSERT_TRUE(ui::startsOnTheQtPrinter(uruchom, {"12", "Hurtownia", "Zorza"}));
    ASSERT_NE(baza_f, nullptr);
    EXPECT_TRUE(baza_f->isVisible());
}

// Whatever moves the current directory after the start (a file dialog may),
// every window still finds the tree's files in the start folder.
TEST_F(ProgramTest, TheWindowsReadTheTreeWhereverTheCurrentDirectoryHasGone)
{
    czterechKontrahentow();
    writeBytes("POMOC/bazaadresowa.dat", "Przewodnik\r\n");
    // The file keeps the 306-byte size (1 + 13 + 292 bytes), and the cash window shows "Biuro
    // Rachunk" from it below.
    writeBytes("ADMINI/firma.dat", std::string(1, '\x0d') + "Biuro Rachunk" + std::string(306 - 14, '\0'));
    // startProgram returns no value when the start succeeds.
    ASSERT_EQ(ui::startProgram(uruchom, {"12", "Hurtownia", "Zorza"}), std::nullopt);
    dir.mkdirs({"gdzie_indziej"});
    // The current directory moves after the start, so every window opened below has to resolve its
    // files against the start folder.
    platform::setCurrentDir(dir.path() + "/gdzie_indziej");

    baza_f->zaznaczLinie(0);
    baza_f->listaClick();
    baza_f->Pomoc1Click();
    EXPECT_TRUE(common::logowania_f->isVisible());
    EXPECT_EQ(common::logowania_f->Memo1->toPlainText().toStdString(), "Przewodnik");
    baza_f->wpis->SpeedButton2->click();
    EXPECT_TRUE(common::poczta_f->isVisible());
    EXPECT_EQ(common::poczta_f->folder, dir.path());
    baza_f->wpis->SpeedButton3->click();
    EXPECT_TRUE(common::koperta_f->isVisible());
    EXPECT_EQ(common::koperta_folder, dir.path());
    baza_f->SpeedButton24->click();
    EXPECT_TRUE(kasa::kp_f->isVisible());
    EXPECT_EQ(kasa::kp_f->kp_folder, dir.path());
    EXPECT_EQ(kasa::kp_f->Label3->text().toStdString(), "Biuro Rachunk");
    EXPECT_TRUE(boxes.shown().empty());
    // Nothing is written into the folder that became current.
    EXPECT_TRUE(fs::is_empty(dir.path() + "/gdzie_indziej"));
    // None of the windows restores the current directory; they only avoid depending on it.
    EXPECT_EQ(platform::currentDir(), dir.path() + "/gdzie_indziej") << "no window moves it back";
}

TEST_F(ProgramTest, StartCreatesEveryWindowAndTheRegisterFiles)
{
    // uruchom returns no value on success, whereas a refused argument returns KOD_ODMOWY.
    EXPECT_EQ(uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_NE(baza_f, nullptr);
    EXPECT_TRUE(baza_f->isVisible());
    // All eight secondary windows exist after the start, but only the main window is shown.
    for (QWidget* w : std::initializer_list<QWidget*>{common::kat_f, common::poczta_f, common::firma_f,
                                                      common::logowania_f, kasa::kp_f, common::font_f,
                                                      common::koperta_f, common::form3}) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
    }
    for (const char* plik : {"DANE/12_kh.dat", "DANE/12_kh_lis.dat", "ADMINI/12_kh_id.dat", "ADMINI/12_kh_kat.dat",
                             "ADMINI/firma.dat"})
        EXPECT_TRUE(fs::is_regular_file(dir.path() + "/" + plik)) << plik;
    // The categories window, created after the main window, has its file.
    EXPECT_EQ(common::kat_plik, "12_kh_kat.dat");
}

TEST_F(BazaTest, FilterTestsDatesOnlyWhileDa1IsCheckedAndSearchesDescriptions)
{
    czterechKontrahentow();
    auto okno = otworz();
    ASSERT_EQ(liniePokazane(*okno).size(), 4u);
    // One filter case: the date mode, the two date edits, the description text and the rows
    // expected in list order.
    struct P {
        const char* opis;
        bool da1;
        const char* od;
        const char* do_;
        const char* opis_s;
        std::vector<std::string> linie;
    };
    const std::string firma = "Firma \"Pod Lipą\"  s.c.";
    // The expected rows follow from the dates in czterechKontrahentow. Alfa's 2024-01-10 falls
    // before 2024-03-05, while 2024-06-30 is kept because both ends count. With both edits empty
    // only Gamma matches, since its date is empty. The text "serwis" matches case-sensitively, so
    // only Alfa is found. Combined with the dates, Alfa falls outside 2024-02-01 to 2024-12-31,
    // leaving no rows.
    const P przypadki[] = {
        {"da2: dates ignored", false, "2024-02-01", "2024-12-31", "", {"Alfa", "Beta", "Gamma", firma}},
        {"da1: the range, both ends included", true, "2024-03-05", "2024-06-30", "", {"Beta", firma}},
        {"da1 with both edits empty: empty dates only", true, "", "", "", {"Gamma"}},
        {"da1 with an open end: nothing", true, "2024-01-01", "", "", {}},
        {"description, exact case", false, "", "", "serwis", {"Alfa"}},
        {"description and dates", true, "2024-02-01", "2024-12-31", "serwis", {}},
        {"description in the first line", false, "", "", "Kontakt", {"Alfa"}},
    };
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Opens the criteria panel afresh for every case, and its geometry is checked each time.
        okno->SpeedButton19Click();
        EXPECT_EQ(okno->Panel12->geometry(), QRect(160, 48, 655, 489));
        EXPECT_TRUE(okno->Panel12->isVisibleTo(okno.get()));
        okno->da1->setChecked(p.da1);
        okno->da2->setChecked(!p.da1);
        okno->oddaty_k->setText(p.od);
        okno->dodaty_k->setText(p.do_);
        okno->opis_s->setText(QString::fromUtf8(p.opis_s));
        // Called directly instead of waiting for the timer. It is what hides or shows the two date
        // labels and edits according to da1.
        okno->Timer1Timer();
        for (QWidget* w : std::initializer_list<QWidget*>{okno->Label41, okno->Label42, okno->oddaty_k, okno->dodaty_k})
            EXPECT_EQ(w->isHidden(), !p.da1) << w->objectName().toStdString();
        // Applies the criteria; the list and the count label then show only the matching rows.
        okno->BitBtn10Click();
        EXPECT_EQ(liniePokazane(*okno), p.linie);
        EXPECT_EQ(okno->Label46->text().toStdString(), " " + std::to_string(p.linie.size()) + " poz");
    }
    // The full build lists every entry again; the criteria keep their text.
    okno->SpeedButton19Click();
    EXPECT_EQ(okno->opis_s->text().toStdString(), "Kontakt");
    // The full rebuild ignores the criteria and lists all four entries again.
    okno->BitBtn11Click();
    EXPECT_EQ(liniePokazane(*okno).size(), 4u);
    EXPECT_EQ(okno->Label46->text().toStdString(), " 4 poz");
}

TEST_F(BazaTest, IdCounterPanelShowsAndSetsTheNextId)
{
    czterechKontrahentow();
    auto okno = otworz();
    // Opens the counter panel showing the value from ADMINI/12_kh_id.dat, which is 13 here.
    okno->SprawdaktualnynumerIDklienta1Click();
    EXPECT_TRUE(okno->Panel3->isVisibleTo(okno.get()));
    EXPECT_EQ(okno->aktualny_id->text().toStdString(), "13");
    // Nothing else is disabled while it is open.
    EXPECT_TRUE(okno->Panel1->isEnabled());
    EXPECT_TRUE(okno->SpeedButton15->isEnabled());

    // At or below an ID in use: refused, the counter stays.
    for (const char* zly : {"12", " 5", "", "abc", "-3", "99999999999"}) {
        boxes.clear();
        okno->aktualny_id->setText(zly);
        okno->SpeedButton23Click();
        EXPECT_EQ(boxes.shown().size(), 1u) << zly;
        EXPECT_EQ(fileBytes("ADMINI/12_kh_id.dat"), licznik(13)) << zly;
        EXPECT_TRUE(okno->Panel3->isVisibleTo(okno.get())) << zly;
    }
    boxes.clear();
    // " 30x" is accepted as 30, so a leading blank and trailing characters are tolerated. The
    // refusal of " 5" above therefore comes from its value, not from the blank.
    okno->aktualny_id->setText(" 30x");
    okno->SpeedButton23Click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(fileBytes("ADMINI/12_kh_id.dat"), licznik(30));
    EXPECT_FALSE(okno->Panel3->isVisibleTo(okno.get()));

    // The next new contractor gets it, and saving leaves 31.
    okno->SpeedButton15->click();
    EXPECT_EQ(okno->id->text().toStdString(), "30");
    okno->wpis->nazwa1->setText("Delta");
    // Answers the question that saving asks before it writes.
    boxes.answer(true);
    okno->SpeedButton17->click();
    EXPECT_EQ(fileBytes("ADMINI/12_kh_id.dat"), licznik(31));

    // "Powrót" writes nothing.
    okno->SprawdaktualnynumerIDklienta1Click();
    okno->aktualny_id->setText("500");
    // The return button closes the panel without writing the 500 that was typed.
    okno->SpeedButton22Click();
    EXPECT_FALSE(okno->Panel3->isVisibleTo(okno.get()));
    EXPECT_EQ(fileBytes("ADMINI/12_kh_id.dat"), licznik(31));

    // A missing counter: the panel does not open.
    fs::remove(dir.path() + "/ADMINI/12_kh_id.dat");
    // When the counter file is missing, opening the panel throws IoError before the panel is
    // shown.
    EXPECT_THROW(okno->SprawdaktualnynumerIDklienta1Click(), platform::IoError);
    EXPECT_FALSE(okno->Panel3->isVisibleTo(okno.get()));
}

TEST_F(BazaTest, SaveAndDateButtonUseTheStartUpDate)
{
    czterechKontrahentow();
    auto okno = otworz();
    // The clock moves past midnight to the next day after the window was built. The date button
    // and the save must still use 2026-03-05, the date read at start-up.
    platform::setFixedNow(platform::DateTime{2026, 3, 6, 0, 5, 0}); // past midnight
    wybierz(*okno, 1);
    okno->wpis->Button1->click();
    EXPECT_EQ(okno->wpis->data->text().toStdString(), "2026-03-05");
    boxes.answer(true);
    okno->SpeedButton17->click();
    // Record 1 is Beta, the row selected above. Both its date and its modification date carry the
    // start-up date.
    auto zapisany = platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").read(1);
    EXPECT_EQ(zapisany.datamodyfikacji.get(), "2026-03-05");
    EXPECT_EQ(zapisany.data.get(), "2026-03-05");
    // "Zapamiętaj wpis" goes to this register's own file.
    okno->e1Click();
    // A remembered entry is one whole record of 1678 bytes.
    EXPECT_EQ(fileBytes("KOSZ/wpis_pr.dat").size(), 1678u);
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), "");
}

class RodzenstwoOknaTest : public BazaTest {
protected:
    // at() throws when fewer than i + 1 processes were started.
    std::vector<std::string> uruchomione(std::size_t i) const { return procesy.started.at(i).arguments; }
    // Records every process start requested, and refuses the programs listed in missing so that
    // nothing is recorded for them.
    testing_support::FakeProcessBackend procesy;
};

TEST_F(RodzenstwoOknaTest, SiblingsGetTheLoadedContractorsIdAndNames)
{
    czterechKontrahentow();
    auto okno = otworz();
    struct P {
        const char* opis;
        int wiersz;
        // A pointer to the Tbaza_f handler under test, called on the open window through ->*.
        void (Tbaza_f::*handler)();
        std::vector<std::string> argumenty;
    };
    // The quotes are gone from the arguments because each quoted stretch becomes one argument. The
    // quotes inside the firm's name are dropped, while its double blank and the one in "Jan
    // Nowak" stay. Gamma's row shows that the task reader takes no contractor data at all.
    const P przypadki[] = {
        {"documents", 0, &Tbaza_f::Rejestrdokumentw1Click,
         {"/suite/ruvento", "1.dos", "Rejestr dokumentów dla: Alfa "}},
        {"tasks", 0, &Tbaza_f::Rejestrzada1Click,
         {"/suite/selvira", "1.dos", "Alfa ", "Alfa Serwis", "Gdańsk ul. Długa 1"}},
        {"comments", 1, &Tbaza_f::Komentarze1Click, {"/suite/tompel", "2.dos", "Komentarze dla: Beta "}},
        {"tasks with the second name line empty", 1, &Tbaza_f::Rejestrzada1Click,
         {"/suite/selvira", "2.dos", "Beta ", "", " "}},
        {"quotes and blanks in the names", 3, &Tbaza_f::Rejestrdokumentw1Click,
         {"/suite/ruvento", "12.dos", "Rejestr dokumentów dla: Firma Pod Lipą  s.c. "}},
        {"quotes and blanks in the tasks", 3, &Tbaza_f::Rejestrzada1Click,
         {"/suite/selvira", "12.dos", "Firma Pod Lipą  s.c. ", "Jan  Nowak", "Nowy Sącz Rynek 5"}},
        {"task reader", 2, &Tbaza_f::Czytnikzada1Click, {"/suite/gandrel", "*.dos"}},
    };
    // Wherever the current directory has gone, the siblings start in the
    // start folder.
    dir.mkdirs({"eksport"});
    // The current directory is moved away before the siblings start, and every sibling must still
    // get the start folder as its working directory.
    platform::setCurrentDir(dir.path() + "/eksport");
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Cleared for each case, so index 0 is always the start made by that case.
        procesy.started.clear();
        wybierz(*okno, p.wiersz);
        (okno.get()->*p.handler)();
        ASSERT_EQ(procesy.started.size(), 1u);
        EXPECT_EQ(uruchomione(0), p.argumenty);
        EXPECT_EQ(procesy.started[0].workingDirectory, dir.path());
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(RodzenstwoOknaTest, ASiblingThatIsNotInstalledIsNamedInABox)
{
    czterechKontrahentow();
    auto okno = otworz();
    wybierz(*okno, 1);
    // All three names are refused by the fake backend, and each trigger shows one information box
    // that names its program.
    procesy.missing = {"tompel", "selvira", "gandrel"};
    okno->Komentarze1->trigger();
    okno->Rejestrzada1->trigger();
    okno->Czytnikzada1->trigger();
    EXPECT_TRUE(procesy.started.empty());
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              (std::vector<std::string>{"Nie można uruchomić programu tompel.", "Nie można uruchomić programu selvira.",
                                        "Nie można uruchomić programu gandrel."}));
}

TEST_F(RodzenstwoOknaTest, NewEntryBeingTypedIsNotYetTheSiblingsContractor)
{
    czterechKontrahentow();
    auto okno = otworz();
    wybierz(*okno, 1);
    // Starting a new entry and typing into it does not change the record the siblings use; Beta is
    // still the contractor last loaded.
    okno->SpeedButton15->click();
    okno->wpis->nazwa1->setText("Nowa firma");
    okno->Komentarze1Click();
    EXPECT_EQ(uruchomione(0), (std::vector<std::string>{"/suite/tompel", "2.dos", "Komentarze dla: Beta "}));
}

TEST_F(RodzenstwoOknaTest, AfterInsertTheSiblingsGetTheRememberedEntrysOwnId)
{
    czterechKontrahentow();
    auto okno = otworz();
    wybierz(*okno, 1);
    // Remembers Beta, the entry with ID 2.
    okno->e1Click(); // Beta, ID 2
    wybierz(*okno, 3);
    // Inserts the remembered entry over row 3. The ID edit shows 12, but the sibling below gets 2,
    // the remembered record's own ID.
    okno->e2Click();
    EXPECT_EQ(okno->id->text().toStdString(), "12");
    EXPECT_EQ(okno->wpis->nazwa1->text().toStdString(), "Beta");
    okno->Rejestrdokumentw1Click();
    EXPECT_EQ(uruchomione(0), (std::vector<std::string>{"/suite/ruvento", "2.dos", "Rejestr dokumentów dla: Beta "}));
}

TEST_F(RodzenstwoOknaTest, ContractorIdThatIsNotDigitsStartsNothing)
{
    // "1;x" is not made only of digits, so each of the three command builders returns none.
    Tkontrahent_rec zly = kontrahent("1;x", "", "Alfa");
    platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create({zly});
    auto okno = otworz();
    for (auto handler : {&Tbaza_f::Rejestrdokumentw1Click, &Tbaza_f::Rejestrzada1Click, &Tbaza_f::Komentarze1Click}) {
        boxes.clear();
        (okno.get()->*handler)();
        // Each refused start shows one box of its own, and no process is started.
        EXPECT_EQ(boxes.shown().size(), 1u);
    }
    EXPECT_TRUE(procesy.started.empty());
}

class WydrukiOknaTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        czterechKontrahentow();
        // Every printout test runs on the fully started program with the four contractors, through
        // the global window baza_f.
        ASSERT_EQ(uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
        ui::printerCanvas();
        // Prints go to the measuring canvas. TearDown points the printer back at
        // ui::printerCanvas() before the windows are deleted.
        platform::setPrinter(&canvas);
    }
    void TearDown() override
    {
        platform::setPrinter(&ui::printerCanvas());
        ProgramTest::TearDown();
    }
    // A printout of the window: what starts it, and texts it prints whole.
    struct Wydruk {
        const char* nazwa;
        std::function<void()> drukuj;
        std::vector<std::string> teksty;
    };
    // Each printout in the print face as the Qt printer measures it: one
    // whole job, no text below the legible floor, its texts printed, every text inside
    // its box, none running into or hiding another.
    void drukujCzytelnie(const std::vector<Wydruk>& wydruki)
    {
        for (const Wydruk& w : wydruki) {
            SCOPED_TRACE(w.nazwa);
            ASSERT_NO_FATAL_FAILURE(wydrukuj(w.drukuj));
            // Each text must lie inside its box, with 24 passed as the scale. Fonts and positions
            // elsewhere in this file match 24 canvas units per layout unit.
            EXPECT_EQ(ui::textsOutsideTheirBoxes(canvas, 24), std::vector<std::string>{});
            EXPECT_EQ(testing_support::textsOverOtherTexts(canvas), std::vector<std::string>{});
            EXPECT_EQ(testing_support::framesCutByFills(canvas), std::vector<std::string>{});
            for (const auto& e : canvas.entries(platform::RecordingCanvas::Op::Text))
                EXPECT_GE(ui::printedPoints(e, canvas.dpiY()), platform::FloorPoints - 0.01) << e.text;
            // An expected text counts only when it appears as one whole text entry, not split
            // across several entries.
            for (const std::string& tekst : w.teksty) {
                bool jest = false;
                for (const auto& e : canvas.entries(platform::RecordingCanvas::Op::Text))
                    jest = jest || e.text == tekst;
                EXPECT_TRUE(jest) << tekst;
            }
        }
        EXPECT_TRUE(boxes.shown().empty());
    }

    // One printout through the print dialog, confirmed: one whole job.
    void wydrukuj(const std::function<void()>& drukuj)
    {
        canvas.clear();
        // Confirms the print dialog before the printout starts, so exactly one job should end.
        dialogs.answerPrinter(true);
        drukuj();
        ASSERT_EQ(canvas.entries(platform::RecordingCanvas::Op::EndJob).size(), 1u);
    }

    ui::MeasuredCanvas canvas{600, 600};
    ui::ScriptedDialogs dialogs;
};

TEST_F(WydrukiOknaTest, RecordPrintsTheEditsAsShown)
{
    wybierz(*baza_f, 0);
    baza_f->wpis->nazwa1->setText("Alfa po zmianie"); // not saved
    // A cancelled print dialog draws nothing at all.
    dialogs.answerPrinter(false);
    baza_f->Nadrukarce1Click();
    EXPECT_TRUE(canvas.entries().empty());
    dialogs.answerPrinter(true);
    baza_f->Nadrukarce1Click();
    const auto teksty = canvas.entries(platform::RecordingCanvas::Op::Text);
    ASSERT_EQ(teksty.size(), 30u);
    // The record printout takes the edits as they stand, including a name that was changed but not
    // saved.
    EXPECT_EQ(teksty[0].text, "Alfa po zmianie");
    EXPECT_EQ(teksty[2].text, "1.Adres siedziby");
    EXPECT_EQ(teksty[3].text, "Gdańsk");
    EXPECT_EQ(teksty[29].text, "ID 1");
    // The ID line prints 205 layout units down, at 24 canvas units each.
    EXPECT_EQ(teksty[29].rect.top, 205 * 24);
}

TEST_F(WydrukiOknaTest, TextFileGoesWhereTheDialogPointsAndTheCashWindowComesBack)
{
    fs::create_directories(dir.path() + "/eksport");
    wybierz(*baza_f, 0);
    // A cancelled save dialog writes nothing and leaves the current directory where it was.
    dialogs.answerSave(std::nullopt);
    baza_f->Dopliku1Click();
    EXPECT_EQ(platform::currentDir(), dir.path());

    dialogs.answerSave(QString::fromStdString(dir.path() + "/eksport/alfa.txt"));
    baza_f->Dopliku1Click();
    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.requests()[1].file.filter.toStdString(), "Pliki tekstowe|*.txt");
    EXPECT_EQ(dialogs.requests()[1].file.defaultExtension.toStdString(), "*.txt");
    const std::string bajty = fileBytes(dir.path() + "/eksport/alfa.txt");
    // The file holds CP1250 bytes with CRLF line ends, so the expected start is converted the same
    // way before comparing.
    const std::string poczatek =
        platform::utf8ToCp1250("Alfa\r\nAlfa Serwis\r\n\r\n1.Adres siedziby\r\nGdańsk\r\nul. Długa 1\r\n");
    EXPECT_EQ(bajty.substr(0, poczatek.size()), poczatek);
    // The reference text is 43 bytes long (27 + 2, 6 + 2, 4 + 2), and dropping its first 13 leaves
    // the 30 bytes that must end the file.
    EXPECT_EQ(bajty.substr(bajty.size() - 30), std::string("Data rejestracji 2024-01-10\r\nKod K1\r\nID 1\r\n").substr(13));
    // The export leaves the program on its tree: the help, the e-mail and
    // the envelope window read the tree's files.
    EXPECT_EQ(platform::currentDir(), dir.path());
    writeBytes(dir.path() + "/POMOC/bazaadresowa.dat", "Przewodnik\r\n");
    baza_f->Pomoc1Click();
    EXPECT_EQ(common::logowania_f->Memo1->toPlainText().toStdString(), "Przewodnik");
    baza_f->wpis->SpeedButton2->click();
    EXPECT_TRUE(common::poczta_f->isVisible());
    baza_f->wpis->SpeedButton3->click();
    EXPECT_TRUE(common::koperta_f->isVisible());
    EXPECT_TRUE(boxes.shown().empty());
    // No "Admini" folder appears under the export folder, so no window resolved its files against
    // it.
    EXPECT_FALSE(fs::exists(dir.path() + "/eksport/Admini"));

    // "Kp" fills the two parties.
    writeBytes(dir.path() + "/ADMINI/firma.dat", std::string(306, '\0'));
    baza_f->SpeedButton24->click();
    EXPECT_EQ(platform::currentDir(), dir.path());
    // kp_tryb is 1 after "Kp" and 2 after "Kw".
    EXPECT_EQ(kasa::kp_tryb, 1);
    EXPECT_TRUE(kasa::kp_f->isVisible());
    EXPECT_EQ(kasa::kp_f->Label9->text().toStdString(), "Alfa");
    EXPECT_EQ(kasa::kp_f->Label10->text().toStdString(), "Gdańsk");
    EXPECT_EQ(kasa::kp_f->Label11->text().toStdString(), "ul. Długa 1");
    EXPECT_EQ(kasa::kp_f->Label12->text().toStdString(), "pomorskie");
    EXPECT_EQ(kasa::kp_f->Label3->text().toStdString(), "");
    baza_f->Kw1Click();
    EXPECT_EQ(kasa::kp_tryb, 2);
}

// A cash document put aside minimised comes back as it was left when "Kp" or
// "Kw" is chosen again, for whichever contractor is shown: its kind and its
// parties stay (its number was taken for that kind). One in sight is opened
// again as ever: "Kw" over an open KP gives a KW for the contractor shown.
TEST_F(WydrukiOknaTest, AMinimisedCashDocumentComesBackAsItWasLeft)
{
    wybierz(*baza_f, 0);
    baza_f->SpeedButton24->click(); // "Kp"
    // The same window object is kept, so the checks below can tell that it was reused rather than
    // recreated.
    kasa::Tkp_f* kp = kasa::kp_f;
    ASSERT_TRUE(kp->isVisible());
    ASSERT_EQ(kasa::kp_tryb, 1);
    const QString pierwszy = kp->Label9->text();
    EXPECT_EQ(pierwszy.toStdString(), "Alfa");
    kp->showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(kp->isMinimized());

    wybierz(*baza_f, 1);
    const QString drugi = baza_f->wpis->nazwa1->text();
    ASSERT_NE(drugi, pierwszy);
    // While the KP is minimised, "Kw" only restores it: the kind stays 1 and the party stays Alfa,
    // even though Beta is the contractor now shown.
    baza_f->Kw1Click();
    EXPECT_FALSE(kp->isMinimized());
    EXPECT_TRUE(kp->isVisible());
    EXPECT_EQ(kasa::kp_tryb, 1);
    EXPECT_EQ(kp->Label9->text(), pierwszy);

    // Once the window is in sight, "Kw" fills it afresh as a KW for Beta.
    baza_f->Kw1Click(); // in sight now
    EXPECT_EQ(kasa::kp_tryb, 2);
    EXPECT_EQ(kp->Label9->text(), drugi);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WydrukiOknaTest, DescriptionPrintsTheMemoUnderTheNameLine)
{
    wybierz(*baza_f, 0);
    baza_f->SpeedButton18->click();
    ASSERT_TRUE(baza_f->Panel11->isVisibleTo(baza_f));
    EXPECT_EQ(baza_f->Panel11->geometry(), QRect(8, 8, 984, 644));
    dialogs.answerPrinter(true);
    // Prints the description: the name line first, then each memo line.
    baza_f->SpeedButton20->click();
    const auto teksty = canvas.entries(platform::RecordingCanvas::Op::Text);
    ASSERT_EQ(teksty.size(), 3u);
    EXPECT_EQ(teksty[0].text, "Alfa");
    EXPECT_EQ(teksty[1].text, "Kontakt od 2019");
    EXPECT_EQ(teksty[2].text, "Umowa serwisowa");
    // The last memo line is 21 layout units down, at 24 canvas units each.
    EXPECT_EQ(teksty[2].rect.top, 21 * 24);
    EXPECT_EQ(baza_f->koperta_wiersz, 25);
}

// The memo wraps a long paragraph at its width; the printout prints the
// pieces as shown, so no line runs off the page.
TEST_F(WydrukiOknaTest, DescriptionPrintsTheLinesAsTheMemoWrapsThem)
{
    wybierz(*baza_f, 0);
    baza_f->SpeedButton18->click();
    QString akapit;
    // Sixty words make one paragraph long enough for the memo to wrap it over several lines.
    for (int i = 1; i <= 60; ++i)
        akapit += QString("słowo%1 ").arg(i);
    baza_f->Memo1->setPlainText("Krótka linia\n" + akapit.trimmed() + "\n\nKoniec");
    const std::vector<std::string> pokazane = ui::displayedLines(*baza_f->Memo1);
    ASSERT_GT(pokazane.size(), 5u) << "the paragraph is wrapped";
    EXPECT_EQ(pokazane.front(), "Krótka linia");
    EXPECT_EQ(pokazane.back(), "Koniec");
    std::string sklejone;
    // Skips the first line and the last two lines (the empty line and "Koniec"), so only the
    // pieces of the wrapped paragraph are joined. simplified() makes the comparison ignore the
    // blanks at the breaks.
    for (std::size_t i = 1; i + 2 < pokazane.size(); ++i)
        sklejone += pokazane[i];
    EXPECT_EQ(QString::fromStdString(sklejone).simplified(), akapit.simplified());
    const int szerokosc = baza_f->Memo1->viewport()->width();
    const QFontMetrics m(baza_f->Memo1->font());
    for (const std::string& l : pokazane)
        EXPECT_LE(m.horizontalAdvance(QString::fromStdString(l).trimmed()), szerokosc) << l;

    dialogs.answerPrinter(true);
    baza_f->SpeedButton20->click();
    std::vector<std::string> drukowane;
    for (const auto& t : canvas.entries(platform::RecordingCanvas::Op::Text))
        drukowane.push_back(t.text);
    ASSERT_FALSE(drukowane.empty());
    // The first printed text is the name line, so only the remaining texts are compared with the
    // memo's lines.
    drukowane.erase(drukowane.begin()); // the title
    // The printout reproduces the memo's wrapping exactly, including the empty line.
    EXPECT_EQ(drukowane, pokazane);
}

// A new data tree has no print font: the list printouts and the record
// print in the default face at a readable size, every heading inside its box.
TEST_F(WydrukiOknaTest, OnATreeWithoutAPrintFontEveryTextIsReadableAndInsideItsBox)
{
    std::filesystem::remove(dir.path() + "/FONT/font_delmora.dat");
    // Clears any font loaded before, so the printouts below fall back to the default face.
    common::resetFonty();
    wybierz(*baza_f, 0);
    drukujCzytelnie({
        {"the detailed list", [&] { baza_f->Wydrukaktualnejlisty1Click(); },
         {"Lista firm", "Adres siedziby", "Adres do korespondencji", "Osoba kontaktowa"}},
        {"the definable list",
         [&] {
             baza_f->Wydrukuproszczonylisty1Click();
             // Picks a column for the definable list; SpeedButton13Click and SpeedButton14Click
             // then print it.
             baza_f->pole[0]->setCurrentIndex(1);
             baza_f->SpeedButton13Click();
             baza_f->SpeedButton14Click();
         },
         {"Lista firm", "Personalia"}},
        {"the record", [&] { baza_f->Nadrukarce1Click(); }, {"Alfa"}},
    });
    // Printing in the default face does not create a print font file.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/FONT/font_delmora.dat"));
}

// Long names and addresses in the default print face: a text wider than
// its column is set smaller to end at the column's edge, and no text runs into or hides
// another (the row's close lines keep their tails: "ul. Długa", "Wały").
TEST_F(WydrukiOknaTest, LongTextsStayInTheirColumnsAndNoTextHidesAnother)
{
    std::filesystem::remove(dir.path() + "/FONT/font_delmora.dat");
    common::resetFonty();
    Tkontrahent_rec a = kontrahent("1", "2024-01-10", "Przedsiębiorstwo Handlowo-Usługowe Zorza");
    a.nazwa2.set("spółka z ograniczoną odpowiedzialnością");
    a.miejscowosc.set("Kędzierzyn-Koźle Kłodnica Górna");
    a.adres.set("ul. Długa 12");
    a.wojewodztwo.set("opolskie");
    a.miejscowosck.set("Szczecin");
    a.adresk.set("Wały Chrobrego 3");
    a.wojewodztwok.set("zachodniopomorskie");
    a.personaliao.set("Małgorzata Wiśniewska-Żółkiewska");
    a.miejscowosco.set("Gorzów Wielkopolski");
    a.adreso.set("ul. Jagiellończyka 124/15");
    a.bank.set("Powszechna Kasa Oszczędności Bank Polski SA");
    a.konto.set("12 3456 7890 1234 5678 9012 3456");
    a.nip.set("123-456-78-90");
    platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create({a});
    // Reloads the list from the file that was just rewritten.
    baza_f->BitBtn11Click();
    wybierz(*baza_f, 0);
    drukujCzytelnie({
        {"the detailed list", [&] { baza_f->Wydrukaktualnejlisty1Click(); },
         {"ul. Długa 12", "opolskie", "Wały Chrobrego 3", "zachodniopomorskie"}},
        {"the definable list",
         [&] {
             baza_f->Wydrukuproszczonylisty1Click();
             // The six columns get indices {1, 2, 0, 4, 5, 6}, with the third set to 0.
             for (int i : {0, 1, 2, 3, 4, 5})
                 baza_f->pole[i]->setCurrentIndex(i == 2 ? 0 : i + 1);
             baza_f->SpeedButton13Click();
             baza_f->SpeedButton14Click();
         },
         {"ul. Długa 12"}},
        {"the record", [&] { baza_f->Nadrukarce1Click(); },
         {"Przedsiębiorstwo Handlowo-Usługowe Zorza", "ul. Długa 12", "Wały Chrobrego 3"}},
    });
}

// Every field at its limit, in the default print face and in large ones:
// each printout keeps every character its layout gives a text (the
// layout's own cuts stay), set smaller where the room is short and cut only
// below the legible floor; no text runs out of its box or into another.
TEST_F(WydrukiOknaTest, EntriesAtTheirLimitsKeepTheCharactersTheLayoutGivesThem)
{
    using testing_support::filledTo;
    // Every field is filled up to its length, so each printout meets its longest texts.
    Tkontrahent_rec a = kontrahent("1234567890", "2026-12-15", filledTo("Przedsiębiorstwo Wielobranżowe ", 60));
    a.numer.set(filledTo("KH/2026/", 20));
    a.nazwa2.set(filledTo("spółka z ograniczoną odpowiedzialnością ", 60));
    for (auto* pole : {&a.miejscowosc, &a.miejscowosck, &a.miejscowosco})
        pole->set(filledTo("Kędzierzyn-Koźle ", 40));
    for (auto* pole : {&a.adres, &a.adresk, &a.adreso})
        pole->set(filledTo("ul. Świętokrzyska 12/14 ", 40));
    for (auto* pole : {&a.wojewodztwo, &a.wojewodztwok, &a.wojewodztwoo})
        pole->set(filledTo("zachodniopomorskie ", 40));
    a.telefon.set(filledTo("+48 58 123 45 67 ", 40));
    a.telefono.set(filledTo("+48 58 123 45 67 ", 40));
    a.mail.set(filledTo("biuro.rachunkowe@example.com ", 40));
    a.mailo.set(filledTo("biuro.rachunkowe@example.com ", 40));
    a.personaliao.set(filledTo("Małgorzata Wiśniewska-Żółkiewska ", 60));
    a.bank.set(filledTo("Powszechna Kasa Oszczędności Bank Polski SA ", 60));
    a.konto.set(filledTo("12 3456 7890 1234 5678 9012 3456 ", 60));
    a.nip.set(filledTo("1234567890", 40));
    a.pesel.set(filledTo("8901011234", 40));
    a.regon.set(filledTo("123456789", 40));
    Tkontrahent_rec b = kontrahent("2", "2026-12-15", "Biuro Rachunkowe Zawisza sp. z o.o.");
    b.nip.set(filledTo("1234567890", 40));
    platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create({a, b});
    baza_f->BitBtn11Click();
    wybierz(*baza_f, 0);

    // Cuts by code points through UTF-32, so each Polish letter counts as one character.
    auto pierwsze = [](const auto& pole, std::size_t n) {
        return platform::u32ToUtf8(platform::utf8ToU32(pole.get()).substr(0, n));
    };
    // These cut lengths are what the detailed list's layout gives each field: 40 for the names, 45
    // for the bank and the account, and 35 for the addresses and the contact person.
    std::vector<std::string> szczegolowy = {pierwsze(a.nazwa1, 40), pierwsze(a.nazwa2, 40), pierwsze(a.bank, 45),
                                            pierwsze(a.konto, 45)};
    // The tax numbers are never cut: smaller than the floor where they must.
    const std::vector<std::string> numeryPodatkowe = {a.nip.get(), a.pesel.get(), a.regon.get()};
    for (const auto* pole : {&a.miejscowosc, &a.adres, &a.wojewodztwo, &a.miejscowosck, &a.adresk, &a.wojewodztwok,
                             &a.miejscowosco, &a.adreso})
        szczegolowy.push_back(pierwsze(*pole, 35));
    szczegolowy.push_back(pierwsze(a.personaliao, 35));
    const std::vector<std::string> definiowalny = {pierwsze(a.nazwa1, 35), pierwsze(a.miejscowosc, 40),
                                                   pierwsze(a.bank, 40), pierwsze(a.konto, 40), pierwsze(a.mail, 40),
                                                   pierwsze(a.personaliao, 40), a.nip.get()};
    // The names cut at 35 characters and a 40-character NIP print whole.
    const std::vector<std::string> definiowalnyCaly = {"Biuro Rachunkowe Zawisza sp. z o.o.", pierwsze(a.nazwa1, 35),
                                                       a.nip.get()};
    // The record printout prints these texts whole, with "NIP " and "E-mail " before their values.
    const std::vector<std::string> karta = {a.nazwa1.get(), a.nazwa2.get(), "NIP " + a.nip.get(),
                                            "E-mail " + a.mailo.get(), a.konto.get()};

    // The whole set of printouts is repeated in each print face to be checked.
    for (const auto& font : testing_support::fontsToCheck()) {
        SCOPED_TRACE(testing_support::fontName(font));
        testing_support::usePrintFont(font);
        const testing_support::LimitedPrintout wydruki[] = {
            {"the detailed list", [&] { baza_f->Wydrukaktualnejlisty1Click(); }, numeryPodatkowe, szczegolowy},
            {"the definable list, three lines",
             [&] {
                 baza_f->Wydrukuproszczonylisty1Click();
                 baza_f->tytul->setText(QString::fromStdString(filledTo("Zestawienie kontrahentów ", 100)));
                 for (int i = 0; i < 6; ++i)
                     baza_f->pole[i]->setCurrentIndex(std::array{1, 6, 7, 4, 11, 8}[i]);
                 baza_f->SpeedButton13Click();
                 baza_f->SpeedButton14Click();
             },
             definiowalnyCaly, definiowalny},
            {"the definable list, one line",
             [&] {
                 baza_f->Wydrukuproszczonylisty1Click();
                 // dr2 switches the definable list to one line per contractor.
                 baza_f->dr2->click();
                 baza_f->pole[1]->setCurrentIndex(8);
                 baza_f->pole[4]->setCurrentIndex(7);
                 baza_f->SpeedButton13Click();
                 baza_f->SpeedButton14Click();
             },
             definiowalnyCaly, {pierwsze(a.konto, 40)}},
            {"the record", [&] { baza_f->Nadrukarce1Click(); }, karta, {}},
        };
        for (const auto& w : wydruki) {
            SCOPED_TRACE(w.name);
            ASSERT_NO_FATAL_FAILURE(wydrukuj(w.print));
            // Reports any text in whole that is missing or cut, any text in kept that lost
            // characters, and any box or overlap fault.
            EXPECT_EQ(ui::printoutFaults(canvas, w.whole, w.kept, 24), std::vector<std::string>{});
            for (const auto& e : canvas.entries(platform::RecordingCanvas::Op::Text)) {
                // The tax numbers in the detailed list are exempt from the size floor, because
                // they are set smaller rather than cut.
                if (std::string(w.name) != "the detailed list"
                    || std::find(numeryPodatkowe.begin(), numeryPodatkowe.end(), e.text) == numeryPodatkowe.end()) {
                    EXPECT_GE(ui::printedPoints(e, canvas.dpiY()), platform::FloorPoints - 0.01) << e.text;
                }
            }
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// With an 11-point print font the detailed list's lines, 3 units apart,
// take the face at 3 units (8.64 points); the definable list's, 4 apart,
// keep the 11 points chosen.
TEST_F(WydrukiOknaTest, LinesCloserThanTheFaceIsTallTakeItAtTheSizeThatFitsThePitch)
{
    // Saves an 11-point Arial face as the print font.
    common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0, "Arial", 11, 0);
    Tkontrahent_rec a = kontrahent("1", "2026-12-15", "Przedsiębiorstwo Zorza");
    a.adres.set("ul. Długa 12");
    a.wojewodztwo.set("pomorskie");
    platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create({a});
    baza_f->BitBtn11Click();
    wybierz(*baza_f, 0);
    dialogs.answerPrinter(true);
    baza_f->Wydrukaktualnejlisty1Click();
    const auto wysokosc = [&](const std::string& tekst) {
        for (const auto& e : canvas.entries(platform::RecordingCanvas::Op::Text))
            if (e.text == tekst)
                return e.state.fontHeight;
        return 0;
    };
    // -92 matches 11 points at 600 per inch (11 × 600 / 72 ≈ 91.7).
    EXPECT_EQ(wysokosc("Lista firm"), -92); // the title stands alone: 11 points
    for (const char* tekst : {"NIP", "PESEL", "REGON", "ul. Długa 12", "pomorskie"})
        EXPECT_EQ(wysokosc(tekst), -72) << tekst;
    EXPECT_EQ(ui::textsOutsideTheirBoxes(canvas, 24), std::vector<std::string>{});
    EXPECT_EQ(testing_support::textsOverOtherTexts(canvas), std::vector<std::string>{});
    EXPECT_EQ(testing_support::framesCutByFills(canvas), std::vector<std::string>{});

    canvas.clear();
    dialogs.answerPrinter(true);
    baza_f->Wydrukuproszczonylisty1Click();
    baza_f->pole[0]->setCurrentIndex(2);
    baza_f->SpeedButton13Click();
    baza_f->SpeedButton14Click();
    // The definable list's lines are 4 units apart, so the same text keeps the chosen 11 points.
    EXPECT_EQ(wysokosc("ul. Długa 12"), -92);
}

TEST_F(WydrukiOknaTest, HelpOpensTheNotepadOnTheRegistersGuide)
{
    baza_f->Pomoc1Click();
    // The guide path is handed to the notepad with backslashes and a leading separator, in mode 1.
    EXPECT_EQ(common::notatnik_plik, "\\POMOC\\bazaadresowa.dat");
    EXPECT_EQ(common::notatnik_tryb, 1);
    EXPECT_EQ(common::logowania_f->windowTitle().toStdString(), "Przewodnik po bazie adresowej.");
    EXPECT_TRUE(common::logowania_f->isVisible());
}

TEST_F(WydrukiOknaTest, EMailButtonsOpenTheEMailWindowForTheShownAddress)
{
    // SpeedButton2 takes the address from mail and SpeedButton6 takes it from mailo; the window
    // opens even for the empty one.
    baza_f->wpis->mail->setText("biuro@zorza.example");
    baza_f->wpis->mailo->setText("");
    baza_f->wpis->SpeedButton2->click();
    ASSERT_TRUE(common::poczta_f->isVisible());
    EXPECT_EQ(common::poczta_f->adresat->text().toStdString(), "biuro@zorza.example");
    common::poczta_f->hide();
    // An empty address still opens the window, with an empty recipient.
    baza_f->wpis->SpeedButton6->click();
    EXPECT_TRUE(common::poczta_f->isVisible());
    EXPECT_EQ(common::poczta_f->adresat->text().toStdString(), "");
    EXPECT_TRUE(boxes.shown().empty());
}

// A deleted contractor's ID is never handed out again, whatever became of
// the counter: the new contractor never shows the deleted one's description.
TEST_F(BazaTest, ADeletedContractorsIdIsNeverGivenAgain)
{
    using rejestr::testy::LicznikPoUsunieciu;
    // IDs 1 to 4 are in use and the counter is 5, so the next ID is 5 unless a description file
    // for customer 12 carries a higher ID. 12_kh_op_9 gives 10 and 12_KH_OP_20.DAT gives 21,
    // regardless of letter case. Files of other customers or kinds, such as the 112 prefix, do not
    // count, and neither do names without digits, with extra letters, with another extension or in
    // another folder.
    const rejestr::testy::PrzypadekNowegoId cases[] = {
        {"counter emptied", LicznikPoUsunieciu::pusty, {}, "5"},
        {"counter removed before a restart", LicznikPoUsunieciu::usuniety_przed_startem, {}, "5"},
        {"counter set back to 2", LicznikPoUsunieciu::cofniety, {}, "5"},
        {"a description left by a contractor deleted before", LicznikPoUsunieciu::pusty, {"OPISY/12_kh_op_9.dat"}, "10"},
        {"named in other letters", LicznikPoUsunieciu::usuniety_przed_startem, {"OPISY/12_KH_OP_20.DAT"}, "21"},
        {"another customer's contractors, invoices and customers",
         LicznikPoUsunieciu::pusty,
         {"OPISY/3_kh_op_50.dat", "OPISY/12_opis_ko_60.dat", "OPISY/opis_ko_70.dat", "OPISY/112_kh_op_80.dat"},
         "5"},
        {"names that carry no ID", LicznikPoUsunieciu::pusty,
         {"OPISY/12_kh_op_.dat", "OPISY/12_kh_op_7x.dat", "OPISY/12_kh_op_30.txt", "DANE/12_kh_op_40.dat"}, "5"},
    };
    for (const auto& c : cases) {
        // The four folders are emptied before each case, so files from one case cannot change the
        // next ID of another.
        for (const char* folder : {"DANE", "ADMINI", "OPISY", "KOSZ"}) {
            fs::remove_all(dir.path() + "/" + folder);
            fs::create_directories(dir.path() + "/" + folder);
        }
        platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat")
            .create({kontrahent("1", "", "Alfa"), kontrahent("2", "", "Beta"), kontrahent("3", "", "Gamma"),
                     kontrahent("4", "", "Delta")});
        writeBytes("ADMINI/12_kh_id.dat", licznik(5));
        // The lambda lets the shared helper open a fresh window whenever its case calls for a
        // restart.
        rejestr::testy::sprawdzNowyIdPoUsunieciu<Tbaza_f>([this] { return otworz(); }, dir.path(), c);
    }
}

TEST_F(BazaTest, NoIdLeftIsToldInPolish)
{
    czterechKontrahentow();
    auto okno = otworz();
    // Runs the shared check for a counter that has no ID left, using the window as started with
    // the four contractors.
    rejestr::testy::sprawdzWyczerpanyLicznik(*okno);
}

} // namespace
} // namespace kontrahenci
