#include "invoices/wydruk_podliczenia.h"

#include "common/fonts/testing/printout_test.h"
#include "invoices/tests/znikajaca_lista.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace invoices {
namespace {

using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;

// 600 dpi: 24 pixels to the print unit.
constexpr int px = 24;

using Tekst = testing_support::PrintedText;

const std::string zdanie = "Na podstawie wyliczonych różnic dodatnich i ujemnych, do zaksięgowania kwota ";

class WydrukPodliczenia : public testing_support::PrintoutTest {
protected:
    std::string plikDanych() const { return dir.path() + "\\DANE\\12_dan.dat"; }
    // The listed entries: every record of the data file, as an unfiltered build lists them.
    rejestr::WpisyListy wpisy() const
    {
        return platform::fileExists(plikDanych()) ? rejestr::WpisyListy::calegoPliku(plikDanych(), sizeof(Tfaktura_rec))
                                                  : rejestr::WpisyListy(plikDanych(), sizeof(Tfaktura_rec));
    }

    void zapiszListe(const std::vector<Tfaktura_rec>& faktury) const
    {
        platform::RecordFile<Tfaktura_rec>(plikDanych()).create(faktury);
    }

    void drukuj(const OkresPodliczenia& okres = {})
    {
        common::print::Drukarka d(canvas);
        DrukujWyliczenie(d, wpisy(), okres, {"Firma", "Handlowa", "ABC", "", ""});
    }
};

Tfaktura_rec faktura(int i)
{
    Tfaktura_rec r{};
    r.numer.set("FV " + std::to_string(i));
    r.data.set("2009-03-01");
    return r;
}

std::vector<Tekst> naglowek(int b)
{
    return {{11, b + 10, "Lp"},          {21, b + 10, "Numer"},       {51, b + 10, "Data"},
            {71, b + 10, "Kwota[waluta]"}, {101, b + 10, "Kurs z fakt."}, {131, b + 10, "Kwota[PLN]"},
            {161, b + 10, "Wpłata"},      {186, b + 10, "Pozostało"},   {211, b + 10, "Różnica \"-\""},
            {231, b + 10, "Różnica \"+\""}, {251, b + 10, "Uwagi i  adnotacje"}};
}

TEST_F(WydrukPodliczenia, OneInvoiceWithTheAmountToBeBooked)
{
    canvas.setCharacterWidth(200); // a face narrow enough for every text: the character cuts alone
    Tfaktura_rec r{};
    r.numer.set("FV 7/2009");
    r.data.set("2009-03-01");
    r.kwota_wal.set("1000");
    r.kurs.set("  4.1000");
    r.kwota_pln.set("4100.00");
    r.pozostalo.set("        250.00");
    r.komorka(kolWplataWal, 1).set("     500.00");
    r.komorka(kolWplataWal, 2).set("250");
    r.komorka(kolRoznicaPlus, 1).set("120.50");
    r.komorka(kolRoznicaMinus, 2).set("-30.25");
    zapiszListe({r});
    drukuj();

    std::vector<Tekst> oczekiwane = {{11, 5, "Rejestr faktur: Firma Handlowa ABC  "}};
    for (const Tekst& t : naglowek(5))
        oczekiwane.push_back(t);
    for (const Tekst& t : std::vector<Tekst>{{11, 24, "1"},
                                             {21, 24, "FV 7/2009"},
                                             {51, 24, "2009-03-01"},
                                             {71, 24, "1000"},
                                             {101, 24, "  4.1000"},
                                             {131, 24, "4100.00"},
                                             {161, 24, "      750.00"},
                                             {186, 24, "    250.00"},
                                             {211, 24, "     -30.25"},
                                             {231, 24, "    120.50"},
                                             {10, 39, zdanie + "       90.25 PLN"}})
        oczekiwane.push_back(t);
    EXPECT_EQ(strony(), (std::vector<std::vector<Tekst>>{oczekiwane}));

    testing_support::expectLandscapeJob(canvas);
}

TEST_F(WydrukPodliczenia, FontsOfTitleHeadingsAndLines)
{
    zapiszListe({faktura(1)});
    drukuj();
    const auto teksty = canvas.entries(Op::Text);
    ASSERT_EQ(teksty.size(), 1u + 11u + 10u + 1u);
    // title: print font enlarged by 3 points, with the style and colour of the font file
    EXPECT_EQ(teksty[0].state.fontFace, "Arial");
    EXPECT_EQ(teksty[0].state.fontHeight, -108); // 13 pt at 600 dpi
    EXPECT_EQ(teksty[0].state.fontStyle, platform::StyleItalic);
    EXPECT_EQ(teksty[0].state.fontColour, 0x000000FFu);
    // headings: print font, bold alone
    EXPECT_EQ(teksty[1].state.fontHeight, -83);
    EXPECT_EQ(teksty[1].state.fontStyle, platform::StyleBold);
    // lines and the closing sentence: Courier New 8, the font file's style again
    for (std::size_t i = 12; i < teksty.size(); ++i) {
        EXPECT_EQ(teksty[i].state.fontFace, "Courier New");
        EXPECT_EQ(teksty[i].state.fontHeight, -67);
        EXPECT_EQ(teksty[i].state.fontStyle, platform::StyleItalic);
    }
    // heading boxes 10 high at y = 13, line boxes 6 high at y = 23
    const auto ramki = canvas.entries(Op::Rectangle);
    ASSERT_EQ(ramki.size(), 22u);
    EXPECT_EQ(ramki[0].rect, (platform::PixelRect{10 * px, 13 * px, 20 * px, 23 * px}));
    EXPECT_EQ(ramki[10].rect, (platform::PixelRect{250 * px, 13 * px, 275 * px, 23 * px}));
    EXPECT_EQ(ramki[11].rect, (platform::PixelRect{10 * px, 23 * px, 20 * px, 29 * px}));
}

TEST_F(WydrukPodliczenia, EmptyListPrintsTitleHeadingsAndZero)
{
    canvas.setCharacterWidth(200); // a face narrow enough for every text: the character cuts alone
    zapiszListe({});
    drukuj();
    std::vector<Tekst> oczekiwane = {{11, 5, "Rejestr faktur: Firma Handlowa ABC  "}};
    for (const Tekst& t : naglowek(5))
        oczekiwane.push_back(t);
    oczekiwane.push_back({10, 33, zdanie + "        0.00 PLN"});
    EXPECT_EQ(strony(), (std::vector<std::vector<Tekst>>{oczekiwane}));
    // the base print font, no line was printed
    EXPECT_EQ(canvas.entries(Op::Text).back().state.fontFace, "Arial");
}

TEST_F(WydrukPodliczenia, RangeAddsThePeriodLineAndOnlyCountedInvoices)
{
    Tfaktura_rec przed = faktura(1);
    przed.data.set("2008-12-31");
    przed.komorka(kolRoznicaPlus, 1).set("1000");
    Tfaktura_rec w = faktura(2);
    w.komorka(kolRoznicaPlus, 1).set("5");
    zapiszListe({przed, w});
    drukuj({true, "2009-01-01", "2009-03-31"});
    const auto s = strony();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0][1], (Tekst{11, 10, "Okres rozliczenia od 2009-01-01 do 2009-03-31"}));
    EXPECT_EQ(s[0][2], (Tekst{11, 20, "Lp"}));
    EXPECT_EQ(s[0][13], (Tekst{11, 29, "1"}));
    EXPECT_EQ(s[0][14], (Tekst{21, 29, "FV 2"}));
    EXPECT_EQ(s[0].back(), (Tekst{10, 44, zdanie + "        5.00 PLN"}));
}

