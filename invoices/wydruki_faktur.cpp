/*
 * Prints the detailed invoice register and supplies the definable printout's values for each
 * record. The detailed printout draws its headings at y 15, then calls `nastepnyWiersz` before
 * each printed row, which moves down 13 or opens a new page. An invoice's row carries its buyer
 * lines, date, amounts and payment row 1, and each further dated payment gets a row of five boxes
 * of its own. Every printed payment row adds its cells into one `Sumy`, which feeds the totals row
 * and the closing sentence. `WydrukiFaktur` reads each list record from a raw buffer and answers
 * the template's column items and name lines from it.
 */
#include "invoices/wydruki_faktur.h"

#include "common/fonts/fonty.h"
#include "common/numbers/number_text.h"
#include "invoices/formularz_faktury.h"
#include "invoices/podliczenie.h"

#include <initializer_list>

namespace invoices {

namespace {

using common::print::Drukarka;

struct Ramka {
    int x, szerokosc;
};
// The nine boxes of the heading and of an invoice's row, and the five of a
// further payment's row; all 13 high.
constexpr Ramka ramkiFaktury[] = {{10, 10},  {20, 50},  {70, 30},  {100, 30}, {130, 30},
                                  {160, 30}, {190, 30}, {220, 30}, {250, 20}};
constexpr Ramka ramkiWplaty[] = {{130, 30}, {160, 30}, {190, 30}, {220, 30}, {250, 20}};
constexpr Ramka ramkiSum[] = {{160, 30}, {190, 30}, {220, 30}};
// Each row holds three text lines at y + 1, y + 5 and y + 9, 4 apart, matching the headings'
// spacing.
constexpr int wysokoscWiersza = 13;
// Printed rows on a page: the first holds 11 under the headings, a further
// page 12 (its row counter starts again from 0 at its first row).
constexpr int wierszyNaStronie = 11;

struct Naglowek {
    int x, y;
    const char* tekst;
};
constexpr Naglowek naglowki[] = {
    {11, 20, "Lp"},          {21, 20, "Odbiorca"},       {71, 20, "Data"},         {101, 16, "Kwota [waluta]"},
    {101, 20, "Kurs"},       {101, 24, "Kwota [PLN]"},   {131, 20, "Data wpłaty"}, {161, 16, "Kwota [waluta]"},
    {161, 20, "Kurs"},       {161, 24, "Kwota [PLN]"},   {191, 20, "Różnica -"},   {221, 20, "Różnica +"},
    {251, 20, "Uwagi"}};

template <std::size_t N>
void rzadRamek(Drukarka& d, const Ramka (&ramki)[N], int y)
{
    for (const Ramka& r : ramki)
        d.Ramka(r.x, y, r.szerokosc, wysokoscWiersza);
}

// An empty text prints nothing.
void pisz(Drukarka& d, int x, int y, const std::string& tekst)
{
    if (!tekst.empty())
        d.Pisz(x, y, tekst);
}

// An amount, or another text printed whole: never cut.
void piszKwote(Drukarka& d, int x, int y, const std::string& tekst)
{
    if (!tekst.empty())
        d.PiszCaly(x, y, tekst);
}

// This is used for the buyer lines, the date and the invoice amounts alike, so even an amount is
// cut to its first 25 characters before `piszKwote` prints it whole.
template <std::size_t N>
std::string pierwsze25(const platform::ShortString<N>& pole)
{
    return rejestr::pierwszeZnaki(pole, 25);
}

// These totals run across every invoice and every printed payment row.
struct Sumy {
    double wplaty_wal = 0.0; // column 1
    double wplaty_pln = 0.0; // column 3
    double ujemne = 0.0;     // column 4
    double dodatnie = 0.0;   // column 5
};

// One payment row's cells at their places, as stored and not cut, and its
// amounts into the totals.
void wplata(Drukarka& d, const Tfaktura_rec& r, int w, int y, Sumy& sumy)
{
    // The cells print as stored text, while the sums read the same cells' raw text as numbers, so
    // a cell whose text is not a number still prints but counts 0.
    auto komorka = [&](int c) { return r.komorka(c, w).get(); };
    piszKwote(d, 131, y + 5, komorka(kolData));
    piszKwote(d, 161, y + 1, komorka(kolWplataWal));
    piszKwote(d, 161, y + 5, komorka(kolKursDnia));
    piszKwote(d, 161, y + 9, komorka(kolWplataPln));
    piszKwote(d, 191, y + 5, komorka(kolRoznicaMinus));
    piszKwote(d, 221, y + 5, komorka(kolRoznicaPlus));
    auto wartosc = [&](int c) { return numbers::readNumber(r.komorka(c, w).raw()); };
    sumy.wplaty_wal = sumy.wplaty_wal + wartosc(kolWplataWal);
    sumy.wplaty_pln = sumy.wplaty_pln + wartosc(kolWplataPln);
    sumy.ujemne = sumy.ujemne + wartosc(kolRoznicaMinus);
    sumy.dodatnie = sumy.dodatnie + wartosc(kolRoznicaPlus);
}

// The totals row's figures, `szerokoscKomorki` wide with `miejscaKwoty` decimals.
std::string kwota(double x)
{
    return numbers::formatNumber(x, szerokoscKomorki, miejscaKwoty);
}

} // namespace

// Both dates must hold text; a period with only one end filled in gives the plain title.
std::string tekstTytuluRejestru(const TytulRejestru& t)
{
    if (!t.oddaty.empty() && !t.dodaty.empty())
        return "Rejestr faktur: w okresie od " + t.oddaty + " do " + t.dodaty + " " + nazwaDoTytulu(t.slowa);
    return "Rejestr faktur: " + nazwaDoTytulu(t.slowa);
}

// The count stops at the first empty date and never goes past `wierszyTabeli`. Example: rows 1 and
// 2 dated, row 3 empty, row 4 dated gives 2; a fully dated grid gives `wierszyTabeli`.
int liczbaWplat(const Tfaktura_rec& rekord)
{
    int r = 1;
    while (r <= wierszyTabeli && !rekord.komorka(kolData, r).raw().empty())
        ++r;
    return r - 1;
}

void DrukujRejestrSzczegolowy(Drukarka& d, const rejestr::WpisyListy& wpisy, const TytulRejestru& tytul)
{
    common::print::Wydruk wydruk(d);
    platform::PrintCanvas& canvas = d.canvas();

    common::UstawFontDruku(d.canvas());
    d.DrukujPoziomo();
    canvas.beginJob("Rejestr faktur");
    d.UstawDrukarke();

    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku());
    d.Pisz(11, 5, tekstTytuluRejestru(tytul));
    // The heading boxes stand at y 15, and `y` also starts at 15, so the first `nastepnyWiersz`
    // call puts the first invoice row at 28.
    rzadRamek(d, ramkiFaktury, 15);
    // The headings' lines stand 4 units apart.
    d.UstawCzcionkeWiersza(common::nazwaDruku(), common::rozmiarDruku(), 4);
    d.Pogrubienie(1);
    for (const Naglowek& n : naglowki)
        d.Pisz(n.x, n.y, n.tekst);
    d.Pogrubienie(0);
    canvas.setFontStyle(common::font_druku.styl);

