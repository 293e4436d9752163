/*
 * Lays out a register's printouts: a definable list whose columns the user picks by name, and the
 * address registers' detailed list. Each printout writes its title and draws a header row of
 * frames with bold captions. It then takes every listed record through WpisyListy::dlaKazdego,
 * draws that record's row of frames below the previous one, and starts a new page once the page's
 * row count passes its limit. The address register supplies the definable printout's column names,
 * each column's value, the name lines and the layout, reading each record's bytes as a
 * Tkontrahent_rec.
 */
#include "register/wydruki.h"

#include "register/kontrahent.h"

#include "common/fonts/fonty.h"
#include "platform/cp1250.h"
#include "platform/files.h"

#include <algorithm>
#include <memory>

namespace rejestr {

using common::print::Drukarka;

namespace {

// A frame's left edge and width; rzadRamek draws a row of them sharing one top and one height.
struct Ramka {
    int x, szerokosc;
};

void rzadRamek(Drukarka& d, std::initializer_list<Ramka> ramki, int y, int wysokosc)
{
    for (const Ramka& r : ramki)
        d.Ramka(r.x, y, r.szerokosc, wysokosc);
}

// The style bits of the print font again, after a bold passage.
void stylDruku(Drukarka& d)
{
    d.Pogrubienie(0);
    d.canvas().setFontStyle(common::font_druku.styl);
}

// The record's bytes read as an address record; the buffers handed in hold rozmiarRekordu() bytes,
// which is sizeof(Tkontrahent_rec).
const Tkontrahent_rec& adresowy(const std::byte* rekord)
{
    return *reinterpret_cast<const Tkontrahent_rec*>(rekord);
}

} // namespace

// substr clamps n to the text's length, so a field shorter than n is converted whole.
std::string pierwszeZnaki(std::string_view cp1250, std::size_t n)
{
    // Windows-1250 holds one character per byte.
    return platform::cp1250ToUtf8(cp1250.substr(0, n));
}

std::optional<std::size_t> pozycjaKolumny(const WydrukiRejestru& wydruki, std::string_view tekst)
{
    // An empty field stands for an unused column and never matches a name.
    if (tekst.empty())
        return std::nullopt;
    const std::vector<std::string>& pozycje = wydruki.pozycjeKolumn();
    // Index 0 is skipped: in KOLUMNY_ADRESOWE it is the empty name, so any match found is 1 or
    // more.
    for (std::size_t i = 1; i < pozycje.size(); ++i)
        if (pozycje[i] == tekst)
            return i;
    return std::nullopt;
}

void drukujDefiniowalny(Drukarka& d, const WpisyListy& wpisy, const WydrukiRejestru& wydruki,
                        const UstawieniaDefiniowalnego& u)
{
    common::print::Wydruk wydruk(d);
    platform::PrintCanvas& canvas = d.canvas();
    const UkladDefiniowalny uklad = wydruki.ukladDefiniowalny();

    common::UstawFontDruku(d.canvas());
    canvas.beginJob(uklad.tytul);
    d.UstawDrukarke();

    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku() + uklad.powiekszenie_tytulu);
    d.Pisz(11, 6, uklad.tytul);
    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku());
    if (!u.tytul.empty())
        d.Pisz(11, 14, u.tytul);

    const bool trzy = u.trzy_linijki;
    // Three-line rows are 13 units high, 18 to a page; one-line rows are 6 units high, 40 to a
    // page.
    const int wysokosc = trzy ? 13 : 6;
    const int naStronie = trzy ? 18 : 40;
    const int srodek = trzy ? 5 : 1; // the row's middle line, its only one with dr2
    const auto ramki = {Ramka{10, 10}, Ramka{20, 40}, Ramka{60, 50}, Ramka{110, 50}, Ramka{160, 20}};

    // The columns in use: pole1-pole6 with three lines, pole2 and pole5 with one.
    struct Kolumna {
        std::size_t pole; // 0-based index of pole1..pole6
        int x, dy;
    };
    std::vector<Kolumna> kolumny;
    // Each x sits one unit inside the frames at 60 and 110; with three lines the fields stack at
    // dy 1, 5 and 9, which matches the line spacing of 4.
    if (trzy)
        kolumny = {{0, 61, 1}, {1, 61, 5}, {2, 61, 9}, {3, 111, 1}, {4, 111, 5}, {5, 111, 9}};
    else
        kolumny = {{1, 61, 1}, {4, 111, 1}};
    // Each chosen field is resolved once to its column position, or to none where the field is
    // empty or names no column; such a column keeps its caption but prints no values.
    std::vector<std::optional<std::size_t>> wybory;
    for (const Kolumna& k : kolumny)
        wybory.push_back(pozycjaKolumny(wydruki, u.pola[k.pole]));

    // The header row starts at 21, below the title at 6 and the subtitle at 14.
    int y = 21;
    rzadRamek(d, ramki, y, wysokosc);
    // Three lines to a row stand 4 units apart; one line has the row.
    const int odstep = trzy ? 4 : wysokosc;
    if (uklad.naglowki_czcionka_druku)
        d.UstawCzcionkeWiersza(common::nazwaDruku(), common::rozmiarDruku(), odstep);
    else
        d.UstawCzcionkeWiersza("Times New Roman", 8, odstep);
    d.Pogrubienie(1);
    d.Pisz(11, y + srodek, "LP");
    d.Pisz(21, y + srodek, uklad.naglowek_nazwy);
    for (const Kolumna& k : kolumny)
        if (!u.pola[k.pole].empty())
            d.Pisz(k.x, y + k.dy, u.pola[k.pole]);
    d.Pisz(161, y + srodek, "Uwagi");
    stylDruku(d);

    int wiersz = 0;
    int lp = 0;
    wpisy.dlaKazdego([&](const std::byte* rekord) {
        y += wysokosc;
        ++wiersz;
        ++lp;
        // The count goes up before the test, so the first page takes naStronie rows below the
        // header; the row that passes the limit opens the next page at y 5 with the count back at
        // 0.
        if (wiersz > naStronie) {
            canvas.newPage();
            y = 5;
            wiersz = 0;
        }
        rzadRamek(d, ramki, y, wysokosc);
        // Set again for every row, because the header may have used Times New Roman.
        d.UstawCzcionkeWiersza(common::nazwaDruku(), common::rozmiarDruku(), odstep);
        d.Pisz(11, y + srodek, std::to_string(lp));
        for (const auto& [dy, tekst] : wydruki.obszarNazwy(rekord, trzy))
            d.Pisz(21, y + dy, tekst);
        for (std::size_t i = 0; i < kolumny.size(); ++i)
            if (wybory[i])
                d.Pisz(kolumny[i].x, y + kolumny[i].dy,
                       platform::u32ToUtf8(platform::utf8ToU32(wydruki.wartoscKolumny(rekord, *wybory[i])).substr(0, 40)));
    });

    d.KoniecWydruku();
}

