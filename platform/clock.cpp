#include "platform/clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <mutex>

namespace platform {
namespace {

std::optional<DateTime> g_fixedNow;
std::optional<std::string> g_longTime;

// The pattern the time is written in when the locale cannot be had.
constexpr const char* PLAIN_TIME = "%H:%M:%S";

// The locale's LC_TIME name, from the environment the way setlocale reads it.
std::string timeLocaleName()
{
    for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v)
            return v;
    }
    return "C";
}

// The C library's locale of that name, for its time texts and the charset
// they are written in; kept while the environment names the same one, as
// the clocks ask ten times a second. Never made the thread's or the
// program's locale: the program's own stays as it was started.
class TimeLocale {
public:
    ~TimeLocale() { drop(); }

    // Runs `use` with the locale (none when the name names no installed
    // locale) under the cache's lock.
    template <class Use>
    auto with(const std::string& name, Use use)
    {
        std::lock_guard lock(mutex_);
        if (!loaded_ || name != name_) {
            drop();
            name_ = name;
            locale_ = ::newlocale(LC_TIME_MASK | LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(nullptr));
            loaded_ = true;
        }
        return use(locale_);
    }

private:
    void drop()
    {
        if (locale_)
            ::freelocale(locale_);
        locale_ = static_cast<locale_t>(nullptr);
        loaded_ = false;
    }

    std::mutex mutex_;
    std::string name_;
    locale_t locale_ = static_cast<locale_t>(nullptr);
    bool loaded_ = false;
};

TimeLocale& timeLocale()
{
    static TimeLocale cache;
    return cache;
}

// `text` in the charset `codeset` as UTF-8; nothing when it cannot be
// converted.
std::optional<std::string> toUtf8(const std::string& text, const char* codeset)
{
    if (!codeset || !*codeset)
        return std::nullopt;
    const std::string cs = codeset;
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || cs == "UTF-8")
        return text;
    iconv_t cd = ::iconv_open("UTF-8", codeset);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = ::iconv(cd, &in, &inLeft, &dst, &outLeft);
    ::iconv_close(cd);
    if (done == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// `pattern` filled in by strftime with the locale `loc` (the C locale when
// none), as UTF-8 whatever the locale's charset.
std::optional<std::string> formatWith(const char* pattern, const std::tm& tm, locale_t loc)
{
    locale_t c = static_cast<locale_t>(nullptr);
    if (!loc) {
        c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (!c)
            return std::nullopt;
        loc = c;
    }
    // Room for any locale's long time (its words, its zone's name).
    std::string buf(512, '\0');
    const std::size_t n = ::strftime_l(buf.data(), buf.size(), pattern, &tm, loc);
    buf.resize(n);
    std::optional<std::string> result = toUtf8(buf, ::nl_langinfo_l(CODESET, loc));
    if (c)
        ::freelocale(c);
    return result;
}

// The broken-down local time of a clock value: the system's own for the
// real clock; a fixed one completed by the C library (weekday, daylight
// saving, zone name) in the process's time zone.
std::tm localTime(const DateTime& t)
{
    std::tm tm {};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    std::tm normal = tm;
    if (::mktime(&normal) == static_cast<std::time_t>(-1))
        return tm;
    // mktime may move a time that falls into a clock change; the fields
    // shown stay the ones given.
    normal.tm_hour = t.hour;
    normal.tm_min = t.minute;
    normal.tm_sec = t.second;
    return normal;
}

std::tm localNow()
{
    if (g_fixedNow)
        return localTime(*g_fixedNow);
    std::time_t t = std::time(nullptr);
    std::tm tm {};
    ::localtime_r(&t, &tm);
    return tm;
}

std::string two(int v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

} // namespace

DateTime now()
{
    const std::tm tm = localNow();
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string formatDateTime(const std::string& p, const DateTime& t)
{
    std::string out;
    auto run = [&](std::size_t i, char c) {
        std::size_t n = 0;
        while (i + n < p.size() && p[i + n] == c)
            ++n;
        return n;
    };
    for (std::size_t i = 0; i < p.size();) {
        char c = p[i];
        std::size_t n = run(i, c);
        switch (c) {
        case 'y':
            out += n >= 3 ? std::to_string(t.year) : two(t.year % 100);
            break;
        case 'M': out += n >= 2 ? two(t.month) : std::to_string(t.month); break;
        case 'd': out += n >= 2 ? two(t.day) : std::to_string(t.day); break;
        case 'H':
        case 'h': out += n >= 2 ? two(t.hour) : std::to_string(t.hour); break;
        case 'm': out += n >= 2 ? two(t.minute) : std::to_string(t.minute); break;
        case 's': out += n >= 2 ? two(t.second) : std::to_string(t.second); break;
        default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

std::string shortDateFormat() { return "yyyy-MM-dd"; }

std::string longTimeFormat()
{
    if (g_longTime)
        return *g_longTime;
    return timeLocale().with(timeLocaleName(), [](locale_t loc) -> std::string {
        if (!loc)
            return PLAIN_TIME;
        const char* f = ::nl_langinfo_l(T_FMT, loc);
        return f && *f ? f : PLAIN_TIME;
    });
}

std::string shortDateText() { return formatDateTime(shortDateFormat(), now()); }

std::string longTimeText()
{
    const std::tm tm = localNow();
    if (g_longTime)
        return formatWith(g_longTime->c_str(), tm, static_cast<locale_t>(nullptr)).value_or("");
    // %X: the locale's own long time format, its hour, half of the day and
    // zone included, in its own words and digits.
    return timeLocale().with(timeLocaleName(), [&](locale_t loc) {
        if (auto text = formatWith("%X", tm, loc); text && !text->empty())
            return *text;
        return formatWith(PLAIN_TIME, tm, static_cast<locale_t>(nullptr)).value_or("");
    });
}

void setFixedNow(std::optional<DateTime> t) { g_fixedNow = t; }

void setFixedTimeFormat(std::optional<std::string> longTime) { g_longTime = std::move(longTime); }

} // namespace platform
