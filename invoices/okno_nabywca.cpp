// The invoice's buyer from the contractor register: "Wstaw" lists the
// contractors of that register's data file for this customer on the hidden
// panel Panel17, and a choice copies the chosen one's names and address into
// the buyer edits. The file is only read (invoices/nabywca.h); the invoice
// changes only when it is saved.
#include "invoices/fakt_f.h"

#include "invoices/nabywca.h"
#include "register/model_listy.h"
#include "platform/io_error.h"
#include "ui/guard.h"
#include "ui/keys.h"
#include "ui/messages.h"
#include "ui/panel_focus.h"

#include <QVBoxLayout>

namespace invoices {

namespace {

// Where the list stands while it is open, in the client area.
constexpr QRect MIEJSCE_LISTY_KONTRAHENTOW{16, 16, 241, 377};

} // namespace

void Tfakt_f::budujListeKontrahentow()
{
    Panel17 = rejestr::nazwany(new QFrame(klient), "Panel17");
    ui::panelOverWindow(Panel17);
    ui::editsEntry(Panel17); // the buyer goes into the invoice shown
    Panel17->setFrameShape(QFrame::Panel);
    Panel17->setFrameShadow(QFrame::Raised);
    Panel17->setAutoFillBackground(true);
    Panel17->setGeometry(MIEJSCE_LISTY_KONTRAHENTOW);
    Panel17->setVisible(false);
    auto* uklad = new QVBoxLayout(Panel17);
    Label31 = rejestr::nazwany(new QLabel(Panel17), "Label31");
    uklad->addWidget(Label31);
    listaw = rejestr::nazwany(new QListWidget(Panel17), "listaw");
    listaw->setAccessibleName("Lista kontrahentów");
    // A line is the name, blanks and the record number from column 101:
    // the number is not for the eye.
    listaw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listaw->setTextElideMode(Qt::ElideNone); // no "..." for the blanks past the name
    Label31->setBuddy(listaw);
    uklad->addWidget(listaw, 1);
    SpeedButton8 = rejestr::nazwany(new QToolButton(Panel17), "SpeedButton8");
    SpeedButton8->setText("Zaniechaj wyboru");
    SpeedButton8->setAutoRaise(true);
    uklad->addWidget(SpeedButton8, 0, Qt::AlignHCenter);
    ui::cancelsOnEscape(Panel17, SpeedButton8);

    ui::connectGuarded(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    ui::connectGuarded(listaw, &QListWidget::itemDoubleClicked, this, [this] { listawDblClick(); });
    ui::installKeyHandler(listaw, [this](char32_t& klawisz) { listawKeyPress(klawisz); });
    ui::connectGuarded(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
}

std::string Tfakt_f::plikKontrahentowKlienta() const
{
    // The start-up refuses any other ID; checked again because the name is
    // built here.
    const std::optional<std::string> plik = plikKontrahentow(stan.katalog, id_klienta);
    if (!plik)
        throw platform::IoError("File not found");
    return *plik;
}

void Tfakt_f::BitBtn7Click()
{
    // The file is read before anything changes: when it is missing or
    // unreadable the error box ends the action and the window is as it was.
    ListaKontrahentow lista = listaKontrahentow(plikKontrahentowKlienta());

    stan.panel_wyboru = 1;
    ustawKontrolkiGlowne(false);
    Panel17->setGeometry(MIEJSCE_LISTY_KONTRAHENTOW);
    Label31->setText("Lista kontrahentów");
    listaw->clear();
    linie_kontrahentow = std::move(lista.linie);
    id_kontrahentow = std::move(lista.id);
    for (std::size_t i = 0; i < linie_kontrahentow.size(); ++i) {
        auto* w = new QListWidgetItem(QString::fromStdString(linie_kontrahentow.tekst(i)), listaw);
        w->setData(Qt::AccessibleTextRole, rejestr::tekstDlaCzytnika(linie_kontrahentow, i));
    }
    if (listaw->count() > 0)
        listaw->setCurrentRow(0);
    Panel17->raise();
    Panel17->show();
    listaw->setFocus();
}

void Tfakt_f::wezKontrahenta()
{
    const int wiersz = listaw->currentRow();
    if (wiersz < 0 || !listaw->currentItem()->isSelected()
        || static_cast<std::size_t>(wiersz) >= linie_kontrahentow.size())
        return;
    // Read again by its number: a number no longer in the file ends the
    // choice with the error box and the list stays open. Another contractor
    // at that number (the contractor register sorted or deleted meanwhile)
    // is said, and the list is built again from the file as it is now.
    const std::optional<Nabywca> n = nabywcaZLinii(plikKontrahentowKlienta(), linie_kontrahentow.linia(wiersz),
                                                   id_kontrahentow.at(static_cast<std::size_t>(wiersz)));
    if (!n) {
        ui::messages().information(QString::fromUtf8(LISTA_KONTRAHENTOW_NIEAKTUALNA));
        BitBtn7Click();
        return;
    }
    nazwa1->setText(QString::fromStdString(n->nazwa1));
    nazwa2->setText(QString::fromStdString(n->nazwa2));
    nazwa3->setText(QString::fromStdString(n->nazwa3));
    zamknijListeKontrahentow();
}

void Tfakt_f::zamknijListeKontrahentow()
{
    Panel17->hide();
    ustawKontrolkiGlowne(true);
    stan.panel_wyboru = 0;
}

void Tfakt_f::listawDblClick()
{
    wezKontrahenta();
}

void Tfakt_f::listawKeyPress(char32_t& klawisz)
{
    if (klawisz != 13)
        return;
    klawisz = 0;
    wezKontrahenta();
}

void Tfakt_f::SpeedButton8Click()
{
    zamknijListeKontrahentow();
}

} // namespace invoices
