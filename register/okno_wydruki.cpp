// The list printouts of the register window: the detailed printout, the
// definable printout with its set-up panel Panel22, and the row kinds.
#include "register/okno_rejestru.h"

#include "ui/keys.h"
#include "ui/guard.h"
#include "ui/panel_focus.h"
#include "ui/printer_canvas.h"

#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>

namespace rejestr {

namespace {

// One framed area of the row sketch.
QFrame* obszar(QWidget* rodzic, const QString& podpis)
{
    // Each area is a boxed frame with a vertical layout already in place. Callers add their combo
    // boxes through o->layout(), so that layout must exist. An empty caption adds no label.
    auto* f = new QFrame(rodzic);
    f->setFrameShape(QFrame::Box);
    auto* u = new QVBoxLayout(f);
    u->setContentsMargins(4, 2, 4, 2);
    if (!podpis.isEmpty())
        u->addWidget(new QLabel(podpis, f), 0, Qt::AlignCenter);
    return f;
}

} // namespace

// The panel is built hidden over the client area and stays hidden until
// Wydrukuproszczonylisty1Click shows it. SpeedButton14Click hides it again.
void OknoRejestru::budujPanelWydruku()
{
    Panel22 = nazwany(new QFrame(klient), "Panel22");
    ui::panelOverWindow(Panel22);
    Panel22->setFrameShape(QFrame::Panel);
    Panel22->setFrameShadow(QFrame::Raised);
    Panel22->setAutoFillBackground(true);
    Panel22->setGeometry(miejscePaneluWydruku());
    Panel22->setVisible(false);

    auto* u = new QVBoxLayout(Panel22);
    u->setContentsMargins(8, 4, 8, 6);
    u->setSpacing(2);
    auto* naglowek = new QLabel("Definiowanie wydruków", Panel22);
    QFont f = naglowek->font();
    f.setBold(true);
    naglowek->setFont(f);
    u->addWidget(naglowek);

    const char* instrukcje[] = {
        "1. Widzisz schematyczny obraz pojedynczej linijki wydruku definiowalnego.",
        "2. Linijka ta składa się z pięciu obszarów.",
        "3. Pierwszym obszarem jest liczba porządkowa której nie możesz zmienić.",
        "4. Drugim obszarem jest nazwa firmy i też nie możesz jej zmienić.",
        "5. Trzeci i czwarty obszar mogą zawierać po trzy linijki informacji. Rozwijając listę wybierz pole które "
        "ma zostać wydrukowane.",
        "6. Piąty obszar pozostanie pusty i służy do późniejszego wpisania ewentualnych uwag.",
        "7. Każdy wydruk może zawierać definiowalny tytuł. Wpisz go aby pojawił się na wydruku.",
        "8. Wybierz teraz nazwy pól do druku oraz ich położenie w obszarze ( góra, środek lub dół) i naciśnij "
        "przycisk drukowania."};
    // The count comes from instrukcje_wydruku, not from the local array. That array must hold at
    // least as many texts as instrukcje_wydruku has slots.
    for (std::size_t i = 0; i < instrukcje_wydruku.size(); ++i) {
        instrukcje_wydruku[i] = new QLabel(instrukcje[i], Panel22);
        instrukcje_wydruku[i]->setWordWrap(true);
        u->addWidget(instrukcje_wydruku[i]);
    }

    // The sketch of one printed row, the column choices in its third and
    // fourth area.
    auto* szkic = new QHBoxLayout;
    szkic->setSpacing(0);
    szkic->addWidget(obszar(Panel22, "Lp"), 1);
    szkic->addWidget(obszar(Panel22, "Nazwa firmy"), 3);
    // There are two editable areas, a = 0 and a = 1, each with three combo boxes. For example, a =
    // 1 and i = 2 gives the name "pole6", the slot pole[5] and the announcement "Obszar 4, linijka
    // 3". The stretch factors 1, 3, 4, 4 and 2 size the five areas in proportion.
    for (int a = 0; a < 2; ++a) {
        QFrame* o = obszar(Panel22, {});
        for (int i = 0; i < 3; ++i) {
            auto* c = nazwany(new QComboBox(o), QString("pole%1").arg(3 * a + i + 1));
            c->setEditable(true);
            // The user may type a field name, but typed text is never added to the item list.
            // Either way currentText() is what the printout reads.
            c->setInsertPolicy(QComboBox::NoInsert);
            // its text is a field name
            ui::announcedByName(c, QString("Obszar %1, linijka %2").arg(a + 3).arg(i + 1));
            o->layout()->addWidget(c);
            pole[3 * a + i] = c;
        }
        szkic->addWidget(o, 4);
    }
    szkic->addWidget(obszar(Panel22, "Uwagi"), 2);
    u->addLayout(szkic);

    auto* dol = new QHBoxLayout;
    auto* etykieta = new QLabel("Tytuł wydruku", Panel22);
    tytul = nazwany(new QLineEdit(Panel22), "tytul");
    tytul->setMaxLength(100);
    etykieta->setBuddy(tytul);
    auto* jaki = new QGroupBox("Jaki wydruk", Panel22);
    auto* uj = new QVBoxLayout(jaki);
    uj->setContentsMargins(6, 0, 6, 2);
    dr1 = nazwany(new QRadioButton("wiersz 3-linijkowy", jaki), "dr1");
    dr2 = nazwany(new QRadioButton("wiersz 1-linijkowy", jaki), "dr2");
    // Three-line rows are the default, with all six fields enabled.
    dr1->setChecked(true);
    uj->addWidget(dr1);
    uj->addWidget(dr2);
    SpeedButton13 = nazwany(new QPushButton("Rozpocznij wydruk", Panel22), "SpeedButton13");
    SpeedButton14 = nazwany(new QPushButton("Zaniechaj wydruku", Panel22), "SpeedButton14");
    // Neither button acts as an auto-default button, so Enter in the title edit presses neither.
    SpeedButton13->setAutoDefault(false);
    SpeedButton14->setAutoDefault(false);
    ui::cancelsOnEscape(Panel22, SpeedButton14);
    auto* tytuly = new QVBoxLayout;
    tytuly->addWidget(etykieta);
    tytuly->addWidget(tytul);
    dol->addLayout(tytuly, 1);
    dol->addWidget(jaki);
    auto* przyciski = new QVBoxLayout;
    przyciski->addWidget(SpeedButton13);
    przyciski->addWidget(SpeedButton14);
    dol->addLayout(przyciski);
    u->addLayout(dol);

    ui::connectGuarded(Wydrukaktualnejlisty1, &QAction::triggered, this, [this] { Wydrukaktualnejlisty1Click(); });
    ui::connectGuarded(Wydrukuproszczonylisty1, &QAction::triggered, this,
                       [this] { Wydrukuproszczonylisty1Click(); });
    ui::connectGuarded(SpeedButton13, &QPushButton::clicked, this, [this] { SpeedButton13Click(); });
    ui::connectGuarded(SpeedButton14, &QPushButton::clicked, this, [this] { SpeedButton14Click(); });
    ui::connectGuarded(dr1, &QRadioButton::clicked, this, [this] { dr1Click(); });
    ui::connectGuarded(dr2, &QRadioButton::clicked, this, [this] { dr2Click(); });
}

// Does nothing without a printouts object or with an empty list. The print dialog is titled with
// the stored definable layout's title. Cancelling the dialog prints nothing.
void OknoRejestru::Wydrukaktualnejlisty1Click()
{
    WydrukiRejestru* w = wydruki();
    if (!w || linie.empty())
        return;
    if (!ui::printDialog(QString::fromStdString(w->ukladDefiniowalny().tytul)))
        return;
    w->drukujSzczegolowy(drukarka, stan.wpisy_listy);
}

void OknoRejestru::Wydrukuproszczonylisty1Click()
{
    WydrukiRejestru* w = wydruki();
    if (!w || linie.empty())
        return;
    // setChecked does not emit clicked, so dr1Click is called here. Otherwise the combos would
    // stay as a previous dr2 choice left them.
    dr1->setChecked(true);
    dr1Click();
    tytul->clear();
    QStringList pozycje;
    for (const std::string& p : w->pozycjeKolumn())
        pozycje << QString::fromStdString(p);
    for (QComboBox* c : pole) {
        c->clear();
        c->addItems(pozycje);
        // Index -1 plus an empty edit text start every field blank. currentText() stays empty
        // unless the user picks or types a name.
        c->setCurrentIndex(-1);
        c->setEditText({});
    }
    // The mode flag and the disabled controls go together. SpeedButton14Click reverses both, and
    // SpeedButton13Click leaves the panel open.
    stan.panel_wydruku = 1;
    for (QWidget* w : kontrolkiPaneluWydruku())
        w->setEnabled(false);
    Panel22->setGeometry(miejscePaneluWydruku());
    Panel22->raise();
    Panel22->show();
}

void OknoRejestru::SpeedButton14Click()
{
    stan.panel_wydruku = 0;
    for (QWidget* w : kontrolkiPaneluWydruku())
        w->setEnabled(true);
    Panel22->hide();
}

void OknoRejestru::dr1Click()
{
    for (QComboBox* c : pole)
        c->setEnabled(true);
}

// A one-line row keeps only pole[1] and pole[4], the middle line of the third and fourth areas.
// The other four combos are disabled, but their text stays and ustawieniaDefiniowalnego still
// reads it.
void OknoRejestru::dr2Click()
{
    for (std::size_t i = 0; i < pole.size(); ++i)
        pole[i]->setEnabled(i == 1 || i == 4);
}

// Reads the panel as it stands: the row kind, the title, and each combo's current text, whether it
// was typed or picked and whether the combo is enabled.
UstawieniaDefiniowalnego OknoRejestru::ustawieniaDefiniowalnego() const
{
    UstawieniaDefiniowalnego u;
    u.trzy_linijki = dr1->isChecked();
    u.tytul = tytul->text().toStdString();
    for (std::size_t i = 0; i < pole.size(); ++i)
        u.pola[i] = pole[i]->currentText().toStdString();
    return u;
}

void OknoRejestru::SpeedButton13Click()
{
    WydrukiRejestru* w = wydruki();
    if (!w)
        return;
    const UstawieniaDefiniowalnego u = ustawieniaDefiniowalnego();
    // An empty title edit gives the dialog the stored layout's title. For example, an empty edit
    // with a stored title "X" shows "X", while u.tytul passed on stays empty.
    if (!ui::printDialog(QString::fromStdString(u.tytul.empty() ? w->ukladDefiniowalny().tytul : u.tytul)))
        return;
    drukujDefiniowalny(drukarka, stan.wpisy_listy, *w, u);
}

} // namespace rejestr
