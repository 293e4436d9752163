/*
 * Supplies the update check's settings from build-time values, wipes the archiving program's
 * registers, builds the local path of the version file, and turns that file's lines into the
 * notice to show.
 */
#include "customers/aktualizacja.h"

#include "platform/cp1250.h"
#include "platform/paths.h"

namespace klienci {

#ifndef TAMSEL_ADRES_AKTUALIZACJI
#define TAMSEL_ADRES_AKTUALIZACJI "https://www.tamsel.example/aktualizacje/25.txt"
#endif
#ifndef TAMSEL_KOD_WERSJI
#define TAMSEL_KOD_WERSJI "4.06"
#endif

UstawieniaAktualizacji ustawieniaAktualizacji()
{
    return {TAMSEL_ADRES_AKTUALIZACJI, TAMSEL_KOD_WERSJI};
}

void WykasujRejestrArchiwizacji()
{
    for (const char* plik : REJESTRY_ARCHIWIZACJI)
        platform::removeFileQuietly(plik);
}

std::string plikWersji(std::string_view katalog)
{
    return std::string(katalog) + "\\Admini\\25.txt";
}

namespace {

std::string pierwsze200(const std::string& tekst)
{
    // The text is cut in code points, not bytes, so a Polish letter counts as one character and is
    // never split in half.
    std::u32string z = platform::utf8ToU32(tekst);
    if (z.size() > 200)
        z.resize(200);
    return platform::u32ToUtf8(z);
}

} // namespace

std::optional<std::string> komunikatAktualizacji(const std::vector<std::string>& linie, std::string_view kod_wersji)
{
    // A short file reads as empty lines, so an empty file differs from any non-empty installed
    // code.
    auto linia = [&](std::size_t i) { return i < linie.size() ? linie[i] : std::string(); };
    const std::string kod = linia(0), rodzaj = linia(1), wskazowka = linia(2);
    const std::string pobierz = "\rPobierz aktualną wersje programu " + wskazowka;
    // The code is compared exactly, stray spaces included, and any difference gives the paid
    // notice before the kind is read.
    if (kod != kod_wersji)
        return pierwsze200("Na stronie internetowej programu jest dostępna nowa, płatna aktualizacja programu." + pobierz);
    if (rodzaj == "k")
        return std::string(KOMUNIKAT_AKTUALNA);
    if (rodzaj == "d")
        return pierwsze200("Na stronie internetowej programu jest dostępna nowa, bezpłatna aktualizacja programu." +
                           pobierz);
    // Equal codes with an unknown kind give no notice at all.
    return std::nullopt;
}

} // namespace klienci
