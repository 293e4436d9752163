#include "contractors/baza_f.h"

#include "common/categories/kategorie.h"

#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/paths.h"
#include "ui/guard.h"
#include "ui/panel_focus.h"

#include <QLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace kontrahenci {

Tbaza_f* baza_f = nullptr;

namespace {

const RejestrKontrahentow rejestr_kontrahentow;

// The main window's client area.
constexpr QSize KLIENT{1000, 653};

rejestr::NazwyKontrolek nazwyKontrolek()
{
    rejestr::NazwyKontrolek n;
    n.nawigacja = {"SpeedButton9", "SpeedButton10", "SpeedButton11", "SpeedButton12"};
    n.opis = "SpeedButton18";
    n.zapisz = "SpeedButton17";
    n.dodaj = "SpeedButton15";
    n.usun = "SpeedButton16";
    n.szukaj = "SpeedButton19";
    n.zegar = "Label47";
    n.opis_zamknij = "SpeedButton21";
    n.opis_zamknij_podpis = "Zamknij okno opisu";
    n.lista = "Lista kontrahentów";
    return n;
}

QAction* pozycja(QMenu* menu, const char* nazwa, const QString& podpis)
{
    QAction* a = menu->addAction(podpis);
    a->setObjectName(nazwa);
    return a;
}

} // namespace

