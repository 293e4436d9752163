#pragma once
// Names of the 20 categories and 20 groups of a register, one file per
// register (per customer in the invoice and contractor registers).
#include "platform/short_string.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace common {

inline constexpr std::size_t LICZBA_KATEGORII = 20;

#pragma pack(push, 1)
struct Tkat_rec {
    platform::ShortString<15> kategorie[LICZBA_KATEGORII]; // kategorie[i - 1]: category i
    platform::ShortString<15> grupy[LICZBA_KATEGORII];     // grupy[i - 1]: group i
};
#pragma pack(pop)
static_assert(sizeof(Tkat_rec) == 640);
static_assert(offsetof(Tkat_rec, kategorie) == 0);
static_assert(offsetof(Tkat_rec, grupy) == 320);
static_assert(sizeof(platform::ShortString<15>) == 16, "name i lies at 16 x (i - 1)");

using NazwyKategorii = std::array<std::string, LICZBA_KATEGORII>;

// The category file's name, set by the main window before anything reads it
// ("kategorie_ko.dat", "<ID>_kh_kat.dat", "<ID>_def.dat").
extern std::string kat_plik;
// The one in-memory copy of the record, shared by the main window and the
// category window of a program.
extern Tkat_rec kat_dane;

// "<folder>\ADMINI\" + kat_plik.
std::string PlikKategorii(std::string_view folder);

// A new record: "nieznana" in all 40 names, the rest zero.
Tkat_rec NoweKategorie();

// Creates the file with the new record when there is no directory entry of
// that name at all (a folder of that name counts as present).
void UtworzKategorieJesliBrak(std::string_view folder);

// Reads the file into kat_dane.
void CzytajKategorie(std::string_view folder);

// Puts the 40 names into kat_dane, each cut to 15 characters (the other
// bytes stay as they stand there), and replaces the file with it.
void ZapiszKategorie(std::string_view folder, const NazwyKategorii& kategorie, const NazwyKategorii& grupy);

// Program-start state (empty name, zero record), for tests.
void resetKategorie();

} // namespace common
