#pragma once
// The head that every register record shares (address record, invoice
// record): the ID, code, date and two name lines lie at the same places, so
// the list lines, sort keys and the list hint read any record through it.
#include "platform/short_string.h"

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

// A customer ID that may become part of a file name or a command line:
// empty, or decimal digits only.
bool czyIdKlienta(std::string_view id);

} // namespace rejestr