Tbaza_f::Tbaza_f(const rejestr::ArgumentyKlienta& argumenty_)
    : OknoAdresowe(rejestr_kontrahentow, KLIENT, nazwyKontrolek()), argumenty(argumenty_)
{
    setObjectName("baza_f");
    SpeedButton9 = Button5;
    SpeedButton10 = Button6;
    SpeedButton11 = Button7;
    SpeedButton12 = Button8;
    SpeedButton18 = BitBtn1;
    SpeedButton17 = BitBtn2;
    SpeedButton15 = BitBtn3;
    SpeedButton16 = BitBtn4;
    SpeedButton19 = BitBtn5;
    Label47 = Panel4;
    SpeedButton21 = BitBtn9;
    SpeedButton17->setText("Zapisz dane");
    SpeedButton15->setText("Dodaj wpis");
    SpeedButton16->setText("Usuń wpis");
    miejsce_opisu = {8, 8, 984, 644};
    miejsce_listy_wojewodztw = {12, 16, 252, 527};

    budujMenuKontrahentow();
    budujPanelFiltraKontrahentow();
    budujPanelLicznika();
    budujUruchamianie();
    budujWydruki();
    rozmiescKontrolki();
    ui::guarded([this] { FormCreate(); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Tbaza_f::~Tbaza_f()
{
    if (baza_f == this)
        baza_f = nullptr;
}

// The window is a little larger than the customer register's: the entry
// gets the width, and the cash-document buttons a second row.
void Tbaza_f::rozmiescKontrolki()
{
    Panel2->setGeometry(345, 8, 647, 565);
    Label47->setGeometry(849, 578, 143, 28);
    SpeedButton24->setGeometry(345, 612, 60, 28);
    SpeedButton25->setGeometry(409, 612, 60, 28);
    Panel1->layout()->addWidget(Label46);
    Panel3->setGeometry(330, 230, 340, 130);
}

void Tbaza_f::budujPanelFiltraKontrahentow()
{
    GroupBox1 = ramkaDat;
    rejestr::nazwany(GroupBox1, "GroupBox1");
    GroupBox1->setTitle("Uwzględnij datę zarejestrowania wpisu");
    // Named the other way round than in the customer register: da1 turns
    // the test on.
    da1->setText("uwzględniaj daty");
    da2->setText("nie uwzględniaj dat");
    Label41 = etykietaOd;
    Label42 = etykietaDo;
    rejestr::nazwany(Label41, "Label41");
    rejestr::nazwany(Label42, "Label42");
    Label41->setText("od daty");
    Label42->setText("do daty");
    oddaty_k = rejestr::nazwany(oddaty, "oddaty_k");
    dodaty_k = rejestr::nazwany(dodaty, "dodaty_k");

    opis_s = rejestr::nazwany(new QLineEdit(Panel12), "opis_s");
    Label43 = rejestr::nazwany(new QLabel("Szukaj w opisie", Panel12), "Label43");
    Label43->setBuddy(opis_s);
    opis_s->setAccessibleName("Szukaj w opisie");
    // Beside the dates: the criteria column is full.
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(Label43);
    wiersz->addWidget(opis_s, 1);
    opcjeFiltra->addLayout(wiersz);

    Label46 = rejestr::nazwany(new QLabel(Panel1), "Label46");
    Label46->setToolTip("Liczba wpisów na liście"); // its accessible text is the count itself
}

void Tbaza_f::budujMenuKontrahentow()
{
    m2->addSeparator();
    SprawdaktualnynumerIDklienta1 = pozycja(m2, "SprawdaktualnynumerIDklienta1", "Sprawdź aktualny numer ID klienta");
    ui::opensPanel(SprawdaktualnynumerIDklienta1); // the ID counter panel

    Dokumenty1 = new QMenu("Dokumenty", this);
    Dokumenty1->setObjectName("Dokumenty1");
    menuBar()->insertMenu(m4->menuAction(), Dokumenty1);
    Kp1 = pozycja(Dokumenty1, "Kp1", "Kp");
    Kw1 = pozycja(Dokumenty1, "Kw1", "Kw");
    Dokumenty1->addSeparator();
    Komentarze1 = pozycja(Dokumenty1, "Komentarze1", "Komentarze");
    Rejestrdokumentw1 = pozycja(Dokumenty1, "Rejestrdokumentw1", "Rejestr dokumentów");
    Kalendarzzada1 = Dokumenty1->addMenu("Kalendarz zadań");
    Kalendarzzada1->setObjectName("Kalendarzzada1");
    Rejestrzada1 = pozycja(Kalendarzzada1, "Rejestrzada1", "Rejestr zadań");
    Czytnikzada1 = pozycja(Kalendarzzada1, "Czytnikzada1", "Czytnik zadań");

    // The two list printouts are the template's items, with this register's
    // sizes: the title as large as the text in the detailed printout and
    // larger in the definable one, the correspondence heading on the line
    // of the others, longer names, addresses and bank data, the headings
    // of the definable printout in the print font.
    rejestr::ParametryWydrukowAdresowych wydruki;
    wydruki.powiekszenie_tytulu = 0;
    wydruki.y_korespondencji = 5;
    wydruki.znaki_nazwy = 40;
    wydruki.znaki_adresow = 35;
    wydruki.znaki_banku = 45;
    wydruki.powiekszenie_tytulu_definiowalnego = 5;
    wydruki.naglowki_czcionka_druku = true;
    wydruki_adresowe = rejestr::WydrukiAdresowe(wydruki);
    instrukcje_wydruku[4]->setText("5. Trzeci i czwarty obszar mogą zawierać po trzy linijki informacji. Rozwijając "
                                   "listę wybierz nazwę pola które ma zostać wydrukowane.");
    m4->addSeparator();
    Wydrukaktualnegorekordu1 = m4->addMenu("Wydruk aktualnego rekordu");
    Wydrukaktualnegorekordu1->setObjectName("Wydrukaktualnegorekordu1");
    Nadrukarce1 = pozycja(Wydrukaktualnegorekordu1, "Nadrukarce1", "Na drukarce");
    Dopliku1 = pozycja(Wydrukaktualnegorekordu1, "Dopliku1", "Do pliku");

    Pomoc1 = pozycja(m5, "Pomoc1", "Pomoc");
}

void Tbaza_f::FormCreate()
{
    // Only an ID of digits (or none) ever becomes part of a file name; the
    // program refuses any other before it creates this window.
    if (argumenty.id_odrzucony || !rejestr::czyIdKlienta(argumenty.id_klienta))
        throw std::logic_error("customer ID refused");
    dzisiaj = rejestr::tekstDzisiaj(platform::now());
    stan.katalog = platform::startFolder();
    id_klienta = argumenty.id_klienta;
    setWindowTitle(QString::fromStdString(tytulOkna(argumenty)));
    common::UtworzFirmeJesliBrak(stan.katalog);
    dane_firmy = common::CzytajFirme(stan.katalog);
    stan.ustawNazwy(stan.rodzaj().nazwyPlikow(id_klienta));
    stan.plik_wpisu = PLIK_ZAPAMIETANEGO_KONTRAHENTA;
    common::kat_plik = stan.kat_plik;
    coszukac->clear();
    Label46->clear();
    for (QMenu* m : {m1, m2, m3, m4, m5})
        m->menuAction()->setEnabled(false);
    um1->setChecked(true);
    da2->setChecked(true);
    oddaty->clear();
    dodaty->clear();
    CzyscPola();
    wyczyscListe();
    Inicjacja();
}

void Tbaza_f::poczatekInicjacji()
{
    OknoAdresowe::poczatekInicjacji();
    opis_s->clear();
}

void Tbaza_f::menuPoInicjacji()
{
    for (QMenu* m : {m1, m2, m3, m4, m5})
        m->menuAction()->setEnabled(true);
}

std::unique_ptr<rejestr::FiltrAdresowy> Tbaza_f::nowyFiltr() const
{
    auto f = std::make_unique<FiltrKontrahentow>();
    f->opis = platform::utf8ToCp1250(opis_s->text().toStdString());
    f->katalog = stan.katalog;
    f->prefiks_opisu = stan.prefiks_opisu;
    return f;
}

void Tbaza_f::poBudowieListy()
{
    Label46->setText(QString::fromStdString(platform::cp1250ToUtf8(rejestr::tekstLicznika(stan.licznik_wpisow))));
}

void Tbaza_f::poTiku()
{
    const bool daty = da1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label41, Label42, oddaty_k, dodaty_k})
        w->setVisible(daty);
}

} // namespace kontrahenci
