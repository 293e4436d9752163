// The detailed register printout on a recording printer: texts and boxes at
// their places, page breaks by printed rows, the totals and the closing
// sentence, the fonts, and a read failure that drops the job.
#include "invoices/wydruki_faktur.h"

#include "common/fonts/testing/printout_test.h"
#include "invoices/tests/znikajaca_lista.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/record_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace invoices {
namespace {

using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;

using Tekst = testing_support::PrintedText;

using Strona = std::vector<Tekst>;

const std::string zdanie = "Na podstawie wyliczonych różnic dodatnich i ujemnych, do zaksięgowania kwota ";
const SlowaNazwy slowa = {"Firma", "Handlowa", "ABC", "", ""};

Strona naglowek()
{
    return {{11, 5, "Rejestr faktur: Firma Handlowa ABC  "},
            {11, 20, "Lp"},
            {21, 20, "Odbiorca"},
            {71, 20, "Data"},
            {101, 16, "Kwota [waluta]"},
            {101, 20, "Kurs"},
            {101, 24, "Kwota [PLN]"},
            {131, 20, "Data wpłaty"},
            {161, 16, "Kwota [waluta]"},
            {161, 20, "Kurs"},
            {161, 24, "Kwota [PLN]"},
            {191, 20, "Różnica -"},
            {221, 20, "Różnica +"},
            {251, 20, "Uwagi"}};
}

// The totals row at y and the closing sentence under it.
Strona sumy(int y, const std::string& wal, const std::string& pln, const std::string& minus,
            const std::string& plus, const std::string& netto)
{
    return {{161, y + 1, wal}, {161, y + 9, pln}, {191, y + 5, minus}, {221, y + 5, plus},
            {10, y + 15, zdanie + netto + " PLN"}};
}

Tfaktura_rec faktura(const std::string& nazwa1)
{
    Tfaktura_rec r{};
    r.nazwa1.set(nazwa1);
    return r;
}

void dopisz(Strona& s, const Strona& dalej)
{
    s.insert(s.end(), dalej.begin(), dalej.end());
}

class WydrukRejestru : public testing_support::PrintoutTest {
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
    void drukuj(const std::string& od = {}, const std::string& doDaty = {})
    {
        common::print::Drukarka d(canvas);
        DrukujRejestrSzczegolowy(d, wpisy(), {od, doDaty, slowa});
    }
};

TEST_F(WydrukRejestru, AnInvoiceWithItsDatedPaymentsTheTotalsAndTheAmountToBeBooked)
{
    Tfaktura_rec r = faktura("Hurtownia Zorza");
    r.nazwa2.set("sp. z o.o.");
    r.nazwa3.set("Polna 3 Radom");
    r.data.set("2009-03-01");
    r.kwota_wal.set("1000");
    r.kurs.set("  4.1000");
    r.kwota_pln.set("4100.00");
    const char* wiersze[][6] = {
        {"2009-03-10", "     500.00", "  4.3000", "    2150.00", "", "      100.00"},
        {"2009-04-02", "250", "4.0000", "1000", "      -25.00", ""},
        {"", "99", "", "", "-1000", "1000"}, // no date: neither printed nor added
        {"2009-05-05", "250", "4.1810", "1045.25", "-5.25", "20.50"},
    };
    for (int w = 0; w < 4; ++w)
        for (int c = 0; c < 6; ++c)
            r.komorka(c, w + 1).set(wiersze[w][c]);
    r.komorka(kolUwagi, 1).set("uwaga"); // remarks are not printed
    zapiszListe({r});
    drukuj();

    Strona s = naglowek();
    dopisz(s, {{11, 33, "1"},
               {21, 29, "Hurtownia Zorza"},
               {21, 33, "sp. z o.o."},
               {21, 37, "Polna 3 Radom"},
               {71, 33, "2009-03-01"},
               {101, 29, "1000"},
               {101, 33, "  4.1000"},
               {101, 37, "4100.00"},
               {131, 33, "2009-03-10"},
               {161, 29, "     500.00"},
               {161, 33, "  4.3000"},
               {161, 37, "    2150.00"},
               {221, 33, "      100.00"},
               // row 2 on the next printed row
               {131, 46, "2009-04-02"},
               {161, 42, "250"},
               {161, 46, "4.0000"},
               {161, 50, "1000"},
               {191, 46, "      -25.00"},
               // row 4, row 3 having no date
               {131, 59, "2009-05-05"},
               {161, 55, "250"},
               {161, 59, "4.1810"},
               {161, 63, "1045.25"},
               {191, 59, "-5.25"},
               {221, 59, "20.50"}});
    dopisz(s, sumy(67, "     1000.00", "     4195.25", "      -30.25", "      120.50", "       90.25"));
    EXPECT_EQ(strony(), (std::vector<Strona>{s}));

    const std::vector<testing_support::PrintedBox> oczekiwane = {
        // heading
        {10, 15, 10, 13}, {20, 15, 50, 13}, {70, 15, 30, 13}, {100, 15, 30, 13}, {130, 15, 30, 13},
        {160, 15, 30, 13}, {190, 15, 30, 13}, {220, 15, 30, 13}, {250, 15, 20, 13},
        // the invoice
        {10, 28, 10, 13}, {20, 28, 50, 13}, {70, 28, 30, 13}, {100, 28, 30, 13}, {130, 28, 30, 13},
        {160, 28, 30, 13}, {190, 28, 30, 13}, {220, 28, 30, 13}, {250, 28, 20, 13},
        // its further payments
        {130, 41, 30, 13}, {160, 41, 30, 13}, {190, 41, 30, 13}, {220, 41, 30, 13}, {250, 41, 20, 13},
        {130, 54, 30, 13}, {160, 54, 30, 13}, {190, 54, 30, 13}, {220, 54, 30, 13}, {250, 54, 20, 13},
        // totals
        {160, 67, 30, 13}, {190, 67, 30, 13}, {220, 67, 30, 13}};
    EXPECT_EQ(ramki(), oczekiwane);

    testing_support::expectLandscapeJob(canvas);
}

TEST_F(WydrukRejestru, ElevenInvoicesFillTheFirstPageAndTheTwelfthStartsTheSecondAtFive)
{
    std::vector<Tfaktura_rec> lista;
    for (int i = 1; i <= 12; ++i)
        lista.push_back(faktura("F" + std::to_string(i)));
    zapiszListe(lista);
    drukuj();

    Strona pierwsza = naglowek();
    for (int i = 1; i <= 11; ++i)
        dopisz(pierwsza, {{11, 15 + 13 * i + 5, std::to_string(i)}, {21, 15 + 13 * i + 1, "F" + std::to_string(i)}});
    Strona druga = {{11, 10, "12"}, {21, 6, "F12"}};
    const std::string zero = "        0.00";
    dopisz(druga, sumy(18, zero, zero, zero, zero, zero));
    EXPECT_EQ(strony(), (std::vector<Strona>{pierwsza, druga}));
}

TEST_F(WydrukRejestru, PaymentsRunOverAPageBreakOnTheNextPageWithoutTheInvoice)
{
    std::vector<Tfaktura_rec> lista;
    for (int i = 1; i <= 10; ++i)
        lista.push_back(faktura("F" + std::to_string(i)));
    Tfaktura_rec r = faktura("F11");
    for (int w = 1; w <= 14; ++w) {
        r.komorka(kolData, w).set("2009-01-" + std::to_string(10 + w));
        r.komorka(kolRoznicaPlus, w).set("1.25");
    }
    lista.push_back(r);
    lista.push_back(faktura("F12"));
    zapiszListe(lista);
    drukuj();

    const auto s = strony();
    // page 1: invoice 11 on row 11 with its first payment; page 2: its
    // payments 2 to 13 (12 rows); page 3: payment 14 at y = 5, then invoice 12
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].back(), (Tekst{221, 163, "1.25"}));
    EXPECT_EQ(s[1].front(), (Tekst{131, 10, "2009-01-12"}));
    EXPECT_EQ(s[1][s[1].size() - 2], (Tekst{131, 5 + 13 * 11 + 5, "2009-01-23"}));
    EXPECT_EQ(s[2][0], (Tekst{131, 10, "2009-01-24"}));
    EXPECT_EQ(s[2][2], (Tekst{11, 23, "12"}));
    EXPECT_EQ(s[2][7], (Tekst{221, 36, "       17.50"})); // 14 x 1.25, totals row at y = 31
}

