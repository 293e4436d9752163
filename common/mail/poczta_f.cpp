/*
 * The e-mail window takes the recipient, subject, an attachment path and the body text. It hands
 * the message off in the background through WyslijPoczte and counts the sends that have not ended.
 * A 100 ms timer, and each change that needs it, sets the send button: it is enabled only while no
 * send is running and the recipient holds '@'. The library buttons save and load the body as lines
 * of text. otworzPoczte presets the recipient and then runs FormCreate, which loads the presets
 * into the fields.
 */
#include "common/mail/poczta_f.h"

#include "common/network/siec.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/background.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace common {

Tpoczta_f* poczta_f = nullptr;

namespace {

// Converts from UTF-8; s converts back to UTF-8 with toStdString.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string s(const QString& t) { return t.toStdString(); }

template <class W>
W* nazwij(W* w, const char* nazwa)
{
    ui::nameControl(w, nazwa);
    return w;
}

QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const char* tekst)
{
    return ui::namedButton(rodzic, nazwa, tekst);
}

QLabel* etykieta(QWidget* rodzic, const char* tekst, QWidget* edycja)
{
    return ui::buddyLabel(rodzic, tekst, edycja);
}

} // namespace

namespace {

int wysylki = 0; // sends not yet ended; touched on the window thread only

} // namespace

bool WysylkaTrwa() { return wysylki > 0; }

void WyslijPoczte(QWidget* /*wlasciciel*/, const PolaPoczty& pola, std::function<void()> poWysylce)
{
    // The counter goes up before the background work starts, so the button is disabled at once;
    // only the completion on the window thread brings it down.
    ++wysylki;
    // The fields are copied into the task, so the caller's map need not outlive the call.
    ui::runInBackground([pola] { return WyslijPoczte(pola); },
                        [poWysylce = std::move(poWysylce)](bool wyslano) {
                            // The count goes down before the callback, so the callback's button
                            // update already sees the send as ended and can enable the button
                            // again.
                            --wysylki;
                            if (poWysylce)
                                poWysylce();
                            if (!wyslano)
                                ui::messages().mailFailure(q(BLAD_POCZTY));
                        });
}

