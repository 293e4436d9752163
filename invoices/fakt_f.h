#pragma once
// The main window of lutrava, the invoice register: the register window
// template run on the invoice record, with every register file named after
// the customer ID of the command line. The payment panel (Panel5) and the
// difference summary (Panel9) are hidden panels of this window.
#include "common/print/millimetre_print.h"
#include "invoices/formularz_faktury.h"
#include "invoices/podliczenie.h"
#include "invoices/rejestr_faktur.h"
#include "invoices/wydruki_faktur.h"
#include "register/lista.h"
#include "register/okno_rejestru.h"

#include <QListWidget>
#include <QTableWidget>
#include <QTabWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace invoices {

class Tfakt_f : public rejestr::OknoRejestru {
public:
    // Builds the window and runs its creation handler for this command line;
    // a start-up failure shows the error box and the window opens in the
    // state reached.
    explicit Tfakt_f(const rejestr::ArgumentyKlienta& argumenty);
    ~Tfakt_f() override;

    // Set once at start and kept until the program ends.
    rejestr::ArgumentyKlienta argumenty;
    std::string id_klienta;
    std::string dzisiaj;

    // The invoice's controls on the entry panel Panel2.
    QLineEdit *numer = nullptr, *data = nullptr, *nazwa1 = nullptr, *nazwa2 = nullptr, *nazwa3 = nullptr,
              *datamodyfikacji = nullptr, *kwota_wal = nullptr, *kurs = nullptr, *kwota_pln = nullptr,
              *pozostalo = nullptr;
    QPushButton* Button1 = nullptr;        // "?" beside "Z dnia"
    QPushButton* BitBtn7 = nullptr;        // "Wstaw": buyer from the contractor register
    QPushButton* BitBtn8 = nullptr;        // "Zapłata": the payment panel
    QToolButton* SpeedButton6 = nullptr;   // beside `kurs`: the PLN amount
    QToolButton* SpeedButton7 = nullptr;   // beside `kwota_pln`: the rate
    QLabel *Label14 = nullptr, *Label16 = nullptr, *Label17 = nullptr; // last payment: date, amount, count
    QTabWidget* flagi = nullptr;
    std::array<QCheckBox*, liczbaFlag> k{}; // "Kategoria faktur"
    std::array<QCheckBox*, liczbaFlag> z{}; // "Grupa faktur"; z20 is never shown

    // Controls under the list and the entry panel.
    QPushButton* BitBtn6 = nullptr;  // "&Koniec"
    QPushButton* BitBtn13 = nullptr; // "Kontrahenci"
    QLabel* Panel3 = nullptr;        // count of the listed invoices

    // The filter panel's own controls.
    QLineEdit *kod_s = nullptr, *nazwa1_s = nullptr, *nazwa2_s = nullptr, *nazwa3_s = nullptr;
    QPushButton* Button4 = nullptr; // "?" beside "Od"
    QPushButton* Button9 = nullptr; // "?" beside "Do"

    // The payment panel: the grid (its header row is the grid's header), the
    // four column sums and "Powrót".
    QFrame* Panel5 = nullptr;
    QTableWidget* tabela = nullptr;
    QLineEdit *suma_wal = nullptr, *suma_pln = nullptr, *suma_min = nullptr, *suma_plu = nullptr;
    QPushButton* BitBtn12 = nullptr;
    // The difference summary panel.
    QFrame* Panel9 = nullptr;

    // Menu items of this register.
    QAction* Podliczeniernic1 = nullptr;

    // --- Exchange-difference summary (okno_podliczenie.cpp) ---
    // Panel9, opened by "Podliczenie różnic kursowych": the invoices on the
    // list, all or those dated in a range, totalled from the list file into
    // buffers of their own (the loaded invoice stays as it is), and printed.
    QRadioButton* ok1 = nullptr;      // "cały okres"
    QRadioButton* ok2 = nullptr;      // "przedział dat"
    QLineEdit* oddatyts = nullptr;    // "Od daty"
    QLineEdit* dodatyts = nullptr;    // "Do daty"
    QPushButton* Button2 = nullptr;   // "?" beside "Od daty"
    QPushButton* Button3 = nullptr;   // "?" beside "Do daty"
    QLabel* Label32 = nullptr;        // sum of the amounts in the currency
    QLabel* Label38 = nullptr;        // sum of the amounts in PLN
    QLabel* Label39 = nullptr;        // sum of the negative differences
    QLabel* Label40 = nullptr;        // sum of the positive differences
    QLabel* Label44 = nullptr;        // number of invoices counted
    QToolButton* SpeedButton3 = nullptr; // "Wylicz różnice kursowe"
    QToolButton* SpeedButton4 = nullptr; // "Drukuj wyliczenie"
    QToolButton* SpeedButton2 = nullptr; // "Powrót"
    // (Printed with the window's print metrics, OknoRejestru::drukarka.)
    void budujPanelPodliczenia();
    void Podliczeniernic1Click();
    void ok1Click();
    void ok2Click();
    void Button2Click();
    void Button3Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton2Click();
    // The period as the panel shows it now.
    OkresPodliczenia okresPodliczenia() const;
    // --- end of the summary ---

