#pragma once
// The register window: the controls and handlers that every register's main
// window shares, written once as the customer register runs them. A register
// derives from it (through OknoAdresowe for the address record), supplies its
// record routines, and fills the variation points below.
//
// Handler implementations are split by concern, so they can grow apart:
//   okno_budowa.cpp  the shared controls and menus
//   okno_start.cpp   start-up steps shared by every register
//   okno_lista.cpp   list build, selection, views, navigation, hint
//   okno_opis.cpp    the description window
//   okno_stan.cpp    timer, clock modes, list font, category window, exit
//   okno_uruchamianie.cpp  programs started from the window
//   okno_filtr.cpp   the filter panel's handlers and the list search
//   okno_zapis.cpp   save, add and abandon, delete, remember and insert
//   okno_wydruki.cpp the list printouts and the definable printout's panel
//   (sort goes into a file of its own beside these.)
#include "register/filtr.h"
#include "register/model_listy.h"
#include "register/rejestr.h"
#include "register/stan.h"
#include "register/wydruki.h"

#include "ui/tool_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rejestr {

// Gives a control its designer name, as objectName and as its accessible
// description, and returns it.
template <class W>
W* nazwany(W* w, const QString& nazwa)
{
    ui::nameControl(w, nazwa.toUtf8().constData());
    return w;
}

// What a "?" button beside a date field is read as: it writes today's date
// into the field labelled `pole`.
inline QString wpiszDzisiaj(const QString& pole) { return QStringLiteral("Wpisz dzisiejszą datę w pole %1").arg(pole); }

// A group box of category or group check boxes ("k1".."k20" and the like)
// in two columns of ten. Each caption is a name of up to 15 characters,
// shown whole in a slightly smaller face.
QGroupBox* ramkaFlag(QWidget* rodzic, const char* tytul, QCheckBox** boxy, std::size_t ile, const char* przedrostek);

// Designer names of the controls whose names differ between the registers
// (the contractor register's speed buttons, its clock label).
struct NazwyKontrolek {
    std::array<QString, 4> nawigacja{"Button5", "Button6", "Button7", "Button8"};
    QString opis = "BitBtn1";
    QString zapisz = "BitBtn2";
    QString dodaj = "BitBtn3";
    QString usun = "BitBtn4";
    QString szukaj = "BitBtn5";
    QString zegar = "Panel4";
    // Captions of the view items by view number (l1, l4, l2, l3, l5).
    std::array<QString, 5> widoki{"Nazwa", "Nazwa i kod", "Kod i nazwa", "Nazwa i telefon", "Nazwa i E-mail"};
    // Description window: its title and its closing button.
    QString opis_tytul = "Opis firmy";
    QString opis_zamknij = "BitBtn9";
    QString opis_zamknij_podpis = "Powrót";
    // What a reader calls the list of entries.
    QString lista = "Lista firm";
};

class OknoRejestru : public QMainWindow {
public:
    // The client area has the register's fixed size.
    OknoRejestru(const RodzajRejestru& rodzaj, QSize klient, const NazwyKontrolek& nazwy = {});
    ~OknoRejestru() override;

    // The register's files and state variables; `stan.rekord` is the loaded entry.
    Rejestr stan;
    // The lines of the last build.
    LinieListy linie;

    // Shared controls, under the customer register's designer names.
    QWidget* klient = nullptr; // the client area: panels are placed in it at their coordinates
    QFrame* Panel1 = nullptr;  // list panel
    QFrame* Panel2 = nullptr;  // entry panel (filled by the register)
    QLabel* Label8 = nullptr;  // the list's title
    ListaRejestru* lista = nullptr;
    ModelListy* model = nullptr;
    QLineEdit* id = nullptr;   // the entry's ID, read-only
    QLineEdit* coszukac = nullptr;
    QToolButton* SpeedButton1 = nullptr; // "Enter" beside the search edit
    QPushButton* Button5 = nullptr;      // "<<"
    QPushButton* Button6 = nullptr;      // "<"
    QPushButton* Button7 = nullptr;      // ">"
    QPushButton* Button8 = nullptr;      // ">>"
    QPushButton* BitBtn1 = nullptr;      // description
    QPushButton* BitBtn2 = nullptr;      // "&Zapisz"
    QPushButton* BitBtn3 = nullptr;      // the add button
    QPushButton* BitBtn4 = nullptr;      // "Usuń z listy"
    QPushButton* BitBtn5 = nullptr;      // "Szukaj"
    QLabel* Panel4 = nullptr;            // the clock
    QTimer* Timer1 = nullptr;

