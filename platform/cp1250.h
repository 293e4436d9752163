#pragma once
// Windows-1250, the code page of every text on disk. In memory text is UTF-8.
#include <string>
#include <string_view>

namespace platform {

// Bytes in Windows-1250 -> UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) map to U+0081... so they survive
// a round trip.
std::string cp1250ToUtf8(std::string_view bytes);

// UTF-8 -> Windows-1250, the text composed first (Unicode NFC), so letters
// typed or pasted with combining accents are stored as the code page's own
// letters. A character the code page cannot hold, or a broken UTF-8
// sequence, becomes "?".
std::string utf8ToCp1250(std::string_view utf8);

// UTF-8 <-> code points, for widths counted in characters.
std::u32string utf8ToU32(std::string_view utf8);
std::string u32ToUtf8(std::u32string_view text);
std::size_t utf8Length(std::string_view utf8);

} // namespace platform
