/*
 * Runs the KP/KW cash-document window: a ten-row grid of texts and amounts, issuer and
 * counterparty blocks, number and suffix edits, total/cash/change edits, and buttons that save,
 * load, clear, insert fixed texts, edit the parties and print. FormCreate binds the window to one
 * kind's numbering file and shows that kind's next number, but it does so only once the global
 * kp_tryb is KP or KW. A 100 ms timer recomputes the total and the change from the grid and
 * reformats amounts when the current cell moves. Enter and leaving the cash edit reformat typed
 * figures in the same way. Printing first checks every figure, then prints inside PobierzNumer, so
 * the file's number advances only after a successful printout.
 */
#include "contractors/cash/kp_f.h"

#include "common/network/siec.h"
#include "common/notepad/logowania_f.h"
#include "common/numbers/number_text.h"
#include "contractors/cash/wydruk_kp.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "ui/dialogs.h"
#include "ui/grid.h"
#include "ui/guard.h"
#include "ui/keys.h"
#include "ui/launch.h"
#include "ui/messages.h"
#include "ui/panel_focus.h"
#include "ui/printer_canvas.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <optional>

namespace kasa {

// 0 means no kind has been chosen yet. FormCreate then stops after resetting the edits.
std::uint8_t kp_tryb = 0;
// 0 or 1, set in FormCreate from the administrator's file. SpeedButton15 refuses to save while it
// is 0.
std::uint8_t poziom_szefa = 0;
Tkp_f* kp_f = nullptr;

namespace {

constexpr int WIERSZE = WIERSZE_KP;

// An amount as the window writes it: 2 decimals, at least 8 characters.
QString kwota(double wartosc)
{
    return QString::fromStdString(numbers::formatNumber(wartosc, 8, 2));
}

// A typed figure: blanks around it ignored, empty 0; none when it is not a
// number.
std::optional<double> wartosc(const QString& tekst)
{
    return numbers::readTypedNumber(tekst.toStdString());
}

// Runs `krok`, which reads the typed figures; one that is not a number is
// told in an "Informacja" box and the rest of the action does not happen.
template <class Krok>
bool zLiczbami(Krok&& krok)
{
    // Returns false when a NieLiczba was caught and shown. Every caller then returns before doing
    // the rest of its action.
    return ui::informingOf<numbers::NieLiczba>(krok);
}

void ustaw(QLineEdit* e, const QString& tekst)
{
    // Setting text only on a change keeps the cursor and selection in place while the 100 ms timer
    // rewrites the same value again and again.
    if (e->text() != tekst)
        e->setText(tekst);
}

// Joined by newlines into the help memo. Several entries continue the sentence of the one before,
// and the empty entry gives a blank line.
const char* const POMOC[] = {
    "1. Możesz poprawić lub edytować dane wystawcy lub odbiorcy dokumentu. Uruchom przycisk Edycja.",
    "2. Wypełniając pola Tytułem, możesz informacje do poszczególnych pól wpisywać \"ręcznie\", ale możesz też wcześniej ",
    "przygotować zestaw stałych treści. Uruchom przycisk edytora treści i w powstałym okienku wpisz najczęściej występujące ",
    "treści, pamietając aby każda treść napisana została od nowego wiersza.",
    "3. Generując nowy dokument, zamiast ręcznego wpisywania treści w polach Tytułem, uruchom przycisk wstawiania stałej ",
    "treści i z powstałej listy wybierz właściwą. Aby zaniechać wstawiania, naciśnij klawisz ESC.",
    "4. Przygotowany dokument możesz zapisać. W przyszłości będzie można go wczytać bez konieczności redagowania go od ",
    "nowa. Tworzysz w ten sposób bibliotekę gotowych dokumentów.",
    "5. Przygotowując kolejny, nowy dokument, możesz wczytać zapamiętany wcześniej o ile jego treść jest identyczna.",
    "",
    "6. Aby zredagowany dokument wydrukować, należy nacisnąć klawisz druku, pamiętając że druk może być kolorowy lub ",
    "czarno-biały.",
    "7. Przed wydrukiem nie zapomnij o wpisaniu rozszerzenia numeratora ( np /2006). Raz wpisene rozszerzenie będzie ",
    "pamiętane.",
    "8. Wpisz numer kolejny dokumentu. Numer ten od tej pory będzie automatycznie zwiększany o jeden. Jeżeli dokument Kp ",
    "lub Kw był tworzony w pewnych sytuacjach poza programem, pamiętaj o wpisaniu poprawnego, aktualnego numeru.",
};

// Joined into the disabled Memo2 beside the print buttons.
const char* const MEMO2[] = {
    "Aby dokonać zmiany numeratora lub ",
    "rozszerzenia, wpisz nowe wartości a ",
    "nastepnie uruchom przycisk Zapisz ",
    "parametry Nowe wartości będą ",
    "obowiązywały podczas wydruku.",
};

QString linieTekstu(const char* const* linie, std::size_t ile)
{
    QStringList l;
    for (std::size_t i = 0; i < ile; ++i)
        l << QString::fromUtf8(linie[i]);
    // Each entry becomes its own paragraph of the memo.
    return l.join('\n');
}

} // namespace

// Builds every widget at a fixed position inside a fixed 640x600 window, then runs FormCreate.
Tkp_f::Tkp_f(QWidget* parent) : ToolWindow(parent)
{
    setObjectName("kp_f");
    setWindowTitle("Dokument KP/KW");
    setFixedSize(640, 600);

    auto etykieta = [](QWidget* rodzic, const char* nazwa, const QString& tekst, QRect g) {
        auto* l = new QLabel(tekst, rodzic);
        ui::nameControl(l, nazwa);
        l->setGeometry(g);
        return l;
    };
    auto pole = [](QWidget* rodzic, const char* nazwa, QRect g) {
        auto* e = new QLineEdit(rodzic);
        ui::nameControl(e, nazwa);
        e->setGeometry(g);
        return e;
    };
    auto przycisk = [](QWidget* rodzic, const char* nazwa, const char* tekst, QRect g) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
        ui::nameControl(b, nazwa);
        b->setGeometry(g);
        return b;
    };
    // Unlike the helpers above, these labels get no control name and always belong to the window
    // itself.
    auto podpis = [this](const char* tekst, QRect g) {
        auto* l = new QLabel(QString::fromUtf8(tekst), this);
        l->setGeometry(g);
        return l;
    };

