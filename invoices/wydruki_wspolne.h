#pragma once
// Texts that the invoice register's printouts share.
#include "register/argumenty.h"

#include <string>

namespace invoices {

// The customer's name words from the command line (arguments 2 to 6, a
// missing one empty), joined as the titles show them.
using rejestr::SlowaNazwy;
inline std::string nazwaDoTytulu(const SlowaNazwy& slowa) { return rejestr::zlaczSlowa(slowa); }

// The closing sentence with the amount to be booked: the positive plus
// the negative differences, written 12 wide with 2 decimals.
std::string zdanieKoncowe(double dodatnie, double ujemne);

} // namespace invoices
