// Saving, adding, deleting and the remembered entry, driven through the
// window's handlers offscreen with scripted answers.
#include "register/okno_adresowe.h"
#include "register/tests/ikony_testowe.h"
#include "register/tests/rejestr_testowy.h"

#include "platform/clock.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"
#include "ui/guard.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace rejestr;
using testing_support::fileBytes;
using testing_support::writeBytes;
using ui::MessageKind;
using ui::ShownMessage;

using testy::licznik;

namespace {

// The register kind shared by every Okno. It is passed to OknoAdresowe and gives the file names
// that otworz sets.
const testy::RejestrTestowy rodzaj;

// Builds a record with only the ID, the name and "Miasto <name>" set. It fills rezerwa with 0x5A,
// so a saved record shows whether the bytes the window does not show were kept (0x5A) or started
// from zero (0).
Tkontrahent_rec wpis(const std::string& id, const std::string& nazwa)
{
    Tkontrahent_rec rek{};
    rek.id.set(id);
    rek.nazwa1.set(nazwa);
    rek.miejscowosc.set("Miasto " + nazwa);
    std::memset(rek.rezerwa, 0x5A, sizeof rek.rezerwa);
    return rek;
}

class Okno : public OknoAdresowe {
public:
    Okno() : OknoAdresowe(rodzaj, {994, 647}) {}
};

// The exact questions BitBtn2Click asks: the first when saving a shown entry, the second when
// saving in add mode.
const std::string PYTANIE_ZMIANY = "Zapisać zmiany w danych ?";
const std::string PYTANIE_NOWEGO = "Zapisać nowe dane ?";
// After the error's own text, on a line of its own.
const std::string NIE_ZAPISANY = "\rNowy wpis nie został zapisany.";

// Each test gets a fresh tree holding Alfa, Beta and Gamma with IDs 1 to 3, and a counter file at
// 4, so the next added entry is shown as "4". A fixed clock and time format make the date stamped
// by a save predictable. The window is opened on the first entry.
class OknoZapisTest : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        testing_support::makeDataTree(dir.path());
        testy::zapiszIkony(dir.path());
        dane().create({wpis("1", "Alfa"), wpis("2", "Beta"), wpis("3", "Gamma")});
        writeBytes("ADMINI/id.dat", licznik(4));
        platform::setFixedNow(platform::DateTime{2024, 3, 5, 10, 20, 30});
        platform::setFixedTimeFormat("%H:%M:%S");
        otworz(okno);
    }
    // Clears the fixed clock and format so they do not reach later tests.
    void TearDown() override
    {
        platform::setFixedNow(std::nullopt);
        platform::setFixedTimeFormat(std::nullopt);
    }
    // Sets the directory and file names first, because BudujListe reads the files they name.
    // listaClick then loads the selected line into the form.
    void otworz(Okno& o)
    {
        o.stan.katalog = dir.path();
        o.stan.ustawNazwy(rodzaj.nazwyPlikow({}));
        o.BudujListe();
        o.listaClick();
    }
    // Opens a new handle on each call, so every read sees the data file as it is on disk at that
    // moment.
    platform::RecordFile<Tkontrahent_rec> dane() const
    {
        return platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat");
    }
    Tkontrahent_rec rekord(std::size_t i) const { return dane().read(i); }
    std::string pokazaneId(const Okno& o) const { return o.id->text().toStdString(); }
    std::string nazwa(const Okno& o) const { return o.wpis->nazwa1->text().toStdString(); }
    // Selecting a line does not load it by itself; listaClick puts the entry into the form.
    void wybierz(Okno& o, int wiersz)
    {
        o.zaznaczLinie(wiersz);
        o.listaClick();
    }

    Okno okno;
    // Gives the queued answers to questions in order and records each message shown, with its
    // kind.
    ui::ScriptedMessages boxes;
};

} // namespace

// A save of a shown entry rewrites it in place. The typed modification date is replaced by
// today's, the hidden rezerwa bytes keep 0x5A at the first byte and at a later one, and the
// neighbours and the count stay the same. KOSZ/wpis.dat stays empty, unlike after a new entry's
// save.
TEST_F(OknoZapisTest, SavingAChangedEntryWritesItInPlace)
{
    wybierz(okno, 1);
    okno.wpis->nazwa1->setText("Beta bis");
    okno.wpis->datamodyfikacji->setText("whatever");
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Question, PYTANIE_ZMIANY}}));
    Tkontrahent_rec r = rekord(1);
    EXPECT_EQ(r.nazwa1.get(), "Beta bis");
    EXPECT_EQ(r.datamodyfikacji.get(), "2024-03-05") << "today, year-month-day";
    EXPECT_EQ(r.rezerwa[0], 0x5A) << "bytes the window does not show are kept";
    EXPECT_EQ(r.rezerwa[619], 0x5A);
    EXPECT_EQ(rekord(0).nazwa1.get(), "Alfa");
    EXPECT_EQ(rekord(2).nazwa1.get(), "Gamma");
    EXPECT_EQ(dane().count(), 3u);
    EXPECT_EQ(okno.wybranaLinia(), 1);
    EXPECT_EQ(nazwa(okno), "Beta bis");
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), "");
}

