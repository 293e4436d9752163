#pragma once
// The cash-document window: a KP (cash receipt) or a KW (cash payment) for
// the contractor the register shows. The issuer and the other party, the
// number and the date, ten lines of text with an amount each, their total,
// the cash handed over and the change; fixed texts for the lines, line
// tables saved to and loaded from ".kpw" files, and the printout.
//
// The register opens it by setting `kp_tryb` and the party labels, then
// ui::openToolWindow with FormCreate. Its 100 ms timer runs from creation,
// also while the window is hidden, and keeps only the window's own fields.
#include "common/print/millimetre_print.h"
#include "contractors/cash/dokumenty.h"
#include "ui/tool_window.h"

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace kasa {

// Preset set by the caller before opening the window: KP (1), KW (2); 0 at
// program start (the creation handler then stops after the data folder).
extern std::uint8_t kp_tryb;

// The boss-level permission "Zapisz parametry" asks for: read from the
// administrator's setting in the data tree (CzytajPoziomSzefa) each time the
// window opens for a kind; without it the numbering changes only by printing.
extern std::uint8_t poziom_szefa;

inline constexpr const char* BRAK_UPRAWNIEN =
    "Nie masz uprawnień do tej operacji. Jest ona dostępna jedynie z poziomu Szefa.";

class Tkp_f : public ui::ToolWindow {
public:
    explicit Tkp_f(QWidget* parent = nullptr);

    QLineEdit* numerkp;
    QLineEdit* rozszerzeniekp;
    QLineEdit* data;
    QLabel *Label3, *Label4, *Label5, *Label6;    // the issuer: the own company, lines 1 to 4
    QLabel* Label8;                               // "Od kogo" / "Komu"
    QLabel *Label9, *Label10, *Label11, *Label12; // the other party: name, town, address, voivodeship
    QPushButton* SpeedButton7;  // "Edytuj" (issuer)
    QPushButton* SpeedButton8;  // "Edytuj" (other party)
    QTableWidget* tabela;       // 2 columns x 10 rows: "Tytułem", "Kwota"
    QListWidget* lista;         // the fixed texts, over the grid
    QLineEdit* razem;
    QLineEdit* gotowka;
    QLineEdit* reszta;
    QLabel* Panel1;             // "Dowód wpłaty" / "Dowód wypłaty"
    QRadioButton* k1;           // "Czarny"
    QRadioButton* k2;           // "Kolor"
    QPushButton* SpeedButton13; // "Drukuj dokument"
    QPushButton* SpeedButton15; // "Zapisz parametry"
    QPlainTextEdit* Memo2;
    QWidget* Panel2;            // the parties panel
    QLabel* Label20;            // "Edycja danych"
    QLabel* Label21;            // "Kto" / "Komu/Od kogo"
    QLineEdit *pole1, *pole2, *pole3, *pole4;
    QPushButton* SpeedButton9;  // "Wstaw"
    QPushButton* SpeedButton10; // "Zaniechaj"
    QWidget* Panel3;            // help
    QPlainTextEdit* Memo1;
    QPushButton* SpeedButton12; // "Koniec pomocy"
    QPushButton* SpeedButton1;  // "Powrót"
    QPushButton* SpeedButton2;  // "Kalkulator"
    QPushButton* SpeedButton3;  // "Zapisz dokument"
    QPushButton* SpeedButton4;  // "Czytaj dokument"
    QPushButton* SpeedButton5;  // "Edytor treści"
    QPushButton* SpeedButton6;  // "Wstaw treść"
    QPushButton* SpeedButton11; // "Pomoc"
    QPushButton* SpeedButton14; // "Wyczyść dokument"
    QTimer* Timer1;

    // The data folder of the cash documents (network rule), resolved at
    // every opening; the numbering file of the open kind.
    std::string kp_folder;
    std::string kp_plik_numeru;
    std::uint8_t druk_kolor = 0; // 1 while "Kolor" is checked

    void FormCreate();
    void Timer1Timer();
    void Wyrownaj();
    void tabelaKeyPress(char32_t& key);
    void gotowkaKeyPress(char32_t& key);
    void gotowkaExit();
    void SpeedButton6Click();   // "Wstaw treść"
    void listaDblClick();
    void listaKeyDown(int key);
    // Hides the fixed-text list; the grid's current cell is again the one
    // it was opened for.
    void zamknijListe();
    void SpeedButton5Click();   // "Edytor treści"
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton14Click();  // "Wyczyść dokument"
    void SpeedButton3Click();   // "Zapisz dokument"
    void SpeedButton4Click();   // "Czytaj dokument"
    void SpeedButton2Click();   // "Kalkulator"
    void SpeedButton1Click();   // "Powrót"
    void SpeedButton13Click();  // "Drukuj dokument"
    void SpeedButton15Click();  // "Zapisz parametry"

    // The grid's cells as a line table, and back.
    LinieDokumentu linie() const;
    void ustawLinie(const LinieDokumentu& l);
    // The cell text (column, row).
    QString komorka(int kolumna, int wiersz) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pokazPanelStron();
    // The typed amounts and the cash: numbers::NieLiczba for the first
    // that is not a number.
    void sprawdzLiczby() const;

    std::uint8_t cel_panelu_ = 0; // 1 issuer, 2 other party
    int ostatnia_kolumna_ = 0;
    int ostatni_wiersz_ = 0;
    int wiersz_tresci_ = -1; // the row the fixed-text list was opened for
    common::print::Drukarka drukarka_; // the cash documents' own print metrics
};

// The program's one cash-document window, created at start.
extern Tkp_f* kp_f;

} // namespace kasa
