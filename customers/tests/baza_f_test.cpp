// sembrol's start-up in a data tree, offscreen.
#include "customers/baza_f.h"
#include "customers/narzedzia_f.h"
#include "customers/sembrol.h"
#include "register/ikony.h"
#include "register/tests/nowy_id_testowy.h"
#include "customers/zoltrin.h"

#include "common/categories/kategorie.h"
#include "common/categories/testing/nowe_kategorie.h"
#include "common/fonts/fonty.h"
#include "common/about/form3.h"
#include "common/categories/kat_f.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/mail/poczta_f.h"
#include "common/network/siec.h"

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/print_canvas.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"
#include "ui/app.h"
#include "ui/printer_canvas.h"
#include "ui/testing/program_start.h"
#include "ui/testing/global_windows.h"
#include "ui/testing/pdf_text.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <QPixmap>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>

using namespace klienci;
using testing_support::fileBytes;
namespace fs = std::filesystem;

namespace {

// The raw bytes of a record, exactly as it lies in memory, for comparing whole files.
template <class T>
std::string bajty(const T& rek)
{
    return std::string(reinterpret_cast<const char*>(&rek), sizeof rek);
}

// Each test runs in its own temporary folder. Categories and fonts are reset so that one test's
// values do not carry into the next.
class StartTest : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        common::resetKategorie();
        common::resetFonty();
    }
    // The windows' creation handlers as the program start runs them (the
    // e-mail window creates the network setting).
    void uruchom()
    {
        // Constructing the register window runs its start-up; the e-mail window comes next, in the
        // same order as in uruchom.
        okno = std::make_unique<Tbaza_f>();
        poczta = std::make_unique<common::Tpoczta_f>();
    }
    void drzewo(const std::string& korzen)
    {
        // A data tree plus the program icons written into it.
        testing_support::makeDataTree(korzen);
        rejestr::zapiszIkony(korzen);
    }
    ui::ScriptedMessages boxes;
    std::unique_ptr<Tbaza_f> okno;
    std::unique_ptr<common::Tpoczta_f> poczta;
};

rejestr::Tkontrahent_rec klient(const char* id, const char* nazwa, const char* miasto)
{
    rejestr::Tkontrahent_rec rek{};
    rek.id.set(id);
    rek.nazwa1.set(nazwa);
    rek.miejscowosc.set(miasto);
    return rek;
}

// The expected content of both list files after a first start: one record of 1678 zero bytes,
// except that byte 0 is 1 and byte 1 is the character '1'.
std::string pierwszyRekord()
{
    std::string r(1678, '\0');
    r[0] = 1;
    r[1] = '1';
    return r;
}

} // namespace

// A first start over a bare tree writes exactly these files and shows no box. It leaves the panel
// over the register, with m1 to m4 off and m5 on, until Dalej turns them on.
TEST_F(StartTest, FirstStartCreatesEveryFile)
{
    drzewo(dir.path());
    auto przed = testing_support::treeFiles(dir.path());
    uruchom();
    EXPECT_TRUE(boxes.shown().empty());

    auto po = testing_support::treeFiles(dir.path());
    common::Tsiec_rec siec{};
    siec.tryb_sieci = 1;
    siec.folder_lokalny.set(dir.path());
    std::map<std::string, std::string> oczekiwane = przed;
    oczekiwane["ADMINI/firma.dat"] = std::string(306, '\0');
    // The ID counter is four bytes holding 2 once the first customer has taken ID 1.
    oczekiwane["ADMINI/id_ko.dat"] = std::string("\x02\0\0\0", 4);
    oczekiwane["ADMINI/kategorie_ko.dat"] = testing_support::noweKategorie();
    oczekiwane["ADMINI/siec.dat"] = bajty(siec);
    oczekiwane["DANE/spis_ko.dat"] = pierwszyRekord();
    oczekiwane["DANE/sp_ko.dat"] = pierwszyRekord();
    oczekiwane["zoltrin_config.dat"] = bajty(listaFolderow(dir.path()));
    EXPECT_EQ(po, oczekiwane);

    EXPECT_EQ(okno->model->rowCount(), 1);
    EXPECT_EQ(okno->id->text().toStdString(), "1");
    EXPECT_EQ(okno->windowTitle().toStdString(), "Tamsel");
    EXPECT_EQ(okno->stan.licznik_id, 2);
    EXPECT_EQ(okno->wpis->k[0]->text().toStdString(), "nieznana");
    EXPECT_EQ(okno->kat[19]->text().toStdString(), "nieznana");
    EXPECT_TRUE(okno->Panel3->isVisibleTo(okno.get()));
    for (QMenu* m : {okno->m1, okno->m2, okno->m3, okno->m4})
        EXPECT_FALSE(m->menuAction()->isEnabled());
    EXPECT_TRUE(okno->m5->menuAction()->isEnabled());
    EXPECT_EQ(okno->klient->size(), QSize(994, 647));

    okno->SpeedButton10Click();
    EXPECT_FALSE(okno->Panel3->isVisibleTo(okno.get()));
    for (QMenu* m : {okno->m1, okno->m2, okno->m3, okno->m4})
        EXPECT_TRUE(m->menuAction()->isEnabled());
}

