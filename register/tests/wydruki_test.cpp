/*
 * Tests of the address register's detailed and definable list printouts. Most tests write customer
 * records into the fixture's data file, print them through a Drukarka onto the recording canvas,
 * and then compare each page's texts and frames, given in print units of 24 pixels at 600 dpi.
 * Other tests inspect single entries' fonts and rectangles. klient fills every field with text
 * that carries the record's number, so rows and columns can be told apart, and rzadSzczegolowy and
 * wierszSzczegolowy build a detailed row's expected frames and texts from its top y. The tests
 * also cover cutting, shrinking tax numbers, the default font, a missing data file and the
 * definable columns' name lookup.
 */
#include "register/wydruki.h"

#include "register/kontrahent.h"

#include "common/fonts/testing/printout_test.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace rejestr {
namespace {

using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;

// 600 dpi: 24 pixels to the print unit.
constexpr int px = 24;

using Tekst = testing_support::PrintedText;

using Prostokat = testing_support::PrintedBox;

// The number i appears in most fields so that a printed text shows its record. The correspondence
// address, contact person and bank are the same for every record.
Tkontrahent_rec klient(int i)
{
    Tkontrahent_rec r{};
    const std::string n = std::to_string(i);
    r.id.set(n);
    r.numer.set("K" + n);
    r.nazwa1.set("Firma " + n);
    r.nazwa2.set("Spółka " + n);
    r.miejscowosc.set("Łódź " + n);
    r.adres.set("ul. Długa " + n);
    r.wojewodztwo.set("łódzkie");
    r.telefon.set("42 600 " + n);
    r.mail.set("biuro" + n + "@firma.pl");
    r.miejscowosck.set("Kraków");
    r.adresk.set("ul. Krótka 1");
    r.wojewodztwok.set("małopolskie");
    r.personaliao.set("Jan Kowalski");
    r.miejscowosco.set("Gdańsk");
    r.adreso.set("ul. Morska 5");
    r.bank.set("Bank Śląski");
    r.konto.set("12 3456");
    r.nip.set("123-456-78-9" + n);
    r.pesel.set("8001011234" + n);
    r.regon.set("REG" + n);
    return r;
}

// Records numbered 1 to ile in order; an ile of 0 or less gives an empty list.
std::vector<Tkontrahent_rec> klienci(int ile)
{
    std::vector<Tkontrahent_rec> v;
    for (int i = 1; i <= ile; ++i)
        v.push_back(klient(i));
    return v;
}

class Wydruki : public testing_support::PrintoutTest {
protected:
    // The data file under DANE in the fixture's temporary tree, joined with backslashes.
    std::string plikDanych() const { return dir.path() + "\\DANE\\sp_ko.dat"; }
    // The listed entries: every record of the data file, as an unfiltered build lists them.
    rejestr::WpisyListy wpisy() const
    {
        // With no file the list is empty but keeps the same path, so building it does not fail;
        // the missing-file test expects the printout itself to throw IoError.
        return platform::fileExists(plikDanych()) ? rejestr::WpisyListy::calegoPliku(plikDanych(), sizeof(Tkontrahent_rec))
                                                  : rejestr::WpisyListy(plikDanych(), sizeof(Tkontrahent_rec));
    }
    void zapiszListe(const std::vector<Tkontrahent_rec>& r) const
    {
        // Writes the records as the data file, first record first, so list position n is
        // klient(n).
        platform::RecordFile<Tkontrahent_rec>(plikDanych()).create(r);
    }

    void szczegolowy(const ParametryWydrukowAdresowych& p = {})
    {
        common::print::Drukarka d(canvas);
        WydrukiAdresowe(p).drukujSzczegolowy(d, wpisy());
    }
    void definiowalny(const UstawieniaDefiniowalnego& u, const ParametryWydrukowAdresowych& p = {})
    {
        common::print::Drukarka d(canvas);
        drukujDefiniowalny(d, wpisy(), WydrukiAdresowe(p), u);
    }

