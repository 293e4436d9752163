/*
 * Builds the address panel of the register window: the text edits in labelled grids and group
 * boxes, with their "?", envelope, mail and "Wklej" buttons, and the category and group flags at
 * the foot of two columns. pola() copies every control into a PolaFormatki and ustaw() writes one
 * back. PodstawDoFormatki, Wyswietl and CzyscPola each go through a rejestr function of the same
 * name between these two calls, and PodstawDoPliku reads pola() into the record. The contract icon
 * is read from the data tree, and the built-in one is shown when that fails.
 */
#include "register/panel_adresowy.h"

#include "register/ikony.h"
#include "register/okno_rejestru.h"

#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "ui/messages.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

#include <cstring>
#include <stdexcept>

namespace rejestr {

namespace {

// A linear search by name. A name missing from pola_tekstowe throws logic_error carrying that
// name, so a misspelled field in the layout fails while the panel is being built.
std::size_t indeksPola(const char* nazwa)
{
    for (std::size_t i = 0; i < pola_tekstowe.size(); ++i)
        if (std::strcmp(pola_tekstowe[i].nazwa, nazwa) == 0)
            return i;
    throw std::logic_error(nazwa);
}

QPushButton* pytajnik(QWidget* rodzic, const char* nazwa)
{
    auto* b = nazwany(new QPushButton("?", rodzic), nazwa);
    // Narrow enough to sit in a grid's third column. It is not an auto-default button, so it does
    // not claim Enter.
    b->setFixedWidth(24);
    b->setAutoDefault(false);
    return b;
}

// A "?" beside a voivodeship is read by what it does and whose it is (three
// stand in the window).
QPushButton* wyborWojewodztwa(QGroupBox* ramka, const char* nazwa)
{
    QPushButton* b = pytajnik(ramka, nazwa);
    // For example, the button in the "Siedziba firmy" box reads "Wybierz województwo z listy
    // (Siedziba firmy)", which tells it apart from the other two.
    b->setAccessibleName(QString("Wybierz województwo z listy (%1)").arg(ramka->title()));
    return b;
}

// A small envelope, drawn rather than shipped.
QIcon koperta()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(40, 60, 120), 1.2));
    m.setBrush(QColor(250, 246, 225));
    m.drawRect(QRectF(1.5, 3.5, 13, 9));
    m.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
    return QIcon(p);
}

// The e-mail icon beside an e-mail edit; its hint names what it does.
QToolButton* ikonaPoczty(QWidget* rodzic, const char* nazwa)
{
    auto* b = nazwany(new QToolButton(rodzic), nazwa);
    b->setIcon(koperta());
    b->setAutoRaise(true);
    b->setToolTip("Wyślij pocztę");
    b->setAccessibleName("Wyślij pocztę");
    return b;
}

// "Koperta": an envelope with its address lines, for printing one.
QToolButton* przyciskKoperty(QWidget* rodzic, const char* nazwa)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setPen(QPen(QColor(40, 60, 120), 1));
    m.setBrush(Qt::white);
    m.drawRect(QRectF(0.5, 3.5, 15, 9));
    m.drawLine(QPointF(6, 8), QPointF(13, 8));
    m.drawLine(QPointF(6, 10), QPointF(12, 10));
    m.fillRect(QRectF(12, 4.5, 3, 2.5), QColor(200, 40, 40));
    // Painting is ended before the pixmap becomes the icon, so the icon gets the finished drawing.
    m.end();
    auto* b = nazwany(new QToolButton(rodzic), nazwa);
    b->setIcon(QIcon(p));
    b->setText("Koperta");
    b->setAutoRaise(true);
    b->setToolTip("Koperta");
    b->setAccessibleName("Koperta");
    return b;
}

} // namespace

