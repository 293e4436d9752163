/*
 * Parses a register's arguments into a customer ID and five name words, joins the words, and
 * formats the start date.
 */
#include "register/argumenty.h"

#include <algorithm>
#include <cstdio>

namespace rejestr {

bool poprawnyIdKlienta(std::string_view tekst)
{
    // all_of is true for an empty range, so a missing argument 1 passes as an empty ID.
    return std::all_of(tekst.begin(), tekst.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ArgumentyKlienta czytajArgumentyKlienta(const std::vector<std::string>& argumenty)
{
    ArgumentyKlienta a;
    if (!argumenty.empty())
        a.argument1 = argumenty[0];
    if (poprawnyIdKlienta(a.argument1))
        a.id_klienta = a.argument1;
    else
        a.id_odrzucony = true;
    // Both bounds hold: at most five words, and only words actually given. With three arguments,
    // nazwa[0] and nazwa[1] are set and the rest stay empty.
    for (std::size_t i = 0; i < SLOWA_NAZWY && i + 1 < argumenty.size(); ++i)
        a.nazwa[i] = argumenty[i + 1];
    return a;
}

std::string zlaczSlowa(const SlowaNazwy& slowa)
{
    std::string wynik = slowa[0];
    for (std::size_t i = 1; i < SLOWA_NAZWY; ++i)
        wynik += " " + slowa[i];
    return wynik;
}

std::string tekstDzisiaj(const platform::DateTime& t)
{
    char bufor[32];
    // Month 3 and day 7 give "03" and "07"; snprintf cuts the output at 31 bytes.
    std::snprintf(bufor, sizeof bufor, "%d-%02d-%02d", t.year, t.month, t.day);
    return bufor;
}

} // namespace rejestr
