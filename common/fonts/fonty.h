#pragma once
// Font settings: the print font shared by every printout ("font_delmora.dat")
// and each register's list font, one record per file under "FONT\" relative
// to the start folder. A font file exists only once the user has
// chosen a font for it; it is never created with defaults.
#include "platform/print_canvas.h"
#include "platform/short_string.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

#pragma pack(push, 1)
struct Tfont_rec {
    std::uint32_t kolor;              // 0x00BBGGRR, or 0xFF0000nn for system colour nn
    platform::ShortString<60> nazwa;  // face name
    std::uint8_t wypelnienie1[3];
    std::int32_t rozmiar;             // points
    std::uint8_t styl;                // bit 0 bold, 1 italic, 2 underline, 3 strike-out
    std::uint8_t wypelnienie2[3];
};
#pragma pack(pop)
static_assert(sizeof(Tfont_rec) == 76);
static_assert(offsetof(Tfont_rec, kolor) == 0);
static_assert(offsetof(Tfont_rec, nazwa) == 4);
static_assert(offsetof(Tfont_rec, wypelnienie1) == 65);
static_assert(offsetof(Tfont_rec, rozmiar) == 68);
static_assert(offsetof(Tfont_rec, styl) == 72);
static_assert(offsetof(Tfont_rec, wypelnienie2) == 73);

inline constexpr std::uint8_t STYL_POGRUBIONY = 1;
inline constexpr std::uint8_t STYL_KURSYWA = 2;
inline constexpr std::uint8_t STYL_PODKRESLONY = 4;
inline constexpr std::uint8_t STYL_PRZEKRESLONY = 8;
// The system's window-text colour, the font dialog's first colour.
inline constexpr std::uint32_t KOLOR_TEKSTU_OKNA = 0xFF000008u;

inline constexpr const char* PLIK_FONTU_DRUKU = "font_delmora.dat";

// The record last read or chosen; callers take the colour and style from it.
extern Tfont_rec font_dane;
// Face name and point size copied from font_dane by the read and the save.
extern std::string font_nazwa;
extern int font_rozmiar;

// The print font, kept apart from font_dane, font_nazwa and font_rozmiar:
// those hold whatever font was read or chosen last, at start a register's
// list font, which must never reach paper. Every printout reads it afresh
// with CzytajFontDruku and takes its style and colour from font_druku, its
// face and size from nazwaDruku and rozmiarDruku. All zero while no print
// font is stored: black, no style.
extern Tfont_rec font_druku;
// Reads "font_delmora.dat" into font_druku, or all zero when there is none
// (a folder of that name counts as none); font_dane and the list font stay
// as they are.
const Tfont_rec& CzytajFontDruku();
// The start of every printout: the print font read afresh, its style bits
// and colour given to the canvas.
void UstawFontDruku(platform::PrintCanvas& canvas);

// The print font's face and size: those stored in "font_delmora.dat", or,
// where none has been stored (every new data tree until the user chooses
// one), DOMYSLNA_CZCIONKA_DRUKU at DOMYSLNY_ROZMIAR_DRUKU points. A size of 0 would print titles at a few
// points and headings at whatever the printer's default is. The narrow face
// at 9 points is the largest common one in which every heading of every
// printout stays inside its box (the summary's "Uwagi i  adnotacje" is the
// tightest). Nothing is written to the font file for this.
inline constexpr const char* DOMYSLNA_CZCIONKA_DRUKU = "Arial Narrow"; // Liberation Sans Narrow
inline constexpr int DOMYSLNY_ROZMIAR_DRUKU = 9;
std::string nazwaDruku();
int rozmiarDruku();

// "FONT\" + name.
std::string PlikFontu(std::string_view nazwa_pliku);

// When a file "FONT\" + name exists (a folder of that name counts as
// missing), reads its record into font_dane and returns true; font_nazwa
// and font_rozmiar are left alone. The font dialog is preset from it.
bool WczytajFontDane(std::string_view nazwa_pliku);

// Reads the font file into font_dane, font_nazwa and font_rozmiar; a missing
// file changes nothing.
void CzytajFonty(std::string_view nazwa_pliku);

// The file-writing half of saving a chosen font: font_dane with its four
// fields replaced (the face name cut to 60 characters) replaces the file,
// then font_nazwa and font_rozmiar follow it.
void ZapiszWybranyFont(std::string_view nazwa_pliku, std::uint32_t kolor, std::string_view nazwa,
                       int rozmiar, std::uint8_t styl);

// Program-start state (all zero, empty name, size 0, no print font read),
// for tests.
void resetFonty();

} // namespace common
