#pragma once
// Large, realistic data trees for the benchmarks: customers, each customer's
// contractors and invoices with payments in instalments, Polish names and
// addresses, dates, categories. Deterministic: the same shape and seed give
// the same bytes on every machine. Every file is written through the
// records and file routines the programs themselves use.
#include "invoices/faktura_rec.h"
#include "register/kontrahent.h"

#include <cstdint>
#include <string>

namespace tools {

struct TreeShape {
    std::uint64_t seed = 1;
    int customers = 1000;
    // Customers 1..k get a contractor register and an invoice register.
    int customers_with_registers = 3;
    int contractors = 20;   // per such customer
    int large_contractors = 0; // customer 1 gets this many contractors instead, when above 0
    int invoices = 20;      // per such customer
    int large_invoices = 0; // customer 1 gets this many invoices instead, when above 0
    int instalments = 3;    // payments per invoice, 0 to 100
};

// A small, fast pseudo-random source whose sequence is fixed by its seed
// (the standard distributions differ between library versions).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // 0 <= result < n.
    std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : next() % n; }
    bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }

private:
    std::uint64_t state_;
};

// The folders of a data tree: DANE, ADMINI, KOSZ, OPISY, OBRAZKI, DOKUMENTY,
// POMOC, Koperty, FONT (the programs create no folders themselves).
void makeFolders(const std::string& root);

// One customer or contractor. Customers carry short dates ("dd.MM.yyyy"),
// contractors year-month-day dates, as the two registers stamp them.
rejestr::Tkontrahent_rec addressRecord(Random& rnd, int id, bool contractor);

// One invoice with `instalments` payments, each row's PLN value and
// exchange-rate difference worked out as the payment grid does.
void invoiceRecord(Random& rnd, int id, int instalments, invoices::Tfaktura_rec& out);

// Lays out the whole tree under `root` (folders included), replacing the
// register files of an earlier run.
void generateTree(const std::string& root, const TreeShape& shape);

} // namespace tools
