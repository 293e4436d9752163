/*
 * Builds the envelope lines from the window's field texts and the own company data. The recipient
 * fields are chosen by name through the text-field table.
 */
#include "register/koperta_wpisu.h"

#include <cstring>
#include <stdexcept>

namespace rejestr {

namespace {

const std::string& pole(const PolaFormatki& pola, const char* nazwa)
{
    // Searches the 25 entries linearly by name; the index found is also the index into
    // pola.teksty.
    for (std::size_t i = 0; i < pola_tekstowe.size(); ++i)
        if (std::strcmp(pola_tekstowe[i].nazwa, nazwa) == 0)
            return pola.teksty[i];
    // A name missing from the table throws std::logic_error with that name as its message.
    throw std::logic_error(nazwa);
}

} // namespace

LinieKoperty linieKoperty(BlokAdresu blok, const PolaFormatki& pola, const common::Tfirma_rec& firma)
{
    LinieKoperty l;
    // The sender always has an empty fourth line.
    l.nadawca = {firma.firma1.get(), firma.firma2.get(), firma.firma3.get(), ""};
    // The lambda's deduced return type is std::string, so each call copies the field text.
    auto p = [&](const char* nazwa) { return pole(pola, nazwa); };
    switch (blok) {
    case BlokAdresu::siedziba:
        l.odbiorca = {p("nazwa1"), p("nazwa2"), p("adres"), p("miejscowosc")};
        break;
    case BlokAdresu::korespondencja:
        l.odbiorca = {p("nazwa1"), p("nazwa2"), p("adresk"), p("miejscowosck")};
        break;
    case BlokAdresu::osoba:
        // The person block has three lines and an empty fourth. The seat and correspondence blocks
        // both begin with nazwa1 and nazwa2.
        l.odbiorca = {p("personaliao"), p("adreso"), p("miejscowosco"), ""};
        break;
    }
    return l;
}

} // namespace rejestr
