#pragma once
// The printout of a cash document: two identical copies, one above the
// other, on one page, in print units of 1/25 inch. The amounts and the total
// are printed as their texts in a fixed-pitch face so their decimal points
// line up; the total is written out in words under the table.
#include "common/print/millimetre_print.h"
#include "contractors/cash/dokumenty.h"

#include <array>
#include <cstdint>
#include <string>

namespace kasa {

inline constexpr platform::Colour KOLOR_CZARNY = 0x000000;
inline constexpr platform::Colour KOLOR_CZERWONY = 0x0000FF;
inline constexpr platform::Colour KOLOR_MORSKI = 0x808000; // teal

// What the printout takes from the window.
struct DokumentKp {
    std::uint8_t tryb = KP;       // KP or KW
    bool kolor = false;           // colour or black
    std::string numer;            // texts of the number and its suffix
    std::string rozszerzenie;
    std::string data;
    std::array<std::string, 4> wystawca; // the issuer's lines 1-4
    std::array<std::string, 4> strona;   // the other party's lines 1-4
    LinieDokumentu linie;
    std::string razem;            // the total as the window shows it
};

// Prints both copies as one job with the print font of "font_delmora.dat"
// (nazwaDruku, rozmiarDruku; the colour and style stored with it are not
// used). The caller has asked the print dialog and prints under the number
// it is taking (PobierzNumer), which the job uses up only when it ends.
void DrukujDokumentKp(common::print::Drukarka& d, const DokumentKp& dok);

// What the print dialog proposes to call the document: its kind and the
// number it will most likely print under ("KP nr 12/2026", as on the paper), read from the
// numbering file `plik` without taking it; the kind alone ("Dokument KP")
// when that file cannot be read.
std::string NazwaWydrukuKp(std::uint8_t tryb, const std::string& plik);

} // namespace kasa
