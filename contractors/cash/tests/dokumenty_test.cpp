/*
 * Tests the cash documents' file layer against a temporary data tree. It covers the 15-byte
 * numbering files and the rule that a number is used up only when its document prints, the amount
 * sum and the whole-number reader, the boss-level setting, the fixed-text lists, and the 4020-byte
 * document bodies.
 */
#include "contractors/cash/dokumenty.h"

#include "common/numbers/number_text.h"

#include "platform/cp1250.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"

#include "contractors/cash/tests/bajty_numeru.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <thread>

using namespace kasa;
using kasa::testy::bajtyNumeru;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

// A document that reaches the printer.
void drukuj(const Tnumer_kpkw_rec&) {}


class Dokumenty : public testing_support::TempDirTest {
protected:
    // Every test starts with "DANE" and "DOKUMENTY"; NoDocumentsFolderIsAnError builds its own
    // tree without the second.
    void SetUp() override { dir.mkdirs({"DANE", "DOKUMENTY"}); }
    std::string folder() const { return dir.path(); }
};

} // namespace

TEST_F(Dokumenty, FileNamesUnderTheDataFolder)
{
    // The names join the folder with backslashes, whatever separator the folder text itself uses.
    EXPECT_EQ(PlikNumeru("/d", KP), "/d\\DOKUMENTY\\nrkp.dat");
    EXPECT_EQ(PlikNumeru("/d", KW), "/d\\DOKUMENTY\\nrkw.dat");
    EXPECT_EQ(PlikTresci("/d", KP), "/d\\DOKUMENTY\\kptresc.dat");
    EXPECT_EQ(PlikTresci("/d", KW), "/d\\DOKUMENTY\\kwtresc.dat");
}

TEST_F(Dokumenty, MissingNumberingIsCreatedWithOneAndAnEmptySuffix)
{
    // Only the KP file is created; the KW file stays absent until it is asked for.
    UtworzNumeracjeJesliBrak(folder(), PlikNumeru(folder(), KP));
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(1, ""));
    EXPECT_FALSE(platform::entryExists("DOKUMENTY/nrkw.dat"));
    // An existing file is left as it is; so is a folder of that name.
    writeBytes("DOKUMENTY/nrkp.dat", bajtyNumeru(17, "/2006"));
    UtworzNumeracjeJesliBrak(folder(), PlikNumeru(folder(), KP));
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(17, "/2006"));
    dir.mkdirs({"DOKUMENTY/nrkw.dat"});
    UtworzNumeracjeJesliBrak(folder(), PlikNumeru(folder(), KW));
    EXPECT_TRUE(platform::directoryExists("DOKUMENTY/nrkw.dat"));
}

TEST_F(Dokumenty, NoDocumentsFolderIsAnError)
{
    testing_support::TempDir inny;
    inny.mkdirs({"DANE"});
    EXPECT_THROW(UtworzNumeracjeJesliBrak(inny.path(), PlikNumeru(inny.path(), KW)), platform::IoError);
}

TEST_F(Dokumenty, TakingANumberAdvancesTheFileAndKeepsTheSuffix)
{
    std::string plik = bajtyNumeru(41, "2006");
    // Byte 14 lies past the 4-byte number, the length byte and the four suffix bytes. Keeping it
    // shows that taking a number rewrites no more than the number.
    plik[14] = 'x'; // bytes beyond the suffix's length are kept
    writeBytes("DOKUMENTY/nrkw.dat", plik);
    const Tnumer_kpkw_rec r = PobierzNumer(folder(), PlikNumeru(folder(), KW), drukuj);
    EXPECT_EQ(r.numer, 41);
    EXPECT_EQ(r.rozszerzenie.get(), "2006");
    std::string po = bajtyNumeru(42, "2006");
    po[14] = 'x';
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkw.dat"), po);
}

TEST_F(Dokumenty, ANumberIsUsedUpOnlyByAPrintedDocument)
{
    writeBytes("DOKUMENTY/nrkp.dat", bajtyNumeru(7, "2026"));
    std::vector<std::int32_t> drukowane;
    // a printout that fails leaves the file byte for byte as it was ...
    EXPECT_THROW(PobierzNumer(folder(), PlikNumeru(folder(), KP),
                              [&](const Tnumer_kpkw_rec& n) {
                                  drukowane.push_back(n.numer);
                                  throw platform::PrinterError("no printer");
                              }),
                 platform::PrinterError);
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(7, "2026"));
    // ... so the next one prints the same number, and only it advances it
    PobierzNumer(folder(), PlikNumeru(folder(), KP), [&](const Tnumer_kpkw_rec& n) { drukowane.push_back(n.numer); });
    EXPECT_EQ(drukowane, (std::vector<std::int32_t>{7, 7}));
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(8, "2026"));
}