// The invoice's five stored texts print whole, as stored: in a face so
// wide that the number and the date do not fit their columns even at the
// legible floor, they are set smaller until they do.
TEST_F(WydrukPodliczenia, TheFiveStoredFieldsPrintWholeInTheirColumns)
{
    canvas.setCharacterWidth(1000); // every character an em wide
    Tfaktura_rec r{};
    r.numer.set("FV/2026/12/000000458"); // 20 characters, the field's limit
    r.data.set("2026-12-15");
    r.kwota_wal.set("999999999999.99");
    r.kurs.set("99999.999999999");
    r.kwota_pln.set("999999999999.99");
    zapiszListe({r});
    drukuj();
    const struct {
        int x, prawa;
        std::string tekst;
    } pola[] = {{21, 50, r.numer.get()}, {51, 70, r.data.get()}, {71, 100, r.kwota_wal.get()},
                {101, 130, r.kurs.get()}, {131, 160, r.kwota_pln.get()}};
    for (const auto& p : pola) {
        SCOPED_TRACE(p.tekst);
        const auto teksty = canvas.entries(Op::Text);
        const RecordingCanvas::Entry* drukowany = nullptr;
        for (const auto& e : teksty)
            if (e.rect.left == p.x * px && e.rect.top == 24 * px)
                drukowany = &e;
        ASSERT_NE(drukowany, nullptr);
        EXPECT_EQ(drukowany->text, p.tekst);
        EXPECT_LE(drukowany->cells.right, p.prawa * px - 2) << "inside its column";
    }
}

