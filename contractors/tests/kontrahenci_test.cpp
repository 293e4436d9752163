// The contractor register's core: file names, title, the description
// criterion of its filter and the ID counter panel's value.
#include "contractors/kontrahenci.h"
#include "register/tests/wspolne_id.h"
#include "register/wydruki.h"

#include "platform/cp1250.h"
#include "platform/io_error.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kontrahenci {
namespace {

using rejestr::Tkontrahent_rec;
using testing_support::fileBytes;
using testing_support::writeBytes;

TEST(RejestrKontrahentowTest, EveryFileIsNamedAfterTheCustomerId)
{
    const RejestrKontrahentow r;
    const rejestr::NazwyPlikow n = r.nazwyPlikow("12");
    EXPECT_EQ(n.plik_danych, "12_kh.dat");
    EXPECT_EQ(n.plik_listy, "12_kh_lis.dat");
    EXPECT_EQ(n.plik_licznika, "12_kh_id.dat");
    EXPECT_EQ(n.kat_plik, "12_kh_kat.dat");
    EXPECT_EQ(n.prefiks_opisu, "12_kh_op");
    EXPECT_EQ(n.plik_czcionki_listy, "12_kh_fon.dat");
    // Without an ID the names have no prefix.
    EXPECT_EQ(r.nazwyPlikow("").plik_danych, "_kh.dat");
    EXPECT_EQ(r.nazwyPlikow("").plik_licznika, "_kh_id.dat");
    // The record size is checked next to the names that the same register reports.
    EXPECT_EQ(r.rozmiarRekordu(), 1678u);
}

TEST(RejestrKontrahentowTest, TitleHasTheFiveNameWords)
{
    struct P {
        std::vector<std::string> argumenty;
        std::string tytul;
    };
    // The first argument is the customer ID and the title takes exactly the five words after it,
    // joined by single blanks. "Gdańsk" and "Oliwa", the sixth and seventh words, are dropped.
    // "Alfa" alone gives "Alfa" followed by four blanks, one between each of the five words. An
    // empty argument list gives the same title as an ID with no words.
    const P przypadki[] = {
        {{"12", "Hurtownia", "Zorza", "sp.", "z", "o.o.", "Gdańsk", "Oliwa"},
         "Baza kontrahentów Hurtownia Zorza sp. z o.o."},
        {{"12", "Alfa"}, "Baza kontrahentów Alfa    "},
        {{"17"}, "Baza kontrahentów     "},
        {{}, "Baza kontrahentów     "},
    };
    for (const P& p : przypadki)
        EXPECT_EQ(tytulOkna(rejestr::czytajArgumentyKlienta(p.argumenty)), p.tytul) << p.tytul;
}

TEST(RejestrKontrahentowTest, CounterPanelReadsTheLeadingWholeNumber)
{
    struct P {
        const char* tekst;
        std::optional<std::int32_t> wartosc;
    };
    // One sign is accepted after leading blanks, and digits are read up to the first other
    // character, so "007" reads 7 and "1 2" stops at the blank. Text with no digits gives 0. A
    // value outside the 32-bit signed range gives no value at all rather than a wrapped one.
    const P przypadki[] = {
        {"25", 25},           {" 12x", 12},         {"", 0},
        {"abc", 0},           {"   ", 0},           {"-5", -5},
        {"+7", 7},            {"-", 0},             {"007", 7},
        {"1 2", 1},           {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const P& p : przypadki)
        EXPECT_EQ(liczbaZTekstu(p.tekst), p.wartosc) << "\"" << p.tekst << "\"";
}

class OpisTest : public testing_support::TempDirTest {
protected:
    void SetUp() override { testing_support::makeDataTree(dir.path()); }
    // Sets only the description criterion. The text is converted from UTF-8 to CP1250 so that it
    // matches the stored files byte for byte.
    FiltrKontrahentow filtr(const std::string& opis) const
    {
        FiltrKontrahentow f;
        f.opis = platform::utf8ToCp1250(opis);
        f.katalog = dir.path();
        f.prefiks_opisu = "12_kh_op";
        return f;
    }
    // Only the ID reaches the description criterion, and every other field is zeroed.
    static Tkontrahent_rec wpis(const std::string& id)
    {
        Tkontrahent_rec r{};
        r.id.set(id);
        return r;
    }
};

TEST_F(OpisTest, DescriptionCriterionSearchesTheDescriptionLineByLine)
{
    writeBytes("OPISY/12_kh_op_1.dat", "Kontakt od 2019\r\nUmowa serwisowa\r\n");
    writeBytes("OPISY/12_kh_op_2.dat", "Serwis\r\n");
    writeBytes("OPISY/12_kh_op_3.dat", "umowa na ser\r\nwis\r\n");
    writeBytes("OPISY/12_kh_op_4.dat", "pierwsza\nserwis bez CR");
    writeBytes("OPISY/12_kh_op_5.dat", platform::utf8ToCp1250("Siedziba w Łodzi\r\n"));
    // Another customer's description of the same contractor ID.
    writeBytes("OPISY/13_kh_op_6.dat", "serwis\r\n");
    struct P {
        const char* opis;
        const char* id;
        bool przechodzi;
    };
    // The file read is OPISY/<prefix>_<id>.dat, and the criterion must appear, in exact case,
    // within one line. "2019\r\nUmowa" fails on file 1 even though those bytes are in it. "ser"
    // and "wis" fail on file 3 because a line break splits them.
    const P przypadki[] = {
        {"serwis", "1", true},   // inside a line
        {"serwis", "2", false},  // exact case
        {"serwis", "3", false},  // split over a line break
        {"serwis", "4", true},   // LF line ends, last line without an end
        {"serwis", "7", false},  // no description file
        {"serwis", "6", false},  // only another customer's file
        {"Łodzi", "5", true},    // compared in the stored code page
        {"", "7", true},         // empty criterion: no file needed
        {"Kontakt", "1", true},
        {"2019\r\nUmowa", "1", false},
    };
    for (const P& p : przypadki)
        EXPECT_EQ(filtr(p.opis).dodatkoweKryterium(wpis(p.id)), p.przechodzi) << p.opis << " / " << p.id;
}

TEST_F(OpisTest, AnIdThatIsNotDigitsNeverNamesAFile)
{
    writeBytes("OPISY/12_kh_op_x.dat", "serwis\r\n");
    // A file named 12_kh_op_x.dat exists, yet the ID "x" still fails. No file name is formed from
    // an ID that is not all digits, which also keeps "../" and blanks out of the path.
    for (const char* id : {"x", "../12_kh_op_1", "1 2", "-1"})
        EXPECT_FALSE(filtr("serwis").dodatkoweKryterium(wpis(id))) << id;
}

TEST_F(OpisTest, AFolderInPlaceOfTheDescriptionCountsAsMissing)
{
    std::filesystem::create_directories(dir.path() + "/OPISY/12_kh_op_8.dat");
    // A directory standing at the file's path fails the criterion instead of throwing.
    EXPECT_FALSE(filtr("serwis").dodatkoweKryterium(wpis("8")));
}

class LicznikTest : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        testing_support::makeDataTree(dir.path());
        r.katalog = dir.path();
        r.ustawNazwy(RejestrKontrahentow().nazwyPlikow("12"));
    }
    // Recreates DANE/12_kh.dat with one record per given ID, with all other fields zeroed.
    void dane(const std::vector<std::string>& idy)
    {
        std::vector<Tkontrahent_rec> wpisy;
        for (const std::string& id : idy) {
            Tkontrahent_rec w{};
            w.id.set(id);
            wpisy.push_back(w);
        }
        platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create(wpisy);
    }
    // rodzaj is declared before r because r is built from it, and members are constructed in
    // declaration order.
    RejestrKontrahentow rodzaj;
    rejestr::Rejestr r{rodzaj};
};

