#pragma once
// A text field of fixed capacity N inside a stored record: one length byte
// and N bytes of Windows-1250, N + 1 bytes in all.
#include "platform/cp1250.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

template <std::size_t N>
struct ShortString {
    static_assert(N >= 1 && N <= 255);
    std::uint8_t len;
    char chars[N];

    // The stored bytes; a length byte above N (a damaged or foreign file)
    // reads as N so nothing past the field is ever read.
    std::string_view raw() const
    {
        return std::string_view(chars, std::min<std::size_t>(len, N));
    }

    std::string get() const { return cp1250ToUtf8(raw()); }

    // Writes the length byte and the characters only, cut to N: the tail
    // bytes keep whatever an earlier, longer text left there.
    void setRaw(std::string_view bytes)
    {
        std::size_t n = std::min(bytes.size(), N);
        len = static_cast<std::uint8_t>(n);
        if (n != 0)
            std::memcpy(chars, bytes.data(), n);
    }

    void set(std::string_view utf8) { setRaw(utf8ToCp1250(utf8)); }

    bool empty() const { return len == 0; }
};

} // namespace platform
