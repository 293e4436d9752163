#include "platform/clock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <locale.h>
#include <stdlib.h>
#include <string>

using namespace platform;

TEST(Clock, FormatsAndFixedNow)
{
    setFixedNow(DateTime{2026, 3, 7, 9, 5, 4});
    setFixedTimeFormat(std::nullopt);
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(longTimeFormat(), "%H:%M:%S");
    EXPECT_EQ(longTimeText(), "09:05:04");
    EXPECT_EQ(formatDateTime("d/M/yy H:m:s", now()), "7/3/26 9:5:4");
    setFixedTimeFormat("%H.%M");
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

namespace {

// Sets an environment variable for one scope and gives back what it was.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* v = std::getenv(name))
            old_ = v;
        ::setenv(name, value, 1);
        ::tzset();
    }
    ~ScopedEnv()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
        ::tzset();
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

bool installed(const char* locale)
{
    locale_t l = ::newlocale(LC_ALL_MASK, locale, static_cast<locale_t>(nullptr));
    if (!l)
        return false;
    ::freelocale(l);
    return true;
}

} // namespace

// The clocks show the time as the system writes it under the user's locale:
// hours 1 to 12 with the half of the day where the locale counts so, its
// zone, its own digits and words, in UTF-8 whatever the locale's charset.
TEST(Clock, TheLongTimeIsTheLocalesOwnUnderEveryLocale)
{
    struct Case {
        const char* locale;
        DateTime t;
        const char* text;
    };
    const DateTime afternoon{2026, 3, 7, 14, 5, 4};
    const DateTime morning{2026, 3, 7, 9, 5, 4};
    const Case cases[] = {
        {"C", afternoon, "14:05:04"},
        {"POSIX", afternoon, "14:05:04"},
        {"C.UTF-8", morning, "09:05:04"},
        {"en_US.UTF-8", afternoon, "02:05:04 PM"},
        {"en_US.UTF-8", morning, "09:05:04 AM"},
        {"en_US.UTF-8", DateTime{2026, 3, 7, 0, 30, 0}, "12:30:00 AM"},
        {"en_US.UTF-8", DateTime{2026, 3, 7, 12, 0, 0}, "12:00:00 PM"},
        {"en_US", afternoon, "02:05:04 PM"},                    // ISO-8859-1
        {"en_IN.UTF-8", afternoon, "02:05:04 PM UTC"},          // "%I:%M:%S %p %Z"
        {"pl_PL.UTF-8", afternoon, "14:05:04"},
        {"pl_PL", morning, "09:05:04"},                         // ISO-8859-2
        {"de_DE.UTF-8", afternoon, "14:05:04"},
        {"bg_BG.UTF-8", morning, " 9:05:04"},                   // "%k:%M:%S"
        {"el_GR.UTF-8", afternoon, "02:05:04 μμ"},
        {"el_GR", morning, "09:05:04 πμ"},                      // ISO-8859-7
        {"ja_JP.eucJP", afternoon, "14時05分04秒"},             // EUC-JP
        {"fa_IR.UTF-8", afternoon, "۱۴:۰۵:۰۴"},                 // "%OH:%OM:%OS"
        {"ar_EG.UTF-8", afternoon, "UTC 02:05:04 م"},           // the zone first
        {"xx_XX.UTF-8", afternoon, "14:05:04"},                 // no such locale
    };
    ScopedEnv zone("TZ", "UTC");
    ScopedEnv lcTime("LC_TIME", "C");
    setFixedTimeFormat(std::nullopt);
    const std::string programLocale = std::setlocale(LC_ALL, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const bool plain = std::string(c.locale).rfind("C", 0) == 0 || std::string(c.locale) == "POSIX"
                           || std::string(c.locale) == "xx_XX.UTF-8";
        // A fresh machine has the C locales and those of the suite's
        // packages (locales-all: en_US among them); any other missing
        // one is passed by.
        if (!plain && !installed(c.locale)) {
            if (std::string(c.locale).rfind("en_US", 0) == 0)
                ADD_FAILURE() << "not installed: " << c.locale;
            else
                std::printf("locale %s not installed: case passed by\n", c.locale);
            continue;
        }
        ScopedEnv all("LC_ALL", c.locale);
        setFixedNow(c.t);
        EXPECT_EQ(longTimeText(), c.text);
    }
    // The program's own locale is left as it was, and the thread's.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), programLocale);
    EXPECT_EQ(::uselocale(static_cast<locale_t>(nullptr)), LC_GLOBAL_LOCALE);
    setFixedNow(std::nullopt);
}

// The locale is taken as the environment names it: LC_ALL, else LC_TIME,
// else LANG.
TEST(Clock, TheTimeLocaleIsTheOneTheEnvironmentNames)
{
    if (!installed("en_US.UTF-8") || !installed("pl_PL.UTF-8"))
        GTEST_SKIP() << "en_US.UTF-8 or pl_PL.UTF-8 not installed";
    ScopedEnv zone("TZ", "UTC");
    setFixedTimeFormat(std::nullopt);
    setFixedNow(DateTime{2026, 3, 7, 14, 5, 4});
    {
        ScopedEnv all("LC_ALL", "");
        ScopedEnv time("LC_TIME", "en_US.UTF-8");
        ScopedEnv lang("LANG", "pl_PL.UTF-8");
        EXPECT_EQ(longTimeFormat(), "%r");
        EXPECT_EQ(longTimeText(), "02:05:04 PM");
        ::unsetenv("LC_TIME");
        EXPECT_EQ(longTimeFormat(), "%T");
        EXPECT_EQ(longTimeText(), "14:05:04");
        ::setenv("LC_ALL", "en_US.UTF-8", 1);
        EXPECT_EQ(longTimeText(), "02:05:04 PM");
    }
    setFixedNow(std::nullopt);
}
