#pragma once
// The notepad window: one plain text file of the data folder, shown and
// edited, printed with the print font, and in edit mode saved when the
// window is left. Its creation handler also checks, in network mode, that
// the server folder can be reached (at start and at every opening).
//
// Opening it from a main window:
//
//   common::otworzNotatnik(common::NOTATNIK_PRZEWODNIK);   // "Pomoc"
//   common::otworzNotatnik(common::NOTATNIK_TRESC_KP);     // "Edytor treści"
#include "common/network/siec.h"
#include "common/notepad/notatnik.h"
#include "common/print/millimetre_print.h"
#include "ui/tool_window.h"

#include <cstdint>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace common {

// Presets, set by the caller before opening the window.
extern std::string notatnik_plik;  // "\POMOC\..." under the data folder; empty = nothing
extern std::string notatnik_tytul; // the caption, also the printed title
extern std::uint8_t notatnik_tryb; // NOTATNIK_EDYCJA saves on "Powrót"; anything else views

class Tlogowania_f : public ui::ToolWindow {
public:
    // `regula`: the network rule with its server probe, or (in the invoice
    // register) always the start folder, reading no setting and
    // probing nothing.
    explicit Tlogowania_f(RegulaFolderu regula = RegulaFolderu::siec, QWidget* parent = nullptr);

    QLabel* Label1;          // "Notatnik"
    QPlainTextEdit* Memo1;
    QPushButton* SpeedButton3; // "Drukuj"
    QPushButton* SpeedButton4; // "Powrót"

    // The data folder of the last opening.
    std::string folder;
    // The network setting read at the last opening (the network rule only).
    Tsiec_rec siec{};

    // At start and at every opening: the caption from the preset, the data
    // folder, in network mode the server probe (an unreachable server ends
    // the program whatever the answer), then the preset file, created empty
    // when missing, in the memo with the print font.
    void FormCreate();
    // "Drukuj": the print dialog, then the caption and the memo's lines.
    void SpeedButton3Click();
    // "Powrót": in edit mode the memo replaces the file; then the window is
    // left.
    void SpeedButton4Click();

    // The memo's lines as they would be saved or printed.
    std::vector<std::string> linie() const;

private:
    // False when the program is ending after an unreachable server.
    bool SondaSerwera();
    void UstawCzcionkeMemo();

    RegulaFolderu regula_;
    print::Drukarka drukarka_; // the notepad's own print metrics
};

// The program's one notepad, created at start.
extern Tlogowania_f* logowania_f;

// Sets the three presets and opens the program's notepad (enable, creation
// handler, show). Returns whether it was shown: a failing creation handler
// shows the error box instead.
bool otworzNotatnik(const UstawieniaNotatnika& ustawienia);

} // namespace common
