// The exchange-difference summary of the invoice window: the panel Panel9
// and its handlers. The totals and the printout are the core's
// (podliczenie.h, wydruk_podliczenia.h); the panel only gathers the period,
// shows the totals and asks for the printer.
#include "invoices/fakt_f.h"

#include "invoices/wydruk_podliczenia.h"
#include "ui/guard.h"
#include "ui/printer_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>
#include <tuple>
#include <utility>

namespace invoices {

namespace {

// Where the panel stands while it is open, in the client area.
constexpr QRect MIEJSCE_PODLICZENIA{120, 96, 521, 281};

} // namespace

void Tfakt_f::budujPanelPodliczenia()
{
    QFrame* p = Panel9;
    auto* u = new QVBoxLayout(p);
    u->setContentsMargins(10, 8, 10, 8);
    u->setSpacing(8);
    u->addWidget(new QLabel("Podliczenie różnic kursowych dla faktur widniejących na liście :", p));

    auto* srodek = new QHBoxLayout;
    srodek->setSpacing(12);

    // The period.
    auto* okres = rejestr::nazwany(new QGroupBox("Okres rozliczenia", p), "GroupBox1");
    auto* go = new QGridLayout(okres);
    go->setVerticalSpacing(4);
    ok1 = rejestr::nazwany(new QRadioButton("cały okres", okres), "ok1");
    ok2 = rejestr::nazwany(new QRadioButton("przedział dat", okres), "ok2");
    oddatyts = rejestr::nazwany(new QLineEdit(okres), "oddatyts");
    dodatyts = rejestr::nazwany(new QLineEdit(okres), "dodatyts");
    Button2 = rejestr::nazwany(new QPushButton("?", okres), "Button2");
    Button3 = rejestr::nazwany(new QPushButton("?", okres), "Button3");
    go->addWidget(ok1, 0, 0, 1, 3);
    go->addWidget(ok2, 1, 0, 1, 3);
    const std::tuple<const char*, QLineEdit*, QPushButton*> daty[] = {{"Od daty", oddatyts, Button2},
                                                                      {"Do daty", dodatyts, Button3}};
    int r = 2;
    for (auto [podpis, pole, przycisk] : daty) {
        auto* etykieta = new QLabel(podpis, okres);
        etykieta->setBuddy(pole);
        pole->setAccessibleName(podpis);
        przycisk->setAccessibleName(rejestr::wpiszDzisiaj(podpis));
        pole->setFixedWidth(90);
        przycisk->setFixedWidth(24);
        przycisk->setAutoDefault(false);
        przycisk->setToolTip("Data dzisiejsza");
        go->addWidget(etykieta, r, 0);
        go->addWidget(pole, r, 1);
        go->addWidget(przycisk, r, 2);
        ++r;
    }
    go->setRowStretch(r, 1);
    srodek->addWidget(okres);

    // The results, right-aligned so the decimal points stand one under another.
    auto* gw = new QGridLayout;
    gw->setVerticalSpacing(4);
    Label44 = rejestr::nazwany(new QLabel(p), "Label44");
    Label32 = rejestr::nazwany(new QLabel(p), "Label32");
    Label38 = rejestr::nazwany(new QLabel(p), "Label38");
    Label39 = rejestr::nazwany(new QLabel(p), "Label39");
    Label40 = rejestr::nazwany(new QLabel(p), "Label40");
    const std::pair<const char*, QLabel*> wyniki[] = {{"Liczba sprawdzonych faktur", Label44},
                                                      {"Kwota w walucie", Label32},
                                                      {"Kwota w PLN", Label38},
                                                      {"Różnica ujemna", Label39},
                                                      {"Różnica dodatnia", Label40}};
    QFont stala = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    r = 0;
    for (auto [podpis, wynik] : wyniki) {
        wynik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        wynik->setFont(stala);
        wynik->setFrameShape(QFrame::Panel);
        wynik->setFrameShadow(QFrame::Sunken);
        wynik->setMinimumWidth(QFontMetrics(stala).horizontalAdvance(QString(13, '0')));
        auto* etykieta = new QLabel(podpis, p);
        etykieta->setBuddy(wynik); // the figure reads out itself; its caption labels it
        gw->addWidget(etykieta, r, 0);
        gw->addWidget(wynik, r, 1);
        ++r;
    }
    gw->setRowStretch(r, 1);
    srodek->addLayout(gw, 1);
    u->addLayout(srodek, 1);

    auto* przyciski = new QHBoxLayout;
    SpeedButton3 = rejestr::nazwany(new QToolButton(p), "SpeedButton3");
    SpeedButton4 = rejestr::nazwany(new QToolButton(p), "SpeedButton4");
    SpeedButton2 = rejestr::nazwany(new QToolButton(p), "SpeedButton2");
    for (auto [b, podpis] : {std::pair{SpeedButton3, "Wylicz różnice kursowe"},
                             std::pair{SpeedButton4, "Drukuj wyliczenie"}, std::pair{SpeedButton2, "Powrót"}}) {
        b->setText(podpis);
        b->setAccessibleName(podpis);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumHeight(28);
        przyciski->addWidget(b);
    }
    przyciski->insertStretch(2, 1);
    u->addLayout(przyciski);

    ui::connectGuarded(Podliczeniernic1, &QAction::triggered, this, [this] { Podliczeniernic1Click(); });
    ui::connectGuarded(ok1, &QRadioButton::clicked, this, [this] { ok1Click(); });
    ui::connectGuarded(ok2, &QRadioButton::clicked, this, [this] { ok2Click(); });
    ui::connectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ui::connectGuarded(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    ui::connectGuarded(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::connectGuarded(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::connectGuarded(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

void Tfakt_f::Podliczeniernic1Click()
{
    // Opening resets the period, its dates and the results.
    for (QWidget* w : std::initializer_list<QWidget*>{oddatyts, dodatyts, Button2, Button3})
        w->setEnabled(false);
    oddatyts->clear();
    dodatyts->clear();
    ok1->setChecked(true);
    ok1Click();
    for (QLabel* l : {Label32, Label38, Label39, Label40, Label44})
        l->setText("0.00");

    // The list, the invoice and their buttons ("Kontrahenci" too) are out of
    // reach while the panel is open; the menus stay usable.
    stan.panel_wyboru = 1;
    ustawKontrolkiGlowne(false);

    Panel9->setGeometry(MIEJSCE_PODLICZENIA);
    Panel9->raise();
    Panel9->show();
}

void Tfakt_f::ok1Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{oddatyts, dodatyts, Button2, Button3})
        w->setEnabled(false);
}

void Tfakt_f::ok2Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{oddatyts, dodatyts, Button2, Button3})
        w->setEnabled(true);
}

void Tfakt_f::Button2Click()
{
    oddatyts->setText(QString::fromStdString(dzisiaj));
}

void Tfakt_f::Button3Click()
{
    dodatyts->setText(QString::fromStdString(dzisiaj));
}

OkresPodliczenia Tfakt_f::okresPodliczenia() const
{
    return {ok2->isChecked(), oddatyts->text().toStdString(), dodatyts->text().toStdString()};
}

void Tfakt_f::SpeedButton3Click()
{
    // A failing read ends the action before any label changes.
    const TekstyPodliczenia t = tekstyPodliczenia(wyliczRoznice(stan.wpisy_listy, okresPodliczenia()));
    Label44->setText(QString::fromStdString(t.Label44));
    Label32->setText(QString::fromStdString(t.Label32));
    Label38->setText(QString::fromStdString(t.Label38));
    Label39->setText(QString::fromStdString(t.Label39));
    Label40->setText(QString::fromStdString(t.Label40));
}

void Tfakt_f::SpeedButton4Click()
{
    if (!ui::printDialog("Podliczenie różnic kursowych"))
        return;
    // Counts afresh from the listed entries; a read failure drops the job and
    // the error box ends the action, so no half summary is printed.
    DrukujWyliczenie(drukarka, stan.wpisy_listy, okresPodliczenia(), argumenty.nazwa);
}

void Tfakt_f::SpeedButton2Click()
{
    stan.panel_wyboru = 0;
    ustawKontrolkiGlowne(true);
    Panel9->hide();
}

} // namespace invoices