TEST_F(LicznikTest, HighestIdCountsOnlyDigitIds)
{
    // "0012" counts as 12, while "x9" and the empty ID are skipped. A data file with no all-digit
    // ID gives 0.
    dane({"1", "7", "x9", "", "3", "0012"});
    EXPECT_EQ(najwyzszyIdWBazie(r), 12);
    dane({"", "abc"});
    EXPECT_EQ(najwyzszyIdWBazie(r), 0);
}

TEST_F(LicznikTest, CounterTakesOnlyAValueAboveEveryIdInUse)
{
    dane({"1", "7", "3"});
    // The counter file and licznik_id both start at 8, and 7 is the highest ID in the data.
    writeBytes("ADMINI/12_kh_id.dat", std::string("\x08\0\0\0", 4));
    r.licznik_id = 8;
    // Any value not above 7 is refused. The call returns 7, the highest ID in use, and neither the
    // file nor licznik_id changes.
    for (std::int32_t w : {7, 3, 0, -5}) {
        EXPECT_EQ(ustawLicznik(r, w), 7) << w;
        EXPECT_EQ(fileBytes("ADMINI/12_kh_id.dat"), std::string("\x08\0\0\0", 4)) << w;
        EXPECT_EQ(r.licznik_id, 8);
    }
    // An accepted value returns no value and updates both the file and licznik_id. 8 is accepted
    // after 25, so the counter may be lowered as long as it stays above every ID.
    EXPECT_EQ(ustawLicznik(r, 25), std::nullopt);
    EXPECT_EQ(fileBytes("ADMINI/12_kh_id.dat"), std::string("\x19\0\0\0", 4));
    EXPECT_EQ(r.licznik_id, 25);
    EXPECT_EQ(ustawLicznik(r, 8), std::nullopt);
    EXPECT_EQ(fileBytes("ADMINI/12_kh_id.dat"), std::string("\x08\0\0\0", 4));
}

TEST_F(LicznikTest, MissingDataFileIsAnError)
{
    // Without the data file the highest ID cannot be found, so the call throws and no bytes reach
    // the counter file.
    EXPECT_THROW(ustawLicznik(r, 5), platform::IoError);
    EXPECT_EQ(fileBytes("ADMINI/12_kh_id.dat"), "");
}

// Contractors sharing an ID, as an old or copied tree may hold them: the
// list printouts print the contractor the list shows, not the other of its
// ID that another instance's sort put in its place.
TEST_F(LicznikTest, TheListPrintoutsPrintTheListedContractorWhoseIdAnotherShares)
{
    const auto teksty = rejestr::testy::wydrukiAdresoweWspolnegoId(rodzaj, dir.path(), "1", rejestr::WydrukiAdresowe());
    // Checked first so that an empty printout cannot let the "Igrek" check pass on its own.
    ASSERT_FALSE(teksty.empty());
    EXPECT_TRUE(rejestr::testy::drukuje(teksty, "Iks"));
    EXPECT_FALSE(rejestr::testy::drukuje(teksty, "Igrek"));
}

} // namespace
} // namespace kontrahenci
