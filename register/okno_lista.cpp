// The register list: build, selection, Enter, views, navigation, hint.
#include "register/okno_rejestru.h"

#include "register/naglowek.h"
#include "ui/tool_window.h"

#include <QCursor>

namespace rejestr {

int OknoRejestru::wybranaLinia() const
{
    QModelIndex i = lista->currentIndex();
    return i.isValid() ? i.row() : -1;
}

void OknoRejestru::zaznaczLinie(int wiersz)
{
    zaznaczanie_ = true;
    if (wiersz < 0)
        lista->setCurrentIndex({});
    else
        lista->setCurrentIndex(model->index(wiersz));
    zaznaczanie_ = false;
}

void OknoRejestru::BudujListe()
{
    // The filter the list is built with, kept for what the list is said to
    // hold (a printout's period) even when the build stops part-way.
    filtr_listy_ = stan.filtr_aktywny == 1 ? filtrRekordow() : nullptr;
    model->poczatekZmiany();
    try {
        stan.budujListe(linie, filtr_listy_.get());
    } catch (...) {
        // The lines added before the failure stay on the list.
        model->koniecZmiany();
        throw;
    }
    model->koniecZmiany();
    lista->ulozTeraz();
    // The first line is selected; no entry is loaded.
    zaznaczLinie(linie.empty() ? -1 : 0);
    poBudowieListy();
}

void OknoRejestru::listaClick()
{
    int wiersz = wybranaLinia();
    if (wiersz < 0)
        return;
    // The line's position is checked: a line without one, or one outside the
    // data file, loads nothing and the error box says so.
    stan.wczytajZLinii(linie.linia(static_cast<std::size_t>(wiersz)));
    PodstawDoFormatki();
    Wyswietl();
    zastosujPrzyciskiWpisu();
}

void OknoRejestru::listaKeyPress(int klawisz)
{
    if (klawisz == 13)
        listaClick();
}

void OknoRejestru::wybierzWidok(int widok, QAction* pozycja)
{
    // A new entry being typed would otherwise be saved over the entry the
    // rebuilt list loads.
    zakonczDodawanie();
    stan.widok_listy = static_cast<std::uint8_t>(widok);
    BudujListe();
    for (QAction* a : {l1, l2, l3, l4, l5})
        a->setChecked(a == pozycja);
    listaClick();
}

void OknoRejestru::l1Click() { wybierzWidok(1, l1); }
void OknoRejestru::l4Click() { wybierzWidok(2, l4); }
void OknoRejestru::l2Click() { wybierzWidok(3, l2); }
void OknoRejestru::l3Click() { wybierzWidok(4, l3); }
void OknoRejestru::l5Click() { wybierzWidok(5, l5); }

void OknoRejestru::zakonczDodawanie()
{
    stan.tryb_dodawania = 0;
    BitBtn3->setText("Dodaj wpis");
}

void OknoRejestru::nawiguj(int wiersz)
{
    zakonczDodawanie();
    int ostatnia = static_cast<int>(linie.size()) - 1;
    if (ostatnia >= 0)
        zaznaczLinie(std::clamp(wiersz, 0, ostatnia));
    listaClick();
}

void OknoRejestru::Button5Click() { nawiguj(0); }
void OknoRejestru::Button6Click() { nawiguj(std::max(wybranaLinia() - 1, 0)); }
void OknoRejestru::Button7Click() { nawiguj(wybranaLinia() + 1); }
void OknoRejestru::Button8Click() { nawiguj(static_cast<int>(linie.size()) - 1); }

// The hint shows while a mouse button is held on the list; a tooltip would
// not (Qt shows none while a button is down), so it is a small window of its
// own beside the pointer.
void OknoRejestru::listaMouseDown()
{
    NaglowekRekordu n = naglowek(stan.rekord.data());
    if (!podpowiedz) {
        podpowiedz = new QLabel(this, Qt::ToolTip);
        ui::nameControl(podpowiedz, "podpowiedz");
        podpowiedz->setForegroundRole(QPalette::ToolTipText);
        podpowiedz->setBackgroundRole(QPalette::ToolTipBase);
        podpowiedz->setAutoFillBackground(true);
        podpowiedz->setFrameShape(QFrame::Box);
        podpowiedz->setMargin(2);
        podpowiedz->setTextFormat(Qt::PlainText);
    }
    podpowiedz->setText(QString::fromStdString(n.nazwa1.get() + "\n" + n.nazwa2.get()));
    podpowiedz->adjustSize();
    podpowiedz->move(QCursor::pos() + QPoint(12, 16));
    podpowiedz->show();
}

void OknoRejestru::listaMouseUp()
{
    if (podpowiedz)
        podpowiedz->hide();
}

} // namespace rejestr
