#include "common/notepad/logowania_f.h"

#include "ui/guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

std::string notatnik_plik;
std::string notatnik_tytul;
std::uint8_t notatnik_tryb = 0;
Tlogowania_f* logowania_f = nullptr;

Tlogowania_f::Tlogowania_f(RegulaFolderu regula, QWidget* parent) : ui::ToolWindow(parent), regula_(regula)
{
    setObjectName("logowania_f");
    resize(640, 480);
    auto* uklad = new QVBoxLayout(this);
    Label1 = new QLabel("Notatnik", this);
    ui::nameControl(Label1, "Label1");
    Memo1 = new QPlainTextEdit(this);
    ui::nameControl(Memo1, "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setAccessibleName("Notatnik");
    SpeedButton3 = new QPushButton("Drukuj", this);
    ui::nameControl(SpeedButton3, "SpeedButton3");
    SpeedButton4 = new QPushButton("Powrót", this);
    ui::nameControl(SpeedButton4, "SpeedButton4");
    uklad->addWidget(Label1);
    uklad->addWidget(Memo1, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(SpeedButton3);
    przyciski->addWidget(SpeedButton4);
    uklad->addLayout(przyciski);
    ui::connectGuarded(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::guarded([this] { FormCreate(); });
}

void Tlogowania_f::FormCreate()
{
    setWindowTitle(QString::fromStdString(notatnik_tytul));
    folder = FolderDanych(regula_);
}

void Tlogowania_f::SpeedButton4Click()
{
    leave();
}

} // namespace common