TEST_F(WydrukRejestru, TextsOfTheInvoiceAreCutTo25AndPaymentCellsPrintWhole)
{
    canvas.setCharacterWidth(200); // a face narrow enough for every text: the character cuts alone
    Tfaktura_rec r = faktura("Przedsiębiorstwo Handlowo-Usługowe Żuraw");
    const std::string data30 = "2009-03-10 przelew nr 1234/567";
    r.komorka(kolData, 1).set(data30);
    r.kwota_wal.set("123456789012345");
    zapiszListe({r});
    drukuj();
    const Strona s = strony().at(0);
    EXPECT_EQ(s[14], (Tekst{11, 33, "1"}));
    EXPECT_EQ(s[15], (Tekst{21, 29, "Przedsiębiorstwo Handlowo"}));
    EXPECT_EQ(s[16], (Tekst{101, 29, "123456789012345"}));
    EXPECT_EQ(s[17], (Tekst{131, 33, data30}));
}

// A payment's date cell is never cut: one of 30 characters, wider than its
// column even at the legible floor, is set smaller until it fits, on the
// invoice's own row and on a further payment's row alike.
TEST_F(WydrukRejestru, APaymentDateCellWiderThanItsColumnAtTheFloorPrintsWhole)
{
    Tfaktura_rec r = faktura("A");
    const std::string data30 = "2009-03-10 przelew nr 1234/567";
    const std::string druga30 = "2009-03-11 przelew nr 1234/568";
    r.komorka(kolData, 1).set(data30);
    r.komorka(kolData, 2).set(druga30);
    zapiszListe({r});
    drukuj();
    int daty = 0;
    for (const auto& e : canvas.entries(Op::Text)) {
        if (e.rect.left != 131 * 24 || e.text == "Data wpłaty")
            continue;
        ++daty;
        EXPECT_EQ(e.text, daty == 1 ? data30 : druga30);
        EXPECT_LE(e.cells.right, 160 * 24 - 2) << "inside its column";
    }
    EXPECT_EQ(daty, 2);
}

