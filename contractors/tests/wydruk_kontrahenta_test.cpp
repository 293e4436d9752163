// The current contractor on the printer and in a text file, and the
// description printout, on a recording canvas.
#include "contractors/wydruk_kontrahenta.h"

#include "common/fonts/fonty.h"

#include "platform/cp1250.h"
#include "platform/io_error.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kontrahenci {
namespace {

using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;
using testing_support::fileBytes;

// Every field is filled except telefon and pesel. Those stay empty so their labels appear with
// nothing after them, and the Polish letters exercise the CP1250 conversion.
KartaKontrahenta przyklad()
{
    KartaKontrahenta k;
    k.nazwa1 = "Hurtownia Zorza";
    k.nazwa2 = "sp. z o.o.";
    k.miejscowosc = "Łódź";
    k.adres = "ul. Piotrkowska 12";
    k.wojewodztwo = "łódzkie";
    k.telefon = "";
    k.mail = "biuro@zorza.pl";
    k.miejscowosck = "Łódź";
    k.adresk = "skr. poczt. 5";
    k.wojewodztwok = "łódzkie";
    k.personaliao = "Jan Kowalski";
    k.miejscowosco = "Zgierz";
    k.adreso = "ul. Długa 1";
    k.wojewodztwoo = "łódzkie";
    k.telefono = "600 100 200";
    k.mailo = "jan@zorza.pl";
    k.bank = "Bank Śląski";
    k.konto = "12 3456 7890";
    k.nip = "725-000-00-00";
    k.pesel = "";
    k.regon = "470000000";
    k.data = "2024-05-06";
    k.numer = "K/12";
    k.id = "12";
    return k;
}

class WydrukTest : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        testing_support::makeDataTree(dir.path());
        common::resetFonty();
        // The print font: Arial 10, italic, dark red.
        common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0x00000080, "Arial", 10, common::STYL_KURSYWA);
        // Fonts are reset after saving and again on TearDown, so each test starts from the stored
        // print font with no font state carried over.
        common::resetFonty();
    }
    void TearDown() override { common::resetFonty(); }
    RecordingCanvas canvas{600, 600}; // 24 pixels per print unit, 10 pt = -83 px
};

TEST_F(WydrukTest, TextFileHoldsTheThirtySixLinesInCp1250WithCrLf)
{
    // Every line, the last included, ends in CRLF, and the whole file is in CP1250. The section
    // headings are numbered, and labels such as "Tel " and "PESEL " keep their blank even when the
    // value is empty.
    ZapiszKarteDoPliku(dir.path() + "/karta.txt", przyklad());
    const std::string oczekiwane = platform::utf8ToCp1250(
        "Hurtownia Zorza\r\nsp. z o.o.\r\n\r\n"
        "1.Adres siedziby\r\nŁódź\r\nul. Piotrkowska 12\r\nłódzkie\r\nTel \r\nE-mail biuro@zorza.pl\r\n\r\n"
        "2.Adres do korespondecji\r\nŁódź\r\nskr. poczt. 5\r\nłódzkie\r\n\r\n"
        "3.Osoba odpowiedzialna za kontakt\r\nJan Kowalski\r\nZgierz\r\nul. Długa 1\r\nłódzkie\r\n"
        "Tel 600 100 200\r\nE-mail jan@zorza.pl\r\n\r\n"
        "4.Bank i konto\r\nBank Śląski\r\n12 3456 7890\r\n\r\n"
        "5.Dokumenty\r\nNIP 725-000-00-00\r\nPESEL \r\nREGON 470000000\r\n\r\n"
        "6.Położenie w bazie\r\nData rejestracji 2024-05-06\r\nKod K/12\r\nID 12\r\n");
    EXPECT_EQ(fileBytes("karta.txt"), oczekiwane);
}

TEST_F(WydrukTest, TextFileOfEmptyEditsStillHasThirtySixLines)
{
    ZapiszKarteDoPliku(dir.path() + "/pusta.txt", KartaKontrahenta{});
    const std::string oczekiwane =
        "\r\n\r\n\r\n1.Adres siedziby\r\n\r\n\r\n\r\nTel \r\nE-mail \r\n\r\n2.Adres do korespondecji\r\n\r\n\r\n\r\n\r\n"
        "3.Osoba odpowiedzialna za kontakt\r\n\r\n\r\n\r\n\r\nTel \r\nE-mail \r\n\r\n4.Bank i konto\r\n\r\n\r\n\r\n"
        "5.Dokumenty\r\nNIP \r\nPESEL \r\nREGON \r\n\r\n" +
        platform::utf8ToCp1250("6.Położenie w bazie") + "\r\nData rejestracji \r\nKod \r\nID \r\n";
    EXPECT_EQ(fileBytes("pusta.txt"), oczekiwane);
    // The six blank separator lines, numbered 3, 10, 15, 23, 27 and 32 from one, have no text and
    // y 0. The record printout draws the other 30 lines, which is the count asserted there.
    const auto linie = linieKarty(KartaKontrahenta{});
    for (std::size_t i : {2u, 9u, 14u, 22u, 26u, 31u}) {
        EXPECT_EQ(linie[i].tekst, "") << i + 1;
        EXPECT_EQ(linie[i].y, 0) << i + 1;
    }
}

