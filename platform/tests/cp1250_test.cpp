#include "platform/cp1250.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1250, EveryHighByteRoundTrips)
{
    for (int b = 0x80; b <= 0xFF; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8ToCp1250(cp1250ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Cp1250, PolishLettersMapRight)
{
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"ą", "\xB9"}, {"Ą", "\xA5"}, {"ć", "\xE6"}, {"Ć", "\xC6"}, {"ę", "\xEA"}, {"Ę", "\xCA"},
        {"ł", "\xB3"}, {"Ł", "\xA3"}, {"ń", "\xF1"}, {"Ń", "\xD1"}, {"ó", "\xF3"}, {"Ó", "\xD3"},
        {"ś", "\x9C"}, {"Ś", "\x8C"}, {"ź", "\x9F"}, {"Ź", "\x8F"}, {"ż", "\xBF"}, {"Ż", "\xAF"},
        {"€", "\x80"}, {"„", "\x84"}, {"”", "\x94"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToCp1250(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(cp1250ToUtf8(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Cp1250, LettersWithCombiningAccentsAreComposedFirst)
{
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        // "Łódź" as letters and combining acute accents (as a PDF gives it).
        {"\xC5\x81o\xCC\x81" "dz\xCC\x81", "\xA3\xF3" "d\x9F"},
        {"Z\xCC\x87o\xCC\x81\xC5\x82w", "\xAF\xF3\xB3w"},              // dot above: "Żółw"
        {"e\xCC\xA8 a\xCC\xA8 E\xCC\xA8", "\xEA \xB9 \xCA"},           // ogonek
        {"c\xCC\x8C s\xCC\x8C", "\xE8 \x9A"},                             // caron
        {"\xC3\xB3", "\xF3"},                                                // already composed
        // No composed form: the accent alone has none in the code page.
        {"x\xCC\x81", "x?"},
        {"q\xCC\xA8z", "q?z"},
        // A composed form the code page lacks ("ǫ") is still one "?".
        {"o\xCC\xA8\xCC\x84", "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToCp1250(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp1250, UnmappableAndBrokenBecomeQuestionMark)
{
    EXPECT_EQ(utf8ToCp1250("a\xE2\x82\xBD" "b"), "a?b");   // ruble sign
    EXPECT_EQ(utf8ToCp1250("x\xF0\x9F\x98\x80y"), "x?y");   // emoji
    EXPECT_EQ(utf8ToCp1250("\xC5"), "?");                   // cut sequence
    EXPECT_EQ(utf8ToCp1250("\xFFz"), "?z");
}

TEST(Cp1250, LengthCountsCharacters)
{
    EXPECT_EQ(utf8Length("Łódź"), 4u);
    EXPECT_EQ(utf8ToU32("Łódź").size(), 4u);
    EXPECT_EQ(u32ToUtf8(utf8ToU32("Żółć ąę")), "Żółć ąę");
}
