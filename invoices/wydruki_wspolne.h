#pragma once
// Texts that the invoice register's printouts share.
#include <array>
#include <string>

namespace invoices {

// The customer's name words from the command line (arguments 2 to 6, a
// missing one empty), joined by one blank each as the print titles show
// them: always four blanks, even between empty words.
using SlowaNazwy = std::array<std::string, 5>;
std::string nazwaDoTytulu(const SlowaNazwy& slowa);

// The closing sentence with the amount to be booked: the positive plus
// the negative differences, written 12 wide with 2 decimals.
std::string zdanieKoncowe(double dodatnie, double ujemne);

} // namespace invoices