    QMenu* m1 = nullptr; // "&Baza"
    QMenu* m2 = nullptr; // "&Edycja"
    QMenu* m3 = nullptr; // "&Widok"
    QMenu* m4 = nullptr; // "Wyd&ruki"
    QMenu* m5 = nullptr; // "&Dodatki"
    QMenu* so = nullptr; // "Sortowanie wpisów"
    QMenu* sort0 = nullptr;
    QAction *s1 = nullptr, *s2 = nullptr, *s3 = nullptr, *s4 = nullptr;
    QAction *sort1 = nullptr, *sort2 = nullptr;
    QAction* Wyjciezprogramu1 = nullptr;
    QAction *e1 = nullptr, *e2 = nullptr;
    QAction *l1 = nullptr, *l2 = nullptr, *l3 = nullptr, *l4 = nullptr, *l5 = nullptr;
    QAction *d1 = nullptr, *d2 = nullptr;
    QAction* Dopasujczionklisty1 = nullptr;
    QAction* Definiowanienazwkategorii1 = nullptr;

    // The filter panel (hidden until "Szukaj"): the parts every register
    // shares. A register puts its text criteria into `ukladKryteriow` (left)
    // and its further options into `opcjeFiltra` (right, above the dates);
    // a note goes into `uwagiFiltra`, under the category boxes.
    QFrame* Panel12 = nullptr;
    QGridLayout* ukladKryteriow = nullptr;
    QVBoxLayout* opcjeFiltra = nullptr;
    QVBoxLayout* uwagiFiltra = nullptr;
    QGridLayout* ukladDat = nullptr; // rows: da1 and da2, "Od", "Do"; column 2 free
    QRadioButton *da1 = nullptr, *da2 = nullptr;
    QLineEdit *oddaty = nullptr, *dodaty = nullptr;
    // The date test's frame and the labels of its two edits (the contractor
    // register gives them its own names and captions, and hides the labels
    // with the edits while the test is off).
    QGroupBox* ramkaDat = nullptr;
    QLabel *etykietaOd = nullptr, *etykietaDo = nullptr;
    std::array<QCheckBox*, LICZBA_FLAG> kat{};     // kat1 to kat20
    std::array<QCheckBox*, LICZBA_FLAG - 1> zaw{}; // zaw1 to zaw19
    QPushButton* BitBtn10 = nullptr; // "Buduj listę przefiltrowaną"
    QPushButton* BitBtn11 = nullptr; // "Buduj listę bez filtrów"

    // The register's text criteria in the order of its SprKlucz.
    virtual std::vector<QLineEdit*> kryteria() const { return {}; }

    // Programs started from the window (okno_uruchamianie.cpp).
    QAction* Notatnik1 = nullptr; // "&Notatnik" in "&Dodatki"
    // Starts the desktop's text editor, without a file.
    void Notatnik1Click();

    // The record routines of the register's record type.
    virtual void PodstawDoFormatki() = 0;
    virtual void PodstawDoPliku() = 0;
    virtual void CzyscPola() = 0;
    virtual void Wyswietl() = 0;

    // List (okno_lista.cpp).
    void BudujListe();
    // The record tests the list shown was built with: none after a build
    // without them (a full build, or any later build in the selection
    // state), so a printout tells only what the listed entries passed.
    const FiltrRekordow* filtrListy() const { return filtr_listy_.get(); }
    void listaClick();
    void listaKeyPress(int klawisz);
    void l1Click();
    void l2Click();
    void l3Click();
    void l4Click();
    void l5Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void listaMouseDown();
    void listaMouseUp();
    QLabel* podpowiedz = nullptr; // the list hint, while a mouse button is held on the list

    // Selected line, -1 for none; selecting a line from code loads nothing.
    int wybranaLinia() const;
    void zaznaczLinie(int wiersz);

    // Add mode ends: tryb_dodawania := 0 and the add button reads "Dodaj wpis".
    void zakonczDodawanie();

