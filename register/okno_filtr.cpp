// The filter panel ("Szukaj" and its two builds) and the list search.
#include "register/okno_rejestru.h"

#include "register/szukanie.h"

#include "platform/cp1250.h"
#include "ui/guard.h"
#include "ui/messages.h"

namespace rejestr {

void OknoRejestru::polaczSzukanie()
{
    ui::connectGuarded(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    ui::connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // Only Enter searches; every other key is typed into the edit.
    ui::connectGuarded(coszukac, &QLineEdit::returnPressed, this, [this] { coszukacKeyPress(13); });
    ui::connectGuarded(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
    ui::connectGuarded(BitBtn11, &QPushButton::clicked, this, [this] { BitBtn11Click(); });
}

std::vector<QWidget*> OknoRejestru::kontrolkiGlowne() const
{
    return {Panel1, Panel2, Button5, Button6, Button7, Button8, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5};
}

void OknoRejestru::ustawKontrolkiGlowne(bool wlaczone)
{
    for (QWidget* w : kontrolkiGlowne())
        w->setEnabled(wlaczone);
}

void OknoRejestru::BitBtn5Click()
{
    przyOtwarciuFiltra();
    ustawKontrolkiGlowne(false);
    CzyscPola();
    zakonczDodawanie();
    Panel12->setGeometry(miejscePaneluFiltra());
    stan.wszystkie_wpisy = 0;
    Panel12->raise();
    Panel12->show();
}

void OknoRejestru::BitBtn10Click()
{
    ustawKontrolkiGlowne(true);
    Panel12->hide();
    // The filter holds for this one build only, also when the build or the
    // load fails: a later build must list every entry again.
    struct KoniecFiltra {
        Rejestr& stan;
        ~KoniecFiltra() { stan.filtr_aktywny = 0; }
    } koniec{stan};
    stan.filtr_aktywny = 1;
    BudujListe();
    zastosujPrzyciskiWpisu();
    listaClick();
    stan.wszystkie_wpisy = 0;
}

void OknoRejestru::BitBtn11Click()
{
    ustawKontrolkiGlowne(true);
    Panel12->hide();
    stan.filtr_aktywny = 0;
    stan.wszystkie_wpisy = 1;
    BudujListe();
    listaClick();
}

void OknoRejestru::coszukacKeyPress(int klawisz)
{
    if (klawisz == 13)
        SpeedButton1Click();
}

void OknoRejestru::SpeedButton1Click()
{
    std::string tekst = platform::utf8ToCp1250(coszukac->text().toStdString());
    auto wiersz = szukajWLiscie(linie, wybranaLinia(), tekst);
    if (!wiersz) {
        ui::messages().information("Na liście nie ma wpisu zawierającego podany ciąg znaków.");
        coszukac->clear();
        return;
    }
    zakonczDodawanie();
    zaznaczLinie(static_cast<int>(*wiersz));
    listaClick();
}

} // namespace rejestr