    Panel1 = etykieta(this, "Panel1", "Dowód", {8, 8, 300, 28});
    QFont duza = Panel1->font();
    duza.setBold(true);
    // The title is bold and 1.4 times the default size.
    duza.setPointSizeF(duza.pointSizeF() * 1.4);
    Panel1->setFont(duza);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setAlignment(Qt::AlignCenter);

    numerkp = pole(this, "numerkp", {364, 10, 56, 22});
    // As the buddy, the label names the edit beside it.
    podpis("Numer", {320, 12, 44, 20})->setBuddy(numerkp);
    podpis("/", {424, 12, 8, 20});
    rozszerzeniekp = pole(this, "rozszerzeniekp", {434, 10, 76, 22});
    // Given its own accessible name because its only label is the "/" separator, which is not its
    // buddy.
    rozszerzeniekp->setAccessibleName("Rozszerzenie numeru");
    data = pole(this, "data", {546, 10, 88, 22});
    podpis("Data", {516, 12, 30, 20})->setBuddy(data);

    podpis("Wystawca :", {8, 42, 200, 18});
    auto* ramka1 = new QFrame(this);
    ramka1->setFrameShape(QFrame::Box);
    ramka1->setGeometry(8, 60, 250, 86);
    Label8 = etykieta(this, "Label8", "Od kogo :", {320, 42, 200, 18});
    auto* ramka2 = new QFrame(this);
    ramka2->setFrameShape(QFrame::Box);
    ramka2->setGeometry(320, 60, 250, 86);
    const char* wystawca[] = {"Label3", "Label4", "Label5", "Label6"};
    const char* strona[] = {"Label9", "Label10", "Label11", "Label12"};
    // Parallel to the name arrays: entry i of each becomes row i at y = 4 + 20*i, so row 3 sits at
    // y = 64 inside the 86-pixel frame.
    QLabel** w[] = {&Label3, &Label4, &Label5, &Label6};
    QLabel** s[] = {&Label9, &Label10, &Label11, &Label12};
    for (int i = 0; i < 4; ++i) {
        *w[i] = etykieta(ramka1, wystawca[i], {}, {6, 4 + 20 * i, 238, 18});
        *s[i] = etykieta(ramka2, strona[i], {}, {6, 4 + 20 * i, 238, 18});
    }
    SpeedButton7 = przycisk(this, "SpeedButton7", "Edytuj", {262, 60, 54, 24});
    SpeedButton8 = przycisk(this, "SpeedButton8", "Edytuj", {574, 60, 60, 24});
    // Two "Edytuj": each is read with the party it edits.
    SpeedButton7->setAccessibleName("Edytuj: Wystawca");
    SpeedButton8->setAccessibleName("Edytuj: Od kogo");