    // Description window (okno_opis.cpp): a hidden panel over the window.
    QFrame* Panel11 = nullptr;
    QLabel* Label23 = nullptr;       // the title
    QLabel* Label33 = nullptr;       // the entry's first name line
    QLabel* Label34 = nullptr;       // the entry's code
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn9 = nullptr;  // "Powrót"
    // Where the panel is placed when it opens (left, top, width, height).
    QRect miejsce_opisu{5, 8, 981, 639};
    void BitBtn1Click();
    void BitBtn9Click();
    // The description file, fixed when the window opened; "Powrót" writes
    // there even if another entry was loaded meanwhile. None while closed.
    const std::optional<std::string>& plikOpisu() const { return plik_opisu_; }

    // Physical sort of the data file (okno_sort.cpp).
    void s1Click();
    void s2Click();
    void s3Click();
    void s4Click();
    void sort1Click();
    void sort2Click();
    void polaczSortowanie();
    void wybierzPoleSortowania(int pole, QAction* pozycja);
    void sortuj(bool malejaco);

    // Saving, adding and deleting (okno_zapis.cpp).
    void BitBtn2Click(); // "&Zapisz"
    void BitBtn3Click(); // "Dodaj &pozycję" / "Zaniechaj"
    void BitBtn4Click(); // "Usuń z listy"
    void e1Click();      // "Zapamiętaj wpis"
    void e2Click();      // "Wstaw wpis"
    // The record routine that stamps the modification date into `stan.rekord`.
    virtual void ustawDateModyfikacji(const std::string& tekst) = 0;
    // Today as stored in `datamodyfikacji` on saving, and as the date button
    // puts it into the date edit: the system's short date format here; the
    // contractor register uses year-month-day for both, the invoice register
    // for the date button.
    virtual std::string tekstDatyModyfikacji() const;
    virtual std::string tekstDatyPrzycisku() const;

    // Start-up steps every register shares (okno_start.cpp).
    // The list font from font_dane (colour, face, size, style).
    void czcionkaListyZFontDane();
    // The list and its lines emptied.
    void wyczyscListe();
    // The defaults of the window, the missing files created, the names read,
    // the list built and its first entry shown; the register's own steps
    // come through the hooks below.
    void Inicjacja();
    // Captions of the filter's boxes (and, through podpisyKategoriiWpisu,
    // the entry's) from kat_dane.
    void podpisyKategoriiZKatDane();

    // Filter and search (okno_filtr.cpp): the filter panel's handlers.
    void BitBtn5Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void coszukacKeyPress(int klawisz);
    void SpeedButton1Click();
    // Enables or disables the main panels and buttons (the list and entry
    // panels, navigation, the five buttons under the entry, and the
    // register's own extras): a hidden panel disables them while it is open.
    void ustawKontrolkiGlowne(bool wlaczone);

    // List printouts (okno_wydruki.cpp): the two items of "Wyd&ruki" and the
    // definable printout's set-up panel Panel22. The layouts are the
    // register's WydrukiRejestru (register/wydruki.h).
    QAction* Wydrukaktualnejlisty1 = nullptr;   // "Wydruk szczegółowy listy"
    QAction* Wydrukuproszczonylisty1 = nullptr; // "Wydruk definiowalny"
    QFrame* Panel22 = nullptr;                  // "Definiowanie wydruków"
    std::array<QComboBox*, 6> pole{};           // pole1 to pole6
    QLineEdit* tytul = nullptr;
    QRadioButton* dr1 = nullptr;                // "wiersz 3-linijkowy"
    QRadioButton* dr2 = nullptr;                // "wiersz 1-linijkowy"
    QPushButton* SpeedButton13 = nullptr;       // "Rozpocznij wydruk"
    QPushButton* SpeedButton14 = nullptr;       // "Zaniechaj wydruku"
    std::array<QLabel*, 8> instrukcje_wydruku{}; // the numbered instructions
    common::print::Drukarka drukarka;           // this window's print metrics
    void Wydrukaktualnejlisty1Click();
    void Wydrukuproszczonylisty1Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void dr1Click();
    void dr2Click();
    // The panel's choices for one printout.
    UstawieniaDefiniowalnego ustawieniaDefiniowalnego() const;
    // The register's printouts; none: the printout items do nothing. A
    // register may refresh what its layouts take from the window here.
    virtual WydrukiRejestru* wydruki() { return nullptr; }
    // Where the set-up panel is placed when it opens, in client-area pixels.
    virtual QRect miejscePaneluWydruku() const { return {173, 80, 665, 377}; }
    // What the set-up panel disables while it is open (the invoice register
    // leaves its "Kontrahenci" usable there).
    virtual std::vector<QWidget*> kontrolkiPaneluWydruku() const { return kontrolkiGlowne(); }

