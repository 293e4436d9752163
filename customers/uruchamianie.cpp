/*
 * Builds the command texts by plain concatenation, without quoting or trimming. It also picks a
 * manual's path from the start folder, or else from the programs' folder.
 */
#include "customers/uruchamianie.h"

#include "platform/paths.h"

namespace klienci {

namespace {

// program already ends in a blank, so the result is program, ID, blank, name. For example, ID 12
// with an empty name gives "vorneta.exe 12 ".
std::string zlacz(std::string_view program, std::string_view id, std::string_view nazwa1)
{
    std::string komenda(program);
    komenda += id;
    komenda += ' ';
    komenda += nazwa1;
    return komenda;
}

} // namespace

std::string komendaRejestruFaktur(std::string_view id, std::string_view nazwa1)
{
    return zlacz("lutrava.exe ", id, nazwa1);
}

std::string komendaKontrahentow(std::string_view id, std::string_view nazwa1)
{
    return zlacz("vorneta.exe ", id, nazwa1);
}

std::string komendaPoczty(std::string_view adres)
{
    return "meldar.exe " + std::string(adres);
}

std::optional<std::string> plikInstrukcji(std::string_view plik, std::string_view katalog,
                                          std::string_view folderProgramow)
{
    std::string wKatalogu = std::string(katalog) + "/" + std::string(plik);
    // A hit here is returned resolved, so a name matched regardless of case comes back as stored.
    // The copy beside the programs is returned exactly as built.
    if (platform::fileExists(wKatalogu))
        return platform::resolvePath(wKatalogu);
    if (!folderProgramow.empty()) {
        std::string obok = std::string(folderProgramow) + "/" + std::string(plik);
        if (platform::fileExists(obok))
            return obok;
    }
    return std::nullopt;
}

} // namespace klienci
