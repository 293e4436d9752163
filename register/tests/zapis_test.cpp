/*
 * Exercises the entry-saving functions of a register against a temporary data tree. A new entry
 * takes its ID from the counter file, is copied to the register's copy file and is then appended
 * to the data file. A changed entry is written back only where its loaded contents still stand.
 * Each fixture starts from three records, Alfa, Beta and Gamma with IDs 1 to 3, and a counter of
 * 4, and any number of Rejestr objects may point at that tree. Extra instances, and files
 * rewritten between a load and a save, stand for other running programs, so the tests check that
 * no save duplicates an ID, overwrites another's work or leaves anything changed when a write
 * fails.
 */
#include "register/tests/rejestr_testowy.h"
#include "register/zapis.h"

#include "platform/io_error.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

using namespace rejestr;
using testing_support::fileBytes;
using testing_support::writeBytes;

using testy::licznik;

namespace {

// One register kind shared by every Rejestr the fixture builds; its nazwyPlikow supplies the file
// names each instance is given.
const testy::RejestrTestowy rodzaj;

// Builds a record with the given ID and first name and also stores the name's length in one
// reserve byte. Expected file contents are compared byte for byte, so every expected record in
// these tests goes through this helper.
Tkontrahent_rec wpis(const std::string& id, const std::string& nazwa)
{
    // Value-initialised so all unset fields and padding are zero and two records built alike
    // compare equal as raw bytes.
    Tkontrahent_rec rek{};
    rek.id.set(id);
    rek.nazwa1.set(nazwa);
    rek.rezerwa[619] = static_cast<std::uint8_t>(nazwa.size());
    return rek;
}

// Raw bytes of a record, for comparing with fileBytes results.
std::string bajty(const Tkontrahent_rec& rek) { return {reinterpret_cast<const char*>(&rek), sizeof rek}; }
// Same for the byte vector a Rejestr keeps its current record in.
std::string bajty(const std::vector<std::byte>& rek) { return {reinterpret_cast<const char*>(rek.data()), rek.size()}; }

// Data file contents with one record per name and IDs counted from 1; for example {"Alfa", "Beta"}
// gives records with IDs "1" and "2".
std::string plik(std::initializer_list<const char*> nazwy)
{
    std::string b;
    int id = 1;
    for (const char* n : nazwy)
        b += bajty(wpis(std::to_string(id++), n));
    return b;
}

// Reads the ID of the record at index pozycja; dane must hold at least pozycja + 1 whole records,
// so index 3 needs four.
std::string idRekordu(const std::string& dane, std::size_t pozycja)
{
    Tkontrahent_rec rek;
    // Copied out rather than cast, since a string's buffer need not be aligned for the record
    // type.
    std::memcpy(&rek, dane.data() + pozycja * sizeof rek, sizeof rek);
    return rek.id.get();
}

// Creates every missing parent too; several cases block a file by making a folder in its place, as
// "KOSZ/wpis.dat/x" does to the copy file.
void mkdir(const std::string& sciezka) { std::filesystem::create_directories(sciezka); }

// Relative paths such as DANE/d.dat must reach the same tree the register gets as its katalog,
// dir.path().
class ZapisTest : public testing_support::TempDirTest {
protected:
    // Seeds the tree before building r, so r starts over three records and a counter of 4.
    ZapisTest()
    {
        testing_support::makeDataTree(dir.path());
        writeBytes("DANE/d.dat", plik({"Alfa", "Beta", "Gamma"}));
        writeBytes("ADMINI/id.dat", licznik(4));
        r = nowy();
    }
    // Each call makes an independent instance over the same tree, standing for another copy of the
    // program.
    std::unique_ptr<Rejestr> nowy() const
    {
        auto n = std::make_unique<Rejestr>(rodzaj);
        n->katalog = dir.path();
        n->ustawNazwy(rodzaj.nazwyPlikow({}));
        return n;
    }
    // "Dodaj pozycję" and a typed entry: the window zero-fills the record first.
    static void dodaj(Rejestr& x, const std::string& nazwa)
    {
        // Reads the counter first so licznik_id holds the ID the window shows, 4 in a fresh
        // fixture.
        czytajLicznik(x);
        x.tryb_dodawania = 1;
        // The record is built with that shown ID; the save may still give a different one.
        x.rekordJako<Tkontrahent_rec>() = wpis(std::to_string(x.licznik_id), nazwa);
    }
    std::unique_ptr<Rejestr> r;
};

} // namespace

// Checks the order of a new save: the counter goes from 4 to 5, the copy file holds the record,
// and the record is appended as index 3, which is also the returned position.
TEST_F(ZapisTest, NewEntryTakesTheCounterThenTheCopyThenTheEnd)
{
    dodaj(*r, "Delta");
    EXPECT_EQ(r->licznik_id, 4);
    EXPECT_EQ(zapiszNowyWpis(*r), 3);
    // ID "4" is the counter value read by dodaj.
    const std::string nowy = bajty(wpis("4", "Delta"));
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(5));
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), nowy);
    EXPECT_EQ(fileBytes("DANE/d.dat"), plik({"Alfa", "Beta", "Gamma"}) + nowy);
    EXPECT_EQ(r->licznik_id, 5);
    // Both indices point at the new line so the instance treats the saved entry as loaded.
    EXPECT_EQ(r->biezacy_indeks, 3);
    EXPECT_EQ(r->wybrany_indeks, 3);
    // The entry just saved can be changed in place at once.
    r->rekordJako<Tkontrahent_rec>().nazwa2.set("x");
    // A change right after the add is written back, so the new entry's contents were kept as the
    // loaded ones.
    EXPECT_EQ(zapiszZmienionyWpis(*r), WynikZapisu::zapisany);
}

