#pragma once
// The command texts that the customer register hands to the launcher
// (platform::startProgram cuts each to 200 characters and splits it as the
// receiving program reads its command line). The texts of the window's
// edits go in as they stand, unquoted: blanks in a name make more words.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace klienci {

// "lutrava.exe " + ID + " " + first name line: the invoice register.
std::string komendaRejestruFaktur(std::string_view id, std::string_view nazwa1);
// "vorneta.exe " + ID + " " + first name line: the contractor register.
std::string komendaKontrahentow(std::string_view id, std::string_view nazwa1);
// "meldar.exe " + address: the outside e-mail program. An address word
// beginning with "-" starts nothing: the launcher refuses it, since the
// program would read it as an option, and the user is told.
std::string komendaPoczty(std::string_view adres);

// The outside archiving program; it reads "zoltrin_config.dat" from the
// folder it starts in, so it starts in the start folder.
inline constexpr std::string_view KOMENDA_ZOLTRIN = "zoltrin.exe";

// The three manuals, opened with the desktop's viewer from the start
// folder: "Baza klientów", "Baza kontrahentów", "Rejestr faktur".
inline constexpr std::array<std::string_view, 3> INSTRUKCJE{"01ts.pdf", "02ts.pdf", "03ts.pdf"};

// The manual to open: the file of that name in `katalog`, the start folder
// (its name matched without regard to case), when there is one, else the
// copy the suite ships beside its programs in `folderProgramow`; nothing
// when neither exists, and then nothing is opened.
std::optional<std::string> plikInstrukcji(std::string_view plik, std::string_view katalog,
                                          std::string_view folderProgramow);

} // namespace klienci
