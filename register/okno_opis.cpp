// The description window: a panel over the register window with the entry's
// free text, kept in a text file of its own named after the entry's ID.
#include "register/okno_rejestru.h"
#include "register/opis.h"

#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/panel_focus.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rejestr {

namespace {

// The text of the edit of that designer name in the window, "" when the
// register has none.
QString tekstEdycji(const QWidget* okno, const char* nazwa)
{
    const auto* e = okno->findChild<const QLineEdit*>(nazwa);
    return e ? e->text() : QString();
}

} // namespace

void OknoRejestru::budujPanelOpisu(const NazwyKontrolek& nazwy)
{
    Panel11 = nazwany(new QFrame(klient), "Panel11");
    ui::panelOverWindow(Panel11);
    // Its file is named after the entry shown.
    ui::editsEntry(Panel11);
    Panel11->setFrameShape(QFrame::Panel);
    Panel11->setFrameShadow(QFrame::Raised);
    Panel11->setAutoFillBackground(true);
    Panel11->setGeometry(miejsce_opisu);
    Panel11->setVisible(false);

    auto* uklad = new QVBoxLayout(Panel11);
    Label23 = nazwany(new QLabel(nazwy.opis_tytul, Panel11), "Label23");
    QFont duza = Label23->font();
    duza.setBold(true);
    duza.setPointSizeF(duza.pointSizeF() * 1.4);
    Label23->setFont(duza);
    uklad->addWidget(Label23);
    auto* wpis = new QHBoxLayout;
    Label33 = nazwany(new QLabel(Panel11), "Label33");
    Label34 = nazwany(new QLabel(Panel11), "Label34");
    wpis->addWidget(Label33, 1);
    wpis->addWidget(Label34);
    uklad->addLayout(wpis);
    Memo1 = nazwany(new QPlainTextEdit(Panel11), "Memo1");
    Memo1->setAccessibleName(nazwy.opis_tytul);
    // Long paragraphs wrap at the window's width; the description printout
    // prints the lines as shown here.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    uklad->addWidget(Memo1, 1);
    BitBtn9 = nazwany(new QPushButton(nazwy.opis_zamknij_podpis, Panel11), nazwy.opis_zamknij);
    BitBtn9->setAutoDefault(false);
    uklad->addWidget(BitBtn9, 0, Qt::AlignRight);

    ui::connectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::connectGuarded(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
}

void OknoRejestru::BitBtn1Click()
{
    // The file is named now, from the ID shown now: an entry loaded while
    // the window is open must not make this text its own.
    std::optional<std::string> plik = stan.sciezkaOpisu(id->text().toStdString());
    if (!plik) {
        ui::messages().information(QString::fromUtf8(OPIS_BEZ_PLIKU));
        return;
    }
    Panel11->setGeometry(miejsce_opisu);
    Label33->setText(tekstEdycji(this, "nazwa1"));
    Label34->setText(tekstEdycji(this, "numer"));
    Memo1->clear();
    plik_opisu_.reset();
    Memo1->setPlainText(QString::fromStdString(tekstOpisu(wczytajOpis(*plik))));
    plik_opisu_ = std::move(plik);
    Panel11->raise();
    Panel11->setVisible(true);
    Memo1->setFocus();
}

void OknoRejestru::BitBtn9Click()
{
    // A failed save throws before the panel is hidden, so the text stays
    // on screen to be saved again.
    if (plik_opisu_)
        zapiszOpis(*plik_opisu_, linieOpisu(Memo1->toPlainText().toStdString()));
    Panel11->setVisible(false);
    plik_opisu_.reset();
}

} // namespace rejestr
