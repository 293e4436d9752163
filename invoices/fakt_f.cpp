/*
 * Builds the invoice register window on the shared register base OknoRejestru: the invoice panel,
 * its filter criteria, the payments panel laid over the window and one extra menu item. Everything
 * is then placed for the invoice window's smaller client area. Data moves between the widgets and
 * a FormularzFaktury copy: formularz reads every edit, cell, label and flag, the invoices::
 * functions work on that copy and on the record, and ustaw writes it back. FormCreate runs guarded
 * from the constructor. It checks the customer ID and names the files from it, then clears the
 * form and list and runs Inicjacja with the menus disabled until menuPoInicjacji enables them.
 */
#include "invoices/fakt_f.h"
#include "invoices/wplaty.h"

#include "common/categories/kategorie.h"
#include "common/company/firma.h"

#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/paths.h"
#include "ui/grid.h"
#include "ui/guard.h"
#include "ui/launch.h"
#include "ui/leader_label.h"
#include "ui/panel_focus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace invoices {

// The destructor clears this pointer only while it still points at the window being destroyed.
Tfakt_f* fakt_f = nullptr;

namespace {

// A namespace-level object, so the reference handed to the base in the constructor stays valid for
// every window.
const RejestrFaktur rejestr_faktur;

// The main window's client area.
constexpr QSize KLIENT{785, 505};

// Captions for the base's list views, description panel and list, worded for invoices.
rejestr::NazwyKontrolek nazwyKontrolek()
{
    rejestr::NazwyKontrolek n;
    n.widoki = {"Nazwa", "Nazwa i numer", "Numer i nazwa", "Numer", "Numer i data"};
    n.opis_tytul = "Opis faktury";
    n.lista = "Lista faktur";
    return n;
}

// The caption also becomes the edit's accessible name; without one, the name stays empty.
QLineEdit* edycja(QWidget* rodzic, const char* nazwa, const QString& etykieta = {})
{
    auto* e = rejestr::nazwany(new QLineEdit(rodzic), nazwa);
    e->setAccessibleName(etykieta);
    return e;
}

// With a buddy, the label's mnemonic moves focus to that widget.
QLabel* etykieta(QWidget* rodzic, const QString& tekst, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(tekst, rodzic);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

// Auto-default is off, so pressing Enter in an edit never presses this button.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& podpis)
{
    auto* b = rejestr::nazwany(new QPushButton(podpis, rodzic), nazwa);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The panels are built before rozmiescKontrolki, which places BitBtn6, BitBtn13 and Panel3 that
// budujPanelFaktury creates. Signals are connected only once their widgets exist. The fixed-size
// constraint comes last, so the size is measured with everything in place.
Tfakt_f::Tfakt_f(const rejestr::ArgumentyKlienta& argumenty_)
    : OknoRejestru(rejestr_faktur, KLIENT, nazwyKontrolek()), argumenty(argumenty_)
{
    setObjectName("fakt_f");
    BitBtn1->setText("Opis faktury");
    miejsce_opisu = QRect(8, 8, 773, 489);
    budujPanelFaktury();
    budujPanelFiltraFaktur();
    budujPanelWplat();
    budujMenuFaktur();
    budujPanelPodliczenia(); // the difference summary (okno_podliczenie.cpp)
    budujListeKontrahentow(); // the buyer from the contractor register (okno_nabywca.cpp)
    rozmiescKontrolki();

    ui::connectGuarded(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::connectGuarded(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    ui::connectGuarded(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    ui::connectGuarded(BitBtn13, &QPushButton::clicked, this, [this] { BitBtn13Click(); });
    polaczWplaty();
    // FormCreate runs inside ui::guarded, as the click handlers do through connectGuarded; its
    // refusal of a bad customer ID is thrown in there.
    ui::guarded([this] { FormCreate(); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Tfakt_f::~Tfakt_f()
{
    if (fakt_f == this)
        fakt_f = nullptr;
}

// The invoice window is smaller than the customer register's; its list is
// narrower, so the invoice gets the room, and the count and "&Koniec" take
// a second row of buttons.
void Tfakt_f::rozmiescKontrolki()
{
    // Panel1 spans x 8 to 208 and Panel2 spans 214 to 777, leaving 8 pixels on each side of the
    // 785-wide client area.
    Panel1->setGeometry(8, 8, 200, 420);
    Panel2->setGeometry(214, 8, 563, 420);
    int x = 8;
    // The four small buttons sit 36 apart, at x 8, 44, 80 and 116. The last ends at 150, and
    // BitBtn5 fills 154 to 208, ending under Panel1's right edge.
    for (QPushButton* b : {Button5, Button6, Button7, Button8}) {
        b->setGeometry(x, 436, 34, 28);
        x += 36;
    }
    BitBtn5->setGeometry(154, 436, 54, 28);
    x = 214;
    // Each button starts 4 pixels after the previous one: 214, 318, 406, 520 and 624. That puts
    // BitBtn13's right end at 775, under Panel2.
    for (auto [b, w] : {std::pair{BitBtn1, 100}, {BitBtn2, 84}, {BitBtn3, 110}, {BitBtn4, 100}, {BitBtn13, 151}}) {
        b->setGeometry(x, 436, w, 28);
        x += w + 4;
    }
    Panel3->setGeometry(8, 470, 96, 28);
    Panel4->setGeometry(108, 470, 100, 28);
    // BitBtn6's right edge, 654 + 123 = 777, lines up with Panel2's.
    BitBtn6->setGeometry(654, 470, 123, 28);
    // The filter panel is drawn across both panels, from x 60 to 715, at full height.
    Panel12->setGeometry(60, 8, 655, 489);
}

void Tfakt_f::budujPanelFaktury()
{
    QWidget* p = Panel2;
    auto* u = new QVBoxLayout(p);
    u->setContentsMargins(6, 6, 6, 6);
    u->setSpacing(6);

    // The invoice and its buyer.
    auto* g = new QGridLayout;
    // The columns are 0 caption, 1 edit, 2 caption, 3 edit and 4 button. The name lines span
    // columns 1 to 3, and only the two edit columns stretch.
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    numer = edycja(p, "numer", "Nr");
    data = edycja(p, "data", "Z dnia");
    Button1 = przycisk(p, "Button1", "?");
    Button1->setFixedWidth(24);
    Button1->setToolTip("Data dzisiejsza");
    Button1->setAccessibleName(rejestr::wpiszDzisiaj("Z dnia"));
    g->addWidget(etykieta(p, "Nr", numer), 0, 0);
    g->addWidget(numer, 0, 1);
    g->addWidget(etykieta(p, "Z dnia", data), 0, 2, Qt::AlignRight);
    g->addWidget(data, 0, 3);
    g->addWidget(Button1, 0, 4);
    nazwa1 = edycja(p, "nazwa1", "Odbiorca");
    nazwa2 = edycja(p, "nazwa2", "Odbiorca, linia 2");
    nazwa3 = edycja(p, "nazwa3", "Odbiorca, linia 3");
    BitBtn7 = przycisk(p, "BitBtn7", "Wstaw");
    BitBtn7->setToolTip("Odbiorca z bazy kontrahentów");
    ui::opensPanel(BitBtn7); // the buyer list
    g->addWidget(etykieta(p, "Odbiorca", nazwa1), 1, 0);
    g->addWidget(nazwa1, 1, 1, 1, 3);
    g->addWidget(BitBtn7, 1, 4);
    g->addWidget(nazwa2, 2, 1, 1, 3);
    g->addWidget(nazwa3, 3, 1, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    u->addLayout(g);

    // The amounts, and the last payment beside them.
    auto* srodek = new QHBoxLayout;
    auto* kwoty = new QGridLayout;
    kwoty->setHorizontalSpacing(2);
    kwoty->setVerticalSpacing(3);
    kwota_wal = edycja(p, "kwota_wal", POLE_KWOTA_WAL);
    kurs = edycja(p, "kurs", POLE_KURS);
    kwota_pln = edycja(p, "kwota_pln", POLE_KWOTA_PLN);
    pozostalo = edycja(p, "pozostalo", "Do zapłaty pozostało");
    datamodyfikacji = edycja(p, "datamodyfikacji", "Data ostatniej modyfikacji");
    datamodyfikacji->setReadOnly(true);
    // The four amounts share a right-aligned 80-pixel width, so their figures line up in one
    // column.
    for (QLineEdit* e : {kwota_wal, kurs, kwota_pln, pozostalo}) {
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(80);
    }
    SpeedButton6 = rejestr::nazwany(new QToolButton(p), "SpeedButton6");
    SpeedButton7 = rejestr::nazwany(new QToolButton(p), "SpeedButton7");
    SpeedButton6->setAutoRaise(true);
    SpeedButton7->setAutoRaise(true);
    SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    SpeedButton6->setToolTip("Wylicz kwotę w PLN");
    SpeedButton6->setAccessibleName("Wylicz kwotę w PLN");
    SpeedButton7->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    SpeedButton7->setToolTip("Wylicz kurs");
    SpeedButton7->setAccessibleName("Wylicz kurs");
    // Each row is a caption, an edit and an optional widget to its right. The PLN row has none
    // here, because its [PLN] caption and SpeedButton7 go into that same cell as a layout after
    // the loop.
    const std::tuple<const char*, QLineEdit*, QWidget*> wiersze[] = {
        {POLE_KWOTA_WAL, kwota_wal, etykieta(p, "[waluta]")},
        {POLE_KURS, kurs, SpeedButton6},
        {POLE_KWOTA_PLN, kwota_pln, nullptr},
        {"Do zapłaty pozostało", pozostalo, etykieta(p, "[waluta]")},
    };
    int r = 0;
    for (auto [podpis, pole, obok] : wiersze) {
        kwoty->addWidget(etykieta(p, podpis, pole), r, 0);
        kwoty->addWidget(pole, r, 1);
        if (obok)
            kwoty->addWidget(obok, r, 2, Qt::AlignLeft);
        ++r;
    }
    // Column 0 is as wide as the longest caption plus 4 pixels, so no caption is cut.
    kwoty->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance("Do zapłaty pozostało") + 4);
    auto* pln = new QHBoxLayout;
    pln->setSpacing(2);
    pln->addWidget(etykieta(p, "[PLN]"));
    pln->addWidget(SpeedButton7);
    kwoty->addLayout(pln, 2, 2, Qt::AlignLeft);
    srodek->addLayout(kwoty);
    srodek->setSpacing(2);

    auto* ostatnia = new QGridLayout;
    ostatnia->setVerticalSpacing(3);
    ostatnia->setHorizontalSpacing(2);
    Label14 = rejestr::nazwany(new QLabel(p), "Label14");
    Label16 = rejestr::nazwany(new QLabel(p), "Label16");
    Label17 = rejestr::nazwany(new QLabel(p), "Label17");
    const std::pair<const char*, QLabel*> podsumowanie[] = {
        {"Data ostatniej wpłaty....................................", Label14},
        {"Kwota ostatniej wpłaty [waluta]...................", Label16},
        {"Liczba rat......................................................", Label17}};
    r = 0;
    for (auto [podpis, wartosc] : podsumowanie) {
        wartosc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for a date or an amount of ten characters, whatever the dots take.
        wartosc->setMinimumWidth(std::max(56, wartosc->fontMetrics().horizontalAdvance("0000-00-00") + 4));
        // The dots lead to the value as far as they fit; the words stay whole.
        auto* l = new ui::LeaderLabel(QString::fromUtf8(podpis), p);
        l->setMinimumWidth(l->sizeHint().width()); // the value gives way, not the caption
        l->setBuddy(wartosc); // the figure reads out itself; its caption labels it
        ostatnia->addWidget(l, r, 0);
        ostatnia->addWidget(wartosc, r, 1);
        ++r;
    }
    BitBtn8 = przycisk(p, "BitBtn8", "Zapłata");
    BitBtn8->setToolTip("Rejestr wpłat z wyliczeniem różnicy kursowej");
    ui::opensPanel(BitBtn8); // the payments
    // The payments button takes the row after the three figures (r is 3 here) and spans both
    // columns.
    ostatnia->addWidget(BitBtn8, r, 0, 1, 2);
    // A row of its own: the wider date edit leaves the figures' column as
    // narrow as the figures, and the width to the captions' dots.
    auto* modyfikacja = new QHBoxLayout;
    modyfikacja->setSpacing(2);
    modyfikacja->addWidget(etykieta(p, "Data ostatniej modyfikacji", datamodyfikacji), 1);
    modyfikacja->addWidget(datamodyfikacji);
    ostatnia->addLayout(modyfikacja, r + 1, 0, 1, 2);
    datamodyfikacji->setMinimumWidth(84);
    // The empty row after the modification row takes any spare height, keeping the rows above
    // together at the top.
    ostatnia->setRowStretch(r + 2, 1);
    srodek->addLayout(ostatnia, 1);
    u->addLayout(srodek);

    flagi = rejestr::nazwany(new QTabWidget(p), "flagi");
    // Makes one tab of liczbaFlag checkboxes, named with the prefix followed by 1 onwards, five to
    // a column. Box i goes to row i % 5, column i / 5, so the twelfth box (i = 11) sits in row 1
    // of column 2.
    auto pudelka = [this](const QString& tytul, std::array<QCheckBox*, liczbaFlag>& boxy, const char* przedrostek) {
        auto* strona = new QWidget(flagi);
        auto* gs = new QGridLayout(strona);
        gs->setContentsMargins(6, 4, 6, 4);
        gs->setVerticalSpacing(0);
        for (std::size_t i = 0; i < boxy.size(); ++i) {
            boxy[i] = rejestr::nazwany(new QCheckBox(strona), QString("%1%2").arg(przedrostek).arg(i + 1));
            gs->addWidget(boxy[i], static_cast<int>(i % 5), static_cast<int>(i / 5));
        }
        flagi->addTab(strona, tytul);
    };
    pudelka("Kategoria faktur", k, "k");
    pudelka("Grupa faktur", z, "z");
    // Group 20 is carried along but never shown.
    z[liczbaFlag - 1]->setVisible(false);
    u->addWidget(flagi, 1);

    // These three sit on the client area rather than Panel2, because rozmiescKontrolki places them
    // on the window's bottom row.
    BitBtn6 = przycisk(klient, "BitBtn6", "&Koniec");
    ui::noFocusBack(BitBtn6);
    BitBtn13 = przycisk(klient, "BitBtn13", "Kontrahenci");
    Panel3 = rejestr::nazwany(new QLabel(klient), "Panel3");
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setFrameShadow(QFrame::Sunken);
    Panel3->setToolTip("Licznik wpisów ");
}

void Tfakt_f::budujPanelFiltraFaktur()
{
    QWidget* p = Panel12;
    kod_s = edycja(p, "kod_s", "Nr");
    nazwa1_s = edycja(p, "nazwa1_s", "Nazwa");
    nazwa2_s = edycja(p, "nazwa2_s", "Nazwa, linia 2");
    nazwa3_s = edycja(p, "nazwa3_s", "Nazwa, linia 3");
    ukladKryteriow->addWidget(etykieta(p, "Nr", kod_s), 0, 0);
    ukladKryteriow->addWidget(kod_s, 0, 1);
    ukladKryteriow->addWidget(etykieta(p, "Nazwa", nazwa1_s), 1, 0);
    ukladKryteriow->addWidget(nazwa1_s, 1, 1);
    ukladKryteriow->addWidget(nazwa2_s, 2, 1);
    ukladKryteriow->addWidget(nazwa3_s, 3, 1);
    ukladKryteriow->setRowStretch(4, 1);
    // Parented to the date edits' own parent widgets, so they can join ukladDat in the cell right
    // of each edit.
    Button4 = przycisk(oddaty->parentWidget(), "Button4", "?");
    Button9 = przycisk(dodaty->parentWidget(), "Button9", "?");
    for (QPushButton* b : {Button4, Button9}) {
        b->setFixedWidth(24);
        b->setToolTip("Data dzisiejsza");
    }
    Button4->setAccessibleName(rejestr::wpiszDzisiaj("Od"));
    Button9->setAccessibleName(rejestr::wpiszDzisiaj("Do"));
    ukladDat->addWidget(Button4, 1, 2);
    ukladDat->addWidget(Button9, 2, 2);
    opcjeFiltra->addStretch(1);
}

void Tfakt_f::budujPanelWplat()
{
    // Covers the client area inside its 8-pixel margin and stays hidden until opened.
    Panel5 = rejestr::nazwany(new QFrame(klient), "Panel5");
    ui::panelOverWindow(Panel5);
    ui::editsEntry(Panel5); // the payments of the invoice shown
    Panel5->setFrameShape(QFrame::Panel);
    Panel5->setFrameShadow(QFrame::Raised);
    Panel5->setAutoFillBackground(true);
    Panel5->setGeometry(8, 8, 769, 489);
    Panel5->setVisible(false);
    auto* u = new QVBoxLayout(Panel5);
    u->addWidget(new QLabel("Rejestr wpłat z wyliczeniem różnicy kursowej", Panel5));
    tabela = rejestr::nazwany(new QTableWidget(wierszyTabeli, kolumnTabeli, Panel5), "tabela");
    tabela->setAccessibleName("Rejestr wpłat");
    ui::tabsBetweenCells(tabela);
    tabela->verticalHeader()->setVisible(false); // no fixed column
    tabela->verticalHeader()->setDefaultSectionSize(22);
    u->addWidget(tabela, 1);
    // Columns 1 to 6 as wide as their figures; the remark column takes the rest.
    const int szerokosci[] = {92, 96, 72, 96, 84, 84};
    for (int c = 0; c < 6; ++c)
        tabela->setColumnWidth(c, szerokosci[c]);
    tabela->horizontalHeader()->setStretchLastSection(true);
    // Each sum stands under its own column.
    auto* sumy = new QHBoxLayout;
    sumy->setSpacing(0);
    auto* podsumowanie = new QLabel("Podsumowanie", Panel5);
    // Its width is the table's frame plus column 0's 92 pixels, so the next field starts at column
    // 1's left edge.
    podsumowanie->setFixedWidth(tabela->frameWidth() + szerokosci[0]);
    sumy->addWidget(podsumowanie);
    suma_wal = edycja(Panel5, "suma_wal", "Suma wpłat [waluta]");
    suma_pln = edycja(Panel5, "suma_pln", "Suma wpłat [PLN]");
    suma_min = edycja(Panel5, "suma_min", "Suma różnic -");
    suma_plu = edycja(Panel5, "suma_plu", "Suma różnic +");
    // Indexed by column minus 1: column 1 gets suma_wal, column 2 only a gap of its width, and
    // columns 3 to 5 get suma_pln, suma_min and suma_plu.
    QLineEdit* podKolumnami[] = {suma_wal, nullptr, suma_pln, suma_min, suma_plu};
    for (int c = 1; c < 6; ++c) {
        if (QLineEdit* e = podKolumnami[c - 1]) {
            e->setReadOnly(true);
            e->setAlignment(Qt::AlignRight);
            e->setFixedWidth(szerokosci[c]);
            sumy->addWidget(e);
        } else {
            sumy->addSpacing(szerokosci[c]);
        }
    }
    sumy->addStretch(1);
    u->addLayout(sumy);
    for (const char* linia : {"1. Aby wstawić datę, kliknij w odpowiedniej komórce myszką.",
                              "2. Wpisz w kolumnach odpowiednie dane", "3. Aby przeliczyć wiersz, naciśnij klawisz ENTER"})
        u->addWidget(new QLabel(linia, Panel5));
    BitBtn12 = przycisk(Panel5, "BitBtn12", "Powrót");
    u->addWidget(BitBtn12, 0, Qt::AlignRight);

    Panel9 = rejestr::nazwany(new QFrame(klient), "Panel9");
    ui::panelOverWindow(Panel9);
    Panel9->setFrameShape(QFrame::Panel);
    Panel9->setFrameShadow(QFrame::Raised);
    Panel9->setAutoFillBackground(true);
    // Hidden like Panel5, but as a smaller frame inside the window.
    Panel9->setGeometry(120, 96, 521, 281);
    Panel9->setVisible(false);
}

void Tfakt_f::budujMenuFaktur()
{
    auto pozycja = [](QMenu* menu, const char* nazwa, const QString& podpis) {
        QAction* a = menu->addAction(podpis);
        a->setObjectName(nazwa);
        return a;
    };
    // The two list printouts are the template's items (Wydrukaktualnejlisty1,
    // Wydrukuproszczonylisty1).
    m4->addSeparator();
    Podliczeniernic1 = pozycja(m4, "Podliczeniernic1", "Podliczenie różnic kursowych");
    ui::opensPanel(Podliczeniernic1); // the summary panel
}

// Copies the whole window into a form: every edit, each table cell that has an item, the three
// last-payment labels, both flag sets and podstawyWplat_. Form rows count from 1 and widget rows
// from 0, so form cell (c, r) is widget cell (r - 1, c). Cells without an item keep the form's
// default.
FormularzFaktury Tfakt_f::formularz() const
{
    FormularzFaktury f;
    auto t = [](const QLineEdit* e) { return e->text().toStdString(); };
    f.id = t(id);
    f.numer = t(numer);
    f.data = t(data);
    f.nazwa1 = t(nazwa1);
    f.nazwa2 = t(nazwa2);
    f.nazwa3 = t(nazwa3);
    f.datamodyfikacji = t(datamodyfikacji);
    f.kwota_wal = t(kwota_wal);
    f.kurs = t(kurs);
    f.kwota_pln = t(kwota_pln);
    f.pozostalo = t(pozostalo);
    for (int c = 0; c < kolumnTabeli; ++c)
        for (int r = 1; r <= wierszyTabeli; ++r)
            if (const QTableWidgetItem* i = tabela->item(r - 1, c))
                f.tabela(c, r) = i->text().toStdString();
    f.Label14 = Label14->text().toStdString();
    f.Label16 = Label16->text().toStdString();
    f.Label17 = Label17->text().toStdString();
    f.suma_wal = t(suma_wal);
    f.suma_pln = t(suma_pln);
    f.suma_min = t(suma_min);
    f.suma_plu = t(suma_plu);
    for (std::size_t i = 0; i < liczbaFlag; ++i) {
        f.k[i] = k[i]->isChecked();
        f.z[i] = z[i]->isChecked();
    }
    f.podstawy = podstawyWplat_;
    return f;
}

// Writes a form back into the window. The four amounts go through pokazKwote; every other text is
// set as it stands.
void Tfakt_f::ustaw(const FormularzFaktury& f)
{
    auto t = [](QLineEdit* e, const std::string& tekst) { e->setText(QString::fromStdString(tekst)); };
    t(id, f.id);
    t(numer, f.numer);
    t(data, f.data);
    t(nazwa1, f.nazwa1);
    t(nazwa2, f.nazwa2);
    t(nazwa3, f.nazwa3);
    t(datamodyfikacji, f.datamodyfikacji);
    pokazKwote(kwota_wal, f.kwota_wal);
    pokazKwote(kurs, f.kurs);
    pokazKwote(kwota_pln, f.kwota_pln);
    pokazKwote(pozostalo, f.pozostalo);
    // An existing item takes the text even when it is empty. A missing item is created only for
    // non-empty text, so blank cells stay without items.
    for (int c = 0; c < kolumnTabeli; ++c)
        for (int r = 1; r <= wierszyTabeli; ++r) {
            const QString tekst = QString::fromStdString(f.tabela(c, r));
            if (QTableWidgetItem* i = tabela->item(r - 1, c))
                i->setText(tekst);
            else if (!tekst.isEmpty())
                tabela->setItem(r - 1, c, new QTableWidgetItem(tekst));
        }
    Label14->setText(QString::fromStdString(f.Label14));
    Label16->setText(QString::fromStdString(f.Label16));
    Label17->setText(QString::fromStdString(f.Label17));
    t(suma_wal, f.suma_wal);
    t(suma_pln, f.suma_pln);
    t(suma_min, f.suma_min);
    t(suma_plu, f.suma_plu);
    for (std::size_t i = 0; i < liczbaFlag; ++i) {
        k[i]->setChecked(f.k[i]);
        z[i]->setChecked(f.z[i]);
    }
    podstawyWplat_ = f.podstawy;
}

void Tfakt_f::PodstawDoFormatki()
{
    // The form is large (700 cells): keep it off the stack.
    auto f = std::make_unique<FormularzFaktury>(formularz());
    // The form is first read from the widgets, so anything the conversion leaves untouched is
    // written back unchanged by ustaw.
    invoices::PodstawDoFormatki(stan.rekordJako<Tfaktura_rec>(), *f);
    ustaw(*f);
}

void Tfakt_f::PodstawDoPliku()
{
    auto f = std::make_unique<FormularzFaktury>(formularz());
    // Only reads the widgets into the record. The third argument is whether the add mode is 1.
    invoices::PodstawDoPliku(*f, stan.rekordJako<Tfaktura_rec>(), stan.tryb_dodawania == 1);
}

void Tfakt_f::CzyscPola()
{
    auto f = std::make_unique<FormularzFaktury>(formularz());
    // Whatever the clearing leaves in the copy, podstawyWplat_ included, replaces the window's
    // state.
    invoices::CzyscPola(*f);
    ustaw(*f);
}

void Tfakt_f::ustawDateModyfikacji(const std::string& tekst)
{
    // Sets the date in the record buffer only; the datamodyfikacji edit is not touched here.
    stan.rekordJako<Tfaktura_rec>().datamodyfikacji.set(tekst);
}

void Tfakt_f::Wyswietl()
{
    auto f = std::make_unique<FormularzFaktury>(formularz());
    invoices::Wyswietl(stan.rekordJako<Tfaktura_rec>(), *f);
    ustaw(*f);
}

std::vector<QLineEdit*> Tfakt_f::kryteria() const
{
    return {kod_s, nazwa1_s, nazwa2_s, nazwa3_s};
}

std::unique_ptr<rejestr::FiltrRekordow> Tfakt_f::filtrRekordow()
{
    // wypelnijFiltr fills the base criteria. The text criteria follow in kryteria's order, Nr
    // first, each converted from the edit's UTF-8 to CP1250.
    auto f = std::make_unique<FiltrFaktur>();
    wypelnijFiltr(*f);
    auto edycje = kryteria();
    for (std::size_t i = 0; i < f->teksty.size(); ++i)
        f->teksty[i] = platform::utf8ToCp1250(edycje[i]->text().toStdString());
    return f;
}

void Tfakt_f::poBudowieListy()
{
    // The counter text comes in CP1250 and is converted to UTF-8 for the label.
    Panel3->setText(QString::fromStdString(platform::cp1250ToUtf8(rejestr::tekstLicznika(stan.licznik_wpisow))));
}

void Tfakt_f::poczatekInicjacji()
{
    QStringList naglowki;
    for (const char* n : naglowkiTabeli)
        naglowki << n;
    tabela->setHorizontalHeaderLabels(naglowki);
    // The payment sums and last-payment figures start empty at each initialisation.
    for (QLineEdit* e : {suma_wal, suma_pln, suma_min, suma_plu})
        e->clear();
    for (QLabel* l : {Label14, Label16, Label17})
        l->clear();
}

void Tfakt_f::podpisyKategoriiWpisu(const std::array<std::string, rejestr::LICZBA_FLAG>& kategorie,
                                    const std::array<std::string, rejestr::LICZBA_FLAG>& grupy)
{
    for (std::size_t i = 0; i < liczbaFlag; ++i)
        k[i]->setText(QString::fromStdString(kategorie[i]));
    // Group captions stop one short of the last box, which stays hidden and uncaptioned.
    for (std::size_t i = 0; i + 1 < liczbaFlag; ++i)
        z[i]->setText(QString::fromStdString(grupy[i]));
}

void Tfakt_f::menuPoInicjacji()
{
    // Enables the five menus that FormCreate disabled before Inicjacja.
    for (QMenu* m : {m1, m2, m3, m4, m5})
        m->menuAction()->setEnabled(true);
}

void Tfakt_f::FormCreate()
{
    // Only an ID of digits (or none) ever becomes part of a file name; the
    // program refuses any other before it creates this window.
    if (argumenty.id_odrzucony || !rejestr::czyIdKlienta(argumenty.id_klienta))
        throw std::logic_error("customer ID refused");
    id_klienta = argumenty.id_klienta;
    // Taken before UtworzFirmeJesliBrak, which is given this folder.
    stan.katalog = platform::startFolder();
    dzisiaj = tekstDzisiaj(platform::now());
    setWindowTitle(QString::fromStdString(tytulOkna(argumenty.nazwa)));
    common::UtworzFirmeJesliBrak(stan.katalog);
    // The file names are built from the ID checked above.
    stan.ustawNazwy(stan.rodzaj().nazwyPlikow(id_klienta));
    stan.plik_wpisu = PLIK_ZAPAMIETANEJ_FAKTURY;
    // Copied into the shared common::kat_plik once the names are set.
    common::kat_plik = stan.kat_plik;
    coszukac->clear();
    Panel3->clear();
    // The menus stay disabled while the form and list are cleared and Inicjacja runs;
    // menuPoInicjacji turns them back on.
    for (QMenu* m : {m1, m2, m3, m4, m5})
        m->menuAction()->setEnabled(false);
    CzyscPola();
    wyczyscListe();
    Inicjacja();
}

void Tfakt_f::przyOtwarciuFiltra()
{
    oddaty->clear();
    dodaty->clear();
}

std::vector<QWidget*> Tfakt_f::kontrolkiGlowne() const
{
    auto kontrolki = OknoRejestru::kontrolkiGlowne();
    // The contractor button joins the base's list of main controls.
    kontrolki.push_back(BitBtn13);
    return kontrolki;
}

void Tfakt_f::BitBtn6Click()
{
    KoniecPracy();
}

void Tfakt_f::Button1Click()
{
    data->setText(QString::fromStdString(tekstDatyPrzycisku()));
}

void Tfakt_f::Button4Click()
{
    // dzisiaj is fixed once in FormCreate, so the filter's date buttons fill in the window's start
    // date, not the clock's current one.
    oddaty->setText(QString::fromStdString(dzisiaj));
}

void Tfakt_f::Button9Click()
{
    dodaty->setText(QString::fromStdString(dzisiaj));
}

void Tfakt_f::BitBtn13Click()
{
    // Not waited for: the contractor register works on the same data tree,
    // started in the start folder; a start that fails is told.
    ui::launch(komendaKontrahentow(id_klienta), stan.katalog);
}

} // namespace invoices
