/*
 * Turns whole amounts and document totals into Polish words, three digits at a time. KwotaSlownie
 * pads the decimal text to 11 characters and reads it as a two-digit billions group and
 * three-digit millions, thousands and units groups. slowaGrupy gives each group's words from the
 * digit tables, and dolacz adds the scale word. LiniaSlownie splits a total into its whole part
 * and its rounded hundredths, picks each currency form with formaWaluty and joins both halves
 * behind "Słownie :".
 */
#include "contractors/cash/slownie.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kasa {

namespace {

// Indexed by digit. Entry 0 is empty, so a zero digit adds no word and the group "000" gives "",
// which then gets no scale word.
constexpr std::array<std::string_view, 10> JEDNOSTKI = {
    "", "jeden", "dwa", "trzy", "cztery", "pięć", "sześć", "siedem", "osiem", "dziewięć"};
// Stems before "naście": jede-, czter-, pięt-, szes-, dziewięt-.
constexpr std::array<std::string_view, 10> RDZENIE_NASCIE = {
    "", "jede", "dwa", "trzy", "czter", "pięt", "szes", "siedem", "osiem", "dziewięt"};
constexpr std::array<std::string_view, 10> DZIESIATKI = {
    "", "", "dwadzieścia ", "trzydzieści ", "czterdzieści ", "pięćdziesiąt ",
    "sześćdziesiąt ", "siedemdziesiąt ", "osiemdziesiąt ", "dziewięćdziesiąt "};
constexpr std::array<std::string_view, 10> SETKI = {
    "", "sto ", "dwieście ", "trzysta ", "czterysta ", "pięćset ",
    "sześćset ", "siedemset ", "osiemset ", "dziewięćset "};

// The words of one group of up to three digits ("" for an empty group).
std::string slowaGrupy(const std::string& grupa)
{
    if (grupa.empty())
        return {};
    const std::size_t n = grupa.size();
    const int jednosci = grupa[n - 1] - '0';
    std::string slowa(JEDNOSTKI[jednosci]);
    if (n >= 2) {
        const int dziesiatki = grupa[n - 2] - '0';
        // A tens digit of 1 replaces the units word: "10" gives "dziesięć", and "12" gives the
        // stem "dwa" plus "naście", which is "dwanaście".
        if (dziesiatki == 1) {
            slowa = jednosci == 0 ? "dziesięć" : std::string(RDZENIE_NASCIE[jednosci]);
            if (slowa != "dziesięć")
                slowa += "naście";
        } else if (dziesiatki >= 2) {
            // The tens words carry their own trailing blank. So "21" gives "dwadzieścia jeden",
            // and "20" gives "dwadzieścia " with the blank left at the end.
            slowa = std::string(DZIESIATKI[dziesiatki]) + slowa;
        }
    }
    if (n == 3)
        slowa = std::string(SETKI[grupa[0] - '0']) + slowa;
    return slowa;
}

void dolacz(std::string& wynik, const std::string& slowa, std::string_view pojedyncza, std::string_view mnoga)
{
    if (slowa.empty())
        return;
    wynik += slowa;
    // Only the exact text "jeden" takes the singular, so both "dwa" and "dwadzieścia jeden" take
    // the plural form.
    wynik += slowa == "jeden" ? pojedyncza : mnoga;
}

// The currency word for a count: 1 the first form, 2 to 4 the second, 5 and
// above the third; nothing for 0 and below.
std::string_view formaWaluty(std::int64_t ile, std::string_view jeden, std::string_view dwa, std::string_view piec)
{
    if (ile > 4)
        return piec;
    if (ile > 1)
        return dwa;
    if (ile == 1)
        return jeden;
    return {};
}

} // namespace

std::string KwotaSlownie(std::int32_t kwota, std::string_view waluta)
{
    switch (kwota) {
    case 10:
        return "dziesięć " + std::string(waluta);
    case 100:
        return "sto " + std::string(waluta);
    case 1000:
        return "tysiąc " + std::string(waluta);
    case 10000:
        return "dziesięćtysiecy " + std::string(waluta);
    case 100000:
        return "stotysiecy " + std::string(waluta);
    default:
        break;
    }
    // The decimal text padded on the left to 11 characters; each group takes
    // only the digits of its positions.
    std::string s = std::to_string(kwota);
    // The widest int32 text, "-2147483648", is 11 characters, so the padding count never goes
    // below zero. Example: 1234 becomes seven blanks and "1234". Positions 5 to 7 give the group
    // "1" ("jeden tysiąc "), and positions 8 to 10 give "234".
    s.insert(0, 11 - s.size(), ' ');
    auto grupa = [&s](std::size_t od, std::size_t ile) {
        std::string g;
        for (char c : s.substr(od, ile))
            if (c >= '0' && c <= '9')
                g += c;
        return g;
    };
    std::string wynik;
    dolacz(wynik, slowaGrupy(grupa(0, 2)), " miliard ", " miliardów ");
    dolacz(wynik, slowaGrupy(grupa(2, 3)), " milion ", " milionów ");
    dolacz(wynik, slowaGrupy(grupa(5, 3)), " tysiąc ", " tysięcy ");
    wynik += slowaGrupy(grupa(8, 3));
    wynik += ' ';
    wynik += waluta;
    return wynik;
}

std::string LiniaSlownie(double suma)
{
    std::string zlote;
    std::string grosze;
    const double calosc = std::trunc(suma);
    if (calosc > std::numeric_limits<std::int32_t>::max()) {
        // The whole part of a double, printed with "%.0f", has at most 309 digits, so 400 bytes
        // hold any value that reaches here.
        char cyfry[400];
        std::snprintf(cyfry, sizeof cyfry, "%.0f", calosc);
        zlote = std::string(cyfry) + " złotych";
    } else if (calosc >= 1) {
        const auto ile = static_cast<std::int32_t>(calosc);
        zlote = KwotaSlownie(ile, formaWaluty(ile, "złoty", "złote", "złotych"));
    }
    // Halves to even: the default rounding mode.
    const double setne = std::nearbyint((suma - calosc) * 100);
    if (setne >= 1) {
        const auto ile = static_cast<std::int32_t>(setne);
        grosze = KwotaSlownie(ile, formaWaluty(ile, "grosz", "grosze", "groszy"));
    }
    // The blank between the halves stays even when one half is empty: 0.5 gives "Słownie :
    // pięćdziesiąt  groszy".
    return "Słownie :" + zlote + " " + grosze;
}

} // namespace kasa
