#include "register/adresowy.h"
#include "register/rejestr.h"
#include "register/tests/rejestr_testowy.h"
#include "register/tests/wspolne_id.h"
#include "register/zapis.h"

#include "platform/block_buffer.h"
#include "platform/io_error.h"
#include "platform/testing/lock_waiters.h"
#include "platform/testing/second_user.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

using namespace rejestr;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

// RejestrTestowy keeps the record layout and views of RejestrAdresowy and only names the files
// from a prefix, so prefix "7" gives 7_d.dat, 7_l.dat, 7_id.dat and the rest, each in the folder
// the register puts it in.
class RejestrTestowy : public RejestrAdresowy {
public:
    NazwyPlikow nazwyPlikow(std::string_view prefiks) const override
    {
        std::string p(prefiks);
        return {p + "_d.dat", p + "_l.dat", p + "_id.dat", p + "_k.dat", p + "_op", p + "_f.dat"};
    }
};

// Raw bytes of a whole record, used both to fill data files and to compare what the register
// wrote; the tests treat sizeof(Tkontrahent_rec) as 1678 bytes.
std::string bajty(const Tkontrahent_rec& rek)
{
    return std::string(reinterpret_cast<const char*>(&rek), sizeof rek);
}

Tkontrahent_rec wpis(const std::string& id, const std::string& nazwa)
{
    Tkontrahent_rec rek{};
    rek.id.set(id);
    rek.nazwa1.set(nazwa);
    // Sets one reserve byte from the ID's length, so the byte-for-byte comparisons below also
    // check that bytes outside the named fields come through unchanged.
    rek.rezerwa[619] = static_cast<std::uint8_t>(id.size() + 40);
    return rek;
}

class RejestrTest : public testing_support::TempDirTest {
protected:
    // Every test starts with an empty DANE, ADMINI and OPISY, and prefix "7": the data file is
    // DANE/7_d.dat, the list file DANE/7_l.dat and the counter ADMINI/7_id.dat.
    RejestrTest() : rejestr(rodzaj)
    {
        dir.mkdirs({"DANE", "ADMINI", "OPISY"});
        rejestr.katalog = dir.path();
        rejestr.ustawNazwy(rodzaj.nazwyPlikow("7"));
    }
    // Replaces the data file with the records back to back and no header, which is how the
    // register reads them: record n (1-based) starts at byte (n-1)*1678.
    void zapiszDane(const std::vector<Tkontrahent_rec>& wpisy)
    {
        std::string b;
        for (const auto& w : wpisy)
            b += bajty(w);
        writeBytes(dir.path() + "/DANE/7_d.dat", b);
    }
    RejestrTestowy rodzaj;
    Rejestr rejestr;
};

} // namespace

