/*
 * Checks ShortString's layout and behaviour: a length byte ahead of the characters, set writing
 * only the length and the leading characters, cutting to capacity, and get clamping a length byte
 * above capacity.
 */
#include "platform/short_string.h"

#include <gtest/gtest.h>

using platform::ShortString;

// The size is the capacity plus one length byte, with no padding.
static_assert(sizeof(ShortString<15>) == 16);
static_assert(sizeof(ShortString<200>) == 201);

TEST(ShortString, SetWritesLengthAndCharactersOnly)
{
    ShortString<10> s{};
    s.set("abcdefgh");
    s.set("Łód");
    EXPECT_EQ(s.len, 3);
    // After the three-character set, bytes 3 to 7 keep "defgh" from the earlier text, and the last
    // two stay zero.
    EXPECT_EQ(std::string(s.chars, 10), std::string("\xA3\xF3" "ddefgh\0\0", 10));
    EXPECT_EQ(s.get(), "Łód");
}

TEST(ShortString, CutToCapacityInCharacters)
{
    ShortString<4> s{};
    // Six characters into capacity 4 leave four, so the cut counts characters.
    s.set("żółwik");
    EXPECT_EQ(s.len, 4);
    EXPECT_EQ(s.get(), "żółw");
}

TEST(ShortString, LengthByteAboveCapacityReadsAsCapacity)
{
    ShortString<3> s{};
    s.len = 200;
    s.chars[0] = 'a';
    s.chars[1] = 'b';
    s.chars[2] = 'c';
    // A length byte of 200 on capacity 3 reads as all three characters.
    EXPECT_EQ(s.get(), "abc");
}

TEST(ShortString, EmptyText)
{
    ShortString<5> s{};
    s.set("abc");
    s.set("");
    EXPECT_EQ(s.len, 0);
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.get(), "");
    // Emptying writes only the length byte, so the old first character stays.
    EXPECT_EQ(s.chars[0], 'a');
}
