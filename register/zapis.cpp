#include "register/zapis.h"

#include "platform/files.h"
#include "platform/paths.h"

#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace rejestr {

namespace {

std::string bajtyLicznika(std::int32_t wartosc)
{
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[static_cast<std::size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(wartosc) >> (8 * i)) & 0xFF);
    return b;
}

std::string_view bajty(const std::vector<std::byte>& rekord)
{
    return {reinterpret_cast<const char*>(rekord.data()), rekord.size()};
}

// The `id` of a record held as bytes (the head's first field).
void ustawId(std::vector<std::byte>& rekord, std::int32_t id)
{
    NaglowekRekordu n = naglowek(rekord.data());
    n.id.set(std::to_string(id));
    std::memcpy(rekord.data(), &n.id, sizeof n.id);
}

// One above every ID that names a file of the tree.
std::int64_t wolneWNazwach(const Rejestr& r)
{
    return najwyzszeIdWNazwach(r.katalog, r.rodzaj().nazwyZId(r.nazwy())) + 1;
}

// The value a counter made anew holds: above every ID in use and every ID
// that names a file, at least 2.
std::int32_t nowaWartoscLicznika(Rejestr& r)
{
    // Made before the data file at a first start: no ID is in use then.
    const std::int64_t wolne = platform::entryExists(r.sciezkaDanych()) ? najnizszeWolneId(r) : 1;
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::max<std::int64_t>({wolne, wolneWNazwach(r), 2}),
                                                            std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::optional<std::int32_t> wartoscLicznika(const Rejestr& r)
{
    const std::string b = platform::readAll(r.sciezkaLicznika());
    if (b.size() != 4)
        return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(v);
}

void zapiszWartoscLicznika(const Rejestr& r, std::int32_t wartosc)
{
    platform::replaceFile(r.sciezkaLicznika(), bajtyLicznika(wartosc));
}

std::int32_t odtworzLicznik(Rejestr& r, const BlokadaDanych&)
{
    // Another instance may have made it again meanwhile.
    if (auto w = wartoscLicznika(r))
        return *w;
    const std::int32_t wartosc = nowaWartoscLicznika(r);
    zapiszWartoscLicznika(r, wartosc);
    return wartosc;
}

bool Rejestr::utworzLicznikJesliBrak()
{
    const std::string nazwa = sciezkaLicznika();
    if (platform::entryExists(nazwa))
        return false;
    // Without the lock, so a start creates no lock file: the value is the
    // first add's offer, and every save of a new entry goes above the IDs
    // in use again under the lock.
    const std::int32_t wartosc = nowaWartoscLicznika(*this);
    if (!platform::createIfMissing(nazwa, bajtyLicznika(wartosc)))
        return false;
    licznik_id = wartosc;
    return true;
}

LicznikWyczerpany::LicznikWyczerpany()
    : std::overflow_error(LICZNIK_WYCZERPANY)
{
}

void czytajLicznik(Rejestr& r)
{
    if (auto w = wartoscLicznika(r)) {
        r.licznik_id = *w;
        return;
    }
    BlokadaDanych blokada(r.katalog);
    r.licznik_id = odtworzLicznik(r, blokada);
}

std::int32_t idNowegoWpisu(const Rejestr& r)
{
    const std::int64_t id = std::max<std::int64_t>({r.licznik_id, r.najwyzsze_id + 1, wolneWNazwach(r), 1});
    return static_cast<std::int32_t>(std::min<std::int64_t>(id, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t najnizszeWolneId(Rejestr& r)
{
    auto otwarty = std::make_shared<const platform::InputFile>(r.sciezkaDanych());
    const platform::InputFile& dane = *otwarty;
    const std::uint64_t liczba = dane.size() / r.rozmiar();
    std::int64_t najwyzsze;
    if (r.plik_budowy && dane.identity() == r.plik_budowy->identity() && liczba >= r.rekordy_budowy) {
        // The file the build read, grown only by entries added since.
        najwyzsze = std::max(r.najwyzsze_id, najwyzszeId(dane, r.rozmiar(), r.rekordy_budowy));
    } else {
        // Replaced (a sort or a deletion) or never read: all of it.
        najwyzsze = najwyzszeId(dane, r.rozmiar());
    }
    r.najwyzsze_id = najwyzsze;
    r.rekordy_budowy = liczba;
    r.plik_budowy = std::move(otwarty);
    return najwyzsze + 1;
}

std::int64_t zapiszNowyWpis(Rejestr& r)
{
    BlokadaDanych blokada(r.katalog);

    // 1. The counter, read again under the lock: an ID that another instance
    // handed out since "Dodaj pozycję" is not given a second time, nor one
    // that a lost, reset or damaged counter would give again, nor one that
    // a deleted entry's files still carry. A counter that holds no whole
    // value, or that is missing (removed while the program ran), is made
    // again below.
    const std::int32_t licznik =
        platform::entryExists(r.sciezkaLicznika()) ? wartoscLicznika(r).value_or(0) : 0;
    const std::int64_t wolne = najnizszeWolneId(r);
    const std::int64_t id = std::max<std::int64_t>({r.licznik_id, licznik, wolne, wolneWNazwach(r), 1});
    if (id >= std::numeric_limits<std::int32_t>::max())
        throw LicznikWyczerpany();
    std::vector<std::byte> nowy = r.rekord;
    ustawId(nowy, static_cast<std::int32_t>(id));

    // 2. The counter's and the copy's new versions, aside and flushed: what
    // may run out of space is done before the data file grows.
    platform::ReplacingWriter nowy_licznik(r.sciezkaLicznika());
    const std::string bajty_licznika = bajtyLicznika(static_cast<std::int32_t>(id + 1));
    nowy_licznik.write(bajty_licznika.data(), bajty_licznika.size());
    nowy_licznik.prepare();
    platform::ReplacingWriter kopia(r.sciezkaNowegoWpisu());
    kopia.write(nowy.data(), nowy.size());
    kopia.prepare();

    // 3. Appended after the last whole record; a write that fails part-way
    // leaves the file as it was.
    const std::uint64_t dlugosc = platform::fileSize(r.sciezkaDanych());
    const auto pozycja = static_cast<std::int64_t>(dlugosc / r.rozmiar());
    platform::extendFile(r.sciezkaDanych(), static_cast<std::uint64_t>(pozycja) * r.rozmiar(), nowy.data(),
                         r.rozmiar());

    // 4. Only the renames are left; should one fail all the same, the entry
    // is taken back (the counter, when already renamed, skips an ID).
    try {
        nowy_licznik.commit();
        kopia.commit();
    } catch (...) {
        platform::truncateFile(r.sciezkaDanych(), dlugosc);
        throw;
    }

    r.rekord = std::move(nowy);
    r.licznik_id = static_cast<std::int32_t>(id + 1);
    r.najwyzsze_id = std::max(r.najwyzsze_id, id);
    if (static_cast<std::uint64_t>(pozycja) == r.rekordy_budowy)
        r.rekordy_budowy = static_cast<std::uint64_t>(pozycja) + 1;
    r.rekord_wczytany = r.rekord;
    r.biezacy_indeks = static_cast<std::int32_t>(pozycja);
    r.wybrany_indeks = r.biezacy_indeks;
    r.id_wczytanego = std::to_string(id);
    r.id_wczytanego_wspolne = false;
    r.wpis_wczytany = true;
    return pozycja;
}

std::optional<std::uint64_t> pozycjaWczytanego(const Rejestr& r, const platform::InputFile& dane)
{
    if (!r.wpis_wczytany || r.rekord_wczytany.size() != r.rozmiar())
        return std::nullopt;
    const std::uint64_t liczba = dane.size() / r.rozmiar();
    if (r.biezacy_indeks >= 0 && static_cast<std::uint64_t>(r.biezacy_indeks) < liczba) {
        std::vector<std::byte> teraz(r.rozmiar());
        const auto pozycja = static_cast<std::uint64_t>(r.biezacy_indeks);
        dane.readAt(pozycja * r.rozmiar(), teraz.data(), teraz.size());
        if (teraz == r.rekord_wczytany)
            return pozycja;
    }
    // Moved by another instance: found by its ID and its contents, so of
    // entries sharing an ID (an old or copied tree) it is this one.
    return pozycjaRekordu(dane, r.rozmiar(), r.rekord_wczytany.data());
}

WynikZapisu zapiszZmienionyWpis(Rejestr& r)
{
    BlokadaDanych blokada(r.katalog);
    if (!r.wpis_wczytany || r.rekord_wczytany.size() != r.rozmiar())
        return WynikZapisu::usuniety;
    std::optional<std::uint64_t> pozycja;
    {
        const platform::InputFile dane(r.sciezkaDanych());
        pozycja = pozycjaWczytanego(r, dane);
        if (!pozycja) {
            // No record holds it as loaded. A record of its ID is the entry
            // another instance saved meanwhile only where it is the one
            // record of that ID, now and when the entry was loaded;
            // otherwise it may be another entry of the same ID.
            const auto zId = pozycjePoId(dane, r.rozmiar(), r.rekord_wczytany.data(), 2);
            if (zId.empty())
                return WynikZapisu::usuniety;
            if (zId.size() > 1 || r.id_wczytanego_wspolne)
                return WynikZapisu::niepewny;
            // Where it stands now, so the window selects its line again.
            r.biezacy_indeks = static_cast<std::int32_t>(zId.front());
            r.wybrany_indeks = r.biezacy_indeks;
            return WynikZapisu::zmieniony;
        }
    }
    // Where it stands now, so the window selects its line again.
    r.biezacy_indeks = static_cast<std::int32_t>(*pozycja);
    r.wybrany_indeks = r.biezacy_indeks;
    platform::writeAt(r.sciezkaDanych(), *pozycja * r.rozmiar(), r.rekord.data(), r.rozmiar());
    r.rekord_wczytany = r.rekord;
    if (auto id = liczbaId(r.rekord.data()))
        r.najwyzsze_id = std::max(r.najwyzsze_id, *id);
    return WynikZapisu::zapisany;
}

bool usunWpis(Rejestr& r)
{
    BlokadaDanych blokada(r.katalog);
    std::optional<std::uint64_t> pozycja;
    std::uint64_t liczba;
    {
        const platform::InputFile dane(r.sciezkaDanych());
        pozycja = pozycjaWczytanego(r, dane);
        liczba = dane.size() / r.rozmiar();
    }
    if (!pozycja)
        return false;
    std::vector<std::uint32_t> kolejnosc;
    kolejnosc.reserve(static_cast<std::size_t>(liczba));
    for (std::uint64_t i = 0; i < liczba; ++i)
        if (i != *pozycja)
            kolejnosc.push_back(static_cast<std::uint32_t>(i));
    przepiszPrzezKopie(r, blokada, kolejnosc, false);
    r.wpis_wczytany = false;
    return true;
}

void zapamietajWpis(const Rejestr& r)
{
    platform::replaceFile(r.sciezkaWpisu(), bajty(r.rekord));
}

bool wstawWpis(Rejestr& r)
{
    platform::InputFile plik(r.sciezkaWpisu());
    if (plik.size() != r.rozmiar())
        return false;
    std::vector<std::byte> bufor(r.rozmiar());
    plik.readAt(0, bufor.data(), bufor.size());
    r.rekord = std::move(bufor);
    return true;
}

PrzyciskiWpisu przyciskiWpisu(const Rejestr& r)
{
    const bool dodawanie = r.tryb_dodawania == 1;
    const bool wpis = r.wpis_wczytany || dodawanie;
    return {wpis, r.wpis_wczytany && !dodawanie, wpis};
}

} // namespace rejestr
