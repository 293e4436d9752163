/*
 * Exercises the envelope settings storage: creating the fixed-size record files under ADMINI only
 * when they are absent, filling UstawieniaKoperty from those records, saving defaults, the
 * salutation form and whole profiles byte for byte, and the helpers that parse numbers, lay out
 * the envelope and load the logo picture. Expected file contents are built as byte images with
 * Obraz, where each text is a length byte followed by its characters at a fixed offset. A shifted,
 * stale or over-long field therefore fails the comparison. Tests that touch files run in the
 * fixture's temporary folder; the option, number and layout tests need none.
 */
#include "common/envelopes/koperta.h"
#include "platform/io_error.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

// Relative paths such as ADMINI/dane_kop_1.dat given to fileBytes and writeBytes land in the same
// tree as folder(), which the code under test receives. SetUp makes the two folders the envelope
// code expects.
class Koperta : public testing_support::TempDirTest {
protected:
    void SetUp() override { dir.mkdirs({"ADMINI", "Koperty"}); }
    std::string folder() const { return dir.path(); }
};

// A record image: zero bytes with short strings placed at their offsets.
struct Obraz {
    std::string bajty;
    explicit Obraz(std::size_t n) : bajty(n, '\0') {}
    // Writes a length-prefixed text: the byte at off holds the length and the characters follow
    // it, so "50" at 324 fills bytes 324 to 326. Callers keep off + 1 + length inside the image;
    // past its end, replace grows the string and the image loses its record size.
    Obraz& tekst(std::size_t off, std::string_view cp1250)
    {
        bajty[off] = static_cast<char>(cp1250.size());
        bajty.replace(off + 1, cp1250.size(), cp1250);
        return *this;
    }
    Obraz& bajt(std::size_t off, unsigned char b)
    {
        bajty[off] = static_cast<char>(b);
        return *this;
    }
};

// The default 480-byte envelope record. The four sender lines fill 0 to 323 at 81 bytes each, a
// length byte and up to 80 characters. Eight 6-byte fields from 324 hold the left and top
// positions 50, 100, 150, 200 for each size. The fields at 372, 378 and 429 hold the spacing and
// the sender's left and top, all 5.
std::string obrazDomyslny()
{
    return Obraz(480)
        .tekst(324, "50").tekst(330, "100").tekst(336, "150").tekst(342, "200")
        .tekst(348, "50").tekst(354, "100").tekst(360, "150").tekst(366, "200")
        .tekst(372, "5").tekst(378, "5").tekst(429, "5")
        .bajty;
}

// Raw bytes of an in-memory record. Comparing them with a file image works only because the
// record's layout is the file layout, as the 480-byte comparison with NowaKoperta shows.
template <class T>
std::string bajty(const T& rec)
{
    return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// Settings with every saved field set to a distinct value, a non-ASCII sender line and a
// salutation, so each round trip can tell the fields apart.
UstawieniaKoperty przyklad()
{
    UstawieniaKoperty u;
    u.n = {"Biuro Rachunkowe Żak", "ul. Łąkowa 7", "00-950 Warszawa", "NIP 123"};
    u.o = {"Pan", "Jan Kowalski", "ul. Polna 1", "30-001 Kraków", "Polska"};
    u.l = {"11", "22", "33", "44"};
    u.g = {"55", "66", "77", "88"};
    u.l_n = "7";
    u.g_n = "8";
    u.od = "6";
    u.nazwa = "/srv/logo/firma.jpg";
    u.l_log = "10";
    u.g_log = "20";
    u.rozmiar = 3;
    u.logo = true;
    u.poziomo = true;
    return u;
}

} // namespace

TEST_F(Koperta, NewFilesHoldTheDefaultsByteForByte)
{
    // Each creator writes its file only when it is absent. In a fresh ADMINI all four appear: the
    // envelope record with the default image, and zero-filled logo (243 bytes), form (21) and
    // options (3) records.
    UtworzKoperteJesliBrak(folder());
    UtworzLogoJesliBrak(folder());
    UtworzFormeJesliBrak(folder());
    UtworzOpcjeJesliBrak(folder());
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_1.dat"), obrazDomyslny());
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_log_1.dat"), std::string(243, '\0'));
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_for.dat"), std::string(21, '\0'));
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_ori_1.dat"), std::string(3, '\0'));
    EXPECT_EQ(bajty(NowaKoperta()), obrazDomyslny());
}

