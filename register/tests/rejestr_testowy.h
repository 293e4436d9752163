#pragma once
// An address register with short fixed file names, for the template's tests.
#include "register/adresowy.h"

namespace rejestr::testy {

class RejestrTestowy : public RejestrAdresowy {
public:
    NazwyPlikow nazwyPlikow(std::string_view) const override
    {
        return {"d.dat", "l.dat", "id.dat", "k.dat", "op", "f.dat"};
    }
};

// The counter file's bytes holding `v`.
inline std::string licznik(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

} // namespace rejestr::testy
