/*
 * Builds the address register window on top of OknoRejestru, whose constructor has already made
 * Panel2, Panel12, the id edit and the filter's layouts. The constructor puts a PanelAdresowy into
 * Panel2, adds the address criteria, the contract option and a note to the filter panel, then
 * builds the voivodeship picker and links the envelope buttons. The record routines pass the
 * window state's current record, seen as a Tkontrahent_rec, to that panel. filtrRekordow combines
 * the shared criteria, the contract choice and the eight text criteria into one FiltrAdresowy.
 */
#include "register/okno_adresowe.h"
#include "register/ikony.h"

#include "platform/cp1250.h"
#include "ui/guard.h"
#include "ui/tool_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rejestr {

OknoAdresowe::OknoAdresowe(const RodzajRejestru& rodzaj, QSize klient_, const NazwyKontrolek& nazwy)
    : OknoRejestru(rodzaj, klient_, nazwy)
{
    // Needs Panel2 and id, both made by the base constructor, which has finished by now.
    wpis = std::make_unique<PanelAdresowy>(Panel2, id);
    ui::connectGuarded(wpis->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    budujPanelFiltra();
    budujListeWojewodztw();
    polaczKoperty(); // envelopes
}

OknoAdresowe::~OknoAdresowe() = default;

void OknoAdresowe::budujPanelFiltra()
{
    // This table and `nazwy` must stay in the same order, because r indexes both.
    const std::pair<QLineEdit**, const char*> pola[] = {
        {&kod_s, "Kod"}, {&nazwa1_s, "Nazwa"}, {&nazwa2_s, ""}, {&miejscowosc_s, "Miejscowość"},
        {&adres_s, "Adres"}, {&wojewodztwo_s, "Województwo"}, {&telefon_s, "Telefon"}, {&mail_s, "E-mail"},
    };
    const char* nazwy[] = {"kod_s", "nazwa1_s", "nazwa2_s", "miejscowosc_s", "adres_s", "wojewodztwo_s",
                           "telefon_s", "mail_s"};
    int r = 0;
    for (auto [pole, etykieta] : pola) {
        *pole = nazwany(new QLineEdit(Panel12), nazwy[r]);
        auto* l = new QLabel(etykieta, Panel12);
        l->setBuddy(*pole);
        // The name's second line is named after the line above.
        (*pole)->setAccessibleName(*etykieta ? QString::fromUtf8(etykieta)
                                             : QString::fromUtf8(pola[r - 1].second) + ", linia 2");
        // Row r holds the label in column 0 and the edit in column 1. For nazwa2_s (r = 2) the
        // empty label takes its accessible name from pola[1], giving "Nazwa, linia 2".
        ukladKryteriow->addWidget(l, r, 0);
        ukladKryteriow->addWidget(*pole, r, 1);
        ++r;
    }

    auto* umowy = new QGroupBox("Rozwiązanie umowy", Panel12);
    auto* uu = new QVBoxLayout(umowy);
    uu->setContentsMargins(6, 0, 6, 1);
    uu->setSpacing(0);
    // Radio buttons that share the group box exclude each other. None is checked here.
    um1 = nazwany(new QRadioButton("pokaż wszystkie wpisy", umowy), "um1");
    um2 = nazwany(new QRadioButton("pokaż wpisy z podpisaną umową o współpracy", umowy), "um2");
    um3 = nazwany(new QRadioButton("pokaż wpisy z rozwiązana umową o współpracy", umowy), "um3");
    for (auto* b : {um1, um2, um3})
        uu->addWidget(b);
    // Index 0 puts the contract box above the date box that the base added.
    opcjeFiltra->insertWidget(0, umowy);
    Memo2 = nazwany(new QPlainTextEdit(Panel12), "Memo2");
    Memo2->setPlainText("Filtr informacji może być dodatkowo\nuzupełniony\nprzepuszczeniem wpisów zawierających\n"
                        "określoną kategorię lub grupę.");
    Memo2->setReadOnly(true);
    // Read-only and disabled, so the note only informs and takes no focus.
    Memo2->setEnabled(false);
    ui::fitToLines(Memo2, 0.8);
    uwagiFiltra->addWidget(Memo2);
}

std::vector<QLineEdit*> OknoAdresowe::kryteria() const
{
    // This order decides which filter text slot each edit fills in filtrRekordow.
    return {kod_s, nazwa1_s, nazwa2_s, miejscowosc_s, adres_s, wojewodztwo_s, telefon_s, mail_s};
}

void OknoAdresowe::poczatekInicjacji()
{
    utworzIkonyJesliBrak(stan.katalog);
}

void OknoAdresowe::PodstawDoFormatki()
{
    wpis->PodstawDoFormatki(stan.rekordJako<Tkontrahent_rec>(), stan.katalog);
}

void OknoAdresowe::PodstawDoPliku()
{
    // Passes whether the window is in adding mode, which here means tryb_dodawania equal to 1.
    wpis->PodstawDoPliku(stan.tryb_dodawania == 1, stan.rekordJako<Tkontrahent_rec>());
}

void OknoAdresowe::CzyscPola()
{
    wpis->CzyscPola();
}

void OknoAdresowe::Wyswietl()
{
    wpis->Wyswietl(stan.rekordJako<Tkontrahent_rec>());
}

void OknoAdresowe::podpisyKategoriiWpisu(const std::array<std::string, LICZBA_FLAG>& kategorie,
                                         const std::array<std::string, LICZBA_FLAG>& grupy)
{
    wpis->podpisyKategorii(kategorie, grupy);
}

std::unique_ptr<FiltrRekordow> OknoAdresowe::filtrRekordow()
{
    auto f = nowyFiltr();
    // Converts to Windows-1250, the encoding the record fields are stored in, so that the criteria
    // compare byte for byte.
    auto cp = [](QLineEdit* e) { return platform::utf8ToCp1250(e->text().toStdString()); };
    // The shared criteria are filled first, then the address fields.
    wypelnijFiltr(*f);
    // um2 is tested before um3. With um1 or no button checked, the filter keeps all entries.
    f->umowa = um2->isChecked()   ? FiltrAdresowy::Umowa::podpisana
               : um3->isChecked() ? FiltrAdresowy::Umowa::rozwiazana
                                  : FiltrAdresowy::Umowa::wszystkie;
    auto edycje = kryteria();
    // Edit i goes to teksty[i].
    for (std::size_t i = 0; i < edycje.size(); ++i)
        f->teksty[i] = cp(edycje[i]);
    return f;
}

} // namespace rejestr
