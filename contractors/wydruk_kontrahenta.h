#pragma once
// The contractor register's own printouts: the current contractor on the
// printer and as a text file, and the description window's text. They take
// the texts shown in the window (changes not yet saved included), never the
// stored record.
#include "common/print/millimetre_print.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kontrahenci {

// The texts of the main window's edits of these names, as shown.
struct KartaKontrahenta {
    std::string nazwa1, nazwa2, miejscowosc, adres, wojewodztwo, telefon, mail, miejscowosck, adresk,
        wojewodztwok, personaliao, miejscowosco, adreso, wojewodztwoo, telefono, mailo, bank, konto, nip, pesel,
        regon, data, numer, id;
};

// One line of the record layout: its text, where it prints (y in print
// units, 0: the line is only in the text file) and whether bold on paper.
struct LiniaKarty {
    std::string tekst;
    std::int32_t y = 0;
    bool pogrubiona = false;
};

inline constexpr std::size_t LINIE_KARTY = 36;

// The 36 lines of the record layout, in file order.
std::array<LiniaKarty, LINIE_KARTY> linieKarty(const KartaKontrahenta& k);

// "Na drukarce": the print font from "font_delmora.dat" (style bits and
// colour of font_druku on the canvas), portrait, one page: each printed line
// at x = 5, the bold ones in bold alone. The orientation stays portrait.
void DrukujKarte(common::print::Drukarka& d, const KartaKontrahenta& k);

// "Do pliku": the 36 lines, each ended by CR LF, Windows-1250; the file is
// created or replaced whole.
void ZapiszKarteDoPliku(const std::string& plik, const KartaKontrahenta& k);

// "Drukuj zawartość okna": the title (`Label33`) at (10, 6) bold at the
// print font's size + 5, then the lines from y 16 in steps of 5, 51 lines
// on the first page and on every further one from y 6. `koperta_wiersz`
// is the line position variable that this printout shares with the
// envelope printout.
void DrukujOpis(common::print::Drukarka& d, const std::string& tytul, const std::vector<std::string>& linie,
                std::int32_t& koperta_wiersz);

} // namespace kontrahenci
