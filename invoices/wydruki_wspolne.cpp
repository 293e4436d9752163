#include "invoices/wydruki_wspolne.h"

#include "common/numbers/number_text.h"

namespace invoices {

std::string nazwaDoTytulu(const SlowaNazwy& slowa)
{
    std::string tekst = slowa[0];
    for (std::size_t i = 1; i < slowa.size(); ++i)
        tekst += " " + slowa[i];
    return tekst;
}

std::string zdanieKoncowe(double dodatnie, double ujemne)
{
    return "Na podstawie wyliczonych różnic dodatnich i ujemnych, do zaksięgowania kwota "
        + numbers::formatNumber(dodatnie + ujemne, 12, 2) + " PLN";
}

} // namespace invoices