TEST_F(WydrukRejestru, TheTitleNamesThePeriodOnlyWhenBothDatesAreFilled)
{
    const struct {
        std::string od, doDaty, tytul;
    } przypadki[] = {
        {"2009-01-01", "2009-06-30", "Rejestr faktur: w okresie od 2009-01-01 do 2009-06-30 Firma Handlowa ABC  "},
        {"2009-01-01", "", "Rejestr faktur: Firma Handlowa ABC  "},
        {"", "2009-06-30", "Rejestr faktur: Firma Handlowa ABC  "},
    };
    zapiszListe({faktura("A")});
    for (const auto& p : przypadki) {
        canvas.clear();
        drukuj(p.od, p.doDaty);
        EXPECT_EQ(strony().at(0).at(0), (Tekst{11, 5, p.tytul}));
    }
}

TEST_F(WydrukRejestru, FontsOfTitleHeadingsAndRows)
{
    zapiszListe({faktura("A")});
    drukuj();
    const auto teksty = canvas.entries(Op::Text);
    ASSERT_EQ(teksty.size(), 1u + 13u + 2u + 5u);
    // title: the print font as chosen, with its style and colour
    EXPECT_EQ(teksty[0].state.fontFace, "Arial");
    EXPECT_EQ(teksty[0].state.fontHeight, -83); // 10 pt at 600 dpi
    EXPECT_EQ(teksty[0].state.fontStyle, platform::StyleItalic);
    EXPECT_EQ(teksty[0].state.fontColour, 0x000000FFu);
    // headings: print font, bold alone; the two on the heading box's last
    // line (4 units above its bottom) a pixel smaller, for this canvas's
    // cells of 1.15 em are a pixel taller than what is left there
    for (std::size_t i = 1; i < 14; ++i) {
        EXPECT_EQ(teksty[i].state.fontHeight, teksty[i].rect.top == 24 * 24 ? -82 : -83) << teksty[i].text;
        EXPECT_EQ(teksty[i].state.fontStyle, platform::StyleBold);
    }
    // rows, totals and the closing sentence: Courier New 8, the font file's style again
    for (std::size_t i = 14; i < teksty.size(); ++i) {
        EXPECT_EQ(teksty[i].state.fontFace, "Courier New");
        EXPECT_EQ(teksty[i].state.fontHeight, -67);
        EXPECT_EQ(teksty[i].state.fontStyle, platform::StyleItalic);
        EXPECT_EQ(teksty[i].state.fontColour, 0x000000FFu);
    }
}