// The title and the period under it stand 5 units apart: a face taller
// than that is set at 5 units for both lines, so the title's descenders
// stay off the period's figures; the title alone keeps the size chosen.
TEST_F(WydrukPodliczenia, TheTwoTitleLinesTakeAFaceNoTallerThanTheirPitch)
{
    const struct {
        int punkty;      // the print font
        bool przedzial;  // the period printed under the title
        int wysokosc;    // the title's character height at 600 dpi
    } przypadki[] = {
        {10, true, -108},  // 13 points: shorter than 5 units (120 pixels)
        {12, true, -120},  // 15 points would be 125 pixels
        {14, true, -120},
        {12, false, -125}, // alone, 8 units above the headings
    };
    zapiszListe({faktura(1)});
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.punkty) + (p.przedzial ? " with the period" : " alone"));
        common::resetFonty();
        common::ZapiszWybranyFont(common::PLIK_FONTU_DRUKU, 0, "Arial", p.punkty, 0);
        canvas.clear();
        drukuj({p.przedzial, "2009-01-01", "2009-03-31"});
        const auto teksty = canvas.entries(Op::Text);
        ASSERT_GE(teksty.size(), 2u);
        EXPECT_EQ(teksty[0].rect.top, 5 * px);
        EXPECT_EQ(teksty[0].state.fontHeight, p.wysokosc);
        if (p.przedzial) {
            EXPECT_EQ(teksty[1].text, "Okres rozliczenia od 2009-01-01 do 2009-03-31");
            EXPECT_EQ(teksty[1].state.fontHeight, p.wysokosc);
        }
    }
}

TEST_F(WydrukPodliczenia, TwentySixLinesFillAPage)
{
    std::vector<Tfaktura_rec> lista;
    for (int i = 1; i <= 26; ++i)
        lista.push_back(faktura(i));
    zapiszListe(lista);
    drukuj();
    auto s = strony();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0][s[0].size() - 10], (Tekst{11, 23 + 25 * 6 + 1, "26"}));
    EXPECT_EQ(s[1], (std::vector<Tekst>{{10, 15, zdanie + "        0.00 PLN"}}));

    canvas.clear();
    lista.push_back(faktura(27));
    zapiszListe(lista);
    drukuj();
    s = strony();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1][0], (Tekst{11, 6, "27"}));
    EXPECT_EQ(s[1][1], (Tekst{21, 6, "FV 27"}));
    EXPECT_EQ(s[1].back(), (Tekst{10, 21, zdanie + "        0.00 PLN"}));
}

TEST_F(WydrukPodliczenia, ReadFailureDropsTheJob)
{
    zapiszListe({faktura(1), faktura(2), faktura(3)});
    ZnikajacaLista znikajaca;
    znikajaca.plik = dir.path() + "/DANE/12_dan.dat";
    znikajaca.po_tekscie = "FV 1";
    common::print::Drukarka d(znikajaca);
    try {
        DrukujWyliczenie(d, wpisy(), {}, {});
        FAIL() << "no error";
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    testing_support::expectDroppedJob(znikajaca);
}

TEST_F(WydrukPodliczenia, MissingListFileDropsTheJob)
{
    EXPECT_THROW(drukuj(), platform::IoError);
    testing_support::expectDroppedJob(canvas);
}

} // namespace
} // namespace invoices