    // Searches every page for the first text entry equal to t. It throws when none matches, so an
    // absent text fails the test with its name instead of reading a bad reference.
    const RecordingCanvas::Entry& tekst(const std::string& t) const
    {
        for (const auto& e : canvas.entries())
            if (e.op == Op::Text && e.text == t)
                return e;
        throw std::logic_error("no text " + t);
    }
};

// -round(points * 600 / 72)
int wysokosc(int punkty)
{
    // Converts points to a negative character height in pixels at 600 dpi. For example, 10 points
    // gives 6000/72 = 83.3, so -83; 15 points gives -125.
    return -static_cast<int>(common::print::zaokraglij(std::int64_t{punkty} * 600, 72));
}

std::vector<Prostokat> rzadSzczegolowy(int y)
{
    // Seven columns running from 10 to 270 units, each row 12 units high: LP, name, seat,
    // correspondence, contact, tax numbers, bank.
    return {{10, y, 10, 12}, {20, y, 50, 12}, {70, y, 40, 12}, {110, y, 40, 12},
            {150, y, 40, 12}, {190, y, 30, 12}, {220, y, 50, 12}};
}

std::vector<Tekst> wierszSzczegolowy(int lp, int y)
{
    // Each text sits 1 unit right of its column's left edge, on lines y+1, y+5 and y+8, with the
    // LP at y+4. For example, lp 2 at y 39 puts "Firma 2" at (21, 40).
    const std::string n = std::to_string(lp);
    return {{11, y + 4, n},
            {21, y + 1, "Firma " + n},
            {21, y + 5, "Spółka " + n},
            {71, y + 1, "Łódź " + n},
            {71, y + 5, "ul. Długa " + n},
            {71, y + 8, "łódzkie"},
            {111, y + 1, "Kraków"},
            {111, y + 5, "ul. Krótka 1"},
            {111, y + 8, "małopolskie"},
            {151, y + 1, "Jan Kowalski"},
            {151, y + 5, "Gdańsk"},
            {151, y + 8, "ul. Morska 5"},
            {191, y + 1, "123-456-78-9" + n},
            {191, y + 5, "8001011234" + n},
            {191, y + 8, "REG" + n},
            {221, y + 1, "Bank Śląski"},
            {221, y + 5, "12 3456"}};
}

TEST_F(Wydruki, SzczegolowyDwunastuNaPierwszejStronieTrzynastyNaDrugiej)
{
    // Width 200 keeps every text within its column, so only the character limits decide what is
    // cut.
    canvas.setCharacterWidth(200); // a face narrow enough for every text: the character cuts alone
    zapiszListe(klienci(13));
    szczegolowy();

    std::vector<Tekst> pierwsza = {{11, 6, "Lista firm"},
                                   {11, 20, "LP"},
                                   {21, 20, "Nazwa"},
                                   {71, 20, "Adres siedziby"},
                                   {111, 16, "Adres do korespondencji"},
                                   {151, 20, "Osoba kontaktowa"},
                                   {191, 16, "NIP"},
                                   {191, 20, "PESEL"},
                                   {191, 23, "REGON"},
                                   {221, 20, "Bank i konto"}};
    std::vector<Prostokat> oczekiwane = rzadSzczegolowy(15);
    for (int i = 1; i <= 12; ++i) {
        for (const Tekst& t : wierszSzczegolowy(i, 15 + 12 * i))
            pierwsza.push_back(t);
        for (const Prostokat& r : rzadSzczegolowy(15 + 12 * i))
            oczekiwane.push_back(r);
    }
    // Page two's single row at y 5 comes after page one's 13 frame rows, so frames are recorded in
    // print order.
    for (const Prostokat& r : rzadSzczegolowy(5))
        oczekiwane.push_back(r);
    const auto s = strony();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], pierwsza);
    // The second page repeats neither the title nor the headings.
    EXPECT_EQ(s[1], wierszSzczegolowy(13, 5)); // no title, no headings
    EXPECT_EQ(ramki(), oczekiwane);

    testing_support::expectLandscapeJob(canvas);
}

