/*
 * Builds the closing sentence: dodatnie + ujemne, written 12 wide with 2 decimals, followed by "
 * PLN".
 */
#include "invoices/wydruki_wspolne.h"

#include "common/numbers/number_text.h"

namespace invoices {

std::string zdanieKoncowe(double dodatnie, double ujemne)
{
    return "Na podstawie wyliczonych różnic dodatnich i ujemnych, do zaksięgowania kwota "
        + numbers::formatNumber(dodatnie + ujemne, 12, 2) + " PLN";
}

} // namespace invoices