// A tree laid out by hand: the start writes the icons the programs carry
// into "OBRAZKI" and says nothing; where it cannot write them (here no
// "OBRAZKI" at all), the entry shows the built-in ones, still silently.
TEST_F(StartTest, AFoldersOnlyTreeStartsWithoutABoxAndGetsItsIcons)
{
    testing_support::makeDataTree(dir.path());
    uruchom();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(fileBytes(dir.path() + "/OBRAZKI/pr1.ico"), std::string(rejestr::ikonaPr1()));
    EXPECT_EQ(fileBytes(dir.path() + "/OBRAZKI/pr0.ico"), std::string(rejestr::ikonaPr0()));
    EXPECT_FALSE(okno->wpis->Image1->pixmap().isNull());
    okno.reset();
    poczta.reset();

    fs::remove_all(dir.path() + "/OBRAZKI");
    uruchom();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(fs::exists(dir.path() + "/OBRAZKI"));
    QPixmap wbudowana;
    ASSERT_TRUE(wbudowana.loadFromData(reinterpret_cast<const uchar*>(rejestr::ikonaPr1().data()),
                                       static_cast<uint>(rejestr::ikonaPr1().size()), "ICO"));
    EXPECT_EQ(okno->wpis->Image1->pixmap().toImage(), wbudowana.toImage());
}

TEST_F(StartTest, SecondStartChangesOnlyTheListAndTheFolderList)
{
    drzewo(dir.path());
    uruchom();
    okno.reset();
    poczta.reset();
    // An existing counter is neither read nor changed.
    testing_support::writeBytes(dir.path() + "/ADMINI/id_ko.dat", std::string("\x09\0\0\0", 4));
    // Both stale files are rewritten; every other file in the tree must match byte for byte.
    testing_support::writeBytes(dir.path() + "/DANE/sp_ko.dat", "stale");
    testing_support::writeBytes(dir.path() + "/zoltrin_config.dat", "stale");
    auto przed = testing_support::treeFiles(dir.path());

    uruchom();
    EXPECT_TRUE(boxes.shown().empty());
    auto po = testing_support::treeFiles(dir.path());
    auto oczekiwane = przed;
    oczekiwane["DANE/sp_ko.dat"] = pierwszyRekord();
    oczekiwane["zoltrin_config.dat"] = bajty(listaFolderow(dir.path()));
    EXPECT_EQ(po, oczekiwane);
    EXPECT_EQ(okno->stan.licznik_id, 0);
}

