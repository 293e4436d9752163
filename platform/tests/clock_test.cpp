#include "platform/clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

using namespace platform;

TEST(Clock, FormatsAndFixedNow)
{
    setFixedNow(DateTime{2026, 3, 7, 9, 5, 4});
    setFixedTimeFormat(std::nullopt);
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(longTimeFormat(), "HH:mm:ss");
    EXPECT_EQ(longTimeText(), "09:05:04");
    EXPECT_EQ(formatDateTime("d/M/yy H:m:s", now()), "7/3/26 9:5:4");
    setFixedTimeFormat("HH.mm");
    EXPECT_EQ(longTimeText(), "09.05");
    setFixedTimeFormat(std::nullopt);
    setFixedNow(std::nullopt);
}

// The dates the programs write are compared as text by the filters, so the
// short date is year-month-day whatever the locale says.
TEST(Clock, ShortDateIsYearMonthDayUnderEveryLocale)
{
    setFixedNow(DateTime{2026, 12, 4, 9, 5, 4});
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    for (const char* locale : {"C", "C.UTF-8", "en_US.UTF-8", "pl_PL.UTF-8", "de_DE.UTF-8", "en_GB.UTF-8"}) {
        ::setenv("LC_ALL", locale, 1);
        EXPECT_EQ(shortDateFormat(), "yyyy-MM-dd") << locale;
        EXPECT_EQ(shortDateText(), "2026-12-04") << locale;
    }
    if (saved)
        ::setenv("LC_ALL", previous.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    setFixedNow(std::nullopt);
}
