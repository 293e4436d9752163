// The register window's shared controls and menus, and their connections.
#include "register/okno_rejestru.h"

#include "ui/guard.h"
#include "ui/panel_focus.h"

#include <QFont>
#include <QGroupBox>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QHBoxLayout>

namespace rejestr {

namespace {

// Adds a menu item that can be found by object name, and makes it checkable only when asked.
QAction* pozycja(QMenu* menu, const char* nazwa, const QString& podpis, bool zaznaczana = false)
{
    QAction* a = menu->addAction(podpis);
    a->setObjectName(nazwa);
    a->setCheckable(zaznaczana);
    return a;
}

QMenu* menu(QMenuBar* pasek, const char* nazwa, const QString& podpis)
{
    QMenu* m = pasek->addMenu(podpis);
    m->setObjectName(nazwa);
    return m;
}

} // namespace

// The build order matters. The menu comes first because budujPanelListy adds the view items to m3.
// The list panel comes before the connections below, which use lista, its selection model and l1
// to l5.
OknoRejestru::OknoRejestru(const RodzajRejestru& rodzaj, QSize rozmiar, const NazwyKontrolek& nazwy)
    : stan(rodzaj)
{
    klient = nazwany(new QWidget(this), "klient");
    // The client area has a fixed size and every control is placed at absolute coordinates, so the
    // maximize button is removed below.
    klient->setFixedSize(rozmiar);
    setCentralWidget(klient);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

    budujMenu();
    budujPanelListy(nazwy);
    budujPanelFiltra();

    Panel2 = nazwany(new QFrame(klient), "Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    // Placed just right of Panel1, whose right edge is at 8 + 330 = 338.
    Panel2->setGeometry(345, 8, 641, 565);

    auto przycisk = [this](const QString& nazwa, const QString& podpis) {
        auto* b = nazwany(new QPushButton(podpis, klient), nazwa);
        b->setAutoDefault(false);
        return b;
    };
    Button5 = przycisk(nazwy.nawigacja[0], "<<");
    Button6 = przycisk(nazwy.nawigacja[1], "<");
    Button7 = przycisk(nazwy.nawigacja[2], ">");
    Button8 = przycisk(nazwy.nawigacja[3], ">>");
    Button5->setToolTip("Skok na początek bazy");
    Button6->setToolTip("Wertowanie do tyłu");
    Button7->setToolTip("Wertowanie do przodu");
    Button8->setToolTip("Skok na koniec bazy");
    // Read by what they do, not by their arrows.
    Button5->setAccessibleName("Pierwszy wpis");
    Button6->setAccessibleName("Poprzedni wpis");
    Button7->setAccessibleName("Następny wpis");
    Button8->setAccessibleName("Ostatni wpis");
    // The buttons are 40 wide, 42 apart, at x = 8, 50, 92 and 134. "Szukaj" at 186 with width 152
    // ends at 338, in line with Panel1.
    int x = 8;
    for (QPushButton* b : {Button5, Button6, Button7, Button8}) {
        b->setGeometry(x, 578, 40, 28);
        x += 42;
    }
    BitBtn5 = przycisk(nazwy.szukaj, "Szukaj");
    BitBtn5->setGeometry(186, 578, 152, 28);

    BitBtn1 = przycisk(nazwy.opis, "Opis firmy");
    BitBtn2 = przycisk(nazwy.zapisz, "&Zapisz");
    BitBtn3 = przycisk(nazwy.dodaj, "Dodaj &pozycję");
    BitBtn4 = przycisk(nazwy.usun, "Usuń z listy");
    // They open the description and the filter panels.
    ui::opensPanel(BitBtn1);
    ui::opensPanel(BitBtn5);
    // A closing panel never hands the focus to saving or deleting.
    ui::noFocusBack(BitBtn2);
    ui::noFocusBack(BitBtn4);
    // These start under Panel2, 126 apart: 345, 471, 597, 723. After the loop x is 849, so Panel4
    // fills 849 to 986, Panel2's right edge (345 + 641).
    x = 345;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4}) {
        b->setGeometry(x, 578, 122, 28);
        x += 126;
    }
    Panel4 = nazwany(new QLabel(klient), nazwy.zegar);
    Panel4->setFrameShape(QFrame::Panel);
    Panel4->setFrameShadow(QFrame::Sunken);
    Panel4->setAlignment(Qt::AlignCenter);
    Panel4->setGeometry(x, 578, 986 - x, 28);