// Three stray bytes after one whole record are dropped: the new record goes to index 1 and the
// file ends exactly two records long.
TEST_F(ZapisTest, NewEntryOverwritesAPartialTail)
{
    writeBytes("DANE/d.dat", plik({"Alfa"}) + "xyz");
    dodaj(*r, "Beta");
    EXPECT_EQ(zapiszNowyWpis(*r), 1);
    EXPECT_EQ(fileBytes("DANE/d.dat"), plik({"Alfa"}) + bajty(wpis("4", "Beta")));
}

// Each case breaks one step of the save after the add has read the counter; the counter, copy and
// data file must all be as before. A null blad accepts any error message.
TEST_F(ZapisTest, ANewEntryThatFailsChangesNothing)
{
    const std::string dane = plik({"Alfa", "Beta", "Gamma"});
    struct Case {
        const char* opis;
        std::function<void()> psuj;
        const char* blad;
        std::string licznik, kopia, dane;
    };
    // Expected copy "" in every case, and data "" when the case removed or replaced the data file.
    const Case cases[] = {
        {"copy cannot be written", [] { mkdir("KOSZ/wpis.dat/x"); }, nullptr, licznik(4), "", dane},
        {"data file cannot be read for the IDs in use", [] { std::filesystem::remove("DANE/d.dat"); mkdir("DANE/d.dat"); },
         "File access denied", licznik(4), "", ""},
        {"no data folder", [] { std::filesystem::remove_all("DANE"); }, "Path not found", licznik(4), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        // The tree is rebuilt for each case because the previous one left a folder where a file
        // stood.
        std::filesystem::remove_all("DANE");
        std::filesystem::remove_all("KOSZ");
        mkdir("DANE");
        mkdir("KOSZ");
        writeBytes("DANE/d.dat", dane);
        writeBytes("ADMINI/id.dat", licznik(4));
        auto x = nowy();
        dodaj(*x, "Delta");
        // Broken after dodaj so the counter read succeeded and the failure comes from
        // zapiszNowyWpis itself.
        c.psuj();
        try {
            zapiszNowyWpis(*x);
            ADD_FAILURE() << "saved";
        } catch (const platform::IoError& e) {
            if (c.blad) {
                EXPECT_STREQ(e.what(), c.blad);
            }
        }
        EXPECT_EQ(fileBytes("ADMINI/id.dat"), c.licznik);
        EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), c.kopia);
        EXPECT_EQ(fileBytes("DANE/d.dat"), c.dane);
    }
}

// The counter removed while the program runs (another instance, a clean-up):
// the save makes it again, above every ID in use and every ID that names a
// file, and the adds after it go on from there.
TEST_F(ZapisTest, ACounterRemovedWhileTheProgramRunsIsMadeAgainAtTheSave)
{
    // A register whose IDs also name files "\DANE\plik_<ID>.x".
    class IdyWNazwach : public testy::RejestrTestowy {
    public:
        // Writes one file named with the given ID so the tree carries it in a file name; 0 or less
        // writes none.
        explicit IdyWNazwach(std::int64_t id)
        {
            if (id > 0)
                writeBytes("DANE/plik_" + std::to_string(id) + ".x", "x");
        }
        // Adds the folder, prefix and suffix pattern of those files to the ones the base kind
        // returns, so they count as IDs in use.
        std::vector<NazwaZId> nazwyZId(const NazwyPlikow& nazwy) const override
        {
            auto wzory = RejestrTestowy::nazwyZId(nazwy);
            wzory.push_back({"\\DANE", "plik_", ".x"});
            return wzory;
        }
    };
    struct Case {
        const char* opis;
        std::int64_t w_nazwach; // the highest ID a file of the tree is named with
        int id;                 // the new entry's ID
    };
    const Case cases[] = {
        {"above the IDs in use", 0, 10},
        {"above the IDs that name files", 20, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        // IDs 1, 9, 2 put the highest in the middle so it is not found by looking at the last
        // record only.
        writeBytes("DANE/d.dat", bajty(wpis("1", "Alfa")) + bajty(wpis("9", "Beta")) + bajty(wpis("2", "Gamma")));
        writeBytes("ADMINI/id.dat", licznik(4));
        // With w_nazwach 20 the constructor writes plik_20.x, so the new ID is 21 rather than 10.
        const IdyWNazwach idy(c.w_nazwach);
        Rejestr x(idy);
        x.katalog = dir.path();
        x.ustawNazwy(idy.nazwyPlikow({}));
        dodaj(x, "Delta");
        // Removed after dodaj read 4, so the save cannot rely on the value it read and must
        // rebuild the counter.
        std::filesystem::remove("ADMINI/id.dat");
        // The record still lands at index 3, with ID 10 (after 9) or 21 (after 20), and the
        // counter becomes that ID plus one.
        EXPECT_EQ(zapiszNowyWpis(x), 3);
        std::string d = fileBytes("DANE/d.dat");
        EXPECT_EQ(idRekordu(d, 3), std::to_string(c.id));
        EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(c.id + 1));
        // The copy holds the record as saved, with the ID actually given.
        EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), bajty(x.rekord));
        // No lasting failure: the next add goes on from the counter made again.
        dodaj(x, "Epsilon");
        // The following add reads the rebuilt counter, so it takes c.id + 1 at index 4.
        EXPECT_EQ(zapiszNowyWpis(x), 4);
        d = fileBytes("DANE/d.dat");
        EXPECT_EQ(idRekordu(d, 4), std::to_string(c.id + 1));
        EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(c.id + 2));
    }
}

