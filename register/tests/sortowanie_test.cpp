#include "register/sortowanie.h"
#include "register/tests/rejestr_testowy.h"

#include "platform/collation.h"
#include "platform/cp1250.h"
#include "platform/io_error.h"
#include "platform/testing/temp_dir.h"
#include "register/adresowy.h"
#include "register/opis.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <cstring>
#include <gtest/gtest.h>

using namespace rejestr;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

const testy::RejestrTestowy rodzaj;

// An address record whose every byte is first filled from its number, so
// `rezerwa`, the flags and the text tails differ from record to record; then
// the sort field (1 nazwa1, 2 nazwa2, 3 data, 4 numer) gets `tekst` and the
// other head fields a text of their own.
std::string rekord(std::size_t nr, int pole, const std::string& tekst)
{
    Tkontrahent_rec rek;
    auto* b = reinterpret_cast<unsigned char*>(&rek);
    for (std::size_t i = 0; i < sizeof rek; ++i)
        b[i] = static_cast<unsigned char>(nr * 31 + i * 7 + 1);
    rek.id.set(std::to_string(nr + 1));
    platform::ShortString<60>* nazwy[] = {&rek.nazwa1, &rek.nazwa2};
    for (int p = 1; p <= 2; ++p)
        nazwy[p - 1]->set(p == pole ? tekst : "inna " + std::to_string(nr));
    rek.data.set(pole == 3 ? tekst : "x" + std::to_string(nr));
    rek.numer.set(pole == 4 ? tekst : "y" + std::to_string(nr));
    return std::string(reinterpret_cast<const char*>(&rek), sizeof rek);
}

// The IDs of a file's records in order: a readable account of a sequence.
std::vector<std::string> idy(const std::string& bajty)
{
    std::vector<std::string> wynik;
    for (std::size_t od = 0; od + sizeof(Tkontrahent_rec) <= bajty.size(); od += sizeof(Tkontrahent_rec))
        wynik.push_back(naglowek(reinterpret_cast<const std::byte*>(bajty.data() + od)).id.get());
    return wynik;
}

// The file holds exactly `oczekiwane`; on a difference the IDs tell which.
void takieSame(const std::string& plik, const std::string& oczekiwane)
{
    std::string bajty = fileBytes(plik);
    EXPECT_EQ(idy(bajty), idy(oczekiwane)) << plik;
    EXPECT_TRUE(bajty == oczekiwane) << plik << ": the records are not whole";
}

class Sortowanie : public testing_support::TempDirTest {
protected:
    Sortowanie() : r(rodzaj)
    {
        dir.mkdirs({"DANE"});
        r.katalog = dir.path();
        r.ustawNazwy(rodzaj.nazwyPlikow(""));
    }
    Rejestr r;
};

} // namespace

TEST(LiniaSortowania, TextFromColumnOneAndPositionFromColumnEighty)
{
    EXPECT_EQ(liniaSortowania("Alfa", 9), "Alfa" + std::string(75, ' ') + "9");
    EXPECT_EQ(liniaSortowania("", 123456), std::string(79, ' ') + "123456");
    // Columns count characters, not UTF-8 bytes.
    EXPECT_EQ(liniaSortowania("Łódź", 10), "Łódź" + std::string(75, ' ') + "10");
}

TEST(LiniaSortowania, FieldNamesAndQuestion)
{
    Rejestr r(rodzaj);
    EXPECT_EQ(pytanieSortowania(r), "Sortować dane w/g pola Nazwa ?");
    const char* nazwy[] = {"Nazwa I", "Nazwa II", "Data", "Kod"};
    for (int pole = 4; pole >= 1; --pole) {
        wybierzPoleSortowania(r, pole);
        EXPECT_EQ(r.pole_sortowania, pole);
        EXPECT_EQ(r.nazwa_pola_sortowania, nazwy[pole - 1]);
    }
    EXPECT_EQ(pytanieSortowania(r), "Sortować dane w/g pola Nazwa I ?");
}

