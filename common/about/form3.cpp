/*
 * Builds the about card as a fixed 420×260 tool window: a framed panel with six plain-text detail
 * labels beside a painted 120×120 picture, a clock label below it, and a row of three buttons. The
 * constructor creates every widget, lays them out, wires each button through a guarded connection
 * to its click handler, and starts a 100 ms timer whose handler rewrites the clock text. The first
 * two handlers pass the web address and a mailto: URL to ui::openDocument; the third calls
 * leave().
 */
#include "common/about/form3.h"

#include "platform/clock.h"
#include "ui/guard.h"
#include "ui/launch.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <string>

namespace common {

// Starts null; nothing in this file assigns it.
Tform3* form3 = nullptr;

namespace {

// A business card leaning on an open ledger, on the suite's blue ground.
QPixmap obrazekWizytowki(QSize rozmiar)
{
    // The gradient fill below paints every pixel, so the pixmap's starting contents never show.
    QPixmap obraz(rozmiar);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = rozmiar.width(), h = rozmiar.height();
    // A diagonal gradient from dark blue at the top left to a lighter blue at the bottom right.
    QLinearGradient tlo(0, 0, w, h);
    tlo.setColorAt(0, QColor(32, 74, 135));
    tlo.setColorAt(1, QColor(114, 159, 207));
    p.fillRect(obraz.rect(), tlo);

    // The ledger covers 80% of the width and 62% of the height; for the 120×120 picture that is a
    // 96×74.4 rectangle at (12, 21.6).
    const QRectF ksiega(w * 0.10, h * 0.18, w * 0.80, h * 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 250, 242));
    p.drawRect(ksiega);
    p.setPen(QPen(QColor(150, 180, 220), 1));
    // Ruled lines every 7 px, starting 8 px below the ledger's top and inset 4 px on each side.
    // With a top of 21.6 and a bottom of 96, they fall at 29.6, 36.6, … 92.6, which is ten lines.
    for (qreal y = ksiega.top() + 8; y < ksiega.bottom(); y += 7)
        p.drawLine(QPointF(ksiega.left() + 4, y), QPointF(ksiega.right() - 4, y));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // The spine is a grey vertical line through the middle of the picture.
    p.drawLine(QPointF(w / 2, ksiega.top()), QPointF(w / 2, ksiega.bottom()));

    // The card is drawn in its own coordinates, with the origin at 30% across and 46% down, turned
    // 10° anticlockwise; restore() undoes both.
    p.save();
    p.translate(w * 0.30, h * 0.46);
    p.rotate(-10);
    // The card is 56% by 34% of the picture, which is 67.2×40.8 at 120 px.
    const QRectF karta(0, 0, w * 0.56, h * 0.34);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // Drop shadow: the same rounded shape, offset 3 px right and down in translucent black. It is
    // drawn first, so the white card covers all of it except the offset edge.
    p.drawRoundedRect(karta.translated(3, 3), 3, 3);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(180, 180, 180), 1));
    p.drawRoundedRect(karta, 3, 3);
    // A thick red line for the heading, then three grey lines at 52%, 67% and 82% of the card's
    // height. Each grey line ends 12% of the card's width sooner than the one above it, at 80%,
    // 68% and 56%.
    p.setPen(QPen(QColor(204, 0, 0), 3));
    p.drawLine(QPointF(karta.width() * 0.10, karta.height() * 0.30),
               QPointF(karta.width() * 0.60, karta.height() * 0.30));
    p.setPen(QPen(QColor(90, 90, 90), 2));
    for (int i = 0; i < 3; ++i) {
        const qreal y = karta.height() * (0.52 + 0.15 * i);
        p.drawLine(QPointF(karta.width() * 0.10, y), QPointF(karta.width() * (0.80 - 0.12 * i), y));
    }
    p.restore();
    return obraz;
}