// Counter files that hold no whole value are rebuilt from the data: three records give 4, no data
// file gives 2, and a whole value of 9 is kept as it is.
TEST_F(ZapisTest, ACounterHoldingNoWholeValueIsMadeAgainFromTheIdsInUse)
{
    struct Case {
        const char* opis;
        std::string licznik; // as found
        bool dane;           // whether the data file is there
        std::int32_t wartosc; // the counter made again
    };
    const Case cases[] = {
        {"empty", "", true, 4},
        {"cut short", std::string("\x09\0", 2), true, 4},
        {"longer than a value", "garbage text", true, 4},
        {"empty before the first data file", "", false, 2},
        {"whole", licznik(9), true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        writeBytes("ADMINI/id.dat", c.licznik);
        if (!c.dane)
            std::filesystem::remove("DANE/d.dat");
        // Start-up leaves an existing counter to the add button.
        EXPECT_FALSE(r->utworzLicznikJesliBrak());
        czytajLicznik(*r);
        EXPECT_EQ(r->licznik_id, c.wartosc);
        // The file is rewritten with the value used, so the next read finds a whole counter.
        EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(c.wartosc));
        // Restored because one case removed the data file.
        writeBytes("DANE/d.dat", plik({"Alfa", "Beta", "Gamma"}));
    }
}

// Each case lets writes fail once the file reaches a size chosen so the failing write is the one
// opis names. Everything on disk and in the instance must be as before, and the same entry must
// save once room is back.
TEST_F(ZapisTest, ANewEntryOnAFullDiskChangesNothing)
{
    // A disk full from a given file size on: the write that reaches it fails
    // part-way, as the space runs out.
    const std::string dane = plik({"Alfa", "Beta", "Gamma"});
    struct Case {
        const char* opis;
        unsigned long long pelny_od;
        std::string dane;
    };
    const Case cases[] = {
        {"the counter", 2, dane},
        {"the copy", 1000, dane},
        {"the record", dane.size() + 700, dane},
        {"the record over a partial tail", dane.size() + 700, dane + "tail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        writeBytes("DANE/d.dat", c.dane);
        writeBytes("ADMINI/id.dat", licznik(4));
        writeBytes("KOSZ/wpis.dat", "the copy before");
        auto x = nowy();
        dodaj(*x, "Delta");
        // Kept to prove a failed save does not leave a new ID or other change in the record in
        // memory.
        const std::vector<std::byte> wpisany = x->rekord;
        try {
            // The disk-full condition lasts only until the end of the try block, so the retry
            // below has room.
            testing_support::DiskFullAt pelny(c.pelny_od);
            zapiszNowyWpis(*x);
            ADD_FAILURE() << "saved";
        } catch (const platform::IoError& e) {
            EXPECT_STREQ(e.what(), "Disk full");
        }
        EXPECT_EQ(fileBytes("DANE/d.dat"), c.dane);
        EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(4));
        EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), "the copy before");
        EXPECT_EQ(x->licznik_id, 4);
        EXPECT_EQ(x->rekord, wpisany);
        // No temporary file may be left in any of the three folders after the failure.
        for (const char* folder : {"DANE", "ADMINI", "KOSZ"})
            for (auto& e : std::filesystem::directory_iterator(folder))
                EXPECT_EQ(e.path().filename().string().find(".tamsel-tmp-"), std::string::npos) << e.path();
        // Once there is room the same entry is saved.
        EXPECT_EQ(zapiszNowyWpis(*x), 3);
        EXPECT_EQ(fileBytes("DANE/d.dat"), dane + bajty(wpis("4", "Delta")));
        EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(5));
        EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), bajty(wpis("4", "Delta")));
    }
}

