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
    wyczyscListe();
    Inicjacja();
}

void Tbaza_f::SpeedButton10Click()
{
    for (QMenu* m : {m1, m2, m3, m4})
        m->menuAction()->setEnabled(true);
    Panel3->setGeometry(5, 8, 981, 638);
    Panel3->setVisible(false);
}

} // namespace klienci
