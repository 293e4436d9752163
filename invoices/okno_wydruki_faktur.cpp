// The invoice register's list printouts: the template's "Wydruk szczegółowy
// listy" and "Wydruk definiowalny" with this register's layouts
// (invoices/wydruki_faktur.h).
#include "invoices/fakt_f.h"

#include "platform/cp1250.h"

namespace invoices {

rejestr::WydrukiRejestru* Tfakt_f::wydruki()
{
    // The title names a period only when the listed invoices were tested
    // against one, and then that one: the date edits may have changed since,
    // or hold dates a full build never looked at.
    wydruki_faktur.tytul = {{}, {}, argumenty.nazwa};
    if (const auto* f = dynamic_cast<const FiltrFaktur*>(filtrListy()); f && f->daty) {
        wydruki_faktur.tytul.oddaty = platform::cp1250ToUtf8(f->od_daty);
        wydruki_faktur.tytul.dodaty = platform::cp1250ToUtf8(f->do_daty);
    }
    return &wydruki_faktur;
}

} // namespace invoices