TEST_F(WydrukTest, RecordPrintsOnePagePortraitAtXFiveBoldHeadings)
{
    common::print::Drukarka d(canvas);
    // No printed text may carry this underline, since every entry below expects bold or the stored
    // italic only.
    canvas.setFontStyle(platform::StyleUnderline); // left by an earlier printout
    DrukujKarte(d, przyklad());

    const auto teksty = canvas.entries(Op::Text);
    ASSERT_EQ(teksty.size(), 30u);
    struct P {
        std::size_t i;
        int y;
        const char* tekst;
        bool pogrubiony;
    };
    // Positions are in print units, all at x 5. Lines within a section are 5 apart, and sections
    // are separated by larger gaps. The name lines and headings are bold, and the rest uses the
    // stored italic font.
    const P oczekiwane[] = {
        {0, 10, "Hurtownia Zorza", true},   {1, 20, "sp. z o.o.", true},       {2, 45, "1.Adres siedziby", true},
        {3, 50, "Łódź", false},             {6, 65, "Tel ", false},            {7, 70, "E-mail biuro@zorza.pl", false},
        {8, 80, "2.Adres do korespondecji", true}, {12, 105, "3.Osoba odpowiedzialna za kontakt", true},
        {19, 145, "4.Bank i konto", true},  {22, 165, "5.Dokumenty", true},    {24, 175, "PESEL ", false},
        {26, 190, "6.Położenie w bazie", true}, {27, 195, "Data rejestracji 2024-05-06", false},
        {29, 205, "ID 12", false},
    };
    for (const P& p : oczekiwane) {
        SCOPED_TRACE(p.tekst);
        const auto& e = teksty.at(p.i);
        EXPECT_EQ(e.text, p.tekst);
        EXPECT_EQ(e.rect.left, 5 * 24);
        EXPECT_EQ(e.rect.top, p.y * 24);
        EXPECT_EQ(e.state.fontStyle, p.pogrubiony ? platform::StyleBold : platform::StyleItalic);
        EXPECT_EQ(e.state.fontHeight, -83);
        EXPECT_EQ(e.state.fontFace, "Arial");
        EXPECT_EQ(e.state.fontColour, 0x00000080u);
        EXPECT_EQ(e.orientation, platform::Orientation::Portrait);
    }
    // The whole record fits on one page within a single job, and that job is ended before
    // DrukujKarte returns.
    EXPECT_TRUE(canvas.entries(Op::NewPage).empty());
    EXPECT_EQ(canvas.entries(Op::BeginJob).size(), 1u);
    EXPECT_EQ(canvas.entries(Op::EndJob).size(), 1u);
    EXPECT_FALSE(canvas.printing());
    EXPECT_EQ(canvas.orientation(), platform::Orientation::Portrait);
}

TEST_F(WydrukTest, RecordPrintSwitchesALandscapePrinterToPortraitAndStaysSo)
{
    canvas.setOrientation(platform::Orientation::Landscape);
    common::print::Drukarka d(canvas);
    DrukujKarte(d, przyklad());
    // The record printout forces portrait before its first text and leaves the printer in portrait
    // afterwards.
    EXPECT_EQ(canvas.entries(Op::Text).front().orientation, platform::Orientation::Portrait);
    EXPECT_EQ(canvas.orientation(), platform::Orientation::Portrait);
}

// Builds the lines "linia 1" to "linia N".
std::vector<std::string> linie(int ile)
{
    std::vector<std::string> w;
    for (int i = 1; i <= ile; ++i)
        w.push_back("linia " + std::to_string(i));
    return w;
}

