// The ID counter panel: the next free contractor ID, shown and set.
#include "contractors/baza_f.h"

#include "register/zapis.h"

#include "ui/keys.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/panel_focus.h"

#include <QGridLayout>

namespace kontrahenci {

void Tbaza_f::budujPanelLicznika()
{
    Panel3 = rejestr::nazwany(new QFrame(klient), "Panel3");
    ui::panelOverWindow(Panel3);
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setFrameShadow(QFrame::Raised);
    Panel3->setLineWidth(2); // it stands in the middle of the entry: its edge must show
    Panel3->setAutoFillBackground(true);
    Panel3->setVisible(false);
    auto* g = new QGridLayout(Panel3);
    aktualny_id = rejestr::nazwany(new QLineEdit(Panel3), "aktualny_id");
    Label48 = rejestr::nazwany(new QLabel("Aktualnym numerem ID jest:", Panel3), "Label48");
    Label48->setBuddy(aktualny_id);
    aktualny_id->setAccessibleName("Aktualnym numerem ID jest:");
    SpeedButton22 = rejestr::nazwany(new QPushButton("Powrót", Panel3), "SpeedButton22");
    SpeedButton23 = rejestr::nazwany(new QPushButton("Zapisz zmiany", Panel3), "SpeedButton23");
    for (QPushButton* b : {SpeedButton22, SpeedButton23})
        b->setAutoDefault(false);
    // "Powrót" leaves the counter as it was: the panel's cancel button.
    ui::cancelsOnEscape(Panel3, SpeedButton22);
    g->addWidget(Label48, 0, 0, 1, 2);
    g->addWidget(aktualny_id, 1, 0, 1, 2);
    g->addWidget(SpeedButton22, 2, 0);
    g->addWidget(SpeedButton23, 2, 1);

    ui::connectGuarded(SprawdaktualnynumerIDklienta1, &QAction::triggered, this,
                       [this] { SprawdaktualnynumerIDklienta1Click(); });
    ui::connectGuarded(SpeedButton22, &QPushButton::clicked, this, [this] { SpeedButton22Click(); });
    ui::connectGuarded(SpeedButton23, &QPushButton::clicked, this, [this] { SpeedButton23Click(); });
}

void Tbaza_f::SprawdaktualnynumerIDklienta1Click()
{
    aktualny_id->clear();
    // A missing or unreadable counter ends here: the panel does not open.
    rejestr::czytajLicznik(stan);
    aktualny_id->setText(QString::number(stan.licznik_id));
    Panel3->raise();
    Panel3->setVisible(true);
}

void Tbaza_f::SpeedButton23Click()
{
    const auto wartosc = liczbaZTekstu(aktualny_id->text().toStdString());
    if (!wartosc) {
        ui::messages().information("Podany numer ID jest zbyt duży.");
        return;
    }
    // A value at or below an ID in use would hand that ID out again: two
    // contractors would share it and their description file.
    if (auto najwyzszy = ustawLicznik(stan, *wartosc)) {
        ui::messages().information(QString("Numer ID musi być większy od najwyższego numeru ID w bazie (%1). "
                                           "Licznik nie został zmieniony.")
                                       .arg(*najwyzszy));
        return;
    }
    Panel3->setVisible(false);
}

void Tbaza_f::SpeedButton22Click()
{
    Panel3->setVisible(false);
}

} // namespace kontrahenci
