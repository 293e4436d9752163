#pragma once
// The physical sort of a data file: the records are rewritten in the order
// of one head field (nazwa1, nazwa2, data or numer), ascending or
// descending. The order lives only in the data file; there is no index.
//
// Each record gets the key `linia_sortowania`: the field's text from
// column 1, blanks up to column 79, and the record's 1-based position as
// decimal text from column 80. The keys are ordered by the case-insensitive
// locale collation of the whole key text, so records with the same field
// text follow their positions compared as text ("10" before "9").
#include "register/rejestr.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rejestr {

// s1..s4: pole_sortowania := `pole` (1 nazwa1, 2 nazwa2, 3 data, 4 numer)
// and the field's name in the question ("Nazwa I", "Nazwa II", "Data", "Kod").
void wybierzPoleSortowania(Rejestr& r, int pole);

// "Sortować dane w/g pola " + nazwa_pola_sortowania + " ?"
std::string pytanieSortowania(const Rejestr& r);

// The key of a record: `tekst` from column 1, blanks, then `pozycja`
// (1-based) from column 80; the key ends after the position's last digit.
std::string liniaSortowania(std::string_view tekst, std::uint64_t pozycja);

// Reads the data file once, in large sequential blocks, and returns the
// 0-based positions of its records in ascending key order for field
// `pole`. Each record's key is made once; only the keys and positions are
// kept, never the records.
std::vector<std::uint32_t> kolejnoscSortowania(const Rejestr& r, int pole);

// The whole sort of the data file by pole_sortowania, under the data
// tree's lock taken before reading: the keys are ordered, "\DANE\spis.bak"
// is written in ascending key order and the data file is put back from it,
// forwards or, when `malejaco`, from the end. A failure leaves the data
// file whole.
void sortujDane(const Rejestr& r, bool malejaco);

} // namespace rejestr
