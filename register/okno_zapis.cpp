// Saving, adding and abandoning, deleting, and the remembered entry.
#include "register/okno_adresowe.h"
#include "register/zapis.h"

#include "platform/clock.h"
#include "platform/io_error.h"
#include "ui/guard.h"
#include "ui/messages.h"

namespace rejestr {

namespace {

const QString USUNIETY_ZAPIS =
    "Wpis został w międzyczasie usunięty w innym oknie programu. Zmiany nie zostały zapisane "
    "i pozostają w oknie; aby zapisać je jako nowy wpis, wybierz \"Zapamiętaj wpis\", "
    "dodaj nowy wpis i wybierz \"Wstaw wpis\".";
const QString ZMIENIONY_USUWANIE =
    "Wpis został w międzyczasie zmieniony lub usunięty w innym oknie programu. "
    "Nic nie usunięto, lista zostanie zbudowana od nowa.";
const QString ZMIENIONY_W_INNYM =
    "Wpis został w międzyczasie zapisany w innym oknie programu. "
    "Zmiany nie zostały zapisane; aby je wprowadzić, wczytaj wpis ponownie.";
const QString NIEPEWNY_ZAPIS =
    "Wpis został w międzyczasie zmieniony lub usunięty w innym oknie programu. "
    "Zmiany nie zostały zapisane i pozostają w oknie; aby je wprowadzić, wczytaj wpis ponownie.";
const std::string NIE_ZAPISANY = "Nowy wpis nie został zapisany.";
const QString OBCY_WPIS = "Zapamiętany wpis pochodzi z innego rejestru i nie może zostać wstawiony.";

} // namespace

void OknoRejestru::polaczZapis()
{
    ui::connectGuarded(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    ui::connectGuarded(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    ui::connectGuarded(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    ui::connectGuarded(e1, &QAction::triggered, this, [this] { e1Click(); });
    ui::connectGuarded(e2, &QAction::triggered, this, [this] { e2Click(); });
}

std::string OknoRejestru::tekstDatyModyfikacji() const { return platform::shortDateText(); }
std::string OknoRejestru::tekstDatyPrzycisku() const { return platform::shortDateText(); }

// Another instance moved or removed the entry: nothing was written; the
// list is built again and its first entry shown.
void OknoRejestru::pokazListePoZmianie(const QString& tekst)
{
    ui::messages().information(tekst);
    zakonczDodawanie();
    CzyscPola();
    BudujListe();
    listaClick();
}

// Nothing was written (another instance deleted the entry or saved it
// meanwhile): the user is told, the list shows the file as it is now, and
// everything typed stays in the window. The entry's line is selected while
// it is still in the file.
void OknoRejestru::zostawWpisane(const QString& tekst, bool jest)
{
    ui::messages().information(tekst);
    BudujListe();
    zaznaczLinie(jest && stan.wybrany_indeks < static_cast<int>(linie.size()) ? stan.wybrany_indeks : -1);
}

void OknoRejestru::BitBtn2Click()
{
    const bool dodawanie = stan.tryb_dodawania == 1;
    if (ui::messages().question(dodawanie ? "Zapisać nowe dane ?" : "Zapisać zmiany w danych ?")) {
        PodstawDoPliku();
        ustawDateModyfikacji(tekstDatyModyfikacji());
        if (dodawanie) {
            try {
                zapiszNowyWpis(stan);
            } catch (const platform::IoError& e) {
                // Nothing of the add was kept (a full disk): the typed entry
                // stays in add mode, to be saved again once there is room.
                throw platform::IoError(std::string(e.what()) + "\r" + NIE_ZAPISANY);
            } catch (const LicznikWyczerpany& e) {
                // No ID left: nothing was written, and the typed entry stays
                // in add mode (it can still be remembered).
                ui::messages().information(QString::fromUtf8(e.what()));
                return;
            }
            // Saved: add mode ends before the list is built again, so a
            // failure there never leaves the window adding the entry twice.
            zakonczDodawanie();
            // The ID another instance took meanwhile is not shown for it.
            id->setText(QString::fromStdString(naglowek(stan.rekord.data()).id.get()));
        } else {
            switch (zapiszZmienionyWpis(stan)) {
            case WynikZapisu::zapisany:
                break;
            case WynikZapisu::usuniety:
                zostawWpisane(USUNIETY_ZAPIS, false);
                return;
            case WynikZapisu::zmieniony:
                zostawWpisane(ZMIENIONY_W_INNYM, true);
                return;
            case WynikZapisu::niepewny:
                // Another entry of its ID may stand where it stood: no line
                // is selected rather than one of another entry.
                zostawWpisane(NIEPEWNY_ZAPIS, false);
                return;
            }
        }
        // Where the entry stands now (another instance may have moved it).
        const int wiersz = stan.wybrany_indeks;
        Wyswietl();
        BudujListe();
        // The rebuilt list holds every entry in file order: line n is
        // position n, the saved entry's line.
        if (!linie.empty())
            zaznaczLinie(std::min(wiersz, static_cast<int>(linie.size()) - 1));
    }
    // Add mode ends before the entry is shown again: a failure while showing
    // it must not leave the window adding (the next save would add again).
    zakonczDodawanie();
    listaClick();
}

void OknoRejestru::BitBtn3Click()
{
    if (stan.tryb_dodawania != 1) {
        CzyscPola();
        stan.tryb_dodawania = 1;
        BitBtn3->setText("Zaniechaj");
        czytajLicznik(stan);
        stan.licznik_id = idNowegoWpisu(stan);
        id->setText(QString::number(stan.licznik_id));
    } else {
        zakonczDodawanie();
        listaClick();
    }
}

void OknoRejestru::BitBtn4Click()
{
    if (stan.licznik_wpisow <= 1) {
        ui::messages().information("Nie można skasować ostatniego wpisu.");
        return;
    }
    zakonczDodawanie();
    const bool usuwa = ui::messages().question("Usunąć wpis ?");
    if (usuwa) {
        const bool usuniety = usunWpis(stan);
        // The entry the user was on is gone: the focus goes to the list,
        // never to a button that would act at once on whichever entry is
        // shown now; so the notice below gives it back there, too.
        lista->setFocus(Qt::OtherFocusReason);
        if (!usuniety) {
            pokazListePoZmianie(ZMIENIONY_USUWANIE);
            return;
        }
        ui::messages().information("Wpis został usunięty.");
    }
    CzyscPola();
    BudujListe();
    listaClick();
    if (usuwa)
        lista->setFocus(Qt::OtherFocusReason);
}

void OknoRejestru::e1Click()
{
    PodstawDoPliku();
    zapamietajWpis(stan);
}

void OknoRejestru::e2Click()
{
    if (!wstawWpis(stan)) {
        ui::messages().information(OBCY_WPIS);
        return;
    }
    // The ID edit keeps the ID it showed, even when showing the entry fails
    // half-way (a save would otherwise store the remembered entry's ID).
    const QString pokazane = id->text();
    try {
        PodstawDoFormatki();
        Wyswietl();
    } catch (...) {
        id->setText(pokazane);
        throw;
    }
    id->setText(pokazane);
}

void OknoAdresowe::ustawDateModyfikacji(const std::string& tekst)
{
    stan.rekordJako<Tkontrahent_rec>().datamodyfikacji.set(tekst);
}

void OknoAdresowe::Button1Click()
{
    wpis->data->setText(QString::fromStdString(tekstDatyPrzycisku()));
}

} // namespace rejestr
