#pragma once
// The command lines of the programs that keep documents, tasks and comments
// per contractor, built from the contractor record last read, saved,
// remembered or inserted (never from the window's edits).
//
//   ruvento.exe 12.dos "Rejestr dokumentów dla: Alfa "
//   selvira.exe 12.dos "Alfa " "Beta" "Gdańsk ul. Długa 1"
//   tompel.exe 12.dos "Komentarze dla: Alfa "
//   gandrel.exe *.dos
#include "register/kontrahent.h"

#include <optional>
#include <string>

namespace kontrahenci {

// Each is none when the record's ID is not empty-or-decimal-digits: the ID
// becomes the sibling's file name "<ID>.dos", and no other text may. A double
// quote inside a stored text is left out, so a name can never end a quoted
// stretch early and hand the sibling arguments of its own.
std::optional<std::string> komendaRejestruDokumentow(const rejestr::Tkontrahent_rec& rek); // ruvento
std::optional<std::string> komendaRejestruZadan(const rejestr::Tkontrahent_rec& rek);      // selvira
std::optional<std::string> komendaKomentarzy(const rejestr::Tkontrahent_rec& rek);         // tompel

// "Czytnik zadań": the pattern goes to the reader unexpanded.
inline constexpr const char* KOMENDA_CZYTNIKA_ZADAN = "gandrel.exe *.dos";

// Told instead of starting a sibling for a record whose ID is not digits.
inline constexpr const char* NIEPOPRAWNY_ID_KONTRAHENTA =
    "Ten wpis ma niepoprawny identyfikator, więc nie można dla niego uruchomić programu.";

} // namespace kontrahenci
