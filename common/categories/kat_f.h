#pragma once
// The category window: the names of a register's 20 categories and 20
// groups in a grid. "Powrót" always saves; there is no way out without it.
#include "ui/tool_window.h"

#include <QString>

#include <string>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace common {

class Tkat_f : public ui::ToolWindow {
    Q_OBJECT

public:
    explicit Tkat_f(QWidget* parent = nullptr);

    // Row 0 of the grid is its header; rows 1-20 are the table's rows 0-19.
    // Column 0 the number, 1 the category, 2 the group.
    QTableWidget* tabela;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;

    // Re-reads the category file under the start folder into the grid,
    // creating it when missing.
    void FormCreate();
    // "Powrót": saves the 40 names and leaves.
    void Button1Click();

    // The text of name cell i (1..20), column 1 or 2.
    QString nazwa(int i, int kolumna) const;

private:
    std::string folder_;
};

// The program's one category window, created at start.
extern Tkat_f* kat_f;

} // namespace common