// Answering no writes nothing and reloads the entry, so "typed" is lost. In add mode, no also
// leaves the counter at 4, ends add mode and shows Gamma again with its own ID 3.
TEST_F(OknoZapisTest, AnsweringNoDropsWhatWasTyped)
{
    const std::string przed = fileBytes("DANE/d.dat");
    wybierz(okno, 2);
    okno.wpis->nazwa1->setText("typed");
    boxes.answer(false);
    okno.BitBtn2Click();
    EXPECT_EQ(fileBytes("DANE/d.dat"), przed);
    EXPECT_EQ(nazwa(okno), "Gamma");

    okno.BitBtn3Click();
    okno.wpis->nazwa1->setText("new");
    boxes.answer(false);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.texts(MessageKind::Question), (std::vector<std::string>{PYTANIE_ZMIANY, PYTANIE_NOWEGO}));
    EXPECT_EQ(fileBytes("DANE/d.dat"), przed);
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(4));
    EXPECT_EQ(okno.stan.tryb_dodawania, 0);
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
    EXPECT_EQ(nazwa(okno), "Gamma");
    EXPECT_EQ(pokazaneId(okno), "3");
}

TEST_F(OknoZapisTest, AddingAndSavingANewEntry)
{
    // The add button's starting text differs from the one it gets back when add mode ends.
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj &pozycję");
    okno.BitBtn3Click();
    EXPECT_EQ(okno.stan.tryb_dodawania, 1);
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Zaniechaj");
    // The shown ID "4" is read from the counter file, which the fixture set to 4.
    EXPECT_EQ(pokazaneId(okno), "4");
    EXPECT_EQ(nazwa(okno), "") << "the window is emptied";
    okno.wpis->nazwa1->setText("Delta");
    okno.wpis->k[2]->setChecked(true);
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.texts(MessageKind::Question), std::vector<std::string>{PYTANIE_NOWEGO});

    // The new entry is appended at index 3 with zeroed hidden bytes. The counter moves from 4 to
    // 5, and an exact byte copy of the stored record is written to KOSZ/wpis.dat.
    ASSERT_EQ(dane().count(), 4u);
    Tkontrahent_rec r = rekord(3);
    EXPECT_EQ(r.id.get(), "4");
    EXPECT_EQ(r.nazwa1.get(), "Delta");
    EXPECT_EQ(r.k[2], 1);
    EXPECT_EQ(r.datamodyfikacji.get(), "2024-03-05");
    EXPECT_EQ(r.rezerwa[0], 0);
    EXPECT_EQ(r.rezerwa[619], 0) << "a new entry starts from zero bytes";
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(5));
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), std::string(reinterpret_cast<const char*>(&r), sizeof r));
    EXPECT_EQ(okno.wybranaLinia(), 3);
    EXPECT_EQ(pokazaneId(okno), "4");
    EXPECT_EQ(okno.stan.tryb_dodawania, 0);
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
}

// Pressing the add button a second time, while it reads "Zaniechaj", drops what was typed without
// a question, shows Beta again, and leaves the counter and the data file as they were.
TEST_F(OknoZapisTest, PressingAddAgainAbandonsTheNewEntry)
{
    wybierz(okno, 1);
    okno.BitBtn3Click();
    okno.wpis->nazwa1->setText("abandoned");
    okno.BitBtn3Click();
    EXPECT_EQ(okno.stan.tryb_dodawania, 0);
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
    EXPECT_EQ(nazwa(okno), "Beta");
    EXPECT_EQ(pokazaneId(okno), "2");
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(4));
    EXPECT_EQ(dane().count(), 3u);
    EXPECT_TRUE(boxes.shown().empty());
}

// With no counter file, entering add mode fails: guarded reports false and "File not found" is
// shown. The window is still in add mode with an empty form. The following save then stores ID 4
// and leaves the counter at 5, above the IDs 1 to 3 in use.
TEST_F(OknoZapisTest, AddingWithoutACounterFailsInAddMode)
{
    std::filesystem::remove("ADMINI/id.dat");
    EXPECT_FALSE(ui::guarded([&] { okno.BitBtn3Click(); }));
    EXPECT_EQ(boxes.texts(MessageKind::Error), std::vector<std::string>{"File not found"});
    EXPECT_EQ(okno.stan.tryb_dodawania, 1);
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Zaniechaj");
    EXPECT_EQ(nazwa(okno), "");
    // The save makes the counter again, above every ID in use.
    okno.wpis->nazwa1->setText("Delta");
    boxes.clear();
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.texts(MessageKind::Question), std::vector<std::string>{PYTANIE_NOWEGO});
    EXPECT_TRUE(boxes.texts(MessageKind::Error).empty());
    ASSERT_EQ(dane().count(), 4u);
    EXPECT_EQ(rekord(3).id.get(), "4");
    EXPECT_EQ(rekord(3).nazwa1.get(), "Delta");
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(5));
    EXPECT_EQ(okno.stan.tryb_dodawania, 0);
}