TEST_F(WydrukRejestru, AReadFailureMidPrintDropsTheJob)
{
    zapiszListe({faktura("F1"), faktura("F2"), faktura("F3")});
    ZnikajacaLista znikajaca;
    znikajaca.plik = dir.path() + "/DANE/12_dan.dat";
    znikajaca.po_tekscie = "F1";
    common::print::Drukarka d(znikajaca);
    try {
        DrukujRejestrSzczegolowy(d, wpisy(), {{}, {}, slowa});
        FAIL() << "no error";
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    testing_support::expectDroppedJob(znikajaca);
}

TEST_F(WydrukRejestru, AMissingListFileDropsTheJob)
{
    EXPECT_THROW(drukuj(), platform::IoError);
    testing_support::expectDroppedJob(canvas);
}

// The definable printout on the invoice record through the template.
class WydrukDefiniowalny : public WydrukRejestru {
protected:
    void drukujDefiniowalny(const rejestr::UstawieniaDefiniowalnego& u)
    {
        common::print::Drukarka d(canvas);
        rejestr::drukujDefiniowalny(d, wpisy(), WydrukiFaktur{}, u);
    }
};

TEST_F(WydrukDefiniowalny, ThreeLineRowsWithTheBuyerAndTheInvoicesOwnPaymentCount)
{
    canvas.setCharacterWidth(200); // a face narrow enough for every text: the character cuts alone
    Tfaktura_rec a = faktura("Przedsiębiorstwo Handlowo-Usługowe Żuraw"); // 40 characters
    a.nazwa2.set("sp. z o.o.");
    a.nazwa3.set("Polna 3 Radom");
    a.numer.set("FV 1/2009");
    a.pozostalo.set("  150.00");
    for (int w = 1; w <= 3; ++w)
        a.komorka(kolData, w).set("2009-0" + std::to_string(w) + "-15");
    Tfaktura_rec b = faktura("Beta");
    zapiszListe({a, b});
    drukujDefiniowalny({true, "Do biegłego rewidenta", {"Liczba wpłat", "Data ostatniej wpłaty", "", "Nr faktury",
                                                        "", "Pozostało do zapłaty"}});

    Strona s = {{11, 6, "Rejestr faktur"},
                {11, 14, "Do biegłego rewidenta"},
                {11, 26, "LP"},
                {21, 26, "Nazwa"},
                {61, 22, "Liczba wpłat"},
                {61, 26, "Data ostatniej wpłaty"},
                {111, 22, "Nr faktury"},
                {111, 30, "Pozostało do zapłaty"},
                {161, 26, "Uwagi"},
                {11, 39, "1"},
                {21, 35, "Przedsiębiorstwo Handlowo-Usługowe "}, // 35 characters
                {21, 39, "sp. z o.o."},
                {21, 43, "Polna 3 Radom"},
                {61, 35, "3"},
                {61, 39, "2009-03-15"},
                {111, 35, "FV 1/2009"},
                {111, 43, "  150.00"},
                {11, 52, "2"},
                {21, 48, "Beta"},
                {21, 52, ""},
                {21, 56, ""},
                {61, 48, "0"},
                {61, 52, ""}, // no payment: no date
                {111, 48, ""},
                {111, 56, ""}};
    EXPECT_EQ(strony(), (std::vector<Strona>{s}));
    // the title 5 points above the print font, the user's title in it
    const auto teksty = canvas.entries(Op::Text);
    EXPECT_EQ(teksty[0].state.fontHeight, -125); // 15 pt at 600 dpi
    EXPECT_EQ(teksty[1].state.fontHeight, -83);
}

TEST_F(WydrukDefiniowalny, OneLineRowsWithTheAmountAndAnEmptyFourthArea)
{
    Tfaktura_rec a = faktura("Alfa");
    a.nazwa2.set("nie drukowana");
    a.kwota_wal.set("1234.50");
    zapiszListe({a});
    drukujDefiniowalny({false, "", {"", "Kwota (waluta)", "", "", "", ""}});
    const Strona s = {{11, 6, "Rejestr faktur"}, {11, 22, "LP"},     {21, 22, "Nazwa"}, {61, 22, "Kwota (waluta)"},
                      {161, 22, "Uwagi"},          {11, 28, "1"},      {21, 28, "Alfa"},  {61, 28, "1234.50"}};
    EXPECT_EQ(strony(), (std::vector<Strona>{s}));
}

TEST(LiczbaWplat, RowsFromOneUpToTheFirstWithoutADate)
{
    Tfaktura_rec r{};
    EXPECT_EQ(liczbaWplat(r), 0);
    for (int w = 1; w <= 3; ++w)
        r.komorka(kolData, w).set("2009-01-0" + std::to_string(w));
    r.komorka(kolData, 6).set("2009-02-01"); // after the gap: not counted
    EXPECT_EQ(liczbaWplat(r), 3);
    for (int w = 1; w <= wierszyTabeli; ++w)
        r.komorka(kolData, w).set("x");
    EXPECT_EQ(liczbaWplat(r), 100);
}

} // namespace
} // namespace invoices
