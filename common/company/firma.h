#pragma once
// The user's own company data: three name lines, NIP and two bank lines.
// The registers read it at their start; the company data window edits it.
#include "platform/short_string.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace common {

#pragma pack(push, 1)
struct Tfirma_rec {
    platform::ShortString<50> firma1; // "Nazwa", lines 1-3
    platform::ShortString<50> firma2;
    platform::ShortString<50> firma3;
    platform::ShortString<50> firma4; // "NIP"
    platform::ShortString<50> firma5; // "Bank i konto", lines 1-2
    platform::ShortString<50> firma6;
};
#pragma pack(pop)
static_assert(sizeof(Tfirma_rec) == 306);
static_assert(offsetof(Tfirma_rec, firma1) == 0);
static_assert(offsetof(Tfirma_rec, firma2) == 51);
static_assert(offsetof(Tfirma_rec, firma3) == 102);
static_assert(offsetof(Tfirma_rec, firma4) == 153);
static_assert(offsetof(Tfirma_rec, firma5) == 204);
static_assert(offsetof(Tfirma_rec, firma6) == 255);

inline constexpr std::size_t LINIE_FIRMY = 6;
using LinieFirmy = std::array<std::string, LINIE_FIRMY>;

// "<folder>\ADMINI\firma.dat".
std::string PlikFirmy(std::string_view folder);

// Creates the file as 306 zero bytes when there is no directory entry of
// that name at all (a folder of that name counts as present).
void UtworzFirmeJesliBrak(std::string_view folder);

Tfirma_rec CzytajFirme(std::string_view folder);
// Lines 1-6 of a record as text.
LinieFirmy LinieZRekordu(const Tfirma_rec& firma);

// Replaces the file with a zero-filled record holding these lines, each
// cut to 50 characters.
void ZapiszFirme(std::string_view folder, const LinieFirmy& linie);

} // namespace common
