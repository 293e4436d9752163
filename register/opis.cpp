/*
 * Loads and saves description files as lines, converts between those lines and the text a memo
 * shows, sorts the voivodeship names for the picker, and finds the text field a picker target
 * fills. tekstOpisu and linieOpisu undo each other for any text that ends with a line break, so a
 * loaded description is saved back unchanged.
 */
#include "register/opis.h"

#include "register/kontrahent.h"

#include "platform/collation.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace rejestr {

std::vector<std::string> wczytajOpis(const std::string& plik)
{
    // A missing file gives an empty description rather than an error, so an entry without a
    // description opens with an empty memo.
    if (!platform::fileExists(plik))
        return {};
    return platform::loadLines(plik);
}

void zapiszOpis(const std::string& plik, const std::vector<std::string>& linie)
{
    platform::saveLines(plik, linie);
}

std::string tekstOpisu(const std::vector<std::string>& linie)
{
    std::string tekst;
    for (const std::string& linia : linie) {
        tekst += linia;
        tekst += '\n';
    }
    return tekst;
}

std::vector<std::string> linieOpisu(std::string_view tekst)
{
    std::vector<std::string> linie;
    std::size_t poczatek = 0;
    // Each line break ends one line, and text after the last break is a line too. For example
    // "a\nb" gives {"a","b"}, "a\n" gives {"a"}, "\n\n" gives {"",""}, and "" gives no lines.
    while (poczatek < tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string_view::npos)
            koniec = tekst.size();
        linie.emplace_back(tekst.substr(poczatek, koniec - poczatek));
        poczatek = koniec + 1;
    }
    return linie;
}

std::vector<std::string> wojewodztwaPosortowane()
{
    std::vector<std::string> lista(WOJEWODZTWA.begin(), WOJEWODZTWA.end());
    // A stable sort keeps names that collate as equal in their WOJEWODZTWA order, so the list
    // comes out the same each time.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const std::string& a, const std::string& b) { return platform::collate(a, b) < 0; });
    return lista;
}

std::size_t poleWojewodztwa(CelWojewodztwa cel)
{
    const char* nazwa = nullptr;
    switch (cel) {
    case CelWojewodztwa::siedziba:
        nazwa = "wojewodztwo";
        break;
    case CelWojewodztwa::korespondencja:
        nazwa = "wojewodztwok";
        break;
    case CelWojewodztwa::osoba:
        nazwa = "wojewodztwoo";
        break;
    }
    // nazwa stays null only for a value outside the three enumerators; then the loop does not run
    // and the function throws.
    for (std::size_t i = 0; nazwa && i < pola_tekstowe.size(); ++i)
        if (std::strcmp(pola_tekstowe[i].nazwa, nazwa) == 0)
            return i;
    throw std::logic_error("no voivodeship field for this target");
}

} // namespace rejestr
