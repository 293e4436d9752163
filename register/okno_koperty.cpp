// The three "Koperta" buttons of the address entry: the envelope window for
// one address block of the shown entry, with the own company as sender.
#include "register/okno_adresowe.h"

#include "common/envelopes/koperta_f.h"
#include "ui/guard.h"

#include <QLineEdit>

namespace rejestr {

void OknoAdresowe::polaczKoperty()
{
    ui::connectGuarded(wpis->SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::connectGuarded(wpis->SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    ui::connectGuarded(wpis->SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
}

// Each button opens the envelope for one address block: seat, correspondence address or contact
// person.
void OknoAdresowe::SpeedButton3Click() { otworzKoperte(BlokAdresu::siedziba); }
void OknoAdresowe::SpeedButton5Click() { otworzKoperte(BlokAdresu::korespondencja); }
void OknoAdresowe::SpeedButton7Click() { otworzKoperte(BlokAdresu::osoba); }

void OknoAdresowe::otworzKoperte(BlokAdresu blok)
{
    // When there is no envelope window object, the click does nothing.
    common::Tkoperta_f* k = common::koperta_f;
    if (!k)
        return;
    // The recipient lines come from the chosen block of the entry panel's fields, the sender lines
    // from dane_firmy.
    const LinieKoperty linie = linieKoperty(blok, wpis->pola(), dane_firmy);
    ui::openToolWindow(
        *k,
        [&] {
            QLineEdit* odbiorca[] = {k->o2, k->o3, k->o4, k->o5};
            QLineEdit* nadawca[] = {k->n1, k->n2, k->n3, k->n4};
            // Recipient edits o2 to o5 and sender edits n1 to n4 each take four lines, in order,
            // from linie.odbiorca and linie.nadawca.
            for (std::size_t i = 0; i < 4; ++i) {
                odbiorca[i]->setText(QString::fromStdString(linie.odbiorca[i]));
                nadawca[i]->setText(QString::fromStdString(linie.nadawca[i]));
            }
        },
        [k] { k->FormCreate(); });
}

} // namespace rejestr
