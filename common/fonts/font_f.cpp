/*
 * The font window keeps the font dialog's state. Reading goes straight to the free function.
 * Saving presets the dialog from the stored file when there is one and shows it. On OK it keeps
 * the choice as the next preset and writes it to the file.
 */
#include "common/fonts/font_f.h"

#include "common/fonts/fonty.h"

namespace common {

Tfont_f* font_f = nullptr;

Tfont_f::Tfont_f(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Fonty"));
    setObjectName(QStringLiteral("font_f"));
    FontDialog1.face = QStringLiteral("Tahoma");
    FontDialog1.points = 8;
    FontDialog1.color = KOLOR_TEKSTU_OKNA;
    FontDialog1.style = 0;
}

void Tfont_f::CzytajFonty(std::string_view nazwa_pliku)
{
    common::CzytajFonty(nazwa_pliku);
}

void Tfont_f::ZapiszFonty(std::string_view nazwa_pliku)
{
    // With no file, the dialog shows the last choice made in this window, or the design font if
    // none was made.
    if (WczytajFontDane(nazwa_pliku)) {
        FontDialog1.face = QString::fromStdString(font_dane.nazwa.get());
        FontDialog1.points = font_dane.rozmiar;
        FontDialog1.color = font_dane.kolor;
        FontDialog1.style = font_dane.styl;
    }
    std::optional<ui::FontChoice> wybor = ui::dialogs().chooseFont(FontDialog1);
    if (!wybor)
        return;
    // The choice becomes the next preset before the write, so it stays even if the write throws.
    FontDialog1 = *wybor;
    ZapiszWybranyFont(nazwa_pliku, wybor->color, wybor->face.toStdString(), wybor->points, wybor->style);
}

} // namespace common