TEST_F(Wydruki, SzczegolowyCzcionkiIStyle)
{
    zapiszListe(klienci(1));
    szczegolowy();
    const auto& tytul = tekst("Lista firm");
    EXPECT_EQ(tytul.state.fontFace, "Arial");
    // wysokosc(15) is -125: the default print font of 10 points plus 5.
    EXPECT_EQ(tytul.state.fontHeight, wysokosc(15)); // the print font + 5 points
    EXPECT_EQ(tytul.state.fontStyle, common::STYL_KURSYWA);
    EXPECT_EQ(tytul.state.fontColour, 0x000000FFu);
    EXPECT_EQ(tekst("Nazwa").state.fontStyle, platform::StyleBold);
    // The rows' lines stand 3 units (72 pixels) apart: a 10-point face,
    // taller, is set at 3 units.
    EXPECT_EQ(tekst("Nazwa").state.fontHeight, -72);
    EXPECT_EQ(tekst("Firma 1").state.fontStyle, common::STYL_KURSYWA);
    // The rows' text has the same 3-unit height as the headings, italic, rather than the title's
    // size.
    EXPECT_EQ(tekst("Firma 1").state.fontHeight, -72);
    EXPECT_EQ(tekst("Firma 1").state.fontColour, 0x000000FFu);
}

TEST_F(Wydruki, SzczegolowyObcinaTeksty)
{
    canvas.setCharacterWidth(200); // a face narrow enough for every text: the character cuts alone
    Tkontrahent_rec r = klient(1);
    r.nazwa2.set(std::string(30, 'a') + "ż");
    r.nip.set(std::string(40, '7'));
    r.konto.set(std::string(40, '1') + "2345");
    r.adreso.set(std::string(30, 'b') + "ccc");
    zapiszListe({r});
    szczegolowy();
    const auto s = strony();
    auto przy = [&](int x, int y) {
        for (const Tekst& t : s[0])
            if (t.x == x && t.y == y)
                return t.text;
        return std::string("?");
    };
    // Row 1 starts at y 27. The second name line (y 32) keeps 30 characters and loses "ż", the NIP
    // (y 28) keeps all 40, the account is cut to 40 and the contact address (y 35) to 30.
    EXPECT_EQ(przy(21, 32), std::string(30, 'a'));
    EXPECT_EQ(przy(191, 28), std::string(40, '7')); // the tax numbers are not cut
    EXPECT_EQ(przy(221, 32), std::string(40, '1'));
    EXPECT_EQ(przy(151, 35), std::string(30, 'b'));
}

TEST_F(Wydruki, SzczegolowyRejestruKontrahentow)
{
    canvas.setCharacterWidth(200); // a face narrow enough for every text: the character cuts alone
    ParametryWydrukowAdresowych p;
    // The contractors' parameters: no title enlargement, a 10-point title, correspondence headings
    // at y 20 instead of 16, and limits of 40, 35 and 45. Each test text is one character over its
    // limit.
    p.powiekszenie_tytulu = 0;
    p.y_korespondencji = 5;
    p.znaki_nazwy = 40;
    p.znaki_adresow = 35;
    p.znaki_banku = 45;
    Tkontrahent_rec r = klient(1);
    r.nazwa1.set(std::string(45, 'n'));
    r.adresk.set(std::string(36, 'k'));
    r.konto.set(std::string(46, 'x'));
    zapiszListe({r});
    szczegolowy(p);
    EXPECT_EQ(tekst("Lista firm").state.fontHeight, wysokosc(10));
    EXPECT_EQ(tekst("Adres do korespondencji").rect.top, 20 * px);
    // Row 1 at y 27: the name on line y+1 (28), the correspondence address on line y+5 (32), each
    // cut to its limit.
    EXPECT_EQ(tekst(std::string(40, 'n')).rect.top, 28 * px);
    EXPECT_EQ(tekst(std::string(35, 'k')).rect.top, 32 * px);
    EXPECT_EQ(tekst(std::string(45, 'x')).rect.left, 221 * px);
}

