#pragma once
// The record tests of a filtered build that every register makes: the range
// of entry dates and the required categories and groups. Each register adds
// its own tests (the contract state, its text criteria) in a derived filter.
#include "register/naglowek.h"
#include "register/rejestr.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rejestr {

struct FiltrDatIFlag : FiltrRekordow {
    // "The date test is on": `da2` in the customer and invoice registers,
    // `da1` in the contractor register (its radio buttons are named the
    // other way round).
    bool daty = false;
    std::string od_daty, do_daty;             // Windows-1250 bytes
    std::array<bool, LICZBA_FLAG> kat{};      // kat1 to kat20
    std::array<bool, LICZBA_FLAG - 1> zaw{};  // zaw1 to zaw19 (group 20 has no box)

    // With the date test on, `data` must lie from od_daty to do_daty,
    // compared byte by byte (a beginning is the smaller), both included;
    // every ticked category i needs k[i] = 1, every ticked group z[i] = 1.
    bool testyDatIFlag(std::string_view data, const std::uint8_t* k, const std::uint8_t* z) const;
};

} // namespace rejestr
