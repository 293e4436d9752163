#pragma once
// The two contract icons, drawn for this project and built into the
// programs: "\OBRAZKI\pr1.ico" (contract in force, a sheet with a green
// tick) and "\OBRAZKI\pr0.ico" (contract terminated, a red cross). The
// address registers write them into a tree that lacks them at start; the
// address entry reads the icon from the data tree and falls back on these
// bytes when the tree has none.
#include <cstdint>
#include <string_view>

namespace rejestr {

std::string_view ikonaPr1();
std::string_view ikonaPr0();

// The built-in bytes of the icon for `umowa` (0: pr1, 1: pr0); empty for
// any other value, which shows no icon.
std::string_view wbudowanaIkonaUmowy(std::uint8_t umowa);

// Writes both into `katalog` + "\OBRAZKI\" (the folder must exist).
void zapiszIkony(std::string_view katalog);

// At start: each icon that has no directory entry of its name in
// `katalog` + "\OBRAZKI\" is written there whole (aside, then renamed into
// place), so a tree laid out by hand gets its icons. Where it cannot be
// written (a folder this user may not write, no "OBRAZKI", a full disk),
// nothing is said and nothing is left behind: the entry shows the built-in
// icon.
void utworzIkonyJesliBrak(std::string_view katalog);

} // namespace rejestr
