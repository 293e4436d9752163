#include "register/wpisy_listy.h"

#include "register/naglowek.h"
#include "register/rejestr.h"

#include "platform/block_buffer.h"
#include "platform/files.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace rejestr {

namespace {

constexpr std::size_t DLUGOSC_ID = sizeof(NaglowekRekordu::id);

// The ID as compared: its length byte and its characters, the unused tail
// zeroed (a stored field keeps whatever a longer text left there). Read
// from the record's first bytes, where every register keeps its ID.
void dopiszKluczId(std::string& do_czego, const std::byte* rekord)
{
    const auto* b = reinterpret_cast<const char*>(rekord);
    const std::size_t dlugosc = std::min<std::size_t>(static_cast<unsigned char>(b[0]), DLUGOSC_ID - 1);
    const std::size_t poczatek = do_czego.size();
    do_czego.append(DLUGOSC_ID, '\0');
    do_czego[poczatek] = static_cast<char>(dlugosc);
    std::copy_n(b + 1, dlugosc, do_czego.begin() + static_cast<std::ptrdiff_t>(poczatek + 1));
}

std::string kluczId(const std::byte* rekord)
{
    std::string k;
    dopiszKluczId(k, rekord);
    return k;
}

} // namespace

std::uint64_t odciskRekordu(const std::byte* rekord, std::size_t rozmiar)
{
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(rekord), rozmiar));
}

WpisyListy::WpisyListy(std::string plik_danych, std::size_t rozmiar)
    : plik_(std::move(plik_danych)), rozmiar_(rozmiar)
{
}

WpisyListy WpisyListy::calegoPliku(std::string plik_danych, std::size_t rozmiar)
{
    WpisyListy w(std::move(plik_danych), rozmiar);
    platform::InputFile plik(w.plik_);
    const std::uint64_t liczba = plik.size() / rozmiar;
    std::vector<std::byte> rek(rozmiar);
    for (std::uint64_t i = 0; i < liczba; ++i) {
        plik.readAt(i * rozmiar, rek.data(), rozmiar);
        w.policz(rek.data(), liczbaId(rek.data()));
        w.dodaj(i, rek.data());
    }
    w.zakoncz(plik);
    return w;
}

void WpisyListy::zacznij(std::string plik_danych, std::size_t rozmiar)
{
    plik_ = std::move(plik_danych);
    rozmiar_ = rozmiar;
    pozycje_.clear();
    id_.clear();
    std::fill(widziane_.begin(), widziane_.end(), 0);
    inne_.clear();
    wspolne_.clear();
    odciski_.clear();
}

void WpisyListy::rezerwuj(std::size_t ile)
{
    pozycje_.reserve(ile);
    id_.reserve(ile * DLUGOSC_ID);
}

void WpisyListy::dodaj(std::uint64_t pozycja, const std::byte* rekord)
{
    pozycje_.push_back(pozycja);
    dopiszKluczId(id_, rekord);
}

void WpisyListy::policz(const std::byte* rekord, std::optional<std::int64_t> id)
{
    // The IDs the counter hands out, as bits: a test per record. "007" and
    // the like go by their text, as they are compared.
    constexpr std::int64_t NAJWIECEJ_BITOW = std::int64_t{1} << 26;
    const auto* b = reinterpret_cast<const char*>(rekord);
    if (id && *id < NAJWIECEJ_BITOW && (b[1] != '0' || b[0] == 1)) {
        const auto slowo = static_cast<std::size_t>(*id / 64);
        const std::uint64_t bit = std::uint64_t{1} << (*id % 64);
        if (slowo >= widziane_.size())
            widziane_.resize(std::max(slowo + 1, widziane_.size() * 2), 0);
        if (widziane_[slowo] & bit)
            wspolne_.insert(kluczId(rekord));
        widziane_[slowo] |= bit;
        return;
    }
    std::string klucz = kluczId(rekord);
    if (!inne_.insert(klucz).second)
        wspolne_.insert(std::move(klucz));
}

void WpisyListy::zakoncz(const platform::InputFile& dane)
{
    if (wspolne_.empty())
        return;
    std::vector<std::byte> rek(rozmiar_);
    for (std::size_t i = 0; i < pozycje_.size(); ++i)
        if (wspolne_.count(std::string(id(i)))) {
            dane.readAt(pozycje_[i] * rozmiar_, rek.data(), rozmiar_);
            odciski_[i] = odciskRekordu(rek.data(), rozmiar_);
        }
}

