#pragma once
// The exchange-difference summary: over the invoices the list shows (the
// entries of the window's last build, in list order), all of them or those whose date
// lies in a range, the count, the sums of the amounts in the currency and
// in PLN, and the sums of the negative and positive differences of their
// stored payment tables.
#include "invoices/faktura_rec.h"
#include "register/wpisy_listy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace invoices {

// The panel's period choice: "cały okres" (ok1) or "przedział dat" (ok2)
// with the texts of the "Od daty" and "Do daty" edits.
struct OkresPodliczenia {
    bool przedzial = false;
    std::string od_daty;
    std::string do_daty;
};

// Whether an invoice counts. In a range its date text must be neither
// smaller than the lower bound nor greater than the upper one, both bounds
// included, compared as text character code by character code (a text that
// begins another is the smaller): YYYY-MM-DD dates compare by the calendar,
// "2009-3-5" is greater than "2009-12-31". Payment dates play no part.
bool fakturaSieLiczy(const Tfaktura_rec& rekord, const OkresPodliczenia& okres);

// Calls `fn` with each counted invoice of `wpisy`, in list order, read from
// the data file into a buffer of its own (the loaded invoice is not
// touched). A missing or unreadable file throws platform::IoError.
void dlaLiczonychFaktur(const rejestr::WpisyListy& wpisy, const OkresPodliczenia& okres,
                        const std::function<void(const Tfaktura_rec&)>& fn);

struct SumyRoznic {
    std::int32_t liczba = 0; // invoices counted
    double kwota_wal = 0.0;  // sum of kwota_wal
    double kwota_pln = 0.0;  // sum of kwota_pln
    double ujemne = 0.0;     // every "Różnica -" cell of every counted invoice
    double dodatnie = 0.0;   // every "Różnica +" cell
};

// "Wylicz różnice kursowe": the totals, each added up from 0 in list order,
// the difference cells of every row (dated or not) added one by one.
SumyRoznic wyliczRoznice(const rejestr::WpisyListy& wpisy, const OkresPodliczenia& okres);

// The five result labels: Label44 the count, Label32 and Label38 the
// amounts, Label39 and Label40 the negative and positive differences, the
// sums 12 wide with 2 decimals.
struct TekstyPodliczenia {
    std::string Label44, Label32, Label38, Label39, Label40;
    bool operator==(const TekstyPodliczenia&) const = default;
};
TekstyPodliczenia tekstyPodliczenia(const SumyRoznic& sumy);

} // namespace invoices
