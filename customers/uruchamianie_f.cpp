// Programs that sembrol starts for the customer shown, and its manuals.
// No start is waited for; a program or viewer that cannot be started is
// told in a box naming it.
#include "customers/baza_f.h"
#include "customers/uruchamianie.h"

#include "common/envelopes/koperta.h"

#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "ui/guard.h"
#include "ui/launch.h"
#include "ui/panel_focus.h"

namespace klienci {

namespace {

std::string tekst(const QLineEdit* edycja) { return edycja->text().toStdString(); }

// A manual missing everywhere opens nothing and says nothing.
void otworzInstrukcje(std::string_view plik, const std::string& katalog)
{
    if (auto sciezka = plikInstrukcji(plik, katalog, platform::suiteFolder()))
        ui::openDocument(*sciezka, katalog);
}

} // namespace

void Tbaza_f::budujUruchamianie()
{
    auto przycisk = [this](const char* nazwa, const QString& podpis, int x) {
        auto* b = rejestr::nazwany(new QPushButton(podpis, klient), nazwa);
        b->setAutoDefault(false);
        b->setGeometry(x, 612, 122, 28);
        return b;
    };
    BitBtn7 = przycisk("BitBtn7", "Rejestr faktur", 345);
    BitBtn8 = przycisk("BitBtn8", "Kontrahenci", 471);
    BitBtn6 = przycisk("BitBtn6", "&Koniec", 864);
    ui::noFocusBack(BitBtn6);

    Archiwizacjanainnychnonikach1 = new QAction("Ochrona danych", m1);
    Archiwizacjanainnychnonikach1->setObjectName("Archiwizacjanainnychnonikach1");
    m1->insertAction(Wyjciezprogramu1, Archiwizacjanainnychnonikach1);
    m1->insertSeparator(Wyjciezprogramu1);

    Instrukcjeprogramu1 = m5->addMenu("Instrukcje programu");
    Instrukcjeprogramu1->setObjectName("Instrukcjeprogramu1");
    auto pozycja = [this](const char* nazwa, const QString& podpis) {
        QAction* a = Instrukcjeprogramu1->addAction(podpis);
        a->setObjectName(nazwa);
        return a;
    };
    Bazaklientw1 = pozycja("Bazaklientw1", "Baza klientów");
    Bazakontrahentw1 = pozycja("Bazakontrahentw1", "Baza kontrahentów");
    Rejestrfaktur1 = pozycja("Rejestrfaktur1", "Rejestr faktur");

    ui::connectGuarded(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    ui::connectGuarded(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    ui::connectGuarded(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    ui::connectGuarded(wpis->SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::connectGuarded(wpis->SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    ui::connectGuarded(Archiwizacjanainnychnonikach1, &QAction::triggered, this,
                       [this] { Archiwizacjanainnychnonikach1Click(); });
    ui::connectGuarded(Bazaklientw1, &QAction::triggered, this, [this] { Bazaklientw1Click(); });
    ui::connectGuarded(Bazakontrahentw1, &QAction::triggered, this, [this] { Bazakontrahentw1Click(); });
    ui::connectGuarded(Rejestrfaktur1, &QAction::triggered, this, [this] { Rejestrfaktur1Click(); });
}

// The texts go as the edits hold them, nothing saved or checked first: while
// a new entry is typed, `id` holds the ID the add button took for it. Every
// program and manual starts in the start folder, the tree this window works
// on, wherever a file dialog has left the current directory.
void Tbaza_f::BitBtn7Click()
{
    ui::launch(komendaRejestruFaktur(tekst(id), tekst(wpis->nazwa1)), stan.katalog);
}

void Tbaza_f::BitBtn8Click()
{
    ui::launch(komendaKontrahentow(tekst(id), tekst(wpis->nazwa1)), stan.katalog);
}

void Tbaza_f::SpeedButton2Click() { uruchomPoczte(wpis->mail); }

void Tbaza_f::SpeedButton6Click() { uruchomPoczte(wpis->mailo); }

void Tbaza_f::uruchomPoczte(const QLineEdit* adres)
{
    if (adres->text().isEmpty())
        return;
    // The mail program works in the envelope window's data folder; this
    // program's current directory stays where it is, so the registers and
    // manuals started later still find this tree. A folder that is not
    // there is the error box, and nothing starts.
    if (!platform::directoryExists(common::koperta_folder))
        throw platform::IoError("Path not found");
    ui::launch(komendaPoczty(tekst(adres)), common::koperta_folder);
}

void Tbaza_f::Archiwizacjanainnychnonikach1Click()
{
    // Its folder list was written into the start folder at start-up.
    ui::launch(KOMENDA_ZOLTRIN, stan.katalog);
}

void Tbaza_f::Bazaklientw1Click() { otworzInstrukcje(INSTRUKCJE[0], stan.katalog); }

void Tbaza_f::Bazakontrahentw1Click() { otworzInstrukcje(INSTRUKCJE[1], stan.katalog); }

void Tbaza_f::Rejestrfaktur1Click() { otworzInstrukcje(INSTRUKCJE[2], stan.katalog); }

} // namespace klienci