    Sumy sumy;
    int y = 15;
    int lp = 0;
    int wierszStrony = 0;
    // Called before each printed row. On the first page, rows fall at 28, 41, … up to 158 for the
    // 11th; the 12th call opens a new page and puts that row at y 5.
    auto nastepnyWiersz = [&] {
        wierszStrony = wierszStrony + 1;
        if (wierszStrony > wierszyNaStronie) {
            canvas.newPage();
            y = 5;
            wierszStrony = 0;
        } else {
            y = y + wysokoscWiersza;
        }
    };
    // Every invoice the list shows, none left out.
    dlaLiczonychFaktur(wpisy, OkresPodliczenia{}, [&](const Tfaktura_rec& r) {
        lp = lp + 1;
        nastepnyWiersz();
        rzadRamek(d, ramkiFaktury, y);
        d.UstawCzcionke("Courier New", 8);
        d.Pisz(11, y + 5, std::to_string(lp));
        pisz(d, 21, y + 1, pierwsze25(r.nazwa1));
        pisz(d, 21, y + 5, pierwsze25(r.nazwa2));
        pisz(d, 21, y + 9, pierwsze25(r.nazwa3));
        pisz(d, 71, y + 5, pierwsze25(r.data));
        piszKwote(d, 101, y + 1, pierwsze25(r.kwota_wal));
        piszKwote(d, 101, y + 5, pierwsze25(r.kurs));
        piszKwote(d, 101, y + 9, pierwsze25(r.kwota_pln));
        // Row 1 on the invoice's own row, dated or not; each further dated
        // row on a printed row of its own, which may start a new page.
        wplata(d, r, 1, y, sumy);
        // Row 1 was printed and summed even without a date. From row 2 on, a row is printed only
        // when dated, and an undated row between dated ones is skipped without ending the loop,
        // unlike in `liczbaWplat`.
        for (int w = 2; w <= wierszyTabeli; ++w) {
            if (r.komorka(kolData, w).raw().empty())
                continue;
            nastepnyWiersz();
            rzadRamek(d, ramkiWplaty, y);
            wplata(d, r, w, y, sumy);
        }
    });