// The IDs file names carry: a name of the pattern's own, in any letters,
// with digits a counter could hand out.
TEST(NazwyZId, TheIdANameCarriesByItsPattern)
{
    // opis matches names made of the prefix "7_kh_op_", digits and ".dat"; przedrostek, with the
    // fourth argument true, matches names that begin with the digits followed by "_", as "12_" and
    // "12_dan.dat" show.
    const NazwaZId opis{"\\OPISY", "7_kh_op_", ".dat"};
    const NazwaZId przedrostek{"\\DANE", "", "_", true};
    struct Case {
        const char* nazwa;
        const NazwaZId* wzor;
        std::optional<std::int64_t> id;
    };
    // The cases show the rules: letter case is ignored, leading zeros are allowed, the value must
    // fit a signed 32-bit int (2147483647 passes, 2147483648 does not), at least one digit is
    // needed, nothing may follow the suffix, and the prefix must start the name exactly, so
    // "17_kh_op_" fails.
    const Case cases[] = {
        {"7_kh_op_4.dat", &opis, 4},
        {"7_KH_OP_4.DAT", &opis, 4},
        {"7_kh_op_0042.dat", &opis, 42},
        {"7_kh_op_2147483647.dat", &opis, 2147483647},
        {"7_kh_op_2147483648.dat", &opis, std::nullopt},
        {"7_kh_op_12345678901.dat", &opis, std::nullopt},
        {"7_kh_op_.dat", &opis, std::nullopt},
        {"7_kh_op_4x.dat", &opis, std::nullopt},
        {"7_kh_op_4.dat.bak", &opis, std::nullopt},
        {"7_kh_op_4.da", &opis, std::nullopt},
        {"17_kh_op_4.dat", &opis, std::nullopt},
        {"7_kh_op4.dat", &opis, std::nullopt},
        {"12_dan.dat", &przedrostek, 12},
        {"12_", &przedrostek, 12},
        {"12.dat", &przedrostek, std::nullopt},
        {"_12.dat", &przedrostek, std::nullopt},
        {"x12_dan.dat", &przedrostek, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idWNazwie(c.nazwa, *c.wzor), c.id) << c.nazwa;
}

// Every register's descriptions name its IDs; each folder is looked at as
// the tree spells it.
TEST(NazwyZId, TheHighestIdTheTreesNamesCarry)
{
    testing_support::TempDir dir;
    testing_support::makeDataTree(dir.path());
    // The description prefix "7_kh_op" is the only name here that the patterns from nazwyZId are
    // expected to match in this test.
    const testy::RejestrTestowy rodzaj(NazwyPlikow{"d.dat", "l.dat", "id.dat", "k.dat", "7_kh_op", "f.dat"});
    const auto wzory = rodzaj.nazwyZId(rodzaj.nazwyPlikow({}));
    // An empty tree carries no IDs, which gives 0 rather than a missing value.
    EXPECT_EQ(najwyzszeIdWNazwach(dir.path(), wzory), 0);
    // Only 7_kh_op_3.dat and 7_kh_op_11.DAT count: 8_kh_op_90 has another prefix, DANE/7_kh_op_80
    // lies in a folder the pattern does not name, and 7_kh_op_x has no digits, so the highest is
    // 11, taken from an upper-case name.
    for (const char* plik : {"OPISY/7_kh_op_3.dat", "OPISY/7_kh_op_11.DAT", "OPISY/8_kh_op_90.dat",
                             "DANE/7_kh_op_80.dat", "OPISY/7_kh_op_x.dat"})
        writeBytes(dir.path() + "/" + plik, "x");
    EXPECT_EQ(najwyzszeIdWNazwach(dir.path(), wzory), 11);
}

TEST_F(RejestrTest, NewCounterAndDataFiles)
{
    // With no counter file, one is created holding the 32-bit value 2, and licznik_id takes the
    // same value.
    EXPECT_TRUE(rejestr.utworzLicznikJesliBrak());
    EXPECT_EQ(fileBytes(dir.path() + "/ADMINI/7_id.dat"), std::string("\x02\0\0\0", 4));
    EXPECT_EQ(rejestr.licznik_id, 2);

    rejestr.biezacy_indeks = 5;
    // With no data file, one record is written: all zeros except its first two bytes.
    // biezacy_indeks goes from 5 to 0, so the current entry is that record.
    EXPECT_TRUE(rejestr.utworzDaneJesliBrak());
    std::string oczekiwane(1678, '\0');
    oczekiwane[0] = 1;
    oczekiwane[1] = '1';
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/7_d.dat"), oczekiwane);
    EXPECT_EQ(rejestr.biezacy_indeks, 0);
}

TEST_F(RejestrTest, ExistingFilesAreNeitherReadNorChanged)
{
    writeBytes(dir.path() + "/ADMINI/7_id.dat", std::string("\x09\0\0\0", 4));
    writeBytes(dir.path() + "/DANE/7_d.dat", "x");
    // Both calls return false when their file already exists, and neither reads it: licznik_id
    // stays 0 rather than taking the 9 stored in the counter.
    EXPECT_FALSE(rejestr.utworzLicznikJesliBrak());
    EXPECT_FALSE(rejestr.utworzDaneJesliBrak());
    EXPECT_EQ(rejestr.licznik_id, 0);
    EXPECT_EQ(fileBytes(dir.path() + "/ADMINI/7_id.dat"), std::string("\x09\0\0\0", 4));
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/7_d.dat"), "x");
}

TEST_F(RejestrTest, BuildListsEveryRecordInFileOrder)
{
    zapiszDane({wpis("1", "Alfa"), wpis("2", "Beta"), wpis("3", "Gamma")});
    // Bytes shorter than a record after the last whole one are ignored: three lines are built and
    // the list file gets only the three whole records.
    writeBytes(dir.path() + "/DANE/7_d.dat", fileBytes(dir.path() + "/DANE/7_d.dat") + "partial");
    LinieListy linie;
    rejestr.budujListe(linie, nullptr);
    ASSERT_EQ(linie.size(), 3u);
    EXPECT_EQ(rejestr.licznik_wpisow, 3);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(pozycjaZLinii(linie.linia(i)), static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(linie.linia(1).substr(0, 5), "Beta ");
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/7_l.dat"),
              bajty(wpis("1", "Alfa")) + bajty(wpis("2", "Beta")) + bajty(wpis("3", "Gamma")));
}

TEST_F(RejestrTest, FilteredBuildWritesOnlyListedRecords)
{
    zapiszDane({wpis("1", "Alfa"), wpis("2", "Beta"), wpis("3", "Gamma")});
    FiltrAdresowy filtr;
    filtr.teksty[1] = "Gam";
    LinieListy linie;

    // With filtr_aktywny at 0 the filter that is passed in is never consulted, so all three
    // records are listed.
    rejestr.budujListe(linie, &filtr); // filtr_aktywny = 0: no test made
    EXPECT_EQ(linie.size(), 3u);

    rejestr.filtr_aktywny = 1;
    rejestr.budujListe(linie, &filtr);
    ASSERT_EQ(linie.size(), 1u);
    // Only Gamma passes; its line keeps position 3 in the data file, not 1 in the list, and the
    // list file holds only its bytes.
    EXPECT_EQ(pozycjaZLinii(linie.linia(0)), 3);
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/7_l.dat"), bajty(wpis("3", "Gamma")));

    rejestr.wczytajZLinii(linie.linia(0));
    // Loading from a line goes by that position: position 3 becomes the zero-based index 2, for
    // both biezacy_indeks and wybrany_indeks, and the record is read from the data file.
    EXPECT_EQ(rejestr.biezacy_indeks, 2);
    EXPECT_EQ(rejestr.wybrany_indeks, 2);
    EXPECT_EQ(std::memcmp(rejestr.rekord.data(), bajty(wpis("3", "Gamma")).data(), 1678), 0);
}

TEST_F(RejestrTest, BuildDoesNotTouchTheLoadedEntry)
{
    zapiszDane({wpis("1", "Alfa"), wpis("2", "Beta")});
    rejestr.wczytajWpis(0);
    LinieListy linie;
    rejestr.budujListe(linie, nullptr);
    // The build reads through its own buffer, so rekord still holds Alfa, which was loaded before
    // the build.
    EXPECT_EQ(std::memcmp(rejestr.rekord.data(), bajty(wpis("1", "Alfa")).data(), 1678), 0);
}

TEST_F(RejestrTest, EveryViewWritesItsLinesByteForByte)
{
    // Fields at their capacity, stored length bytes above it (a damaged
    // file: read as the capacity), the bytes a longer earlier text left
    // behind a field's end, empty fields, Windows-1250 letters.
    const std::string pl = "\xA3\xF3" "d\x9F \xB9\xEA"; // "Łódź ąę"
    Tkontrahent_rec pelny{};
    pelny.id.setRaw("1");
    pelny.nazwa1.setRaw(pl + std::string(53, 'N'));
    pelny.numer.setRaw(std::string(20, 'K'));
    pelny.telefon.setRaw(std::string(40, 'T'));
    pelny.mail.setRaw(std::string(39, 'm') + "@");
    Tkontrahent_rec uszkodzony{};
    uszkodzony.id.setRaw("22");
    uszkodzony.nazwa1.setRaw(std::string(60, 'U'));
    uszkodzony.nazwa1.len = 255;
    uszkodzony.numer.setRaw(std::string(20, 'k'));
    uszkodzony.numer.len = 21;
    uszkodzony.telefon.setRaw(std::string(40, 't'));
    uszkodzony.telefon.len = 200;
    uszkodzony.mail.setRaw(std::string(40, 'e'));
    uszkodzony.mail.len = 41;
    Tkontrahent_rec krotki{};
    krotki.id.setRaw("333");
    krotki.nazwa1.setRaw("Dawna nazwa dluga");
    // The second setRaw stores a shorter text over the longer one, leaving its tail bytes in the
    // field; the views must stop at the stored length.
    krotki.nazwa1.setRaw(pl);
    krotki.numer.setRaw("KOD-1");
    krotki.telefon.setRaw("+48 1");
    krotki.mail.setRaw("a@b");
    Tkontrahent_rec pusty{};
    zapiszDane({pelny, uszkodzony, krotki, pusty});

    // The views cut the name at 35 bytes: pl is 7 bytes, so 28 N's fill it, and the damaged record
    // shows 35 U's even though its length byte says 255.
    const std::string n35 = pl + std::string(28, 'N'), u35(35, 'U');
    // Rows are views 1 to 5: the name alone, name and numer, numer then name, name and telefon,
    // name and mail. An empty record still gets the separating space in views 2 to 5, and the
    // damaged numer and mail show only their capacity, 20 and 40 bytes.
    const std::vector<std::vector<std::string>> teksty = {
        {n35, u35, pl, ""},
        {n35 + " " + std::string(20, 'K'), u35 + " " + std::string(20, 'k'), pl + " KOD-1", " "},
        {std::string(20, 'K') + " " + n35, std::string(20, 'k') + " " + u35, "KOD-1 " + pl, " "},
        {n35 + " " + std::string(40, 'T'), u35 + " " + std::string(40, 't'), pl + " +48 1", " "},
        {n35 + " " + std::string(39, 'm') + "@", u35 + " " + std::string(40, 'e'), pl + " a@b", " "},
    };
    const std::string dane = fileBytes(dir.path() + "/DANE/7_d.dat");
    for (int widok = 1; widok <= 5; ++widok) {
        rejestr.widok_listy = static_cast<std::uint8_t>(widok);
        LinieListy linie;
        rejestr.budujListe(linie, nullptr);
        ASSERT_EQ(linie.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string& tekst = teksty[static_cast<std::size_t>(widok - 1)][i];
            // Each line is the view text padded to 100 columns, then the 1-based position, padded
            // to 120; for example the second line has "2" in column 101 followed by 19 spaces.
            std::string linia = tekst + std::string(100 - tekst.size(), ' ') + std::to_string(i + 1);
            linia += std::string(120 - linia.size(), ' ');
            EXPECT_EQ(linie.linia(i), linia) << "view " << widok << ", line " << i + 1;
            const auto* rek = reinterpret_cast<const std::byte*>(dane.data()) + i * 1678;
            // tekstWidoku, applied to the raw record bytes, must give exactly the text the line
            // begins with.
            EXPECT_EQ(testy::tekstWidoku(rodzaj, rek, widok), tekst) << "view " << widok << ", line " << i + 1;
        }
        // With no filter, the list file is a byte copy of the data file whatever the view.
        EXPECT_EQ(fileBytes(dir.path() + "/DANE/7_l.dat"), dane) << "view " << widok;
        EXPECT_EQ(rejestr.wpisy_listy.size(), 4u);
    }
}

TEST_F(RejestrTest, LargeRegisterIsListedAcrossBlocks)
{
    std::vector<Tkontrahent_rec> wpisy;
    std::string oczekiwane;
    for (int i = 0; i < 1500; ++i) {
        wpisy.push_back(wpis(std::to_string(i + 1), "Firma " + std::to_string(i)));
        oczekiwane += bajty(wpisy.back());
    }
    zapiszDane(wpisy);
    rejestr.widok_listy = 3;
    LinieListy linie;
    rejestr.budujListe(linie, nullptr);
    // 1500 records of 1678 bytes span more than one block, yet every record is listed and the last
    // line still carries position 1500.
    ASSERT_EQ(linie.size(), 1500u);
    EXPECT_EQ(pozycjaZLinii(linie.linia(1499)), 1500);
    // View 3 puts numer first; numer is empty here, so the line starts with the separating space
    // and then the name.
    EXPECT_EQ(linie.linia(1499).substr(0, 10), " Firma 149");
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/7_l.dat"), oczekiwane);
}

TEST_F(RejestrTest, BuildsOfRegistersOfOtherRecordSizesFollowEachOther)
{
    // The builds keep their block buffer from one to the next; records of
    // 1950 bytes take blocks of 2048 (3.99 MB), more than address records
    // (2048 of 1678 bytes), over more than one block.
    class Rekordy : public RodzajRejestru {
    public:
        explicit Rekordy(std::size_t rozmiar) : rozmiar_(rozmiar) {}
        std::size_t rozmiarRekordu() const override { return rozmiar_; }
        NazwyPlikow nazwyPlikow(std::string_view) const override
        {
            return {"r.dat", "rl.dat", "ri.dat", "rk.dat", "r", "rf.dat"};
        }
        void wpiszTekstWidoku(const std::byte* rekord, int, TekstLinii& tekst) const override
        {
            // The view text is the record's last three bytes, where zbuduj writes a number from
            // 100 to 999.
            tekst.dopisz(std::string_view(reinterpret_cast<const char*>(rekord) + rozmiar_ - 3, 3));
        }

    private:
        std::size_t rozmiar_;
    };
    auto zbuduj = [&](std::size_t rozmiar, std::size_t ile) {
        Rekordy rodzaj_rekordow(rozmiar);
        Rejestr r(rodzaj_rekordow);
        r.katalog = dir.path();
        r.ustawNazwy(rodzaj_rekordow.nazwyPlikow(""));
        std::string dane;
        for (std::size_t i = 0; i < ile; ++i) {
            std::string rek(rozmiar, static_cast<char>('a' + i % 26));
            // The number runs 100 to 999 and repeats: i = 0 and i = 900 both give "100".
            rek.replace(rozmiar - 3, 3, std::to_string(100 + i % 900));
            dane += rek;
        }
        writeBytes(dir.path() + "/DANE/r.dat", dane);
        LinieListy linie;
        r.budujListe(linie, nullptr);
        ASSERT_EQ(linie.size(), ile);
        for (std::size_t i = 0; i < ile; i += 997)
            EXPECT_EQ(linie.linia(i), linia_listy(std::to_string(100 + i % 900), static_cast<std::int64_t>(i + 1)));
        EXPECT_EQ(fileBytes(dir.path() + "/DANE/rl.dat"), dane);
    };
    // Sizes alternate, 1678, 1950, 1678, and a build of three records follows, so each build must
    // size its blocks by its own record size whatever the previous build left.
    zbuduj(1678, 2100);
    zbuduj(1950, 2100);
    zbuduj(1678, 2100);
    zbuduj(1950, 3);
}

TEST_F(RejestrTest, ABuildSeesOneVersionWhileAnotherInstanceReplacesTheFile)
{
    // More than two blocks; after the first block has been read another
    // instance's delete renames a ten-entry file over the data file.
    std::vector<Tkontrahent_rec> wpisy;
    for (int i = 0; i < 1500; ++i)
        wpisy.push_back(wpis(std::to_string(i + 1), "Firma " + std::to_string(i)));
    zapiszDane(wpisy);
    // Podmiana replaces the data file on its first filter call, by writing a ten-record file and
    // renaming it over 7_d.dat, and passes every record.
    struct Podmiana : FiltrRekordow {
        std::string katalog;
        mutable bool zrobione = false;
        bool przepuszcza(const std::byte*) const override
        {
            if (!zrobione) {
                zrobione = true;
                std::string b;
                for (int i = 0; i < 10; ++i)
                    b += bajty(wpis(std::to_string(i + 1), "Nowa"));
                writeBytes(katalog + "/DANE/nowy.dat", b);
                std::filesystem::rename(katalog + "/DANE/nowy.dat", katalog + "/DANE/7_d.dat");
            }
            return true;
        }
    } podmiana;
    podmiana.katalog = dir.path();
    rejestr.filtr_aktywny = 1;
    LinieListy linie;
    rejestr.budujListe(linie, &podmiana);
    // The build keeps reading the file it opened, so it lists the 1500 old entries, not the ten
    // new ones, and najwyzsze_id is the highest ID among those old entries.
    EXPECT_EQ(linie.size(), 1500u);
    EXPECT_EQ(rejestr.wpisy_listy.size(), 1500u);
    EXPECT_EQ(rejestr.najwyzsze_id, 1500);
    EXPECT_EQ(pozycjaZLinii(linie.linia(1499)), 1500);
}

// Another instance builds the same list while this one is half-way (its
// first block in the list file): neither build fails, and the list file is
// one build's whole, never the other's emptied under this one's appends.
TEST_F(RejestrTest, TwoInstancesBuildingOneListTakeTurns)
{
    // More than one block of records, the second one paused on its first record.
    const std::size_t ile = 2 * platform::recordsPerBlock(sizeof(Tkontrahent_rec)) + 10;
    std::vector<Tkontrahent_rec> wpisy;
    std::string wszystkie;
    for (std::size_t i = 0; i < ile; ++i) {
        wpisy.push_back(wpis(std::to_string(i + 1), i < 3 ? "Alfa" : "Beta"));
        wszystkie += bajty(wpisy.back());
    }
    zapiszDane(wpisy);
    // Wstrzymany counts its calls from 0; on the call numbered na it signals stoi and blocks until
    // dalej is set, holding that build in the middle of its run.
    struct Wstrzymany : FiltrRekordow {
        std::size_t na = 0;
        std::shared_future<void> dalej;
        mutable std::size_t wywolan = 0;
        mutable std::promise<void> stoi;
        bool przepuszcza(const std::byte*) const override
        {
            if (wywolan++ == na) {
                stoi.set_value();
                dalej.wait();
            }
            return true;
        }
    };
    std::promise<void> dalej;
    Wstrzymany pierwszy;
    // With na equal to one block's record count, the pause falls on the first record of the second
    // block, after the first block has gone to the list file.
    pierwszy.na = platform::recordsPerBlock(sizeof(Tkontrahent_rec));
    pierwszy.dalej = dalej.get_future().share();
    auto stoi = pierwszy.stoi.get_future();
    FiltrAdresowy alfa;
    alfa.teksty[1] = "Alfa";

    auto buduj = [&](Rejestr& r, const FiltrRekordow& f, std::string& blad, std::atomic<bool>& koniec) {
        try {
            LinieListy linie;
            r.budujListe(linie, &f);
        } catch (const std::exception& e) {
            blad = e.what();
        }
        koniec = true;
    };
    // The second register shares the first one's files, but its filter lets through only the three
    // Alfa entries.
    Rejestr drugi(rodzaj);
    drugi.katalog = dir.path();
    drugi.ustawNazwy(rodzaj.nazwyPlikow("7"));
    rejestr.filtr_aktywny = 1;
    drugi.filtr_aktywny = 1;
    std::string blad1, blad2;
    std::atomic<bool> koniec1 = false, koniec2 = false;
    std::thread a([&] { buduj(rejestr, pierwszy, blad1, koniec1); });
    stoi.wait();
    std::thread b([&] { buduj(drugi, alfa, blad2, koniec2); });
    // The other build either ran through meanwhile or waits for this one.
    const std::string lista = dir.path() + "/DANE/7_l.dat";
    // waitUntil gives the second build time either to finish or to be seen waiting on the list
    // file's lock before the first build is released.
    EXPECT_TRUE(testing_support::waitUntil([&] { return koniec2 || testing_support::lockAwaited(lista); }));
    dalej.set_value();
    a.join();
    b.join();
    EXPECT_EQ(blad1, "");
    EXPECT_EQ(blad2, "");
    // Each build counts only its own entries: all of them for the first, the three Alfa ones for
    // the second.
    EXPECT_EQ(rejestr.licznik_wpisow, static_cast<std::int32_t>(ile));
    EXPECT_EQ(drugi.licznik_wpisow, 3);
    const std::string plik = fileBytes(lista);
    const std::string tylko_alfa = wszystkie.substr(0, 3 * sizeof(Tkontrahent_rec));
    // The build that waited wrote last (both are whole; sizes, not megabytes, on a failure).
    EXPECT_EQ(plik.size(), tylko_alfa.size());
    EXPECT_TRUE(plik == tylko_alfa);
}

TEST_F(RejestrTest, ListedEntriesAreReadFromTheDataFileByTheirIds)
{
    zapiszDane({wpis("1", "Alfa"), wpis("2", "Beta"), wpis("3", "Gamma"), wpis("4", "Delta")});
    // Read a record at a time and in blocks, the same entries.
    auto nazwy = [](const WpisyListy& w) {
        std::vector<std::string> n, b;
        w.dlaKazdego([&](const std::byte* r) { n.push_back(naglowek(r).nazwa1.get()); });
        w.dlaKazdegoBlokami([&](const std::byte* r) { b.push_back(naglowek(r).nazwa1.get()); });
        EXPECT_EQ(n, b);
        return n;
    };
    struct BezAlfy : FiltrRekordow {
        bool przepuszcza(const std::byte* r) const override { return naglowek(r).nazwa1.get() != "Alfa"; }
    } bez_alfy;
    rejestr.filtr_aktywny = 1;
    LinieListy linie;
    rejestr.budujListe(linie, &bez_alfy);
    // Alfa is filtered out, so the list holds Beta, Gamma and Delta, in data-file order.
    ASSERT_EQ(rejestr.wpisy_listy.size(), 3u);

    // Another instance builds its own list: the shared list file holds one entry.
    Rejestr drugi(rodzaj);
    drugi.katalog = dir.path();
    drugi.ustawNazwy(rodzaj.nazwyPlikow("7"));
    FiltrAdresowy gamma;
    gamma.teksty[1] = "Gam";
    drugi.filtr_aktywny = 1;
    LinieListy inne;
    drugi.budujListe(inne, &gamma);
    // The second build replaced the shared list file with Gamma alone, yet rejestr's wpisy_listy
    // still yields all three, so it does not read its entries from the list file.
    ASSERT_EQ(fileBytes(dir.path() + "/DANE/7_l.dat"), bajty(wpis("3", "Gamma")));
    EXPECT_EQ(nazwy(rejestr.wpisy_listy), (std::vector<std::string>{"Beta", "Gamma", "Delta"}));

    // It changes Gamma in place, then sorts and deletes: the list's entries
    // are found where they stand now, in list order, a deleted one left out.
    Tkontrahent_rec g = wpis("3", "Gamma bis");
    // Beta is gone, Gamma now stands second with a new name, Delta is first and Alfa last; the
    // list still yields Gamma bis before Delta, its own order, and drops Beta.
    zapiszDane({wpis("4", "Delta"), g, wpis("1", "Alfa")});
    EXPECT_EQ(nazwy(rejestr.wpisy_listy), (std::vector<std::string>{"Gamma bis", "Delta"}));
    // Every record of the file, by position, while nothing moved.
    EXPECT_EQ(nazwy(WpisyListy::calegoPliku(dir.path() + "\\DANE\\7_d.dat", sizeof(Tkontrahent_rec))),
              (std::vector<std::string>{"Delta", "Gamma bis", "Alfa"}));
}

// Entries sharing an ID: a listed one is known by its bytes as listed, as
// a save finds the loaded entry, never by the ID another entry carries too.
TEST_F(RejestrTest, ListedEntriesSharingAnIdAreFoundAsListed)
{
    // x and y share ID 7, while z and w each carry an ID of their own.
    const std::string z = bajty(wpis("9", "Zeta")), x = bajty(wpis("7", "Iks")), y = bajty(wpis("7", "Igrek")),
                      w = bajty(wpis("8", "Wu"));
    auto nazwy = [](const WpisyListy& l) {
        std::vector<std::string> n, b;
        l.dlaKazdego([&](const std::byte* r) { n.push_back(naglowek(r).nazwa1.get()); });
        l.dlaKazdegoBlokami([&](const std::byte* r) { b.push_back(naglowek(r).nazwa1.get()); });
        EXPECT_EQ(n, b);
        return n;
    };
    struct Case {
        const char* opis;
        std::string potem; // the data file as another instance left it
        std::vector<std::string> wynik;
    };
    const Case cases[] = {
        {"as built", z + x + y + w, {"Iks"}},
        {"sorted: the other of its ID in its place", z + y + w + x, {"Iks"}},
        {"sorted: it first", x + w + y + z, {"Iks"}},
        {"an earlier entry deleted", x + y + w, {"Iks"}},
        {"deleted: the other of its ID in its place", z + y + w, {}},
        {"deleted: the other of its ID elsewhere", y + z + w, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        // Each case starts over from a list built by the helper over z, x, y and w; the as-built
        // case shows that it lists only x.
        ASSERT_TRUE(testy::listaXPoSortowaniu(rejestr, {z, x, y, w}));
        // idWspolne is true for x, whose ID y also carries, and false for z, whose ID is unique.
        EXPECT_TRUE(rejestr.wpisy_listy.idWspolne(reinterpret_cast<const std::byte*>(x.data())));
        EXPECT_FALSE(rejestr.wpisy_listy.idWspolne(reinterpret_cast<const std::byte*>(z.data())));
        writeBytes(dir.path() + "/DANE/7_d.dat", c.potem);
        // x is found wherever it moves, by its bytes; once x is deleted, y is not taken for it
        // even though it carries ID 7, and the result is empty.
        EXPECT_EQ(nazwy(rejestr.wpisy_listy), c.wynik);
    }
    // The whole list: each of the two found as listed, wherever they stand.
    zapiszDane({wpis("9", "Zeta"), wpis("7", "Iks"), wpis("7", "Igrek"), wpis("8", "Wu")});
    LinieListy linie;
    rejestr.budujListe(linie, nullptr);
    writeBytes(dir.path() + "/DANE/7_d.dat", y + w + x + z);
    // A list of all four finds each entry by its listed bytes after the file is reordered and
    // still yields them in list order, so Iks and Igrek are not confused.
    EXPECT_EQ(nazwy(rejestr.wpisy_listy), (std::vector<std::string>{"Zeta", "Iks", "Igrek", "Wu"}));
    // IDs told apart as the list compares them: "07" is not "7".
    zapiszDane({wpis("7", "Iks"), wpis("07", "Zero siedem"), wpis("1", "Jeden")});
    rejestr.budujListe(linie, nullptr);
    // After a rebuild over "7", "07" and "1", no other entry shares x's ID, because the IDs are
    // compared as text.
    EXPECT_FALSE(rejestr.wpisy_listy.idWspolne(reinterpret_cast<const std::byte*>(x.data())));
}

// The refused save of an entry whose ID another entry shares: it points at
// the entry that was loaded, where it can be told, or at none.
TEST_F(RejestrTest, ARefusedSaveNeverPointsAtAnotherEntryOfItsId)
{
    const std::string z = bajty(wpis("9", "Zeta")), x = bajty(wpis("7", "Iks")), y = bajty(wpis("7", "Igrek")),
                      w = bajty(wpis("8", "Wu"));
    Tkontrahent_rec zmieniony = wpis("7", "Iks");
    zmieniony.nazwa2.set("saved by the other");
    const std::string x2 = bajty(zmieniony);
    struct Case {
        const char* opis;
        std::string przed; // the data file when the list was built
        std::string potem; // as another instance left it
        // wynik is what zapiszZmienionyWpis returns; wybrany is the wybrany_indeks it leaves.
        WynikZapisu wynik;
        std::int32_t wybrany;
    };
    // When x is gone or changed while another entry carries ID 7, the result is niepewny and the
    // selection stays at 1, the loaded entry's place. When the ID is unique, the changed copy is
    // found, zmieniony with index 2 where x2 now stands, or the entry is reported as deleted.
    const Case cases[] = {
        {"deleted, the other of its ID in its place", z + x + y + w, z + y + w, WynikZapisu::niepewny, 1},
        {"deleted, the other of its ID elsewhere", z + x + y + w, y + z + w, WynikZapisu::niepewny, 1},
        {"saved by the other, then sorted", z + x + y + w, z + y + w + x2, WynikZapisu::niepewny, 1},
        {"saved by the other, its ID its own", z + x + w, w + z + x2, WynikZapisu::zmieniony, 2},
        {"deleted, its ID its own", z + x + w, z + w, WynikZapisu::usuniety, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        writeBytes(dir.path() + "/DANE/7_d.dat", c.przed);
        LinieListy linie;
        rejestr.budujListe(linie, nullptr);
        rejestr.wczytajWpis(1);
        ASSERT_EQ(naglowek(rejestr.rekord.data()).nazwa1.get(), "Iks");
        writeBytes(dir.path() + "/DANE/7_d.dat", c.potem);
        // An edit is typed into the loaded record so a save has something to write; each outcome
        // refuses it, and the data file stays as the other instance left it.
        rejestr.rekordJako<Tkontrahent_rec>().nazwa1.set("typed");
        EXPECT_EQ(zapiszZmienionyWpis(rejestr), c.wynik);
        EXPECT_EQ(rejestr.wybrany_indeks, c.wybrany);
        EXPECT_EQ(fileBytes(dir.path() + "/DANE/7_d.dat"), c.potem) << "nothing written";
    }
}

// The list file is never written through: one that is another name of the
// data file (a hard link) is made anew, and the data file keeps every entry.
TEST_F(RejestrTest, AListFileLinkedToAnotherFileIsMadeAnew)
{
    zapiszDane({wpis("1", "Alfa"), wpis("2", "Beta"), wpis("3", "Gamma")});
    const std::string dane = fileBytes(dir.path() + "/DANE/7_d.dat");
    const std::string lista = dir.path() + "/DANE/7_l.dat";
    // The list name becomes a hard link to the data file, so writing through the list name would
    // rewrite the data file.
    ASSERT_EQ(::link((dir.path() + "/DANE/7_d.dat").c_str(), lista.c_str()), 0);
    struct BezBety : FiltrRekordow {
        bool przepuszcza(const std::byte* r) const override { return naglowek(r).nazwa1.get() != "Beta"; }
    } bez_bety;
    rejestr.filtr_aktywny = 1;
    LinieListy linie;
    rejestr.budujListe(linie, &bez_bety);
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/7_d.dat"), dane);
    EXPECT_EQ(fileBytes(lista), bajty(wpis("1", "Alfa")) + bajty(wpis("3", "Gamma")));
    EXPECT_EQ(linie.size(), 2u);
    // A link count back at 1 shows that the list name now points to a new file and the data file
    // was never written through it.
    EXPECT_EQ(std::filesystem::hard_link_count(dir.path() + "/DANE/7_d.dat"), 1u);
}

// A list file another user left read-only in a folder this user may write
// (a shared tree): the build makes it anew and lists every entry; where it
// cannot, the error names the file.
TEST_F(RejestrTest, AListFileThisUserMayNotWriteIsMadeAnewOrNamed)
{
    zapiszDane({wpis("1", "Alfa"), wpis("2", "Beta")});
    const std::string lista = dir.path() + "/DANE/7_l.dat";
    writeBytes(lista, "root's list");
    // The list is left 0644 and owned by the running user, while DANE is opened to 0777, so the
    // second user cannot write the file but may create and rename files in the folder.
    ASSERT_EQ(::chmod(lista.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod((dir.path() + "/DANE").c_str(), 0777), 0);
    ASSERT_EQ(::chmod((dir.path() + "/DANE/7_d.dat").c_str(), 0644), 0);
    auto buduj = [&] {
        return testing_support::outcome([&] {
            LinieListy linie;
            rejestr.budujListe(linie, nullptr);
            if (linie.size() != 2)
                throw std::runtime_error(std::to_string(linie.size()) + " lines");
        });
    };
    // asSecondUser returns nothing when no second user can be taken on; otherwise it returns the
    // build's error text, which is empty on success.
    const auto drugi = testing_support::asSecondUser(buduj);
    if (!drugi)
        GTEST_SKIP() << "a file read-only to a user needs a second user, so root";
    EXPECT_EQ(*drugi, "");
    // The second user's build replaced the file; with no filter its content equals the data file.
    EXPECT_EQ(fileBytes(lista), fileBytes(dir.path() + "/DANE/7_d.dat"));
    // Neither the file nor the folder may be written.
    writeBytes(lista, "root's list");
    // With the file owned by root and DANE at 0755, the second user can neither write the list nor
    // make a new one, so the build fails with a message naming the list path and the old list
    // stays.
    ASSERT_EQ(::chown(lista.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod((dir.path() + "/DANE").c_str(), 0755), 0);
    EXPECT_EQ(*testing_support::asSecondUser(buduj), "File access denied: \"" + lista + "\"");
    EXPECT_EQ(fileBytes(lista), "root's list");
}

TEST_F(RejestrTest, PositionOutsideTheFileLoadsNothing)
{
    zapiszDane({wpis("1", "Alfa"), wpis("2", "Beta")});
    rejestr.wczytajWpis(1);
    const auto przed = rejestr.rekord;
    // Position 3 lies past the two records, a line of spaces has no position, and 0 comes before
    // the 1-based first; each fails with the read-beyond-end error and leaves the loaded entry and
    // index as they were.
    for (std::string linia : {linia_listy("x", 3), std::string(120, ' '), linia_listy("x", 0)}) {
        try {
            rejestr.wczytajZLinii(linia);
            ADD_FAILURE() << "loaded from " << linia;
        } catch (const platform::IoError& e) {
            EXPECT_STREQ(e.what(), "Read beyond end of file");
        }
        EXPECT_EQ(rejestr.biezacy_indeks, 1);
        EXPECT_EQ(rejestr.rekord, przed);
    }
}

TEST_F(RejestrTest, MissingDataFileFailsTheBuild)
{
    writeBytes(dir.path() + "/DANE/7_l.dat", "old");
    LinieListy linie;
    // With no data file the build throws, and the list file has already been emptied by then.
    EXPECT_THROW(rejestr.budujListe(linie, nullptr), platform::IoError);
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/7_l.dat"), "");
}

TEST_F(RejestrTest, DescriptionNameOnlyFromDigits)
{
    // The description path is OPISY, the register prefix, "_op_" and the ID; an empty ID still
    // gives a name, while an ID with anything but digits gives none.
    EXPECT_EQ(rejestr.sciezkaOpisu("12"), dir.path() + "\\OPISY\\7_op_12.dat");
    EXPECT_EQ(rejestr.sciezkaOpisu(""), dir.path() + "\\OPISY\\7_op_.dat");
    EXPECT_EQ(rejestr.sciezkaOpisu("..\\..\\x"), std::nullopt);
}
