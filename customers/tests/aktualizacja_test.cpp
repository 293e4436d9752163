/*
 * Tests the update check's pure parts and the register wipe. It covers the message
 * komunikatAktualizacji builds from the version file's lines, its cut at 200 characters, the
 * built-in settings, which files WykasujRejestrArchiwizacji removes in a temporary folder, and the
 * path plikWersji builds.
 */
#include "customers/aktualizacja.h"

#include "platform/cp1250.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace klienci {
namespace {

// The expected message parts. POBIERZ begins with a carriage return, which separates the notice
// from the download hint.
const std::string PLATNA = "Na stronie internetowej programu jest dostępna nowa, płatna aktualizacja programu.";
const std::string BEZPLATNA = "Na stronie internetowej programu jest dostępna nowa, bezpłatna aktualizacja programu.";
const std::string POBIERZ = "\rPobierz aktualną wersje programu ";

TEST(KomunikatAktualizacji, PrzypadkiWersji)
{
    struct Przypadek {
        std::vector<std::string> linie;
        std::optional<std::string> komunikat;
    };
    // As the cases show, the first line decides against the code "A1". Equal with "k" means up to
    // date; equal with "d" means a free update; equal with anything else, or nothing, gives no
    // message. A first line that differs, or no lines at all, always gives the paid notice with
    // the third line appended.
    const Przypadek przypadki[] = {
        {{"A1", "k", "www"}, "Posiadasz aktualną wersje programu."},
        {{"A1", "d", "ze strony www.tamsel.pl"}, BEZPLATNA + POBIERZ + "ze strony www.tamsel.pl"},
        {{"A2", "k", "ze strony"}, PLATNA + POBIERZ + "ze strony"},
        {{"A0", "d", "x"}, PLATNA + POBIERZ + "x"}, // an older code too: the kind is not looked at
        {{"A1 ", "k", ""}, PLATNA + POBIERZ},        // a trailing blank differs
        {{"a1", "k", ""}, PLATNA + POBIERZ},         // case-sensitive
        {{"A1", "x", "www"}, std::nullopt},
        {{"A1", "K", "www"}, std::nullopt},
        {{"A1"}, std::nullopt},
        {{"A2"}, PLATNA + POBIERZ},
        {{}, PLATNA + POBIERZ},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(komunikatAktualizacji(p.linie, "A1"), p.komunikat) << testing::PrintToString(p.linie);
}

TEST(KomunikatAktualizacji, CietyDo200Znakow)
{
    // Two Polish letters lead the 300-character tail. In UTF-8 each takes two bytes, so a cut
    // counted in bytes would differ from the expected 200 characters.
    const std::string dlugi = "ąę" + std::string(300, 'w');
    for (const std::string rodzaj : {"d", "k"}) {
        const std::string kod = rodzaj == "d" ? "A1" : "A2";
        const auto k = komunikatAktualizacji({kod, rodzaj, dlugi}, "A1");
        ASSERT_TRUE(k);
        const std::u32string pelny =
            platform::utf8ToU32((rodzaj == "d" ? BEZPLATNA : PLATNA) + POBIERZ + dlugi);
        EXPECT_EQ(platform::utf8ToU32(*k), pelny.substr(0, 200)); // characters, not bytes
    }
}

TEST(Ustawienia, AdresHttpsIKodDoDziesieciuZnakow)
{
    const UstawieniaAktualizacji u = ustawieniaAktualizacji();
    EXPECT_EQ(u.adres_aktualizacji.rfind("https://", 0), 0u);
    EXPECT_TRUE(u.adres_aktualizacji.ends_with("/25.txt"));
    EXPECT_FALSE(u.kod_wersji.empty());
    EXPECT_LE(u.kod_wersji.size(), 10u);
}

class Archiwizacja : public testing_support::TempDirTest {};

TEST_F(Archiwizacja, KasujeTylkoCzteryRejestry)
{
    // A folder with a register's name has to survive the wipe. Only data_ar.dat, data_adr.dat and
    // data_odr.dat in ADMINI go; the .bak copy, firma.dat and a data_ar.dat outside ADMINI stay.
    dir.mkdirs({"ADMINI", "ADMINI/data_or.dat"}); // a folder of that name cannot be deleted
    for (const char* plik : {"ADMINI/data_ar.dat", "ADMINI/data_adr.dat", "ADMINI/data_odr.dat", "ADMINI/data_ar.bak",
                             "ADMINI/firma.dat", "data_ar.dat"})
        testing_support::writeBytes(plik, "x");
    WykasujRejestrArchiwizacji();
    EXPECT_EQ(testing_support::treeFiles(dir.path()),
              (std::map<std::string, std::string>{{"ADMINI/data_ar.bak", "x"}, {"ADMINI/firma.dat", "x"}, {"data_ar.dat", "x"}}));
    EXPECT_TRUE(std::filesystem::is_directory("ADMINI/data_or.dat"));
}

TEST_F(Archiwizacja, BrakPlikowIFolderuToNieBlad)
{
    EXPECT_NO_THROW(WykasujRejestrArchiwizacji());
}

TEST_F(Archiwizacja, NazwaFolderuBezWzgleduNaWielkoscLiter)
{
    // The folder is also found when it is named Admini, not only ADMINI.
    dir.mkdirs({"Admini"});
    testing_support::writeBytes("Admini/data_adr.dat", "x");
    WykasujRejestrArchiwizacji();
    EXPECT_TRUE(testing_support::treeFiles(dir.path()).empty());
}

TEST(PlikWersji, WAdminiFolderuNarzedzi)
{
    // The folder and file name are joined with backslashes, whatever separator the folder itself
    // uses.
    EXPECT_EQ(plikWersji("/dane/biuro"), "/dane/biuro\\Admini\\25.txt");
}

} // namespace
} // namespace klienci
