// The contractor register's own printouts: the current contractor on the
// printer or into a text file, and the description window's text.
#include "contractors/baza_f.h"

#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/memo.h"
#include "ui/printer_canvas.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kontrahenci {

void Tbaza_f::budujWydruki()
{
    // "Drukuj zawartość okna" beside the description window's closing button.
    SpeedButton20 = rejestr::nazwany(new QPushButton("Drukuj zawartość okna", Panel11), "SpeedButton20");
    SpeedButton20->setAutoDefault(false);
    // The panel's layout is treated as vertical. The closing button is taken out and put back into
    // a row after a stretch, so both buttons sit at the right with the print button before it.
    auto* uklad = static_cast<QVBoxLayout*>(Panel11->layout());
    uklad->removeWidget(SpeedButton21);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(SpeedButton20);
    przyciski->addWidget(SpeedButton21);
    uklad->addLayout(przyciski);

    ui::connectGuarded(Nadrukarce1, &QAction::triggered, this, [this] { Nadrukarce1Click(); });
    ui::connectGuarded(Dopliku1, &QAction::triggered, this, [this] { Dopliku1Click(); });
    ui::connectGuarded(SpeedButton20, &QPushButton::clicked, this, [this] { SpeedButton20Click(); });
}

// Every field is read from its edit's current text, so unsaved typing is printed or written
// exactly as shown.
KartaKontrahenta Tbaza_f::karta() const
{
    auto t = [](const QLineEdit* e) { return e->text().toStdString(); };
    const rejestr::PanelAdresowy& w = *wpis;
    KartaKontrahenta k;
    k.nazwa1 = t(w.nazwa1);
    k.nazwa2 = t(w.nazwa2);
    k.miejscowosc = t(w.miejscowosc);
    k.adres = t(w.adres);
    k.wojewodztwo = t(w.wojewodztwo);
    k.telefon = t(w.telefon);
    k.mail = t(w.mail);
    k.miejscowosck = t(w.miejscowosck);
    k.adresk = t(w.adresk);
    k.wojewodztwok = t(w.wojewodztwok);
    k.personaliao = t(w.personaliao);
    k.miejscowosco = t(w.miejscowosco);
    k.adreso = t(w.adreso);
    k.wojewodztwoo = t(w.wojewodztwoo);
    k.telefono = t(w.telefono);
    k.mailo = t(w.mailo);
    k.bank = t(w.bank);
    k.konto = t(w.konto);
    k.nip = t(w.nip);
    k.pesel = t(w.pesel);
    k.regon = t(w.regon);
    k.data = t(w.data);
    k.numer = t(w.numer);
    k.id = t(w.id);
    return k;
}

void Tbaza_f::Nadrukarce1Click()
{
    // Cancelling the print dialog returns before any printer object is created, so no job is
    // started.
    if (!ui::printDialog("Kontrahent " + wpis->nazwa1->text()))
        return;
    common::print::Drukarka drukarka;
    DrukujKarte(drukarka, karta());
}

void Tbaza_f::Dopliku1Click()
{
    // The dialog offers text files only and adds the .txt extension when none is typed.
    ui::FileDialogRequest prosba;
    prosba.filter = "Pliki tekstowe|*.txt";
    prosba.defaultExtension = "*.txt";
    const std::optional<QString> plik = ui::dialogs().saveFile(prosba);
    // If the dialog is cancelled, no file is created or touched.
    if (!plik)
        return;
    ZapiszKarteDoPliku(plik->toStdString(), karta());
}

void Tbaza_f::SpeedButton20Click()
{
    // The description title is shown in the print dialog as well as being printed as the heading.
    if (!ui::printDialog("Opis firmy " + Label33->text()))
        return;
    common::print::Drukarka drukarka;
    // The memo's lines are taken as displayed, wrapped, and the window's koperta_wiersz member is
    // passed by reference, so DrukujOpis leaves its last position in it.
    DrukujOpis(drukarka, Label33->text().toStdString(), ui::displayedLines(*Memo1), koperta_wiersz);
}

} // namespace kontrahenci
