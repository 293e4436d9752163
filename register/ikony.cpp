#include "register/ikony.h"

#include "register/ikony_dane.h"

#include "platform/files.h"

#include <string>

namespace rejestr {

std::string_view ikonaPr1()
{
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

void zapiszIkony(std::string_view katalog)
{
    platform::replaceFile(std::string(katalog) + "\\OBRAZKI\\pr1.ico", ikonaPr1());
    platform::replaceFile(std::string(katalog) + "\\OBRAZKI\\pr0.ico", ikonaPr0());
}

} // namespace rejestr