bool WpisyListy::idWspolne(const std::byte* rekord) const
{
    return !wspolne_.empty() && wspolne_.count(kluczId(rekord)) > 0;
}

std::string_view WpisyListy::id(std::size_t i) const
{
    return std::string_view(id_).substr(i * DLUGOSC_ID, DLUGOSC_ID);
}

const std::uint64_t* WpisyListy::odcisk(std::size_t i) const
{
    if (odciski_.empty())
        return nullptr;
    auto it = odciski_.find(i);
    return it == odciski_.end() ? nullptr : &it->second;
}

bool WpisyListy::jestWpisem(std::size_t i, const std::byte* rekord) const
{
    if (const std::uint64_t* o = odcisk(i))
        return odciskRekordu(rekord, rozmiar_) == *o;
    char klucz[DLUGOSC_ID] = {};
    const auto* b = reinterpret_cast<const char*>(rekord);
    klucz[0] = static_cast<char>(std::min<std::size_t>(static_cast<unsigned char>(b[0]), DLUGOSC_ID - 1));
    std::copy_n(b + 1, static_cast<unsigned char>(klucz[0]), klucz + 1);
    return std::string_view(klucz, DLUGOSC_ID) == id(i);
}

namespace {

// Finds listed records that have moved: where each ID, and each
// fingerprint of an entry known by its bytes, stands now, gathered once,
// only when the first one is needed.
class Szukacz {
public:
    Szukacz(const WpisyListy& wpisy, const platform::InputFile& plik, std::size_t rozmiar, std::uint64_t liczba)
        : wpisy_(wpisy), plik_(plik), rozmiar_(rozmiar), liczba_(liczba), rek_(rozmiar)
    {
    }
    // The record that is now listed entry `i`, in a buffer of its own;
    // none when no record is.
    const std::byte* znajdz(std::size_t i)
    {
        std::optional<std::uint64_t> gdzie;
        if (const std::uint64_t* o = wpisy_.odcisk(i)) {
            zbierz(po_odcisku_, zebrane_odciski_, [this](const std::byte* r) { return odciskRekordu(r, rozmiar_); });
            if (auto it = po_odcisku_.find(*o); it != po_odcisku_.end())
                gdzie = it->second;
        } else {
            zbierz(po_id_, zebrane_id_, [](const std::byte* r) { return kluczId(r); });
            if (auto it = po_id_.find(std::string(wpisy_.id(i))); it != po_id_.end())
                gdzie = it->second;
        }
        if (!gdzie)
            return nullptr;
        plik_.readAt(*gdzie * rozmiar_, rek_.data(), rozmiar_);
        return rek_.data();
    }

private:
    template <class Klucz, class Funkcja>
    void zbierz(std::unordered_map<Klucz, std::uint64_t>& mapa, bool& zebrane, Funkcja klucz)
    {
        if (zebrane)
            return;
        zebrane = true;
        platform::readRecordBlocks(plik_, rozmiar_, 0, liczba_, platform::recordsPerBlock(rozmiar_),
                                   [&](std::uint64_t poczatek, const std::byte* rekordy, std::size_t ile) {
                                       for (std::size_t k = 0; k < ile; ++k)
                                           mapa.try_emplace(klucz(rekordy + k * rozmiar_), poczatek + k);
                                       return true;
                                   });
    }

    const WpisyListy& wpisy_;
    const platform::InputFile& plik_;
    std::size_t rozmiar_;
    std::uint64_t liczba_;
    std::vector<std::byte> rek_;
    std::unordered_map<std::string, std::uint64_t> po_id_;
    std::unordered_map<std::uint64_t, std::uint64_t> po_odcisku_;
    bool zebrane_id_ = false;
    bool zebrane_odciski_ = false;
};

// The first record of the open data file for which `trafia` holds: the
// whole file read once, in blocks, stopping there (a single look-up needs
// no index of the whole file).
template <class Warunek>
std::optional<std::uint64_t> pierwszaPozycja(const platform::InputFile& plik, std::size_t rozmiar, Warunek trafia)
{
    std::optional<std::uint64_t> znaleziona;
    platform::readRecordBlocks(plik, rozmiar, 0, plik.size() / rozmiar, platform::recordsPerBlock(rozmiar),
                               [&](std::uint64_t poczatek, const std::byte* rekordy, std::size_t ile) {
                                   for (std::size_t i = 0; i < ile; ++i)
                                       if (trafia(rekordy + i * rozmiar)) {
                                           znaleziona = poczatek + i;
                                           return false;
                                       }
                                   return true;
                               });
    return znaleziona;
}

} // namespace

