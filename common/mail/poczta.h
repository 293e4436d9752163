#pragma once
// E-mail: the message fields as name=value pairs, and the routine that hands
// a message to the desktop's mail client (xdg-email), which shows it before
// sending. No toolkit here; the window (poczta_f.h) runs the hand-off off
// the window thread and adds the message box.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Presets, set by the caller before opening the e-mail window.
extern std::string mail_adresat; // the recipient's address
extern std::string mail_tytul;   // the subject; no caller sets it

// Message fields by name: "to", "subject", "body" and "attachment0",
// "attachment1", ... (full paths, numbered without gaps). A name whose
// value is empty counts as absent.
using PolaPoczty = std::map<std::string, std::string, std::less<>>;

// The message the fields describe.
struct Wiadomosc {
    std::string adresat;
    std::string tytul;
    std::string tresc;
    std::vector<std::string> zalaczniki; // attachment0, 1, ... up to the first absent one
    bool operator==(const Wiadomosc&) const = default;
};
Wiadomosc ZbudujWiadomosc(const PolaPoczty& pola);

// The fields of the window's message: the body is every line followed by
// one line feed, the line end xdg-email hands on to the mail client as a
// line break; empty values are left out.
PolaPoczty PolaWiadomosci(std::string_view adresat, std::string_view tytul,
                          const std::vector<std::string>& linieTresci, std::string_view zalacznik);

// Hands the message to the mail client and waits for the hand-off (which
// may last until a mail client it started is closed). False
// when no mail client could take it: the caller then shows the failure box.
// The recipient is passed only as an option value, so no text of it can
// become an option or part of the mail address's query (extra attachments,
// recipients); one beginning with "-" is left out altogether.
bool WyslijPoczte(const PolaPoczty& pola);

// The send button is enabled exactly while the recipient holds an at sign.
bool MoznaWyslac(std::string_view adresat);

// Filters of the attachment dialog and of the message-text library's dialogs.
inline constexpr std::string_view FILTR_ZALACZNIKA = "Pliki załącznika|*.*";
inline constexpr std::string_view FILTR_BIBLIOTEKI = "Pliki biblioteki|*.txt";

// The message box text when no mail client could take the message.
inline constexpr std::string_view BLAD_POCZTY = "Error while trying to send email";

} // namespace common
