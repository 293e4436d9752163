#pragma once
// The main window of sembrol, the customer register: the register window
// over the address record with the customer register's values, and its
// start panel.
#include "customers/klienci.h"
#include "register/okno_adresowe.h"

#include "common/company/firma.h"

#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>

#include <array>

namespace klienci {

class Tbaza_f : public rejestr::OknoAdresowe {
public:
    // Builds the window and runs its creation handler; a start-up failure
    // shows the error box and the window opens in the state reached.
    Tbaza_f();
    ~Tbaza_f() override;

    void FormCreate();

    // Start panel and program launches (panel_startowy.cpp, uruchamianie_f.cpp).
    QFrame* Panel3 = nullptr;             // the start panel over the whole window
    QLabel* Label46 = nullptr;            // "Tamsel"
    QLabel* Label48 = nullptr;            // the start panel's clock
    QFrame* Panel19 = nullptr;            // frame of the picture
    QLabel* Image2 = nullptr;             // the picture, stretched
    QPlainTextEdit* Memo3 = nullptr;      // the quick guide
    QFrame* Panel18 = nullptr;
    QLabel* Label45 = nullptr;            // "TS v 4.06"
    QToolButton* SpeedButton10 = nullptr; // "Dalej"
    QToolButton* SpeedButton9 = nullptr;  // "Koniec"
    QPushButton* BitBtn6 = nullptr;       // "&Koniec": back to the start panel
    QPushButton* BitBtn7 = nullptr;       // "Rejestr faktur"
    QPushButton* BitBtn8 = nullptr;       // "Kontrahenci"
    QAction* Archiwizacjanainnychnonikach1 = nullptr; // "Ochrona danych" in "&Baza"
    QMenu* Instrukcjeprogramu1 = nullptr;             // "Instrukcje programu" in "&Dodatki"
    QAction* Bazaklientw1 = nullptr;                  // "Baza klientów"
    QAction* Bazakontrahentw1 = nullptr;              // "Baza kontrahentów"
    QAction* Rejestrfaktur1 = nullptr;                // "Rejestr faktur"

    void SpeedButton10Click();
    void SpeedButton9Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void SpeedButton2Click();
    void SpeedButton6Click();
    void Archiwizacjanainnychnonikach1Click();
    void Bazaklientw1Click();
    void Bazakontrahentw1Click();
    void Rejestrfaktur1Click();

    // Tool windows and the print font (okna_f.cpp).
    QAction* Danemojejfirmy1 = nullptr;         // "Dane mojej firmy" in "&Baza"
    QAction* Narzdziaadministratora1 = nullptr; // "Narzędzia administratora" in "&Baza"
    QAction* Czcionkadruku1 = nullptr;          // "Czcionka druku" in "Wyd&ruki"
    QAction* Wizytwka1 = nullptr;               // "&Wizytówka" in "&Dodatki"
    void Danemojejfirmy1Click();
    void Narzdziaadministratora1Click();
    void Czcionkadruku1Click();
    void Wizytwka1Click();

protected:
    // Window state and clock: the start panel's clock, written on every tick.
    QLabel* zegarStartowy() const override { return Label48; }

private:
    void budujPanelStartowy();
    void budujUruchamianie();
    void budujOknaNarzedziowe();
    void uruchomPoczte(const QLineEdit* adres);
};

// Places the start panel over the window (left 5, top 8, 981 x 638) and shows it.
void pokazPanelStartowy(QFrame* panel);

// The picture of the start panel, drawn at this size.
QPixmap obrazekStartowy(QSize rozmiar);

// The quick guide of the start panel, one text per memo line.
extern const std::array<const char*, 30> PRZEWODNIK;

// The one instance, created first at program start.
extern Tbaza_f* baza_f;

} // namespace klienci