// A start folder of over 210 characters: the folder list and siec.dat keep only its first 200,
// with a length byte of 200 in front of them.
TEST_F(StartTest, LongStartFolderIsCut)
{
    std::string folder = dir.path();
    while (folder.size() <= 210)
        folder += "/katalog_biura_rachunkowego";
    fs::create_directories(folder);
    drzewo(folder);
    platform::setCurrentDir(folder);
    uruchom();
    EXPECT_TRUE(boxes.shown().empty());
    auto cfg = fileBytes(folder + "/zoltrin_config.dat");
    // 10452 bytes is 52 slots of 201 bytes, one length byte plus 200 characters. The folder
    // appears in slot 0 and again in slot 51, at offset 201·51 + 1.
    ASSERT_EQ(cfg.size(), 10452u);
    EXPECT_EQ(cfg.substr(0, 201), bajty(listaFolderow(folder).slot[0]));
    EXPECT_EQ(static_cast<unsigned char>(cfg[0]), 200);
    EXPECT_EQ(cfg.substr(1, 200), folder.substr(0, 200));
    EXPECT_EQ(cfg.substr(201 * 51 + 1, 200), folder.substr(0, 200));
    auto siec = fileBytes(folder + "/ADMINI/siec.dat");
    // siec.dat is 403 bytes long; the folder's length byte follows one leading byte, at offset 1.
    ASSERT_EQ(siec.size(), 403u);
    EXPECT_EQ(static_cast<unsigned char>(siec[1]), 200);
    EXPECT_EQ(siec.substr(2, 200), folder.substr(0, 200));
    EXPECT_EQ(okno->model->rowCount(), 1);
}

// Without ADMINI the start stops with a single error box. The window still exists, with its title
// set, no data file name, an empty list and the panel shown, and no list file is created.
TEST_F(StartTest, StartUpErrorShowsTheBoxAndTheWindowOpens)
{
    dir.mkdirs({"DANE", "FONT", "OBRAZKI"});
    okno = std::make_unique<Tbaza_f>();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Path not found"});
    // Stopped at the company data: the title is set, the file names are not.
    EXPECT_EQ(okno->windowTitle().toStdString(), "Tamsel");
    EXPECT_EQ(okno->stan.plik_danych, "");
    EXPECT_EQ(okno->model->rowCount(), 0);
    EXPECT_TRUE(okno->Panel3->isVisibleTo(okno.get()));
    okno->show();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(platform::entryExists("DANE/spis_ko.dat"));
}

TEST_F(StartTest, EveryCustomerHasItsDescriptionFile)
{
    drzewo(dir.path());
    uruchom();
    okno->SpeedButton10Click();
    ASSERT_EQ(okno->id->text().toStdString(), "1");
    okno->BitBtn1->click();
    ASSERT_TRUE(okno->Panel11->isVisibleTo(okno.get()));
    okno->Memo1->setPlainText("Księgowość pełna");
    okno->BitBtn9->click();
    EXPECT_FALSE(okno->Panel11->isVisibleTo(okno.get()));
    // The saved description holds one byte per Polish letter and ends with CRLF.
    EXPECT_EQ(fileBytes(dir.path() + "/OPISY/opis_ko_1.dat"), "Ksi\xEAgowo\x9C\xE6 pe\xB3na\r\n");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StartTest, TheStartUpStartsTheTimerAndTheStartPanelClockAlwaysShowsTheTime)
{
    drzewo(dir.path());
    // A fixed clock makes the tick's time and date known in advance. It is cleared at the end, so
    // later tests get the real clock again.
    platform::setFixedNow(platform::DateTime{2024, 3, 7, 9, 5, 2});
    uruchom();
    EXPECT_TRUE(okno->Timer1->isActive());
    EXPECT_EQ(okno->Label48->text(), "00:00:00") << "until the first tick";
    okno->d1Click();
    okno->Timer1Timer();
    EXPECT_EQ(okno->Label48->text(), "09:05:02");
    EXPECT_EQ(okno->Panel4->text(), "2024-03-07");
    EXPECT_EQ(okno->Label8->text(), "wszystkie wpisy");
    platform::setFixedNow(std::nullopt);
}

