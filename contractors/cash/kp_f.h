#pragma once
// The cash-document window (KP cash receipt, KW cash payment). This is its
// shell: the window, the labels of the issuer and the other party that the
// contractor register fills, the document kind preset and leaving the
// window; the documents themselves belong to the window's own work.
#include "ui/tool_window.h"

#include <cstdint>

class QLabel;
class QPushButton;

namespace kasa {

// Preset set by the caller before opening the window: 1 KP, 2 KW; 0 at
// program start (the creation handler then finds no document kind).
extern std::uint8_t kp_tryb;

class Tkp_f : public ui::ToolWindow {
public:
    explicit Tkp_f(QWidget* parent = nullptr);

    QLabel *Label3, *Label4, *Label5, *Label6;     // the issuer: the own company, lines 1 to 4
    QLabel *Label9, *Label10, *Label11, *Label12;  // the other party: name, town, address, voivodeship
    QLabel* Label1;                                // the document's kind
    QPushButton* BitBtn1;                          // "Koniec"

    // At start and at every opening: the caption of the document kind.
    void FormCreate();
    void BitBtn1Click();
};

// The program's one cash-document window, created at start.
extern Tkp_f* kp_f;

} // namespace kasa