// The tax numbers are never cut, in the customers' and the contractors'
// detailed list alike, whatever the print font: a number of 40 characters,
// wider than its column even at the legible floor, is set smaller until it
// fits the column, every character printed.
TEST_F(Wydruki, SzczegolowyDrukujeNumeryPodatkoweCaleWKazdymRejestrzeICzcionce)
{
    // The same contractors' parameters as in the test above, set against the defaults.
    ParametryWydrukowAdresowych kontrahenci;
    kontrahenci.powiekszenie_tytulu = 0;
    kontrahenci.y_korespondencji = 5;
    kontrahenci.znaki_nazwy = 40;
    kontrahenci.znaki_adresow = 35;
    kontrahenci.znaki_banku = 45;
    const std::pair<const char*, ParametryWydrukowAdresowych> rejestry[] = {{"customers", {}},
                                                                           {"contractors", kontrahenci}};
    // Each register is printed once without a print font and once with Arial at 12 points.
    const testing_support::PrintFont czcionki[] = {std::nullopt, std::pair{"Arial", 12}};
    Tkontrahent_rec r = klient(1);
    r.nip.set(testing_support::filledTo("1234567890", 40));
    r.pesel.set(testing_support::filledTo("8901011234", 40));
    r.regon.set(testing_support::filledTo("123456789", 40));
    zapiszListe({r});
    for (const auto& [rejestr, parametry] : rejestry) {
        for (const auto& czcionka : czcionki) {
            SCOPED_TRACE(std::string(rejestr) + ", " + testing_support::fontName(czcionka));
            testing_support::usePrintFont(czcionka);
            canvas.clear();
            szczegolowy(parametry);
            for (const auto& [dy, numer] : {std::pair{1, r.nip.get()}, {5, r.pesel.get()}, {8, r.regon.get()}}) {
                SCOPED_TRACE(numer);
                const auto teksty = canvas.entries(Op::Text);
                const RecordingCanvas::Entry* drukowany = nullptr;
                for (const auto& e : teksty)
                    if (e.rect.left == 191 * px && e.rect.top == (27 + dy) * px)
                        drukowany = &e;
                ASSERT_NE(drukowany, nullptr);
                EXPECT_EQ(drukowany->text, numer);
                // The next column starts at 220 units, so the printed cells must end at least 2
                // pixels before it.
                EXPECT_LE(drukowany->cells.right, 220 * px - 2) << "inside its column";
            }
        }
    }
}

// Without a print font file (a new tree) the default face at 9 points.
TEST_F(Wydruki, BezPlikuCzcionkiDomyslnaCzcionkaDziewiecPunktow)
{
    // Removing the font file and resetting the cached fonts makes the printout use its defaults.
    std::filesystem::remove("FONT/font_delmora.dat");
    common::resetFonty();
    zapiszListe(klienci(1));
    szczegolowy();
    const auto& tytul = tekst("Lista firm");
    EXPECT_EQ(tytul.state.fontFace, "Arial Narrow");
    EXPECT_EQ(tytul.state.fontHeight, wysokosc(14));
    EXPECT_EQ(tekst("Firma 1").state.fontFace, "Arial Narrow");
    EXPECT_EQ(tekst("Firma 1").state.fontHeight, -72); // 9 points are taller than the 3-unit pitch
    EXPECT_EQ(tekst("Firma 1").state.fontStyle, 0);
    EXPECT_EQ(tekst("Firma 1").state.fontColour, platform::ColourBlack);
}

TEST_F(Wydruki, BrakPlikuListyPorzucaWydrukIWracaDoPionu)
{
    EXPECT_THROW(szczegolowy(), platform::IoError);
    // The job that was started is dropped instead of being finished.
    testing_support::expectDroppedJob(canvas);
}

// The definable printout.

