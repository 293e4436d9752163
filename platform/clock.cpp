#include "platform/clock.h"

#include <clocale>
#include <cstdio>
#include <ctime>
#include <langinfo.h>
#include <locale.h>

namespace platform {
namespace {

std::optional<DateTime> g_fixedNow;
std::optional<std::string> g_longTime;

bool isPlainLocale(const char* name)
{
    if (!name)
        return true;
    std::string n = name;
    return n.empty() || n == "C" || n == "POSIX" || n.rfind("C.", 0) == 0;
}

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

// strftime pattern -> our tokens.
std::string fromStrftime(const std::string& f)
{
    std::string out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%' || i + 1 >= f.size()) {
            out += f[i];
            continue;
        }
        char c = f[++i];
        if (c == 'E' || c == 'O') {
            if (i + 1 >= f.size())
                break;
            c = f[++i];
        }
        switch (c) {
        case 'd': out += "dd"; break;
        case 'e': out += "d"; break;
        case 'm': out += "MM"; break;
        case 'Y': out += "yyyy"; break;
        case 'y': out += "yy"; break;
        case 'H': out += "HH"; break;
        case 'k': out += "H"; break;
        case 'M': out += "mm"; break;
        case 'S': out += "ss"; break;
        case 'T': out += "HH:mm:ss"; break;
        case 'D': out += "MM/dd/yy"; break;
        case 'F': out += "yyyy-MM-dd"; break;
        default: break; // names of days, AM/PM: not used by the programs
        }
    }
    return out;
}

std::string localeFormat(nl_item item, const char* fallback)
{
    std::string name = timeLocaleName();
    if (isPlainLocale(name.c_str()))
        return fallback;
    locale_t loc = ::newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (!loc)
        return fallback;
    std::string f = ::nl_langinfo_l(item, loc);
    ::freelocale(loc);
    std::string out = fromStrftime(f);
    return out.empty() ? fallback : out;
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
    if (g_fixedNow)
        return *g_fixedNow;
    std::time_t t = std::time(nullptr);
    std::tm tm {};
    ::localtime_r(&t, &tm);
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
    return g_longTime ? *g_longTime : localeFormat(T_FMT, "HH:mm:ss");
}

std::string shortDateText() { return formatDateTime(shortDateFormat(), now()); }
std::string longTimeText() { return formatDateTime(longTimeFormat(), now()); }

void setFixedNow(std::optional<DateTime> t) { g_fixedNow = t; }

void setFixedTimeFormat(std::optional<std::string> longTime) { g_longTime = std::move(longTime); }

} // namespace platform