PanelAdresowy::PanelAdresowy(QFrame* panel, QLineEdit* id_listy)
{
    // Index 0 is left out because it is the list's ID edit passed in. Panel and list share that
    // one edit, and it is not created here.
    for (std::size_t i = 1; i < LICZBA_POL_TEKSTOWYCH; ++i)
        edycje[i] = nazwany(new QLineEdit(panel), pola_tekstowe[i].nazwa);
    edycje[0] = id_listy;
    // nazwane[i] receives edycje[i], so this order must match the order of pola_tekstowe. The loop
    // below takes LICZBA_POL_TEKSTOWYCH entries from it.
    QLineEdit** nazwane[] = {&id, &numer, &data, &nazwa1, &nazwa2, &miejscowosc, &adres, &wojewodztwo, &telefon,
                             &mail, &miejscowosck, &adresk, &wojewodztwok, &personaliao, &miejscowosco, &adreso,
                             &wojewodztwoo, &telefono, &mailo, &bank, &konto, &nip, &pesel, &regon,
                             &datamodyfikacji};
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i)
        *nazwane[i] = edycje[i];

    // A row "label, edit[, button]" of a grid; the label is the edit's buddy.
    auto wiersz = [this](QGridLayout* g, int r, const char* pole, QWidget* przycisk = nullptr) {
        QWidget* rodzic = g->parentWidget();
        std::size_t i = indeksPola(pole);
        QLineEdit* e = edycje[i];
        auto* etykieta = new QLabel(pola_tekstowe[i].etykieta, rodzic);
        etykieta->setBuddy(e);
        // The edits were created on the panel. They move into the box or widget that owns the
        // grid, so they sit and tab inside it.
        e->setParent(rodzic);
        // Only as tall as its text and frame: the 25 fields and the two
        // boxes of 20 names share the panel's fixed height.
        e->setFixedHeight(e->fontMetrics().height() + 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 3);
        // A second line without a label of its own is named after the line above.
        e->setAccessibleName(*pola_tekstowe[i].etykieta
                                 ? QString::fromUtf8(pola_tekstowe[i].etykieta)
                                 : QString::fromUtf8(pola_tekstowe[i - 1].etykieta) + ", linia 2");
        g->addWidget(etykieta, r, 0);
        g->addWidget(e, r, 1);
        if (przycisk)
            g->addWidget(przycisk, r, 2);
    };
    auto ramka = [](QWidget* rodzic, const char* tytul) {
        auto* box = new QGroupBox(tytul, rodzic);
        auto* g = new QGridLayout(box);
        g->setContentsMargins(6, 0, 6, 2);
        g->setVerticalSpacing(1);
        return std::pair{box, g};
    };

    auto* glowny = new QGridLayout(panel);
    glowny->setContentsMargins(6, 2, 6, 2);
    glowny->setVerticalSpacing(2);

    // Left column: code, date, name; the seat; correspondence.
    auto* lewa = new QVBoxLayout;
    lewa->setSpacing(1);
    // The fields above the boxes of names stand in two columns, each read
    // whole before the other (the tab order follows the blocks on screen).
    auto kolumna = [panel] {
        auto* w = new QWidget(panel);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(1);
        return std::pair{w, l};
    };
    // Each column is a single widget holding its blocks, so its fields come one after another in
    // the tab order.
    auto [lewaGora, lg] = kolumna();
    auto* gora = new QWidget(panel);
    auto* g0 = new QGridLayout(gora);
    g0->setContentsMargins(0, 0, 0, 0);
    g0->setVerticalSpacing(1);
    Button1 = pytajnik(gora, "Button1");
    // The button's accessible name is built from the date field's own label, so it names the field
    // it fills.
    Button1->setAccessibleName(wpiszDzisiaj(QString::fromUtf8(pola_tekstowe[indeksPola("data")].etykieta)));
    wiersz(g0, 0, "numer");
    wiersz(g0, 1, "data", Button1);
    wiersz(g0, 2, "nazwa1");
    wiersz(g0, 3, "nazwa2");
    lg->addWidget(gora);
    auto [siedziba, g1] = ramka(panel, "Siedziba firmy");
    Button2 = wyborWojewodztwa(siedziba, "Button2");
    SpeedButton3 = przyciskKoperty(siedziba, "SpeedButton3");
    wiersz(g1, 0, "miejscowosc", SpeedButton3);
    wiersz(g1, 1, "adres");
    wiersz(g1, 2, "wojewodztwo", Button2);
    wiersz(g1, 3, "telefon");
    SpeedButton2 = ikonaPoczty(siedziba, "SpeedButton2");
    wiersz(g1, 4, "mail", SpeedButton2);
    lg->addWidget(siedziba);
    auto [koresp, g2] = ramka(panel, "Dane do korespondencji");
    Button3 = wyborWojewodztwa(koresp, "Button3");
    SpeedButton5 = przyciskKoperty(koresp, "SpeedButton5");
    wiersz(g2, 0, "miejscowosck", SpeedButton5);
    // "Wklej" copies the seat's town, address and voivodeship into these three correspondence
    // edits.
    SpeedButton4 = nazwany(new QToolButton(koresp), "SpeedButton4");
    SpeedButton4->setText("Wklej");
    wiersz(g2, 1, "adresk", SpeedButton4);
    wiersz(g2, 2, "wojewodztwok", Button3);
    lg->addWidget(koresp);
    lewa->addWidget(lewaGora);
    lewa->addStretch(1);
    lewa->addWidget(ramkaFlag(panel, "Kategoria", k.data(), k.size(), "k"));

    // Right column: contact person, bank, documents, modification date, contract.
    auto* prawa = new QVBoxLayout;
    prawa->setSpacing(1);
    auto [prawaGora, pg] = kolumna();
    auto [osoba, g3] = ramka(panel, "Osoba odpowiedzialna za kontakt");
    Button4 = wyborWojewodztwa(osoba, "Button4");
    SpeedButton7 = przyciskKoperty(osoba, "SpeedButton7");
    wiersz(g3, 0, "personaliao", SpeedButton7);
    wiersz(g3, 1, "miejscowosco");
    wiersz(g3, 2, "adreso");
    wiersz(g3, 3, "wojewodztwoo", Button4);
    wiersz(g3, 4, "telefono");
    SpeedButton6 = ikonaPoczty(osoba, "SpeedButton6");
    wiersz(g3, 5, "mailo", SpeedButton6);
    pg->addWidget(osoba);
    auto [bankKonto, g4] = ramka(panel, "Bank i konto");
    wiersz(g4, 0, "bank");
    wiersz(g4, 1, "konto");
    pg->addWidget(bankKonto);
    auto [dokumenty, g5] = ramka(panel, "Dokumenty");
    wiersz(g5, 0, "nip");
    wiersz(g5, 1, "pesel");
    wiersz(g5, 2, "regon");
    pg->addWidget(dokumenty);
    auto* dol = new QWidget(panel);
    auto* g6 = new QGridLayout(dol);
    g6->setContentsMargins(0, 0, 0, 0);
    g6->setVerticalSpacing(1);
    wiersz(g6, 0, "datamodyfikacji");
    umowa = nazwany(new QCheckBox("umowa rozwiązana", dol), "umowa");
    Image1 = nazwany(new QLabel(dol), "Image1");
    Image1->setFixedSize(32, 32);
    Image1->setScaledContents(true);
    g6->addWidget(umowa, 1, 0, 1, 2, Qt::AlignRight);
    g6->addWidget(Image1, 0, 2, 2, 1);
    pg->addWidget(dol);
    prawa->addWidget(prawaGora);
    prawa->addStretch(1);
    prawa->addWidget(ramkaFlag(panel, "Grupa", z.data(), z.size(), "z"));

    glowny->addLayout(lewa, 0, 0);
    glowny->addLayout(prawa, 0, 1);
    // Group 20 is carried along but never shown.
    z[LICZBA_FLAG - 1]->setVisible(false);
    z[LICZBA_FLAG - 1]->setText({});
}

