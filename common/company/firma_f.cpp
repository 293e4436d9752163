/*
 * Builds the company data window: three labels over six one-line edits, with either a single
 * "&Koniec" button or the pair "Zatwierdź" and "Rezygnuj". The constructor ends by calling
 * FormCreate, which makes sure the file exists under the start folder, reads the record and fills
 * the edits. The folder it finds is kept in folder_, so the later save writes back to the same
 * file. edit(i) maps the index 0-5 to firma1..firma6, the same order as LinieFirmy. Both button
 * handlers end in leave().
 */
#include "common/company/firma_f.h"

#include "platform/paths.h"
#include "ui/keys.h"
#include "ui/guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

Tfirma_f* firma_f = nullptr;

namespace {

// Equals the 50-character capacity of each record line, so an edit can never hold more than the
// record keeps.
constexpr int DLUGOSC_LINII = 50;

} // namespace

Tfirma_f::Tfirma_f(PrzyciskiFirmy przyciski, QWidget* parent) : ui::ToolWindow(parent)
{
    setWindowTitle(QStringLiteral("Dane firmy"));
    setFixedSize(420, 360);

    auto makeLabel = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        ui::nameControl(l, name);
        return l;
    };
    Label1 = makeLabel("Label1", QStringLiteral("Nazwa"));
    Label2 = makeLabel("Label2", QStringLiteral("NIP"));
    Label3 = makeLabel("Label3", QStringLiteral("Bank i konto"));

    // The lines after the first under one label are read as its lines.
    auto makeEdit = [this](const char* name, QLabel* label, int line = 1) {
        auto* e = new QLineEdit(this);
        ui::nameControl(e, name);
        e->setMaxLength(DLUGOSC_LINII);
        // Example: firma3 is named "Nazwa, linia 3", while firma4 is named just "NIP".
        e->setAccessibleName(line == 1 ? label->text() : QStringLiteral("%1, linia %2").arg(label->text()).arg(line));
        return e;
    };
    firma1 = makeEdit("firma1", Label1);
    firma2 = makeEdit("firma2", Label1, 2);
    firma3 = makeEdit("firma3", Label1, 3);
    firma4 = makeEdit("firma4", Label2);
    firma5 = makeEdit("firma5", Label3);
    firma6 = makeEdit("firma6", Label3, 2);
    Label1->setBuddy(firma1);
    Label2->setBuddy(firma4);
    Label3->setBuddy(firma5);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(firma1), static_cast<QWidget*>(firma2),
                       static_cast<QWidget*>(firma3), static_cast<QWidget*>(Label2), static_cast<QWidget*>(firma4),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(firma5), static_cast<QWidget*>(firma6)})
        layout->addWidget(w);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    layout->addLayout(buttons);

    // In the Koniec variant SpeedButton1 keeps its nullptr default, and the check below relies on
    // that to skip the second button.
    if (przyciski == PrzyciskiFirmy::Koniec) {
        SpeedButton2 = new QPushButton(QStringLiteral("&Koniec"), this);
    } else {
        SpeedButton2 = new QPushButton(QStringLiteral("Zatwierdź"), this);
        SpeedButton1 = new QPushButton(QStringLiteral("Rezygnuj"), this);
    }
    ui::nameControl(SpeedButton2, "SpeedButton2");
    buttons->addWidget(SpeedButton2);
    ui::connectGuarded(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    if (SpeedButton1) {
        ui::nameControl(SpeedButton1, "SpeedButton1");
        buttons->addWidget(SpeedButton1);
        ui::connectGuarded(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
        // Only the two-button variant gets the Escape binding; the Koniec window has no cancel
        // button to bind it to.
        ui::cancelsOnEscape(this, SpeedButton1);
    }

    // Because this runs in the constructor, the file is created and read before the window is
    // first shown.
    ui::guarded([this] { FormCreate(); });
}

QLineEdit* Tfirma_f::edit(std::size_t i) const
{
    // i must be below LINIE_FIRMY; nothing checks it.
    QLineEdit* const edits[LINIE_FIRMY] = {firma1, firma2, firma3, firma4, firma5, firma6};
    return edits[i];
}

void Tfirma_f::FormCreate()
{
    for (std::size_t i = 0; i < LINIE_FIRMY; ++i)
        edit(i)->clear();
    // The folder is resolved again on every opening, and the save uses the folder found here.
    folder_ = platform::startFolder();
    // Creating comes before reading, so a missing file never makes CzytajFirme fail.
    UtworzFirmeJesliBrak(folder_);
    firma_ = CzytajFirme(folder_);
    LinieFirmy linie = LinieZRekordu(firma_);
    for (std::size_t i = 0; i < LINIE_FIRMY; ++i)
        edit(i)->setText(QString::fromStdString(linie[i]));
}

void Tfirma_f::SpeedButton2Click()
{
    LinieFirmy linie;
    // The text goes on as UTF-8; the file bytes in the tests show ZapiszFirme storing each letter
    // as one byte.
    for (std::size_t i = 0; i < LINIE_FIRMY; ++i)
        linie[i] = edit(i)->text().toStdString();
    ZapiszFirme(folder_, linie);
    // Not reached when ZapiszFirme throws, so a failed save keeps the window open with the typed
    // lines.
    leave();
}

void Tfirma_f::SpeedButton1Click()
{
    // Neither firma_ nor the file is touched; the next FormCreate shows the file again.
    leave();
}

} // namespace common