// Two instances both read counter 4 before either saves; the second save must notice the first and
// take 5, and its record, copy file and licznik_id must follow.
TEST_F(ZapisTest, AnIdTakenByAnotherInstanceIsNotGivenTwice)
{
    auto b = nowy();
    dodaj(*r, "A");
    dodaj(*b, "B");
    EXPECT_EQ(r->licznik_id, 4);
    EXPECT_EQ(b->licznik_id, 4);
    zapiszNowyWpis(*r);
    zapiszNowyWpis(*b);
    const std::string d = fileBytes("DANE/d.dat");
    EXPECT_EQ(idRekordu(d, 3), "4");
    EXPECT_EQ(idRekordu(d, 4), "5");
    // The ID inside b's own record was changed from the shown 4 to the 5 actually given.
    EXPECT_EQ(naglowek(b->rekord.data()).id.get(), "5");
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(6));
    EXPECT_EQ(b->licznik_id, 6);
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), bajty(b->rekord));

    // A counter set back below the shown ID does not hand that ID out again.
    dodaj(*r, "C");
    writeBytes("ADMINI/id.dat", licznik(2));
    zapiszNowyWpis(*r);
    EXPECT_EQ(idRekordu(fileBytes("DANE/d.dat"), 5), "6");
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(7));
}

// Whatever the counter holds, the new ID is never one in use. Traced: three records with any
// counter not above 4 give 4; IDs 1, 9, 2 give 10; IDs 12, 3, 007, -40 with counter 2 give 13; no
// ID made of digits with counter -5 gives 1; counter 90 over one record gives 90.
TEST_F(ZapisTest, ALostResetOrDamagedCounterNeverGivesAnIdInUse)
{
    struct Case {
        const char* opis;
        std::string dane;  // the data file
        std::string licznik; // the counter file as found
        std::string id;    // the new entry's ID
    };
    auto z_id = [](std::initializer_list<const char*> id) {
        std::string b;
        for (const char* i : id)
            b += bajty(wpis(i, "x"));
        return b;
    };
    const Case cases[] = {
        {"counter recreated at start-up", plik({"Alfa", "Beta", "Gamma"}), "", "4"},
        // Left by a start killed while creating it, or damaged.
        {"counter empty", plik({"Alfa", "Beta", "Gamma"}), "!", "4"},
        {"counter cut short", plik({"Alfa", "Beta", "Gamma"}), "\x04", "4"},
        {"counter of garbage", z_id({"1", "9", "2"}), "garbage text", "10"},
        {"counter all ones", plik({"Alfa", "Beta", "Gamma"}), "\xFF\xFF\xFF\xFF", "4"},
        {"counter 0", plik({"Alfa", "Beta", "Gamma"}), licznik(0), "4"},
        {"counter -5", plik({"Alfa", "Beta", "Gamma"}), licznik(-5), "4"},
        {"counter -5, no ID of digits", z_id({"", "x7", "-3"}), licznik(-5), "1"},
        {"IDs out of order", z_id({"12", "3", "007", "-40"}), licznik(2), "13"},
        {"counter ahead", plik({"Alfa"}), licznik(90), "90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        writeBytes("DANE/d.dat", c.dane);
        // An empty licznik means the counter is removed and recreated at start-up, and "!" means
        // it is left as an empty file.
        if (c.licznik.empty()) {
            std::filesystem::remove("ADMINI/id.dat");
            ASSERT_TRUE(r->utworzLicznikJesliBrak());
        } else if (c.licznik == "!") {
            writeBytes("ADMINI/id.dat", "");
        } else {
            writeBytes("ADMINI/id.dat", c.licznik);
        }
        auto x = nowy();
        LinieListy linie;
        // The list is built before the add, as in the program, so the shown ID is taken after a
        // build.
        x->budujListe(linie, nullptr);
        dodaj(*x, "Nowy");
        // The ID the window shows must be the one the save writes.
        EXPECT_EQ(std::to_string(idNowegoWpisu(*x)), c.id) << "the ID shown";
        zapiszNowyWpis(*x);
        const std::string d = fileBytes("DANE/d.dat");
        // The new record is the last whole record in the file.
        EXPECT_EQ(idRekordu(d, d.size() / sizeof(Tkontrahent_rec) - 1), c.id);
        EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(std::stoi(c.id) + 1));
    }
}

// IDs written by another instance after this one built its list still count. First ID 40 is
// appended and the counter reset to 2, so the save gives 41 at index 4; then 70 is put first in a
// new file and the counter reset again, so the next save gives 71 at index 6.
TEST_F(ZapisTest, IdsAddedOrMovedByAnotherInstanceAfterTheBuildAreNotGivenAgain)
{
    LinieListy linie;
    r->budujListe(linie, nullptr);
    // Another instance appends ID 40 and the counter is lost and recreated.
    platform::appendTo("DANE/d.dat", bajty(wpis("40", "Obcy")).data(), sizeof(Tkontrahent_rec));
    writeBytes("ADMINI/id.dat", licznik(2));
    dodaj(*r, "Nowy");
    zapiszNowyWpis(*r);
    EXPECT_EQ(idRekordu(fileBytes("DANE/d.dat"), 4), "41");

    // It sorts (a new file): ID 70 now stands first, and the counter is reset.
    std::string d = bajty(wpis("70", "Obcy")) + fileBytes("DANE/d.dat");
    // Written aside and renamed over the data file so it is replaced as a whole, as a sorting
    // instance makes a new file.
    writeBytes("DANE/d.tmp", d);
    std::filesystem::rename("DANE/d.tmp", "DANE/d.dat");
    writeBytes("ADMINI/id.dat", licznik(2));
    dodaj(*r, "Drugi");
    zapiszNowyWpis(*r);
    EXPECT_EQ(idRekordu(fileBytes("DANE/d.dat"), 6), "71");
}