    podpis("Tytułem :", {8, 152, 200, 18});
    podpis("Kwota :", {470, 152, 100, 18});
    tabela = new QTableWidget(WIERSZE, 2, this);
    ui::nameControl(tabela, "tabela");
    // Ten rows of 24 pixels plus 4 for the frame, matching the section size set below.
    tabela->setGeometry(8, 170, 600, 10 * 24 + 4);
    // The labels above the columns, for the reader (the header itself is hidden).
    tabela->setHorizontalHeaderLabels({"Tytułem", "Kwota"});
    tabela->horizontalHeader()->hide();
    tabela->verticalHeader()->hide();
    tabela->verticalHeader()->setDefaultSectionSize(24);
    tabela->setColumnWidth(0, 460);
    tabela->setColumnWidth(1, 134);
    ui::tabsBetweenCells(tabela);
    tabela->setAccessibleName("Tytułem i kwota"); // its two column labels
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key starts editing, so the key filter below also sees keys typed into an open editor.
    tabela->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The amounts in a fixed-pitch face, so their points line up.
    QFont stala("Courier New");
    stala.setStyleHint(QFont::Monospace);
    // Every cell gets its item up front. komorka, Wyrownaj and ustawLinie call item(r, c)->text()
    // without a null check and rely on this.
    for (int r = 0; r < WIERSZE; ++r) {
        tabela->setItem(r, 0, new QTableWidgetItem);
        auto* k = new QTableWidgetItem;
        k->setFont(stala);
        tabela->setItem(r, 1, k);
    }
    // Keys typed inside a cell editor go to tabelaKeyPress through the delegate. Keys on the grid
    // itself reach it through the handler installed below.
    auto* delegat = new ui::CellEditDelegate(32767, [this](char32_t& k) { tabelaKeyPress(k); }, tabela);
    // Only column 1, the amounts, is right-aligned.
    delegat->alignRight({1});
    tabela->setItemDelegate(delegat);
    ui::installKeyHandler(tabela, [this](char32_t& k) { tabelaKeyPress(k); });
    tabela->setCurrentCell(0, 0);

    lista = new QListWidget(this);
    ui::nameControl(lista, "lista");
    lista->setAccessibleName("Wstaw treść"); // the button that shows it
    // Placed over the grid's text column and kept hidden until SpeedButton6 fills it.
    lista->setGeometry(8, 170, 460, 200);
    lista->hide();
    // The filter records the target row when the list is shown, and handles Escape.
    lista->installEventFilter(this);
    // A panel over the grid: it seals the cells under it, and the focus
    // goes back to the grid, on the cell the text is for.
    ui::panelOverWindow(lista, lista);
    ui::editsEntry(lista); // a text into the document's grid
    ui::givesFocusBackTo(lista, tabela);

    razem = pole(this, "razem", {474, 418, 134, 22});
    podpis("Razem", {420, 420, 50, 22})->setBuddy(razem);
    // Read-only because Timer1Timer writes the total.
    razem->setReadOnly(true);
    gotowka = pole(this, "gotowka", {474, 444, 134, 22});
    podpis("Gotówka", {420, 446, 54, 22})->setBuddy(gotowka);
    reszta = pole(this, "reszta", {474, 470, 134, 22});
    podpis("Reszta", {420, 472, 50, 22})->setBuddy(reszta);
    for (QLineEdit* e : {razem, gotowka, reszta}) {
        e->setFont(stala);
        e->setAlignment(Qt::AlignRight);
    }
    ui::installKeyHandler(gotowka, [this](char32_t& k) { gotowkaKeyPress(k); });
    // The filter turns losing focus into gotowkaExit.
    gotowka->installEventFilter(this);

    podpis("Wydruk dokumentu", {8, 420, 140, 18});
    // Timer1Timer copies this choice into druk_kolor every tick, and printing reads druk_kolor.
    k1 = new QRadioButton("Czarny", this);
    ui::nameControl(k1, "k1");
    k1->setGeometry(8, 440, 80, 20);
    k2 = new QRadioButton("Kolor", this);
    ui::nameControl(k2, "k2");
    k2->setGeometry(90, 440, 80, 20);

