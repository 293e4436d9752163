#pragma once
// Case-insensitive Polish text order, the same under every LANG, LC_ALL and
// LC_COLLATE: blanks before digits and letters, a text before every longer
// text that begins with it, digits compared one by one (no numeric mode).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// <0, 0, >0 as a sorts before, with or after b.
int collate(std::string_view a, std::string_view b);

// A byte key whose plain byte order is the collation order; computed once
// per entry when sorting many.
std::string collationKey(std::string_view text);

// The primary order of the Windows-1250 characters under the collation, for
// sorting many texts without a collation key each. A character is simple
// when by itself it stands for exactly one primary weight: not a control
// character or the soft hyphen (none), not "ß" or "…" (two, three). A text
// of simple characters in which no contraction or context of the locale
// occurs ("ch" in Czech, "l·" in the root order) has exactly one primary
// weight per character, so its primary order is the byte order of the
// ranks of its characters. Computed once per locale.
struct Cp1250PrimaryOrder {
    // For each byte: 1 + the rank of the character's primary weight among
    // the simple characters (equal weights, such as "a" and "A", share a
    // rank); 0 when the character is not simple.
    std::array<std::uint8_t, 256> ranks{};
    // The contractions and contexts made of Windows-1250 characters only,
    // in Windows-1250.
    std::vector<std::string> contractions;
    // For each byte: whether a contraction begins with it.
    std::array<bool, 256> begins{};

    bool simple(std::string_view cp1250) const;
};
const Cp1250PrimaryOrder& cp1250PrimaryOrder();

// The ICU locale name in use, "pl"; tests may force another (nullopt: back
// to "pl").
std::string collationLocale();
void setCollationLocale(const std::optional<std::string>& icuName);

} // namespace platform
