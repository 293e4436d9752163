/*
 * Builds and runs the admin tools window: a drawn picture, one operation to pick, a read-only note
 * and three buttons, each wired to a handler. The run button asks for confirmation and wipes the
 * archiving registers only when op4 is checked. The update check downloads a version file
 * asynchronously, writes it under narzedzia_katalog and shows the message komunikatAktualizacji
 * derives from its lines and the configured version code. FormCreate fills narzedzia_katalog, from
 * which the file path is built, so it must run before the check. The constructor runs it once, and
 * the menu passes it to openToolWindow as well.
 */
#include "customers/narzedzia_f.h"

#include "platform/cp1250.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "ui/download.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace klienci {

// The single global instance; it stays null until uruchom creates it, and the menu handlers test
// it before use.
Tnarzedzia_f* narzedzia_f = nullptr;

namespace {

// How long the version file may take to come.
constexpr int CZAS_POBIERANIA_MS = 15000;

// Names a control through ui::nameControl and returns the same pointer, so a control can be
// created, named and stored in one expression.
template <class W>
W* nazwany(W* w, const char* nazwa)
{
    ui::nameControl(w, nazwa);
    return w;
}

// A spanner over a gear wheel.
QPixmap obrazekNarzedzi(QSize rozmiar)
{
    QPixmap obraz(rozmiar);
    obraz.fill(QColor(32, 74, 135));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF srodek(rozmiar.width() / 2.0, rozmiar.height() / 2.0);
    // The wheel radius is 30% of the shorter side. For the 140×140 label that is 42 pixels: the
    // teeth reach 1.25·r = 52.5 pixels from the centre and the spanner 1.6·r = 67.2, which stays
    // inside the 70-pixel half side.
    const qreal r = std::min(rozmiar.width(), rozmiar.height()) * 0.30;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 210, 225));
    p.translate(srodek);
    // Each tooth is drawn straight up, and then the painter turns 45°. After eight teeth the turn
    // is back at 360°, so the rings below are drawn unrotated.
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-r * 0.18, -r * 1.25, r * 0.36, r * 0.5));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), r, r);
    // A smaller disc in the background colour makes the hole in the hub.
    p.setBrush(QColor(32, 74, 135));
    p.drawEllipse(QPointF(0, 0), r * 0.4, r * 0.4);
    // The rotation is relative to the painter's current turn, which is back at zero after the
    // teeth, so the spanner lies across the wheel at -35°.
    p.rotate(-35);
    p.setBrush(QColor(240, 190, 60));
    p.drawRoundedRect(QRectF(-r * 0.15, -r * 1.6, r * 0.3, r * 3.2), 3, 3);
    return obraz;
}

