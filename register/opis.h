#pragma once
// An entry's description and the voivodeship list of the address entry:
// the parts of the register window's descriptions, address copy and
// voivodeship picker that need no toolkit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rejestr {

// The lines of a description file (Windows-1250 on disk, UTF-8 here). A
// missing file is an empty description; a file that exists but cannot be
// read fails with 'Cannot open file "<plik>"'.
std::vector<std::string> wczytajOpis(const std::string& plik);

// Writes the description whole, created or replaced (also when empty), with
// CR LF line ends; a failure reads 'Cannot create file "<plik>"' and leaves
// an older file as it was.
void zapiszOpis(const std::string& plik, const std::vector<std::string>& linie);

// What the memo shows for the lines, and the lines of what it shows: every
// line ended by a line break, as in the file. A text that does not end with
// one has its last line all the same, and an empty text is no line at all:
// so a text ending with Enter saves no extra empty line, and what was loaded
// is saved back to the same lines.
std::string tekstOpisu(const std::vector<std::string>& linie);
std::vector<std::string> linieOpisu(std::string_view tekst);

// Told instead of opening the description of an entry whose ID is neither
// empty nor decimal digits (a damaged or foreign data file): such an ID
// never becomes part of a file name.
inline constexpr const char* OPIS_BEZ_PLIKU =
    "Ten wpis ma niepoprawny identyfikator, więc jego opisu nie można otworzyć.";

// The 16 voivodeships in the order they are added to the list.
inline constexpr std::array<const char*, 16> WOJEWODZTWA{
    "pomorskie",      "dolnośląskie",        "kujawsko-pomorskie", "lubelskie",
    "lubuskie",       "łódzkie",             "małopolskie",        "mazowieckie",
    "opolskie",       "podkarpackie",        "podlaskie",          "śląskie",
    "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie",      "zachodniopomorskie",
};

// The list as the picker shows it: in the locale's collation order.
std::vector<std::string> wojewodztwaPosortowane();

// `cel_wojewodztwa`: which voivodeship edit the picker fills.
enum class CelWojewodztwa : std::uint8_t {
    siedziba = 1,        // wojewodztwo
    korespondencja = 2,  // wojewodztwok
    osoba = 3,           // wojewodztwoo
};

// Index of the target's field among the address record's text fields.
std::size_t poleWojewodztwa(CelWojewodztwa cel);

} // namespace rejestr
