/*
 * Reads one customer's contractor data file: plikKontrahentow builds its path, listaKontrahentow
 * reads every whole record in blocks into list lines numbered from 1 plus a parallel id list, and
 * nabywcaZLinii later reads one record again by that number, checking its id before nabywca turns
 * it into buyer texts.
 */
#include "invoices/nabywca.h"

#include "platform/files.h"
#include "platform/io_error.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace invoices {

namespace {

using rejestr::Tkontrahent_rec;

// Records per block of the sequential read: about 1 MiB.
constexpr std::size_t rekordowWBloku = (std::size_t{1} << 20) / sizeof(Tkontrahent_rec);

} // namespace

std::optional<std::string> plikKontrahentow(std::string_view katalog, std::string_view id_klienta)
{
    if (!rejestr::czyIdKlienta(id_klienta))
        return std::nullopt;
    return std::string(katalog) + "\\DANE\\" + std::string(id_klienta) + "_kh.dat";
}

ListaKontrahentow listaKontrahentow(std::string_view plik)
{
    // One open file read from start to end: one whole version of it, even
    // while vorneta replaces it.
    const platform::InputFile dane(plik);
    // A trailing partial record is not counted; a file of 2.5 records' size gives 2.
    const std::uint64_t liczba = dane.size() / sizeof(Tkontrahent_rec);
    ListaKontrahentow lista;
    lista.linie.reserve(static_cast<std::size_t>(liczba));
    lista.id.reserve(static_cast<std::size_t>(liczba));
    // The buffer is never larger than a block or than the file; with zero records it is empty and
    // the loop does not run.
    std::vector<Tkontrahent_rec> blok(static_cast<std::size_t>(std::min<std::uint64_t>(liczba, rekordowWBloku)));
    for (std::uint64_t poczatek = 0; poczatek < liczba; poczatek += blok.size()) {
        const auto ile = static_cast<std::size_t>(std::min<std::uint64_t>(blok.size(), liczba - poczatek));
        dane.readAt(poczatek * sizeof(Tkontrahent_rec), blok.data(), ile * sizeof(Tkontrahent_rec));
        for (std::size_t i = 0; i < ile; ++i) {
            // Numbers count from 1, matching the n - 1 offset that nabywcaZLinii reads back.
            lista.linie.dodaj(blok[i].nazwa1.raw(), static_cast<std::int64_t>(poczatek + i + 1));
            lista.id.emplace_back(blok[i].id.raw());
        }
    }
    return lista;
}

Nabywca nabywca(const Tkontrahent_rec& k)
{
    return {k.nazwa1.get(), k.nazwa2.get(), k.adres.get() + " " + k.miejscowosc.get()};
}

std::optional<Nabywca> nabywcaZLinii(std::string_view plik, std::string_view linia, std::string_view id)
{
    const std::optional<std::int64_t> n = rejestr::pozycjaZLinii(linia);
    // Record n - 1 counting from 0; a number 0 or none names no record.
    if (!n || *n < 1)
        throw platform::IoError("Read beyond end of file");
    Tkontrahent_rec k;
    platform::readAt(plik, static_cast<std::uint64_t>(*n - 1) * sizeof k, &k, sizeof k);
    // A different id at that offset means the file changed after listing, so nothing is returned.
    if (k.id.raw() != id)
        return std::nullopt;
    return nabywca(k);
}

} // namespace invoices