PolaFormatki PanelAdresowy::pola() const
{
    PolaFormatki p;
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i)
        p.teksty[i] = edycje[i]->text().toStdString();
    p.umowa = umowa->isChecked();
    for (std::size_t i = 0; i < LICZBA_FLAG; ++i) {
        p.k[i] = k[i]->isChecked();
        p.z[i] = z[i]->isChecked();
    }
    return p;
}

void PanelAdresowy::ustaw(const PolaFormatki& p)
{
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i)
        edycje[i]->setText(QString::fromStdString(p.teksty[i]));
    umowa->setChecked(p.umowa);
    for (std::size_t i = 0; i < LICZBA_FLAG; ++i) {
        k[i]->setChecked(p.k[i]);
        z[i]->setChecked(p.z[i]);
    }
}

void PanelAdresowy::PodstawDoFormatki(const Tkontrahent_rec& rek, const std::string& katalog)
{
    // Starts from what the controls show now, so any field the record copy does not set keeps its
    // shown value.
    PolaFormatki p = pola();
    auto ikona = rejestr::PodstawDoFormatki(rek, p);
    ustaw(p);
    if (ikona)
        pokazIkoneUmowy(katalog + *ikona, rek.umowa);
}

void PanelAdresowy::pokazIkoneUmowy(const std::string& plik, std::uint8_t umowa)
{
    // No icon in the tree (one the start could not write it into): the
    // built-in one, silently. One that is there but cannot be read is named.
    std::optional<std::string> blad;
    // There are three outcomes. No file: the built-in icon, with no message. A file that reads: it
    // is shown. A file that fails: the built-in icon, plus the error, reported at most once per
    // panel because of brak_ikony_zgloszony.
    if (platform::entryExists(plik)) {
        blad = wczytajObrazek(Image1, plik);
        if (!blad)
            return;
    }
    QPixmap wbudowana;
    std::string_view bajty = wbudowanaIkonaUmowy(umowa);
    // Which built-in icon is used depends on the record's umowa value.
    wbudowana.loadFromData(reinterpret_cast<const uchar*>(bajty.data()), static_cast<uint>(bajty.size()), "ICO");
    Image1->setPixmap(wbudowana);
    if (blad && !brak_ikony_zgloszony) {
        brak_ikony_zgloszony = true;
        ui::messages().error(QString::fromStdString(*blad));
    }
}

