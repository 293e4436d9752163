/*
 * Builds the customer register's main window on the address-record template and runs its creation
 * handler. The handler shows the start panel, fixes the start folder, writes the folder list,
 * makes sure the company data exists and reads it, sets the file names and clears the register
 * view.
 */
#include "customers/baza_f.h"

#include "customers/zoltrin.h"

#include "common/categories/kategorie.h"
#include "common/fonts/fonty.h"

#include "platform/io_error.h"
#include "platform/paths.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QLayout>

namespace klienci {

// Cleared by the destructor only while it still points at the window being destroyed.
Tbaza_f* baza_f = nullptr;

namespace {

// One register kind shared for the whole program; the base window is given a reference to it.
const RejestrKlientow rejestr_klientow;

// The main window's client area.
constexpr QSize KLIENT{994, 647};

} // namespace

Tbaza_f::Tbaza_f() : OknoAdresowe(rejestr_klientow, KLIENT)
{
    budujPanelStartowy();
    budujUruchamianie();
    budujOknaNarzedziowe();
    // A failure inside FormCreate is shown by the guard and does not stop the constructor, so the
    // size constraint below is still applied.
    ui::guarded([this] { FormCreate(); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Tbaza_f::~Tbaza_f()
{
    if (baza_f == this)
        baza_f = nullptr;
}

void Tbaza_f::FormCreate()
{
    pokazPanelStartowy(Panel3);
    stan.katalog = platform::startFolder();
    // A file nothing in the suite reads: a failure to write it is told once
    // and the start goes on.
    try {
        zapiszListeFolderow(stan.katalog);
    } catch (const platform::IoError& e) {
        ui::messages().error(e.what());
    }
    BitBtn3->setVisible(true);
    BitBtn4->setVisible(true);
    setWindowTitle("Tamsel");
    // The company file is created first, so the read that follows always finds one.
    common::UtworzFirmeJesliBrak(stan.katalog);
    dane_firmy = common::CzytajFirme(stan.katalog);
    stan.ustawNazwy(stan.rodzaj().nazwyPlikow({}));
    // The categories window gets its file name through this shared global, copied from the state
    // just set.
    common::kat_plik = stan.kat_plik;
    coszukac->clear();
    // All four menus start disabled, and um1 starts checked.
    for (QMenu* m : {m1, m2, m3, m4})
        m->menuAction()->setEnabled(false);
    um1->setChecked(true);
    CzyscPola();
    wyczyscListe();
    Inicjacja();
}

} // namespace klienci
