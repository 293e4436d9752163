/*
 * Applies the date range and the ticked category and group boxes to one record's date string and
 * flag bytes.
 */
#include "register/filtr.h"

namespace rejestr {

bool FiltrDatIFlag::testyDatIFlag(std::string_view data, const std::uint8_t* k, const std::uint8_t* z) const
{
    // With daty off, the dates are never compared.
    if (daty && (data < std::string_view(od_daty) || data > std::string_view(do_daty)))
        return false;
    // k must hold at least kat.size() bytes and z at least zaw.size() bytes; group 20 is never
    // tested.
    for (std::size_t i = 0; i < kat.size(); ++i)
        if (kat[i] && k[i] != 1)
            return false;
    for (std::size_t i = 0; i < zaw.size(); ++i)
        if (zaw[i] && z[i] != 1)
            return false;
    return true;
}

} // namespace rejestr
