// The invoice register's list printouts: the template's "Wydruk szczegółowy
// listy" and "Wydruk definiowalny" with this register's layouts
// (invoices/wydruki_faktur.h).
#include "invoices/fakt_f.h"

namespace invoices {

rejestr::WydrukiRejestru* Tfakt_f::wydruki()
{
    // The title names the filter panel's dates as they stand now.
    wydruki_faktur.tytul = {oddaty->text().toStdString(), dodaty->text().toStdString(), argumenty.nazwa};
    return &wydruki_faktur;
}

} // namespace invoices