TEST_F(WydrukTest, DescriptionPrintsFiftyOneLinesAPage)
{
    struct P {
        int linii;
        std::size_t stron;          // new pages
        int y_ostatniej;            // print units
    };
    // A text of exactly one or two full pages ends on its last page: no
    // empty sheet follows it.
    const P przypadki[] = {{0, 0, 6}, {1, 0, 16}, {50, 0, 261}, {51, 0, 266}, {52, 1, 6}, {102, 1, 256}, {103, 2, 6}};
    for (const P& p : przypadki) {
        SCOPED_TRACE(p.linii);
        canvas.clear();
        common::print::Drukarka d(canvas);
        std::int32_t koperta_wiersz = 0;
        DrukujOpis(d, "Hurtownia Zorza", linie(p.linii), koperta_wiersz);
        const auto teksty = canvas.entries(Op::Text);
        // One text per line plus one title, so the title is not repeated on later pages.
        ASSERT_EQ(teksty.size(), static_cast<std::size_t>(p.linii) + 1);
        // The title, bold, 5 points larger.
        EXPECT_EQ(teksty[0].text, "Hurtownia Zorza");
        EXPECT_EQ(teksty[0].rect.left, 10 * 24);
        EXPECT_EQ(teksty[0].rect.top, 6 * 24);
        EXPECT_EQ(teksty[0].state.fontStyle, platform::StyleBold);
        EXPECT_EQ(teksty[0].state.fontHeight, -125); // 15 pt at 600 dpi
        EXPECT_EQ(teksty.back().rect.top, p.y_ostatniej * 24);
        EXPECT_EQ(canvas.entries(Op::NewPage).size(), p.stron);
        if (p.linii > 0) {
            EXPECT_EQ(teksty[1].rect.top, 16 * 24);
            EXPECT_EQ(teksty[1].rect.left, 10 * 24);
            EXPECT_EQ(teksty[1].state.fontStyle, platform::StyleItalic);
            EXPECT_EQ(teksty[1].state.fontHeight, -83);
        }
        EXPECT_FALSE(canvas.printing());
    }
    // The line variable keeps the last position.
    EXPECT_EQ(canvas.entries(Op::EndJob).size(), 1u);
}

TEST_F(WydrukTest, DescriptionKeepsTheOrientationItFinds)
{
    // Unlike the record printout, the description keeps the landscape orientation it finds. After
    // two lines the row variable passed in holds 25.
    canvas.setOrientation(platform::Orientation::Landscape);
    common::print::Drukarka d(canvas);
    std::int32_t koperta_wiersz = 0;
    DrukujOpis(d, "T", linie(2), koperta_wiersz);
    EXPECT_EQ(canvas.entries(Op::Text).back().orientation, platform::Orientation::Landscape);
    EXPECT_EQ(koperta_wiersz, 25);
}

TEST_F(WydrukTest, FailedPrinterEndsWithoutAJobLeftRunning)
{
    // With the printer unavailable, DrukujKarte throws PrinterError, and no job may be left
    // running.
    canvas.setAvailable(false);
    common::print::Drukarka d(canvas);
    EXPECT_THROW(DrukujKarte(d, przyklad()), platform::PrinterError);
    EXPECT_FALSE(canvas.printing());
}

} // namespace
} // namespace kontrahenci

namespace kontrahenci {
namespace {

// No text of the record printout and no line of the description printout
// is cut: on a page too narrow for them even at the legible floor they are
// set smaller until they fit, every character printed.
TEST_F(WydrukTest, RecordAndDescriptionTextsPrintWholeOnANarrowPage)
{
    KartaKontrahenta k = przyklad();
    k.nazwa1 = std::string(60, 'N');
    k.mailo = std::string(40, 'm');
    k.konto = std::string(60, '7');
    const std::string linia(80, 'o');
    std::int32_t wiersz = 0;
    // Each printout runs on its own fresh canvas with the same narrow page. Every text in cale is
    // longer than the page allows at normal size.
    const struct {
        const char* nazwa;
        std::function<void(common::print::Drukarka&)> drukuj;
        std::vector<std::string> cale;
    } wydruki[] = {
        {"the record", [&](common::print::Drukarka& d) { DrukujKarte(d, k); },
         {k.nazwa1, "E-mail " + k.mailo, k.konto}},
        {"the description", [&](common::print::Drukarka& d) { DrukujOpis(d, "Hurtownia Zorza", {linia, "krótka"}, wiersz); },
         {linia, "krótka"}},
    };
    for (const auto& w : wydruki) {
        SCOPED_TRACE(w.nazwa);
        RecordingCanvas canvas(600, 600);
        canvas.setPageWidth(30 * 24); // 30 print units: 24 characters at the floor
        common::print::Drukarka d(canvas);
        w.drukuj(d);
        for (const std::string& tekst : w.cale) {
            bool caly = false;
            // A text counts as whole only if some entry holds it exactly, because a split or cut
            // text matches no entry. The matching entry's cells must also end within the 30-unit
            // width.
            for (const auto& e : canvas.entries(Op::Text))
                if (e.text == tekst) {
                    caly = true;
                    EXPECT_LE(e.cells.right, 30 * 24) << tekst;
                }
            EXPECT_TRUE(caly) << tekst;
        }
    }
}

} // namespace
} // namespace kontrahenci
