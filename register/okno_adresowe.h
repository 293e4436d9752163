#pragma once
// The register window over the address record: the customer register's and
// the contractor register's main windows derive from it. It holds the entry
// panel and the address filter panel and implements the record routines.
#include "register/adresowy.h"
#include "register/koperta_wpisu.h"
#include "register/okno_rejestru.h"
#include "register/opis.h"
#include "register/panel_adresowy.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>

namespace rejestr {

class OknoAdresowe : public OknoRejestru {
public:
    OknoAdresowe(const RodzajRejestru& rodzaj, QSize klient, const NazwyKontrolek& nazwy = {});
    ~OknoAdresowe() override;

    std::unique_ptr<PanelAdresowy> wpis; // the entry controls in Panel2

    // The address filter's own controls on the template's panel Panel12.
    QLineEdit *kod_s = nullptr, *nazwa1_s = nullptr, *nazwa2_s = nullptr, *miejscowosc_s = nullptr,
              *adres_s = nullptr, *wojewodztwo_s = nullptr, *telefon_s = nullptr, *mail_s = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QRadioButton *um1 = nullptr, *um2 = nullptr, *um3 = nullptr;

    // The eight text criteria in record order (numer, nazwa1, ...).
    std::vector<QLineEdit*> kryteria() const override;

    void PodstawDoFormatki() override;
    void PodstawDoPliku() override;
    void CzyscPola() override;
    void Wyswietl() override;

    // Address copy and voivodeship picker (okno_wojewodztwa.cpp).
    QFrame* Panel17 = nullptr;
    QLabel* Label31 = nullptr;           // "Lista województw"
    QListWidget* listaw = nullptr;
    QToolButton* SpeedButton8 = nullptr; // "Zaniechaj wyboru"
    // The edit the picker fills; kept until the next "?".
    CelWojewodztwa cel_wojewodztwa = CelWojewodztwa::siedziba;
    // Where the picker is placed when it opens (left, top, width, height).
    QRect miejsce_listy_wojewodztw{9, 8, 328, 527};
    void SpeedButton4Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void listawDblClick();
    void SpeedButton8Click();

    // Saving (okno_zapis.cpp): the date stamp and the date button "?".
    void ustawDateModyfikacji(const std::string& tekst) override;
    void Button1Click();

    // Envelopes (okno_koperty.cpp): the own company data read at start, the
    // sender of every envelope; the three "Koperta" buttons of the entry
    // open the envelope window for the seat, the correspondence address and
    // the contact person.
    common::Tfirma_rec dane_firmy{};
    void SpeedButton3Click();
    void SpeedButton5Click();
    void SpeedButton7Click();

    // List printouts: the address registers' layouts (a register with other
    // sizes puts its own parameters here).
    WydrukiAdresowe wydruki_adresowe;
    WydrukiRejestru* wydruki() override { return &wydruki_adresowe; }

protected:
    // The start's first step: the contract icons written into a tree that
    // lacks them (utworzIkonyJesliBrak). A register that adds its own first
    // step calls this one first.
    void poczatekInicjacji() override;
    std::unique_ptr<FiltrRekordow> filtrRekordow() override;
    void podpisyKategoriiWpisu(const std::array<std::string, LICZBA_FLAG>& kategorie,
                               const std::array<std::string, LICZBA_FLAG>& grupy) override;
    // The filter object of the register (the contractor register adds its
    // description criterion).
    virtual std::unique_ptr<FiltrAdresowy> nowyFiltr() const { return std::make_unique<FiltrAdresowy>(); }

private:
    // Envelopes.
    void polaczKoperty();
    void otworzKoperte(BlokAdresu blok);

    void budujPanelFiltra();
    // Address copy and voivodeship picker.
    void budujListeWojewodztw();
    void pokazListeWojewodztw(CelWojewodztwa cel);
};

} // namespace rejestr
