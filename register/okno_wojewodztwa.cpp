// Conveniences of the address entry: "Wklej" copies the seat address into
// the correspondence address, and the "?" buttons pick a voivodeship from a
// list. Both change the controls only; the entry changes when it is saved.
#include "register/okno_adresowe.h"

#include "ui/guard.h"
#include "ui/keys.h"
#include "ui/panel_focus.h"

#include <QVBoxLayout>

namespace rejestr {

void OknoAdresowe::budujListeWojewodztw()
{
    Panel17 = nazwany(new QFrame(klient), "Panel17");
    ui::panelOverWindow(Panel17);
    ui::editsEntry(Panel17); // the voivodeship goes into an edit of the entry
    Panel17->setFrameShape(QFrame::Panel);
    Panel17->setFrameShadow(QFrame::Raised);
    Panel17->setAutoFillBackground(true);
    Panel17->setGeometry(miejsce_listy_wojewodztw);
    Panel17->setVisible(false);
    auto* uklad = new QVBoxLayout(Panel17);
    Label31 = nazwany(new QLabel("Lista województw", Panel17), "Label31");
    uklad->addWidget(Label31);
    listaw = nazwany(new QListWidget(Panel17), "listaw");
    listaw->setAccessibleName("Lista województw");
    Label31->setBuddy(listaw);
    uklad->addWidget(listaw, 1);
    SpeedButton8 = nazwany(new QToolButton(Panel17), "SpeedButton8");
    SpeedButton8->setText("Zaniechaj wyboru");
    SpeedButton8->setAutoRaise(true);
    uklad->addWidget(SpeedButton8, 0, Qt::AlignHCenter);
    ui::cancelsOnEscape(Panel17, SpeedButton8);

    for (QPushButton* b : {wpis->Button2, wpis->Button3, wpis->Button4})
        ui::opensPanel(b);
    ui::connectGuarded(wpis->SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::connectGuarded(wpis->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ui::connectGuarded(wpis->Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ui::connectGuarded(wpis->Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    ui::connectGuarded(listaw, &QListWidget::itemDoubleClicked, this, [this] { listawDblClick(); });
    // Enter chooses the line as the double click does.
    ui::installKeyHandler(listaw, [this](char32_t& k) {
        if (k == U'\r') {
            k = 0;
            listawDblClick();
        }
    });
    ui::connectGuarded(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
}

void OknoAdresowe::SpeedButton4Click()
{
    wpis->miejscowosck->setText(wpis->miejscowosc->text());
    wpis->adresk->setText(wpis->adres->text());
    wpis->wojewodztwok->setText(wpis->wojewodztwo->text());
}

void OknoAdresowe::pokazListeWojewodztw(CelWojewodztwa cel)
{
    cel_wojewodztwa = cel;
    Panel17->setGeometry(miejsce_listy_wojewodztw);
    // Shown in the locale's collation order, which a list widget's own
    // sorting (plain code-point order) would not give.
    listaw->clear();
    for (const std::string& nazwa : wojewodztwaPosortowane())
        listaw->addItem(QString::fromStdString(nazwa));
    listaw->setCurrentRow(-1);
    listaw->clearSelection();
    Panel17->raise();
    Panel17->setVisible(true);
}

void OknoAdresowe::Button2Click()
{
    pokazListeWojewodztw(CelWojewodztwa::siedziba);
}

void OknoAdresowe::Button3Click()
{
    pokazListeWojewodztw(CelWojewodztwa::korespondencja);
}

void OknoAdresowe::Button4Click()
{
    pokazListeWojewodztw(CelWojewodztwa::osoba);
}

void OknoAdresowe::listawDblClick()
{
    const QList<QListWidgetItem*> wybrane = listaw->selectedItems();
    if (wybrane.isEmpty())
        return;
    wpis->edycje[poleWojewodztwa(cel_wojewodztwa)]->setText(wybrane.front()->text());
    Panel17->setVisible(false);
}

void OknoAdresowe::SpeedButton8Click()
{
    Panel17->setVisible(false);
}

} // namespace rejestr
