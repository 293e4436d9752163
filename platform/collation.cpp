#include "platform/collation.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace platform {
namespace {

std::string systemLocale()
{
    for (const char* var : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) {
            std::string n = v;
            if (n == "C" || n == "POSIX" || n.rfind("C.", 0) == 0)
                return "pl";
            auto cut = n.find_first_of(".@");
            return n.substr(0, cut);
        }
    }
    return "pl";
}

struct State {
    std::string locale = systemLocale();
    std::unique_ptr<icu::Collator> coll;

    icu::Collator& get()
    {
        if (!coll) {
            UErrorCode st = U_ZERO_ERROR;
            coll.reset(icu::Collator::createInstance(icu::Locale(locale.c_str()), st));
            if (U_FAILURE(st) || !coll) {
                st = U_ZERO_ERROR;
                coll.reset(icu::Collator::createInstance(icu::Locale("pl"), st));
            }
            if (!coll)
                throw std::runtime_error("no collator");
            coll->setStrength(icu::Collator::SECONDARY);
            st = U_ZERO_ERROR;
            coll->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, st);
            coll->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_OFF, st);
        }
        return *coll;
    }
};

State& state()
{
    static State s;
    return s;
}

icu::UnicodeString u(std::string_view s)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

} // namespace

int collate(std::string_view a, std::string_view b)
{
    UErrorCode st = U_ZERO_ERROR;
    auto r = state().get().compare(u(a), u(b), st);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

std::string collationKey(std::string_view text)
{
    auto& c = state().get();
    icu::UnicodeString s = u(text);
    std::string key(64, '\0');
    int32_t n = c.getSortKey(s, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (n > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(n));
        n = c.getSortKey(s, reinterpret_cast<uint8_t*>(key.data()), n);
    }
    key.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0); // drop the terminating 0
    return key;
}

std::string collationLocale() { return state().locale; }

void setCollationLocale(const std::string& icuName)
{
    state().locale = icuName;
    state().coll.reset();
}

} // namespace platform
