// The register window's state: the 100 ms tick, the clock modes, the list
// font, the category window, and the end of the program.
#include "register/okno_rejestru.h"
#include "register/stan.h"

#include "common/categories/kat_f.h"
#include "common/fonts/font_f.h"
#include "ui/fade.h"
#include "ui/fitted_text.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/panel_focus.h"

#include <QCloseEvent>

#include <stdexcept>

namespace rejestr {

void OknoRejestru::polaczStan()
{
    // Connected here, started only by the start-up (Inicjacja).
    ui::connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    ui::connectGuarded(d1, &QAction::triggered, this, [this] { d1Click(); });
    ui::connectGuarded(d2, &QAction::triggered, this, [this] { d2Click(); });
    ui::connectGuarded(Dopasujczionklisty1, &QAction::triggered, this, [this] { Dopasujczionklisty1Click(); });
    ui::connectGuarded(Definiowanienazwkategorii1, &QAction::triggered, this,
                       [this] { Definiowanienazwkategorii1Click(); });
    ui::connectGuarded(Wyjciezprogramu1, &QAction::triggered, this, [this] { Wyjciezprogramu1Click(); });
}

void OknoRejestru::Timer1Timer()
{
    const StanKontrolek k = stanKontrolek(stan);
    if (QLabel* zegar = zegarStartowy())
        ui::setFittedText(zegar, QString::fromStdString(tekstZegara(2)));
    ui::setUsable(lista, k.lista);
    ui::setFittedText(Panel4, QString::fromStdString(tekstZegara(stan.tryb_zegara)));
    ui::setUsable(so->menuAction(), k.sortowanie);
    if (k.dodawanie)
        ui::setUsable(BitBtn3, *k.dodawanie);
    zastosujPrzyciski(k);
    Label8->setText(QString::fromStdString(k.tytul_listy));
    poTiku();
}

void OknoRejestru::zastosujPrzyciski(const StanKontrolek& k)
{
    // The filter panel disables the list panel and these buttons while it
    // is open; the rule leaves them to it.
    if (k.przyciski && Panel1->isEnabled()) {
        ui::setUsable(BitBtn2, k.przyciski->zapisz);
        ui::setUsable(BitBtn4, k.przyciski->usun);
        ui::setUsable(BitBtn1, k.przyciski->opis);
    }
}

void OknoRejestru::zastosujPrzyciskiWpisu() { zastosujPrzyciski(stanKontrolek(stan)); }

void OknoRejestru::d1Click()
{
    d1->setChecked(true);
    d2->setChecked(false);
    stan.tryb_zegara = 1;
}

void OknoRejestru::d2Click()
{
    d2->setChecked(true);
    d1->setChecked(false);
    stan.tryb_zegara = 2;
}

void OknoRejestru::Dopasujczionklisty1Click()
{
    if (!common::font_f)
        throw std::logic_error("the font window has not been created");
    common::font_f->ZapiszFonty(stan.plik_czcionki_listy);
    // OK or Cancel: the list takes font_dane, the font chosen, or the one
    // the dialog was preset from.
    czcionkaListyZFontDane();
}

void OknoRejestru::Definiowanienazwkategorii1Click()
{
    if (!common::kat_f)
        throw std::logic_error("the category window has not been created");
    // kat_plik was set by the start-up; the window re-reads that file.
    ui::openToolWindow(*common::kat_f, {}, [] { common::kat_f->FormCreate(); });
}

void OknoRejestru::Wyjciezprogramu1Click()
{
    KoniecPracy();
}

void OknoRejestru::FormCloseQuery(bool& CanClose)
{
    // The window never closes by itself: the question decides, and on Yes
    // the process ends without closing it.
    CanClose = false;
    KoniecPracy();
}

void OknoRejestru::closeEvent(QCloseEvent* event)
{
    bool wolno = false;
    ui::guarded([&] { FormCloseQuery(wolno); });
    if (wolno)
        event->accept();
    else
        event->ignore();
}

void OknoRejestru::KoniecPracy()
{
    if (!ui::messages().question("Koniec pracy ?"))
        return;
    Wygaszaj();
    ui::endProcess(0);
}

void OknoRejestru::Wygaszaj()
{
    ui::fadeOut(*this);
}

} // namespace rejestr
