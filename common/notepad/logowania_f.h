#pragma once
// The notepad window: one plain text file of the data folder, shown and
// edited. This is its shell: the window, its controls and its presets, the
// caption and the data folder taken at each opening; loading, saving,
// printing and the server check belong to the notepad's own work.
#include "common/network/siec.h"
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
extern std::uint8_t notatnik_tryb; // 1 view, 2 edit (saved on "Powrót")

class Tlogowania_f : public ui::ToolWindow {
public:
    explicit Tlogowania_f(RegulaFolderu regula = RegulaFolderu::siec, QWidget* parent = nullptr);

    QLabel* Label1;          // "Notatnik"
    QPlainTextEdit* Memo1;
    QPushButton* SpeedButton3; // "Drukuj"
    QPushButton* SpeedButton4; // "Powrót"

    // The data folder of the last opening.
    std::string folder;

    // At start and at every opening: the caption from the preset and the
    // data folder by the window's rule.
    void FormCreate();
    // "Powrót": leaves the window.
    void SpeedButton4Click();

private:
    RegulaFolderu regula_;
};

// The program's one notepad, created at start.
extern Tlogowania_f* logowania_f;

} // namespace common