// The counter removed while the window adds (another instance, a clean-up):
// the save makes it again, and every later add works.
TEST_F(OknoZapisTest, ACounterRemovedWhileAddingIsMadeAgainAtTheSave)
{
    // The counter is removed after each add, twice in a row. The saves still give IDs 4 and then 5
    // and leave the counter at 6, and each save ends add mode with the typed name shown.
    for (const char* nazwa1 : {"Delta", "Epsilon"}) {
        SCOPED_TRACE(nazwa1);
        okno.BitBtn3Click();
        std::filesystem::remove("ADMINI/id.dat");
        okno.wpis->nazwa1->setText(nazwa1);
        boxes.clear();
        boxes.answer(true);
        okno.BitBtn2Click();
        EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Question, PYTANIE_NOWEGO}}));
        EXPECT_EQ(okno.stan.tryb_dodawania, 0);
        EXPECT_EQ(nazwa(okno), nazwa1);
    }
    ASSERT_EQ(dane().count(), 5u);
    EXPECT_EQ(rekord(3).id.get(), "4");
    EXPECT_EQ(rekord(4).id.get(), "5");
    EXPECT_EQ(rekord(4).nazwa1.get(), "Epsilon");
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(6));
}

TEST_F(OknoZapisTest, AFailedSaveKeepsAddMode)
{
    // The data file is read for the IDs in use before the counter moves.
    okno.BitBtn3Click();
    okno.wpis->nazwa1->setText("Delta");
    // A directory in the data file's place makes the save fail with "File access denied" followed
    // by NIE_ZAPISANY. The counter stays at 4, KOSZ/wpis.dat stays empty, and add mode and the
    // typed name are kept.
    std::filesystem::remove("DANE/d.dat");
    std::filesystem::create_directory("DANE/d.dat");
    boxes.answer(true);
    EXPECT_FALSE(ui::guarded([&] { okno.BitBtn2Click(); }));
    EXPECT_EQ(boxes.texts(MessageKind::Error), std::vector<std::string>{"File access denied" + NIE_ZAPISANY});
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(4));
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), "");
    EXPECT_EQ(okno.stan.tryb_dodawania, 1);
    EXPECT_EQ(okno.wpis->nazwa1->text().toStdString(), "Delta");
}

TEST_F(OknoZapisTest, ANewEntryOnAFullDiskStaysInTheWindowToBeSavedAgain)
{
    const std::string przed = fileBytes("DANE/d.dat");
    okno.BitBtn3Click();
    okno.wpis->nazwa1->setText("Delta");
    okno.wpis->miejscowosc->setText("Opole");
    boxes.answer(true);
    {
        // The space runs out in the middle of the record.
        testing_support::DiskFullAt pelny(przed.size() + 700);
        EXPECT_FALSE(ui::guarded([&] { okno.BitBtn2Click(); }));
    }
    EXPECT_EQ(boxes.texts(MessageKind::Error), std::vector<std::string>{"Disk full" + NIE_ZAPISANY});
    EXPECT_EQ(fileBytes("DANE/d.dat"), przed);
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(4));
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), "");
    // The counter, the remembered-entry file, add mode, the button text, the typed fields and the
    // shown ID 4 are all unchanged, so the same save can simply be repeated.
    EXPECT_EQ(okno.stan.tryb_dodawania, 1);
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Zaniechaj");
    EXPECT_EQ(nazwa(okno), "Delta");
    EXPECT_EQ(okno.wpis->miejscowosc->text().toStdString(), "Opole");
    EXPECT_EQ(pokazaneId(okno), "4");

    // Once there is room, the same save stores it.
    boxes.clear();
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(dane().count(), 4u);
    EXPECT_EQ(rekord(3).id.get(), "4");
    EXPECT_EQ(rekord(3).miejscowosc.get(), "Opole");
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(5));
    EXPECT_EQ(okno.stan.tryb_dodawania, 0);
}

TEST_F(OknoZapisTest, ANewEntrySavedEndsAddModeThoughTheListCannotBeBuilt)
{
    okno.BitBtn3Click();
    okno.wpis->nazwa1->setText("Delta");
    // The list file cannot be written again.
    std::filesystem::remove("DANE/l.dat");
    // A directory in the list file's place lets the record be written (the count becomes 4) but
    // makes rebuilding the list fail.
    std::filesystem::create_directory("DANE/l.dat");
    boxes.answer(true);
    EXPECT_FALSE(ui::guarded([&] { okno.BitBtn2Click(); }));
    EXPECT_EQ(dane().count(), 4u);
    // A second save would add the entry again.
    EXPECT_EQ(okno.stan.tryb_dodawania, 0);
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
}

// Choosing a view with l4Click ends add mode and shows the first entry, ID 1. A save after that
// asks the change question and appends nothing.
TEST_F(OknoZapisTest, ChoosingAViewEndsAddMode)
{
    okno.BitBtn3Click();
    okno.wpis->nazwa1->setText("typed");
    okno.l4Click();
    EXPECT_EQ(okno.stan.tryb_dodawania, 0);
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
    EXPECT_EQ(pokazaneId(okno), "1");
    // A save now is a save of the shown entry, with its own ID.
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.texts(MessageKind::Question), std::vector<std::string>{PYTANIE_ZMIANY});
    EXPECT_EQ(dane().count(), 3u);
    EXPECT_EQ(rekord(0).id.get(), "1");
}