// Four threads, each with its own instance, add 25 entries each at once; all 103 records must end
// with distinct IDs and the counter at 104.
TEST_F(ZapisTest, InstancesAddingAtOnceGiveDistinctIds)
{
    constexpr int watki = 4, kazdy = 25;
    std::vector<std::thread> w;
    for (int t = 0; t < watki; ++t)
        w.emplace_back([this, t] {
            auto x = nowy();
            for (int i = 0; i < kazdy; ++i) {
                dodaj(*x, "w" + std::to_string(t));
                zapiszNowyWpis(*x);
            }
        });
    for (auto& t : w)
        t.join();
    const std::string d = fileBytes("DANE/d.dat");
    // Every save must have landed whole, with none lost or overwritten.
    ASSERT_EQ(d.size(), (3 + watki * kazdy) * sizeof(Tkontrahent_rec));
    std::set<std::string> id;
    for (std::size_t i = 0; i < d.size() / sizeof(Tkontrahent_rec); ++i)
        id.insert(idRekordu(d, i));
    EXPECT_EQ(id.size(), 3u + watki * kazdy);
    EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(4 + watki * kazdy));
}

// Loads Beta at index 1; rek refers to the instance's record buffer, so the bytes copied below are
// the edited ones.
TEST_F(ZapisTest, ChangedEntryIsWrittenOverItselfOnly)
{
    r->wczytajWpis(1);
    auto& rek = r->rekordJako<Tkontrahent_rec>();
    rek.nazwa1.set("Beta bis");
    ASSERT_EQ(zapiszZmienionyWpis(*r), WynikZapisu::zapisany);
    std::string d = plik({"Alfa", "Beta", "Gamma"});
    // Only index 1 is expected to change.
    std::memcpy(d.data() + sizeof rek, &rek, sizeof rek);
    EXPECT_EQ(fileBytes("DANE/d.dat"), d);
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), "") << "only new entries are copied";
}

