/*
 * Builds the envelope window's controls in code, names each one, lays them out in a fixed-size
 * grid, and connects all eleven buttons, the four size radios and the timer through
 * ui::connectGuarded. Ustawienia reads every control into an UstawieniaKoperty and Pokaz writes
 * one back, so the handlers share one path: read the controls, change the struct through the
 * envelope calls, show it, then reload the picture and refresh the size label. FormCreate runs at
 * the end of the constructor and sets koperta_folder, which the dialogs and the save and read
 * handlers use afterwards. The decoded picture, its own size and its file bytes are set together
 * only after a successful decode, and are cleared together.
 */
#include "common/envelopes/koperta_f.h"

#include "common/fonts/font_f.h"
#include "common/fonts/fonty.h"
#include "common/network/siec.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "ui/dialogs.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/panel_focus.h"
#include "ui/printer_canvas.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>
#include <type_traits>

namespace common {

// The pointer the header exports; the destructor resets it only while it still points at the
// window being destroyed.
Tkoperta_f* koperta_f = nullptr;

namespace {

// The length is passed explicitly, so the view need not end in a zero byte.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// QString::toStdString yields UTF-8, the counterpart of q above.
std::string s(const QString& t) { return t.toStdString(); }

template <class W>
W* nazwij(W* w, const char* nazwa)
{
    // Chosen at compile time: widgets go through ui::nameControl, and other objects such as the
    // timer only get an object name. The branch not taken is never instantiated for that type.
    if constexpr (std::is_base_of_v<QWidget, W>)
        ui::nameControl(w, nazwa);
    else
        w->setObjectName(QString::fromLatin1(nazwa));
    // Returning the argument lets creation and naming fit in one assignment.
    return w;
}

QLineEdit* edycja(QWidget* rodzic, const char* nazwa)
{
    return nazwij(new QLineEdit(rodzic), nazwa);
}

QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const char* tekst)
{
    return ui::namedButton(rodzic, nazwa, tekst);
}

QLabel* etykieta(QWidget* rodzic, const char* tekst, QWidget* edycja)
{
    return ui::buddyLabel(rodzic, tekst, edycja);
}

// The note under the controls; linie joins the pieces with newlines, so each piece becomes one
// line.
const char* const NOTKA[] = {
    "Po zdefiniowanu parametrów nadawcy, odbiorcy oraz logo zapisz definicje ",
    "w postaci profilu któremu nadaj przyjazną nazwę. W każdej chwili możesz ",
    "taki profil wczytać i drukować koperty na jego podstawie.",
};

// Help text for the panel, one entry per line; the empty entry becomes a blank line.
const char* const POMOC[] = {
    "1.Określ położenie napisów odbiorcy od lewej i górnej krawędzi koperty.",
    "2.Wpisz swoje dane jako nadawca korespondencji.",
    "3.Przyciskiem Zapisz ustalenia zapamiętaj dane.",
    "4.Wybierz czcionkę druku.",
    "5.Wpisz formę Pan/Pani oraz dane odbiorcy.",
    "6.Jeżeli na kopercia chcesz wydrukować logo, odszukaj właściwy obrazek.",
    "7.Podaj położenie obrazka na kopercie ( w pixelach).",
    "8.Zaznacz opcję drukowania obrazka.",
    "9.W zależności od typu podajnika włącz lub wyłącz opcję drukowania poziomego.",
    "10.Po ustaleniu nadawcy, jego parametrów oraz parametrów odbiorcy i definicji dotyczących logo, możesz ",
    "stworzyć włąsny profil podając jego przyjazną nazwę.",
    "11.Możesz przygotować dowolną ilość profili.",
    "12.W każdej chwili możesz wczytać profil i drukować koperty na jego podstawie.",
    "",
    "Pamiętaj! Dla różnych czcionek może zachodzić potrzeba zmiany odstępów między ",
    "wierszami.",
};

// Joins the half-open range [od, doKonca), decoding each entry as UTF-8; an empty range gives an
// empty string.
QString linie(const char* const* od, const char* const* doKonca)
{
    QStringList l;
    for (auto p = od; p != doKonca; ++p)
        l << QString::fromUtf8(*p);
    return l.join(QLatin1Char('\n'));
}

} // namespace