    // The totals row goes 13 below the last printed row, with no page check before it.
    y = y + wysokoscWiersza;
    rzadRamek(d, ramkiSum, y);
    d.PiszCaly(161, y + 1, kwota(sumy.wplaty_wal));
    d.PiszCaly(161, y + 9, kwota(sumy.wplaty_pln));
    d.PiszCaly(191, y + 5, kwota(sumy.ujemne));
    d.PiszCaly(221, y + 5, kwota(sumy.dodatnie));
    // The closing sentence stands 15 below the top of the totals row.
    d.PiszCaly(10, y + 15, zdanieKoncowe(sumy.dodatnie, sumy.ujemne));
    d.KoniecWydruku();
    d.DrukujPionowo();
}

// Index 0 is empty; positions 1 to 8 are the items that `wartoscKolumny` answers.
const std::vector<std::string> KOLUMNY_FAKTUR = {"",
                                                 "Nr faktury",
                                                 "Data",
                                                 "Kwota (waluta)",
                                                 "Kurs z faktury",
                                                 "Kwota (PLN)",
                                                 "Pozostało do zapłaty",
                                                 "Liczba wpłat",
                                                 "Data ostatniej wpłaty"};

namespace {

// A record of the list file, read into a buffer of the printout's own.
const Tfaktura_rec& faktura(const std::byte* rekord)
{
    // The buffer is read as one record, of the size `rozmiarRekordu` reports.
    return *reinterpret_cast<const Tfaktura_rec*>(rekord);
}

} // namespace

void WydrukiFaktur::drukujSzczegolowy(Drukarka& d, const rejestr::WpisyListy& wpisy) const
{
    // The title comes from the `tytul` member as it stands at this call.
    DrukujRejestrSzczegolowy(d, wpisy, tytul);
}

rejestr::UkladDefiniowalny WydrukiFaktur::ukladDefiniowalny() const
{
    rejestr::UkladDefiniowalny u;
    u.tytul = "Rejestr faktur";
    u.powiekszenie_tytulu = 5;
    u.naglowek_nazwy = "Nazwa";
    return u;
}

std::string WydrukiFaktur::wartoscKolumny(const std::byte* rekord, std::size_t pozycja) const
{
    const Tfaktura_rec& r = faktura(rekord);
    switch (pozycja) {
    case 1: return r.numer.get();
    case 2: return r.data.get();
    case 3: return r.kwota_wal.get();
    case 4: return r.kurs.get();
    case 5: return r.kwota_pln.get();
    case 6: return r.pozostalo.get();
    case 7: return std::to_string(liczbaWplat(r));
    case 8: {
        const int n = liczbaWplat(r);
        // The `n` rows from row 1 are dated without a gap, so row `n` holds the last payment's
        // date. With `n` equal to 0 the item is empty, and row 0 is never read.
        return n == 0 ? std::string() : r.komorka(kolData, n).get();
    }
    // Item 0 and any item above 8 give an empty text.
    default: return {};
    }
}

std::vector<rejestr::LiniaNazwy> WydrukiFaktur::obszarNazwy(const std::byte* rekord, bool trzy_linijki) const
{
    const Tfaktura_rec& r = faktura(rekord);
    // The offsets 1, 5 and 9 are the same y offsets the detailed printout gives a row's three
    // buyer lines. The one-line form keeps only `nazwa1`.
    if (!trzy_linijki)
        return {{1, rejestr::pierwszeZnaki(r.nazwa1, 35)}};
    return {{1, rejestr::pierwszeZnaki(r.nazwa1, 35)},
            {5, rejestr::pierwszeZnaki(r.nazwa2, 35)},
            {9, rejestr::pierwszeZnaki(r.nazwa3, 35)}};
}

} // namespace invoices
