/*
 * Builds the contractor card once as a fixed list of lines and sends it to two outputs. The
 * printer draws only the lines that have a position and turns bold on line by line; the text file
 * takes every line's text. DrukujOpis prints a title over a list of lines with its own paging and
 * leaves its current y in the caller's koperta_wiersz. Each print routine keeps a Wydruk bound to
 * the printer for the whole job.
 */
#include "contractors/wydruk_kontrahenta.h"

#include "common/fonts/fonty.h"

#include "platform/files.h"

namespace kontrahenci {

std::array<LiniaKarty, LINIE_KARTY> linieKarty(const KartaKontrahenta& k)
{
    // Blank entries with y 0 keep the gaps in the text file. Labels such as "Tel " or "NIP " are
    // written even when the field is empty, so the file always has all 36 lines.
    return {{
        {k.nazwa1, 10, true},
        {k.nazwa2, 20, true},
        {"", 0, false},
        {"1.Adres siedziby", 45, true},
        {k.miejscowosc, 50, false},
        {k.adres, 55, false},
        {k.wojewodztwo, 60, false},
        {"Tel " + k.telefon, 65, false},
        {"E-mail " + k.mail, 70, false},
        {"", 0, false},
        {"2.Adres do korespondecji", 80, true},
        {k.miejscowosck, 85, false},
        {k.adresk, 90, false},
        {k.wojewodztwok, 95, false},
        {"", 0, false},
        {"3.Osoba odpowiedzialna za kontakt", 105, true},
        {k.personaliao, 110, false},
        {k.miejscowosco, 115, false},
        {k.adreso, 120, false},
        {k.wojewodztwoo, 125, false},
        {"Tel " + k.telefono, 130, false},
        {"E-mail " + k.mailo, 135, false},
        {"", 0, false},
        {"4.Bank i konto", 145, true},
        {k.bank, 150, false},
        {k.konto, 155, false},
        {"", 0, false},
        {"5.Dokumenty", 165, true},
        {"NIP " + k.nip, 170, false},
        {"PESEL " + k.pesel, 175, false},
        {"REGON " + k.regon, 180, false},
        {"", 0, false},
        {"6.Położenie w bazie", 190, true},
        {"Data rejestracji " + k.data, 195, false},
        {"Kod " + k.numer, 200, false},
        {"ID " + k.id, 205, false},
    }};
}

void DrukujKarte(common::print::Drukarka& d, const KartaKontrahenta& k)
{
    // This lives until the function returns, so it spans the whole job from the font set-up
    // through endJob.
    common::print::Wydruk wydruk(d);
    common::UstawFontDruku(d.canvas());
    d.DrukujPionowo();
    d.canvas().beginJob("Wydruk aktualnego rekordu");
    d.UstawDrukarke();
    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku());
    for (const LiniaKarty& l : linieKarty(k)) {
        // Separators have no place on paper; the gaps there come from jumps in y instead, e.g.
        // from 20 after the second name to 45 for the first heading.
        if (l.y == 0)
            continue;
        if (l.pogrubiona)
            d.Pogrubienie(1);
        // The record prints every character of every field, made smaller
        // where a line is wider than the page.
        d.PiszCaly(5, l.y, l.tekst);
        // Bold is switched on for a heading only and is undone by restoring the stored style of
        // the print font, so the next plain line does not stay bold.
        if (l.pogrubiona)
            d.canvas().setFontStyle(common::font_druku.styl);
    }
    d.canvas().endJob();
}

void ZapiszKarteDoPliku(const std::string& plik, const KartaKontrahenta& k)
{
    std::vector<std::string> linie;
    // Separators are kept, so the file's line order and count match the layout exactly.
    for (const LiniaKarty& l : linieKarty(k))
        linie.push_back(l.tekst);
    platform::writeTextLines(plik, linie);
}

void DrukujOpis(common::print::Drukarka& d, const std::string& tytul, const std::vector<std::string>& linie,
                std::int32_t& koperta_wiersz)
{
    common::print::Wydruk wydruk(d);
    common::UstawFontDruku(d.canvas());
    d.canvas().beginJob("Opis firmy");
    koperta_wiersz = 5;
    int licznik = 0;
    d.UstawDrukarke();
    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku() + 5);
    d.Pogrubienie(1);
    // The title goes at y 6 in a font 5 larger than the print size, above the body, whose first
    // line is at y 16.
    d.Pisz(10, 6, tytul);
    d.canvas().setFontStyle(common::font_druku.styl);
    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku());
    koperta_wiersz = 15;
    for (const std::string& linia : linie) {
        // A full page is followed by a new one only when a line is left
        // for it: a text of exactly one page leaves no empty sheet.
        if (licznik > 50) {
            licznik = 0;
            koperta_wiersz = 5;
            d.canvas().newPage();
        }
        // The lines are the memo's wrapped lines, printed whole.
        d.PiszCaly(10, koperta_wiersz + 1, linia);
        // After the loop the shared variable holds the position below the last printed line, and
        // the caller sees that value.
        koperta_wiersz += 5;
        ++licznik;
    }
    d.canvas().endJob();
}

} // namespace kontrahenci
