#pragma once
// The two contract icons that ship with the customer register, drawn for
// this project: "\OBRAZKI\pr1.ico" (contract in force, a sheet with a green
// tick) and "\OBRAZKI\pr0.ico" (contract terminated, a red cross).
#include <string_view>

namespace klienci {

std::string_view ikonaPr1();
std::string_view ikonaPr0();

// Writes both into `katalog` + "\OBRAZKI\" (the folder must exist).
void zapiszIkony(std::string_view katalog);

} // namespace klienci
