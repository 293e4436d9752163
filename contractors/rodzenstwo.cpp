/*
 * Builds the command lines that start the document, task and comment programs for one contractor
 * record. plikDos turns the ID into the file argument and yields none for any ID that
 * rejestr::czyIdKlienta rejects, and every builder passes that none on. Each stored text loses its
 * double quotes before it is quoted.
 */
#include "contractors/rodzenstwo.h"

#include "register/naglowek.h"

#include <algorithm>

namespace kontrahenci {

namespace {

// A stored text as it goes inside quotes: without double quotes.
std::string bezCudzyslowow(std::string tekst)
{
    tekst.erase(std::remove(tekst.begin(), tekst.end(), '"'), tekst.end());
    return tekst;
}

std::optional<std::string> plikDos(const rejestr::Tkontrahent_rec& rek)
{
    std::string id = rek.id.get();
    if (!rejestr::czyIdKlienta(id))
        return std::nullopt;
    // The trailing blank separates the file name from the quoted text that each builder appends
    // after it.
    return id + ".dos ";
}

} // namespace

std::optional<std::string> komendaRejestruDokumentow(const rejestr::Tkontrahent_rec& rek)
{
    auto plik = plikDos(rek);
    if (!plik)
        return std::nullopt;
    return "ruvento.exe " + *plik + "\"Rejestr dokumentów dla: " + bezCudzyslowow(rek.nazwa1.get()) + " \"";
}

std::optional<std::string> komendaRejestruZadan(const rejestr::Tkontrahent_rec& rek)
{
    auto plik = plikDos(rek);
    if (!plik)
        return std::nullopt;
    // When nazwa2, the town and the address are empty, the last two arguments come out as "" and "
    // ".
    return "selvira.exe " + *plik + "\"" + bezCudzyslowow(rek.nazwa1.get()) + " \" \""
           + bezCudzyslowow(rek.nazwa2.get()) + "\" \"" + bezCudzyslowow(rek.miejscowosc.get()) + " "
           + bezCudzyslowow(rek.adres.get()) + "\"";
}

std::optional<std::string> komendaKomentarzy(const rejestr::Tkontrahent_rec& rek)
{
    auto plik = plikDos(rek);
    if (!plik)
        return std::nullopt;
    return "tompel.exe " + *plik + "\"Komentarze dla: " + bezCudzyslowow(rek.nazwa1.get()) + " \"";
}

} // namespace kontrahenci