TEST_F(StartTest, AStartUpStoppedBeforeInicjacjaLeavesTheTimerStopped)
{
    dir.mkdirs({"DANE", "FONT", "OBRAZKI"});
    okno = std::make_unique<Tbaza_f>();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Path not found"});
    EXPECT_FALSE(okno->Timer1->isActive());
}

TEST_F(StartTest, TheFilterPanelListsTheCustomersOfATownAndTheSearchFindsOne)
{
    drzewo(dir.path());
    // Three customers, two of them in Łódź. The filter keeps those two, sp_ko.dat then holds two
    // records, and searching for Gamma moves to ID 3.
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/spis_ko.dat")
        .create({klient("1", "Alfa", "Łódź"), klient("2", "Beta", "Kraków"), klient("3", "Gamma", "Łódź")});
    uruchom();
    okno->SpeedButton10Click();
    okno->BitBtn5->click();
    ASSERT_TRUE(okno->Panel12->isVisibleTo(okno.get()));
    okno->miejscowosc_s->setText("Łódź");
    okno->BitBtn10->click();
    EXPECT_FALSE(okno->Panel12->isVisibleTo(okno.get()));
    ASSERT_EQ(okno->model->rowCount(), 2);
    EXPECT_EQ(okno->id->text().toStdString(), "1");
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/sp_ko.dat").size(), 2 * sizeof(rejestr::Tkontrahent_rec));

    okno->coszukac->setText("Gamma");
    okno->SpeedButton1->click();
    EXPECT_EQ(okno->id->text().toStdString(), "3");
    EXPECT_TRUE(boxes.shown().empty());
}

// The program as main starts it: through the one start every program
// shares, so its printouts go to the Qt printer that the print dialog sets
// up; the customer list printed into the PDF file chosen there.
TEST_F(StartTest, TheProgramsStartInstallsTheQtPrinterAndTheListPrintsIntoAPdf)
{
    drzewo(dir.path());
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/spis_ko.dat")
        .create({klient("1", "Alfa Księgowość", "Łódź"), klient("2", "Beta", "Kraków")});
    // Runs the real uruchom through the shared program start. Its global windows are deleted at
    // the end, in the reverse of the order they were created.
    ASSERT_TRUE(ui::startsOnTheQtPrinter(klienci::uruchom, {}));
    ASSERT_NE(baza_f, nullptr);
    EXPECT_TRUE(baza_f->isVisible());

    ui::ScriptedDialogs dialogs;
    const QString pdf = QString::fromStdString(dir.path() + "/lista.pdf");
    dialogs.answerPrinterPdf(pdf);
    baza_f->SpeedButton10->click(); // "Dalej": the start panel covers the register
    baza_f->Wydrukaktualnejlisty1->trigger();
    EXPECT_TRUE(boxes.shown().empty());
    const QString t = ui::pdfText(pdf);
    EXPECT_TRUE(t.contains("Lista firm")) << t.toStdString();
    EXPECT_TRUE(t.contains("Alfa Księgowość")) << t.toStdString();
    EXPECT_TRUE(t.contains("Kraków")) << t.toStdString();
    ui::deleteGlobalWindows(narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, baza_f);
}

TEST_F(StartTest, AFolderListThatCannotBeWrittenIsToldOnceAndTheStartGoesOn)
{
    drzewo(dir.path());
    // A folder standing where the folder list file goes makes its write fail. That gives one error
    // box, and the list still loads.
    fs::create_directory(dir.path() + "/zoltrin_config.dat");
    uruchom();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"File access denied"});
    EXPECT_EQ(okno->stan.plik_danych, "spis_ko.dat");
    EXPECT_EQ(okno->model->rowCount(), 1);
    EXPECT_TRUE(platform::fileExists("DANE/spis_ko.dat"));
}

