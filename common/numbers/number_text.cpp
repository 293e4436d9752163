#include "common/numbers/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <stdexcept>
#include <system_error>

namespace numbers {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Checks the whole text against the number syntax; on success `digits`
// is the part std::from_chars can take (without a leading "+").
bool numberSyntax(std::string_view text, std::string_view& digits)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t digitCount = 0;
    bool point = false;
    for (; i < n; ++i) {
        if (isDigit(text[i]))
            ++digitCount;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digitCount == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        for (; i < n && isDigit(text[i]); ++i)
            ++expDigits;
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    digits = text.substr(negative ? mantissaStart - 1 : mantissaStart);
    return true;
}

// The powers of ten up to 10^15, each an exact double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The stored amounts are short plain decimals ("31157.11", "-4.2746"), and
// a total adds up thousands of them. A text of at most 15 digits with an
// optional sign and point and nothing else is an integer below 2^53 over a
// power of ten, both exact doubles, and one division rounds their quotient
// to the double nearest to the decimal value, which is what std::from_chars
// gives (and the negative of it for "-"). Any other text: none, and the full
// reading decides.
std::optional<double> plainDecimal(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (end - p > 16) // more than 15 digits and a point
        return std::nullopt;
    std::uint64_t mantissa = 0;
    const char* point = nullptr;
    for (const char* c = p; c != end; ++c) {
        const unsigned digit = static_cast<unsigned char>(*c) - unsigned{'0'};
        if (digit <= 9)
            mantissa = mantissa * 10 + digit;
        else if (*c == '.' && point == nullptr)
            point = c;
        else
            return std::nullopt;
    }
    const auto digits = (end - p) - (point != nullptr ? 1 : 0);
    if (digits == 0 || digits > 15)
        return std::nullopt;
    const double value =
        static_cast<double>(mantissa) / kPowersOfTen[point != nullptr ? end - point - 1 : 0];
    return negative ? -value : value;
}

} // namespace

double readNumber(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    text.remove_prefix(start);

    if (const std::optional<double> plain = plainDecimal(text))
        return *plain;
    std::string_view digits;
    if (!numberSyntax(text, digits))
        return 0.0;
    double value = 0.0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::general);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return 0.0; // out of range: beyond what a double holds, or below its smallest step
    return value;
}

std::optional<double> readTypedNumber(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return 0.0;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    std::string_view digits;
    if (!numberSyntax(text, digits))
        return std::nullopt;
    double value = 0.0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::general);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

NieLiczba::NieLiczba(std::string pole_, int wiersz_, std::string tekst_)
    : std::runtime_error("Pole \"" + pole_ + "\"" + (wiersz_ > 0 ? " w wierszu " + std::to_string(wiersz_) : "") +
                         " zawiera \"" + tekst_ + "\", a to nie jest liczba."),
      pole(std::move(pole_)), wiersz(wiersz_), tekst(std::move(tekst_))
{
}

double typedNumber(std::string_view text, const std::string& pole, int wiersz)
{
    const std::optional<double> v = readTypedNumber(text);
    if (!v)
        throw NieLiczba(pole, wiersz, std::string(text));
    return *v;
}

std::string formatNumber(double value, int width, int decimals)
{
    decimals = std::max(decimals, 0);
    std::string text;
    if (std::isnan(value)) {
        text = "NaN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-Inf" : "Inf";
    } else {
        const double magnitude = std::fabs(value);
        // Enough fractional digits for the exact decimal expansion of the
        // double (a binary fraction with 53 significant bits ends after at
        // most 53 - exponent digits), and at least one beyond `decimals` so
        // the rounding digit is known exactly.
        int exponent = 0;
        std::frexp(magnitude, &exponent);
        const int precision = std::max(decimals + 1, 53 - exponent);
        std::string exact(static_cast<std::size_t>(precision) + 400, '\0');
        auto [end, ec] = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                                       std::chars_format::fixed, precision);
        if (ec != std::errc())
            throw std::logic_error("formatNumber: buffer too small");
        exact.resize(static_cast<std::size_t>(end - exact.data()));

        // exact = integer digits "." fraction digits, all of them exact.
        const std::size_t pointPos = exact.find('.');
        std::string kept = exact.substr(0, pointPos) + exact.substr(pointPos + 1, static_cast<std::size_t>(decimals));
        const char roundingDigit = exact[pointPos + 1 + static_cast<std::size_t>(decimals)];
        if (roundingDigit >= '5') {
            // Half or more of the last kept step: away from zero.
            std::size_t i = kept.size();
            while (i > 0 && kept[i - 1] == '9')
                kept[--i] = '0';
            if (i == 0)
                kept.insert(kept.begin(), '1');
            else
                ++kept[i - 1];
        }
        const std::size_t intDigits = kept.size() - static_cast<std::size_t>(decimals);
        const bool zero = kept.find_first_not_of('0') == std::string::npos;
        if (value < 0 && !zero)
            text = "-";
        text += kept.substr(0, intDigits);
        if (decimals > 0) {
            text += '.';
            text += kept.substr(intDigits);
        }
    }
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace numbers