void PanelAdresowy::PodstawDoPliku(bool tryb_dodawania, Tkontrahent_rec& rek) const
{
    rejestr::PodstawDoPliku(pola(), tryb_dodawania, rek);
}

void PanelAdresowy::CzyscPola()
{
    PolaFormatki p;
    rejestr::CzyscPola(p);
    ustaw(p);
}

void PanelAdresowy::Wyswietl(const Tkontrahent_rec& rek)
{
    PolaFormatki p = pola();
    rejestr::Wyswietl(rek, p);
    ustaw(p);
}

void PanelAdresowy::podpisyKategorii(const std::array<std::string, LICZBA_FLAG>& kategorie,
                                     const std::array<std::string, LICZBA_FLAG>& grupy)
{
    for (std::size_t i = 0; i < LICZBA_FLAG; ++i) {
        k[i]->setText(QString::fromStdString(kategorie[i]));
        k[i]->setToolTip(k[i]->text());
    }
    // Stops one short, so the hidden last group never gets a caption or tooltip.
    for (std::size_t i = 0; i + 1 < LICZBA_FLAG; ++i) {
        z[i]->setText(QString::fromStdString(grupy[i]));
        z[i]->setToolTip(z[i]->text());
    }
}

std::optional<std::string> wczytajObrazek(QLabel* obrazek, const std::string& nazwa)
{
    // The resolved path serves only the error messages; the read itself goes through nazwa.
    std::string sciezka = platform::resolvePath(nazwa);
    // Through the one open of the tree's files: a FIFO or a device in its
    // place is refused, never waited on.
    std::string bajty;
    try {
        bajty = platform::readAll(nazwa);
    } catch (const platform::IoError& e) {
        return "Cannot open file \"" + sciezka + "\". " + e.what();
    }
    // The bytes are decoded from memory, so QImageReader picks the format from the content and not
    // from the file name.
    QByteArray dane = QByteArray::fromStdString(bajty);
    QBuffer bufor(&dane);
    QImageReader czytnik(&bufor);
    QImage obraz = czytnik.read();
    // In both failure cases the label is left as it was and the caller gets the message; only
    // success sets the pixmap.
    if (obraz.isNull())
        return "Cannot open file \"" + sciezka + "\". " + czytnik.errorString().toStdString();
    obrazek->setPixmap(QPixmap::fromImage(obraz));
    return std::nullopt;
}

} // namespace rejestr
