#pragma once
// The search of the register list: from the line after the selected one to
// the last, never wrapping round to the top.
#include "register/lista.h"

#include <optional>
#include <string_view>

namespace rejestr {

// The first line after `wybrana` (-1 when no line is selected: from the
// first line) whose whole 120 characters, the position from column 101
// included, contain `tekst` (Windows-1250) as a run of identical bytes.
// An empty text finds nothing.
std::optional<std::size_t> szukajWLiscie(const LinieListy& linie, int wybrana, std::string_view tekst);

} // namespace rejestr
