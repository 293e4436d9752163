#pragma once
// The envelope for one address block of the shown entry: the lines that the
// three "Koperta" buttons put into the envelope window, the sender from the
// own company data read at start.
#include "register/kontrahent.h"

#include "common/company/firma.h"

#include <array>
#include <string>

namespace rejestr {

// The entry's address blocks: the seat, the correspondence address and
// the contact person.
enum class BlokAdresu { siedziba, korespondencja, osoba };

struct LinieKoperty {
    std::array<std::string, 4> nadawca;  // n1 to n4
    std::array<std::string, 4> odbiorca; // o2 to o5
    bool operator==(const LinieKoperty&) const = default;
};

// From the texts the entry's edits show (not the stored record): the
// recipient by the block, the sender from lines 1 to 3 of the company data
// with an empty fourth line.
LinieKoperty linieKoperty(BlokAdresu blok, const PolaFormatki& pola, const common::Tfirma_rec& firma);

} // namespace rejestr
