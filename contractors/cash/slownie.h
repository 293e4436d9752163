#pragma once
// The total of a cash document in Polish words, as the printed document
// states it on its "Słownie :" line. The word forms are the document's own
// simplified grammar: only a group that reads exactly "jeden" takes the
// singular scale word ("jeden tysiąc"), every other group the one plural
// form ("dwa tysięcy"); blanks are not collapsed, and five round amounts
// have fixed texts. The printed documents have always looked like this, so
// the texts stay exactly as they are.
#include <cstdint>
#include <string>
#include <string_view>

namespace kasa {

// `kwota` in words followed by a blank and `waluta`. The minus sign of a
// negative number is not a digit and is skipped. 0 gives " " + waluta.
std::string KwotaSlownie(std::int32_t kwota, std::string_view waluta);

// The words line of a document whose total is `suma`: "Słownie :", the
// whole złote in words with "złoty"/"złote"/"złotych", a blank, and the
// grosze in words with "grosz"/"grosze"/"groszy" (nothing for 0 grosze;
// nothing for a whole part of 0 or below). A whole part beyond the range of
// the words (2147483648 and above) is written in figures, then "złotych".
std::string LiniaSlownie(double suma);

} // namespace kasa
