/*
 * Checks collation under the "pl" locale. Each pair is compared both through collate and through a
 * byte comparison of the two collation keys, and both must give the expected sign. A sort then
 * checks the order over a whole list.
 */
#include "platform/collation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

TEST(Collation, PolishOrderCaseInsensitive)
{
    // The collation locale is global state, so each test sets it itself instead of relying on
    // another test having run first.
    setCollationLocale("pl");
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"a", "ą", -1}, {"ą", "b", -1}, {"l", "ł", -1}, {"ł", "m", -1},
        {"z", "ź", -1}, {"ź", "ż", -1}, {"ó", "p", -1}, {"o", "ó", -1},
        {"ABC", "abc", 0}, {"Żaba", "żaba", 0}, {"Bąk", "bak", 1},
        {"a b", "ab", -1}, {" z", "a", -1}, {"1", "a", -1},   // blanks first, digits before letters
        {"Kowal", "Kowalski", -1},                             // prefix first
        {"10", "9", -1},                                       // no numeric mode
    };
    for (const auto& c : cases) {
        int r = collate(c.a, c.b);
        // (r > 0) - (r < 0) reduces any result to -1, 0 or 1; for example, a collate result of 7
        // gives 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        std::string ka = collationKey(c.a), kb = collationKey(c.b);
        int k = ka.compare(kb);
        // std::string::compare compares the keys byte by byte as unsigned values, so the keys
        // alone must carry the locale's order.
        EXPECT_EQ((k > 0) - (k < 0), c.sign) << "key " << c.a << " vs " << c.b;
    }
}

TEST(Collation, SortsAList)
{
    setCollationLocale("pl");
    std::vector<std::string> v = {"Żółw", "zebra", "Łoś", "lis", "ćma", "Celina", "ąb", "Ala"};
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return collate(a, b) < 0; });
    // Each accented letter sorts right after its base letter ("ąb" after "Ala", "Łoś" after
    // "lis"), and case is ignored ("Celina" before "ćma").
    EXPECT_EQ(v, (std::vector<std::string>{"Ala", "ąb", "Celina", "ćma", "lis", "Łoś", "zebra", "Żółw"}));
}
