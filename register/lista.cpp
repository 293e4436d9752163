/*
 * Makes and reads the fixed 120-byte list lines: the text in columns 1 to 100 and the position
 * from column 101. A line is built either as its own string or appended in place to LinieListy's
 * single buffer. In both cases TekstLinii writes the text into the blank columns. The position is
 * read back from the digits in columns 101 to 110.
 */
#include "register/lista.h"

#include "platform/cp1250.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace rejestr {

namespace {

// Writes into a line of blanks the position from column 101 (20 columns
// hold any 64-bit number).
void wpiszPozycje(char* linia, std::int64_t pozycja)
{
    // to_chars writes from index 100 with no terminator. Its 20 columns hold any int64, even
    // "-9223372036854775808", so the result is not checked.
    std::to_chars(linia + KOLUMNA_POZYCJI - 1, linia + DLUGOSC_LINII, pozycja);
}

} // namespace

std::string linia_listy(std::string_view tekst, std::int64_t pozycja)
{
    std::string linia(DLUGOSC_LINII, ' ');
    wpiszPozycje(linia.data(), pozycja);
    // The TekstLinii writes only columns 1 to 100, so the position written before stays intact.
    TekstLinii(linia.data()).dopisz(tekst);
    return linia;
}

std::optional<std::int64_t> pozycjaZLinii(std::string_view linia)
{
    // A line shorter than 101 bytes has no position column.
    if (linia.size() < KOLUMNA_POZYCJI)
        return std::nullopt;
    // substr takes at most 10 bytes, fewer when the line ends sooner.
    std::string_view pole = linia.substr(KOLUMNA_POZYCJI - 1, CYFRY_POZYCJI);
    std::int64_t n = 0;
    bool sa_cyfry = false;
    // Non-digit bytes, blanks and signs alike, are skipped rather than ending the read. "  42"
    // gives 42, and "1 2" gives 12. Ten digits at most cannot overflow int64.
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
    // Only columns 1 to 100 are used; "Alfa" padded with blanks becomes "Alfa".
    std::string_view t = linia(i).substr(0, KOLUMNA_POZYCJI - 1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return platform::cp1250ToUtf8(t);
}

TekstLinii LinieListy::dodaj(std::int64_t pozycja)
{
    // Written in place: a build adds a line for every record.
    const std::size_t poczatek = bajty_.size();
    bajty_.append(DLUGOSC_LINII, ' ');
    // The pointer is taken after append, because append may move the buffer.
    char* linia = bajty_.data() + poczatek;
    wpiszPozycje(linia, pozycja);
    return TekstLinii(linia);
}

std::string tekstLicznika(std::int32_t licznik_wpisow)
{
    // 12 gives " 12 poz".
    return " " + std::to_string(licznik_wpisow) + " poz";
}

} // namespace rejestr
