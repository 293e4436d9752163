/*
 * Serves the two built-in contract icons as byte views over their arrays and writes them under a
 * data folder. zapiszIkony writes both through platform::replaceFile. utworzIkonyJesliBrak uses
 * platform::createIfMissing and treats each icon separately.
 */
#include "register/ikony.h"

#include "register/ikony_dane.h"

#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/paths.h"

#include <string>

namespace rejestr {

std::string_view ikonaPr1()
{
    // sizeof of the array gives its whole byte count, so the view does not depend on a terminator.
    return {reinterpret_cast<const char*>(ikona_pr1), sizeof ikona_pr1};
}

std::string_view ikonaPr0()
{
    return {reinterpret_cast<const char*>(ikona_pr0), sizeof ikona_pr0};
}

std::string_view wbudowanaIkonaUmowy(std::uint8_t umowa)
{
    switch (umowa) {
    case 0: return ikonaPr1();
    case 1: return ikonaPr0();
    default: return {};
    }
}

namespace {

struct Ikona {
    const char* nazwa;
    std::string_view (*bajty)();
};
// Each name begins with a backslash and is appended directly to katalog.
constexpr Ikona IKONY[] = {{"\\OBRAZKI\\pr1.ico", ikonaPr1}, {"\\OBRAZKI\\pr0.ico", ikonaPr0}};

} // namespace

void zapiszIkony(std::string_view katalog)
{
    for (const Ikona& i : IKONY)
        platform::replaceFile(std::string(katalog) + i.nazwa, i.bajty());
}

void utworzIkonyJesliBrak(std::string_view katalog)
{
    for (const Ikona& i : IKONY) {
        // The try sits inside the loop, so a failure on the first icon still lets the second be
        // tried.
        try {
            platform::createIfMissing(std::string(katalog) + i.nazwa, i.bajty());
        } catch (const platform::IoError&) {
            // The built-in icon stands in; the user has nothing to do.
        }
    }
}

} // namespace rejestr