// Deleting asks first, then confirms. Beta is removed from the data file, and DANE/spis.bak holds
// the same bytes as the new data file. The list drops to 2 rows with the first line selected and
// shown.
TEST_F(OknoZapisTest, DeletingTheShownEntry)
{
    wybierz(okno, 1);
    boxes.answer(true);
    okno.BitBtn4Click();
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Question, "Usunąć wpis ?"},
                                                       {MessageKind::Information, "Wpis został usunięty."}}));
    ASSERT_EQ(dane().count(), 2u);
    EXPECT_EQ(rekord(0).nazwa1.get(), "Alfa");
    EXPECT_EQ(rekord(1).nazwa1.get(), "Gamma");
    EXPECT_EQ(fileBytes("DANE/spis.bak"), fileBytes("DANE/d.dat"));
    EXPECT_EQ(okno.model->rowCount(), 2);
    EXPECT_EQ(okno.wybranaLinia(), 0);
    EXPECT_EQ(nazwa(okno), "Alfa");
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
}

TEST_F(OknoZapisTest, DeleteAnsweredNoRebuildsAndShowsTheFirstEntry)
{
    wybierz(okno, 2);
    okno.wpis->nazwa1->setText("typed");
    const std::string przed = fileBytes("DANE/d.dat");
    boxes.answer(false);
    okno.BitBtn4Click();
    EXPECT_EQ(fileBytes("DANE/d.dat"), przed);
    EXPECT_EQ(fileBytes("DANE/spis.bak"), "");
    EXPECT_EQ(okno.wybranaLinia(), 0);
    EXPECT_EQ(nazwa(okno), "Alfa");
}

TEST_F(OknoZapisTest, TheLastListedEntryIsNotDeleted)
{
    // Even a one-line filtered list over a larger file.
    struct Tylko : FiltrRekordow {
        bool przepuszcza(const std::byte* r) const override { return naglowek(r).id.get() == "2"; }
    } tylko;
    // The filter is on only for this build. The list then holds one entry (ID 2) while the file
    // holds three, and licznik_wpisow becomes 1.
    okno.stan.filtr_aktywny = 1;
    okno.stan.budujListe(okno.linie, &tylko);
    okno.stan.filtr_aktywny = 0;
    ASSERT_EQ(okno.stan.licznik_wpisow, 1);
    const std::string przed = fileBytes("DANE/d.dat");
    // The delete is refused with an information box and no question, and the file is left
    // unchanged.
    okno.BitBtn4Click();
    EXPECT_EQ(boxes.shown(),
              (std::vector<ShownMessage>{{MessageKind::Information, "Nie można skasować ostatniego wpisu."}}));
    EXPECT_EQ(fileBytes("DANE/d.dat"), przed);
}

// e1Click stores the form as shown, including the unsaved phone number, in KOSZ/wpis.dat without
// any message, and does not touch the data file.
TEST_F(OknoZapisTest, RememberAndInsert)
{
    wybierz(okno, 2);
    okno.wpis->telefon->setText("555");
    okno.e1Click();
    EXPECT_TRUE(boxes.shown().empty());
    Tkontrahent_rec zapamietany = platform::RecordFile<Tkontrahent_rec>(dir.path() + "/KOSZ/wpis.dat").read(0);
    EXPECT_EQ(zapamietany.nazwa1.get(), "Gamma");
    EXPECT_EQ(zapamietany.telefon.get(), "555");
    EXPECT_EQ(rekord(2).telefon.get(), "") << "the data file is not touched";

    // Into an entry being edited: its own ID stays; nothing is stored yet.
    wybierz(okno, 0);
    // e2Click fills the form from the remembered entry but keeps the form's own ID, 1. The entry
    // is written only by the following save.
    okno.e2Click();
    EXPECT_EQ(nazwa(okno), "Gamma");
    EXPECT_EQ(okno.wpis->telefon->text().toStdString(), "555");
    EXPECT_EQ(pokazaneId(okno), "1");
    EXPECT_EQ(rekord(0).nazwa1.get(), "Alfa");
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(rekord(0).id.get(), "1");
    EXPECT_EQ(rekord(0).nazwa1.get(), "Gamma");

    // Into a new entry: saved with the new ID.
    okno.BitBtn3Click();
    okno.e2Click();
    EXPECT_EQ(pokazaneId(okno), "4");
    boxes.answer(true);
    okno.BitBtn2Click();
    ASSERT_EQ(dane().count(), 4u);
    EXPECT_EQ(rekord(3).id.get(), "4");
    EXPECT_EQ(rekord(3).telefon.get(), "555");
}