    budujPanelOpisu(nazwy);

    // Set to a 100 ms interval but not started here.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);

    ui::connectGuarded(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    ui::connectGuarded(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    ui::connectGuarded(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    ui::connectGuarded(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    ui::connectGuarded(l1, &QAction::triggered, this, [this] { l1Click(); });
    ui::connectGuarded(l2, &QAction::triggered, this, [this] { l2Click(); });
    ui::connectGuarded(l3, &QAction::triggered, this, [this] { l3Click(); });
    ui::connectGuarded(l4, &QAction::triggered, this, [this] { l4Click(); });
    ui::connectGuarded(l5, &QAction::triggered, this, [this] { l5Click(); });
    ui::connectGuarded(Notatnik1, &QAction::triggered, this, [this] { Notatnik1Click(); });
    // Selection moves trigger listaClick only while zaznaczanie_ is false.
    ui::connectGuarded(lista->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!zaznaczanie_)
            listaClick();
    });
    polaczSortowanie();
    polaczZapis();
    // Enter on the list arrives as key code 13, the same code the search edit's handler checks.
    lista->naEnter = [this] { listaKeyPress(13); };
    lista->naMouseDown = [this] { listaMouseDown(); };
    // A click on the line already current changes no selection, so it is sent to listaClick
    // directly.
    lista->naKlikWybranej = [this] { listaClick(); };
    lista->naMouseUp = [this] { listaMouseUp(); };
    polaczStan();
    polaczSzukanie(); // filter and search
    // The printout panel is built last, after every other control and connection.
    budujPanelWydruku(); // list printouts
}

OknoRejestru::~OknoRejestru() = default;

// Builds the Baza menu, with sorting by one of four checkable fields and the two direction items,
// plus the Edycja, Widok, Wydruki and Dodatki menus.
void OknoRejestru::budujMenu()
{
    QMenuBar* pasek = menuBar();
    m1 = menu(pasek, "m1", "&Baza");
    so = m1->addMenu("Sortowanie wpisów");
    so->setObjectName("so");
    sort0 = so->addMenu("W/g jakiego pola sortować");
    sort0->setObjectName("sort0");
    s1 = pozycja(sort0, "s1", "Nazwa pierwsza", true);
    s2 = pozycja(sort0, "s2", "Nazwa druga", true);
    s3 = pozycja(sort0, "s3", "Data", true);
    s4 = pozycja(sort0, "s4", "Kod", true);
    sort1 = pozycja(so, "sort1", "Sortowanie rosnące");
    sort2 = pozycja(so, "sort2", "Sortowanie malejące");
    m1->addSeparator();
    // Only the item is made here; it is not connected in this constructor.
    Wyjciezprogramu1 = pozycja(m1, "Wyjciezprogramu1", "&Wyjście z programu");
    // A sort rewrites the data file and loads its first entry.
    ui::changesEntry(sort1);
    ui::changesEntry(sort2);

    m2 = menu(pasek, "m2", "&Edycja");
    e1 = pozycja(m2, "e1", "Zapamiętaj wpis");
    e2 = pozycja(m2, "e2", "Wstaw wpis");
    ui::changesEntry(e2); // the remembered entry over the one shown

    m3 = menu(pasek, "m3", "&Widok");
    m4 = menu(pasek, "m4", "Wyd&ruki");
    Wydrukaktualnejlisty1 = pozycja(m4, "Wydrukaktualnejlisty1", "Wydruk szczegółowy listy");
    Wydrukuproszczonylisty1 = pozycja(m4, "Wydrukuproszczonylisty1", "Wydruk definiowalny");
    ui::opensPanel(Wydrukuproszczonylisty1); // the printout set-up
    m5 = menu(pasek, "m5", "&Dodatki");
    Definiowanienazwkategorii1 =
        pozycja(m5, "Definiowanienazwkategorii1", "&Definiowanie nazw kategorii oraz grup");
    Notatnik1 = pozycja(m5, "Notatnik1", "&Notatnik");
}

// The view items go into m3, so budujMenu must have run first. Object names do not follow menu
// order: the menu reads l1, l4, l2, l3, l5, with widoki[k] labelling the k-th item.
void OknoRejestru::budujPanelListy(const NazwyKontrolek& nazwy)
{
    // The view items in menu order: views 1 to 5.
    l1 = pozycja(m3, "l1", nazwy.widoki[0], true);
    l4 = pozycja(m3, "l4", nazwy.widoki[1], true);
    l2 = pozycja(m3, "l2", nazwy.widoki[2], true);
    l3 = pozycja(m3, "l3", nazwy.widoki[3], true);
    l5 = pozycja(m3, "l5", nazwy.widoki[4], true);
    // A view rebuilds the list and loads the entry it selects.
    for (QAction* a : {l1, l2, l3, l4, l5})
        ui::changesEntry(a);
    m3->addSeparator();
    d1 = pozycja(m3, "d1", "Pokaż &datę", true);
    d2 = pozycja(m3, "d2", "Pokaż &czas", true);
    m3->addSeparator();
    Dopasujczionklisty1 = pozycja(m3, "Dopasujczionklisty1", "Dopasuj c&zcionkę listy");

    Panel1 = nazwany(new QFrame(klient), "Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(8, 8, 330, 565);
    auto* uklad = new QVBoxLayout(Panel1);
    uklad->setContentsMargins(6, 6, 6, 6);
    uklad->setSpacing(4);

    Label8 = nazwany(new QLabel("Lista", Panel1), "Label8");
    uklad->addWidget(Label8);
    lista = nazwany(new ListaRejestru(Panel1), "lista");
    lista->setAccessibleName(nazwy.lista);
    ui::focusFallback(lista);
    // The model reads the window's `linie` and is owned by the list, so it is deleted along with
    // it.
    model = new ModelListy(linie, lista);
    lista->setModel(model);
    // Stretch 1 gives the list all height the other rows leave.
    uklad->addWidget(lista, 1);

    id = nazwany(new QLineEdit(Panel1), "id");
    // Shows the ID only and cannot be edited.
    id->setReadOnly(true);
    id->setAccessibleName("Numer ID");
    uklad->addWidget(id);

    auto* szukaj = new QLabel("Szukaj", Panel1);
    uklad->addWidget(szukaj);
    // Two lines where the list is narrow (the invoice register).
    auto* podpowiedz = new QLabel("Wpisz szukane słowo i naciśnij Enter", Panel1);
    podpowiedz->setWordWrap(true);
    uklad->addWidget(podpowiedz);
    auto* wiersz = new QHBoxLayout;
    coszukac = nazwany(new QLineEdit(Panel1), "coszukac");
    szukaj->setBuddy(coszukac);
    coszukac->setAccessibleName("Szukaj");
    SpeedButton1 = nazwany(new QToolButton(Panel1), "SpeedButton1");
    SpeedButton1->setText("Enter");
    SpeedButton1->setAutoRaise(true);
    wiersz->addWidget(coszukac, 1);
    wiersz->addWidget(SpeedButton1);
    uklad->addLayout(wiersz);
}

// Builds the hidden filter panel with the date range, the category and group boxes and the two
// build buttons. Empty slots are left in ukladKryteriow, opcjeFiltra and uwagiFiltra for each
// register's own criteria.
void OknoRejestru::budujPanelFiltra()
{
    Panel12 = nazwany(new QFrame(klient), "Panel12");
    ui::panelOverWindow(Panel12);
    Panel12->setFrameShape(QFrame::Panel);
    Panel12->setFrameShadow(QFrame::Raised);
    Panel12->setAutoFillBackground(true);
    Panel12->setGeometry(182, 69, 655, 489);
    // Hidden until the "Szukaj" button places and shows it.
    Panel12->setVisible(false);
    auto* g = new QGridLayout(Panel12);
    // The panel has a fixed size that every register's criteria must share:
    // tight spacing; the category and group boxes side by side under them.
    g->setContentsMargins(8, 1, 8, 2);
    g->setVerticalSpacing(2);
    g->addWidget(new QLabel("Filtr informacji", Panel12), 0, 0, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);

    ukladKryteriow = new QGridLayout;
    ukladKryteriow->setVerticalSpacing(1);
    // The register's criteria go into row 1, column 0, top-aligned, next to the options in column
    // 1.
    g->addLayout(ukladKryteriow, 1, 0, Qt::AlignTop);
    opcjeFiltra = new QVBoxLayout;
    opcjeFiltra->setSpacing(1);
    auto* daty = ramkaDat = new QGroupBox("Uwzględnij daty", Panel12);
    ukladDat = new QGridLayout(daty);
    ukladDat->setContentsMargins(6, 0, 6, 1);
    ukladDat->setVerticalSpacing(1);
    da1 = nazwany(new QRadioButton("nie uwzględnija dat", daty), "da1");
    da2 = nazwany(new QRadioButton("wpisy z przedziału dat", daty), "da2");
    oddaty = nazwany(new QLineEdit(daty), "oddaty");
    dodaty = nazwany(new QLineEdit(daty), "dodaty");
    auto* od = etykietaOd = new QLabel("Od", daty);
    od->setBuddy(oddaty);
    auto* do_ = etykietaDo = new QLabel("Do", daty);
    do_->setBuddy(dodaty);
    auto* radia = new QHBoxLayout;
    radia->addWidget(da1);
    radia->addWidget(da2);
    radia->addStretch(1);
    // Span -1 makes the radio row reach the grid's last column.
    ukladDat->addLayout(radia, 0, 0, 1, -1);
    ukladDat->addWidget(od, 1, 0);
    ukladDat->addWidget(oddaty, 1, 1);
    ukladDat->addWidget(do_, 2, 0);
    ukladDat->addWidget(dodaty, 2, 1);
    // The format hint sits on the "Od" row, in column 3.
    ukladDat->addWidget(new QLabel("RRRR-MM-DD", daty), 1, 3);
    opcjeFiltra->addWidget(daty);
    g->addLayout(opcjeFiltra, 1, 1);

    // Fills the kat and zaw arrays with their check boxes, categories left and groups right.
    g->addWidget(ramkaFlag(Panel12, "Kategoria", kat.data(), kat.size(), "kat"), 2, 0);
    g->addWidget(ramkaFlag(Panel12, "Grupa", zaw.data(), zaw.size(), "zaw"), 2, 1);
    // Row 1, holding the criteria and options, takes all spare height.
    g->setRowStretch(1, 1);
    uwagiFiltra = new QVBoxLayout;
    g->addLayout(uwagiFiltra, 3, 0);
    auto* przyciski = new QVBoxLayout;
    przyciski->setSpacing(2);
    BitBtn10 = nazwany(new QPushButton("Buduj listę przefiltrowaną", Panel12), "BitBtn10");
    BitBtn11 = nazwany(new QPushButton("Buduj listę bez filtrów", Panel12), "BitBtn11");
    przyciski->addWidget(BitBtn10);
    przyciski->addWidget(BitBtn11);
    przyciski->addStretch(1);
    g->addLayout(przyciski, 3, 1);
}

// Fills boxy[0] to boxy[ile - 1], so boxy must hold ile pointers. The boxes are named from 1, as
// in kat1, and laid out 10 to a column: i = 13 goes to row 3, column 1.
QGroupBox* ramkaFlag(QWidget* rodzic, const char* tytul, QCheckBox** boxy, std::size_t ile, const char* przedrostek)
{
    auto* box = new QGroupBox(tytul, rodzic);
    auto* gb = new QGridLayout(box);
    gb->setContentsMargins(6, 0, 6, 2);
    gb->setHorizontalSpacing(4);
    gb->setVerticalSpacing(0);
    QFont maly = box->font();
    // The check boxes use 0.8 of the box's font size so that the boxes fit the panel's fixed size.
    maly.setPointSizeF(maly.pointSizeF() * 0.8);
    for (std::size_t i = 0; i < ile; ++i) {
        boxy[i] = nazwany(new QCheckBox(box), QString("%1%2").arg(przedrostek).arg(i + 1));
        boxy[i]->setFont(maly);
        gb->addWidget(boxy[i], static_cast<int>(i % 10), static_cast<int>(i / 10));
    }
    return box;
}

} // namespace rejestr