Tkoperta_f::Tkoperta_f(QWidget* parent)
    : ui::ToolWindow(parent)
{
    nazwij(this, "koperta_f");
    setWindowTitle(q(TYTUL_DOMYSLNY));

    // Sender.
    auto* nadawca = new QGroupBox(QStringLiteral("Nadawca"), this);
    auto* gn = new QGridLayout(nadawca);
    n1 = edycja(nadawca, "n1");
    n2 = edycja(nadawca, "n2");
    n3 = edycja(nadawca, "n3");
    n4 = edycja(nadawca, "n4");
    // Entries 1 and 3 are empty, so those rows get a blank visible label and an accessible name
    // built from the row above. Entry 0 must stay non-empty, because the lookup reads index i - 1.
    const char* linieNadawcy[] = {"Nazwa", "", "Adres", ""};
    QLineEdit* nn[] = {n1, n2, n3, n4};
    for (int i = 0; i < 4; ++i) {
        if (!*linieNadawcy[i]) // a second line goes by its first line's label
            nn[i]->setAccessibleName(QString::fromUtf8(linieNadawcy[i - 1]) + ", linia 2");
        gn->addWidget(etykieta(nadawca, linieNadawcy[i], nn[i]), i, 0);
        // The name edits span three columns, so the position row below can use columns 1 to 3.
        gn->addWidget(nn[i], i, 1, 1, 3);
    }
    l_n = edycja(nadawca, "l_n");
    g_n = edycja(nadawca, "g_n");
    gn->addWidget(etykieta(nadawca, "od lewej (mm)", l_n), 4, 0);
    gn->addWidget(l_n, 4, 1);
    gn->addWidget(etykieta(nadawca, "od góry (mm)", g_n), 4, 2);
    gn->addWidget(g_n, 4, 3);

    // Recipient.
    auto* odbiorca = new QGroupBox(QStringLiteral("Odbiorca"), this);
    auto* go = new QGridLayout(odbiorca);
    o1 = edycja(odbiorca, "o1");
    o2 = edycja(odbiorca, "o2");
    o3 = edycja(odbiorca, "o3");
    o4 = edycja(odbiorca, "o4");
    o5 = edycja(odbiorca, "o5");
    // The salutation takes row 0, so the four name and address rows are placed from row 1.
    go->addWidget(etykieta(odbiorca, "Forma", o1), 0, 0);
    go->addWidget(o1, 0, 1);
    QLineEdit* oo[] = {o2, o3, o4, o5};
    const char* linieOdbiorcy[] = {"Nazwa", "", "Adres", ""};
    for (int i = 0; i < 4; ++i) {
        if (!*linieOdbiorcy[i]) // a second line goes by its first line's label
            oo[i]->setAccessibleName(QString::fromUtf8(linieOdbiorcy[i - 1]) + ", linia 2");
        go->addWidget(etykieta(odbiorca, linieOdbiorcy[i], oo[i]), i + 1, 0);
        go->addWidget(oo[i], i + 1, 1);
    }

    // Envelope sizes and positions.
    auto* rozmiary = new QGroupBox(QStringLiteral("Koperta"), this);
    auto* gr = new QGridLayout(rozmiary);
    // The four radios share the group box as parent, so Qt's auto-exclusivity keeps at most one of
    // them checked.
    RadioButton1 = nazwij(new QRadioButton(QStringLiteral("rozmiar 1"), rozmiary), "RadioButton1");
    RadioButton2 = nazwij(new QRadioButton(QStringLiteral("rozmiar 2"), rozmiary), "RadioButton2");
    RadioButton3 = nazwij(new QRadioButton(QStringLiteral("rozmiar 3"), rozmiary), "RadioButton3");
    RadioButton4 = nazwij(new QRadioButton(QStringLiteral("rozmiar 4"), rozmiary), "RadioButton4");
    l1 = edycja(rozmiary, "l1");
    l2 = edycja(rozmiary, "l2");
    l3 = edycja(rozmiary, "l3");
    l4 = edycja(rozmiary, "l4");
    g1 = edycja(rozmiary, "g1");
    g2 = edycja(rozmiary, "g2");
    g3 = edycja(rozmiary, "g3");
    g4 = edycja(rozmiary, "g4");
    QRadioButton* rr[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    QLineEdit* ll[] = {l1, l2, l3, l4};
    QLineEdit* gg[] = {g1, g2, g3, g4};
    for (int i = 0; i < 4; ++i) {
        gr->addWidget(rr[i], i, 0);
        gr->addWidget(etykieta(rozmiary, "od lewej (mm)", ll[i]), i, 1);
        gr->addWidget(ll[i], i, 2);
        gr->addWidget(etykieta(rozmiary, "od góry (mm)", gg[i]), i, 3);
        gr->addWidget(gg[i], i, 4);
        // the four rows' edits say which size they belong to
        ll[i]->setAccessibleName(rr[i]->text() + ", od lewej (mm)");
        gg[i]->setAccessibleName(rr[i]->text() + ", od góry (mm)");
        // Captured by value, so each radio reports its own 1-based size rather than the loop's
        // last index.
        const int rozmiar = i + 1;
        ui::connectGuarded(rr[i], &QRadioButton::clicked, this, [this, rozmiar] { RadioButtonClick(rozmiar); });
    }
    od = edycja(rozmiary, "od");
    gr->addWidget(etykieta(rozmiary, "odstęp (mm)", od), 4, 1);
    gr->addWidget(od, 4, 2);
    // Shows the TekstRozmiaru text; only RadioButtonClick and OdswiezRozmiar update it, so typing
    // in the position edits does not.
    Label7 = nazwij(new QLabel(rozmiary), "Label7");
    gr->addWidget(Label7, 4, 3, 1, 2);

    // Logo.
    auto* obraz = new QGroupBox(QStringLiteral("Logo"), this);
    auto* gl = new QGridLayout(obraz);
    nazwa = edycja(obraz, "nazwa");
    // Read-only: the path changes only through the attach and detach buttons or through loaded
    // settings.
    nazwa->setReadOnly(true);
    l_log = edycja(obraz, "l_log");
    g_log = edycja(obraz, "g_log");
    gl->addWidget(etykieta(obraz, "lokalizacja obrazka", nazwa), 0, 0);
    gl->addWidget(nazwa, 0, 1, 1, 3);
    gl->addWidget(etykieta(obraz, "od lewej (pix)", l_log), 1, 0);
    gl->addWidget(l_log, 1, 1);
    gl->addWidget(etykieta(obraz, "od góry (pix)", g_log), 1, 2);
    gl->addWidget(g_log, 1, 3);
    logo = nazwij(new QCheckBox(QStringLiteral("drukuj obrazek"), obraz), "logo");
    poziomo = nazwij(new QCheckBox(QStringLiteral("drukuj poziomo"), obraz), "poziomo");
    gl->addWidget(logo, 2, 0, 1, 2);
    gl->addWidget(poziomo, 2, 2, 1, 2);
    Image2 = nazwij(new QLabel(obraz), "Image2");
    Image2->setFixedSize(160, 90);
    Image2->setFrameShape(QFrame::Box);
    Image2->setScaledContents(true); // the preview is stretched into its frame
    gl->addWidget(Image2, 0, 4, 3, 1);
    // A hidden second copy of the preview, always set and cleared together with Image2.
    Image3 = nazwij(new QLabel(this), "Image3");
    Image3->hide();
    SpeedButton6 = przycisk(obraz, "SpeedButton6", "Dołącz obrazek");
    SpeedButton7 = przycisk(obraz, "SpeedButton7", "Odłącz obrazek");
    gl->addWidget(SpeedButton6, 3, 0, 1, 2);
    gl->addWidget(SpeedButton7, 3, 2, 1, 2);

    // The positions are numbers of a few digits: narrow edits.
    for (QLineEdit* e : {l_n, g_n, l1, l2, l3, l4, g1, g2, g3, g4, od, l_log, g_log})
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);

    // Buttons, note and clock.
    SpeedButton2 = przycisk(this, "SpeedButton2", "Zapisz ustalenia jako domyślne");
    SpeedButton12 = przycisk(this, "SpeedButton12", "Czytaj ustalenia domyślne");
    SpeedButton11 = przycisk(this, "SpeedButton11", "Zapisz profil");
    SpeedButton10 = przycisk(this, "SpeedButton10", "Czytaj profil");
    SpeedButton4 = przycisk(this, "SpeedButton4", "Drukuj kopertę");
    SpeedButton3 = przycisk(this, "SpeedButton3", "Czcionka druku");
    SpeedButton9 = przycisk(this, "SpeedButton9", "Pomoc");
    SpeedButton1 = przycisk(this, "SpeedButton1", "Koniec");
    Memo2 = nazwij(new QPlainTextEdit(this), "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setPlainText(linie(std::begin(NOTKA), std::end(NOTKA)));
    ui::fitToLines(Memo2);
    Label5 = nazwij(new QLabel(this), "Label5");

    // The buttons stand in one column of their own, read whole from the top.
    auto* kolumna = new QWidget(this);
    auto* przyciski = new QVBoxLayout(kolumna);
    przyciski->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {SpeedButton4, SpeedButton3, SpeedButton2, SpeedButton12, SpeedButton11, SpeedButton10,
                           SpeedButton9, SpeedButton1})
        przyciski->addWidget(b);
    przyciski->addStretch();
    przyciski->addWidget(Label5);

    // No size is given for this window: it takes the size its contents need.
    auto* siatka = new QGridLayout(this);
    // SetFixedSize gives the window exactly its layout's size hint and keeps it from being
    // resized.
    siatka->setSizeConstraint(QLayout::SetFixedSize);
    siatka->addWidget(nadawca, 0, 0);
    siatka->addWidget(odbiorca, 0, 1);
    siatka->addWidget(rozmiary, 1, 0);
    siatka->addWidget(obraz, 1, 1);
    siatka->addWidget(Memo2, 2, 0, 1, 2);
    siatka->addWidget(kolumna, 0, 2, 3, 1);
    // Tall enough for the help panel at its place.
    siatka->addItem(new QSpacerItem(0, 62 + 390, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 3, 3, 1);

    // Help panel, shown over the controls.
    Panel3 = nazwij(new QFrame(this), "Panel3");
    ui::panelOverWindow(Panel3);
    static_cast<QFrame*>(Panel3)->setFrameShape(QFrame::Panel);
    Panel3->setAutoFillBackground(true);
    // Fixed coordinates inside the window; SpeedButton9Click sets the same rectangle again before
    // each show.
    Panel3->setGeometry(93, 62, 636, 390);
    auto* pomoc = new QVBoxLayout(Panel3);
    Memo1 = nazwij(new QPlainTextEdit(Panel3), "Memo1");
    Memo1->setAccessibleName("Pomoc");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(linie(std::begin(POMOC), std::end(POMOC)));
    ui::scaleFont(Memo1, 0.85); // its lines keep to the panel's fixed width
    SpeedButton8 = przycisk(Panel3, "SpeedButton8", "Powrót");
    pomoc->addWidget(Memo1);
    pomoc->addWidget(SpeedButton8, 0, Qt::AlignRight);
    Panel3->hide();
    ui::opensPanel(SpeedButton9);
    for (QWidget* b : {SpeedButton1, SpeedButton2, SpeedButton11})
        ui::noFocusBack(b);

    ui::connectGuarded(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::connectGuarded(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    ui::connectGuarded(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    ui::connectGuarded(SpeedButton4, &QPushButton::clicked, this, [this] { SpeedButton4Click(); });
    ui::connectGuarded(SpeedButton6, &QPushButton::clicked, this, [this] { SpeedButton6Click(); });
    ui::connectGuarded(SpeedButton7, &QPushButton::clicked, this, [this] { SpeedButton7Click(); });
    ui::connectGuarded(SpeedButton8, &QPushButton::clicked, this, [this] { SpeedButton8Click(); });
    ui::connectGuarded(SpeedButton9, &QPushButton::clicked, this, [this] { SpeedButton9Click(); });
    ui::connectGuarded(SpeedButton10, &QPushButton::clicked, this, [this] { SpeedButton10Click(); });
    ui::connectGuarded(SpeedButton11, &QPushButton::clicked, this, [this] { SpeedButton11Click(); });
    ui::connectGuarded(SpeedButton12, &QPushButton::clicked, this, [this] { SpeedButton12Click(); });

    Timer1 = nazwij(new QTimer(this), "Timer1");
    // The clock label is rewritten every 100 ms.
    Timer1->setInterval(100);
    ui::connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    // An exception from the first load is handled by ui::guarded instead of leaving the
    // constructor, so the window is still fully built.
    ui::guarded([this] { FormCreate(); });
}

Tkoperta_f::~Tkoperta_f()
{
    // Destroying a different instance leaves the global alone.
    if (koperta_f == this)
        koperta_f = nullptr;
}

UstawieniaKoperty Tkoperta_f::Ustawienia() const
{
    UstawieniaKoperty u;
    u.n = {s(n1->text()), s(n2->text()), s(n3->text()), s(n4->text())};
    u.o = {s(o1->text()), s(o2->text()), s(o3->text()), s(o4->text()), s(o5->text())};
    u.l = {s(l1->text()), s(l2->text()), s(l3->text()), s(l4->text())};
    u.g = {s(g1->text()), s(g2->text()), s(g3->text()), s(g4->text())};
    u.l_n = s(l_n->text());
    u.g_n = s(g_n->text());
    u.od = s(od->text());
    u.nazwa = s(nazwa->text());
    u.l_log = s(l_log->text());
    u.g_log = s(g_log->text());
    // If no radio is checked, u.rozmiar keeps its default-constructed value.
    const QRadioButton* rr[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    for (int i = 0; i < 4; ++i)
        if (rr[i]->isChecked())
            u.rozmiar = i + 1;
    u.logo = logo->isChecked();
    u.poziomo = poziomo->isChecked();
    return u;
}

void Tkoperta_f::Pokaz(const UstawieniaKoperty& u)
{
    QLineEdit* nn[] = {n1, n2, n3, n4};
    QLineEdit* oo[] = {o1, o2, o3, o4, o5};
    QLineEdit* ll[] = {l1, l2, l3, l4};
    QLineEdit* gg[] = {g1, g2, g3, g4};
    QRadioButton* rr[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    // The fixed counts 4 and 5 match the control arrays above, not the sizes of the vectors in u.
    for (std::size_t i = 0; i < 4; ++i) {
        nn[i]->setText(q(u.n[i]));
        ll[i]->setText(q(u.l[i]));
        gg[i]->setText(q(u.g[i]));
    }
    for (std::size_t i = 0; i < 5; ++i)
        oo[i]->setText(q(u.o[i]));
    l_n->setText(q(u.l_n));
    g_n->setText(q(u.g_n));
    od->setText(q(u.od));
    nazwa->setText(q(u.nazwa));
    l_log->setText(q(u.l_log));
    g_log->setText(q(u.g_log));
    // A size outside 1..ROZMIARY_KOPERT leaves the radios as they are. For example, a stored 9
    // keeps whichever radio was already checked.
    if (u.rozmiar >= 1 && u.rozmiar <= ROZMIARY_KOPERT)
        rr[u.rozmiar - 1]->setChecked(true);
    logo->setChecked(u.logo);
    poziomo->setChecked(u.poziomo);
}

void Tkoperta_f::FormCreate()
{
    // Set first: every later read and write here, and the file dialogs, use it.
    koperta_folder = FolderDanych();
    const std::string& f = koperta_folder;

    // Starting from the controls keeps the sender and recipient lines the caller entered. The
    // size, the check boxes, the positions and the logo fields are reset before any record is
    // merged, so none of them carries over from an earlier opening.
    UstawieniaKoperty u = Ustawienia();
    u.rozmiar = 1;
    u.poziomo = false;
    u.logo = false;
    Panel3->hide();
    u.l = {};
    u.g = {};
    u.l_n.clear();
    u.g_n.clear();
    u.od.clear();
    u.nazwa.clear();
    u.l_log.clear();
    u.g_log.clear();
    // u is shown after each merge, so every later step sees the controls as merged so far.
    Pokaz(u);

    UtworzLogoJesliBrak(f);
    PodstawLogo(CzytajLogo(f), u);
    Pokaz(u);
    UtworzKoperteJesliBrak(f);
    PodstawKoperte(CzytajKoperte(f), u, false); // the caller's sender lines stay
    Pokaz(u);
    // Reads the picture named in nazwa, which the logo record put there through the Pokaz calls
    // above; this call must come after them.
    WczytajObrazek();
    UtworzFormeJesliBrak(f);
    PodstawForme(CzytajForme(f), u);
    Pokaz(u);
    UtworzOpcjeJesliBrak(f);
    PodstawOpcje(CzytajOpcje(f), u);
    Pokaz(u);
    // The size label is refreshed once, after the last record.
    OdswiezRozmiar();
    setWindowTitle(q(TYTUL_DOMYSLNY));
}

void Tkoperta_f::RadioButtonClick(int rozmiar)
{
    UstawieniaKoperty u = Ustawienia();
    u.rozmiar = rozmiar;
    // Only rozmiar is replaced, by the clicked size; the positions come from the edits as they
    // stand at the click.
    Label7->setText(q(TekstRozmiaru(u)));
}

void Tkoperta_f::OdswiezRozmiar() { Label7->setText(q(TekstRozmiaru(Ustawienia()))); }

void Tkoperta_f::WczytajObrazek()
{
    // Everything is cleared before the read, so an early return or an exception below leaves no
    // old picture behind and the logo box disabled.
    obrazek = QImage();
    obrazekBajty.clear();
    Image2->clear();
    Image3->clear();
    // Through the panel rule: the help panel may hold the box disabled
    // meanwhile, and gives it this state back when it closes.
    ui::setUsable(logo, false);

    // Without bytes the window keeps no picture and shows no message.
    std::optional<std::string> bajty = CzytajObrazek(s(nazwa->text()));
    if (!bajty)
        return;
    QByteArray dane(bajty->data(), static_cast<qsizetype>(bajty->size()));
    QBuffer bufor(&dane);
    QImageReader czytnik(&bufor);
    // Decoded at the size it is shown at: a picture of thousands of pixels
    // a side would otherwise hold hundreds of megabytes from every start.
    // The printout decodes the file's bytes at the size it prints them.
    const QSize rozmiar = czytnik.size();
    const QSize ramka = Image2->size();
    // The image only shrinks. For example, 4000×1000 into the 160×90 frame gives 160×40, while a
    // picture that already fits is decoded at its own size. expandedTo keeps each side at least 1
    // pixel.
    if (rozmiar.isValid() && (rozmiar.width() > ramka.width() || rozmiar.height() > ramka.height()))
        czytnik.setScaledSize(rozmiar.scaled(ramka, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage wczytany = czytnik.read();
    if (wczytany.isNull())
        throw std::runtime_error(s(czytnik.errorString()));
    obrazek = wczytany;
    // The original dimensions, not the decoded ones, place the logo when printing. If the reader
    // could not report a size in advance, the decoded size is used.
    rozmiarObrazka = rozmiar.isValid() ? rozmiar : wczytany.size();
    // Taken only after a successful decode, so the bytes always belong to the picture in obrazek.
    obrazekBajty = std::move(*bajty);
    const QPixmap p = QPixmap::fromImage(obrazek);
    Image2->setPixmap(p);
    Image3->setPixmap(p);
    ui::setUsable(logo, true);
}

namespace {

// The profile files' dialog, in the profiles' folder.
ui::FileDialogRequest prosbaProfilu()
{
    ui::FileDialogRequest prosba;
    prosba.filter = q(FILTR_PROFILI);
    // Reads the global koperta_folder, so it is meaningful only after FormCreate has set it.
    prosba.folder = q(FolderProfili(koperta_folder));
    prosba.defaultExtension = QStringLiteral("*.pro");
    return prosba;
}

} // namespace

void Tkoperta_f::SpeedButton2Click()
{
    ZapiszUstawieniaDomyslne(koperta_folder, Ustawienia());
    // Reloading after the save makes the preview match the file named in nazwa at that moment.
    WczytajObrazek();
}

void Tkoperta_f::SpeedButton12Click()
{
    // Declining leaves the window untouched.
    if (!ui::messages().question(QStringLiteral("Wczytać ustawienia domyślne ?")))
        return;
    UstawieniaKoperty u = Ustawienia();
    try {
        CzytajUstawieniaDomyslne(koperta_folder, u);
    } catch (...) {
        Pokaz(u); // what was read before the failure stays in the window
        // Rethrown after showing, so the error still reaches the handler's guard, while the
        // picture, the size label and the title are not refreshed.
        throw;
    }
    Pokaz(u);
    WczytajObrazek();
    OdswiezRozmiar();
    setWindowTitle(q(TYTUL_DOMYSLNY));
}

void Tkoperta_f::SpeedButton11Click()
{
    std::optional<QString> plik = ui::dialogs().saveFile(prosbaProfilu());
    // Cancelling the dialog writes nothing.
    if (!plik)
        return;
    ZapiszProfil(s(*plik), RekordProfilu(Ustawienia()));
}

void Tkoperta_f::SpeedButton10Click()
{
    std::optional<QString> plik = ui::dialogs().openFile(prosbaProfilu());
    if (!plik)
        return;
    UstawieniaKoperty u = Ustawienia();
    // If reading or merging throws, Pokaz and the title change are skipped, so the window keeps
    // its previous contents and caption.
    PodstawProfil(CzytajProfil(s(*plik)), u);
    Pokaz(u);
    WczytajObrazek();
    OdswiezRozmiar();
    setWindowTitle(q(TytulProfilu(s(*plik))));
}

void Tkoperta_f::SpeedButton6Click()
{
    ui::FileDialogRequest prosba;
    prosba.filter = q(FILTR_OBRAZKOW);
    prosba.folder = q(koperta_folder);
    prosba.defaultExtension = QStringLiteral("*.jpg");
    std::optional<QString> plik = ui::dialogs().openFile(prosba);
    if (!plik)
        return;
    // The chosen path is shown first and then loaded; a file that cannot be decoded throws after
    // the preview has been cleared.
    nazwa->setText(*plik);
    WczytajObrazek();
}

void Tkoperta_f::SpeedButton7Click()
{
    nazwa->clear();
    // The picture goes too: a detached logo is never printed, ticked or not.
    obrazek = QImage();
    obrazekBajty.clear();
    Image2->clear();
    Image3->clear();
    ui::setUsable(logo, false);
}

void Tkoperta_f::SpeedButton1Click()
{
    if (!ui::messages().question(QStringLiteral("Koniec pracy ?")))
        return;
    // The RekordFormy record is saved only after a yes, immediately before leave.
    ZapiszForme(koperta_folder, RekordFormy(Ustawienia()));
    leave();
}

std::optional<ObrazekKoperty> Tkoperta_f::LogoDoDruku() const
{
    // The decoded picture decides: bytes and size are set with it, so a null picture means there
    // is nothing to print.
    if (obrazek.isNull())
        return std::nullopt;
    return ObrazekKoperty{obrazekBajty, rozmiarObrazka.width(), rozmiarObrazka.height()};
}

void Tkoperta_f::SpeedButton4Click()
{
    // Cancelling the print dialog prints nothing.
    if (!ui::printDialog("Koperta"))
        return;
    // The logo goes along whenever a picture is loaded; whether it is ticked travels in
    // Ustawienia.
    DrukujKoperte(drukarka_, Ustawienia(), LogoDoDruku());
}

void Tkoperta_f::SpeedButton3Click() { font_f->ZapiszFonty(PLIK_FONTU_DRUKU); }

void Tkoperta_f::SpeedButton9Click()
{
    // The geometry is set again before each show; raise puts the panel above the controls it
    // covers.
    Panel3->setGeometry(93, 62, 636, 390);
    Panel3->show();
    Panel3->raise();
}

void Tkoperta_f::SpeedButton8Click() { Panel3->hide(); }

// Called by Timer1 every 100 ms.
void Tkoperta_f::Timer1Timer() { Label5->setText(q(platform::longTimeText())); }

} // namespace common
