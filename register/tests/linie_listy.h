#pragma once
// The lines a register window's list shows, without their trailing blanks.
#include "register/okno_rejestru.h"

#include <string>
#include <vector>

namespace rejestr::testy {

inline std::vector<std::string> liniePokazane(const OknoRejestru& okno)
{
    std::vector<std::string> wynik;
    for (int i = 0; i < okno.model->rowCount(); ++i) {
        std::string l = okno.model->index(i).data().toString().toStdString();
        wynik.push_back(l.substr(0, l.find_last_not_of(' ', 99) + 1));
    }
    return wynik;
}

} // namespace rejestr::testy
