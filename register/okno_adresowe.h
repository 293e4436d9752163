#pragma once
// The register window over the address record: the customer register's and
// the contractor register's main windows derive from it. It holds the entry
// panel and the address filter panel and implements the record routines.
#include "register/adresowy.h"
#include "register/okno_rejestru.h"
#include "register/panel_adresowy.h"

#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>

namespace rejestr {

class OknoAdresowe : public OknoRejestru {
public:
    OknoAdresowe(const RodzajRejestru& rodzaj, QSize klient, const NazwyKontrolek& nazwy = {});
    ~OknoAdresowe() override;

    std::unique_ptr<PanelAdresowy> wpis; // the entry controls in Panel2

    // The filter panel (hidden until "Szukaj").
    QFrame* Panel12 = nullptr;
    QLineEdit *kod_s = nullptr, *nazwa1_s = nullptr, *nazwa2_s = nullptr, *miejscowosc_s = nullptr,
              *adres_s = nullptr, *wojewodztwo_s = nullptr, *telefon_s = nullptr, *mail_s = nullptr;
    std::array<QCheckBox*, LICZBA_FLAG> kat{};      // kat1 to kat20
    std::array<QCheckBox*, LICZBA_FLAG - 1> zaw{};  // zaw1 to zaw19
    QPlainTextEdit* Memo2 = nullptr;
    QRadioButton *um1 = nullptr, *um2 = nullptr, *um3 = nullptr;
    QRadioButton *da1 = nullptr, *da2 = nullptr;
    QLineEdit *oddaty = nullptr, *dodaty = nullptr;
    QPushButton* BitBtn10 = nullptr; // "Buduj listę przefiltrowaną"
    QPushButton* BitBtn11 = nullptr; // "Buduj listę bez filtrów"

    // The eight text criteria in record order (numer, nazwa1, ...).
    std::array<QLineEdit*, 8> kryteria() const;

    void PodstawDoFormatki() override;
    void PodstawDoPliku() override;
    void CzyscPola() override;
    void Wyswietl() override;

    // Captions of the entry's and the filter's boxes from kat_dane.
    void podpisyKategoriiZKatDane();

protected:
    std::unique_ptr<FiltrRekordow> filtrRekordow() override;
    // Whether the filter's date test is on (the customer register: `da2`).
    virtual bool filtrDatWlaczony() const { return da2->isChecked(); }
    // The filter object of the register (the contractor register adds its
    // description criterion).
    virtual std::unique_ptr<FiltrAdresowy> nowyFiltr() const { return std::make_unique<FiltrAdresowy>(); }

private:
    void budujPanelFiltra();
};

} // namespace rejestr