    Memo2 = new QPlainTextEdit(this);
    ui::nameControl(Memo2, "Memo2");
    Memo2->setGeometry(176, 418, 240, 112);
    QFont mala = Memo2->font();
    mala.setPointSizeF(mala.pointSizeF() * 0.85);
    Memo2->setFont(mala);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wrapped at the box's width (no line needs it), so each line centres
    // in the box rather than under the longest line.
    Memo2->setPlainText(linieTekstu(MEMO2, std::size(MEMO2)));
    // Disabled, so the hint text cannot be edited or focused.
    Memo2->setEnabled(false);
    // A plain memo lays its lines out by the document's text option, not by
    // the blocks' formats.
    QTextOption srodek = Memo2->document()->defaultTextOption();
    srodek.setAlignment(Qt::AlignHCenter);
    Memo2->document()->setDefaultTextOption(srodek);

    SpeedButton13 = przycisk(this, "SpeedButton13", "Drukuj dokument", {8, 470, 160, 26});
    SpeedButton15 = przycisk(this, "SpeedButton15", "Zapisz parametry", {8, 500, 160, 26});
    SpeedButton3 = przycisk(this, "SpeedButton3", "Zapisz dokument", {8, 540, 120, 26});
    SpeedButton4 = przycisk(this, "SpeedButton4", "Czytaj dokument", {132, 540, 120, 26});
    SpeedButton5 = przycisk(this, "SpeedButton5", "Edytor treści", {256, 540, 120, 26});
    SpeedButton6 = przycisk(this, "SpeedButton6", "Wstaw treść", {380, 540, 120, 26});
    SpeedButton14 = przycisk(this, "SpeedButton14", "Wyczyść dokument", {504, 540, 128, 26});
    SpeedButton2 = przycisk(this, "SpeedButton2", "Kalkulator", {8, 570, 120, 26});
    SpeedButton11 = przycisk(this, "SpeedButton11", "Pomoc", {132, 570, 120, 26});
    SpeedButton1 = przycisk(this, "SpeedButton1", "Powrót", {512, 570, 120, 26});

    Panel2 = new QFrame(this);
    ui::panelOverWindow(Panel2);
    ui::editsEntry(Panel2); // the document's parties
    ui::nameControl(Panel2, "Panel2");
    static_cast<QFrame*>(Panel2)->setFrameShape(QFrame::Panel);
    Panel2->setAutoFillBackground(true);
    // Label21 is filled by SpeedButton7 or SpeedButton8 with the party being edited.
    Label20 = etykieta(Panel2, "Label20", "Edycja danych", {12, 8, 300, 20});
    Label21 = etykieta(Panel2, "Label21", {}, {12, 32, 300, 20});
    // The four edits mirror the four label lines of whichever party opened the panel.
    QLineEdit** p[] = {&pole1, &pole2, &pole3, &pole4};
    const char* nazwyPol[] = {"pole1", "pole2", "pole3", "pole4"};
    for (int i = 0; i < 4; ++i) {
        *p[i] = pole(Panel2, nazwyPol[i], {12, 60 + 34 * i, 388, 24});
        (*p[i])->setAccessibleName(QString("Edycja danych, wiersz %1").arg(i + 1));
    }
    SpeedButton9 = przycisk(Panel2, "SpeedButton9", "Wstaw", {12, 220, 120, 28});
    SpeedButton10 = przycisk(Panel2, "SpeedButton10", "Zaniechaj", {280, 220, 120, 28});
    // Escape on the panel acts as Zaniechaj and closes it without copying anything.
    ui::cancelsOnEscape(Panel2, SpeedButton10);
    Panel2->hide();

    Panel3 = new QFrame(this);
    ui::panelOverWindow(Panel3);
    ui::nameControl(Panel3, "Panel3");
    static_cast<QFrame*>(Panel3)->setFrameShape(QFrame::Panel);
    Panel3->setAutoFillBackground(true);
    Memo1 = new QPlainTextEdit(Panel3);
    ui::nameControl(Memo1, "Memo1");
    Memo1->setAccessibleName("Pomoc");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(linieTekstu(POMOC, std::size(POMOC)));
    // Its lines are long and the panel's width is fixed: a smaller,
    // narrower face keeps each on one line.
    QFont waska = Memo1->font();
    // 0.8 times the default size, semi-condensed.
    waska.setPointSizeF(waska.pointSizeF() * 0.8);
    waska.setStretch(QFont::SemiCondensed);
    Memo1->setFont(waska);
    Memo1->setGeometry(8, 8, 597, 240);
    SpeedButton12 = przycisk(Panel3, "SpeedButton12", "Koniec pomocy", {480, 256, 125, 28});
    Panel3->hide();
    for (QWidget* b : {SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton11})
        ui::opensPanel(b);
    for (QWidget* b : {SpeedButton1, SpeedButton3, SpeedButton14, SpeedButton15})
        ui::noFocusBack(b);

