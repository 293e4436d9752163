/*
 * Prints one envelope on the printer's canvas. It reads the print font and gives its style and
 * colour to the canvas, picks the page orientation from the layout and starts the job. When asked,
 * it draws the logo, then writes the sender lines while it moves the shared line cursor
 * koperta_wiersz, then the form of address and the recipient lines. Last it ends the job and turns
 * the printer back to portrait.
 */
#include "common/envelopes/wydruk_koperty.h"

#include "common/fonts/fonty.h"

namespace common {

int koperta_wiersz = 0;

void DrukujKoperte(print::Drukarka& d, const UstawieniaKoperty& u, const std::optional<ObrazekKoperty>& obrazek)
{
    print::Wydruk wydruk(d);
    platform::PrintCanvas& c = d.canvas();

    const UkladKoperty k = Uklad(u);
    // The gap between sender lines, in the same units as the starting line u.g_n.
    const int sp = LiczbaCalkowita(u.od);

    UstawFontDruku(c);

    if (k.poziomo)
        d.DrukujPoziomo();
    else
        d.DrukujPionowo();

    c.beginJob("Koperta");
    // The cursor starts at the stored top line of the sender block on each print; it is not
    // carried over from the last print.
    koperta_wiersz = LiczbaCalkowita(u.g_n);
    d.UstawDrukarke();

    if (k.logo && obrazek) {
        const Prostokat r = ProstokatLogo(k.pozycjaLogo, obrazek->szerokosc, obrazek->wysokosc);
        c.picture({r.lewo, r.gora, r.prawo, r.dol}, platform::Picture::bytes(obrazek->bajty));
    }

    d.UstawCzcionke(nazwaDruku(), rozmiarDruku());
    for (std::size_t i = 0; i < k.nadawca.size(); ++i) {
        // u.n is read at the same index as the layout's sender positions, so it must have at least
        // that many entries.
        d.Pisz(k.nadawca[i].x, k.nadawca[i].y, u.n[i]);
        // The cursor moves only between lines, so after n lines it stands at g_n + (n-1)·sp: with
        // g_n 10, sp 5 and three lines it ends at 20.
        if (i + 1 < k.nadawca.size())
            koperta_wiersz += sp;
    }

    d.UstawCzcionke(nazwaDruku(), rozmiarDruku());
    // u.o[0] is the form of address; the recipient lines take u.o[1] onward, one past each layout
    // position, so u.o needs one more entry than k.odbiorca.
    d.Pisz(k.forma.x, k.forma.y, u.o[0]);
    for (std::size_t i = 0; i < k.odbiorca.size(); ++i)
        d.Pisz(k.odbiorca[i].x, k.odbiorca[i].y, u.o[i + 1]);

    d.KoniecWydruku();
    d.DrukujPionowo();
}

} // namespace common
