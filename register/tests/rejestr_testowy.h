#pragma once
// An address register with short fixed file names, for the template's tests;
// a test that looks at one of the names gives its own set.
#include "register/adresowy.h"
#include "register/lista.h"

#include <cstddef>
#include <string>
#include <utility>

namespace rejestr::testy {

class RejestrTestowy : public RejestrAdresowy {
public:
    RejestrTestowy() = default;
    explicit RejestrTestowy(NazwyPlikow nazwy) : nazwy_(std::move(nazwy)) {}
    NazwyPlikow nazwyPlikow(std::string_view) const override { return nazwy_; }

private:
    NazwyPlikow nazwy_{"d.dat", "l.dat", "id.dat", "k.dat", "op", "f.dat"};
};

// The text that `rodzaj` writes for view `widok` of `rekord` into a line,
// without the line's trailing blanks.
inline std::string tekstWidoku(const RodzajRejestru& rodzaj, const std::byte* rekord, int widok)
{
    char kolumny[KOLUMNA_POZYCJI - 1];
    TekstLinii tekst(kolumny);
    rodzaj.wpiszTekstWidoku(rekord, widok, tekst);
    return std::string(kolumny, tekst.dlugosc());
}

// The counter file's bytes holding `v`.
inline std::string licznik(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

} // namespace rejestr::testy