    // Wraps each member handler in connectGuarded, so every button goes through the same guard.
    auto polacz = [this](QPushButton* b, void (Tkp_f::*h)()) {
        ui::connectGuarded(b, &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    polacz(SpeedButton1, &Tkp_f::SpeedButton1Click);
    polacz(SpeedButton2, &Tkp_f::SpeedButton2Click);
    polacz(SpeedButton3, &Tkp_f::SpeedButton3Click);
    polacz(SpeedButton4, &Tkp_f::SpeedButton4Click);
    polacz(SpeedButton5, &Tkp_f::SpeedButton5Click);
    polacz(SpeedButton6, &Tkp_f::SpeedButton6Click);
    polacz(SpeedButton7, &Tkp_f::SpeedButton7Click);
    polacz(SpeedButton8, &Tkp_f::SpeedButton8Click);
    polacz(SpeedButton9, &Tkp_f::SpeedButton9Click);
    polacz(SpeedButton10, &Tkp_f::SpeedButton10Click);
    polacz(SpeedButton11, &Tkp_f::SpeedButton11Click);
    polacz(SpeedButton12, &Tkp_f::SpeedButton12Click);
    polacz(SpeedButton13, &Tkp_f::SpeedButton13Click);
    polacz(SpeedButton14, &Tkp_f::SpeedButton14Click);
    polacz(SpeedButton15, &Tkp_f::SpeedButton15Click);
    // The list's double click and its Enter key both end in listaDblClick.
    ui::connectGuarded(lista, &QListWidget::itemDoubleClicked, this, [this] { listaDblClick(); });
    // Enter chooses the line as the double click does.
    ui::installKeyHandler(lista, [this](char32_t& k) {
        if (k == U'\r') {
            // Clearing the key consumes it, so Enter goes no further.
            k = 0;
            listaDblClick();
        }
    });

    // The timer runs from creation on, also while the window is hidden.
    Timer1 = new QTimer(this);
    // The timer fires every 100 ms.
    Timer1->setInterval(100);
    ui::connectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();

    // At construction kp_tryb is normally still 0, so FormCreate only resets the edits and the
    // colour choice.
    ui::guarded([this] { FormCreate(); });
}

void Tkp_f::FormCreate()
{
    // The data folder from the network setting, so every computer using it shares the numbering
    // files.
    kp_folder = common::FolderDanych();
    // Reset before the early return, so a window without a kind never keeps an earlier boss level.
    poziom_szefa = 0;
    for (QLineEdit* e : {pole1, pole2, pole3, pole4})
        e->clear();
    k1->setChecked(true);
    k2->setChecked(false);
    if (kp_tryb != KP && kp_tryb != KW)
        return; // program start: no kind yet
    const bool kp = kp_tryb == KP;
    Panel1->setText(kp ? "Dowód wpłaty" : "Dowód wypłaty");
    setWindowTitle(kp ? "Dokument Kp" : "Dokument Kw");
    Label8->setText(kp ? "Od kogo" : "Komu");
    // Keeps the second Edytuj button's spoken name in line with its label, for example "Edytuj:
    // Komu" for KW.
    SpeedButton8->setAccessibleName("Edytuj: " + Label8->text());
    kp_plik_numeru = PlikNumeru(kp_folder, kp_tryb);
    poziom_szefa = CzytajPoziomSzefa(kp_folder);
    // Has to come before the read below, which expects record 0 to exist.
    UtworzNumeracjeJesliBrak(kp_folder, kp_plik_numeru);
    // What this kind's next printout will take, never the number another
    // kind or an earlier opening left on screen.
    const Tnumer_kpkw_rec nastepny = CzytajNumer(kp_plik_numeru);
    numerkp->setText(QString::number(nastepny.numer));
    rozszerzeniekp->setText(QString::fromStdString(nastepny.rozszerzenie.get()));
    // Restarted in case the timer was stopped.
    if (!Timer1->isActive())
        Timer1->start();
    razem->clear();
    // The date field starts as today's short date and can be edited before printing.
    data->setText(QString::fromStdString(platform::shortDateText()));
}

void Tkp_f::Timer1Timer()
{
    // Saving the number needs some text in the number edit.
    ui::setUsable(SpeedButton15, !numerkp->text().isEmpty());
    druk_kolor = k2->isChecked() ? 1 : 0;
    // A change of current column or row calls Wyrownaj, so an amount is written with 2 decimals
    // once the user moves off it.
    const int kolumna = tabela->currentColumn();
    if (kolumna != ostatnia_kolumna_) {
        Wyrownaj();
        ostatnia_kolumna_ = kolumna;
    }
    const int wiersz = tabela->currentRow();
    if (wiersz != ostatni_wiersz_) {
        Wyrownaj();
        ostatni_wiersz_ = wiersz;
    }
    try {
        // Throws at the first amount that is not a number, so the total is never computed from a
        // partial sum.
        const double suma = SumaKwot(linie());
        ustaw(razem, kwota(suma));
        // While the cash edit is empty, the change edit is left as it was.
        if (!gotowka->text().isEmpty()) {
            const std::optional<double> g = wartosc(gotowka->text());
            // Example: a total of 120 and cash of "200" give 80.00; cash that is not a number
            // clears the change.
            ustaw(reszta, g ? kwota(*g - suma) : QString());
        }
    } catch (const numbers::NieLiczba&) {
        // Never counted as 0: no total and no change while it stands.
        ustaw(razem, {});
        ustaw(reszta, {});
    }
}

// The results are discarded: only the exceptions matter. The amounts are checked first, then the
// cash.
void Tkp_f::sprawdzLiczby() const
{
    SumaKwot(linie());
    numbers::typedNumber(gotowka->text().toStdString(), POLE_GOTOWKA);
}

void Tkp_f::Wyrownaj()
{
    for (int r = 0; r < WIERSZE; ++r) {
        const std::optional<double> v = wartosc(komorka(1, r));
        // Empty cells, zeros and text that is not a number stay as typed. Example: "5" becomes the
        // formatted 5.00, while "0" stays "0".
        if (v && *v != 0) {
            const QString t = kwota(*v);
            if (tabela->item(r, 1)->text() != t)
                tabela->item(r, 1)->setText(t);
        }
    }
}

void Tkp_f::tabelaKeyPress(char32_t& key)
{
    // Only in the amount column: a comma becomes a point, and any key other than a digit, a point,
    // backspace (8) or Enter (13) is cleared and so swallowed.
    if (tabela->currentColumn() == 1) {
        if (key == U',')
            key = U'.';
        if (!((key >= U'0' && key <= U'9') || key == U'.' || key == 8 || key == 13))
            key = 0;
    }
    // Enter in either column checks every figure, reformats the cash and realigns the amounts.
    if (key == 13) {
        // The cell being typed in counts as it stands.
        ui::commitOpenEditor(tabela);
        zLiczbami([this] {
            sprawdzLiczby();
            // The dereference relies on sprawdzLiczby having just accepted this same cash text.
            gotowka->setText(kwota(*wartosc(gotowka->text())));
            Wyrownaj();
        });
    }
}

void Tkp_f::gotowkaKeyPress(char32_t& key)
{
    // The comma is mapped but not swallowed: other keys still reach the cash edit unchanged.
    if (key == U',')
        key = static_cast<char32_t>(numbers::commaToPoint(','));
    if (key == 13)
        zLiczbami([this] {
            // Example: "50" becomes 50.00; text that is not a number is reported, naming the
            // Gotówka field.
            gotowka->setText(kwota(numbers::typedNumber(gotowka->text().toStdString(), POLE_GOTOWKA)));
        });
}

// Leaving the cash edit writes a number as an amount; any other text stays
// as typed (Enter and the printout say what is wrong with it).
void Tkp_f::gotowkaExit()
{
    if (const std::optional<double> g = wartosc(gotowka->text()))
        gotowka->setText(kwota(*g));
}

void Tkp_f::SpeedButton6Click()
{
    // When the fixed-texts file is missing, nothing is shown.
    const auto tresci = CzytajTresci(PlikTresci(kp_folder, kp_tryb));
    if (!tresci)
        return;
    // Showing the list first lets the filter record the grid's current row before the list is
    // filled.
    lista->show();
    lista->raise();
    lista->clear();
    for (const std::string& t : *tresci)
        lista->addItem(QString::fromStdString(t));
    lista->setFocus();
}

void Tkp_f::listaDblClick()
{
    QListWidgetItem* wybrana = lista->currentItem();
    // wiersz_tresci_ is -1 when the grid had no current row at show time; the text is then dropped
    // and the list just closes.
    if (wybrana && wiersz_tresci_ >= 0)
        tabela->item(wiersz_tresci_, 0)->setText(wybrana->text());
    zamknijListe();
}

void Tkp_f::zamknijListe()
{
    lista->hide();
    // Focus and the current cell return to the row the text was meant for.
    if (wiersz_tresci_ >= 0)
        tabela->setCurrentCell(wiersz_tresci_, 0);
}

void Tkp_f::listaKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        zamknijListe();
}

void Tkp_f::SpeedButton5Click()
{
    // Any kind other than KW opens the KP texts, matching PlikTresci.
    common::otworzNotatnik(kp_tryb == KW ? common::NOTATNIK_TRESC_KW : common::NOTATNIK_TRESC_KP);
}

void Tkp_f::pokazPanelStron()
{
    Panel2->setGeometry(96, 56, 413, 273);
    Panel2->show();
    Panel2->raise();
}

void Tkp_f::SpeedButton7Click()
{
    // 1 tells SpeedButton9 to copy the edits back into the issuer's labels.
    cel_panelu_ = 1;
    QLineEdit* p[] = {pole1, pole2, pole3, pole4};
    QLabel* l[] = {Label3, Label4, Label5, Label6};
    for (int i = 0; i < 4; ++i)
        p[i]->setText(l[i]->text());
    Label21->setText("Kto");
    pokazPanelStron();
}

void Tkp_f::SpeedButton8Click()
{
    // 2 tells SpeedButton9 to copy the edits back into the counterparty's labels.
    cel_panelu_ = 2;
    QLineEdit* p[] = {pole1, pole2, pole3, pole4};
    QLabel* l[] = {Label9, Label10, Label11, Label12};
    for (int i = 0; i < 4; ++i)
        p[i]->setText(l[i]->text());
    Label21->setText("Komu/Od kogo");
    pokazPanelStron();
}

void Tkp_f::SpeedButton9Click()
{
    QLineEdit* p[] = {pole1, pole2, pole3, pole4};
    QLabel* wystawca[] = {Label3, Label4, Label5, Label6};
    QLabel* strona[] = {Label9, Label10, Label11, Label12};
    // Any other cel_panelu_ copies nothing, and the panel still closes.
    for (int i = 0; i < 4; ++i) {
        if (cel_panelu_ == 1)
            wystawca[i]->setText(p[i]->text());
        else if (cel_panelu_ == 2)
            strona[i]->setText(p[i]->text());
    }
    Panel2->hide();
}

void Tkp_f::SpeedButton10Click() { Panel2->hide(); }

void Tkp_f::SpeedButton11Click()
{
    Panel3->setGeometry(8, 8, 613, 293);
    Panel3->show();
    Panel3->raise();
}

void Tkp_f::SpeedButton12Click() { Panel3->hide(); }

void Tkp_f::SpeedButton14Click()
{
    // The open editor is committed first, so its text cannot be written back into a cell after the
    // clearing.
    ui::commitOpenEditor(tabela);
    for (int r = 0; r < WIERSZE; ++r)
        for (int c = 0; c < 2; ++c)
            tabela->item(r, c)->setText({});
}

namespace {

ui::FileDialogRequest dialogDokumentow()
{
    ui::FileDialogRequest r;
    r.filter = "Dokumenty Kp i Kw|*.kpw";
    r.folder = "Dokumenty";
    // Together with the filter and folder above, this makes the dialog offer .kpw files in the
    // Dokumenty folder.
    r.defaultExtension = "*.kpw";
    return r;
}

} // namespace

void Tkp_f::SpeedButton3Click()
{
    // An amount that is not a number is not saved as one.
    ui::commitOpenEditor(tabela);
    // Only the amounts are checked here: the cash edit is not part of the saved document.
    if (!zLiczbami([this] { SumaKwot(linie()); }))
        return;
    const auto nazwa = ui::dialogs().saveFile(dialogDokumentow());
    // Cancelling the dialog or giving an empty name saves nothing.
    if (!nazwa || nazwa->isEmpty())
        return;
    ZapiszDokument(nazwa->toStdString(), linie());
}

void Tkp_f::SpeedButton4Click()
{
    const auto nazwa = ui::dialogs().openFile(dialogDokumentow());
    // A path with no directory entry is ignored without a message.
    if (!nazwa || nazwa->isEmpty() || !platform::entryExists(nazwa->toStdString()))
        return;
    const LinieDokumentu l = CzytajDokument(nazwa->toStdString());
    // Committed before the load, so the cell being edited ends up with the loaded text.
    ui::commitOpenEditor(tabela);
    ustawLinie(l);
}

void Tkp_f::SpeedButton2Click() { ui::launch("calc.exe"); }

void Tkp_f::SpeedButton1Click()
{
    leave();
}

void Tkp_f::SpeedButton13Click()
{
    // What was typed last counts, in the total too. A figure that is not a
    // number stops the printout before the dialog: nothing is printed and
    // no number is used.
    ui::commitOpenEditor(tabela);
    // Both the amounts and the cash must be numbers before anything else happens.
    if (!zLiczbami([this] { sprawdzLiczby(); }))
        return;
    // Cancelling the print dialog also uses no number.
    if (!ui::printDialog(QString::fromStdString(NazwaWydrukuKp(kp_tryb, kp_plik_numeru))))
        return;
    // Run once by hand so the total copied below matches the grid as it stands now.
    Timer1Timer();

    DokumentKp dok;
    dok.tryb = kp_tryb;
    dok.kolor = druk_kolor == 1;
    dok.data = data->text().toStdString();
    QLabel* w[] = {Label3, Label4, Label5, Label6};
    QLabel* s[] = {Label9, Label10, Label11, Label12};
    for (int i = 0; i < 4; ++i) {
        dok.wystawca[i] = w[i]->text().toStdString();
        dok.strona[i] = s[i]->text().toStdString();
    }
    dok.linie = linie();
    dok.razem = razem->text().toStdString();
    // The number is the file's, whatever was typed in its place; it is used
    // up only once the document has reached the printer.
    PobierzNumer(kp_folder, kp_plik_numeru, [&](const Tnumer_kpkw_rec& numer) {
        numerkp->setText(QString::number(numer.numer));
        rozszerzeniekp->setText(QString::fromStdString(numer.rozszerzenie.get()));
        dok.numer = numerkp->text().toStdString();
        dok.rozszerzenie = rozszerzeniekp->text().toStdString();
        DrukujDokumentKp(drukarka_, dok);
    });
}

void Tkp_f::SpeedButton15Click()
{
    // Refused at level 0, before the number is even checked.
    if (poziom_szefa == 0) {
        ui::messages().information(QString::fromUtf8(BRAK_UPRAWNIEN));
        return;
    }
    // Example: " +12 " gives 12, while "12.5" or an empty edit gets the message.
    const auto numer = CzytajLiczbeCalkowita(numerkp->text().toStdString());
    if (!numer) {
        ui::messages().information("Numer dokumentu musi być liczbą całkowitą.");
        return;
    }
    // The suffix is cut to 10 characters in the file, while the edit keeps what was typed.
    ZapiszNumer(kp_folder, kp_plik_numeru, *numer, rozszerzeniekp->text().toStdString());
}

QString Tkp_f::komorka(int kolumna, int wiersz) const
{
    // The arguments are column first, then row, the reverse of QTableWidget::item.
    return tabela->item(wiersz, kolumna)->text();
}

LinieDokumentu Tkp_f::linie() const
{
    LinieDokumentu l;
    for (int r = 0; r < WIERSZE; ++r) {
        l.tytulem[r] = komorka(0, r).toStdString();
        l.kwota[r] = komorka(1, r).toStdString();
    }
    return l;
}

void Tkp_f::ustawLinie(const LinieDokumentu& l)
{
    for (int r = 0; r < WIERSZE; ++r) {
        tabela->item(r, 0)->setText(QString::fromStdString(l.tytulem[r]));
        tabela->item(r, 1)->setText(QString::fromStdString(l.kwota[r]));
    }
}

bool Tkp_f::eventFilter(QObject* watched, QEvent* event)
{
    // Losing focus is not consumed: it also goes on to the base filter.
    if (watched == gotowka && event->type() == QEvent::FocusOut)
        ui::guarded([this] { gotowkaExit(); });
    // The row the text goes into, whatever cell the grid's keys reach while
    // the list is open.
    if (watched == lista && event->type() == QEvent::Show)
        wiersz_tresci_ = tabela->currentRow();
    // Escape on the list is consumed so it only closes the list. Other keys go on to the base
    // filter and the list's own handler.
    if (watched == lista && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            ui::guarded([this, key] { listaKeyDown(key); });
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

} // namespace kasa