// A FIFO blocks an ordinary open for reading until a writer appears. Each case expects a prompt
// first error box instead of a hang.
TEST_F(StartTest, AFifoOrAFolderInPlaceOfAFileOfTheTreeNeverHangsTheStart)
{
    struct Case {
        const char* plik;
        bool fifo; // else a folder
        std::string blad;
    };
    const std::string ikona = "Cannot open file \"" + dir.path() + "/OBRAZKI/pr1.ico\". File access denied";
    const Case cases[] = {
        {"OBRAZKI/pr1.ico", true, ikona},
        {"OBRAZKI/pr1.ico", false, ikona},
        {"DANE/spis_ko.dat", true, "File access denied"},
        {"FONT/fonty_ko.dat", true, "File access denied"},
        {"ADMINI/firma.dat", true, "File access denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plik);
        // Every case starts from an emptied and rebuilt tree, so earlier cases leave nothing
        // behind.
        for (const auto& e : fs::directory_iterator(dir.path()))
            fs::remove_all(e.path());
        drzewo(dir.path());
        const std::string p = dir.path() + "/" + c.plik;
        fs::remove(p);
        if (c.fifo)
            ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
        else
            fs::create_directory(p);
        boxes.clear();
        uruchom();
        const auto bledy = boxes.texts(ui::MessageKind::Error);
        ASSERT_FALSE(bledy.empty());
        EXPECT_EQ(bledy[0], c.blad);
        okno.reset();
        poczta.reset();
    }
}

// A deleted customer's ID is never handed out again, whatever became of
// the counter: the new customer never shows the deleted one's description.
TEST_F(StartTest, ADeletedCustomersIdIsNeverGivenAgain)
{
    using rejestr::testy::LicznikPoUsunieciu;
    // Each case gives how the counter was lost, the leftover files and the ID expected next. A
    // leftover name carrying a number pushes the next ID one above it: opis_ko_9.dat gives 10, and
    // 7_dan.dat with 12_kh_op_3.dat gives 13. opis_ko_.dat and opis_ko_7x.dat carry none, so 5
    // remains.
    const rejestr::testy::PrzypadekNowegoId cases[] = {
        {"counter emptied", LicznikPoUsunieciu::pusty, {}, "5"},
        {"counter removed before a restart", LicznikPoUsunieciu::usuniety_przed_startem, {}, "5"},
        {"counter set back to 2", LicznikPoUsunieciu::cofniety, {}, "5"},
        {"a description left by a customer deleted before", LicznikPoUsunieciu::pusty, {"OPISY/opis_ko_9.dat"}, "10"},
        {"named in other letters", LicznikPoUsunieciu::usuniety_przed_startem, {"OPISY/OPIS_KO_20.DAT"}, "21"},
        {"a deleted customer's invoices and contractors", LicznikPoUsunieciu::pusty,
         {"DANE/7_dan.dat", "OPISY/12_kh_op_3.dat"}, "13"},
        {"names that carry no ID", LicznikPoUsunieciu::pusty, {"OPISY/opis_ko_.dat", "OPISY/opis_ko_7x.dat"}, "5"},
    };
    for (const auto& c : cases) {
        for (const char* folder : {"DANE", "ADMINI", "OPISY", "KOSZ"})
            fs::remove_all(dir.path() + "/" + folder);
        drzewo(dir.path());
        platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/spis_ko.dat")
            .create({klient("1", "Alfa", "A"), klient("2", "Beta", "B"), klient("3", "Gamma", "C"),
                     klient("4", "Delta", "D")});
        // The counter is set to 5 after four customers.
        testing_support::writeBytes("ADMINI/id_ko.dat", rejestr::testy::licznik(5));
        rejestr::testy::sprawdzNowyIdPoUsunieciu<Tbaza_f>([] { return std::make_unique<Tbaza_f>(); }, dir.path(), c);
    }
}

// With every ID used up, the check expects the message to appear in Polish.
TEST_F(StartTest, NoIdLeftIsToldInPolish)
{
    drzewo(dir.path());
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/spis_ko.dat")
        .create({klient("1", "Alfa", "A"), klient("2", "Beta", "B")});
    uruchom();
    rejestr::testy::sprawdzWyczerpanyLicznik(*okno);
}