std::vector<Prostokat> rzadDefiniowalny(int y, int h)
{
    // Five definable columns from 10 to 180 units; h is 6 for one-line rows and 13 for three-line
    // rows.
    return {{10, y, 10, h}, {20, y, 40, h}, {60, y, 50, h}, {110, y, 50, h}, {160, y, 20, h}};
}

TEST_F(Wydruki, DefiniowalnyJednolinijkowy41NaDrugiejStronie)
{
    // With 42 records, 40 one-line rows fit on page one every 6 units from 27; rows 41 and 42 go
    // on page two at 5 and 11.
    zapiszListe(klienci(42));
    canvas.setOrientation(platform::Orientation::Landscape); // as the print dialog left it
    canvas.clear();
    UstawieniaDefiniowalnego u;
    u.trzy_linijki = false;
    u.tytul = "Klienci z Łodzi";
    u.pola = {"Kod", "Telefon", "", "", "E-mail", "NIP"}; // only pole2 and pole5 print with dr2
    definiowalny(u);

    std::vector<Tekst> pierwsza = {{11, 6, "Lista firm"},      {11, 14, "Klienci z Łodzi"}, {11, 22, "LP"},
                                   {21, 22, "Personalia"},     {61, 22, "Telefon"},         {111, 22, "E-mail"},
                                   {161, 22, "Uwagi"}};
    auto wiersz = [](int lp, int y) {
        const std::string n = std::to_string(lp);
        return std::vector<Tekst>{
            {11, y + 1, n}, {21, y + 1, "Firma " + n}, {61, y + 1, "42 600 " + n}, {111, y + 1, "biuro" + n + "@firma.pl"}};
    };
    for (int i = 1; i <= 40; ++i)
        for (const Tekst& t : wiersz(i, 21 + 6 * i))
            pierwsza.push_back(t);
    std::vector<Tekst> druga = wiersz(41, 5);
    for (const Tekst& t : wiersz(42, 11))
        druga.push_back(t);
    const auto s = strony();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], pierwsza);
    EXPECT_EQ(s[1], druga);

    const auto r = ramki();
    // 43 frame rows: the headings at 21, 40 records, then two on page two. Index 5*41 is the first
    // frame of page two's first row.
    ASSERT_EQ(r.size(), 5u * 43);
    EXPECT_EQ(std::vector<Prostokat>(r.begin(), r.begin() + 5), rzadDefiniowalny(21, 6));
    EXPECT_EQ(std::vector<Prostokat>(r.begin() + 5 * 41, r.begin() + 5 * 42), rzadDefiniowalny(5, 6));

    // The orientation stays as it was found.
    EXPECT_TRUE(canvas.entries(Op::Orientation).empty());
    EXPECT_EQ(canvas.entries(Op::BeginJob).at(0).orientation, platform::Orientation::Landscape);
    EXPECT_EQ(canvas.orientation(), platform::Orientation::Landscape);

    const auto& lp = tekst("LP");
    EXPECT_EQ(lp.state.fontFace, "Times New Roman");
    // wysokosc(8) is -67 (4800/72 = 66.7), in Times New Roman bold, the default headings face.
    EXPECT_EQ(lp.state.fontHeight, wysokosc(8));
    EXPECT_EQ(lp.state.fontStyle, platform::StyleBold);
    EXPECT_EQ(tekst("Lista firm").state.fontHeight, wysokosc(10));
    EXPECT_EQ(tekst("Firma 1").state.fontStyle, common::STYL_KURSYWA);
    EXPECT_EQ(tekst("Firma 1").state.fontFace, "Arial");
}