TEST_F(OknoZapisTest, InsertRefusesAnotherRegistersRecord)
{
    wybierz(okno, 1);
    Tkontrahent_rec obcy = wpis("77", "Faktura");
    std::string bajty(reinterpret_cast<const char*>(&obcy), sizeof obcy);
    // The remembered-entry file holds this register's record layout followed by extra bytes.
    // e2Click refuses it as another register's entry and leaves Beta in the form.
    writeBytes("KOSZ/wpis.dat", bajty + std::string(22663 - 1678, '\x01'));
    okno.e2Click();
    EXPECT_EQ(boxes.texts(MessageKind::Information),
              std::vector<std::string>{"Zapamiętany wpis pochodzi z innego rejestru i nie może zostać wstawiony."});
    EXPECT_EQ(nazwa(okno), "Beta");

    boxes.clear();
    std::filesystem::remove("KOSZ/wpis.dat");
    // With no remembered-entry file, e2Click fails with "File not found" and the form keeps Beta.
    EXPECT_FALSE(ui::guarded([&] { okno.e2Click(); }));
    EXPECT_EQ(boxes.texts(MessageKind::Error), std::vector<std::string>{"File not found"});
    EXPECT_EQ(nazwa(okno), "Beta");
}

TEST_F(OknoZapisTest, DateButtonPutsToday)
{
    // The date button writes today's date as year-month-day into the date field.
    okno.wpis->Button1->click();
    EXPECT_EQ(okno.wpis->data->text().toStdString(), "2024-03-05");
}

// Both windows read counter 4 and show "4". The second save still gets 5, its shown ID becomes "5"
// and the counter ends at 6, so the ID is taken again at save time rather than kept from when add
// mode began.
TEST_F(OknoZapisTest, TwoWindowsAddingAtOnceGetDistinctIds)
{
    Okno drugie;
    otworz(drugie);
    okno.BitBtn3Click();
    drugie.BitBtn3Click();
    EXPECT_EQ(pokazaneId(okno), "4");
    EXPECT_EQ(pokazaneId(drugie), "4");
    okno.wpis->nazwa1->setText("z pierwszego");
    drugie.wpis->nazwa1->setText("z drugiego");
    boxes.answer(true);
    boxes.answer(true);
    okno.BitBtn2Click();
    drugie.BitBtn2Click();
    ASSERT_EQ(dane().count(), 5u);
    EXPECT_EQ(rekord(3).id.get(), "4");
    EXPECT_EQ(rekord(4).id.get(), "5");
    EXPECT_EQ(rekord(4).nazwa1.get(), "z drugiego");
    EXPECT_EQ(pokazaneId(drugie), "5");
    EXPECT_EQ(nazwa(drugie), "z drugiego");
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(6));
}

TEST_F(OknoZapisTest, SaveOrDeleteAfterTheOtherWindowDeletedWritesNothing)
{
    Okno drugie;
    otworz(drugie);
    wybierz(okno, 1);
    wybierz(drugie, 1);
    boxes.answer(true);
    // The second window deletes Beta, which the first window still shows.
    drugie.BitBtn4Click();
    const std::string po = fileBytes("DANE/d.dat");
    boxes.clear();

    okno.wpis->nazwa1->setText("Beta bis");
    okno.wpis->miejscowosc->setText("Nowe Miasto");
    boxes.answer(true);
    // The first window's save asks, then explains that the entry is gone. Nothing is written; its
    // list is rebuilt with 2 rows and no line selected, while its edits and ID 2 stay.
    okno.BitBtn2Click();
    const std::string tekst = "Wpis został w międzyczasie usunięty w innym oknie programu. Zmiany nie zostały "
                              "zapisane i pozostają w oknie; aby zapisać je jako nowy wpis, wybierz \"Zapamiętaj "
                              "wpis\", dodaj nowy wpis i wybierz \"Wstaw wpis\".";
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Question, PYTANIE_ZMIANY},
                                                       {MessageKind::Information, tekst}}));
    EXPECT_EQ(fileBytes("DANE/d.dat"), po);
    // The list shows the file as it is now; every typed edit stays.
    EXPECT_EQ(okno.model->rowCount(), 2);
    EXPECT_EQ(okno.wybranaLinia(), -1);
    EXPECT_EQ(nazwa(okno), "Beta bis");
    EXPECT_EQ(okno.wpis->miejscowosc->text().toStdString(), "Nowe Miasto");
    EXPECT_EQ(pokazaneId(okno), "2");

    // The way the message names: remembered, added anew, inserted, saved.
    boxes.clear();
    // Following the message's route (remember, add, insert, save) appends the edits as a new entry
    // with ID 4, after Alfa and Gamma.
    okno.e1Click();
    okno.BitBtn3Click();
    EXPECT_EQ(nazwa(okno), "");
    okno.e2Click();
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Question, PYTANIE_NOWEGO}}));
    ASSERT_EQ(dane().count(), 3u);
    EXPECT_EQ(rekord(2).id.get(), "4");
    EXPECT_EQ(rekord(2).nazwa1.get(), "Beta bis");
    EXPECT_EQ(rekord(2).miejscowosc.get(), "Nowe Miasto");
    boxes.clear();

    // The other window deletes the shown entry again: its own position now
    // holds another entry, so nothing is deleted.
    drugie.BudujListe();
    wybierz(okno, 1);
    wybierz(drugie, 1);
    boxes.answer(true);
    drugie.BitBtn4Click(); // Gamma goes
    boxes.clear();
    const std::string jeden = fileBytes("DANE/d.dat");
    boxes.answer(true);
    // The first window's delete is refused with an information box, and the data file keeps
    // exactly the bytes it had after the other delete.
    okno.BitBtn4Click();
    EXPECT_EQ(boxes.texts(MessageKind::Information),
              std::vector<std::string>{"Wpis został w międzyczasie zmieniony lub usunięty w innym oknie programu. "
                                       "Nic nie usunięto, lista zostanie zbudowana od nowa."});
    EXPECT_EQ(fileBytes("DANE/d.dat"), jeden);
}

