#pragma once
// The main window of sembrol, the customer register: the register window
// over the address record with the customer register's values, and its
// start panel.
#include "customers/klienci.h"
#include "register/okno_adresowe.h"

#include "common/company/firma.h"

#include <QToolButton>

namespace klienci {

class Tbaza_f : public rejestr::OknoAdresowe {
public:
    // Builds the window and runs its creation handler; a start-up failure
    // shows the error box and the window opens in the state reached.
    Tbaza_f();
    ~Tbaza_f() override;

    // The own company data read at start.
    common::Tfirma_rec dane_firmy{};

    // Start panel.
    QFrame* Panel3 = nullptr;
    QLabel* Label46 = nullptr;      // "Tamsel"
    QLabel* Label48 = nullptr;      // the start panel's clock
    QToolButton* SpeedButton10 = nullptr; // "Dalej"
    QToolButton* SpeedButton9 = nullptr;  // "Koniec"

    void FormCreate();
    void SpeedButton10Click();

protected:
    // Window state and clock: the start panel's clock, written on every tick.
    QLabel* zegarStartowy() const override { return Label48; }

private:
    void budujPanelStartowy();
};

// The one instance, created first at program start.
extern Tbaza_f* baza_f;

} // namespace klienci
