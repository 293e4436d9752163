/*
 * Builds the notepad window and drives it. The constructor lays out the label, the memo and the
 * two buttons, connects the buttons through guarded connections and runs FormCreate once.
 * FormCreate runs again at every opening through otworzNotatnik. It takes the caption and the file
 * from the three global presets, settles the data folder by the window's rule, probes the server
 * in network mode, and loads the file into the memo in the print font. "Drukuj" and "Powrót" both
 * read the memo back as lines through linie(), to print them or, in edit mode, to save them to the
 * same folder and file.
 */
#include "common/notepad/logowania_f.h"

#include "common/fonts/fonty.h"
#include "platform/paths.h"
#include "ui/dialogs.h"
#include "ui/fade.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/printer_canvas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace common {

std::string notatnik_plik;
std::string notatnik_tytul;
std::uint8_t notatnik_tryb = 0;
// otworzNotatnik dereferences this without a check, so it must point at a live window before any
// opening.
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
    // Long lines run on to the right, as they print.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setAccessibleName("Notatnik");
    Label1->setBuddy(Memo1);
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
    ui::connectGuarded(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::connectGuarded(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    // FormCreate already runs at construction, with presets that may still be empty: the window
    // gets its folder and, under the network rule, its server probe, but loads no file.
    ui::guarded([this] { FormCreate(); });
}

void Tlogowania_f::FormCreate()
{
    setWindowTitle(QString::fromStdString(notatnik_tytul));
    // The start-folder rule reads no network setting, so siec keeps whatever it held before and no
    // probe runs.
    if (regula_ == RegulaFolderu::biezacy) {
        folder = platform::startFolder();
    } else {
        const std::string biezacy = platform::startFolder();
        siec = CzytajSiec(biezacy);
        folder = FolderDanych(siec, biezacy);
        // After a failed probe the program is already ending, so the caption is the only change
        // and no file is read or created.
        if (siec.tryb_sieci == TRYB_SIECIOWY && !SondaSerwera())
            return;
    }
    // An empty preset file name stops here and leaves the memo's previous text and font untouched.
    if (notatnik_plik.empty())
        return;
    CzytajFontDruku();
    UstawCzcionkeMemo();
    // The memo is cleared and refilled at every opening, so no text from the previous file
    // survives.
    Memo1->clear();
    // A missing file is created empty before reading; a missing folder makes this throw, and
    // otworzNotatnik then shows the error box.
    const auto linie = CzytajNotatnik(PlikNotatnika(folder, notatnik_plik));
    // TekstMemo adds no break after the last line, so a file of three lines gives three blocks,
    // not four.
    Memo1->setPlainText(QString::fromStdString(TekstMemo(linie)));
}

bool Tlogowania_f::SondaSerwera()
{
    if (SerwerDostepny(folder))
        return true;
    // Yes switches the stored setting back to local mode and asks for a restart. Either answer
    // then ends the process with code 0.
    if (ui::messages().serverQuestion(QString::fromUtf8(PYTANIE_BRAK_SERWERA))) {
        PrzelaczNaTrybLokalny(platform::startFolder(), siec);
        ui::messages().information(QString::fromUtf8(KOMUNIKAT_URUCHOM_PONOWNIE));
    }
    ui::endProcess(0);
    // False tells FormCreate to stop before it touches the notepad file.
    return false;
}

void Tlogowania_f::UstawCzcionkeMemo()
{
    ui::FontChoice font{QString::fromStdString(font_druku.nazwa.get()), font_druku.rozmiar, font_druku.kolor,
                        font_druku.styl};
    // No print font chosen yet: the memo keeps its face or size.
    QFont qfont = ui::qfontOf(font);
    // With no stored face or size, the conversion would give the memo a default font. The memo's
    // current family and size are kept instead.
    if (font.face.isEmpty())
        qfont.setFamilies(Memo1->font().families());
    if (font.points <= 0)
        qfont.setPointSizeF(Memo1->font().pointSizeF());
    Memo1->setFont(qfont);
    QPalette paleta = Memo1->palette();
    // Only the text colour role changes, so the memo's other colours stay as they were.
    paleta.setColor(QPalette::Text, ui::colorFromStored(font.color));
    Memo1->setPalette(paleta);
}

std::vector<std::string> Tlogowania_f::linie() const
{
    // Each line break ends a line, so an empty last line typed by the user is saved and printed.
    return LinieMemo(Memo1->toPlainText().toStdString());
}

void Tlogowania_f::SpeedButton3Click()
{
    // Cancel prints nothing; the caption doubles as the printed title.
    if (!ui::printDialog(windowTitle()))
        return;
    DrukujNotatnik(drukarka_, windowTitle().toStdString(), linie());
}

void Tlogowania_f::SpeedButton4Click()
{
    // With no file preset there is nothing to save into, and the window must
    // still let the user out.
    if (notatnik_tryb == NOTATNIK_EDYCJA && !notatnik_plik.empty())
        ZapiszNotatnik(PlikNotatnika(folder, notatnik_plik), linie());
    // leave() runs in every mode and whether or not a file is preset.
    leave();
}

bool otworzNotatnik(const UstawieniaNotatnika& ustawienia)
{
    // The setter runs before FormCreate, which reads only the globals; the two lambdas must keep
    // this order.
    return ui::openToolWindow(
        *logowania_f,
        [&] {
            notatnik_plik = ustawienia.plik;
            notatnik_tryb = ustawienia.tryb;
            notatnik_tytul = ustawienia.tytul;
        },
        [] { logowania_f->FormCreate(); });
}

} // namespace common