// The address registers.

const std::vector<std::string> KOLUMNY_ADRESOWE = {
    "", "Miejscowość", "Adres", "Telefon", "E-mail", "Kod", "Bank", "Konto", "NIP", "PESEL", "REGON",
    "Odpowiedzialny"};

std::size_t WydrukiAdresowe::rozmiarRekordu() const { return sizeof(Tkontrahent_rec); }

const std::vector<std::string>& WydrukiAdresowe::pozycjeKolumn() const { return KOLUMNY_ADRESOWE; }

std::string WydrukiAdresowe::wartoscKolumny(const std::byte* rekord, std::size_t pozycja) const
{
    const Tkontrahent_rec& r = adresowy(rekord);
    // Positions follow the order of KOLUMNY_ADRESOWE; 0 and any number past 11 give an empty text.
    switch (pozycja) {
    case 1: return r.miejscowosc.get();
    case 2: return r.adres.get();
    case 3: return r.telefon.get();
    case 4: return r.mail.get();
    case 5: return r.numer.get();
    case 6: return r.bank.get();
    case 7: return r.konto.get();
    case 8: return r.nip.get();
    case 9: return r.pesel.get();
    case 10: return r.regon.get();
    case 11: return r.personaliao.get();
    default: return {};
    }
}

std::vector<LiniaNazwy> WydrukiAdresowe::obszarNazwy(const std::byte* rekord, bool trzy_linijki) const
{
    // The name's single line sits at the row's middle: dy 5 in a three-line row, 1 otherwise, the
    // same as srodek in drukujDefiniowalny.
    return {{trzy_linijki ? 5 : 1, pierwszeZnaki(adresowy(rekord).nazwa1, 35)}};
}

