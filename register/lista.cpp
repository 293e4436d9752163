#include "register/lista.h"

#include "platform/cp1250.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace rejestr {

namespace {

// Fills a line of blanks: the text from column 1, the position from column
// 101 (20 columns hold any 64-bit number).
void wpiszLinie(char* linia, std::string_view tekst, std::int64_t pozycja)
{
    tekst = tekst.substr(0, KOLUMNA_POZYCJI - 1);
    std::memcpy(linia, tekst.data(), tekst.size());
    std::to_chars(linia + KOLUMNA_POZYCJI - 1, linia + DLUGOSC_LINII, pozycja);
}

} // namespace

std::string linia_listy(std::string_view tekst, std::int64_t pozycja)
{
    std::string linia(DLUGOSC_LINII, ' ');
    wpiszLinie(linia.data(), tekst, pozycja);
    return linia;
}

std::optional<std::int64_t> pozycjaZLinii(std::string_view linia)
{
    if (linia.size() < KOLUMNA_POZYCJI)
        return std::nullopt;
    std::string_view pole = linia.substr(KOLUMNA_POZYCJI - 1, CYFRY_POZYCJI);
    std::int64_t n = 0;
    bool sa_cyfry = false;
    for (char c : pole) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            sa_cyfry = true;
        }
    }
    if (!sa_cyfry)
        return std::nullopt;
    return n;
}

std::string LinieListy::tekst(std::size_t i) const
{
    return platform::cp1250ToUtf8(linia(i));
}

std::string LinieListy::widoczny(std::size_t i) const
{
    std::string_view t = linia(i).substr(0, KOLUMNA_POZYCJI - 1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return platform::cp1250ToUtf8(t);
}

void LinieListy::dodaj(std::string_view tekst, std::int64_t pozycja)
{
    // Written in place: a build adds a line for every record.
    const std::size_t poczatek = bajty_.size();
    bajty_.append(DLUGOSC_LINII, ' ');
    wpiszLinie(bajty_.data() + poczatek, tekst, pozycja);
}

std::string_view skrotNazwy(std::string_view nazwa1)
{
    return nazwa1.substr(0, 35);
}

std::string tekstLicznika(std::int32_t licznik_wpisow)
{
    return " " + std::to_string(licznik_wpisow) + " poz";
}

} // namespace rejestr