// Another window sorted or deleted an earlier entry: the save finds the
// entry by its ID and writes it where it stands now, without a word.
TEST_F(OknoZapisTest, ASaveAfterTheOtherWindowMovedTheEntryWritesItWhereItStandsNow)
{
    Okno drugie;
    otworz(drugie);
    wybierz(okno, 2); // Gamma
    okno.wpis->nazwa1->setText("Gamma bis");
    okno.wpis->miejscowosc->setText("Nowe Miasto");

    boxes.answer(true);
    // sort2Click asks first (answered yes), then rewrites the file sorted by name in descending
    // order.
    drugie.sort2Click(); // descending by name: Gamma, Beta, Alfa
    ASSERT_EQ(rekord(0).nazwa1.get(), "Gamma");
    boxes.clear();

    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Question, PYTANIE_ZMIANY}}));
    ASSERT_EQ(dane().count(), 3u);
    EXPECT_EQ(rekord(0).nazwa1.get(), "Gamma bis");
    EXPECT_EQ(rekord(0).miejscowosc.get(), "Nowe Miasto");
    EXPECT_EQ(rekord(0).id.get(), "3");
    EXPECT_EQ(rekord(1).nazwa1.get(), "Beta");
    EXPECT_EQ(rekord(2).nazwa1.get(), "Alfa");
    EXPECT_EQ(okno.wybranaLinia(), 0) << "its line in the file's new order";
    EXPECT_EQ(nazwa(okno), "Gamma bis");

    // The other window deletes an entry before it: saved where it moved to.
    wybierz(okno, 2); // Alfa
    wybierz(drugie, 0);
    drugie.BudujListe();
    wybierz(drugie, 1); // Beta
    boxes.clear();
    boxes.answer(true);
    drugie.BitBtn4Click();
    boxes.clear();
    okno.wpis->nazwa2->setText("druga linia");
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Question, PYTANIE_ZMIANY}}));
    ASSERT_EQ(dane().count(), 2u);
    EXPECT_EQ(rekord(1).nazwa1.get(), "Alfa");
    EXPECT_EQ(rekord(1).nazwa2.get(), "druga linia");
    EXPECT_EQ(okno.wybranaLinia(), 1);
}

// Two entries of one ID (an old or copied tree): after the other window
// sorted the file, the entry on the screen is the one saved or deleted.
TEST_F(OknoZapisTest, OfEntriesSharingAnIdTheOneShownIsSavedOrDeletedAfterASort)
{
    for (bool usun : {false, true}) {
        SCOPED_TRACE(usun ? "delete" : "save");
        dane().create({wpis("7", "Zeta"), wpis("7", "Alfa"), wpis("2", "Beta")});
        otworz(okno);
        Okno drugie;
        otworz(drugie);
        wybierz(okno, 0); // Zeta
        boxes.clear();
        boxes.answer(true);
        drugie.sort1Click(); // by name: Alfa, Beta, Zeta
        ASSERT_EQ(rekord(0).nazwa1.get(), "Alfa");
        boxes.clear();
        boxes.answer(true);
        if (usun) {
            okno.BitBtn4Click();
            EXPECT_EQ(boxes.texts(MessageKind::Information), std::vector<std::string>{"Wpis został usunięty."});
            ASSERT_EQ(dane().count(), 2u);
            EXPECT_EQ(rekord(0).nazwa1.get(), "Alfa");
            EXPECT_EQ(rekord(1).nazwa1.get(), "Beta");
        } else {
            okno.wpis->miejscowosc->setText("Nowe Miasto");
            okno.BitBtn2Click();
            EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Question, PYTANIE_ZMIANY}}));
            ASSERT_EQ(dane().count(), 3u);
            EXPECT_EQ(rekord(0).miejscowosc.get(), "Miasto Alfa");
            EXPECT_EQ(rekord(2).nazwa1.get(), "Zeta");
            EXPECT_EQ(rekord(2).miejscowosc.get(), "Nowe Miasto");
            EXPECT_EQ(okno.wybranaLinia(), 2);
            EXPECT_EQ(nazwa(okno), "Zeta");
        }
    }
}