Tpoczta_f::Tpoczta_f(RegulaFolderu regula, QWidget* parent) : ui::ToolWindow(parent), regula_(regula)
{
    nazwij(this, "poczta_f");
    setWindowTitle(QStringLiteral("ePoczta"));
    setFixedSize(640, 480);

    adresat = nazwij(new QLineEdit(this), "adresat");
    tytul = nazwij(new QLineEdit(this), "tytul");
    zalacznik = nazwij(new QLineEdit(this), "zalacznik");
    zalacznik->setReadOnly(true);
    tresc = nazwij(new QPlainTextEdit(this), "tresc");

    SpeedButton3 = przycisk(this, "SpeedButton3", "Wyślij ePoczte do wskazanego adresata");
    SpeedButton9 = przycisk(this, "SpeedButton9", "Załącznik");
    SpeedButton6 = przycisk(this, "SpeedButton6", "Treść wiadomości do biblioteki");
    SpeedButton7 = przycisk(this, "SpeedButton7", "Wstaw treści z biblioteki");
    SpeedButton4 = przycisk(this, "SpeedButton4", "Zamknij program pocztowy");

    auto* pola = new QGridLayout;
    pola->addWidget(etykieta(this, "Do kogo", adresat), 0, 0);
    pola->addWidget(adresat, 0, 1);
    pola->addWidget(etykieta(this, "Tytuł", tytul), 1, 0);
    pola->addWidget(tytul, 1, 1);
    pola->addWidget(etykieta(this, "Załącznik", zalacznik), 2, 0);
    pola->addWidget(zalacznik, 2, 1);
    pola->addWidget(SpeedButton9, 2, 2);

    auto* biblioteka = new QHBoxLayout;
    biblioteka->addWidget(SpeedButton6);
    biblioteka->addWidget(SpeedButton7);
    biblioteka->addStretch();

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(SpeedButton3);
    przyciski->addStretch();
    przyciski->addWidget(SpeedButton4);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addWidget(etykieta(this, "Treść wiadomości", tresc));
    uklad->addWidget(tresc, 1);
    uklad->addLayout(biblioteka);
    uklad->addLayout(przyciski);

    ui::connectGuarded(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::connectGuarded(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    ui::connectGuarded(SpeedButton6, &QPushButton::clicked, this, [this] { SpeedButton6Click(); });
    ui::connectGuarded(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    ui::connectGuarded(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });

    // Polls every 100 ms because recipient edits are not connected to the button's state.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    ui::connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    ui::guarded([this] { FormCreate(); });
}

Tpoczta_f::~Tpoczta_f()
{
    // Clears the global only when it still points at this window.
    if (poczta_f == this)
        poczta_f = nullptr;
}

void Tpoczta_f::FormCreate()
{
    // The data folder is worked out again on each opening, from the rule given at construction.
    folder = FolderDanych(regula_);
    adresat->clear();
    tytul->clear();
    tresc->clear();
    zalacznik->clear();
    adresat->setText(q(mail_adresat));
    tytul->setText(q(mail_tytul));
    // Sets the button for the preset recipient at once, without waiting for the timer.
    Timer1Timer();
}

std::vector<std::string> Tpoczta_f::LinieTresci() const { return platform::splitLines(s(tresc->toPlainText())); }

// While the mail client has the message, the button stays disabled: a
// second press would hand it on again. The focus waits meanwhile on the
// recipient, where a second Enter does nothing, and comes back to the
// button once the send has ended.
void Tpoczta_f::SpeedButton3Click()
{
    if (WysylkaTrwa())
        return;
    WyslijPoczte(window(),
                 PolaWiadomosci(s(adresat->text()), s(tytul->text()), LinieTresci(), s(zalacznik->text())),
                 [okno = QPointer<Tpoczta_f>(this)] {
                     if (okno)
                         okno->poWysylce();
                 });
    // Focus moves to the recipient only when it was on the send button itself.
    fokusNaAdresacie_ = focusWidget() == SpeedButton3;
    if (fokusNaAdresacie_)
        adresat->setFocus();
    // Disables the button at once, since the count has already gone up.
    Timer1Timer();
}

void Tpoczta_f::poWysylce()
{
    Timer1Timer();
    // Focus goes back to the button only if the user has not moved it from the recipient meanwhile
    // and the button is enabled again.
    if (fokusNaAdresacie_ && focusWidget() == adresat && SpeedButton3->isEnabled())
        SpeedButton3->setFocus();
    fokusNaAdresacie_ = false;
}

// The dialogs start in the window's data folder and leave the process where
// it is: the tree's files are found from the start folder whatever a dialog
// does.
ui::FileDialogRequest Tpoczta_f::prosbaPliku(std::string_view filtr) const
{
    ui::FileDialogRequest prosba;
    prosba.filter = q(filtr);
    prosba.folder = q(folder);
    return prosba;
}

void Tpoczta_f::SpeedButton9Click()
{
    if (const std::optional<QString> plik = ui::dialogs().openFile(prosbaPliku(FILTR_ZALACZNIKA)))
        zalacznik->setText(*plik);
}

void Tpoczta_f::SpeedButton6Click()
{
    ui::FileDialogRequest prosba = prosbaPliku(FILTR_BIBLIOTEKI);
    prosba.defaultExtension = QStringLiteral("*.txt");
    if (const std::optional<QString> plik = ui::dialogs().saveFile(prosba))
        platform::saveLines(s(*plik), LinieTresci());
}

void Tpoczta_f::SpeedButton7Click()
{
    const std::optional<QString> plik = ui::dialogs().openFile(prosbaPliku(FILTR_BIBLIOTEKI));
    if (!plik)
        return;
    const std::vector<std::string> linie = platform::loadLines(s(*plik));
    QStringList l;
    for (const std::string& linia : linie)
        l << q(linia);
    // The loaded lines replace the whole body, joined with line feeds.
    tresc->setPlainText(l.join(QLatin1Char('\n')));
}

void Tpoczta_f::SpeedButton4Click() { leave(); }

// Re-evaluated on each tick and after each send starts or ends.
void Tpoczta_f::Timer1Timer() { SpeedButton3->setEnabled(!WysylkaTrwa() && MoznaWyslac(s(adresat->text()))); }

bool otworzPoczte(std::string_view adresat)
{
    // The first callback stores the recipient preset; the second runs FormCreate, which loads
    // mail_adresat and mail_tytul into the fields.
    return ui::openToolWindow(
        *poczta_f, [&] { mail_adresat = std::string(adresat); }, [] { poczta_f->FormCreate(); });
}

} // namespace common
