/*
 * Searches the list lines forward for a byte run, starting after the selected line.
 */
#include "register/szukanie.h"

namespace rejestr {

std::optional<std::size_t> szukajWLiscie(const LinieListy& linie, int wybrana, std::string_view tekst)
{
    if (tekst.empty())
        return std::nullopt;
    // Selecting the last line gives od equal to the size, so the loop finds nothing.
    std::size_t od = wybrana < 0 ? 0 : static_cast<std::size_t>(wybrana) + 1;
    for (std::size_t i = od; i < linie.size(); ++i)
        if (linie.linia(i).find(tekst) != std::string_view::npos)
            return i;
    return std::nullopt;
}

} // namespace rejestr