// Moved and saved meanwhile by the other window: nothing is written, the
// user is told, the edits stay and the entry's line is selected.
TEST_F(OknoZapisTest, ASaveOverAnEntryTheOtherWindowMovedAndSavedKeepsTheEdits)
{
    Okno drugie;
    otworz(drugie);
    wybierz(okno, 2); // Gamma
    boxes.answer(true);
    // The second window sorts the file, putting Gamma first, then saves Gamma with a new town.
    drugie.sort2Click();
    wybierz(drugie, 0); // Gamma, now first
    drugie.wpis->miejscowosc->setText("Z drugiego");
    boxes.answer(true);
    drugie.BitBtn2Click();
    const std::string po = fileBytes("DANE/d.dat");
    boxes.clear();

    okno.wpis->nazwa1->setText("Gamma bis");
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.texts(MessageKind::Information),
              std::vector<std::string>{"Wpis został w międzyczasie zapisany w innym oknie programu. "
                                       "Zmiany nie zostały zapisane; aby je wprowadzić, wczytaj wpis ponownie."});
    EXPECT_EQ(fileBytes("DANE/d.dat"), po);
    EXPECT_EQ(nazwa(okno), "Gamma bis");
    EXPECT_EQ(okno.wybranaLinia(), 0);
    EXPECT_EQ(okno.model->rowCount(), 3);
}

// Of entries sharing an ID, the one shown was saved by the other window and
// moved by its sort: the refused save selects no line rather than the line
// of the other entry of its ID, which now stands where it stood.
TEST_F(OknoZapisTest, ARefusedSaveNeverSelectsTheLineOfAnotherEntryOfItsId)
{
    dane().create({wpis("9", "Zeta"), wpis("7", "Iks"), wpis("7", "Igrek"), wpis("8", "Wu")});
    otworz(okno);
    Okno drugie;
    otworz(drugie);
    wybierz(okno, 1); // Iks
    wybierz(drugie, 1);
    drugie.wpis->miejscowosc->setText("Z drugiego");
    boxes.answer(true);
    drugie.BitBtn2Click();
    boxes.answer(true);
    drugie.sort2Click(); // descending by name: Zeta, Wu, Iks, Igrek
    ASSERT_EQ(rekord(2).nazwa1.get(), "Iks");
    ASSERT_EQ(rekord(1).nazwa1.get(), "Wu");

    // In the first pass, Iks's old index 1 holds Wu. In the second pass, after the rewrite at the
    // end of the loop, it holds Igrek, the other entry of ID 7. Both refused saves write nothing,
    // select line -1 and keep the typed text.
    for (const char* gdzie : {"its own line", "the other's line"}) {
        SCOPED_TRACE(gdzie);
        const std::string po = fileBytes("DANE/d.dat");
        boxes.clear();
        okno.wpis->nazwa2->setText("Typed");
        boxes.answer(true);
        okno.BitBtn2Click();
        EXPECT_EQ(boxes.texts(MessageKind::Information),
                  std::vector<std::string>{"Wpis został w międzyczasie zmieniony lub usunięty w innym oknie programu. "
                                           "Zmiany nie zostały zapisane i pozostają w oknie; aby je wprowadzić, "
                                           "wczytaj wpis ponownie."});
        EXPECT_TRUE(fileBytes("DANE/d.dat") == po) << "nothing written";
        EXPECT_EQ(okno.wybranaLinia(), -1);
        EXPECT_EQ(okno.wpis->nazwa2->text().toStdString(), "Typed") << "the edits stay";
        // Igrek moves to where Iks stood: still no line of another entry.
        dane().create({rekord(0), rekord(3), rekord(2), rekord(1)});
    }
}

TEST_F(OknoZapisTest, TheTickEnablesTheEntryButtonsByState)
{
    // Runs the timer tick, then reads whether the save, delete and description buttons (BitBtn2,
    // BitBtn4, BitBtn1) are enabled.
    auto przyciski = [&] {
        okno.Timer1Timer();
        return std::vector<bool>{okno.BitBtn2->isEnabled(), okno.BitBtn4->isEnabled(), okno.BitBtn1->isEnabled()};
    };
    using W = std::vector<bool>;
    EXPECT_EQ(przyciski(), (W{true, true, true}));

    // A filtered build that lists nothing: no entry to save, delete or describe.
    struct Nic : FiltrRekordow {
        bool przepuszcza(const std::byte*) const override { return false; }
    } nic;
    okno.stan.filtr_aktywny = 1;
    okno.stan.budujListe(okno.linie, &nic);
    okno.stan.filtr_aktywny = 0;
    EXPECT_EQ(przyciski(), (W{false, false, false}));
    okno.stan.budujListe(okno.linie, nullptr);
    okno.zaznaczLinie(0);
    okno.listaClick();
    EXPECT_EQ(przyciski(), (W{true, true, true}));

    // Add mode: a new entry can be saved, no entry deleted.
    okno.BitBtn3Click();
    EXPECT_EQ(przyciski(), (W{true, false, true}));
    okno.BitBtn3Click();
    EXPECT_EQ(przyciski(), (W{true, true, true}));

    // A panel that took the window over keeps the buttons as it set them.
    okno.Panel1->setEnabled(false);
    okno.BitBtn2->setEnabled(false);
    EXPECT_EQ(przyciski(), (W{false, true, true}));
    okno.Panel1->setEnabled(true);
    okno.stan.panel_wydruku = 1;
    EXPECT_EQ(przyciski(), (W{false, true, true}));
}

