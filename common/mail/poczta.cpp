/*
 * Turns named message fields into a message and hands it to the desktop mail client.
 * PolaWiadomosci builds the fields from the window's inputs and leaves out empty ones.
 * ZbudujWiadomosc reads them back, treating a missing name as empty. WyslijPoczte joins the two
 * halves.
 */
#include "common/mail/poczta.h"

#include "platform/desktop.h"

namespace common {

std::string mail_adresat;
std::string mail_tytul;

namespace {

std::string pole(const PolaPoczty& pola, std::string_view nazwa)
{
    auto it = pola.find(nazwa);
    // A missing name gives an empty string, which the callers treat the same as absent.
    return it == pola.end() ? std::string() : it->second;
}

} // namespace

Wiadomosc ZbudujWiadomosc(const PolaPoczty& pola)
{
    Wiadomosc w;
    w.adresat = pole(pola, "to");
    w.tytul = pole(pola, "subject");
    w.tresc = pole(pola, "body");
    for (int n = 0;; ++n) {
        std::string sciezka = pole(pola, "attachment" + std::to_string(n));
        // The first absent or empty number ends the list: with attachment0 and attachment2 set,
        // only attachment0 is sent.
        if (sciezka.empty())
            break;
        w.zalaczniki.push_back(std::move(sciezka));
    }
    return w;
}

PolaPoczty PolaWiadomosci(std::string_view adresat, std::string_view tytul,
                          const std::vector<std::string>& linieTresci, std::string_view zalacznik)
{
    std::string tresc;
    for (const std::string& linia : linieTresci) {
        tresc += linia;
        // The last line gets a line feed too: {"a", "b"} gives "a\nb\n".
        tresc += '\n';
    }
    PolaPoczty pola;
    auto dodaj = [&pola](const char* nazwa, std::string_view wartosc) {
        // An empty value adds no field, so no lines at all means no "body" field.
        if (!wartosc.empty())
            pola.emplace(nazwa, std::string(wartosc));
    };
    dodaj("to", adresat);
    dodaj("subject", tytul);
    dodaj("body", tresc);
    dodaj("attachment0", zalacznik);
    return pola;
}

bool WyslijPoczte(const PolaPoczty& pola)
{
    const Wiadomosc w = ZbudujWiadomosc(pola);
    return platform::sendMail(w.adresat, w.tytul, w.tresc, w.zalaczniki);
}

// Only the presence of '@' is checked; "@" alone already counts.
bool MoznaWyslac(std::string_view adresat) { return adresat.find('@') != std::string_view::npos; }

} // namespace common