TEST_F(Wydruki, DefiniowalnyTrzylinijkowy)
{
    canvas.setCharacterWidth(200); // a face narrow enough for every text: the character cuts alone
    Tkontrahent_rec r = klient(1);
    r.nazwa1.set(std::string(36, 'n'));
    r.bank.set(std::string(41, 'b'));
    // Twenty records; the first is swapped for one with a 36-character name and a 41-character
    // bank.
    std::vector<Tkontrahent_rec> lista = klienci(20);
    lista[0] = r;
    zapiszListe(lista);
    UstawieniaDefiniowalnego u;
    u.pola = {"Miejscowość", "", "Bank", "Odpowiedzialny", "własne", "REGON"};
    definiowalny(u);

    const auto s = strony();
    ASSERT_EQ(s.size(), 2u);
    std::vector<Tekst> naglowek = {{11, 6, "Lista firm"},  {11, 26, "LP"},      {21, 26, "Personalia"},
                                   {61, 22, "Miejscowość"}, {61, 30, "Bank"},    {111, 22, "Odpowiedzialny"},
                                   {111, 26, "własne"},     {111, 30, "REGON"}, {161, 26, "Uwagi"}};
    EXPECT_EQ(std::vector<Tekst>(s[0].begin(), s[0].begin() + 9), naglowek); // an empty title prints nothing
    // Record 1 at y 34: the name cut to 35, the values to 40; the typed
    // "własne" names no field and prints no value.
    std::vector<Tekst> pierwszy = {{11, 39, "1"},           {21, 39, std::string(35, 'n')}, {61, 35, "Łódź 1"},
                                   {61, 43, std::string(40, 'b')}, {111, 35, "Jan Kowalski"}, {111, 43, "REG1"}};
    EXPECT_EQ(std::vector<Tekst>(s[0].begin() + 9, s[0].begin() + 15), pierwszy);
    EXPECT_EQ(s[0].size(), 9u + 6 * 18);
    EXPECT_EQ(s[1].size(), 6u * 2);
    EXPECT_EQ(s[1][0], (Tekst{11, 10, "19"}));
    // Nineteen frame rows come before page two's first: the headings row and 18 records.
    EXPECT_EQ(ramki().front(), (Prostokat{10, 21, 10, 13}));
    EXPECT_EQ(ramki()[5 * 19], (Prostokat{10, 5, 10, 13}));
}

// A name cut at 35 characters that is still wider than its column in the
// print face prints all 35, set smaller to end at the column's edge, not in
// the next column's value.
TEST_F(Wydruki, DefiniowalnyNazwaKonczySieNaKrawedziKolumny)
{
    Tkontrahent_rec r = klient(1);
    r.nazwa1.set("Przedsiębiorstwo Handlowe Zorza sp. z o.o.");
    r.adres.set("ul. Długa 12");
    zapiszListe({r});
    UstawieniaDefiniowalnego u;
    u.trzy_linijki = false;
    u.pola = {"", "Adres", "", "", "Miejscowość", ""};
    definiowalny(u);

    // Half an em to the character: 41.5 pixels at 10 points, the column
    // from 21 to its frame's outline at 60 units holds 22 of them; 35 fit
    // at an em of 53 pixels (6.4 points), above the floor of 6.
    const RecordingCanvas::Entry& nazwa = tekst("Przedsiębiorstwo Handlowe Zorza sp.");
    EXPECT_EQ(nazwa.rect.left, 21 * px);
    EXPECT_LE(nazwa.cells.right, 60 * px - 1);
    // 53 pixels at 600 dpi is 6.4 points, the size at which 35 half-em characters fit 39 units.
    EXPECT_EQ(nazwa.state.fontHeight, -53);
    EXPECT_EQ(tekst("ul. Długa 12").rect.left, 61 * px);
    // The same on a face that holds the 35 characters: the character cut alone.
    canvas.clear();
    // A narrow face fits all 35 characters, so the name keeps its column start and is only cut by
    // count.
    canvas.setCharacterWidth(200);
    definiowalny(u);
    EXPECT_EQ(tekst("Przedsiębiorstwo Handlowe Zorza sp.").rect.left, 21 * px);
}