TEST_F(Dokumenty, TakingANumberFromAMissingOrShortFileFails)
{
    EXPECT_THROW(PobierzNumer(folder(), PlikNumeru(folder(), KP), drukuj), platform::IoError);
    // 14 bytes are one short of the 15-byte layout: the read fails and the file stays as written.
    writeBytes("DOKUMENTY/nrkp.dat", std::string(14, '\0'));
    EXPECT_THROW(PobierzNumer(folder(), PlikNumeru(folder(), KP), drukuj), platform::IoError);
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), std::string(14, '\0'));
}

TEST_F(Dokumenty, TwoThreadsNeverTakeOneNumber)
{
    UtworzNumeracjeJesliBrak(folder(), PlikNumeru(folder(), KP));
    constexpr int ILE = 40;
    std::vector<std::int32_t> a, b;
    // Both threads take 40 numbers each from one file. Getting 80 distinct values from 1 to 80,
    // and a stored 81, shows that no take was lost or repeated.
    auto bierz = [this](std::vector<std::int32_t>& wyniki) {
        for (int i = 0; i < ILE; ++i)
            wyniki.push_back(PobierzNumer(folder(), PlikNumeru(folder(), KP), drukuj).numer);
    };
    std::thread t1(bierz, std::ref(a));
    std::thread t2(bierz, std::ref(b));
    t1.join();
    t2.join();
    std::set<std::int32_t> wszystkie(a.begin(), a.end());
    wszystkie.insert(b.begin(), b.end());
    EXPECT_EQ(wszystkie.size(), 2u * ILE);
    EXPECT_EQ(*wszystkie.begin(), 1);
    EXPECT_EQ(*wszystkie.rbegin(), 2 * ILE);
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(2 * ILE + 1, ""));
}

TEST_F(Dokumenty, SavedParametersAreTakenNext)
{
    UtworzNumeracjeJesliBrak(folder(), PlikNumeru(folder(), KP));
    // The room for the suffix is 15 − 4 − 1 = 10 bytes, so the 12-character "/2006-kasa1x" is
    // stored as "/2006-kasa". The number 250 is then the next one taken.
    ZapiszNumer(folder(), PlikNumeru(folder(), KP), 250, "/2006-kasa1x");
    EXPECT_EQ(fileBytes("DOKUMENTY/nrkp.dat"), bajtyNumeru(250, "/2006-kasa"));
    EXPECT_EQ(PobierzNumer(folder(), PlikNumeru(folder(), KP), drukuj).numer, 250);
}

TEST(SumaKwot, TypedAmountsAddUpAndOneThatIsNoNumberIsNamed)
{
    LinieDokumentu l;
    // Blanks around an amount are ignored, and an empty amount adds nothing: 12.5 + 0.25 = 12.75.
    l.kwota[0] = " 12.5 ";
    l.kwota[1] = "";
    l.kwota[4] = "0.25";
    EXPECT_EQ(SumaKwot(l), 12.75);
    // With two bad rows, the message names the first one, index 2, shown to the user as row 3.
    l.kwota[2] = "1.2.3";
    l.kwota[6] = "x";
    try {
        SumaKwot(l);
        ADD_FAILURE() << "counted as 0";
    } catch (const numbers::NieLiczba& e) {
        EXPECT_STREQ(e.what(), "Pole \"Kwota\" w wierszu 3 zawiera \"1.2.3\", a to nie jest liczba.");
    }
}

TEST(CzytajLiczbeCalkowita, WholeNumbersOnly)
{
    EXPECT_EQ(CzytajLiczbeCalkowita("12"), 12);
    EXPECT_EQ(CzytajLiczbeCalkowita(" 12 "), 12);
    EXPECT_EQ(CzytajLiczbeCalkowita("+7"), 7);
    EXPECT_EQ(CzytajLiczbeCalkowita("-3"), -3);
    EXPECT_EQ(CzytajLiczbeCalkowita("2147483647"), 2147483647);
    // Empty, blank-only, a fraction, trailing text, one past the int32 maximum, doubled signs and
    // an inner blank all give no value.
    for (const char* zly : {"", " ", "1.5", "12a", "2147483648", "--1", "+-1", "1 2"})
        EXPECT_EQ(CzytajLiczbeCalkowita(zly), std::nullopt) << zly;
}

