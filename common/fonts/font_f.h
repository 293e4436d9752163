#pragma once
// The font window: never shown; it owns the font dialog through which every
// list-font and print-font choice is made, and remembers the font that the
// dialog last showed.
#include "ui/dialogs.h"

#include <QWidget>

#include <string_view>

namespace common {

class Tfont_f : public QWidget {
    Q_OBJECT

public:
    explicit Tfont_f(QWidget* parent = nullptr);

    // The font dialog's font: the design font ("Tahoma", 8 points, the
    // system's window-text colour, no style) until one is preset or chosen.
    ui::FontChoice FontDialog1;

    // Reads "FONT\" + name into font_dane, font_nazwa and font_rozmiar; a
    // missing file changes nothing. Uses nothing of the window.
    static void CzytajFonty(std::string_view nazwa_pliku);

    // Presets the dialog from "FONT\" + name when it exists and shows it; on
    // OK writes the chosen font there and into font_dane, font_nazwa and
    // font_rozmiar. Cancel writes nothing.
    void ZapiszFonty(std::string_view nazwa_pliku);
};

// The program's one font window, created at start.
extern Tfont_f* font_f;

} // namespace common
