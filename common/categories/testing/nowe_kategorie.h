#pragma once
// The bytes of the names file a first start creates: "nieznana" in all 40
// names, each a 16-byte short string.
#include <string>

namespace testing_support {

inline std::string noweKategorie()
{
    std::string wynik;
    for (int i = 0; i < 40; ++i)
        wynik += std::string("\x08nieznana", 9) + std::string(7, '\0');
    return wynik;
}

} // namespace testing_support
