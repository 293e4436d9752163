#pragma once
// The 15 bytes of a numbering file holding `n` and `sufiks` (zero beyond).
#include <cstdint>
#include <string>

namespace kasa::testy {

inline std::string bajtyNumeru(std::int32_t n, const std::string& sufiks)
{
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * i)) & 0xFF);
    b += static_cast<char>(sufiks.size());
    b += sufiks;
    b.resize(15, '\0');
    return b;
}

} // namespace kasa::testy
