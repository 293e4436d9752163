#pragma once
// Hand-offs to other programs and to the desktop: starting a program from a
// command text, opening a document or address, composing an e-mail. All go
// through processBackend() (platform/process.h), never through a shell.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What came of a start: the desktop layer only reports it, the windows tell
// the user.
struct StartResult {
    enum class Outcome {
        Started,         // running; it is not waited for
        NotStarted,      // not found, not executable, or its folder is gone
        ArgumentRefused, // a word the program would take for one of its options
    };
    Outcome outcome = Outcome::Started;
    // The program meant, as the command named it without ".exe" ("tompel",
    // "notepad", "calc"), or "xdg-open"; empty for an empty command text.
    std::string program;
    // For "notepad" and "calc": the desktop programs looked for, none found.
    std::vector<std::string> lookedFor;
    // The refused word.
    std::string argument;

    bool started() const { return outcome == Outcome::Started; }
};

// Starts a program from a command text such as "lutrava.exe 12 Alfa" and
// does not wait for it.
// - The text is cut to 200 characters and split by splitCommandLine.
// - "name.exe" is the program "name": beside the running executable first,
//   then on PATH; never in the current directory.
// - The program starts in `workingDirectory`, or when that is empty in the
//   start folder (startFolder).
// - "notepad.exe" starts the first installed desktop text editor (see
//   kTextEditors in desktop.cpp), a file argument given as an absolute path;
//   "calc.exe" the first installed calculator, without arguments; none
//   installed is NotStarted.
// - Every argument is passed in its position as it is: the programs read
//   them by position and are started without a shell. Only "meldar", whose
//   single argument is an address, takes no word beginning with "-": such a
//   word is ArgumentRefused and nothing starts, so a text typed by the user
//   never becomes one of its options nor silently disappears.
// - A program name holding "/" or "\" is NotStarted.
StartResult startProgram(std::string_view commandText, std::string_view workingDirectory = {});

// Opens a document, a web address or a "mailto:" address with the desktop's
// viewer through xdg-open, without waiting. The viewer starts in
// `workingDirectory`, or when that is empty in the start folder, and a
// relative document name is resolved there. An empty target is NotStarted,
// one beginning with "-" ArgumentRefused.
StartResult openDocument(std::string_view target, std::string_view workingDirectory = {});

// Hands a message to the desktop's mail client through xdg-email, which
// shows it before sending, and waits for xdg-email. Empty subject and body
// are left out; each attachment is passed as given (give full paths). The
// recipient is passed with --to, so it stays one address whatever it holds
// (a "mailto:...?attach=..." text adds nothing, one beginning with "-" is no
// option); an empty one is left out, and the client opens without one.
// False when xdg-email could not be started or failed.
bool sendMail(std::string_view recipient, std::string_view subject, std::string_view body,
              const std::vector<std::string>& attachments);

} // namespace platform