    // Payments in instalments (okno_wplaty.cpp): the payment panel, the
    // amount edits' keys and the two computing buttons.
    QToolButton* SpeedButton5 = nullptr; // "Enter lub wylicz", no action
    void polaczWplaty(); // connects them; from the constructor
    void dodajSpeedButton5();
    void BitBtn8Click();  // "Zapłata"
    void tabelaDblClick();
    void tabelaKeyPress(char32_t& klawisz); // every key: may change or drop it (0)
    void BitBtn12Click(); // "Powrót"
    void kwota_walKeyPress(char32_t& klawisz);
    void kursKeyPress(char32_t& klawisz);
    void kwota_plnKeyPress(char32_t& klawisz);
    void SpeedButton6Click();
    void SpeedButton7Click();
    // An amount edit shows a computed text whole, however long; the user
    // types no more than the field holds (or than the edit shows).
    void pokazKwote(QLineEdit* pole, const std::string& tekst);
    // end of payments

    // --- Buyer from the contractor register (okno_nabywca.cpp) ---
    // "Wstaw" lists the contractors of the contractor register's data file
    // for this customer on Panel17 (the file is only read); a choice puts
    // the contractor's names and address into the buyer edits.
    QFrame* Panel17 = nullptr;
    QLabel* Label31 = nullptr;              // "Lista kontrahentów"
    QListWidget* listaw = nullptr;
    QToolButton* SpeedButton8 = nullptr;    // "Zaniechaj wyboru"
    rejestr::LinieListy linie_kontrahentow; // the lines listaw shows, as stored
    std::vector<std::string> id_kontrahentow; // the listed contractors' IDs, line by line
    void budujListeKontrahentow();
    void BitBtn7Click();                    // "Wstaw"
    void listawDblClick();
    void listawKeyPress(char32_t& klawisz); // Enter takes the selected contractor
    void SpeedButton8Click();
    // "\DANE\<ID>_kh.dat" under the start folder.
    std::string plikKontrahentowKlienta() const;
    void wezKontrahenta();
    void zamknijListeKontrahentow();
    // --- end of the buyer ---

    // --- Register printouts (okno_wydruki_faktur.cpp) ---
    // The template's two list printouts on the invoice record; the detailed
    // one's title takes the filter's dates and the name words when printed.
    WydrukiFaktur wydruki_faktur;
    rejestr::WydrukiRejestru* wydruki() override;
    QRect miejscePaneluWydruku() const override { return {72, 48, 665, 377}; }
    std::vector<QWidget*> kontrolkiPaneluWydruku() const override { return OknoRejestru::kontrolkiGlowne(); }
    // --- end of the printouts ---

    // The invoice's controls as a form, and setting them from one.
    FormularzFaktury formularz() const;
    void ustaw(const FormularzFaktury& f);

    void PodstawDoFormatki() override;
    void PodstawDoPliku() override;
    void CzyscPola() override;
    void Wyswietl() override;
    void ustawDateModyfikacji(const std::string& tekst) override;

    std::vector<QLineEdit*> kryteria() const override;
    // The date button puts in the start-up date `dzisiaj`.
    std::string tekstDatyPrzycisku() const override { return dzisiaj; }

    void FormCreate();
    void BitBtn6Click(); // "&Koniec": the program ends after its question
    void Button1Click();
    void Button4Click();
    void Button9Click();
    // "Kontrahenci": starts the contractor register for this customer.
    void BitBtn13Click();

protected:
    std::unique_ptr<rejestr::FiltrRekordow> filtrRekordow() override;
    void poBudowieListy() override;
    void poczatekInicjacji() override;
    std::pair<int, QAction*> widokStartowy() const override { return {2, l4}; }
    void podpisyKategoriiWpisu(const std::array<std::string, rejestr::LICZBA_FLAG>& kategorie,
                               const std::array<std::string, rejestr::LICZBA_FLAG>& grupy) override;
    void menuPoInicjacji() override;
    // "Szukaj" empties the filter's dates first, places the panel at its own
    // place and also disables "Kontrahenci".
    void przyOtwarciuFiltra() override;
    QRect miejscePaneluFiltra() const override { return {60, 8, 655, 489}; }
    std::vector<QWidget*> kontrolkiGlowne() const override;

private:
    // What each payment row was last worked out from: no control shows it,
    // so the window keeps it beside the grid for the form.
    PodstawyWierszy podstawyWplat_;

    void rozmiescKontrolki();
    void budujPanelFaktury();
    void budujPanelFiltraFaktur();
    void budujPanelWplat();
    void budujMenuFaktur();
};

// The program's main window, created first at start.
extern Tfakt_f* fakt_f;

} // namespace invoices
