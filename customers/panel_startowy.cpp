// The start panel of sembrol: it covers the register window at start and
// after "&Koniec"; "Dalej" uncovers the window exactly as it was left.
#include "customers/baza_f.h"

#include "ui/guard.h"
#include "ui/panel_focus.h"
#include "ui/tool_window.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace klienci {

// The short guide shown on the start panel, one entry per text line. Empty entries give blank
// lines, and the first entry also serves as the text box's accessible name.
const std::array<const char*, 30> PRZEWODNIK{
    "Krótki przewodnik",
    "",
    "",
    "1.Wpisz dane swojch klientów do bazy jeżeli prowadzisz biuro rachunkowe, lub wpisz ",
    "swoje dane jeżeli rozliczasz sie sam.",
    "2.Każdy klient otrzyma unikatowy numer ID.",
    "3.Numer ID będzie identyfikatorem wszystkich dokumentów i baz danych tego klienta.",
    "4.Uruchom przycisk Kontrahenci aby tworzyć bazę danych o kontrahentach tego klienta.",
    "5.Uruchom przycisk Rejestr faktur aby zarejestrować kolejną fakturę wystawioną przez ",
    "Twojego klienta.",
    "6.Po uruchomieniu przycisku Nowy wpisz w odpowiednie pola dane z faktury.",
    "7.Kontrahenta możesz pobrać z bazy kontrahentów.",
    "8.Wpisz kwotę w walucie i kurs z dnia wystawienia faktury.",
    "9.Nacisnij Enter a nastąpi przeliczenie kwoty na PLN.",
    "10.Zapisz dane.",
    "",
    "11.Aby dokonać wpisu zapłaty za fakture i obliczyć różnicę kursową musisz na liście ",
    "klientów odszukać właściwe dane.",
    "12.Uruchom przycisk Rejestr faktur.",
    "13.Na liście zobaczysz spis faktur tego klienta.",
    "14.Odszukaj właściwy numer.",
    "15.Uruchom przycisk Zapłata.",
    "16.Wprowadż dane do tabeli. Możesz rejestrować zapłatę w całości lub ratami. W obu ",
    "przypadkach pamiętaj o wpisaniu kursu waluty z dnia rejestrowania zapłaty. Po wpisaniu ",
    "danych naciśnij klawisz ENTER aby dokonało sie przeliczenie różnicy kursowej na plus lub ",
    "minus.",
    "17.Zapisz dane.",
    "",
    "18.Rejestr różnic kursowych możesz drukować w opcji Wydruki.",
    "19.Rejestr możesz też podliczać bez konieczności wydruku. ",
};

namespace {

// The panel's fixed place: 981×638 from (5, 8), so it ends at (986, 646), inside the 994×647
// client area the tests expect.
constexpr QRect MIEJSCE_PANELU{5, 8, 981, 638};

// Changes only the point size and the weight; the widget's font family and other font settings are
// kept.
void ustawCzcionke(QWidget* w, int punkty, bool pogrubiona)
{
    QFont f = w->font();
    f.setPointSize(punkty);
    f.setBold(pogrubiona);
    w->setFont(f);
}

// Auto-raised tool buttons in 12-point bold, named through rejestr::nazwany.
QToolButton* przyciskPanelu(QWidget* rodzic, const char* nazwa, const QString& podpis)
{
    auto* b = rejestr::nazwany(new QToolButton(rodzic), nazwa);
    b->setText(podpis);
    b->setAutoRaise(true);
    ustawCzcionke(b, 12, true);
    return b;
}

} // namespace

// Resets the geometry, raises the panel above its siblings and shows it, which covers the register
// again.
void pokazPanelStartowy(QFrame* panel)
{
    panel->setGeometry(MIEJSCE_PANELU);
    panel->raise();
    panel->setVisible(true);
}

