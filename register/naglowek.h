#pragma once
// The head that every register record shares (address record, invoice
// record): the ID, code, date and two name lines lie at the same places, so
// the list lines, sort keys and the list hint read any record through it.
#include "platform/short_string.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace rejestr {

// Every register record carries 20 category and 20 group flags.
inline constexpr std::size_t LICZBA_FLAG = 20;

#pragma pack(push, 1)
struct NaglowekRekordu {
    platform::ShortString<10> id;
    platform::ShortString<20> numer;
    platform::ShortString<10> data;
    platform::ShortString<60> nazwa1;
    platform::ShortString<60> nazwa2;
};
#pragma pack(pop)
static_assert(sizeof(NaglowekRekordu) == 165);
static_assert(offsetof(NaglowekRekordu, id) == 0);
static_assert(offsetof(NaglowekRekordu, numer) == 11);
static_assert(offsetof(NaglowekRekordu, data) == 32);
static_assert(offsetof(NaglowekRekordu, nazwa1) == 43);
static_assert(offsetof(NaglowekRekordu, nazwa2) == 104);

// The head of a record held as bytes (at least 165 of them).
inline NaglowekRekordu naglowek(const std::byte* rekord)
{
    NaglowekRekordu n;
    std::memcpy(&n, rekord, sizeof n);
    return n;
}

// Where a text field lies in a record: the offset of its length byte and
// how many characters it holds.
struct MiejscePola {
    std::size_t od;
    std::size_t pojemnosc;
};
inline constexpr MiejscePola MIEJSCE_NUMERU{offsetof(NaglowekRekordu, numer), sizeof NaglowekRekordu::numer.chars};
inline constexpr MiejscePola MIEJSCE_DATY{offsetof(NaglowekRekordu, data), sizeof NaglowekRekordu::data.chars};
inline constexpr MiejscePola MIEJSCE_NAZWY1{offsetof(NaglowekRekordu, nazwa1), sizeof NaglowekRekordu::nazwa1.chars};
inline constexpr MiejscePola MIEJSCE_NAZWY2{offsetof(NaglowekRekordu, nazwa2), sizeof NaglowekRekordu::nazwa2.chars};

// The stored (Windows-1250) bytes of the field at `m` of a record held as
// bytes, read where they lie: its length byte (a damaged one reads as the
// capacity), then its characters, as platform::ShortString reads them.
// What reads one field of every record (a list build, a sort) copies no
// more of it.
inline std::string_view tekstPola(const std::byte* rekord, MiejscePola m)
{
    const std::size_t dlugosc = std::min<std::size_t>(std::to_integer<std::size_t>(rekord[m.od]), m.pojemnosc);
    return std::string_view(reinterpret_cast<const char*>(rekord) + m.od + 1, dlugosc);
}

// A customer ID that may become part of a file name or a command line:
// empty, or decimal digits only.
bool czyIdKlienta(std::string_view id);

} // namespace rejestr
