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
// The system's long time format: the strftime pattern of the user's time
// locale (LC_ALL, else LC_TIME, else LANG), "%H:%M:%S" under the C locale
// and wherever the locale is not installed; "%r" (hours 1 to 12 with AM or
// PM) under en_US, for example.
std::string longTimeFormat();

// Today in the short date format, and now in the long time format. The
// time is written by the C library with the user's time locale, as the
// system writes it, without making that locale the program's; in UTF-8
// whatever the locale's charset.
std::string shortDateText();
std::string longTimeText();

// Test hooks: a fixed clock and a fixed long time format (a strftime
// pattern, written with the C locale); nullopt restores the system's.
void setFixedNow(std::optional<DateTime> t);
void setFixedTimeFormat(std::optional<std::string> longTime);

} // namespace platform
