#pragma once
// The admin tools' two operations, without the window: wiping the archiving
// program's registers and reading the version file of the update check.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klienci {

// The update check's settings. They are compiled in (the build may set
// them: TAMSEL_ADRES_AKTUALIZACJI, TAMSEL_KOD_WERSJI); the version file is
// fetched only from an https:// address.
struct UstawieniaAktualizacji {
    std::string adres_aktualizacji; // the web address of the version file "25.txt"
    std::string kod_wersji;         // the installed version code, at most 10 characters
};
UstawieniaAktualizacji ustawieniaAktualizacji();

// At most this many bytes are taken as a version file: three short lines.
inline constexpr long long NAJWIEKSZY_PLIK_WERSJI = 4096;

// The archiving program's registers, named relative to the current
// directory; only these four are ever deleted.
inline constexpr std::array<const char*, 4> REJESTRY_ARCHIWIZACJI = {
    "ADMINI\\data_ar.dat", "ADMINI\\data_adr.dat", "ADMINI\\data_or.dat", "ADMINI\\data_odr.dat"};

// Deletes the four registers in that order; a file that is missing or
// cannot be deleted is passed over.
void WykasujRejestrArchiwizacji();

// The version file: `katalog` + "\Admini\25.txt".
std::string plikWersji(std::string_view katalog);
// The longest local name of the version file; a longer one fails as a
// download does.
inline constexpr std::size_t NAJDLUZSZA_NAZWA_PLIKU_WERSJI = 200;

// The notice for the version file's lines (a missing line is empty) and
// the installed code; nothing for equal codes with a kind other than "k"
// or "d". The comparisons are exact. Each notice is at most 200 characters.
std::optional<std::string> komunikatAktualizacji(const std::vector<std::string>& linie, std::string_view kod_wersji);

inline constexpr const char* KOMUNIKAT_AKTUALNA = "Posiadasz aktualną wersje programu.";
inline constexpr const char* KOMUNIKAT_BRAK_INFORMACJI = "Brak informacji o nowych wersjach tego programu.";

} // namespace klienci