TEST_F(Koperta, ExistingFilesAreNotRecreated)
{
    writeBytes("ADMINI/dane_kop_ori_1.dat", "\x03\x01\x01");
    writeBytes("ADMINI/dane_kop_for.dat", "short"); // even a damaged one stays
    UtworzOpcjeJesliBrak(folder());
    UtworzFormeJesliBrak(folder());
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_ori_1.dat"), "\x03\x01\x01");
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_for.dat"), "short");
    try {
        // The 5-byte form file is kept as it is. Reading a 21-byte record from it fails with the
        // read error instead of returning defaults.
        CzytajForme(folder());
        FAIL();
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
}

TEST_F(Koperta, FolderNamesMatchWithoutRegardToCase)
{
    ::rmdir("ADMINI");
    // SetUp's ADMINI is empty, so rmdir removes it and only a differently cased Admini remains;
    // the options file must still be created inside it.
    dir.mkdirs({"Admini"});
    UtworzOpcjeJesliBrak(folder());
    EXPECT_EQ(fileBytes("Admini/dane_kop_ori_1.dat"), std::string(3, '\0'));
}

TEST_F(Koperta, OpeningTakesDefaultsButKeepsTheCallersLines)
{
    UtworzKoperteJesliBrak(folder());
    UstawieniaKoperty u;
    u.n = {"a", "b", "c", "d"};
    // With false as the last argument the caller's sender lines survive. Positions, spacing and
    // the sender offsets come from the record.
    PodstawKoperte(CzytajKoperte(folder()), u, false);
    EXPECT_EQ(u.n[0], "a");
    EXPECT_EQ(u.l, (std::array<std::string, 4>{"50", "100", "150", "200"}));
    EXPECT_EQ(u.g, (std::array<std::string, 4>{"50", "100", "150", "200"}));
    EXPECT_EQ(u.od, "5");
    EXPECT_EQ(u.l_n, "5");
    EXPECT_EQ(u.g_n, "5");
    // The size text pairs l and g at index rozmiar - 1, here the first pair, 50 and 50. Size 4
    // gives the last pair, 200 and 200.
    EXPECT_EQ(TekstRozmiaru(u), "Rozmiar 50X50");
    u.rozmiar = 4;
    EXPECT_EQ(TekstRozmiaru(u), "Rozmiar 200X200");
}

TEST_F(Koperta, SavedDefaultsLieAtTheirOffsetsCutToCapacity)
{
    UstawieniaKoperty u = przyklad();
    u.n[1] = std::string(90, 'x');
    u.od = "1234567";
    u.o[0] = "Szanowny Pan Profesor Doktor"; // the salutation is not saved here
    // An earlier, longer text must not survive in the tails.
    Tkoperta_rec stary = NowaKoperta();
    // An 80-character first sender line is saved first. Any byte of it left past the new, shorter
    // texts would show in the comparison below.
    stary.n1.set(std::string(80, 'q'));
    ZapiszKoperte(folder(), stary);
    ZapiszUstawieniaDomyslne(folder(), u);

    Obraz k(480);
    // The 90-character line is cut to its 80-character capacity and the spacing 1234567 to 12345.
    // The sender name appears in a single-byte encoding rather than the UTF-8 of the settings, so
    // its length byte counts one byte for the accented letter.
    k.tekst(0, "Biuro Rachunkowe \xAF" "ak").tekst(81, std::string(80, 'x')).tekst(162, "00-950 Warszawa").tekst(243, "NIP 123");
    k.tekst(324, "11").tekst(330, "22").tekst(336, "33").tekst(342, "44");
    k.tekst(348, "55").tekst(354, "66").tekst(360, "77").tekst(366, "88");
    k.tekst(372, "12345").tekst(378, "7").tekst(429, "8");
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_1.dat"), k.bajty);
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_log_1.dat"),
              Obraz(243).tekst(0, "/srv/logo/firma.jpg").tekst(231, "10").tekst(237, "20").bajty);
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_ori_1.dat"), "\x03\x01\x01");
    // Saving defaults leaves the form file unwritten, so it reads as empty.
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_for.dat"), "");

    ZapiszForme(folder(), RekordFormy(u));
    // The salutation goes only to the form record, whose 21 bytes hold a length byte and 20
    // characters. The 28-character text is therefore cut after Profeso.
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_for.dat"), Obraz(21).tekst(0, "Szanowny Pan Profeso").bajty);
}

