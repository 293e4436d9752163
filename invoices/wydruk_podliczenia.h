#pragma once
// "Drukuj wyliczenie": the exchange-difference summary on the printer, in
// landscape, one line per counted invoice the list shows, ending with the
// amount to be booked. The print dialog comes before it, in the window.
#include "common/print/millimetre_print.h"
#include "invoices/podliczenie.h"
#include "invoices/wydruki_wspolne.h"

#include <string_view>

namespace invoices {

// Prints the summary on `drukarka`'s canvas with the print font of
// "font_delmora.dat" (a missing file keeps the last one). Counts afresh from
// the listed entries; the panel's labels are not touched. A failure while
// they are read (or any other) drops the job, so no half summary comes
// out, and the printer is turned back to portrait; the error goes on.
void DrukujWyliczenie(common::print::Drukarka& drukarka, const rejestr::WpisyListy& wpisy,
                      const OkresPodliczenia& okres, const SlowaNazwy& slowaNazwy);

} // namespace invoices