TEST_F(Sortowanie, OrderOfEveryFieldBothWaysAndTheRecordsWhole)
{
    struct Case {
        const char* opis;
        int pole;
        std::vector<std::string> teksty;   // the sort field in file order
        std::vector<std::size_t> rosnaco;  // old 0-based positions, ascending
    };
    std::vector<std::string> rowne(11, "Nowak");
    const Case cases[] = {
        {"letter case does not decide", 1, {"beta", "Alfa", "alfa2"}, {1, 2, 0}},
        {"Polish letters after their base letters", 1,
         {"żaba", "Źródło", "zebra", "łoś", "Lis", "ćma", "Cyk", "ów", "oz", "ąb", "az"},
         {10, 9, 6, 5, 4, 3, 8, 7, 2, 1, 0}},
        {"blanks before letters and digits, a text before its longer forms", 2,
         {"Kowalski Jan", "Kowal", "Kowal Jan", "", "Kowalska", " Zet", "Kowal1"},
         {3, 5, 1, 2, 6, 4, 0}},
        {"equal names: positions compared as text", 1, rowne, {0, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"equal but for case or accent: the position decides", 1,
         {"x", "Café", "cafe", "CAFE", "x", "x", "x", "x", "Nowak", "nowak", "x"},
         {1, 2, 3, 9, 8, 0, 10, 4, 5, 6, 7}},
        {"dates as text, the empty one first", 3, {"2023-05-01", "", "2022-12-31", "2023-01-15"}, {1, 2, 3, 0}},
        {"codes as text, not numbers", 4, {"10", "9", "100", "011"}, {3, 0, 2, 1}},
        {"one entry", 1, {"Jedyny"}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        std::vector<std::string> stare;
        std::string plik;
        for (std::size_t i = 0; i < c.teksty.size(); ++i) {
            stare.push_back(rekord(i, c.pole, c.teksty[i]));
            plik += stare.back();
        }
        std::string rosnaco, malejaco;
        for (std::size_t i : c.rosnaco)
            rosnaco += stare[i];
        for (auto it = c.rosnaco.rbegin(); it != c.rosnaco.rend(); ++it)
            malejaco += stare[*it];

        wybierzPoleSortowania(r, c.pole);
        writeBytes("DANE/d.dat", plik);
        sortujDane(r, false);
        takieSame("DANE/d.dat", rosnaco);
        takieSame("DANE/spis.bak", rosnaco);

        writeBytes("DANE/d.dat", plik);
        sortujDane(r, true);
        takieSame("DANE/d.dat", malejaco);
        takieSame("DANE/spis.bak", rosnaco); // the scratch file keeps the ascending order
    }
}

TEST_F(Sortowanie, ManyBlocksInTheOrderOfTheWholeKeys)
{
    // More records than one read block, names repeating so that ties on the
    // position text span blocks.
    const char* imiona[] = {"Zofia", "adam", "Ądam", "Ewa", "ewa", "Łucja", "Lucjan", "Ola"};
    const std::size_t liczba = 1500;
    std::string plik;
    std::vector<std::string> stare;
    for (std::size_t i = 0; i < liczba; ++i) {
        stare.push_back(rekord(i, 1, std::string(imiona[(i * 5) % 8]) + (i % 3 ? "" : " Nowak")));
        plik += stare.back();
    }
    writeBytes("DANE/d.dat", plik);

    std::vector<std::uint32_t> kolejnosc = kolejnoscSortowania(r, 1);
    ASSERT_EQ(kolejnosc.size(), liczba);
    auto klucz = [&](std::uint32_t p) {
        return liniaSortowania(naglowek(reinterpret_cast<const std::byte*>(stare[p].data())).nazwa1.get(), p + 1);
    };
    for (std::size_t k = 1; k < liczba; ++k)
        ASSERT_LT(platform::collate(klucz(kolejnosc[k - 1]), klucz(kolejnosc[k])), 0) << k;
    std::vector<std::uint32_t> posortowane = kolejnosc;
    std::sort(posortowane.begin(), posortowane.end());
    for (std::uint32_t p = 0; p < liczba; ++p)
        ASSERT_EQ(posortowane[p], p);
}

TEST_F(Sortowanie, ManyBlocksBackAndForthPutEveryRecordInItsPlace)
{
    // More records than two blocks of the rewrite, in no order, the names
    // primary-distinct. Sorted up, down and up again: the last sort reads a
    // register that lies the other way round.
    const char* slowa[] = {"Łoś", "Lis", "żubr", "Ćma", "zając", "Ąb", "Kowal", "ósemka"};
    const std::size_t liczba = 4500;
    std::uint32_t los = 2026;
    std::vector<std::string> teksty, stare;
    std::string plik;
    for (std::size_t i = 0; i < liczba; ++i) {
        los = los * 1103515245u + 12345u;
        teksty.push_back(std::string(slowa[(los >> 16) % 8]) + " " + std::to_string((i * 7919) % liczba));
        stare.push_back(rekord(i, 1, teksty.back()));
        plik += stare.back();
    }
    std::vector<std::size_t> wzor(liczba);
    for (std::size_t p = 0; p < liczba; ++p)
        wzor[p] = p;
    std::sort(wzor.begin(), wzor.end(), [&](std::size_t a, std::size_t b) {
        return platform::collate(liniaSortowania(teksty[a], a + 1), liniaSortowania(teksty[b], b + 1)) < 0;
    });
    std::string rosnaco, malejaco;
    for (std::size_t p : wzor)
        rosnaco += stare[p];
    for (auto it = wzor.rbegin(); it != wzor.rend(); ++it)
        malejaco += stare[*it];

    writeBytes("DANE/d.dat", plik);
    sortujDane(r, false);
    takieSame("DANE/d.dat", rosnaco);
    sortujDane(r, true);
    takieSame("DANE/d.dat", malejaco);
    takieSame("DANE/spis.bak", rosnaco);
    sortujDane(r, false);
    takieSame("DANE/d.dat", rosnaco);
    takieSame("DANE/spis.bak", rosnaco);
}

TEST_F(Sortowanie, MissingDataFileFailsAndWritesNothing)
{
    EXPECT_THROW(sortujDane(r, false), platform::IoError);
    EXPECT_EQ(fileBytes("DANE/spis.bak"), "");
    EXPECT_EQ(fileBytes("DANE/d.dat"), "");
}

TEST_F(Sortowanie, KeysOfRanksOrderAsTheWholeKeyTextsInEveryLocale)
{
    // Texts made of pieces that tie, are prefixes of each other, differ in
    // case or accent only, or hold contractions of some locales; the second
    // pool adds characters that stand for no primary weight or for several
    // (so every key takes its collation key). The order must be the one of
    // the whole key texts, position ties ("10" before "9") included.
    const std::vector<std::string> proste = {"Kowal", "kowal", "Kowalski", " ", "ch", "CS", "dz", "ly", "1", "10", "9",
                                             "Łódź", "lodz", "Zaba", "ŻABA", "a b", "ab", "-", "l", "ó"};
    const std::vector<std::string> inne = {"ß", "\u00AD", "…", "l·l", "·", "\t", "™", "x"};
    const std::string przed = platform::collationLocale();
    for (const char* jezyk : {"pl", "cs", "hu", "de", "en"}) {
        platform::setCollationLocale(jezyk);
        for (bool zInnymi : {false, true}) {
            SCOPED_TRACE(std::string(jezyk) + (zInnymi ? ", with other characters" : ""));
            std::uint32_t los = 12345;
            auto nastepny = [&los](std::uint32_t n) {
                los = los * 1103515245u + 12345u;
                return (los >> 16) % n;
            };
            const std::size_t liczba = 400;
            std::vector<std::string> teksty;
            std::string plik;
            for (std::size_t i = 0; i < liczba; ++i) {
                std::string t;
                for (std::uint32_t k = nastepny(4); k > 0; --k)
                    t += zInnymi && nastepny(4) == 0 ? inne[nastepny(inne.size())] : proste[nastepny(proste.size())];
                teksty.push_back(t);
                plik += rekord(i, 2, t);
            }
            writeBytes("DANE/d.dat", plik);
            std::vector<std::uint32_t> wzor(liczba);
            for (std::uint32_t p = 0; p < liczba; ++p)
                wzor[p] = p;
            auto klucz = [&](std::uint32_t p) {
                Tkontrahent_rec rek;
                std::memcpy(&rek, plik.data() + p * sizeof rek, sizeof rek);
                return liniaSortowania(rek.nazwa2.get(), p + 1);
            };
            std::sort(wzor.begin(), wzor.end(), [&](std::uint32_t a, std::uint32_t b) {
                return platform::collate(klucz(a), klucz(b)) < 0;
            });
            EXPECT_EQ(kolejnoscSortowania(r, 2), wzor);
        }
    }
    platform::setCollationLocale(przed);
}

TEST(PorzadekPierwszorzedny, RanksAndSimpleTexts)
{
    const std::string przed = platform::collationLocale();
    platform::setCollationLocale("pl");
    const platform::Cp1250PrimaryOrder& pl = platform::cp1250PrimaryOrder();
    auto ranga = [&pl](const char* utf8) { return pl.ranks[static_cast<unsigned char>(platform::utf8ToCp1250(utf8)[0])]; };
    EXPECT_EQ(ranga("a"), ranga("A"));
    EXPECT_LT(ranga("a"), ranga("ą"));
    EXPECT_LT(ranga("ą"), ranga("b"));
    EXPECT_LT(ranga(" "), ranga("0"));
    EXPECT_LT(ranga("9"), ranga("a"));
    EXPECT_EQ(ranga("\u00AD"), 0); // ignorable
    EXPECT_EQ(ranga("ß"), 0);      // "ss"
    EXPECT_EQ(ranga("…"), 0);      // "..."
    EXPECT_EQ(pl.ranks[0], 0);
    EXPECT_TRUE(pl.simple(platform::utf8ToCp1250("Żółć Kowalska 12")));
    EXPECT_FALSE(pl.simple(platform::utf8ToCp1250("Gauß")));
    EXPECT_FALSE(pl.simple(platform::utf8ToCp1250("l·l"))); // a contraction of the root order

    platform::setCollationLocale("cs");
    EXPECT_FALSE(platform::cp1250PrimaryOrder().simple("Chrudim"));
    EXPECT_TRUE(platform::cp1250PrimaryOrder().simple("Brno"));
    platform::setCollationLocale(przed);
}

// The order of the sorted lists is Polish whatever the environment's locale
// says: the voivodeship picker and the physical sort give the same order
// under a C, an English and a Polish locale. The variables are set even where
// the machine has not generated the locale, since they alone must not change
// the order; where it has, the process's locale is switched too.
TEST_F(Sortowanie, PolishOrderUnderEveryLocaleOfTheEnvironment)
{
    const std::vector<std::string> teksty = {"łódzkie", "Lubelskie", "ZENON", "żaba", "Łukasz", "lis", "ćma", "Cyryl"};
    // Old positions, ascending: Cyryl, ćma, lis, Lubelskie, łódzkie, Łukasz, ZENON, żaba.
    const std::vector<std::uint32_t> oczekiwane = {7, 6, 5, 1, 0, 4, 2, 3};
    const std::vector<std::string> wojewodztwa = wojewodztwaPosortowane();
    ASSERT_LT(std::find(wojewodztwa.begin(), wojewodztwa.end(), "lubuskie"),
              std::find(wojewodztwa.begin(), wojewodztwa.end(), "łódzkie"));
    std::string plik;
    for (std::size_t i = 0; i < teksty.size(); ++i)
        plik += rekord(i, 1, teksty[i]);
    writeBytes("DANE/d.dat", plik);

    const std::string przed = platform::collationLocale();
    const char* zmienne[] = {"LANG", "LC_ALL", "LC_COLLATE"};
    std::vector<std::optional<std::string>> srodowisko;
    for (const char* zmienna : zmienne)
        srodowisko.push_back(std::getenv(zmienna) ? std::optional<std::string>(std::getenv(zmienna)) : std::nullopt);
    const std::string proces = std::setlocale(LC_ALL, nullptr);
    for (const char* jezyk : {"C.UTF-8", "en_US.UTF-8", "pl_PL.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8"}) {
        SCOPED_TRACE(jezyk);
        for (const char* zmienna : zmienne)
            ::setenv(zmienna, jezyk, 1);
        std::setlocale(LC_ALL, jezyk);
        platform::setCollationLocale(std::nullopt); // as the program starts
        EXPECT_EQ(platform::collationLocale(), "pl");
        EXPECT_EQ(wojewodztwaPosortowane(), wojewodztwa);
        EXPECT_EQ(kolejnoscSortowania(r, 1), oczekiwane);
    }
    std::setlocale(LC_ALL, proces.c_str());
    for (std::size_t i = 0; i < srodowisko.size(); ++i) {
        if (srodowisko[i])
            ::setenv(zmienne[i], srodowisko[i]->c_str(), 1);
        else
            ::unsetenv(zmienne[i]);
    }
    platform::setCollationLocale(przed);
}
