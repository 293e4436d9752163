#include "contractors/cash/kp_f.h"

#include "ui/guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace kasa {

std::uint8_t kp_tryb = 0;
Tkp_f* kp_f = nullptr;

namespace {

QLabel* etykieta(QWidget* rodzic, const char* nazwa)
{
    auto* l = new QLabel(rodzic);
    ui::nameControl(l, nazwa);
    return l;
}

} // namespace

Tkp_f::Tkp_f(QWidget* parent) : ToolWindow(parent)
{
    setObjectName("kp_f");
    setWindowTitle("Dokument KP/KW");
    auto* g = new QGridLayout(this);
    Label1 = etykieta(this, "Label1");
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    Label1->setFont(f);
    g->addWidget(Label1, 0, 0, 1, 2);
    g->addWidget(new QLabel("Wystawca", this), 1, 0);
    g->addWidget(new QLabel("Druga strona", this), 1, 1);
    QLabel** wystawca[] = {&Label3, &Label4, &Label5, &Label6};
    QLabel** strona[] = {&Label9, &Label10, &Label11, &Label12};
    const char* nazwyWystawcy[] = {"Label3", "Label4", "Label5", "Label6"};
    const char* nazwyStrony[] = {"Label9", "Label10", "Label11", "Label12"};
    for (int i = 0; i < 4; ++i) {
        *wystawca[i] = etykieta(this, nazwyWystawcy[i]);
        *strona[i] = etykieta(this, nazwyStrony[i]);
        g->addWidget(*wystawca[i], 2 + i, 0);
        g->addWidget(*strona[i], 2 + i, 1);
    }
    BitBtn1 = new QPushButton("Koniec", this);
    ui::nameControl(BitBtn1, "BitBtn1");
    g->addWidget(BitBtn1, 6, 1, Qt::AlignRight);
    ui::connectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    resize(560, 260);
    ui::guarded([this] { FormCreate(); });
}

void Tkp_f::FormCreate()
{
    // At program start no kind is set yet: nothing more to do.
    if (kp_tryb == 1)
        Label1->setText("KP Dowód wpłaty");
    else if (kp_tryb == 2)
        Label1->setText("KW Dowód wypłaty");
    else
        Label1->clear();
}

void Tkp_f::BitBtn1Click()
{
    leave();
}

} // namespace kasa
