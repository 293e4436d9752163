#pragma once
// The main window of vorneta, the contractor register of one customer: the
// register window over the address record with every register file named
// after the customer ID of the command line, its count of listed entries,
// the description criterion and registration-date test of its filter, the
// ID counter panel, the sibling programs, the cash documents and its own
// printouts of the current contractor.
//
// Handlers by concern:
//   baza_f.cpp          controls, start-up, filter values, tick
//   licznik_f.cpp       the ID counter panel
//   uruchamianie_f.cpp  sibling programs, e-mail, help, KP/KW
//   wydruki_f.cpp       the current contractor and the description printed
#include "contractors/kontrahenci.h"
#include "contractors/wydruk_kontrahenta.h"
#include "register/argumenty.h"
#include "register/okno_adresowe.h"

#include "common/company/firma.h"

#include <cstdint>
#include <string>

namespace kontrahenci {

class Tbaza_f : public rejestr::OknoAdresowe {
public:
    // Builds the window and runs its creation handler for this command line
    // (argument 1 already accepted); a start-up failure shows the error box
    // and the window opens in the state reached.
    explicit Tbaza_f(const rejestr::ArgumentyKlienta& argumenty);
    ~Tbaza_f() override;

    // Set once at start and kept until the program ends.
    rejestr::ArgumentyKlienta argumenty;
    std::string id_klienta;
    std::string dzisiaj;

    // The template's controls under this window's designer names.
    QPushButton* SpeedButton9 = nullptr;  // "<<"
    QPushButton* SpeedButton10 = nullptr; // "<"
    QPushButton* SpeedButton11 = nullptr; // ">"
    QPushButton* SpeedButton12 = nullptr; // ">>"
    QPushButton* SpeedButton15 = nullptr; // "Dodaj wpis"
    QPushButton* SpeedButton16 = nullptr; // "Usuń wpis"
    QPushButton* SpeedButton17 = nullptr; // "Zapisz dane"
    QPushButton* SpeedButton18 = nullptr; // "Opis firmy"
    QPushButton* SpeedButton19 = nullptr; // "Szukaj"
    QLabel* Label47 = nullptr;            // the clock
    QPushButton* SpeedButton21 = nullptr; // "Zamknij okno opisu" on Panel11
    QLineEdit* oddaty_k = nullptr;        // the template's `oddaty`
    QLineEdit* dodaty_k = nullptr;        // the template's `dodaty`

    // Controls of its own.
    QLabel* Label46 = nullptr;            // count of the listed entries, on Panel1
    QPushButton* SpeedButton24 = nullptr; // "Kp"
    QPushButton* SpeedButton25 = nullptr; // "Kw"
    QPushButton* SpeedButton20 = nullptr; // "Drukuj zawartość okna" on Panel11
    QLabel* Label43 = nullptr;            // "Szukaj w opisie"
    QLineEdit* opis_s = nullptr;
    QGroupBox* GroupBox1 = nullptr;       // the registration-date test
    QLabel *Label41 = nullptr, *Label42 = nullptr;

    // The ID counter panel.
    QFrame* Panel3 = nullptr;
    QLabel* Label48 = nullptr;            // "Aktualnym numerem ID jest:"
    QLineEdit* aktualny_id = nullptr;
    QPushButton* SpeedButton22 = nullptr; // "Powrót"
    QPushButton* SpeedButton23 = nullptr; // "Zapisz zmiany"

    // Menu items of this register.
    QAction* SprawdaktualnynumerIDklienta1 = nullptr;
    QMenu* Dokumenty1 = nullptr;
    QAction *Kp1 = nullptr, *Kw1 = nullptr, *Komentarze1 = nullptr, *Rejestrdokumentw1 = nullptr;
    QMenu* Kalendarzzada1 = nullptr;
    QAction *Rejestrzada1 = nullptr, *Czytnikzada1 = nullptr;
    QMenu* Wydrukaktualnegorekordu1 = nullptr;
    QAction *Nadrukarce1 = nullptr, *Dopliku1 = nullptr;
    QAction* Pomoc1 = nullptr;

    void FormCreate();
    // The template's handlers under this window's names.
    void SpeedButton17Click() { BitBtn2Click(); } // "Zapisz dane"
    void SpeedButton18Click() { BitBtn1Click(); } // "Opis firmy"
    void SpeedButton19Click() { BitBtn5Click(); } // "Szukaj"
    // Date button "?": the start-up date.
    std::string tekstDatyPrzycisku() const override { return dzisiaj; }
    // The modification stamp of a saved entry: the start-up date too.
    std::string tekstDatyModyfikacji() const override { return dzisiaj; }

    // ID counter panel (licznik_f.cpp).
    void SprawdaktualnynumerIDklienta1Click();
    void SpeedButton23Click(); // "Zapisz zmiany"
    void SpeedButton22Click(); // "Powrót"

    // Sibling programs and tool windows (uruchamianie_f.cpp).
    void Rejestrdokumentw1Click();
    void Rejestrzada1Click();
    void Komentarze1Click();
    void Czytnikzada1Click();
    void SpeedButton2Click(); // e-mail to `mail`
    void SpeedButton6Click(); // e-mail to `mailo`
    void Pomoc1Click();
    void Kp1Click();
    void Kw1Click();

    // Printouts (wydruki_f.cpp).
    KartaKontrahenta karta() const;
    void Nadrukarce1Click();
    void Dopliku1Click();
    void SpeedButton20Click();
    // The line position the description printout shares with envelopes.
    std::int32_t koperta_wiersz = 0;

protected:
    std::unique_ptr<rejestr::FiltrAdresowy> nowyFiltr() const override;
    bool filtrDatWlaczony() const override { return da1->isChecked(); }
    void datyFiltraNaStarcie() override {}
    void poBudowieListy() override;
    void poczatekInicjacji() override;
    void menuPoInicjacji() override;
    void poTiku() override;
    QRect miejscePaneluFiltra() const override { return {160, 48, 655, 489}; }
    // List printouts: the set-up panel's place in this window.
    QRect miejscePaneluWydruku() const override { return {172, 148, 665, 377}; }

private:
    void rozmiescKontrolki();
    void budujPanelFiltraKontrahentow();
    void budujPanelLicznika();
    void budujMenuKontrahentow();
    void budujUruchamianie();
    void budujWydruki();
    void uruchomRodzenstwo(const std::optional<std::string>& komenda);
    void otworzPoczte(const QLineEdit* adres);
    void otworzKasowy(std::uint8_t tryb);
};

// The program's main window, created first at start.
extern Tbaza_f* baza_f;

} // namespace kontrahenci
