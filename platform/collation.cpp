/*
 * Compares and keys texts with one ICU collator, built on first use for the locale kept in a
 * shared State and set so that case is ignored while accents, blanks and punctuation count. From
 * that collator comes, once per locale, a rank for each Windows-1250 character and the list of the
 * locale's contractions those characters can spell, so a sort can order most texts by their bytes.
 * Changing the locale empties both caches, and the next call rebuilds them.
 */
#include "platform/collation.h"

#include "platform/cp1250.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/usetiter.h>
#include <vector>

namespace platform {
namespace {

// The sorted lists follow the Polish order whatever LANG, LC_ALL or
// LC_COLLATE say: the order of a list is the office's, not the machine's.
constexpr const char* kDefaultLocale = "pl";

// Holds the locale name, the collator built from it on first use, and the order derived from that
// collator; setCollationLocale empties the collator and the order together.
struct State {
    std::string locale = kDefaultLocale;
    std::unique_ptr<icu::Collator> coll;
    std::optional<Cp1250PrimaryOrder> order;

    // Falls back to "pl" when the named locale cannot be had, and throws only when that fails too.
    // Secondary strength ignores case but keeps accents. Non-ignorable handling gives blanks and
    // punctuation a primary weight. Numeric collation is off, so digits compare one by one.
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

// The number of primary weights of `text`: its collation elements with a
// primary part, the second halves of long ones (marked 0xC0) not counted.
int primaryWeights(const icu::RuleBasedCollator& c, const icu::UnicodeString& text)
{
    std::unique_ptr<icu::CollationElementIterator> it(c.createCollationElementIterator(text));
    if (!it)
        throw std::runtime_error("no collation element iterator");
    int n = 0;
    UErrorCode st = U_ZERO_ERROR;
    for (int32_t ce = it->next(st); U_SUCCESS(st) && ce != icu::CollationElementIterator::NULLORDER;
         ce = it->next(st))
        if ((ce & 0xC0) != 0xC0 && icu::CollationElementIterator::primaryOrder(ce) != 0)
            ++n;
    if (U_FAILURE(st))
        throw std::runtime_error("collation elements");
    return n;
}

Cp1250PrimaryOrder computeOrder(icu::Collator& base)
{
    Cp1250PrimaryOrder order;
    auto* rb = dynamic_cast<icu::RuleBasedCollator*>(&base);
    if (!rb)
        return order; // nothing simple: every text takes the collation key
    // At primary strength, case and accent differences compare equal, so such characters can share
    // a rank.
    std::unique_ptr<icu::Collator> primary(base.clone());
    if (!primary)
        throw std::runtime_error("no collator");
    primary->setStrength(icu::Collator::PRIMARY);

    std::array<icu::UnicodeString, 256> text;
    std::array<bool, 256> simple{};
    for (int b = 1; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        text[b] = u(cp1250ToUtf8(std::string_view(&byte, 1)));
        // A combining mark could join a contraction across other characters.
        simple[b] = u_getCombiningClass(text[b].char32At(0)) == 0 && primaryWeights(*rb, text[b]) == 1;
    }
    // The byte 0 stays out: it ends C strings, and leaves the ranks within a byte.

    icu::UnicodeSet contractions, expansions;
    UErrorCode st = U_ZERO_ERROR;
    // With addPrefixes true, the contexts come too. A failure returns the order before any rank is
    // set, so no non-empty text counts as simple.
    ucol_getContractionsAndExpansions(rb->toUCollator(), contractions.toUSet(), expansions.toUSet(), true, &st);
    if (U_FAILURE(st))
        return order;
    for (icu::UnicodeSetIterator it(contractions); it.next();) {
        if (!it.isString())
            continue;
        const icu::UnicodeString& s = it.getString();
        std::string bytes;
        // Each code point is looked up among the bytes' one-character texts, and its index there
        // is the byte. A contraction with any character outside the code page is left out.
        for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
            auto at = std::find(text.begin() + 1, text.end(), icu::UnicodeString(s.char32At(i)));
            if (at == text.end()) {
                bytes.clear();
                break; // holds a character Windows-1250 cannot store
            }
            bytes += static_cast<char>(at - text.begin());
        }
        if (!bytes.empty()) {
            order.contractions.push_back(bytes);
            order.begins[static_cast<unsigned char>(bytes[0])] = true;
        }
    }

    std::vector<int> chars;
    for (int b = 1; b < 256; ++b)
        if (simple[b])
            chars.push_back(b);
    // Characters of equal weight end up side by side, and the stable sort keeps them in byte
    // order.
    std::stable_sort(chars.begin(), chars.end(), [&](int a, int b) {
        UErrorCode e = U_ZERO_ERROR;
        return primary->compare(text[a], text[b], e) == UCOL_LESS;
    });
    // Ranks start at 1 and rise only where the primary weight changes: sorted "a", "A", "b" get 1,
    // 1, 2. This leaves 0 for characters that are not simple.
    int rank = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        UErrorCode e = U_ZERO_ERROR;
        if (i == 0 || primary->compare(text[chars[i - 1]], text[chars[i]], e) != UCOL_EQUAL)
            ++rank;
        order.ranks[chars[i]] = static_cast<std::uint8_t>(rank);
    }
    return order;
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
    // getSortKey reports the full length, terminating 0 included, even when 64 bytes are too few;
    // the buffer then grows to that length for a second call. For an 80-byte result: resize to 80,
    // refill, keep 79.
    std::string key(64, '\0');
    int32_t n = c.getSortKey(s, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (n > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(n));
        n = c.getSortKey(s, reinterpret_cast<uint8_t*>(key.data()), n);
    }
    key.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0); // drop the terminating 0
    return key;
}

bool Cp1250PrimaryOrder::simple(std::string_view cp1250) const
{
    // One pass: a sort asks this of every key.
    for (std::size_t i = 0; i < cp1250.size(); ++i) {
        const auto b = static_cast<unsigned char>(cp1250[i]);
        // A character with no rank may stand for zero or several weights, so byte order would not
        // hold for it.
        if (ranks[b] == 0)
            return false;
        // Only bytes that begin a contraction pay for scanning the list. A contraction starting
        // here means these characters do not keep one weight each.
        if (begins[b])
            for (const std::string& c : contractions)
                if (cp1250.substr(i).starts_with(c))
                    return false;
    }
    return true;
}

const Cp1250PrimaryOrder& cp1250PrimaryOrder()
{
    State& s = state();
    if (!s.order)
        s.order = computeOrder(s.get());
    return *s.order;
}

std::string collationLocale() { return state().locale; }

void setCollationLocale(const std::optional<std::string>& icuName)
{
    // Both caches are emptied, so the next call rebuilds the collator and the order for the new
    // name.
    state().locale = icuName ? *icuName : kDefaultLocale;
    state().coll.reset();
    state().order.reset();
}

} // namespace platform