// An office desk seen from above: a ledger page with its columns, a
// bar chart of rising figures and a stack of coins, on a calm blue ground.
QPixmap obrazekStartowy(QSize rozmiar)
{
    // The pixmap is not cleared first; the gradient fill below covers every pixel.
    QPixmap obraz(rozmiar);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = rozmiar.width(), h = rozmiar.height();

    // A vertical gradient from dark blue at the top to light blue at the bottom.
    QLinearGradient tlo(0, 0, 0, h);
    tlo.setColorAt(0, QColor(32, 74, 135));
    tlo.setColorAt(1, QColor(114, 159, 207));
    p.fillRect(obraz.rect(), tlo);

    // The ledger page, slightly turned.
    p.save();
    // The page starts at 12% across and 10% down and is turned -6°. save and restore keep this
    // turn away from the bars and coins drawn after it.
    p.translate(w * 0.12, h * 0.10);
    p.rotate(-6);
    const QRectF kartka(0, 0, w * 0.62, h * 0.70);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow is the page shifted 6 pixels right and down in translucent black. It is drawn
    // first, so the page covers all of it except one edge.
    p.drawRect(kartka.translated(6, 6));
    p.setBrush(QColor(252, 250, 242));
    p.drawRect(kartka);
    p.setPen(QPen(QColor(204, 0, 0), 1.5));
    // Two red column rules, at 18% and 72% of the page width.
    p.drawLine(QPointF(kartka.width() * 0.18, 0), QPointF(kartka.width() * 0.18, kartka.height()));
    p.drawLine(QPointF(kartka.width() * 0.72, 0), QPointF(kartka.width() * 0.72, kartka.height()));
    p.setPen(QPen(QColor(150, 180, 220), 1));
    // Ruled lines every eighteenth of the page height, starting at 12%.
    for (qreal y = kartka.height() * 0.12; y < kartka.height(); y += kartka.height() / 18)
        p.drawLine(QPointF(0, y), QPointF(kartka.width(), y));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    for (int i = 0; i < 9; ++i) {
        // Nine entries, each drawn 4 pixels above a ruled line, with lengths varied by i*37 % 25
        // and i*13 % 9. For i = 1, the text runs to 0.40 + 0.12 = 52% of the page width and the
        // amount starts at 0.84 - 0.04 = 80%.
        const qreal y = kartka.height() * 0.12 + (i + 1) * kartka.height() / 18 - 4;
        p.drawLine(QPointF(kartka.width() * 0.22, y), QPointF(kartka.width() * (0.40 + (i * 37 % 25) / 100.0), y));
        p.drawLine(QPointF(kartka.width() * (0.84 - (i * 13 % 9) / 100.0), y), QPointF(kartka.width() * 0.95, y));
    }
    p.restore();

    // Bars and the line over them.
    const qreal podstawa = h * 0.93;
    // Five bars, each 7% of the width, spaced 1.35 bar widths apart from 48% across. The last bar
    // therefore ends at 0.48 + 4·0.0945 + 0.07 = 92.8% of the width.
    const qreal szer = w * 0.07;
    const qreal wysokosci[] = {0.16, 0.24, 0.21, 0.33, 0.42};
    QPainterPath linia;
    for (int i = 0; i < 5; ++i) {
        const qreal x = w * 0.48 + i * szer * 1.35;
        const QRectF slupek(x, podstawa - h * wysokosci[i], szer, h * wysokosci[i]);
        p.setPen(QPen(QColor(20, 50, 20), 1));
        // The last, tallest bar is orange; the others are green.
        p.setBrush(i == 4 ? QColor(245, 121, 0) : QColor(78, 154, 6));
        p.drawRect(slupek);
        // Each point of the line sits 4% of the height above its bar's top centre. The first point
        // starts the path and the others extend it.
        const QPointF punkt(slupek.center().x(), slupek.top() - h * 0.04);
        if (i == 0)
            linia.moveTo(punkt);
        else
            linia.lineTo(punkt);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(linia);

    // The coins.
    for (int i = 0; i < 6; ++i) {
        // Six ellipses stacked from just above the bars' base line, each raised 2.5% of the height
        // above the one before.
        const QRectF moneta(w * 0.10, podstawa - h * 0.05 - i * h * 0.025, w * 0.22, h * 0.05);
        p.setPen(QPen(QColor(143, 89, 2), 1.5));
        p.setBrush(QColor(237, 212, 0));
        p.drawEllipse(moneta);
    }
    // Painting is ended before the pixmap is returned.
    p.end();
    return obraz;
}

// Builds the start panel inside the client area, hidden here. The title and clock sit at the top,
// the picture and guide side by side, and the version box and two buttons at the bottom.
void Tbaza_f::budujPanelStartowy()
{
    Panel3 = rejestr::nazwany(new QFrame(klient), "Panel3");
    Panel3->setFrameShape(QFrame::Panel);
    Panel3->setFrameShadow(QFrame::Raised);
    Panel3->setAutoFillBackground(true);
    Panel3->setGeometry(MIEJSCE_PANELU);
    Panel3->setVisible(false);

    Label46 = rejestr::nazwany(new QLabel("Tamsel", Panel3), "Label46");
    ustawCzcionke(Label46, 28, true);
    Label46->setGeometry(24, 12, 400, 56);
    // The clock keeps showing 00:00:00 until the first timer tick writes the time.
    Label48 = rejestr::nazwany(new QLabel("00:00:00", Panel3), "Label48");
    ustawCzcionke(Label48, 16, true);
    Label48->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label48->setGeometry(757, 20, 200, 40);

    Panel19 = rejestr::nazwany(new QFrame(Panel3), "Panel19");
    Panel19->setFrameShape(QFrame::Panel);
    Panel19->setFrameShadow(QFrame::Sunken);
    Panel19->setLineWidth(2);
    Panel19->setGeometry(24, 80, 360, 470);
    Image2 = rejestr::nazwany(new QLabel(Panel19), "Image2");
    // Image2 fills Panel19's contents rectangle, inside its 2-pixel sunken frame, and the picture
    // is drawn at exactly that size.
    Image2->setGeometry(Panel19->contentsRect());
    Image2->setScaledContents(true);
    Image2->setPixmap(obrazekStartowy(Image2->size()));

    Memo3 = rejestr::nazwany(new QPlainTextEdit(Panel3), "Memo3");
    Memo3->setAccessibleName(PRZEWODNIK[0]); // its heading line
    Memo3->setReadOnly(true);
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList linie;
    for (const char* linia : PRZEWODNIK)
        linie << QString::fromUtf8(linia);
    // The guide's entries become one text, one line each, joined with LF.
    Memo3->setPlainText(linie.join('\n'));
    // Wide enough, in a slightly smaller face, for every line of the guide.
    ui::scaleFont(Memo3, 0.9);
    Memo3->setGeometry(400, 80, 557, 470);

    Panel18 = rejestr::nazwany(new QFrame(Panel3), "Panel18");
    Panel18->setFrameShape(QFrame::Panel);
    Panel18->setFrameShadow(QFrame::Sunken);
    Panel18->setGeometry(24, 566, 200, 48);
    Label45 = rejestr::nazwany(new QLabel("TS v 4.06", Panel18), "Label45");
    ustawCzcionke(Label45, 12, true);
    Label45->setAlignment(Qt::AlignCenter);
    Label45->setGeometry(Panel18->contentsRect());

    SpeedButton10 = przyciskPanelu(Panel3, "SpeedButton10", "Dalej");
    SpeedButton10->setGeometry(700, 566, 120, 48);
    SpeedButton9 = przyciskPanelu(Panel3, "SpeedButton9", "Koniec");
    SpeedButton9->setGeometry(837, 566, 120, 48);

    // Its first control is "Dalej"; typed keys never reach the register
    // behind it.
    ui::panelOverWindow(Panel3, SpeedButton10);
    ui::connectGuarded(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    ui::connectGuarded(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
}

// Enables again the four menus that the panel disables, resets the panel's place and hides it. m5
// is never switched off, so it stays usable while the panel shows.
void Tbaza_f::SpeedButton10Click()
{
    for (QMenu* m : {m1, m2, m3, m4})
        m->menuAction()->setEnabled(true);
    Panel3->setGeometry(MIEJSCE_PANELU);
    Panel3->setVisible(false);
}

// Covers the register again: menus m1 to m4 go off, and the panel is raised in its place.
void Tbaza_f::BitBtn6Click()
{
    // Nothing is saved or reset: "Dalej" returns to the window as it was.
    for (QMenu* m : {m1, m2, m3, m4})
        m->menuAction()->setEnabled(false);
    pokazPanelStartowy(Panel3);
}

// Koniec ends the work through KoniecPracy.
void Tbaza_f::SpeedButton9Click()
{
    KoniecPracy();
}

} // namespace klienci
