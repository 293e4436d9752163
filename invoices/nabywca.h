#pragma once
// The invoice's buyer taken from the contractor register: that register's
// data file for the same customer, a file of address records, is only ever
// read here, one action at a time, and nothing of it is kept.
#include "register/kontrahent.h"
#include "register/lista.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace invoices {

// katalog + "\DANE\" + <ID> + "_kh.dat"; nothing for an ID that is neither
// empty nor decimal digits (it never becomes part of a file name).
std::optional<std::string> plikKontrahentow(std::string_view katalog, std::string_view id_klienta);

// The contractors as listed: one list line per whole record of the file, in
// file order, every record included: the contractor's `nazwa1` from column
// 1 and the record's 1-based number in the file from column 101; and beside
// each line the `id` of the record it was built from.
struct ListaKontrahentow {
    rejestr::LinieListy linie;
    std::vector<std::string> id;
};

// The file is read in large blocks. A missing or unreadable file throws
// platform::IoError.
ListaKontrahentow listaKontrahentow(std::string_view plik);

// What a chosen contractor puts into the invoice's buyer edits.
struct Nabywca {
    std::string nazwa1;
    std::string nazwa2;
    std::string nazwa3; // street address, one blank, town: up to 81 characters
    bool operator==(const Nabywca&) const = default;
};

Nabywca nabywca(const rejestr::Tkontrahent_rec& kontrahent);

// The contractor a list line names, read again from the file at this
// moment by its record number (the digits in columns 101 to 110). Nothing
// when that record no longer holds the listed contractor's `id` (the
// contractor register sorted or deleted since the list was built). A line
// without digits or a number no longer in the file throws platform::IoError
// ("Read beyond end of file").
std::optional<Nabywca> nabywcaZLinii(std::string_view plik, std::string_view linia, std::string_view id);

// Told when the listed contractor is no longer where the list found it.
inline constexpr const char* LISTA_KONTRAHENTOW_NIEAKTUALNA =
    "Lista kontrahentów zmieniła się w międzyczasie. Wybierz kontrahenta ponownie.";

} // namespace invoices
