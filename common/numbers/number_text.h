#pragma once
// Amounts and exchange rates are kept as text: in the records, in the edits
// and in the payment grid. These are the two rules every program of the
// suite reads and writes them by, the same on every machine whatever the
// user's locale: "." is the only decimal separator.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numbers {

// The value of a stored amount or rate. Leading blanks are skipped; then an
// optional "+" or "-", a run of digits with at most one "." in it (".5" and
// "5." are numbers, "." alone is not) and an optional exponent ("e" or "E",
// an optional sign, digits), up to the end of the text. An empty text is 0,
// and so, without any message, is a text of any other form ("4,15",
// "1.2.3", "12 ") or a value beyond the range of a double. The result is
// always finite; it is the double nearest to the decimal value.
double readNumber(std::string_view text);

// The value of a number the user has just typed in a window: blanks (and
// tabs) around it are ignored, an empty text is 0, and what is left must be
// a number by the rule above and within a double's range; nothing otherwise
// ("1 000", "4,15", "abc", "1e999"), so the caller can say so instead of
// counting it as 0. Stored texts keep readNumber.
std::optional<double> readTypedNumber(std::string_view text);

// A typed text that is not a number, where a window reads one: its message
// names the field (as the window labels it), the row of a grid's cell and
// the text, for an "Informacja" box.
class NieLiczba : public std::runtime_error {
public:
    // `wiersz` 0 for an edit, from 1 for a cell of a grid.
    NieLiczba(std::string pole, int wiersz, std::string tekst);
    std::string pole;
    int wiersz;
    std::string tekst;
};

// readTypedNumber of a text typed into the field `pole` (row `wiersz` of
// a grid, 0 for an edit); NieLiczba when it is not a number.
double typedNumber(std::string_view text, const std::string& pole, int wiersz = 0);

// `value` in fixed-point notation with exactly `decimals` digits after "."
// (none and no "." when decimals is 0), right-aligned in `width` characters
// with blanks in front and never cut when longer. Rounded from the exact
// binary value of the double to the nearest value with that many decimals,
// halves away from zero: 0.125 gives "0.13", while 10.5 * 4.05, whose
// double lies just below 42.525, gives "42.52". A leading "-" only when the
// written value is not zero: -0.004 is written "0.00".
// A value that is not finite is written "Inf", "-Inf" or "NaN".
std::string formatNumber(double value, int width, int decimals);

// The input rule of every amount field: a typed "," becomes ".".
constexpr char commaToPoint(char key)
{
    return key == ',' ? '.' : key;
}

} // namespace numbers
