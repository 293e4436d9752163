#pragma once
// Case-insensitive, locale-aware text order (the system locale's collation,
// Polish under a C or POSIX locale): blanks before digits and letters, a
// text before every longer text that begins with it, digits compared one by
// one (no numeric mode).
#include <string>
#include <string_view>

namespace platform {

// <0, 0, >0 as a sorts before, with or after b.
int collate(std::string_view a, std::string_view b);

// A byte key whose plain byte order is the collation order; computed once
// per entry when sorting many.
std::string collationKey(std::string_view text);

// The ICU locale name in use ("pl" under C/POSIX); tests may force one.
std::string collationLocale();
void setCollationLocale(const std::string& icuName);

} // namespace platform
