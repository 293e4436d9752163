#pragma once
// Today and now, and the system's short date and long time formats.
// Tests may fix the clock and the formats.
#include <optional>
#include <string>

namespace platform {

struct DateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

DateTime now();

// Formats with tokens yyyy, yy, MM, M, dd, d, HH, H, mm, ss; other
// characters stand as they are.
std::string formatDateTime(const std::string& pattern, const DateTime& t);

// The short date format: year-month-day, "yyyy-MM-dd", on every machine and
// under every locale, so that the dates the programs write sort and filter
// as text the way their filters ask for them ("RRRR-MM-DD").
std::string shortDateFormat();
// The user's long time format ("HH:mm:ss" under a C or POSIX locale).
std::string longTimeFormat();

// Today in the short date format, and now in the long time format.
std::string shortDateText();
std::string longTimeText();

// Test hooks: a fixed clock and a fixed long time format; nullopt restores
// the system's.
void setFixedNow(std::optional<DateTime> t);
void setFixedTimeFormat(std::optional<std::string> longTime);

} // namespace platform