// After the load another instance leaves no entry at the loaded position: Beta removed so index 1
// holds Gamma, the file cut to two records, or emptied. The save reports usuniety, the delete
// returns false, and neither writes the data file or the scratch file.
TEST_F(ZapisTest, NothingIsWrittenWhereTheEntryNoLongerStands)
{
    struct Case {
        const char* opis;
        std::int64_t wczytany;
        std::string potem; // the data file as another instance left it
    };
    const Case cases[] = {
        {"deleted by the other", 1, [] {
             std::string d = plik({"Alfa", "Beta", "Gamma"});
             // Keeps the first record and everything from the third on, dropping Beta; 1678 is the
             // record size these tests use.
             return d.substr(0, 1678) + d.substr(2 * 1678);
         }()},
        {"file shorter", 2, plik({"Alfa", "Beta"})},
        {"file emptied", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        writeBytes("DANE/d.dat", plik({"Alfa", "Beta", "Gamma"}));
        auto x = nowy();
        x->wczytajWpis(c.wczytany);
        writeBytes("DANE/d.dat", c.potem);
        x->rekordJako<Tkontrahent_rec>().nazwa2.set("changed");
        EXPECT_EQ(zapiszZmienionyWpis(*x), WynikZapisu::usuniety);
        EXPECT_FALSE(usunWpis(*x));
        EXPECT_EQ(fileBytes("DANE/d.dat"), c.potem);
        // The scratch file stays empty, so the delete did not start its rewrite.
        EXPECT_EQ(fileBytes("DANE/spis.bak"), "");
    }
    // Nothing loaded yet: nothing to write back.
    writeBytes("DANE/d.dat", plik({"Alfa", "Beta", "Gamma"}));
    auto x = nowy();
    // With no wczytajWpis there is no loaded entry, and the save reports usuniety without writing.
    EXPECT_EQ(zapiszZmienionyWpis(*x), WynikZapisu::usuniety);
    EXPECT_EQ(fileBytes("DANE/d.dat"), plik({"Alfa", "Beta", "Gamma"}));
}

// b saves Beta first, so r's loaded copy no longer matches the file; r's save reports zmieniony
// and writes nothing, but keeps r's edits in memory.
TEST_F(ZapisTest, ASaveNeverUndoesAnotherInstancesSaveOfTheEntry)
{
    auto b = nowy();
    r->wczytajWpis(1);
    b->wczytajWpis(1);
    b->rekordJako<Tkontrahent_rec>().nazwa2.set("z drugiego");
    ASSERT_EQ(zapiszZmienionyWpis(*b), WynikZapisu::zapisany);
    const std::string po = fileBytes("DANE/d.dat");

    r->rekordJako<Tkontrahent_rec>().nazwa1.set("Beta bis");
    EXPECT_EQ(zapiszZmienionyWpis(*r), WynikZapisu::zmieniony);
    EXPECT_EQ(fileBytes("DANE/d.dat"), po);
    EXPECT_EQ(r->rekordJako<Tkontrahent_rec>().nazwa1.get(), "Beta bis") << "the edits stay";

    // The other instance saves again over its own save: still its entry.
    b->rekordJako<Tkontrahent_rec>().nazwa2.set("znowu");
    // b's own save updated what b holds as loaded, so a second save by b is not taken as a
    // conflict.
    EXPECT_EQ(zapiszZmienionyWpis(*b), WynikZapisu::zapisany);
    // Loaded afresh, the first one saves too.
    r->wczytajWpis(1);
    r->rekordJako<Tkontrahent_rec>().nazwa1.set("Beta bis");
    EXPECT_EQ(zapiszZmienionyWpis(*r), WynikZapisu::zapisany);
    EXPECT_EQ(naglowek(r->rekord.data()).nazwa2.get(), "znowu");
}

// The loaded entry is found again by its contents at its new position and saved there. Traced:
// Gamma loaded at 2 stands at 1 after Alfa is deleted; Alfa loaded at 0 stands at 2 after a
// descending sort; Beta stays at 1; Alfa moves to 1 when Beta is put before it.
TEST_F(ZapisTest, AnEntryAnotherInstanceMovedIsSavedWhereItStandsNow)
{
    struct Case {
        const char* opis;
        std::int64_t wczytany;
        std::string potem; // the data file as another instance left it
        std::int32_t teraz;  // where the loaded entry stands in it
    };
    const std::string d = plik({"Alfa", "Beta", "Gamma"});
    // One record's bytes by index from the original three-record file.
    const auto rek = [&](int i) { return d.substr(static_cast<std::size_t>(i) * 1678, 1678); };
    const Case cases[] = {
        {"an earlier entry deleted", 2, rek(0) + rek(2), 1},
        {"sorted descending", 0, rek(2) + rek(1) + rek(0), 2},
        {"sorted, the entry in place", 1, rek(2) + rek(1) + rek(0), 1},
        {"an entry added before it", 0, rek(1) + rek(0) + rek(2), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        writeBytes("DANE/d.dat", d);
        auto x = nowy();
        x->wczytajWpis(c.wczytany);
        writeBytes("DANE/d.dat", c.potem);
        x->rekordJako<Tkontrahent_rec>().nazwa2.set("typed");
        EXPECT_EQ(zapiszZmienionyWpis(*x), WynikZapisu::zapisany);
        std::string oczekiwany = c.potem;
        // Expected: the file as the other instance left it, with only the loaded entry's new
        // position replaced.
        oczekiwany.replace(static_cast<std::size_t>(c.teraz) * 1678, 1678, bajty(x->rekord));
        EXPECT_EQ(fileBytes("DANE/d.dat"), oczekiwany);
        EXPECT_EQ(x->biezacy_indeks, c.teraz);
        EXPECT_EQ(x->wybrany_indeks, c.teraz);
        // Saved again, it stays where it is now.
        x->rekordJako<Tkontrahent_rec>().nazwa2.set("again");
        // The second save finds the entry at its new position and writes there again.
        EXPECT_EQ(zapiszZmienionyWpis(*x), WynikZapisu::zapisany);
        oczekiwany.replace(static_cast<std::size_t>(c.teraz) * 1678, 1678, bajty(x->rekord));
        EXPECT_EQ(fileBytes("DANE/d.dat"), oczekiwany);
    }
}

// Entries sharing an ID, as an old or copied tree may hold them: the one
// loaded is found by its contents too, and only it is saved or deleted;
// when it is gone, nothing is, though another entry still carries its ID.
TEST_F(ZapisTest, OfEntriesSharingAnIdOnlyTheLoadedOneIsSavedOrDeleted)
{
    // Zeta and Alfa share ID 7 and differ only in name, so only the contents tell them apart.
    const std::string zeta = bajty(wpis("7", "Zeta")), alfa = bajty(wpis("7", "Alfa")),
                      beta = bajty(wpis("2", "Beta"));
    struct Case {
        const char* opis;
        std::string przed;   // the data file when the entry was loaded
        std::int64_t wczytany;
        std::string potem;   // as another instance left it
        int teraz;           // where the loaded entry stands in it; -1 when gone
    };
    // For example, Zeta is loaded at index 0 and after the sort Alfa, with the same ID, stands
    // there; the save must go to index 2, where Zeta now stands.
    const Case cases[] = {
        {"sorted: the other of its ID in its place", zeta + alfa + beta, 0, alfa + beta + zeta, 2},
        {"sorted: the other of its ID first", alfa + zeta + beta, 1, zeta + alfa + beta, 0},
        {"an earlier entry deleted", beta + zeta + alfa, 1, zeta + alfa, 0},
        {"deleted, the other of its ID in its place", zeta + alfa + beta, 0, alfa + beta, -1},
        {"deleted, the other of its ID elsewhere", beta + zeta + alfa, 1, beta + alfa, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        // Each case runs both ways: saving the loaded entry and deleting it.
        for (bool usun : {false, true}) {
            SCOPED_TRACE(usun ? "delete" : "save");
            writeBytes("DANE/d.dat", c.przed);
            auto x = nowy();
            x->wczytajWpis(c.wczytany);
            writeBytes("DANE/d.dat", c.potem);
            std::string oczekiwany = c.potem;
            // Used only when teraz is not negative.
            const auto na = static_cast<std::size_t>(c.teraz) * 1678;
            if (usun) {
                EXPECT_EQ(usunWpis(*x), c.teraz >= 0);
                if (c.teraz >= 0)
                    oczekiwany.erase(na, 1678);
            } else {
                x->rekordJako<Tkontrahent_rec>().nazwa2.set("typed");
                const WynikZapisu wynik = zapiszZmienionyWpis(*x);
                if (c.teraz >= 0) {
                    EXPECT_EQ(wynik, WynikZapisu::zapisany);
                    oczekiwany.replace(na, 1678, bajty(x->rekord));
                    EXPECT_EQ(x->biezacy_indeks, c.teraz);
                    EXPECT_EQ(x->wybrany_indeks, c.teraz);
                } else {
                    // When the loaded entry is gone, the result is anything but zapisany, and the
                    // file stays as left.
                    EXPECT_NE(wynik, WynikZapisu::zapisany);
                }
            }
            EXPECT_EQ(fileBytes("DANE/d.dat"), oczekiwany);
        }
    }
}

TEST_F(ZapisTest, AMovedEntryThatWasAlsoChangedIsNotWritten)
{
    auto b = nowy();
    r->wczytajWpis(2);
    b->wczytajWpis(0);
    ASSERT_TRUE(usunWpis(*b)); // Gamma moves to position 1
    b->wczytajWpis(1);
    b->rekordJako<Tkontrahent_rec>().nazwa2.set("z drugiego");
    ASSERT_EQ(zapiszZmienionyWpis(*b), WynikZapisu::zapisany);
    const std::string po = fileBytes("DANE/d.dat");

    r->rekordJako<Tkontrahent_rec>().nazwa1.set("Gamma bis");
    EXPECT_EQ(zapiszZmienionyWpis(*r), WynikZapisu::zmieniony);
    EXPECT_EQ(fileBytes("DANE/d.dat"), po);
    EXPECT_EQ(r->rekordJako<Tkontrahent_rec>().nazwa1.get(), "Gamma bis") << "the edits stay";
    EXPECT_EQ(r->wybrany_indeks, 1) << "its line now";
}

// b deletes Beta and so no longer counts as having an entry loaded; r's later save finds Gamma at
// index 1, reports usuniety and writes nothing.
TEST_F(ZapisTest, SaveAfterTheOtherInstanceDeletedTheEntryWritesNothing)
{
    auto b = nowy();
    r->wczytajWpis(1);
    b->wczytajWpis(1);
    ASSERT_TRUE(usunWpis(*b));
    EXPECT_FALSE(b->wpis_wczytany);
    const std::string po = fileBytes("DANE/d.dat");
    r->rekordJako<Tkontrahent_rec>().nazwa1.set("Beta bis");
    EXPECT_EQ(zapiszZmienionyWpis(*r), WynikZapisu::usuniety) << "position 1 holds Gamma now";
    EXPECT_EQ(fileBytes("DANE/d.dat"), po);
    EXPECT_EQ(r->rekordJako<Tkontrahent_rec>().nazwa1.get(), "Beta bis");
}

// Deleting each of the three positions leaves the other two in order, read as concatenated IDs,
// and the scratch file keeps the same contents as the data file afterwards.
TEST_F(ZapisTest, DeleteRewritesThroughTheScratchFile)
{
    struct Case {
        std::int64_t pozycja;
        std::string wynik;
    };
    const Case cases[] = {{0, "23"}, {1, "13"}, {2, "12"}};
    for (const Case& c : cases) {
        writeBytes("DANE/d.dat", plik({"Alfa", "Beta", "Gamma"}));
        auto x = nowy();
        x->wczytajWpis(c.pozycja);
        ASSERT_TRUE(usunWpis(*x));
        std::string d = fileBytes("DANE/d.dat");
        ASSERT_EQ(d.size(), 2 * 1678u);
        EXPECT_EQ(idRekordu(d, 0) + idRekordu(d, 1), c.wynik);
        EXPECT_EQ(fileBytes("DANE/spis.bak"), d) << "the scratch file stays";
    }
}

// The scratch file is blocked by a folder, so the delete throws and the data file keeps all three
// records.
TEST_F(ZapisTest, AFailedDeleteLeavesTheDataFileWhole)
{
    mkdir("DANE/spis.bak/x");
    r->wczytajWpis(1);
    EXPECT_THROW(usunWpis(*r), platform::IoError);
    EXPECT_EQ(fileBytes("DANE/d.dat"), plik({"Alfa", "Beta", "Gamma"}));
}

// zapamietajWpis writes the loaded record to KOSZ under plik_wpisu; changing plik_wpisu sends the
// next one to the other file and leaves the first as it was.
TEST_F(ZapisTest, RememberedEntryGoesToTheRegistersOwnFile)
{
    r->wczytajWpis(1);
    zapamietajWpis(*r);
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), bajty(wpis("2", "Beta")));
    r->plik_wpisu = "wpis_pr.dat";
    r->wczytajWpis(2);
    zapamietajWpis(*r);
    EXPECT_EQ(fileBytes("KOSZ/wpis_pr.dat"), bajty(wpis("3", "Gamma")));
    EXPECT_EQ(fileBytes("KOSZ/wpis.dat"), bajty(wpis("2", "Beta")));
}

// wstawWpis takes the copy file only when it holds exactly one record of this register's size; a
// longer, doubled, short or empty file returns false and leaves the record unchanged. A missing
// file throws and also leaves it unchanged.
TEST_F(ZapisTest, InsertTakesOnlyOneRecordOfTheRegistersSize)
{
    r->wczytajWpis(0);
    const std::string przed = bajty(r->rekord);
    const std::string obcy = bajty(wpis("9", "Obcy"));
    struct Case {
        std::string zawartosc;
        bool wstawia;
    };
    const Case cases[] = {
        {obcy, true},
        {obcy + std::string(22663 - 1678, 'f'), false}, // an invoice record
        {obcy + obcy, false},
        {obcy.substr(0, 1677), false},
        {"", false},
    };
    for (const Case& c : cases) {
        // The record is reset each case because a successful insert replaced it.
        r->rekord.assign(reinterpret_cast<const std::byte*>(przed.data()),
                         reinterpret_cast<const std::byte*>(przed.data()) + przed.size());
        writeBytes("KOSZ/wpis.dat", c.zawartosc);
        EXPECT_EQ(wstawWpis(*r), c.wstawia) << c.zawartosc.size();
        EXPECT_EQ(bajty(r->rekord), c.wstawia ? obcy : przed);
    }
    std::filesystem::remove("KOSZ/wpis.dat");
    try {
        wstawWpis(*r);
        ADD_FAILURE();
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(bajty(r->rekord), przed);
}

// A load sets the loaded state and the loaded ID; a build with a filter that passes nothing clears
// it, and a build without a filter does not load anything.
TEST_F(ZapisTest, LoadedStateFollowsLoadsAndEmptyBuilds)
{
    EXPECT_FALSE(r->wpis_wczytany);
    r->wczytajWpis(1);
    EXPECT_TRUE(r->wpis_wczytany);
    EXPECT_EQ(r->id_wczytanego, "2");

    struct Nic : FiltrRekordow {
        bool przepuszcza(const std::byte*) const override { return false; }
    } nic;
    LinieListy linie;
    r->filtr_aktywny = 1;
    r->budujListe(linie, &nic);
    EXPECT_FALSE(r->wpis_wczytany);
    r->filtr_aktywny = 0;
    r->budujListe(linie, nullptr);
    EXPECT_FALSE(r->wpis_wczytany) << "a build loads nothing";
}

// Traced from the table: save and description are enabled when an entry is loaded or an add is
// under way, and delete only when an entry is loaded outside add mode.
TEST_F(ZapisTest, EntryButtonsByState)
{
    struct Case {
        bool wczytany;
        std::uint8_t dodawanie;
        bool zapisz, usun, opis;
    };
    const Case cases[] = {
        {true, 0, true, true, true},
        {true, 1, true, false, true},
        {false, 0, false, false, false},
        {false, 1, true, false, true},
    };
    for (const Case& c : cases) {
        r->wpis_wczytany = c.wczytany;
        r->tryb_dodawania = c.dodawanie;
        auto p = przyciskiWpisu(*r);
        EXPECT_EQ(p.zapisz, c.zapisz);
        EXPECT_EQ(p.usun, c.usun);
        EXPECT_EQ(p.opis, c.opis);
    }
}

// A counter missing at start is made holding the next free ID: 2 in a new
// register, and above every ID in use and every ID that names a file where
// entries are left (a counter lost with a copied or damaged tree).
TEST_F(ZapisTest, ACounterMissingAtStartHoldsTheNextFreeId)
{
    // A missing counter is made at start: 2 with no data file, 4 over three records, 10 above a
    // description named with 9, 7 above one named with 6 and no data file; a file with another
    // prefix, xop_50, does not count.
    struct Case {
        const char* opis;
        bool dane;            // whether the data file is there
        const char* opis_plik; // a description left on disk
        std::int32_t wartosc;
    };
    const Case cases[] = {
        {"a new register", false, nullptr, 2},
        {"entries left", true, nullptr, 4},
        {"a deleted entry's description", true, "OPISY/op_9.dat", 10},
        {"a description before the first data file", false, "OPISY/op_6.dat", 7},
        {"a description of another prefix", true, "OPISY/xop_50.dat", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        // The descriptions folder is emptied each case so a file from an earlier case does not
        // raise the value.
        std::filesystem::remove_all("OPISY");
        mkdir("OPISY");
        writeBytes("DANE/d.dat", plik({"Alfa", "Beta", "Gamma"}));
        if (!c.dane)
            std::filesystem::remove("DANE/d.dat");
        if (c.opis_plik)
            writeBytes(c.opis_plik, "x");
        std::filesystem::remove("ADMINI/id.dat");
        auto x = nowy();
        EXPECT_TRUE(x->utworzLicznikJesliBrak());
        EXPECT_EQ(fileBytes("ADMINI/id.dat"), licznik(c.wartosc));
        EXPECT_EQ(x->licznik_id, c.wartosc);
    }
}
