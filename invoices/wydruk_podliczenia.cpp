/*
 * Prints the exchange-difference summary in landscape: a title line (with a second line for the
 * period when `okres.przedzial` is set), a bold heading row of eleven boxes, then one 6-high row
 * per invoice that `dlaLiczonychFaktur` hands over. Each row shows the invoice's five stored texts
 * as stored, next to figures worked out afresh from its payment grid. The negative and positive
 * difference sums also run into two totals, which the closing sentence adds together. A new page
 * starts after every 26 rows, and the printer is turned back to portrait at the end.
 */
#include "invoices/wydruk_podliczenia.h"

#include "common/fonts/fonty.h"
#include "common/numbers/number_text.h"
#include "invoices/formularz_faktury.h"

#include <string>

namespace invoices {

namespace {

struct Kolumna {
    int x, szerokosc;
};
// The eleven boxes of the heading and of every line.
constexpr Kolumna ramki[] = {{10, 10}, {20, 30}, {50, 20}, {70, 30}, {100, 30}, {130, 30},
                             {160, 25}, {185, 25}, {210, 20}, {230, 20}, {250, 25}};

struct Naglowek {
    int x;
    const char* tekst;
};
constexpr Naglowek naglowki[] = {
    {11, "Lp"}, {21, "Numer"}, {51, "Data"}, {71, "Kwota[waluta]"}, {101, "Kurs z fakt."},
    {131, "Kwota[PLN]"}, {161, "Wpłata"}, {186, "Pozostało"}, {211, "Różnica \"-\""},
    {231, "Różnica \"+\""}, {251, "Uwagi i  adnotacje"}};

// Rows per page. A further page starts its rows at y 5 and does not repeat the headings.
constexpr int wierszyNaStronie = 26;

void rzadRamek(common::print::Drukarka& d, int y, int wysokosc)
{
    for (const Kolumna& k : ramki)
        d.Ramka(k.x, y, k.szerokosc, wysokosc);
}

std::string liczba(double x, int szerokosc)
{
    return numbers::formatNumber(x, szerokosc, miejscaKwoty);
}

} // namespace

void DrukujWyliczenie(common::print::Drukarka& d, const rejestr::WpisyListy& wpisy, const OkresPodliczenia& okres,
                      const SlowaNazwy& slowaNazwy)
{
    common::print::Wydruk wydruk(d);
    platform::PrintCanvas& canvas = d.canvas();

    common::UstawFontDruku(canvas);

    d.DrukujPoziomo();
    canvas.beginJob("Podliczenie różnic kursowych");
    d.UstawDrukarke();

    // With the period under it the title's two lines stand 5 units apart; a
    // face taller than that would hang its descenders into the dates.
    d.UstawCzcionkeWiersza(common::nazwaDruku(), common::rozmiarDruku() + 3, okres.przedzial ? 5 : 8);
    d.Pisz(11, 5, "Rejestr faktur: " + nazwaDoTytulu(slowaNazwy));
    // `b` is the y of the last title line. The heading boxes stand at b + 8, their texts at b + 10
    // and the first row at b + 18, so the first row is at 28 with a period and at 23 without one.
    int b = 5;
    if (okres.przedzial) {
        b = 10;
        d.Pisz(11, 10, "Okres rozliczenia od " + okres.od_daty + " do " + okres.do_daty);
    }

    rzadRamek(d, b + 8, 10);
    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku());
    d.Pogrubienie(1);
    for (const Naglowek& n : naglowki)
        d.Pisz(n.x, b + 10, n.tekst);
    d.Pogrubienie(0);
    // After the bold headings, the print font's own style is set again.
    canvas.setFontStyle(common::font_druku.styl);

    double ujemne = 0.0;
    double dodatnie = 0.0;
    int lp = 0;
    int y = b + 18;
    int wierszStrony = 0;
    dlaLiczonychFaktur(wpisy, okres, [&](const Tfaktura_rec& r) {
        lp = lp + 1;
        wierszStrony = wierszStrony + 1;
        // These are column sums over the invoice's whole grid, as `sumaKolumny` gives them; only
        // the two differences also go into the totals.
        const double wplacono = sumaKolumny(r, kolWplataWal);
        const double minus = sumaKolumny(r, kolRoznicaMinus);
        const double plus = sumaKolumny(r, kolRoznicaPlus);
        ujemne = ujemne + minus;
        dodatnie = dodatnie + plus;

        rzadRamek(d, y, 6);
        d.UstawCzcionke("Courier New", 8);
        d.Pisz(11, y + 1, std::to_string(lp));
        // The invoice's five stored texts print whole, as stored.
        d.PiszCaly(21, y + 1, r.numer.get());
        d.PiszCaly(51, y + 1, r.data.get());
        d.PiszCaly(71, y + 1, r.kwota_wal.get());
        d.PiszCaly(101, y + 1, r.kurs.get());
        d.PiszCaly(131, y + 1, r.kwota_pln.get());
        d.PiszCaly(161, y + 1, liczba(wplacono, 12));
        // The remaining amount is stored text. Unlike the five texts above, it is read as a number
        // and written again 10 wide.
        d.PiszCaly(186, y + 1, liczba(numbers::readNumber(r.pozostalo.raw()), 10));
        d.PiszCaly(211, y + 1, liczba(minus, 11));
        d.PiszCaly(231, y + 1, liczba(plus, 10));

        y = y + 6;
        // The counter is tested after the row is drawn, so the 26th row still goes on the page and
        // the 27th opens the new page at y 5.
        if (wierszStrony >= wierszyNaStronie) {
            canvas.newPage();
            y = 5;
            wierszStrony = 0;
        }
    });

    // The closing sentence stands 10 below where the next row would start, on whatever page is
    // current; no page check comes before it.
    d.PiszCaly(10, y + 10, zdanieKoncowe(dodatnie, ujemne));
    d.KoniecWydruku();
    d.DrukujPionowo();
}

} // namespace invoices
