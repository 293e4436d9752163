/*
 * Reads entry IDs from records and from the names of the tree's files, and runs one register's
 * file work: creating its first data file, building the list, and loading an entry. A build reads
 * the data file block by block. It passes each record's ID (liczbaId) to the highest-ID tally and
 * to wpisy_listy, and copies the records that pass the filter into the list file. Afterwards it
 * keeps the opened data file in plik_budowy. wczytajWpis reads one record at a 0-based position
 * and sets the loaded-entry state. wczytajZLinii turns a list line's 1-based number into that
 * position.
 */
#include "register/rejestr.h"

#include "platform/block_buffer.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/paths.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace rejestr {

std::optional<std::int64_t> liczbaId(const std::byte* rekord)
{
    // The ID is the record's first field: its length byte and 10 characters.
    const auto* b = reinterpret_cast<const char*>(rekord);
    // The length byte is capped at 10, so a length byte of 3 over "042" gives "042", which is 42.
    // A length byte of 0 gives an empty text, so there is no ID.
    return liczbaZCyfr(std::string_view(b + 1, std::min<std::size_t>(static_cast<unsigned char>(b[0]), 10)));
}

std::optional<std::int64_t> liczbaZCyfr(std::string_view tekst)
{
    // At most 10 digits keeps the value below 10^10, so the int64 sum cannot overflow. Leading
    // zeros are accepted: "0000000042" is 42.
    if (tekst.empty() || tekst.size() > 10)
        return std::nullopt;
    std::int64_t wartosc = 0;
    for (char c : tekst) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wartosc = wartosc * 10 + (c - '0');
    }
    return wartosc;
}

std::int64_t najwyzszeId(const platform::InputFile& plik, std::size_t rozmiar, std::uint64_t od)
{
    std::int64_t najwyzsze = 0;
    // Integer division drops a trailing partial record. Records whose ID is not all digits are
    // skipped, so a file without numeric IDs gives 0.
    platform::readRecordBlocks(plik, rozmiar, od, plik.size() / rozmiar, platform::recordsPerBlock(rozmiar),
                               [&](std::uint64_t, const std::byte* rekordy, std::size_t ile) {
                                   for (std::size_t i = 0; i < ile; ++i)
                                       if (auto id = liczbaId(rekordy + i * rozmiar))
                                           najwyzsze = std::max(najwyzsze, *id);
                                   return true;
                               });
    return najwyzsze;
}