    // Window state, clock, list font, category window and exit (okno_stan.cpp).
    // The 100 ms tick: applies stanKontrolek (stan.h) and writes the clocks.
    // Inicjacja starts the timer; nothing else does.
    void Timer1Timer();
    void zastosujPrzyciski(const StanKontrolek& k);
    void d1Click(); // "Pokaż &datę"
    void d2Click(); // "Pokaż &czas"
    void Dopasujczionklisty1Click();
    void Definiowanienazwkategorii1Click();
    void Wyjciezprogramu1Click();
    // The window's close request: refused, then the exit question.
    void FormCloseQuery(bool& CanClose);
    // Asks "Koniec pracy ?"; on Yes fades the window out and ends the
    // process with code 0, saving nothing. The menu, the window's close and
    // the start panel's "Koniec" all end the program through it.
    void KoniecPracy();
    // The fade-out: alpha 255 down to 10 in steps of 5.
    void Wygaszaj();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The start panel's clock, written first on every tick; none here.
    virtual QLabel* zegarStartowy() const { return nullptr; }
    // What a register adds to the tick, after the shared steps.
    virtual void poTiku() {}

protected:
    // Variation points of the window.
    // The record tests of a filtered build, from the filter panel.
    virtual std::unique_ptr<FiltrRekordow> filtrRekordow() { return nullptr; }
    // After a build, once the files are closed: the count, where shown.
    virtual void poBudowieListy() {}
    // Whether the filter's date test is on (`da2`; the contractor register
    // names its radio buttons the other way round).
    virtual bool filtrDatWlaczony() const { return da2->isChecked(); }
    // The shared tests of a filtered build from the panel.
    void wypelnijFiltr(FiltrDatIFlag& filtr) const;

    // Start-up hooks (Inicjacja): its first step; the view built at start and
    // the item ticked with it; the captions of the entry's boxes; the menus
    // at its end (the customer register keeps m1-m4 disabled until its start
    // panel is left).
    virtual void poczatekInicjacji() {}
    virtual std::pair<int, QAction*> widokStartowy() const { return {1, l1}; }
    virtual void podpisyKategoriiWpisu(const std::array<std::string, LICZBA_FLAG>&,
                                       const std::array<std::string, LICZBA_FLAG>&) {}
    virtual void menuPoInicjacji();
    // The date filter's state set by the start-up: the test off (`da1`) and
    // both edits empty; the contractor register sets its own in FormCreate.
    virtual void datyFiltraNaStarcie();

    // Filter and search (okno_filtr.cpp).
    // The first step of "Szukaj" (the invoice register empties its dates).
    virtual void przyOtwarciuFiltra() {}
    // Where "Szukaj" places the filter panel, in client-area pixels.
    virtual QRect miejscePaneluFiltra() const { return {182, 69, 655, 489}; }
    // The controls a hidden panel disables; a register adds its own buttons.
    virtual std::vector<QWidget*> kontrolkiGlowne() const;
    // Enables "&Zapisz", "Usuń z listy" and the description button by the
    // entry rule (przyciskiWpisu): the tick applies it, and so does every
    // build and load at once, so an empty filtered list never leaves them
    // usable on an entry the user cannot see. Left alone while a panel
    // holds the window disabled.
    void zastosujPrzyciskiWpisu();

private:
    void budujMenu();
    void budujPanelListy(const NazwyKontrolek& nazwy);
    void budujPanelFiltra();
    void wybierzWidok(int widok, QAction* pozycja);
    void nawiguj(int wiersz);
    void polaczStan(); // connects the window-state handlers (okno_stan.cpp)
    void polaczZapis(); // connects the save/add/delete handlers (okno_zapis.cpp)
    void pokazListePoZmianie(const QString& tekst);
    void zostawWpisane(const QString& tekst, bool jest);

    bool zaznaczanie_ = false; // a selection made by code is under way
    std::unique_ptr<FiltrRekordow> filtr_listy_;

    // Description window.
    void budujPanelOpisu(const NazwyKontrolek& nazwy);
    std::optional<std::string> plik_opisu_;

    // Filter and search (okno_filtr.cpp).
    void polaczSzukanie();

    // List printouts (okno_wydruki.cpp).
    void budujPanelWydruku();
};

} // namespace rejestr
