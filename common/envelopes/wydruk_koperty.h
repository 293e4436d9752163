#pragma once
// "Drukuj kopertę": one envelope on the printer. The sender block from its
// stored corner, the recipient block at the position stored for the checked
// envelope size, the logo picture when its box is ticked, all in the print
// font of "font_delmora.dat". The print dialog comes before it, in the window.
#include "common/envelopes/koperta.h"
#include "common/print/millimetre_print.h"

#include <optional>
#include <string>

namespace common {

// The current line of the envelope print, in print units: the sender block's
// line cursor. The contractor register's description printout uses it as its
// own line cursor too.
extern int koperta_wiersz;

// The picture that is printed as the logo: its file's bytes as loaded into
// the window, and its size in its own pixels.
struct ObrazekKoperty {
    std::string bajty;
    int szerokosc = 0;
    int wysokosc = 0;
};

// Prints the envelope the settings describe on `drukarka`'s canvas. The
// logo is drawn only when the box is ticked and a picture is given; it is
// drawn first, so text over it covers it. Ends with the printer in portrait;
// a failure drops the job and turns the printer back to portrait too.
void DrukujKoperte(print::Drukarka& drukarka, const UstawieniaKoperty& u,
                   const std::optional<ObrazekKoperty>& obrazek);

} // namespace common