std::vector<std::uint64_t> pozycjePoId(const platform::InputFile& plik, std::size_t rozmiar, const std::byte* rekord,
                                       std::size_t ile)
{
    const std::string id = kluczId(rekord);
    std::vector<std::uint64_t> pozycje;
    platform::readRecordBlocks(plik, rozmiar, 0, plik.size() / rozmiar, platform::recordsPerBlock(rozmiar),
                               [&](std::uint64_t poczatek, const std::byte* rekordy, std::size_t w_bloku) {
                                   for (std::size_t i = 0; i < w_bloku && pozycje.size() < ile; ++i)
                                       if (kluczId(rekordy + i * rozmiar) == id)
                                           pozycje.push_back(poczatek + i);
                                   return pozycje.size() < ile;
                               });
    return pozycje;
}

std::optional<std::uint64_t> pozycjaRekordu(const platform::InputFile& plik, std::size_t rozmiar,
                                            const std::byte* rekord)
{
    return pierwszaPozycja(plik, rozmiar,
                           [&](const std::byte* rek) { return std::memcmp(rek, rekord, rozmiar) == 0; });
}

void WpisyListy::dlaKazdego(const std::function<void(const std::byte*)>& fn) const
{
    platform::InputFile plik(plik_);
    const std::uint64_t liczba = plik.size() / rozmiar_;
    std::vector<std::byte> rek(rozmiar_);
    Szukacz szukacz(*this, plik, rozmiar_, liczba);

    // One record at a time: a printout reads each entry as it prints it.
    for (std::size_t i = 0; i < pozycje_.size(); ++i) {
        if (pozycje_[i] < liczba) {
            plik.readAt(pozycje_[i] * rozmiar_, rek.data(), rozmiar_);
            if (jestWpisem(i, rek.data())) {
                fn(rek.data());
                continue;
            }
        }
        if (const std::byte* przeniesiony = szukacz.znajdz(i))
            fn(przeniesiony);
    }
}

void WpisyListy::dlaKazdegoBlokami(const std::function<void(const std::byte*)>& fn) const
{
    platform::InputFile plik(plik_);
    const std::uint64_t liczba = plik.size() / rozmiar_;
    const std::size_t wBloku = platform::recordsPerBlock(rozmiar_);
    // Kept from pass to pass: the window adds up its list again and again.
    // The search for a moved entry reads into buffers of its own.
    platform::BlockBuffer& blok = platform::keptBlockBuffer(wBloku * rozmiar_);
    Szukacz szukacz(*this, plik, rozmiar_, liczba);

    for (std::size_t i = 0; i < pozycje_.size();) {
        // A run of consecutive positions inside the file, read as one block.
        std::size_t ile = 0;
        while (i + ile < pozycje_.size() && ile < wBloku && pozycje_[i + ile] < liczba
               && pozycje_[i + ile] == pozycje_[i] + ile)
            ++ile;
        const std::uint64_t od = pozycje_[i] * rozmiar_;
        if (ile > 0)
            plik.readAt(od, blok.at(od), ile * rozmiar_);
        for (std::size_t k = 0; k < ile; ++k) {
            const std::byte* rek = blok.at(od) + k * rozmiar_;
            if (jestWpisem(i + k, rek))
                fn(rek);
            else if (const std::byte* przeniesiony = szukacz.znajdz(i + k))
                fn(przeniesiony);
        }
        if (ile == 0) {
            // Beyond the file's end now: only where another instance moved it.
            if (const std::byte* przeniesiony = szukacz.znajdz(i))
                fn(przeniesiony);
            ile = 1;
        }
        i += ile;
    }
}

} // namespace rejestr
