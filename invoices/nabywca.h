#pragma once
// The invoice's buyer taken from the contractor register: that register's
// data file for the same customer, a file of address records, is only ever
// read here, one action at a time, and nothing of it is kept.
#include "register/kontrahent.h"
#include "register/lista.h"

#include <optional>
#include <string>
#include <string_view>

namespace invoices {

// katalog + "\DANE\" + <ID> + "_kh.dat"; nothing for an ID that is neither
// empty nor decimal digits (it never becomes part of a file name).
std::optional<std::string> plikKontrahentow(std::string_view katalog, std::string_view id_klienta);

// One list line per whole record of the file, in file order, every record
// included: the contractor's `nazwa1` from column 1 and the record's 1-based
// number in the file from column 101. The file is read in large blocks. A
// missing or unreadable file throws platform::IoError.
rejestr::LinieListy listaKontrahentow(std::string_view plik);

// What a chosen contractor puts into the invoice's buyer edits.
struct Nabywca {
    std::string nazwa1;
    std::string nazwa2;
    std::string nazwa3; // street address, one blank, town: up to 81 characters
    bool operator==(const Nabywca&) const = default;
};

Nabywca nabywca(const rejestr::Tkontrahent_rec& kontrahent);

// The contractor a list line names, read again from the file at this
// moment by its record number (the digits in columns 101 to 110). A line
// without digits or a number no longer in the file throws platform::IoError
// ("Read beyond end of file").
Nabywca nabywcaZLinii(std::string_view plik, std::string_view linia);

} // namespace invoices
