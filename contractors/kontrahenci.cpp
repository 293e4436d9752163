/*
 * Supplies the contractor register's customer-specific parts: its file names, window title,
 * refusal message, the description criterion of its filter and the ID counter handling.
 * liczbaZTekstu turns the counter panel's text into a 32-bit value. ustawLicznik writes that value
 * under the data lock only when it lies above the highest ID that najwyzszyIdWBazie finds in the
 * data file.
 */
#include "contractors/kontrahenci.h"

#include "register/przepisanie.h"
#include "register/zapis.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace kontrahenci {

rejestr::NazwyPlikow RejestrKontrahentow::nazwyPlikow(std::string_view id_klienta) const
{
    const std::string id(id_klienta);
    return {id + "_kh.dat", id + "_kh_lis.dat", id + "_kh_id.dat", id + "_kh_kat.dat", id + "_kh_op",
            id + "_kh_fon.dat"};
}

std::string tytulOkna(const rejestr::ArgumentyKlienta& argumenty)
{
    return "Baza kontrahentów " + argumenty.slowaNazwy();
}

std::string komunikatOdmowy(std::string_view argument)
{
    return "Niepoprawny numer klienta: \"" + std::string(argument)
           + "\". Numer klienta może składać się wyłącznie z cyfr. Program zostanie zamknięty.";
}

bool FiltrKontrahentow::dodatkoweKryterium(const rejestr::Tkontrahent_rec& rek) const
{
    if (opis.empty())
        return true;
    const std::string id = rek.id.get();
    // Only a digit ID forms a description file name; any other ID fails the criterion.
    if (!rejestr::czyIdKlienta(id))
        return false;
    const std::string plik = katalog + "\\OPISY\\" + prefiks_opisu + "_" + id + ".dat";
    if (!platform::fileExists(plik))
        return false;
    // Line by line: a text split over a line break does not match.
    const std::string tresc = platform::readAll(plik);
    std::size_t poczatek = 0;
    // Lines end at CR or LF. "ab\r\ncd" is searched as "ab", an empty line, then "cd", so a CRLF
    // pair adds only an empty line, which matches nothing.
    while (poczatek <= tresc.size()) {
        std::size_t koniec = tresc.find_first_of("\r\n", poczatek);
        if (koniec == std::string::npos)
            koniec = tresc.size();
        if (std::string_view(tresc).substr(poczatek, koniec - poczatek).find(opis) != std::string_view::npos)
            return true;
        if (koniec == tresc.size())
            break;
        poczatek = koniec + 1;
    }
    return false;
}

std::optional<std::int32_t> liczbaZTekstu(std::string_view tekst)
{
    std::size_t i = 0;
    while (i < tekst.size() && tekst[i] == ' ')
        ++i;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) {
        ujemna = tekst[i] == '-';
        ++i;
    }
    std::int64_t wartosc = 0;
    for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i) {
        wartosc = wartosc * 10 + (tekst[i] - '0');
        // Stopping just past INT32_MAX + 1 keeps "-2147483648" readable while long digit runs
        // cannot overflow the 64-bit sum.
        if (wartosc > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1)
            return std::nullopt;
    }
    if (ujemna)
        wartosc = -wartosc;
    if (wartosc > std::numeric_limits<std::int32_t>::max() || wartosc < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(wartosc);
}

std::int64_t najwyzszyIdWBazie(const rejestr::Rejestr& r)
{
    return rejestr::najwyzszeId(platform::InputFile(r.sciezkaDanych()), r.rozmiar());
}

std::optional<std::int64_t> ustawLicznik(rejestr::Rejestr& r, std::int32_t wartosc)
{
    // The lock covers both the scan for the highest ID and the counter write.
    rejestr::BlokadaDanych blokada(r.katalog);
    const std::int64_t najwyzszy = najwyzszyIdWBazie(r);
    // With the highest ID at 40, a value of 40 returns 40 and writes nothing; 41 is written.
    if (wartosc <= najwyzszy)
        return najwyzszy;
    rejestr::zapiszWartoscLicznika(r, wartosc);
    r.licznik_id = wartosc;
    return std::nullopt;
}

} // namespace kontrahenci