// The three lines of a row stand 3 units apart, closer than a line of the
// print face is high: no line's cells are filled over the line above, so the
// tails of "ul. Długa" keep their ink.
TEST_F(Wydruki, SzczegolowyLiniaNieZakrywaLiniiNadNia)
{
    Tkontrahent_rec r = klient(1);
    r.adres.set("ul. Długa 12");
    r.adresk.set("Wały Chrobrego 3");
    zapiszListe({r});
    szczegolowy();
    // Each lower line is 3 units below its upper neighbour, whose cells reach past that line's
    // top. None of its fill rectangles may cover the upper line's cells.
    for (const char* dolna : {"łódzkie", "małopolskie"}) {
        const RecordingCanvas::Entry& e = tekst(dolna);
        const RecordingCanvas::Entry& gorna = tekst(std::string(dolna) == "łódzkie" ? "ul. Długa 12" : "Wały Chrobrego 3");
        ASSERT_EQ(e.rect.top - gorna.rect.top, 3 * px);
        ASSERT_GT(gorna.cells.bottom, e.rect.top) << "the lines' cells meet";
        ASSERT_FALSE(e.fill.empty());
        for (const platform::PixelRect& f : e.fill)
            EXPECT_TRUE(f.top >= gorna.cells.bottom || f.right <= gorna.cells.left || f.left >= gorna.cells.right)
                << dolna;
    }
}

TEST_F(Wydruki, DefiniowalnyKontrahentowNaglowkiWCzcionceDruku)
{
    ParametryWydrukowAdresowych p;
    // The definable title gets 5 extra points, and the headings use the print face instead of
    // Times.
    p.powiekszenie_tytulu_definiowalnego = 5;
    p.naglowki_czcionka_druku = true;
    zapiszListe(klienci(1));
    UstawieniaDefiniowalnego u;
    u.tytul = "T";
    definiowalny(u, p);
    // 10 + 5 = 15 points for the title; the subtitle "T" stays at the print size of 10.
    EXPECT_EQ(tekst("Lista firm").state.fontHeight, wysokosc(15));
    EXPECT_EQ(tekst("T").state.fontHeight, wysokosc(10));
    EXPECT_EQ(tekst("LP").state.fontFace, "Arial");
    EXPECT_EQ(tekst("LP").state.fontHeight, wysokosc(10));
    EXPECT_EQ(tekst("LP").state.fontStyle, platform::StyleBold);
}

TEST(PozycjaKolumny, TylkoDokladnyTekstPozycji)
{
    WydrukiAdresowe w;
    // Only the exact heading text matches: an empty text, a lowercase name or a trailing blank
    // gives nullopt.
    EXPECT_EQ(pozycjaKolumny(w, ""), std::nullopt);
    EXPECT_EQ(pozycjaKolumny(w, "Miejscowość"), 1u);
    EXPECT_EQ(pozycjaKolumny(w, "Odpowiedzialny"), 11u);
    EXPECT_EQ(pozycjaKolumny(w, "nip"), std::nullopt);
    EXPECT_EQ(pozycjaKolumny(w, "NIP "), std::nullopt);
    ASSERT_EQ(KOLUMNY_ADRESOWE.size(), 12u);
    // Each column i from 1 maps to one field name. Every such field gets "wartość " plus its name
    // through pola_tekstowe, and wartoscKolumny must return that text for the column.
    const std::vector<std::string> pola = {"", "miejscowosc", "adres", "telefon", "mail", "numer", "bank", "konto", "nip",
                                           "pesel", "regon", "personaliao"};
    Tkontrahent_rec r{};
    for (std::size_t i = 1; i < pola.size(); ++i)
        for (std::size_t j = 0; j < LICZBA_POL_TEKSTOWYCH; ++j)
            if (pola_tekstowe[j].nazwa == pola[i])
                ustawTekstPola(r, j, "wartość " + pola[i]);
    for (std::size_t i = 1; i < pola.size(); ++i)
        EXPECT_EQ(w.wartoscKolumny(reinterpret_cast<const std::byte*>(&r), i), "wartość " + pola[i]);
}

} // namespace
} // namespace rejestr
