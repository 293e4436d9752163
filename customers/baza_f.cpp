#include "customers/baza_f.h"

#include "customers/zoltrin.h"

#include "common/categories/kategorie.h"
#include "common/fonts/fonty.h"

#include "platform/paths.h"
#include "ui/guard.h"

#include <QVBoxLayout>

namespace klienci {

Tbaza_f* baza_f = nullptr;

namespace {

const RejestrKlientow rejestr_klientow;

// The main window's client area.
constexpr QSize KLIENT{994, 647};

void pokazPanelStartowy(QFrame* panel)
{
    panel->setGeometry(5, 8, 981, 638);
    panel->raise();
    panel->setVisible(true);
}

} // namespace

Tbaza_f::Tbaza_f() : OknoAdresowe(rejestr_klientow, KLIENT)
{
    budujPanelStartowy();
    ui::connectGuarded(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    ui::guarded([this] { FormCreate(); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Tbaza_f::~Tbaza_f()
{
    if (baza_f == this)
        baza_f = nullptr;
}

void Tbaza_f::budujPanelStartowy()
{
    // The start panel's picture and quick guide come with the launches; for
    // now it names the product and leads on to the register.
    Panel3 = rejestr::nazwany(new QFrame(klient), "Panel3");
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setFrameShadow(QFrame::Raised);
    Panel3->setAutoFillBackground(true);
    Panel3->setVisible(false);
    auto* uklad = new QVBoxLayout(Panel3);
    Label46 = rejestr::nazwany(new QLabel("Tamsel", Panel3), "Label46");
    QFont f = Label46->font();
    f.setPointSize(28);
    f.setBold(true);
    Label46->setFont(f);
    Label48 = rejestr::nazwany(new QLabel("00:00:00", Panel3), "Label48");
    SpeedButton10 = rejestr::nazwany(new QToolButton(Panel3), "SpeedButton10");
    SpeedButton10->setText("Dalej");
    SpeedButton10->setAutoRaise(true);
    SpeedButton9 = rejestr::nazwany(new QToolButton(Panel3), "SpeedButton9");
    SpeedButton9->setText("Koniec");
    SpeedButton9->setAutoRaise(true);
    uklad->addStretch(1);
    uklad->addWidget(Label46, 0, Qt::AlignCenter);
    uklad->addWidget(Label48, 0, Qt::AlignCenter);
    uklad->addStretch(1);
    uklad->addWidget(SpeedButton10, 0, Qt::AlignCenter);
    uklad->addWidget(SpeedButton9, 0, Qt::AlignCenter);
}

void Tbaza_f::FormCreate()
{
    pokazPanelStartowy(Panel3);
    stan.katalog = platform::currentDir();
    zapiszListeFolderow(stan.katalog);
    BitBtn3->setVisible(true);
    BitBtn4->setVisible(true);
    setWindowTitle("Tamsel");
    common::UtworzFirmeJesliBrak(stan.katalog);
    dane_firmy = common::CzytajFirme(stan.katalog);
    stan.ustawNazwy(stan.rodzaj().nazwyPlikow({}));
    common::kat_plik = stan.kat_plik;
    coszukac->clear();
    for (QMenu* m : {m1, m2, m3, m4})
        m->menuAction()->setEnabled(false);
    um1->setChecked(true);
    CzyscPola();
    model->poczatekZmiany();
    linie.clear();
    model->koniecZmiany();
    Inicjacja();
}

void Tbaza_f::Inicjacja()
{
    for (QLineEdit* e : kryteria())
        e->clear();
    stan.nazwa_pola_sortowania = "Nazwa";
    stan.pole_sortowania = 1;
    s1->setChecked(true);
    coszukac->clear();
    stan.wszystkie_wpisy = 1;
    d2->setChecked(true);
    d1->setChecked(false);
    da1->setChecked(true);
    oddaty->clear();
    dodaty->clear();
    stan.tryb_zegara = 2;
    Label8->setText("Wszystkie wpisy");
    Timer1->start();
    stan.tryb_dodawania = 0;
    stan.filtr_aktywny = 0;
    stan.widok_listy = 1;
    l1->setChecked(true);
    for (QAction* a : {l2, l3, l4})
        a->setChecked(false);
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
    stan.utworzDaneJesliBrak();
    CzyscPola();
    BudujListe();
    listaClick();
    Panel1->setEnabled(true);
    Panel2->setEnabled(true);
    for (QMenu* m : {m1, m2, m3, m4})
        m->menuAction()->setEnabled(false);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, Button5, Button6, Button7, Button8})
        b->setEnabled(true);
}

void Tbaza_f::SpeedButton10Click()
{
    for (QMenu* m : {m1, m2, m3, m4})
        m->menuAction()->setEnabled(true);
    Panel3->setGeometry(5, 8, 981, 638);
    Panel3->setVisible(false);
}

} // namespace klienci
