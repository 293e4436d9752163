// Start-up steps that every register window shares.
#include "register/okno_rejestru.h"

#include "common/categories/kategorie.h"
#include "common/fonts/fonty.h"

#include "platform/cp1250.h"

#include <QFont>
#include <QPalette>

namespace rejestr {

// The list font starts from the list's current font: an empty face name keeps its family, and a
// size of 0 or less takes QFont's default point size. Each style bit sets bold, italic, underline
// or strike-out on its own.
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
    // Only the Text role changes, so the colour reaches the item text. For example, kolor
    // 0x00336699 gives QColor(0x99, 0x66, 0x33).
    QPalette p = lista->palette();
    p.setColor(QPalette::Text, kolor);
    lista->setPalette(p);
}

// The lines are emptied between the model's poczatekZmiany and koniecZmiany, the same bracket
// BudujListe puts around a build.
void OknoRejestru::wyczyscListe()
{
    model->poczatekZmiany();
    linie.clear();
    model->koniecZmiany();
}

// The register's hook gets both full arrays before the filter boxes are captioned. zaw has one box
// fewer than LICZBA_FLAG, so the last group name reaches only the hook.
void OknoRejestru::podpisyKategoriiZKatDane()
{
    std::array<std::string, LICZBA_FLAG> kategorie, grupy;
    for (std::size_t i = 0; i < LICZBA_FLAG; ++i) {
        kategorie[i] = common::kat_dane.kategorie[i].get();
        grupy[i] = common::kat_dane.grupy[i].get();
    }
    podpisyKategoriiWpisu(kategorie, grupy);
    for (std::size_t i = 0; i < kat.size(); ++i) {
        kat[i]->setText(QString::fromStdString(kategorie[i]));
        kat[i]->setToolTip(kat[i]->text());
    }
    for (std::size_t i = 0; i < zaw.size(); ++i) {
        zaw[i]->setText(QString::fromStdString(grupy[i]));
        zaw[i]->setToolTip(zaw[i]->text());
    }
}

void OknoRejestru::wypelnijFiltr(FiltrDatIFlag& f) const
{
    f.daty = filtrDatWlaczony();
    // The date edits go in as typed, converted to CP1250, with no check here.
    f.od_daty = platform::utf8ToCp1250(oddaty->text().toStdString());
    f.do_daty = platform::utf8ToCp1250(dodaty->text().toStdString());
    for (std::size_t i = 0; i < kat.size(); ++i)
        f.kat[i] = kat[i]->isChecked();
    for (std::size_t i = 0; i < zaw.size(); ++i)
        f.zaw[i] = zaw[i]->isChecked();
}

void OknoRejestru::menuPoInicjacji()
{
    // By default all four menus m1 to m4 are disabled; m5 stays usable.
    for (QMenu* m : {m1, m2, m3, m4})
        m->menuAction()->setEnabled(false);
}

void OknoRejestru::datyFiltraNaStarcie()
{
    da1->setChecked(true);
    oddaty->clear();
    dodaty->clear();
}

void OknoRejestru::Inicjacja()
{
    poczatekInicjacji();
    for (QLineEdit* e : kryteria())
        e->clear();
    stan.nazwa_pola_sortowania = "Nazwa";
    stan.pole_sortowania = 1;
    s1->setChecked(true);
    coszukac->clear();
    stan.wszystkie_wpisy = 1;
    d2->setChecked(true);
    d1->setChecked(false);
    datyFiltraNaStarcie();
    stan.tryb_zegara = 2;
    Label8->setText("Wszystkie wpisy");
    // The timer's ticks come through the event loop, so none runs before Inicjacja returns.
    Timer1->start();
    stan.tryb_dodawania = 0;
    stan.filtr_aktywny = 0;
    auto [widok, pozycja] = widokStartowy();
    stan.widok_listy = static_cast<std::uint8_t>(widok);
    for (QAction* a : {l1, l2, l3, l4, l5})
        a->setChecked(a == pozycja);
    common::CzytajFonty(stan.plik_czcionki_listy);
    czcionkaListyZFontDane();
    stan.utworzLicznikJesliBrak();
    common::UtworzKategorieJesliBrak(stan.katalog);
    common::CzytajKategorie(stan.katalog);
    podpisyKategoriiZKatDane();
    for (QCheckBox* b : kat)
        b->setChecked(false);
    for (QCheckBox* b : zaw)
        b->setChecked(false);
    // The data file is created before the build, and CzyscPola empties the fields first. With no
    // lines, listaClick loads nothing and the fields stay empty.
    stan.utworzDaneJesliBrak();
    CzyscPola();
    // With filtr_aktywny set to 0 above, the list is built without record tests and its first line
    // is selected.
    BudujListe();
    listaClick();
    Panel1->setEnabled(true);
    Panel2->setEnabled(true);
    menuPoInicjacji();
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, Button5, Button6, Button7, Button8})
        b->setEnabled(true);
}

} // namespace rejestr
