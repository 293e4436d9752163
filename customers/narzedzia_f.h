#pragma once
// The admin tools window of the customer register: wiping the archiving
// program's registers, and the check over the internet whether a newer
// version of the program is offered.
#include "customers/aktualizacja.h"
#include "ui/tool_window.h"

#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace klienci {

class Tnarzedzia_f : public ui::ToolWindow {
public:
    explicit Tnarzedzia_f(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;      // "Operacja"
    QRadioButton* op4 = nullptr;         // "wykasowanie rejestru archiwizacji"
    QPushButton* SpeedButton2 = nullptr; // "Wykonaj operację"
    QPushButton* SpeedButton3 = nullptr; // "Sprawdź aktualizację"
    QPushButton* SpeedButton1 = nullptr; // "Powrót"
    QLabel* Image1 = nullptr;
    QTextEdit* Memo1 = nullptr;

    // The folder current when the window was last opened: the version file
    // lies in its "\Admini\".
    std::string narzedzia_katalog;
    // The update check's settings (tests put their own here).
    UstawieniaAktualizacji ustawienia = ustawieniaAktualizacji();

    void FormCreate();
    void op4Click();
    void SpeedButton2Click();
    // Starts the check; the answer comes when the download ends, while the
    // window stays responsive. The button is disabled until then.
    void SpeedButton3Click();
    void SpeedButton1Click();

private:
    void poPobraniu(bool udane, const std::string& bajty, const std::string& plik);
};

// The program's one admin tools window, created at start.
extern Tnarzedzia_f* narzedzia_f;

} // namespace klienci
