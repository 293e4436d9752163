#include "register/wpisy_listy.h"

#include "register/naglowek.h"

#include "platform/files.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace rejestr {

namespace {

constexpr std::size_t DLUGOSC_ID = sizeof(NaglowekRekordu::id);

// The ID as compared: its length byte and its characters, the unused tail
// zeroed (a stored field keeps whatever a longer text left there).
std::string kluczId(const std::byte* rekord)
{
    const NaglowekRekordu n = naglowek(rekord);
    std::string k(DLUGOSC_ID, '\0');
    const std::string_view tekst = n.id.raw();
    k[0] = static_cast<char>(tekst.size());
    std::copy(tekst.begin(), tekst.end(), k.begin() + 1);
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

void WpisyListy::dodaj(std::uint64_t pozycja, const std::byte* rekord)
{
    pozycje_.push_back(pozycja);
    id_ += kluczId(rekord);
}

void WpisyListy::dlaKazdego(const std::function<void(const std::byte*)>& fn) const
{
    platform::InputFile plik(plik_);
    const std::uint64_t liczba = plik.size() / rozmiar_;
    std::vector<std::byte> rek(rozmiar_);

    // Where each ID stands now, gathered once, only when a listed record has moved.
    std::unordered_map<std::string, std::uint64_t> gdzie;
    bool zebrane = false;
    auto znajdz = [&](const std::string& id) -> bool {
        if (!zebrane) {
            zebrane = true;
            for (std::uint64_t i = 0; i < liczba; ++i) {
                plik.readAt(i * rozmiar_, rek.data(), rozmiar_);
                gdzie.try_emplace(kluczId(rek.data()), i);
            }
        }
        auto it = gdzie.find(id);
        if (it == gdzie.end())
            return false;
        plik.readAt(it->second * rozmiar_, rek.data(), rozmiar_);
        return true;
    };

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
        if (znajdz(id))
            fn(rek.data());
    }
}

} // namespace rejestr
