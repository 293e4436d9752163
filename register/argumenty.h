#pragma once
// What the invoice and contractor registers take from their command line:
// "lutrava 12 Hurtownia Zorza sp. z o.o." gives the customer ID "12" and the
// name words "Hurtownia", "Zorza", "sp.", "z", "o.o.". The programs get
// these words through ui::commandArguments(), taken before Qt sees argv.
#include "platform/clock.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace rejestr {

// Words of the name that a register shows: arguments 2 to 6.
inline constexpr std::size_t SLOWA_NAZWY = 5;
using SlowaNazwy = std::array<std::string, SLOWA_NAZWY>;

// The five name words joined by single blanks, missing ones included:
// "Alfa" gives "Alfa    ", none gives four blanks (window and print titles).
std::string zlaczSlowa(const SlowaNazwy& slowa);

struct ArgumentyKlienta {
    // Argument 1 as given (empty when missing).
    std::string argument1;
    // The customer ID: argument 1 when accepted, else empty.
    std::string id_klienta;
    // Argument 1 was neither empty nor decimal digits: it must not become
    // part of a file name, so no register file may be opened under it.
    bool id_odrzucony = false;
    // Arguments 2 to 6; a missing one is empty.
    SlowaNazwy nazwa;

    std::string slowaNazwy() const { return zlaczSlowa(nazwa); }
};

// True for an empty text and for a text of ASCII decimal digits only.
bool poprawnyIdKlienta(std::string_view tekst);

// Reads the arguments, argument 1 first (argv without the program name).
ArgumentyKlienta czytajArgumentyKlienta(const std::vector<std::string>& argumenty);

// `dzisiaj` of the invoice and contractor registers, made once at start: the
// year without leading zeros, "-", the month and the day in two digits each.
std::string tekstDzisiaj(const platform::DateTime& t);

} // namespace rejestr
