#pragma once
// The invoice register's two list printouts, on the millimetre routines:
// the detailed register of the listed invoices with every payment, their
// totals and the amount to be booked, and the template's definable printout
// with this register's column choices. Both print the list file: the
// invoices the list shows, in list order.
#include "common/print/millimetre_print.h"
#include "invoices/faktura_rec.h"
#include "invoices/wydruki_wspolne.h"
#include "register/wydruki.h"

#include <string>
#include <string_view>
#include <vector>

namespace invoices {

// What the detailed printout's title takes from the window at the moment
// of printing: the period of dates the listed invoices were built with
// (both empty when the build made no date test) and the customer's name
// words.
struct TytulRejestru {
    std::string oddaty;
    std::string dodaty;
    SlowaNazwy slowa;
};

// "Rejestr faktur: w okresie od <od> do <do> <name words>" when both dates
// hold text, otherwise "Rejestr faktur: <name words>".
std::string tekstTytuluRejestru(const TytulRejestru& tytul);

// "Wydruk szczegółowy listy", once the print dialog was confirmed: the
// print font of "font_delmora.dat", landscape, 11 printed rows (an invoice
// or one of its further payments) under the headings on the first page and
// 12 on every further one, the totals of the payments and differences and
// the closing sentence. A failure while the listed invoices are read drops the
// job and turns the printer back to portrait; the error goes on.
void DrukujRejestrSzczegolowy(common::print::Drukarka& drukarka, const rejestr::WpisyListy& wpisy,
                              const TytulRejestru& tytul);

// The number of payments of a stored invoice: its rows from 1 up to the
// first one without a date (the rule of the last-payment summary).
int liczbaWplat(const Tfaktura_rec& rekord);

// The nine column choices of the definable printout, the first empty.
extern const std::vector<std::string> KOLUMNY_FAKTUR;

// The invoice register's part of the template's printouts.
class WydrukiFaktur : public rejestr::WydrukiRejestru {
public:
    // Taken from the window before each printout.
    TytulRejestru tytul;

    std::size_t rozmiarRekordu() const override { return sizeof(Tfaktura_rec); }
    void drukujSzczegolowy(common::print::Drukarka& drukarka, const rejestr::WpisyListy& wpisy) const override;
    // "Rejestr faktur" 5 points above the print font, the name area "Nazwa".
    rejestr::UkladDefiniowalny ukladDefiniowalny() const override;
    const std::vector<std::string>& pozycjeKolumn() const override { return KOLUMNY_FAKTUR; }
    // Items 1 to 6 the stored texts; 7 the number of payments; 8 the date of
    // the last one, nothing without a payment.
    std::string wartoscKolumny(const std::byte* rekord, std::size_t pozycja) const override;
    // The three buyer lines (one with the one-line rows), each cut to 35.
    std::vector<rejestr::LiniaNazwy> obszarNazwy(const std::byte* rekord, bool trzy_linijki) const override;
};

} // namespace invoices