// Makes a child label of rodzic with the given control name; every text label on the card is made
// here.
QLabel* etykieta(const QString& tekst, QWidget* rodzic, const char* nazwa)
{
    auto* l = new QLabel(tekst, rodzic);
    ui::nameControl(l, nazwa);
    // Shown as it stands, never as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

Tform3::Tform3(QWidget* parent) : ui::ToolWindow(parent)
{
    setObjectName("form3");
    // The card's title bar holds no text. An empty title is not enough: the
    // window system is then given the program's name ("sembrol") instead, so
    // the title is a single blank. A screen reader names the window as the
    // menu item that opens it.
    setWindowTitle(QStringLiteral(" "));
    setAccessibleName(QStringLiteral("Wizytówka"));
    // The card cannot be resized, so the layouts below always share exactly 420×260.
    setFixedSize(420, 260);

    Panel2 = new QFrame(this);
    ui::nameControl(Panel2, "Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    // The details come from the header's UTF-8 constants; fromUtf8 keeps their Polish letters
    // intact.
    Label1 = etykieta(QString::fromUtf8(WIZYTOWKA_OSOBA), Panel2, "Label1");
    // Only the first line is bold. The label's own font is copied, so its family and size stay.
    QFont pogrubiona = Label1->font();
    pogrubiona.setBold(true);
    Label1->setFont(pogrubiona);
    Label2 = etykieta(QString::fromUtf8(WIZYTOWKA_ULICA), Panel2, "Label2");
    Label3 = etykieta(QString::fromUtf8(WIZYTOWKA_MIEJSCOWOSC), Panel2, "Label3");
    // The label reads "tel " followed by the number; the constant holds the number alone.
    Label4 = etykieta("tel " + QString::fromUtf8(WIZYTOWKA_TELEFON), Panel2, "Label4");
    Label5 = etykieta(QString::fromUtf8(WIZYTOWKA_WWW), Panel2, "Label5");
    Label6 = etykieta(QString::fromUtf8(WIZYTOWKA_EMAIL), Panel2, "Label6");
    Image1 = new QLabel(Panel2);
    ui::nameControl(Image1, "Image1");
    Image1->setFixedSize(120, 120);
    Image1->setScaledContents(true);
    // The picture is painted once, at the label's fixed size. Because of that, scaled contents
    // leave it at 1:1.
    Image1->setPixmap(obrazekWizytowki(Image1->size()));

    auto* dane = new QVBoxLayout;
    // The labels stack in this order, and the stretch after them keeps them at the top of the
    // panel.
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6})
        dane->addWidget(l);
    dane->addStretch(1);
    auto* panel = new QHBoxLayout(Panel2);
    // The text column's stretch factor of 1 gives it all the spare width; the picture keeps its
    // size and sits at the top.
    panel->addLayout(dane, 1);
    panel->addWidget(Image1, 0, Qt::AlignTop);

    SpeedButton1 = new QPushButton("Odwiedź witrynę www autora", this);
    ui::nameControl(SpeedButton1, "SpeedButton1");
    SpeedButton2 = new QPushButton("Wyślij pocztę", this);
    ui::nameControl(SpeedButton2, "SpeedButton2");
    SpeedButton3 = new QPushButton("Powrót", this);
    ui::nameControl(SpeedButton3, "SpeedButton3");
    // The clock shows this placeholder until the first timer tick, about 100 ms after
    // construction.
    Label7 = etykieta("00:00:00", this, "Label7");

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(SpeedButton1);
    przyciski->addWidget(SpeedButton2);
    przyciski->addStretch(1);
    przyciski->addWidget(SpeedButton3);
    // From top to bottom: the panel takes all spare height, then the clock is pushed to the right,
    // then the button row with "Powrót" pushed to the far right.
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Panel2, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(Label7);
    uklad->addLayout(dol);
    uklad->addLayout(przyciski);

    ui::connectGuarded(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::connectGuarded(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::connectGuarded(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The clock is re-read ten times a second, so the shown seconds lag by at most about 100 ms.
    Timer1->setInterval(100);
    ui::connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // The timer runs from construction on, whether or not the card is shown.
    Timer1->start();
}

// The desktop opens the address; when its opener cannot be started, the
// user is told and the card stays as it is.
void Tform3::SpeedButton1Click()
{
    ui::openDocument(WIZYTOWKA_WWW);
}

void Tform3::SpeedButton2Click()
{
    // The address becomes a mailto: URL, so the desktop hands it to its mail handler rather than a
    // browser.
    ui::openDocument(std::string("mailto:") + WIZYTOWKA_EMAIL);
}

void Tform3::SpeedButton3Click()
{
    // leave() comes from ui::ToolWindow; the tests show that it hides the card and that the card
    // can be opened again.
    leave();
}

void Tform3::Timer1Timer()
{
    // The text is whatever platform::longTimeText() returns, so its format follows the platform's
    // long time format, not a fixed pattern.
    Label7->setText(QString::fromStdString(platform::longTimeText()));
}

} // namespace common
