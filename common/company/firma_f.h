#pragma once
// The company data window: the user's own six company lines.
#include "common/company/firma.h"
#include "ui/tool_window.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace common {

// The invoice register's window has one button, "&Koniec", that saves and
// leaves; the others have "Zatwierdź" and "Rezygnuj".
enum class PrzyciskiFirmy { ZatwierdzRezygnuj, Koniec };

class Tfirma_f : public ui::ToolWindow {
    Q_OBJECT

public:
    explicit Tfirma_f(PrzyciskiFirmy przyciski = PrzyciskiFirmy::ZatwierdzRezygnuj, QWidget* parent = nullptr);

    QLabel* Label1; // "Nazwa"
    QLabel* Label2; // "NIP"
    QLabel* Label3; // "Bank i konto"
    QLineEdit* firma1;
    QLineEdit* firma2;
    QLineEdit* firma3;
    QLineEdit* firma4;
    QLineEdit* firma5;
    QLineEdit* firma6;
    QPushButton* SpeedButton2;           // "Zatwierdź" ("&Koniec" in the invoice register)
    QPushButton* SpeedButton1 = nullptr; // "Rezygnuj"; absent in the invoice register

    // Empties the edits and re-reads "\ADMINI\firma.dat" under the current
    // directory, creating it when missing.
    void FormCreate();
    // Saves the six lines and leaves; a failed save leaves the window open
    // with the typed text.
    void SpeedButton2Click();
    // Leaves without saving.
    void SpeedButton1Click();

private:
    QLineEdit* edit(std::size_t i) const;

    std::string folder_;
    Tfirma_rec firma_{};
};

// The program's one company data window, created at start.
extern Tfirma_f* firma_f;

} // namespace common
