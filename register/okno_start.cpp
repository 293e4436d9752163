// Start-up steps that every register window shares.
#include "register/okno_rejestru.h"

#include "common/fonts/fonty.h"

#include <QFont>
#include <QPalette>

namespace rejestr {

void OknoRejestru::czcionkaListyZFontDane()
{
    const common::Tfont_rec& f = common::font_dane;
    QFont font = lista->font();
    std::string nazwa = f.nazwa.get();
    if (!nazwa.empty())
        font.setFamily(QString::fromStdString(nazwa));
    if (f.rozmiar > 0)
        font.setPointSize(f.rozmiar);
    else
        font.setPointSize(QFont().pointSize()); // size 0: the platform's default
    font.setBold(f.styl & common::STYL_POGRUBIONY);
    font.setItalic(f.styl & common::STYL_KURSYWA);
    font.setUnderline(f.styl & common::STYL_PODKRESLONY);
    font.setStrikeOut(f.styl & common::STYL_PRZEKRESLONY);
    lista->setFont(font);
    // 0x00BBGGRR; a system colour (0xFF0000nn) is the window text colour.
    QColor kolor = (f.kolor & 0xFF000000u) ? lista->palette().color(QPalette::WindowText)
                                           : QColor(f.kolor & 0xFF, (f.kolor >> 8) & 0xFF, (f.kolor >> 16) & 0xFF);
    QPalette p = lista->palette();
    p.setColor(QPalette::Text, kolor);
    lista->setPalette(p);
}

} // namespace rejestr
