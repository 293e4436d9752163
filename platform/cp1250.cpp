/*
 * Converts Windows-1250 bytes to UTF-8, UTF-8 back to Windows-1250, and UTF-8 to and from code
 * points. Decoding maps each high byte through a 128-entry table. Encoding first composes the text
 * (NFC), then finds each code point in a sorted copy of that table, built once, and turns anything
 * missing into "?". A hand-written UTF-8 decoder, shared by utf8ToU32 and utf8Length, replaces
 * each broken sequence with U+FFFD, one byte at a time.
 */
#include "platform/cp1250.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace platform {
namespace {

// The code point for each byte 0x80 to 0xFF, at index byte - 0x80.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The table turned around: pairs of code point and byte, sorted by code point, for a binary search
// from a character to its byte.
struct Reverse {
    std::array<std::pair<char16_t, unsigned char>, 128> entries{};
    Reverse()
    {
        for (unsigned i = 0; i < 128; ++i)
            entries[i] = {kHigh[i], static_cast<unsigned char>(0x80 + i)};
        std::sort(entries.begin(), entries.end());
    }
    int find(char32_t cp) const
    {
        // Byte 0 as the second half puts the probe before any real entry with the same code point.
        // A code point above U+FFFF is cut short by the cast, so it is refused after the search.
        auto it = std::lower_bound(entries.begin(), entries.end(), std::pair<char16_t, unsigned char>{static_cast<char16_t>(cp), 0});
        if (cp > 0xFFFF || it == entries.end() || it->first != cp)
            return -1;
        return it->second;
    }
};

const Reverse& reverse()
{
    static const Reverse r;
    return r;
}

// Encodes one code point in one to four bytes, chosen by its size. U+0142 takes two: 0x142 >> 6 =
// 5 gives 0xC5, and 0x142 & 0x3F = 0x02 gives 0x82.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one code point; a broken sequence yields U+FFFD and consumes one byte.
char32_t nextCodePoint(std::string_view s, std::size_t& i)
{
    auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    // Lead bytes 110xxxxx, 1110xxxx and 11110xxx give one, two or three continuation bytes. A
    // stray continuation byte or any other lead gives -1, as does a sequence cut off by the end of
    // the text.
    int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits: for 0xC5 with one extra byte, 0x3F >> 1 = 0x1F leaves 5.
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the byte that broke the sequence is decoded on
            // its own next.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

// Text composed (Unicode NFC): a letter followed by combining accents, as a
// PDF or a file name often gives "Łódź", becomes the one character the code
// page holds. No character below U+0300 changes under NFC, so a text
// without one is left as it is, without the cost of ICU.
std::u32string composed(std::u32string text)
{
    if (std::none_of(text.begin(), text.end(), [](char32_t cp) { return cp >= 0x300; }))
        return text;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text;
    const icu::UnicodeString in =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    const icu::UnicodeString out = nfc->normalize(in, status);
    if (U_FAILURE(status))
        return text;
    // The result is sized from the composed text's code point count, which NFC may make smaller.
    // Any ICU failure returns the text uncomposed.
    std::u32string result(static_cast<std::size_t>(out.countChar32()), U'\0');
    UErrorCode toStatus = U_ZERO_ERROR;
    out.toUTF32(reinterpret_cast<UChar32*>(result.data()), static_cast<int32_t>(result.size()), toStatus);
    return U_FAILURE(toStatus) ? text : result;
}

} // namespace

std::string cp1250ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out += c;
        else
            appendUtf8(out, kHigh[b - 0x80]);
    }
    return out;
}

std::string utf8ToCp1250(std::string_view utf8)
{
    // All-ASCII UTF-8 is already the same bytes in Windows-1250, so it is returned as it is.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    // A broken sequence decodes to U+FFFD, which the table lacks, so it also becomes "?".
    for (char32_t cp : composed(utf8ToU32(utf8))) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            int b = reverse().find(cp);
            out += b < 0 ? '?' : static_cast<char>(b);
        }
    }
    return out;
}

std::u32string utf8ToU32(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += nextCodePoint(utf8, i);
    return out;
}

std::string u32ToUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
        appendUtf8(out, cp);
    return out;
}

std::size_t utf8Length(std::string_view utf8)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // Each broken byte counts as one character, as it does in utf8ToU32.
        nextCodePoint(utf8, i);
        ++n;
    }
    return n;
}

} // namespace platform