UkladDefiniowalny WydrukiAdresowe::ukladDefiniowalny() const
{
    return {"Lista firm", p_.powiekszenie_tytulu_definiowalnego, p_.naglowki_czcionka_druku, "Personalia"};
}

void WydrukiAdresowe::drukujSzczegolowy(Drukarka& d, const WpisyListy& wpisy) const
{
    common::print::Wydruk wydruk(d);
    platform::PrintCanvas& canvas = d.canvas();

    common::UstawFontDruku(d.canvas());
    // The printout is landscape; portrait is set again only after KoniecWydruku at the end.
    d.DrukujPoziomo();
    canvas.beginJob("Lista firm");
    d.UstawDrukarke();

    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku() + p_.powiekszenie_tytulu);
    d.Pisz(11, 6, "Lista firm");

    const auto ramki = {Ramka{10, 10}, Ramka{20, 50}, Ramka{70, 40}, Ramka{110, 40},
                        Ramka{150, 40}, Ramka{190, 30}, Ramka{220, 50}};
    int y = 15;
    rzadRamek(d, ramki, y, 12);
    // The lines of a row stand as close as 3 units (+5, +8).
    constexpr int odstep = 3;
    d.UstawCzcionkeWiersza(common::nazwaDruku(), common::rozmiarDruku(), odstep);
    d.Pogrubienie(1);
    d.Pisz(11, y + 5, "LP");
    d.Pisz(21, y + 5, "Nazwa");
    d.Pisz(71, y + 5, "Adres siedziby");
    // This caption's line comes from the settings, while the other captions use a fixed 5.
    d.Pisz(111, y + p_.y_korespondencji, "Adres do korespondencji");
    d.Pisz(151, y + 5, "Osoba kontaktowa");
    d.Pisz(191, y + 1, "NIP");
    d.Pisz(191, y + 5, "PESEL");
    d.Pisz(191, y + 8, "REGON");
    d.Pisz(221, y + 5, "Bank i konto");
    stylDruku(d);

    int wiersz = 0;
    int lp = 0;
    // Byte counts for the name, address and bank columns, taken from the settings and passed to
    // pierwszeZnaki.
    const std::size_t nN = p_.znaki_nazwy, nA = p_.znaki_adresow, nB = p_.znaki_banku;
    wpisy.dlaKazdego([&](const std::byte* rekord) {
        const Tkontrahent_rec& r = adresowy(rekord);
        y += 12;
        ++wiersz;
        ++lp;
        // Twelve rows of 12 units follow the header at 15; the thirteenth opens a new page at y 5.
        if (wiersz > 12) {
            canvas.newPage();
            y = 5;
            wiersz = 0;
        }
        rzadRamek(d, ramki, y, 12);
        d.UstawCzcionkeWiersza(common::nazwaDruku(), common::rozmiarDruku(), odstep);
        d.Pisz(11, y + 4, std::to_string(lp));
        d.Pisz(21, y + 1, pierwszeZnaki(r.nazwa1, nN));
        d.Pisz(21, y + 5, pierwszeZnaki(r.nazwa2, nN));
        d.Pisz(71, y + 1, pierwszeZnaki(r.miejscowosc, nA));
        d.Pisz(71, y + 5, pierwszeZnaki(r.adres, nA));
        d.Pisz(71, y + 8, pierwszeZnaki(r.wojewodztwo, nA));
        d.Pisz(111, y + 1, pierwszeZnaki(r.miejscowosck, nA));
        d.Pisz(111, y + 5, pierwszeZnaki(r.adresk, nA));
        d.Pisz(111, y + 8, pierwszeZnaki(r.wojewodztwok, nA));
        d.Pisz(151, y + 1, pierwszeZnaki(r.personaliao, nA));
        d.Pisz(151, y + 5, pierwszeZnaki(r.miejscowosco, nA));
        d.Pisz(151, y + 8, pierwszeZnaki(r.adreso, nA));
        // The tax numbers are never cut: a number missing a digit is a
        // wrong number.
        d.PiszCaly(191, y + 1, r.nip.get());
        d.PiszCaly(191, y + 5, r.pesel.get());
        d.PiszCaly(191, y + 8, r.regon.get());
        d.Pisz(221, y + 1, pierwszeZnaki(r.bank, nB));
        d.Pisz(221, y + 5, pierwszeZnaki(r.konto, nB));
    });

    d.KoniecWydruku();
    d.DrukujPionowo();
}

} // namespace rejestr
