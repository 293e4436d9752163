#include "register/wpisy_listy.h"

#include "register/naglowek.h"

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
        w.dodaj(i, rek.data());
    }
    return w;
}

void WpisyListy::zacznij(std::string plik_danych, std::size_t rozmiar)
{
    plik_ = std::move(plik_danych);
    rozmiar_ = rozmiar;
    pozycje_.clear();
    id_.clear();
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

namespace {

// Finds listed records that have moved: where each ID stands now, gathered
// once, only when the first one is needed.
class Szukacz {
public:
    Szukacz(const platform::InputFile& plik, std::size_t rozmiar, std::uint64_t liczba)
        : plik_(plik), rozmiar_(rozmiar), liczba_(liczba), rek_(rozmiar)
    {
    }
    // The record that now carries `id`, in a buffer of its own; none when
    // no record does.
    const std::byte* znajdz(const std::string& id)
    {
        if (!zebrane_) {
            zebrane_ = true;
            platform::readRecordBlocks(plik_, rozmiar_, 0, liczba_, platform::recordsPerBlock(rozmiar_),
                                       [this](std::uint64_t poczatek, const std::byte* rekordy, std::size_t ile) {
                                           for (std::size_t i = 0; i < ile; ++i)
                                               gdzie_.try_emplace(kluczId(rekordy + i * rozmiar_), poczatek + i);
                                           return true;
                                       });
        }
        auto it = gdzie_.find(id);
        if (it == gdzie_.end())
            return nullptr;
        plik_.readAt(it->second * rozmiar_, rek_.data(), rozmiar_);
        return rek_.data();
    }

private:
    const platform::InputFile& plik_;
    std::size_t rozmiar_;
    std::uint64_t liczba_;
    std::vector<std::byte> rek_;
    std::unordered_map<std::string, std::uint64_t> gdzie_;
    bool zebrane_ = false;
};

} // namespace

namespace {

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

std::optional<std::uint64_t> pozycjaPoId(const platform::InputFile& plik, std::size_t rozmiar,
                                         const std::byte* rekord)
{
    const std::string id = kluczId(rekord);
    return pierwszaPozycja(plik, rozmiar, [&](const std::byte* rek) { return kluczId(rek) == id; });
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
    Szukacz szukacz(plik, rozmiar_, liczba);

    // One record at a time: a printout reads each entry as it prints it.
    for (std::size_t i = 0; i < pozycje_.size(); ++i) {
        const std::string id = id_.substr(i * DLUGOSC_ID, DLUGOSC_ID);
        if (pozycje_[i] < liczba) {
            plik.readAt(pozycje_[i] * rozmiar_, rek.data(), rozmiar_);
            if (kluczId(rek.data()) == id) {
                fn(rek.data());
                continue;
            }
        }
        if (const std::byte* przeniesiony = szukacz.znajdz(id))
            fn(przeniesiony);
    }
}

void WpisyListy::dlaKazdegoBlokami(const std::function<void(const std::byte*)>& fn) const
{
    platform::InputFile plik(plik_);
    const std::uint64_t liczba = plik.size() / rozmiar_;
    const std::size_t wBloku = platform::recordsPerBlock(rozmiar_);
    // Kept from pass to pass: the window adds up its list again and again.
    platform::BlockBuffer& blok = platform::keptBlockBuffer(wBloku * rozmiar_);
    Szukacz szukacz(plik, rozmiar_, liczba);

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
            const std::string id = id_.substr((i + k) * DLUGOSC_ID, DLUGOSC_ID);
            if (kluczId(rek) == id)
                fn(rek);
            else if (const std::byte* przeniesiony = szukacz.znajdz(id))
                fn(przeniesiony);
        }
        if (ile == 0) {
            // Beyond the file's end now: only where another instance moved it.
            if (const std::byte* przeniesiony = szukacz.znajdz(id_.substr(i * DLUGOSC_ID, DLUGOSC_ID)))
                fn(przeniesiony);
            ile = 1;
        }
        i += ile;
    }
}

} // namespace rejestr