TEST_F(Koperta, SavedDefaultsAreReplacedAllOrNone)
{
    struct Case {
        const char* opis;
        std::function<void()> psuj;
        unsigned long long pelny_od; // 0: room enough
    };
    // Each case makes one part of the save fail: a DiskFullAt limit of 300, a symbolic link where
    // the logo record goes, or a folder in place of the options record.
    const Case cases[] = {
        {"the disk is full", [] {}, 300},
        {"the logo is a link", [] { std::filesystem::create_symlink("/tmp/elsewhere.dat", "ADMINI/dane_kop_log_1.dat"); }, 0},
        {"the options are a folder", [] { std::filesystem::create_directory("ADMINI/dane_kop_ori_1.dat"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        std::filesystem::remove_all("ADMINI");
        std::filesystem::create_directory("ADMINI");
        // Each case starts from a fresh ADMINI holding a complete set of records, apart from
        // whatever psuj put in place.
        ZapiszKoperte(folder(), NowaKoperta());
        c.psuj();
        // symlink_status looks at the link itself, so the second case's link is kept even when its
        // target is missing; exists would follow the link instead.
        if (!std::filesystem::exists(std::filesystem::symlink_status("ADMINI/dane_kop_log_1.dat")))
            ZapiszLogo(folder(), NowyLogo());
        if (!std::filesystem::exists("ADMINI/dane_kop_ori_1.dat"))
            ZapiszOpcje(folder(), NoweOpcje());
        // The snapshot is taken after all setup writes, so the check below demands that a failed
        // save leaves every file exactly as it was.
        const auto przed = testing_support::treeFiles(folder() + "/ADMINI");
        try {
            // The optional keeps the DiskFullAt object scoped to the try block, and a zero
            // pelny_od creates none.
            std::optional<testing_support::DiskFullAt> pelny;
            if (c.pelny_od)
                pelny.emplace(c.pelny_od);
            ZapiszUstawieniaDomyslne(folder(), przyklad());
            ADD_FAILURE() << "saved";
        } catch (const platform::IoError&) {
        }
        EXPECT_EQ(testing_support::treeFiles(folder() + "/ADMINI"), przed);
        for (auto& e : std::filesystem::directory_iterator("ADMINI"))
            EXPECT_EQ(e.path().filename().string().find(".tamsel-tmp-"), std::string::npos) << e.path();
    }
}

TEST_F(Koperta, DefaultsReadBackWithSizeAndBoxes)
{
    ZapiszUstawieniaDomyslne(folder(), przyklad());
    UstawieniaKoperty u;
    u.o[0] = "Pani";
    // Reading defaults leaves the salutation set before the call while filling the sender,
    // positions, logo settings and options.
    CzytajUstawieniaDomyslne(folder(), u);
    UstawieniaKoperty oczekiwane = przyklad();
    oczekiwane.o = u.o;
    EXPECT_EQ(u.o[0], "Pani");
    EXPECT_EQ(u.n, oczekiwane.n);
    EXPECT_EQ(u.l, oczekiwane.l);
    EXPECT_EQ(u.g, oczekiwane.g);
    EXPECT_EQ(u.rozmiar, 3);
    EXPECT_TRUE(u.logo);
    EXPECT_TRUE(u.poziomo);
    // Size 3 picks the third pair, l[2] = 33 and g[2] = 77.
    EXPECT_EQ(TekstRozmiaru(u), "Rozmiar 33X77");
}

TEST_F(Koperta, ReadingDefaultsCreatesNothing)
{
    UstawieniaKoperty u;
    u.rozmiar = 2;
    u.logo = u.poziomo = true;
    writeBytes("ADMINI/dane_kop_ori_1.dat", std::string(3, '\0'));
    try {
        CzytajUstawieniaDomyslne(folder(), u);
        FAIL();
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
    // The options were reset and read before the logo file was found missing.
    EXPECT_EQ(u.rozmiar, 1);
    EXPECT_FALSE(u.logo);
    EXPECT_FALSE(u.poziomo);
    // The failed read leaves the logo file missing, and fileBytes reports it as empty.
    EXPECT_EQ(fileBytes("ADMINI/dane_kop_log_1.dat"), "");
}

TEST_F(Koperta, ProfileBytesAndRoundTripWithoutSalutation)
{
    const std::string plik = folder() + "/Koperty/biuro.pro";
    UstawieniaKoperty zrodlo = przyklad();
    ZapiszProfil(plik, RekordProfilu(zrodlo));

    std::string b = fileBytes("Koperty/biuro.pro");
    // A profile is the envelope, logo and options records back to back: 480 + 243 + 3 = 726 bytes.
    ASSERT_EQ(b.size(), 726u);
    EXPECT_EQ(b.substr(0, 480), bajty(RekordKoperty(zrodlo)));
    EXPECT_EQ(b.substr(480, 243), Obraz(243).tekst(0, "/srv/logo/firma.jpg").tekst(231, "10").tekst(237, "20").bajty);
    EXPECT_EQ(b.substr(723), "\x03\x01\x01");
    EXPECT_EQ(b.find("Pan\0", 0, 4), std::string::npos); // no salutation anywhere

    UstawieniaKoperty u;
    u.o = {"Pani", "r1", "r2", "r3", "r4"};
    // Reading a profile leaves the whole recipient block o alone, the salutation included, and
    // takes every other saved field.
    PodstawProfil(CzytajProfil(plik), u);
    UstawieniaKoperty oczekiwane = zrodlo;
    oczekiwane.o = {"Pani", "r1", "r2", "r3", "r4"}; // salutation and recipient stay
    EXPECT_EQ(u.n, oczekiwane.n);
    EXPECT_EQ(u.o, oczekiwane.o);
    EXPECT_EQ(u.l, oczekiwane.l);
    EXPECT_EQ(u.g, oczekiwane.g);
    EXPECT_EQ(std::tie(u.l_n, u.g_n, u.od, u.nazwa, u.l_log, u.g_log),
              std::tie(oczekiwane.l_n, oczekiwane.g_n, oczekiwane.od, oczekiwane.nazwa, oczekiwane.l_log, oczekiwane.g_log));
    EXPECT_EQ(u.rozmiar, 3);
    EXPECT_TRUE(u.logo);
    EXPECT_TRUE(u.poziomo);

    // Saved again over the old one, unticked boxes give zero bytes.
    zrodlo.logo = zrodlo.poziomo = false;
    zrodlo.rozmiar = 2;
    ZapiszProfil(plik, RekordProfilu(zrodlo));
    // The last three bytes are size 2 and two zero ticks. Since substr from 723 yields exactly
    // three bytes, the rewritten file is still 726 bytes long.
    EXPECT_EQ(fileBytes("Koperty/biuro.pro").substr(723), std::string("\x02\0\0", 3));
}

TEST_F(Koperta, ShortProfileFails)
{
    // One byte short of the 726-byte profile.
    writeBytes("Koperty/krotki.pro", std::string(725, '\0'));
    try {
        CzytajProfil(folder() + "/Koperty/krotki.pro");
        FAIL();
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
}

TEST(KopertaOpcje, BytesOutsideTheirRangeLeaveTheControlsAlone)
{
    struct Przypadek {
        unsigned char rozmiar, logo, poziomo;
        int bylRozmiar;
        bool bylLogo, bylPoziomo;
        int rozmiarPo;
        bool logoPo, poziomoPo;
    };
    // PodstawOpcje applies the size byte only when it is 1 to 4, and each tick only when it is 0
    // or 1. Any other byte leaves that setting as it was. The last row, for example, applies size
    // 2 and landscape 0 but ignores the logo byte 2.
    const Przypadek tabela[] = {
        {0, 0, 0, 3, true, true, 3, false, false},    // a new file: size stays
        {4, 1, 1, 1, false, false, 4, true, true},
        {1, 0, 1, 2, true, false, 1, false, true},
        {5, 2, 2, 2, true, false, 2, true, false},    // out of range: nothing changes
        {255, 255, 7, 4, false, true, 4, false, true},
        {2, 2, 0, 3, false, true, 2, false, false},
    };
    for (const auto& p : tabela) {
        UstawieniaKoperty u;
        u.rozmiar = p.bylRozmiar;
        u.logo = p.bylLogo;
        u.poziomo = p.bylPoziomo;
        PodstawOpcje(Tkoperta_opcje_rec{p.rozmiar, p.logo, p.poziomo}, u);
        EXPECT_EQ(u.rozmiar, p.rozmiarPo) << int(p.rozmiar);
        EXPECT_EQ(u.logo, p.logoPo) << int(p.logo);
        EXPECT_EQ(u.poziomo, p.poziomoPo) << int(p.poziomo);
    }
}

TEST(KopertaUklad, WholeNumbersFromEdits)
{
    // A sign and leading digits are read, and a leading zero is harmless (007 is 7). Unsigned
    // digits followed by letters keep their value. An empty text, no digits, a leading space or a
    // signed number followed by letters give 0. Too many digits saturate at 2147483647.
    const std::pair<const char*, int> tabela[] = {
        {"50", 50}, {"", 0}, {"abc", 0}, {"12ab", 12}, {"-5", -5}, {"+7", 7},
        {"-5x", 0}, {" 5", 0}, {"007", 7}, {"99999999999999999999", 2147483647},
    };
    for (auto [tekst, wartosc] : tabela)
        EXPECT_EQ(LiczbaCalkowita(tekst), wartosc) << tekst;
}

TEST(KopertaUklad, DefaultPositions)
{
    UstawieniaKoperty u;
    PodstawKoperte(NowaKoperta(), u, true);
    UkladKoperty k = Uklad(u);
    // Sender lines start at x = l_n = 5 and y = g_n + 1 = 6 and step by the spacing 5. For size 1
    // the recipient lines sit at x = l[0] + 5 = 55 and y = g[0] + (i + 1) × 5, from 55 to 70. The
    // salutation (forma) is at l[0], g[0].
    const int nadawca[4][2] = {{5, 6}, {5, 11}, {5, 16}, {5, 21}};
    const int odbiorca[4][2] = {{55, 55}, {55, 60}, {55, 65}, {55, 70}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(k.nadawca[i].x, nadawca[i][0]);
        EXPECT_EQ(k.nadawca[i].y, nadawca[i][1]);
        EXPECT_EQ(k.odbiorca[i].x, odbiorca[i][0]);
        EXPECT_EQ(k.odbiorca[i].y, odbiorca[i][1]);
    }
    EXPECT_EQ(k.forma.x, 50);
    EXPECT_EQ(k.forma.y, 50);
    EXPECT_FALSE(k.logo);

    u.od = "abc"; // spacing 0: every line on its block's first line
    u.rozmiar = 2;
    // With size 2 the recipient block moves to l[1] and g[1], both 100. The x indent of 5 stays
    // although the spacing is 0, giving 105.
    k = Uklad(u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(k.nadawca[i].y, 6);
        EXPECT_EQ(k.odbiorca[i].y, 100);
        EXPECT_EQ(k.odbiorca[i].x, 105);
    }
}

TEST(KopertaUklad, LogoRectangle)
{
    struct Przypadek {
        Punkt p;
        int w, h;
        Prostokat r;
    };
    // Units are scaled by 2.5. Left and top are rounded half to even from x and y; right and
    // bottom are truncated from x + w and y + h. So (10, 20) with 100 × 40 gives 25, 50 to 275,
    // 150, and a zero-sized picture at x = 3 gets left 8 past right 7.
    const Przypadek tabela[] = {
        {{10, 20}, 100, 40, {25, 50, 275, 150}},
        {{1, 0}, 1, 1, {2, 0, 5, 2}},   // round(2.5) = 2, trunc(2.5) = 2
        {{3, 0}, 0, 0, {8, 0, 7, 0}},   // round(7.5) = 8, trunc(7.5) = 7
    };
    for (const auto& c : tabela) {
        Prostokat r = ProstokatLogo(c.p, c.w, c.h);
        EXPECT_EQ(std::tie(r.lewo, r.gora, r.prawo, r.dol), std::tie(c.r.lewo, c.r.gora, c.r.prawo, c.r.dol));
    }
}

TEST_F(Koperta, PictureOnlyFromARegularFileOfSaneSize)
{
    // CzytajObrazek returns the bytes only for a regular file, matching the name without regard to
    // case (LOGO.JPG finds logo.jpg). An empty path, a missing file, a folder, a FIFO and the
    // endless /dev/zero device all give nullopt.
    writeBytes("logo.jpg", "JFIF");
    dir.mkdirs({"folder.jpg"});
    ASSERT_EQ(::mkfifo("fifo.jpg", 0600), 0);
    EXPECT_EQ(CzytajObrazek(folder() + "/logo.jpg"), std::optional<std::string>("JFIF"));
    EXPECT_EQ(CzytajObrazek(folder() + "/LOGO.JPG"), std::optional<std::string>("JFIF"));
    EXPECT_EQ(CzytajObrazek(""), std::nullopt);
    EXPECT_EQ(CzytajObrazek(folder() + "/brak.jpg"), std::nullopt);
    EXPECT_EQ(CzytajObrazek(folder() + "/folder.jpg"), std::nullopt);
    EXPECT_EQ(CzytajObrazek(folder() + "/fifo.jpg"), std::nullopt); // returns, does not wait for a writer
    EXPECT_EQ(CzytajObrazek("/dev/zero"), std::nullopt);
}