TEST_F(Dokumenty, BossLevelOnlyWhenTheAdministratorsSettingSaysOne)
{
    dir.mkdirs({"Admini"});
    // The test writes "Admini/SZEF.TXT" while the name given is "ADMINI\szef.txt", so the reader
    // is expected to find the file whatever its letter case.
    EXPECT_EQ(PlikPoziomuSzefa("/d"), "/d\\ADMINI\\szef.txt");
    EXPECT_EQ(CzytajPoziomSzefa(folder()), 0); // off by default
    const struct {
        std::string tresc;
        int poziom;
    } przypadki[] = {
        {"1", 1}, {"1\r\n", 1}, {" 1 \r\nx\r\n", 1}, {"\t1\n", 1},
        {"", 0}, {"0", 0}, {"11", 0}, {"1 1", 0}, {"tak", 0}, {"\r\n1", 0}, {std::string(5000, '1'), 0},
    };
    for (const auto& p : przypadki) {
        writeBytes("Admini/SZEF.TXT", p.tresc);
        EXPECT_EQ(CzytajPoziomSzefa(folder()), p.poziom) << p.tresc;
    }
    std::filesystem::remove("Admini/SZEF.TXT");
    dir.mkdirs({"Admini/szef.txt"}); // a folder of that name gives nothing
    EXPECT_EQ(CzytajPoziomSzefa(folder()), 0);
}

TEST_F(Dokumenty, FixedTextsInAlphabeticalOrderWithEmptyLines)
{
    EXPECT_EQ(CzytajTresci(PlikTresci(folder(), KP)), std::nullopt);
    // The file is CP1250 text. The list keeps the empty line first and orders the rest regardless
    // of case, so "abonament" comes before "Czynsz".
    writeBytes("DOKUMENTY/kptresc.dat", platform::utf8ToCp1250("Zaliczka\r\nCzynsz\r\n\r\nabonament\r\nŁadowanie\r\n"));
    const auto t = CzytajTresci(PlikTresci(folder(), KP));
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, (std::vector<std::string>{"", "abonament", "Czynsz", "Ładowanie", "Zaliczka"}));
}

TEST_F(Dokumenty, DocumentBodyBytesColumnByColumn)
{
    LinieDokumentu l;
    l.tytulem[0] = "Wpłata";
    l.kwota[0] = "   12.50";
    l.tytulem[9] = std::string(250, 'a');
    l.kwota[9] = "1";
    ZapiszDokument("dok.kpw", l);
    const std::string b = fileBytes("dok.kpw");
    // Two columns of ten 201-byte slots, each a length byte and 200 bytes of text: 2 × 10 × 201 =
    // 4020, with the amounts starting at 2010.
    ASSERT_EQ(b.size(), 4020u);
    // The length byte 6 counts "Wpłata" in single-byte CP1250, not its 7 UTF-8 bytes.
    EXPECT_EQ(b.substr(0, 8), std::string("\x06Wp\xB3" "ata\0", 8));
    EXPECT_EQ(b[201], '\0');
    // The 250-character title is cut to 200 bytes, so reading it back gives 200 a's, as the
    // comparison at the end expects.
    EXPECT_EQ(static_cast<unsigned char>(b[201 * 9]), 200u);
    EXPECT_EQ(b.substr(201 * 9 + 1, 200), std::string(200, 'a'));
    EXPECT_EQ(b.substr(2010, 9), "\x08   12.50");
    EXPECT_EQ(b.substr(2010 + 201 * 9, 3), std::string("\x01" "1\0", 3));
    // Every byte beyond the texts is zero in a new file.
    std::string oczekiwane(4020, '\0');
    oczekiwane.replace(0, 8, b.substr(0, 8));
    oczekiwane.replace(201 * 9, 201, b.substr(201 * 9, 201));
    oczekiwane.replace(2010, 9, b.substr(2010, 9));
    oczekiwane.replace(2010 + 201 * 9, 2, b.substr(2010 + 201 * 9, 2));
    EXPECT_EQ(b, oczekiwane);

    LinieDokumentu wczytane = CzytajDokument("dok.kpw");
    l.tytulem[9] = std::string(200, 'a');
    EXPECT_EQ(wczytane, l);
}

TEST_F(Dokumenty, ShortDocumentFileIsAReadError)
{
    // One byte short of 4020.
    writeBytes("krotki.kpw", std::string(4019, '\0'));
    EXPECT_THROW(CzytajDokument("krotki.kpw"), platform::IoError);
}
