#pragma once
// The e-mail window. Its creation handler resolves the window's data folder
// through the network setting (creating "\Admini\siec.dat" when missing),
// or, in the invoice register, takes the current directory.
#include "common/network/siec.h"
#include "ui/tool_window.h"

#include <string>

namespace common {

class Tpoczta_f : public ui::ToolWindow {
public:
    explicit Tpoczta_f(RegulaFolderu regula = RegulaFolderu::siec, QWidget* parent = nullptr);

    // The data folder the network rule gave.
    std::string folder;

private:
    RegulaFolderu regula_;

    void FormCreate();
};

// The program's one e-mail window, created at start.
extern Tpoczta_f* poczta_f;

} // namespace common