// Flat buttons with autoDefault off, so that in a dialog a focused button does not become the one
// that Enter presses.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& podpis)
{
    auto* b = nazwany(new QPushButton(podpis, rodzic), nazwa);
    b->setFlat(true);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Lays out the picture on the left, and on the right the operation group, the note and the button
// row. It then connects the handlers and runs FormCreate last, once every control exists.
Tnarzedzia_f::Tnarzedzia_f(QWidget* parent) : ToolWindow(parent)
{
    setObjectName("narzedzia_f");
    setWindowTitle("Narzędzia administratora");

    auto* u = new QHBoxLayout(this);
    Image1 = nazwany(new QLabel(this), "Image1");
    Image1->setFixedSize(140, 140);
    Image1->setPixmap(obrazekNarzedzi(Image1->size()));
    u->addWidget(Image1, 0, Qt::AlignTop);

    auto* prawa = new QVBoxLayout;
    GroupBox1 = nazwany(new QGroupBox("Operacja", this), "GroupBox1");
    auto* g = new QVBoxLayout(GroupBox1);
    op4 = nazwany(new QRadioButton("wykasowanie rejestru archiwizacji", GroupBox1), "op4");
    g->addWidget(op4);
    prawa->addWidget(GroupBox1);

    Memo1 = nazwany(new QTextEdit(this), "Memo1");
    Memo1->setPlainText("Wszystkie operacje są możliwe do wykonania przez użytkownika \n"
                        "zalogowane na prawach administratora. Przed wykonaniem wskazanej \n"
                        "operacji zapoznaj się z opinią wsparcia technicznego aby uniknąć \n"
                        "ewentualnych problemów.");
    // setAlignment applies only to the selected paragraphs, so all text is selected first. Moving
    // the cursor to the start then drops the selection again.
    Memo1->selectAll();
    Memo1->setAlignment(Qt::AlignCenter);
    Memo1->moveCursor(QTextCursor::Start);
    // Disabled so the note can be neither edited nor focused.
    Memo1->setEnabled(false);
    ui::fitToLines(Memo1);
    prawa->addWidget(Memo1);

    auto* przyciski = new QHBoxLayout;
    SpeedButton2 = przycisk(this, "SpeedButton2", "Wykonaj operację");
    SpeedButton3 = przycisk(this, "SpeedButton3", "Sprawdź aktualizację");
    SpeedButton1 = przycisk(this, "SpeedButton1", "Powrót");
    przyciski->addWidget(SpeedButton2);
    przyciski->addWidget(SpeedButton3);
    przyciski->addStretch(1);
    przyciski->addWidget(SpeedButton1);
    prawa->addLayout(przyciski);
    u->addLayout(prawa, 1);
    // The window is fixed to the layout's own size hint, but never smaller than 520×180.
    setFixedSize(sizeHint().expandedTo(QSize(520, 180)));

    // Clicking op4 only sets the run button's tooltip; nothing is executed until SpeedButton2.
    ui::connectGuarded(op4, &QRadioButton::clicked, this, [this] { op4Click(); });
    ui::connectGuarded(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::connectGuarded(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::connectGuarded(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::guarded([this] { FormCreate(); });
}

// Stores platform::startFolder as the base of the version file path. It runs at construction and
// again whenever the menu opens the window.
void Tnarzedzia_f::FormCreate()
{
    narzedzia_katalog = platform::startFolder();
}

void Tnarzedzia_f::op4Click()
{
    // A tooltip breaks its lines at LF only.
    SpeedButton2->setToolTip("Operacja wyzeruje dane dotyczące archiwizacji programu\n"
                             "Poprzednie informacje ulegną skasowaniu");
}

void Tnarzedzia_f::SpeedButton2Click()
{
    // Nothing happens unless the user confirms. Once confirmed, the closing message appears even
    // when op4 is unchecked and no operation ran.
    if (!ui::messages().question("Wykonać wskazaną operację ?"))
        return;
    if (op4->isChecked())
        WykasujRejestrArchiwizacji();
    ui::messages().information("Wybrana operacja została zakończona");
}

void Tnarzedzia_f::SpeedButton3Click()
{
    ui::Downloader& d = ui::downloader();
    // No connection reported: nothing happens. When the system cannot tell,
    // the download is tried and its failure reported.
    if (d.online() == false)
        return;
    // The target path is fixed here and captured by value in the callback, so a later FormCreate
    // that changes narzedzia_katalog does not move where this download is written.
    const std::string plik = plikWersji(narzedzia_katalog);
    const QUrl adres(QString::fromStdString(ustawienia.adres_aktualizacji));
    // Only https:// is fetched; a plain address is refused as a failed
    // download, before anything goes out.
    if (!ui::isHttpsUrl(adres) || platform::utf8Length(plik) > NAJDLUZSZA_NAZWA_PLIKU_WERSJI) {
        ui::messages().information(KOMUNIKAT_BRAK_INFORMACJI);
        return;
    }
    // Stops a second check from starting while one is running; the callback enables the button
    // again.
    SpeedButton3->setEnabled(false);
    // The QPointer becomes null if the window is destroyed before the download ends, and the
    // callback then does nothing.
    QPointer<Tnarzedzia_f> okno(this);
    // The download is capped in size by NAJWIEKSZY_PLIK_WERSJI and in time by CZAS_POBIERANIA_MS,
    // which is 15 seconds.
    d.fetch(adres, NAJWIEKSZY_PLIK_WERSJI, CZAS_POBIERANIA_MS, [okno, plik](const ui::DownloadResult& wynik) {
        if (!okno)
            return;
        // The button is enabled again before the result is handled, so it does not depend on how
        // poPobraniu ends.
        okno->SpeedButton3->setEnabled(true);
        ui::guarded([&] { okno->poPobraniu(wynik.ok, wynik.bytes.toStdString(), plik); });
    });
}

// Any platform::IoError while saving counts the same as a failed download. When
// komunikatAktualizacji returns no value, for example when the second line is neither "d" nor "k",
// no box appears at all.
void Tnarzedzia_f::poPobraniu(bool udane, const std::string& bajty, const std::string& plik)
{
    if (udane) {
        // The copy on disk replaces an earlier one whole; no "\Admini\"
        // folder counts as a failed download.
        try {
            platform::replaceFile(plik, bajty);
        } catch (const platform::IoError&) {
            udane = false;
        }
    }
    // Whether the download or the save failed, the same message appears and the file is not read
    // back.
    if (!udane) {
        ui::messages().information(KOMUNIKAT_BRAK_INFORMACJI);
        return;
    }
    // Read back as text only: three lines.
    if (const auto komunikat = komunikatAktualizacji(platform::readTextLines(plik), ustawienia.kod_wersji))
        ui::messages().information(QString::fromStdString(*komunikat));
}

// The return button does nothing beyond leaving the window.
void Tnarzedzia_f::SpeedButton1Click()
{
    leave();
}

} // namespace klienci
