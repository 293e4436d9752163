// Programs and windows started for the contractor shown: the document, task
// and comment siblings, the task reader, e-mail, the register's help text
// and the cash documents. Starts are not waited for; a sibling that cannot
// be started is told in a box naming it.
#include "contractors/baza_f.h"
#include "contractors/rodzenstwo.h"
#include "contractors/cash/kp_f.h"

#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"
#include "common/notepad/notatnik.h"

#include "ui/guard.h"
#include "ui/launch.h"
#include "ui/messages.h"

#include <stdexcept>

namespace kontrahenci {

namespace {

QString tekstFirmy(const platform::ShortString<50>& linia)
{
    return QString::fromStdString(linia.get());
}

} // namespace

void Tbaza_f::budujUruchamianie()
{
    SpeedButton24 = rejestr::nazwany(new QPushButton("Kp", klient), "SpeedButton24");
    SpeedButton25 = rejestr::nazwany(new QPushButton("Kw", klient), "SpeedButton25");
    SpeedButton24->setToolTip("Dowód wpłaty KP");
    SpeedButton25->setToolTip("Dowód wypłaty KW");
    for (QPushButton* b : {SpeedButton24, SpeedButton25})
        b->setAutoDefault(false);

    ui::connectGuarded(Rejestrdokumentw1, &QAction::triggered, this, [this] { Rejestrdokumentw1Click(); });
    ui::connectGuarded(Rejestrzada1, &QAction::triggered, this, [this] { Rejestrzada1Click(); });
    ui::connectGuarded(Komentarze1, &QAction::triggered, this, [this] { Komentarze1Click(); });
    ui::connectGuarded(Czytnikzada1, &QAction::triggered, this, [this] { Czytnikzada1Click(); });
    ui::connectGuarded(Pomoc1, &QAction::triggered, this, [this] { Pomoc1Click(); });
    ui::connectGuarded(Kp1, &QAction::triggered, this, [this] { Kp1Click(); });
    ui::connectGuarded(Kw1, &QAction::triggered, this, [this] { Kw1Click(); });
    ui::connectGuarded(SpeedButton24, &QPushButton::clicked, this, [this] { Kp1Click(); });
    ui::connectGuarded(SpeedButton25, &QPushButton::clicked, this, [this] { Kw1Click(); });
    ui::connectGuarded(wpis->SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::connectGuarded(wpis->SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
}

// The e-mail buttons open the program's own e-mail window with the address
// as it stands in the edit, also an empty one (the send button then stays
// disabled there).
void Tbaza_f::SpeedButton2Click() { common::otworzPoczte(wpis->mail->text().toStdString()); }
void Tbaza_f::SpeedButton6Click() { common::otworzPoczte(wpis->mailo->text().toStdString()); }

void Tbaza_f::uruchomRodzenstwo(const std::optional<std::string>& komenda)
{
    if (!komenda) {
        ui::messages().information(QString::fromUtf8(NIEPOPRAWNY_ID_KONTRAHENTA));
        return;
    }
    // The siblings start in the start folder, where this register's tree
    // is, wherever a record export or a file dialog has left the current
    // directory.
    ui::launch(*komenda, stan.katalog);
}

// The texts come from the record last read, saved, remembered or inserted,
// not from the edits: a new entry still being typed is not yet a contractor.
void Tbaza_f::Rejestrdokumentw1Click()
{
    uruchomRodzenstwo(komendaRejestruDokumentow(stan.rekordJako<rejestr::Tkontrahent_rec>()));
}

void Tbaza_f::Rejestrzada1Click()
{
    uruchomRodzenstwo(komendaRejestruZadan(stan.rekordJako<rejestr::Tkontrahent_rec>()));
}

void Tbaza_f::Komentarze1Click()
{
    uruchomRodzenstwo(komendaKomentarzy(stan.rekordJako<rejestr::Tkontrahent_rec>()));
}

void Tbaza_f::Czytnikzada1Click()
{
    ui::launch(KOMENDA_CZYTNIKA_ZADAN, stan.katalog);
}

void Tbaza_f::Pomoc1Click()
{
    if (!common::logowania_f)
        throw std::logic_error("the notepad has not been created");
    ui::openToolWindow(
        *common::logowania_f,
        [] {
            const common::UstawieniaNotatnika& przewodnik = common::NOTATNIK_PRZEWODNIK;
            common::notatnik_plik = przewodnik.plik;
            common::notatnik_tryb = przewodnik.tryb;
            common::notatnik_tytul = przewodnik.tytul;
        },
        [] { common::logowania_f->FormCreate(); });
}

void Tbaza_f::Kp1Click()
{
    otworzKasowy(1);
}

void Tbaza_f::Kw1Click()
{
    otworzKasowy(2);
}

void Tbaza_f::otworzKasowy(std::uint8_t tryb)
{
    if (!kasa::kp_f)
        throw std::logic_error("the cash-document window has not been created");
    kasa::Tkp_f& kp = *kasa::kp_f;
    // The kind and the parties are presets: a document put aside minimised
    // comes back as it was left, not half changed.
    ui::openToolWindow(
        kp,
        [&] {
            kasa::kp_tryb = tryb;
            kp.Label9->setText(wpis->nazwa1->text());
            kp.Label10->setText(wpis->miejscowosc->text());
            kp.Label11->setText(wpis->adres->text());
            kp.Label12->setText(wpis->wojewodztwo->text());
            kp.Label3->setText(tekstFirmy(dane_firmy.firma1));
            kp.Label4->setText(tekstFirmy(dane_firmy.firma2));
            kp.Label5->setText(tekstFirmy(dane_firmy.firma3));
            kp.Label6->setText(tekstFirmy(dane_firmy.firma4));
        },
        [&kp] { kp.FormCreate(); });
}

} // namespace kontrahenci