// A tree laid out by hand has no contract icons. Showing an entry still sets
// every box from that entry, so saving another entry after one with ticks
// writes the other's own flags; add mode ends with the save; a missing icon
// is no error.
TEST_F(OknoZapisTest, ATreeWithoutIconsShowsEntriesWholeAndSavesTheirOwnFlags)
{
    // Alfa has category 3 and group 5 ticked; Beta has umowa set and category 0 ticked. The two
    // icon files are removed before the window opens.
    Tkontrahent_rec a = wpis("1", "Alfa");
    a.k[3] = 1;
    a.z[5] = 1;
    Tkontrahent_rec b = wpis("2", "Beta");
    b.umowa = 1;
    b.k[0] = 1;
    dane().create({a, b, wpis("3", "Gamma")});
    std::filesystem::remove(dir.path() + "/OBRAZKI/pr1.ico");
    std::filesystem::remove(dir.path() + "/OBRAZKI/pr0.ico");
    Okno o;
    otworz(o);
    ASSERT_EQ(nazwa(o), "Alfa");
    EXPECT_TRUE(o.wpis->k[3]->isChecked());
    wybierz(o, 1);
    ASSERT_EQ(nazwa(o), "Beta");
    // Showing Beta clears the boxes Alfa had ticked. Saving Beta then writes its k and z arrays
    // exactly as they were and keeps umowa at 1.
    EXPECT_FALSE(o.wpis->k[3]->isChecked());
    EXPECT_FALSE(o.wpis->z[5]->isChecked());
    boxes.answer(true);
    o.BitBtn2Click();
    const Tkontrahent_rec zapisany = rekord(1);
    EXPECT_EQ(std::memcmp(zapisany.k, b.k, sizeof b.k), 0) << "B's categories on disk unchanged";
    EXPECT_EQ(std::memcmp(zapisany.z, b.z, sizeof b.z), 0) << "B's groups on disk unchanged";
    EXPECT_EQ(zapisany.umowa, 1);

    // Without the icons, a new entry's save still appends the entry, ends add mode, and shows no
    // error box during the whole test.
    o.BitBtn3Click();
    ASSERT_EQ(o.stan.tryb_dodawania, 1);
    o.wpis->nazwa1->setText("Delta");
    boxes.answer(true);
    o.BitBtn2Click();
    EXPECT_EQ(o.stan.tryb_dodawania, 0) << "add mode ends after the save";
    EXPECT_EQ(o.BitBtn3->text(), "Dodaj wpis");
    EXPECT_EQ(dane().count(), 4u);
    EXPECT_EQ(rekord(3).nazwa1.get(), "Delta");

    EXPECT_TRUE(boxes.texts(MessageKind::Error).empty());
}

TEST_F(OknoZapisTest, ASaveOverAnEntryTheOtherWindowSavedMeanwhileWritesNothingAndKeepsTheEdits)
{
    Okno drugie;
    otworz(drugie);
    // The second window saves Beta with a new town while the first window shows the Beta it loaded
    // earlier.
    wybierz(okno, 1);
    wybierz(drugie, 1);
    drugie.wpis->miejscowosc->setText("Nowe Miasto");
    boxes.answer(true);
    drugie.BitBtn2Click();
    const std::string po = fileBytes("DANE/d.dat");
    boxes.clear();

    okno.wpis->nazwa1->setText("Beta bis");
    boxes.answer(true);
    // The first window's save is refused with an information box and nothing is written. The form
    // keeps the typed name and the town it loaded, not the other window's town.
    okno.BitBtn2Click();
    const std::string tekst = "Wpis został w międzyczasie zapisany w innym oknie programu. "
                              "Zmiany nie zostały zapisane; aby je wprowadzić, wczytaj wpis ponownie.";
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Question, PYTANIE_ZMIANY},
                                                       {MessageKind::Information, tekst}}));
    EXPECT_EQ(fileBytes("DANE/d.dat"), po);
    EXPECT_EQ(rekord(1).miejscowosc.get(), "Nowe Miasto");
    EXPECT_EQ(nazwa(okno), "Beta bis");
    EXPECT_EQ(okno.wpis->miejscowosc->text().toStdString(), "Miasto Beta");

    // Loaded again, the entry is the other window's, and saves.
    wybierz(okno, 1);
    okno.wpis->nazwa1->setText("Beta ter");
    boxes.clear();
    boxes.answer(true);
    okno.BitBtn2Click();
    EXPECT_EQ(boxes.texts(MessageKind::Information), std::vector<std::string>{});
    EXPECT_EQ(rekord(1).nazwa1.get(), "Beta ter");
    EXPECT_EQ(rekord(1).miejscowosc.get(), "Nowe Miasto");
}
