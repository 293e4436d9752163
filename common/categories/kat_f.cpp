#include "common/categories/kat_f.h"

#include "common/categories/kategorie.h"
#include "platform/paths.h"
#include "ui/grid.h"
#include "ui/guard.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace common {

Tkat_f* kat_f = nullptr;

namespace {

constexpr int KOLUMNY = 3;

} // namespace

Tkat_f::Tkat_f(QWidget* parent) : ui::ToolWindow(parent)
{
    setWindowTitle(QStringLiteral("Kategorie wpisów i definicje zawartości"));
    setFixedSize(440, 600);

    tabela = new QTableWidget(static_cast<int>(LICZBA_KATEGORII), KOLUMNY, this);
    ui::nameControl(tabela, "tabela");
    tabela->setAccessibleName(QStringLiteral("Kategorie i grupy")); // its two columns of names
    tabela->verticalHeader()->hide();
    ui::tabsBetweenCells(tabela);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setEditTriggers(QAbstractItemView::AllEditTriggers);
    tabela->setColumnWidth(0, 40);
    tabela->setColumnWidth(1, 170);
    tabela->setColumnWidth(2, 170);
    for (int r = 0; r < tabela->rowCount(); ++r) {
        // The fixed first column: drawn as a heading, out of the keyboard's
        // and the mouse's way (Tab passes it by, a click does not reach it),
        // so nothing is ever typed into a cell that keeps nothing.
        auto* lp = new QTableWidgetItem;
        lp->setFlags(Qt::NoItemFlags);
        lp->setBackground(tabela->palette().button());
        lp->setForeground(tabela->palette().buttonText());
        tabela->setItem(r, 0, lp);
        for (int c = 1; c < KOLUMNY; ++c)
            tabela->setItem(r, c, new QTableWidgetItem);
    }

    Memo1 = new QPlainTextEdit(this);
    ui::nameControl(Memo1, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("Wpisz stosowane nazwy \nkategorii oraz grup które \nchcesz stosować."));
    Memo1->setFixedHeight(64);

    Button1 = new QPushButton(QStringLiteral("Powrót"), this);
    ui::nameControl(Button1, "Button1");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabela);
    layout->addWidget(Memo1);
    layout->addWidget(Button1, 0, Qt::AlignRight);

    ui::connectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::guarded([this] { FormCreate(); });
}

void Tkat_f::FormCreate()
{
    tabela->setHorizontalHeaderLabels({QStringLiteral("Lp"), QStringLiteral("Kategoria"), QStringLiteral("Grupa")});
    folder_ = platform::startFolder();
    UtworzKategorieJesliBrak(folder_);
    CzytajKategorie(folder_);
    for (std::size_t i = 0; i < LICZBA_KATEGORII; ++i) {
        int r = static_cast<int>(i);
        tabela->item(r, 0)->setText(QString::number(r + 1));
        tabela->item(r, 1)->setText(QString::fromStdString(kat_dane.kategorie[i].get()));
        tabela->item(r, 2)->setText(QString::fromStdString(kat_dane.grupy[i].get()));
    }
    // The window opens on a name, the first one unless the user was on one.
    if (tabela->currentColumn() < 1)
        tabela->setCurrentCell(0, 1);
}

QString Tkat_f::nazwa(int i, int kolumna) const
{
    return tabela->item(i - 1, kolumna)->text();
}

void Tkat_f::Button1Click()
{
    // The cell still being typed in belongs to what is saved.
    ui::commitOpenEditor(tabela);
    NazwyKategorii kategorie, grupy;
    for (std::size_t i = 0; i < LICZBA_KATEGORII; ++i) {
        kategorie[i] = nazwa(static_cast<int>(i) + 1, 1).toStdString();
        grupy[i] = nazwa(static_cast<int>(i) + 1, 2).toStdString();
    }
    ZapiszKategorie(folder_, kategorie, grupy);
    leave();
}

} // namespace common
