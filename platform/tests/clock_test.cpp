#include "platform/clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

using namespace platform;

TEST(Clock, FormatsAndFixedNow)
{
    setFixedNow(DateTime{2026, 3, 7, 9, 5, 4});
    setFixedFormats(std::nullopt, std::nullopt);
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(shortDateFormat(), "dd.MM.yyyy");
    EXPECT_EQ(longTimeFormat(), "HH:mm:ss");
    EXPECT_EQ(shortDateText(), "07.03.2026");
    EXPECT_EQ(longTimeText(), "09:05:04");
    EXPECT_EQ(isoDateText(), "2026-03-07");
    EXPECT_EQ(formatDateTime("d/M/yy H:m:s", now()), "7/3/26 9:5:4");
    setFixedFormats("yyyy/MM/dd", "HH.mm");
    EXPECT_EQ(shortDateText(), "2026/03/07");
    EXPECT_EQ(longTimeText(), "09.05");
    setFixedFormats(std::nullopt, std::nullopt);
    setFixedNow(std::nullopt);
}
