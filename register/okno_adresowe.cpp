#include "register/okno_adresowe.h"

#include "common/categories/kategorie.h"

#include "platform/cp1250.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rejestr {

OknoAdresowe::OknoAdresowe(const RodzajRejestru& rodzaj, QSize klient_, const NazwyKontrolek& nazwy)
    : OknoRejestru(rodzaj, klient_, nazwy)
{
    wpis = std::make_unique<PanelAdresowy>(Panel2, id);
    budujPanelFiltra();
}

OknoAdresowe::~OknoAdresowe() = default;

void OknoAdresowe::budujPanelFiltra()
{
    Panel12 = nazwany(new QFrame(klient), "Panel12");
    Panel12->setFrameShape(QFrame::Panel);
    Panel12->setFrameShadow(QFrame::Raised);
    Panel12->setAutoFillBackground(true);
    Panel12->setGeometry(182, 69, 655, 489);
    Panel12->setVisible(false);
    auto* g = new QGridLayout(Panel12);
    g->addWidget(new QLabel("Filtr informacji", Panel12), 0, 0, 1, 3);

    auto* teksty = new QGridLayout;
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
        (*pole)->setAccessibleName(*etykieta ? etykieta : nazwy[r]);
        teksty->addWidget(l, r, 0);
        teksty->addWidget(*pole, r, 1);
        ++r;
    }
    g->addLayout(teksty, 1, 0);

    auto* prawa = new QVBoxLayout;
    auto* umowy = new QGroupBox("Rozwiązanie umowy", Panel12);
    auto* uu = new QVBoxLayout(umowy);
    um1 = nazwany(new QRadioButton("pokaż wszystkie wpisy", umowy), "um1");
    um2 = nazwany(new QRadioButton("pokaż wpisy z podpisaną umową o współpracy", umowy), "um2");
    um3 = nazwany(new QRadioButton("pokaż wpisy z rozwiązana umową o współpracy", umowy), "um3");
    for (auto* b : {um1, um2, um3})
        uu->addWidget(b);
    prawa->addWidget(umowy);
    auto* daty = new QGroupBox("Uwzględnij daty", Panel12);
    auto* ud = new QGridLayout(daty);
    da1 = nazwany(new QRadioButton("nie uwzględnija dat", daty), "da1");
    da2 = nazwany(new QRadioButton("wpisy z przedziału dat", daty), "da2");
    oddaty = nazwany(new QLineEdit(daty), "oddaty");
    dodaty = nazwany(new QLineEdit(daty), "dodaty");
    auto* od = new QLabel("Od", daty);
    od->setBuddy(oddaty);
    auto* do_ = new QLabel("Do", daty);
    do_->setBuddy(dodaty);
    ud->addWidget(da1, 0, 0, 1, 2);
    ud->addWidget(da2, 1, 0, 1, 2);
    ud->addWidget(od, 2, 0);
    ud->addWidget(oddaty, 2, 1);
    ud->addWidget(do_, 3, 0);
    ud->addWidget(dodaty, 3, 1);
    ud->addWidget(new QLabel("RRRR-MM-DD", daty), 4, 1);
    prawa->addWidget(daty);
    Memo2 = nazwany(new QPlainTextEdit(Panel12), "Memo2");
    Memo2->setPlainText("Filtr informacji może być dodatkowo\nuzupełniony\nprzepuszczeniem wpisów zawierających\n"
                        "określoną kategorię lub grupę.");
    Memo2->setReadOnly(true);
    Memo2->setEnabled(false);
    Memo2->setMaximumHeight(80);
    prawa->addWidget(Memo2);
    g->addLayout(prawa, 1, 1, 1, 2);

    auto* kategorie = new QGroupBox("Kategoria", Panel12);
    auto* gk = new QGridLayout(kategorie);
    for (std::size_t i = 0; i < kat.size(); ++i) {
        kat[i] = nazwany(new QCheckBox(kategorie), QString("kat%1").arg(i + 1));
        gk->addWidget(kat[i], static_cast<int>(i % 5), static_cast<int>(i / 5));
    }
    auto* grupy = new QGroupBox("Grupa", Panel12);
    auto* gz = new QGridLayout(grupy);
    for (std::size_t i = 0; i < zaw.size(); ++i) {
        zaw[i] = nazwany(new QCheckBox(grupy), QString("zaw%1").arg(i + 1));
        gz->addWidget(zaw[i], static_cast<int>(i % 5), static_cast<int>(i / 5));
    }
    g->addWidget(kategorie, 2, 0, 1, 3);
    g->addWidget(grupy, 3, 0, 1, 3);
    BitBtn10 = nazwany(new QPushButton("Buduj listę przefiltrowaną", Panel12), "BitBtn10");
    BitBtn11 = nazwany(new QPushButton("Buduj listę bez filtrów", Panel12), "BitBtn11");
    g->addWidget(BitBtn10, 4, 1);
    g->addWidget(BitBtn11, 4, 2);
}

std::array<QLineEdit*, 8> OknoAdresowe::kryteria() const
{
    return {kod_s, nazwa1_s, nazwa2_s, miejscowosc_s, adres_s, wojewodztwo_s, telefon_s, mail_s};
}

void OknoAdresowe::PodstawDoFormatki()
{
    wpis->PodstawDoFormatki(stan.rekordJako<Tkontrahent_rec>(), stan.katalog);
}

void OknoAdresowe::PodstawDoPliku()
{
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

void OknoAdresowe::podpisyKategoriiZKatDane()
{
    std::array<std::string, LICZBA_FLAG> kategorie, grupy;
    for (std::size_t i = 0; i < LICZBA_FLAG; ++i) {
        kategorie[i] = common::kat_dane.kategorie[i].get();
        grupy[i] = common::kat_dane.grupy[i].get();
    }
    wpis->podpisyKategorii(kategorie, grupy);
    for (std::size_t i = 0; i < kat.size(); ++i)
        kat[i]->setText(QString::fromStdString(kategorie[i]));
    for (std::size_t i = 0; i < zaw.size(); ++i)
        zaw[i]->setText(QString::fromStdString(grupy[i]));
}

std::unique_ptr<FiltrRekordow> OknoAdresowe::filtrRekordow()
{
    auto f = nowyFiltr();
    auto cp = [](QLineEdit* e) { return platform::utf8ToCp1250(e->text().toStdString()); };
    f->daty = filtrDatWlaczony();
    f->od_daty = cp(oddaty);
    f->do_daty = cp(dodaty);
    f->umowa = um2->isChecked()   ? FiltrAdresowy::Umowa::podpisana
               : um3->isChecked() ? FiltrAdresowy::Umowa::rozwiazana
                                  : FiltrAdresowy::Umowa::wszystkie;
    for (std::size_t i = 0; i < kat.size(); ++i)
        f->kat[i] = kat[i]->isChecked();
    for (std::size_t i = 0; i < zaw.size(); ++i)
        f->zaw[i] = zaw[i]->isChecked();
    auto edycje = kryteria();
    for (std::size_t i = 0; i < edycje.size(); ++i)
        f->teksty[i] = cp(edycje[i]);
    return f;
}

} // namespace rejestr
