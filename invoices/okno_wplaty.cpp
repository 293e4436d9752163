// The payment panel of the invoice window and the invoice's amount edits:
// the handlers copy the window's texts into the form, let the core work
// them out (invoices/wplaty.h) and show the result. A failed computation
// shows the error box through the handler guard and leaves every text as
// it was.
#include "invoices/fakt_f.h"
#include "invoices/wplaty.h"

#include "common/numbers/number_text.h"
#include "ui/grid.h"
#include "ui/guard.h"
#include "ui/keys.h"
#include "ui/messages.h"

#include <QGridLayout>

#include <algorithm>
#include <memory>

namespace invoices {

namespace {

// What the record keeps of an amount edit and of a grid cell: the edits and
// the cell editor hold no more, so nothing typed is cut on saving.
constexpr int pojemnoscPola = static_cast<int>(sizeof(Tfaktura_rec::kwota_wal) - 1);
constexpr int pojemnoscKomorki = static_cast<int>(sizeof(KomorkaTabeli) - 1);

QString tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

// Runs a computation of the typed texts; one that is not a number is told
// in an "Informacja" box, and nothing has changed.
template <class Obliczenie>
void liczWpisane(Obliczenie&& obliczenie)
{
    ui::informingOf<NieLiczba>(obliczenie);
}

// The amount, rate and PLN amount edits through one of the core's
// computations; the other controls take no part in it.
void przeliczKwoty(Tfakt_f& okno, void (*obliczenie)(FormularzFaktury&))
{
    auto f = std::make_unique<FormularzFaktury>();
    f->kwota_wal = okno.kwota_wal->text().toStdString();
    f->kurs = okno.kurs->text().toStdString();
    f->kwota_pln = okno.kwota_pln->text().toStdString();
    liczWpisane([&] {
        obliczenie(*f);
        okno.pokazKwote(okno.kwota_wal, f->kwota_wal);
        okno.pokazKwote(okno.kurs, f->kurs);
        okno.pokazKwote(okno.kwota_pln, f->kwota_pln);
    });
}

// The amount edits' filter on a key: "," becomes ".", other keys than
// digits, "." and backspace are dropped (0).
void filtrujKwote(char32_t& klawisz)
{
    const auto wynik = klawisz < 0x80 ? filtrKlawiszaKwoty(static_cast<char>(klawisz)) : std::nullopt;
    klawisz = wynik ? static_cast<char32_t>(*wynik) : 0;
}

} // namespace

// "Enter lub wylicz" under the three edits: a flat button without an
// action that tells the user how the amounts are worked out.
void Tfakt_f::dodajSpeedButton5()
{
    SpeedButton5 = rejestr::nazwany(new QToolButton(Panel2), "SpeedButton5");
    SpeedButton5->setText("Enter lub wylicz");
    SpeedButton5->setAutoRaise(true);
    SpeedButton5->setFocusPolicy(Qt::NoFocus);
    // Into the edits' own grid, on a row of its own below them.
    for (auto* uklad : Panel2->findChildren<QGridLayout*>()) {
        int wiersz = 0, kolumna = 0, wierszy = 0, kolumn = 0;
        const int i = uklad->indexOf(kwota_wal);
        if (i < 0)
            continue;
        uklad->getItemPosition(i, &wiersz, &kolumna, &wierszy, &kolumn);
        uklad->addWidget(SpeedButton5, uklad->rowCount(), kolumna, 1, 2, Qt::AlignLeft);
        return;
    }
}

void Tfakt_f::polaczWplaty()
{
    for (QLineEdit* e : {kwota_wal, kurs, kwota_pln, pozostalo}) {
        e->setMaxLength(pojemnoscPola);
        // Once the user changes a longer computed text, it may only shrink
        // back to the field's capacity.
        connect(e, &QLineEdit::textEdited, e,
                [e](const QString& t) { e->setMaxLength(std::max(pojemnoscPola, static_cast<int>(t.size()))); });
    }
    auto klawiszTabeli = [this](char32_t& k) { tabelaKeyPress(k); };
    auto* komorki = new ui::CellEditDelegate(pojemnoscKomorki, klawiszTabeli, tabela);
    komorki->alignRight({kolWplataWal, kolKursDnia, kolWplataPln, kolRoznicaMinus, kolRoznicaPlus});
    tabela->setItemDelegate(komorki);
    dodajSpeedButton5();
    ui::installKeyHandler(tabela, klawiszTabeli);
    ui::installKeyHandler(kwota_wal, [this](char32_t& k) { kwota_walKeyPress(k); });
    ui::installKeyHandler(kurs, [this](char32_t& k) { kursKeyPress(k); });
    ui::installKeyHandler(kwota_pln, [this](char32_t& k) { kwota_plnKeyPress(k); });
    ui::connectGuarded(tabela, &QTableWidget::cellDoubleClicked, this, [this] { tabelaDblClick(); });
    ui::connectGuarded(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    ui::connectGuarded(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    ui::connectGuarded(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    ui::connectGuarded(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
}

// "Zapłata": the panel covers the invoice; the grid shows what it held.
void Tfakt_f::BitBtn8Click()
{
    Panel5->setGeometry(8, 8, 769, 489);
    Panel5->raise();
    Panel5->show();
}

// Today's date (the program's start-up date) into a date cell.
void Tfakt_f::tabelaDblClick()
{
    const int r = tabela->currentRow();
    if (r < 0 || tabela->currentColumn() != kolData)
        return;
    if (QTableWidgetItem* i = tabela->item(r, kolData))
        i->setText(tekst(dzisiaj));
    else
        tabela->setItem(r, kolData, new QTableWidgetItem(tekst(dzisiaj)));
}

// Enter works out the current row, the sums and the dated rows; "," is
// typed as "." in the number columns (the date and the remarks keep it).
void Tfakt_f::tabelaKeyPress(char32_t& klawisz)
{
    if (klawisz == U'\r') {
        // The text still in the cell editor belongs to the row.
        ui::commitOpenEditor(tabela);
        auto f = std::make_unique<FormularzFaktury>(formularz());
        liczWpisane([&] {
            tabelaEnter(*f, tabela->currentRow() + 1);
            ustaw(*f);
        });
    }
    const int kolumna = tabela->currentColumn();
    if (klawisz == U',' && kolumna >= kolWplataWal && kolumna <= kolRoznicaPlus)
        klawisz = static_cast<char32_t>(numbers::commaToPoint(','));
}

// "Powrót": the panel closes, whatever was typed; then every dated row,
// the sums, the last payment and the amount still to be paid are brought
// up to date. A typed text that is not a number is told, nothing is worked
// out from it and every text stays as typed, to be corrected in its edit
// or, through "Zapłata", in the grid.
void Tfakt_f::BitBtn12Click()
{
    ui::commitOpenEditor(tabela);
    Panel5->hide();
    auto f = std::make_unique<FormularzFaktury>(formularz());
    liczWpisane([&] {
        zamknijRejestrWplat(*f);
        ustaw(*f);
    });
}

void Tfakt_f::pokazKwote(QLineEdit* pole, const std::string& tekst_)
{
    const QString t = tekst(tekst_);
    pole->setMaxLength(std::max(pojemnoscPola, static_cast<int>(t.size())));
    pole->setText(t);
}

void Tfakt_f::kwota_walKeyPress(char32_t& klawisz)
{
    if (klawisz == U'\r')
        przeliczKwoty(*this, wyliczKwotePln);
    filtrujKwote(klawisz);
}

void Tfakt_f::kursKeyPress(char32_t& klawisz)
{
    if (klawisz == U'\r')
        przeliczKwoty(*this, wyliczKwotePln);
    filtrujKwote(klawisz);
}

void Tfakt_f::kwota_plnKeyPress(char32_t& klawisz)
{
    filtrujKwote(klawisz);
}

void Tfakt_f::SpeedButton6Click()
{
    przeliczKwoty(*this, wyliczKwotePln);
}

void Tfakt_f::SpeedButton7Click()
{
    przeliczKwoty(*this, wyliczKurs);
}

} // namespace invoices