namespace {

bool rowneBezWielkosci(std::string_view a, std::string_view b)
{
    // Texts of different lengths never match; each byte is compared after std::tolower in the
    // current C locale.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<std::int64_t> idWNazwie(std::string_view nazwa, const NazwaZId& wzor)
{
    // Example: przed "KLI_", po ".dat", dalej false. The name "kli_123.DAT" matches the prefix;
    // cyfry is 3; the rest ".DAT" has the length of po and matches it, so the result is 123.
    if (nazwa.size() < wzor.przed.size() || !rowneBezWielkosci(nazwa.substr(0, wzor.przed.size()), wzor.przed))
        return std::nullopt;
    nazwa.remove_prefix(wzor.przed.size());
    std::size_t cyfry = 0;
    while (cyfry < nazwa.size() && nazwa[cyfry] >= '0' && nazwa[cyfry] <= '9')
        ++cyfry;
    const std::string_view reszta = nazwa.substr(cyfry);
    // Only with dalej may text follow po, so "kli_123.dat.old" counts only then. A name with no
    // digits reaches liczbaZCyfr("") and gives nothing.
    if (reszta.size() < wzor.po.size() || (!wzor.dalej && reszta.size() != wzor.po.size())
        || !rowneBezWielkosci(reszta.substr(0, wzor.po.size()), wzor.po))
        return std::nullopt;
    auto id = liczbaZCyfr(nazwa.substr(0, cyfry));
    // Ten digits can exceed the int32 counter, so for example "3000000000" is rejected.
    if (id && *id > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return id;
}

std::int64_t najwyzszeIdWNazwach(std::string_view katalog, const std::vector<NazwaZId>& wzory)
{
    std::int64_t najwyzsze = 0;
    std::vector<std::string> przeczytane;
    for (const NazwaZId& w : wzory) {
        // Each folder is listed once; every name in it is then tried against all patterns of that
        // folder.
        if (std::find(przeczytane.begin(), przeczytane.end(), w.folder) != przeczytane.end())
            continue;
        przeczytane.push_back(w.folder);
        for (const std::string& nazwa : platform::namesInFolder(std::string(katalog) + w.folder))
            for (const NazwaZId& wzor : wzory)
                if (wzor.folder == w.folder)
                    if (auto id = idWNazwie(nazwa, wzor))
                        najwyzsze = std::max(najwyzsze, *id);
    }
    return najwyzsze;
}

std::vector<NazwaZId> RodzajRejestru::nazwyZId(const NazwyPlikow& nazwy) const
{
    // This single pattern matches the names that sciezkaOpisu builds: prefix, "_", the ID digits,
    // then exactly ".dat".
    return {{"\\OPISY", nazwy.prefiks_opisu + "_", ".dat"}};
}

Rejestr::Rejestr(const RodzajRejestru& rodzaj)
    : rodzaj_(&rodzaj), rozmiar_(rodzaj.rozmiarRekordu())
{
    // naglowek and nowyPierwszyRekord read or copy the record head, so a smaller record size would
    // run past the buffer.
    if (rozmiar_ < sizeof(NaglowekRekordu))
        throw std::logic_error("register record smaller than the record head");
    rekord.assign(rozmiar_, std::byte{0});
}

void Rejestr::check(std::size_t rozmiar_typu) const
{
    if (rozmiar_typu != rozmiar_)
        throw std::logic_error("record type does not match the register's record size");
}

void Rejestr::ustawNazwy(const NazwyPlikow& nazwy)
{
    plik_danych = nazwy.plik_danych;
    plik_listy = nazwy.plik_listy;
    plik_licznika = nazwy.plik_licznika;
    kat_plik = nazwy.kat_plik;
    prefiks_opisu = nazwy.prefiks_opisu;
    plik_czcionki_listy = nazwy.plik_czcionki_listy;
}

NazwyPlikow Rejestr::nazwy() const
{
    return {plik_danych, plik_listy, plik_licznika, kat_plik, prefiks_opisu, plik_czcionki_listy};
}

std::optional<std::string> Rejestr::sciezkaOpisu(std::string_view id) const
{
    if (!czyIdKlienta(id))
        return std::nullopt;
    return katalog + "\\OPISY\\" + prefiks_opisu + "_" + std::string(id) + ".dat";
}

std::vector<std::byte> Rejestr::nowyPierwszyRekord() const
{
    std::vector<std::byte> rek(rozmiar_, std::byte{0});
    NaglowekRekordu n{};
    n.id.set("1");
    // Only the ID field of the head is copied in, so every other byte of the first record stays
    // zero.
    std::memcpy(rek.data(), &n.id, sizeof n.id);
    return rek;
}

bool Rejestr::utworzDaneJesliBrak()
{
    std::string nazwa = sciezkaDanych();
    // An existing entry of that name means no file is created here, and biezacy_indeks is set only
    // when this call made the file.
    if (platform::entryExists(nazwa))
        return false;
    auto rek = nowyPierwszyRekord();
    if (!platform::createIfMissing(nazwa, std::string_view(reinterpret_cast<const char*>(rek.data()), rek.size())))
        return false;
    biezacy_indeks = 0;
    return true;
}

void Rejestr::budujListe(LinieListy& linie, const FiltrRekordow* filtr)
{
    // Another instance building the same list waits for this build, and
    // this one for it: the list file is one build's whole.
    platform::ExclusiveWriter lista(sciezkaListy());
    linie.clear();
    wpisy_listy.zacznij(sciezkaDanych(), rozmiar_);
    licznik_wpisow = 0;
    // Until the whole file has been read, a new entry's ID is checked
    // against the whole file.
    plik_budowy.reset();

    // The file is held by shared_ptr so that plik_budowy can keep this same open file after the
    // build.
    auto otwarty = std::make_shared<const platform::InputFile>(sciezkaDanych());
    const platform::InputFile& dane = *otwarty;
    const std::uint64_t liczba = dane.size() / rozmiar_;
    // The filter applies only while filtr_aktywny is 1 and a filter is given. Without one, every
    // record is listed, so the reservations below fit exactly.
    const bool filtruj = filtr_aktywny == 1 && filtr != nullptr;
    if (!filtruj) {
        linie.reserve(static_cast<std::size_t>(liczba));
        wpisy_listy.rezerwuj(static_cast<std::size_t>(liczba));
    }
    std::int64_t najwyzsze = 0;
    const std::size_t w_bloku = platform::recordsPerBlock(rozmiar_);
    // The window builds its list again after every sort, filter and view
    // change: the blocks go to the buffer kept from the build before.
    platform::readRecordBlocks(
        dane, rozmiar_, 0, liczba, w_bloku, platform::keptBlockBuffer(w_bloku * rozmiar_),
        [&](std::uint64_t poczatek, std::byte* blok_danych, std::size_t ile) {
            // The listed records move up over the ones left out, so the block
            // goes to the list file as it lies in the buffer.
            std::size_t listowane = 0;
            for (std::size_t i = 0; i < ile; ++i) {
                const std::byte* rek = blok_danych + i * rozmiar_;
                const auto id = liczbaId(rek);
                // The highest ID is taken before the filter test, so najwyzsze_id covers records
                // left out of the list too.
                if (id)
                    najwyzsze = std::max(najwyzsze, *id);
                wpisy_listy.policz(rek, id);
                if (filtruj && !filtr->przepuszcza(rek))
                    continue;
                // The line carries the 1-based file position; a record at position 4 gets 5, and
                // wczytajZLinii turns that back into 4.
                TekstLinii tekst = linie.dodaj(static_cast<std::int64_t>(poczatek + i + 1));
                rodzaj_->wpiszTekstWidoku(rek, widok_listy, tekst);
                wpisy_listy.dodaj(poczatek + i, rek);
                // Example: in a block of three records where record 1 is filtered out, record 2
                // moves to slot 1 and two records are written.
                if (listowane != i)
                    std::memcpy(blok_danych + listowane * rozmiar_, rek, rozmiar_);
                ++listowane;
                ++licznik_wpisow;
            }
            if (listowane > 0)
                lista.write(blok_danych, listowane * rozmiar_);
            return true;
        });
    wpisy_listy.zakoncz(dane);
    lista.close();
    // These change only after the whole file has been read, while plik_budowy was reset before
    // reading, so a failed build leaves it empty.
    najwyzsze_id = najwyzsze;
    rekordy_budowy = liczba;
    plik_budowy = std::move(otwarty);
    // A build that listed nothing leaves no entry to save or delete.
    if (licznik_wpisow == 0)
        wpis_wczytany = false;
}

void Rejestr::wczytajWpis(std::int64_t pozycja)
{
    std::vector<std::byte> bufor(rozmiar_);
    // The upper bound matches the int32 biezacy_indeks; -1 from a line without a position also
    // ends here, before anything changes.
    if (pozycja < 0 || pozycja > std::numeric_limits<std::int32_t>::max())
        throw platform::IoError("Read beyond end of file");
    platform::readAt(sciezkaDanych(), static_cast<std::uint64_t>(pozycja) * rozmiar_, bufor.data(), rozmiar_);
    // rekord_wczytany keeps the bytes as read, for a later save to compare against, while rekord
    // is the copy that gets edited.
    rekord_wczytany = bufor;
    rekord = std::move(bufor);
    wpis_wczytany = true;
    id_wczytanego = naglowek(rekord.data()).id.get();
    id_wczytanego_wspolne = wpisy_listy.idWspolne(rekord.data());
    biezacy_indeks = static_cast<std::int32_t>(pozycja);
    wybrany_indeks = biezacy_indeks;
}

void Rejestr::wczytajZLinii(std::string_view linia)
{
    auto n = pozycjaZLinii(linia);
    // A line without a position gives -1, which wczytajWpis rejects with its error.
    wczytajWpis(n ? *n - 1 : -1);
}

} // namespace rejestr
