#pragma once
// The folder list handed to the archiving program "zoltrin": written into
// "zoltrin_config.dat" in the start folder at every start of sembrol.
// Nothing in the suite reads it.
#include "platform/short_string.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace klienci {

inline constexpr std::size_t SLOTY_ZOLTRIN = 52;

#pragma pack(push, 1)
struct Tzoltrin_cfg_rec {
    platform::ShortString<200> slot[SLOTY_ZOLTRIN];
};
#pragma pack(pop)
static_assert(sizeof(Tzoltrin_cfg_rec) == 10452);
static_assert(offsetof(Tzoltrin_cfg_rec, slot) == 0);
static_assert(sizeof(platform::ShortString<200>) == 201, "slot k lies at 201 x k");

// The list for a start folder: the folder with "\" in slot 0, the masks of
// the tree's folders in slots 1 to 10, the folder itself in slot 51, every
// text cut to 200 characters, all other bytes zero.
Tzoltrin_cfg_rec listaFolderow(std::string_view katalog);

// Writes the list as the only record of "zoltrin_config.dat" in the current
// directory.
void zapiszListeFolderow(std::string_view katalog);

} // namespace klienci
