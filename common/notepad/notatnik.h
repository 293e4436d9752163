#pragma once
// The notepad's work without the window: which file it shows, the server
// probe of its creation handler, loading and saving the text, and its
// printout.
#include "common/print/millimetre_print.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// notatnik_tryb: view drops the edits, edit saves them on "Powrót"; any
// other value behaves as view.
inline constexpr std::uint8_t NOTATNIK_PODGLAD = 1;
inline constexpr std::uint8_t NOTATNIK_EDYCJA = 2;

// The three presets a caller sets before opening the notepad.
struct UstawieniaNotatnika {
    std::string plik;  // under the data folder, beginning with "\"; empty: show nothing
    std::uint8_t tryb; // NOTATNIK_PODGLAD or NOTATNIK_EDYCJA
    std::string tytul; // caption and printed title
};

// The contractor register's callers: the guide of "Pomoc" and the fixed
// texts of the cash documents.
extern const UstawieniaNotatnika NOTATNIK_PRZEWODNIK;
extern const UstawieniaNotatnika NOTATNIK_TRESC_KP;
extern const UstawieniaNotatnika NOTATNIK_TRESC_KW;

// The question after an unreachable server (CR is a line break) and the
// notice after switching back to local mode.
inline constexpr const char* PYTANIE_BRAK_SERWERA =
    "Serwer baz danych nie jest dostępny.\rWlącz serwer lub sprawdź połączenia sieci a następnie "
    "ponownie uruchom program.\r\rCzy anulować połączenie sieciowe i przełączyć się w tryb lokalny ?";
inline constexpr const char* KOMUNIKAT_URUCHOM_PONOWNIE = "Uruchom ponownie program";

// The server probe: whether "<folder>\Admini\siec.dat" opens for reading.
// A failure is the answer, never an error.
bool SerwerDostepny(std::string_view folder);

// Data folder + preset file name.
std::string PlikNotatnika(std::string_view folder, std::string_view plik);

// The lines of the text file `sciezka`; a missing file is first created
// empty (a missing folder fails there with the run-time error). Reading
// fails with 'Cannot open file "..."'.
std::vector<std::string> CzytajNotatnik(std::string_view sciezka);

// Replaces the text file with `linie` in Windows-1250, CR LF after each
// line; failures read 'Cannot create file "..."'. The old text stays
// whole until the new one is complete.
void ZapiszNotatnik(std::string_view sciezka, const std::vector<std::string>& linie);

// The lines of an edit control's text and back, as the memo holds them:
// the lines joined by line breaks, so the memo shows the file's lines and
// no empty one after them; every line break of the memo's text ends a line,
// so an empty last line typed survives the round trip. An empty text holds
// no line (a file of one empty line shows as an empty memo).
std::string TekstMemo(const std::vector<std::string>& linie);
std::vector<std::string> LinieMemo(std::string_view tekst);

// "Drukuj": the title in bold 5 points above the print font at (10, 6), then
// the lines from y = 16 every 5 units at x = 10; 51 lines to a page, the
// 52nd at y = 6 of a new one, and no empty page after the last line. Long
// lines are not wrapped. The job is
// dropped when anything fails.
inline constexpr int LINII_NA_STRONIE = 51;
void DrukujNotatnik(print::Drukarka& drukarka, const std::string& tytul,
                    const std::vector<std::string>& linie);

} // namespace common
