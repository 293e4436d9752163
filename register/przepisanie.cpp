#include "register/przepisanie.h"

#include <algorithm>

namespace rejestr {
namespace {

constexpr std::size_t kBlok = 1 << 20;

std::size_t rekordowWBloku(std::size_t rozmiar) { return std::max<std::size_t>(1, kBlok / rozmiar); }

} // namespace

BlokadaDanych::BlokadaDanych(const std::string& katalog)
    : blokada_(katalog + "\\DANE\\tamsel.lck")
{
}

void przepiszPrzezKopie(const Rejestr& r, const BlokadaDanych&,
                        const std::vector<std::uint32_t>& kolejnosc, bool odKonca)
{
    const std::size_t rozmiar = r.rozmiar();
    const std::size_t wBloku = rekordowWBloku(rozmiar);
    std::vector<char> bufor(wBloku * rozmiar);

    // 1. The new sequence into the scratch file. Runs of consecutive
    // positions (all of a deletion) are read as one block.
    {
        platform::InputFile dane(r.sciezkaDanych());
        platform::ReplacingWriter kopia(r.sciezkaKopii());
        for (std::size_t i = 0; i < kolejnosc.size();) {
            std::size_t n = 1;
            while (n < wBloku && i + n < kolejnosc.size() && kolejnosc[i + n] == kolejnosc[i] + n)
                ++n;
            dane.readAt(std::uint64_t(kolejnosc[i]) * rozmiar, bufor.data(), n * rozmiar);
            kopia.write(bufor.data(), n * rozmiar);
            i += n;
        }
        kopia.commit();
    }

    // 2. Copy back, in blocks, reversing the record order for a descending sort.
    platform::InputFile kopia(r.sciezkaKopii());
    platform::ReplacingWriter dane(r.sciezkaDanych());
    const std::uint64_t liczba = kolejnosc.size();
    std::vector<char> odwrocony(odKonca ? bufor.size() : 0);
    for (std::uint64_t zrobione = 0; zrobione < liczba;) {
        std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(wBloku, liczba - zrobione));
        std::uint64_t od = odKonca ? liczba - zrobione - n : zrobione;
        kopia.readAt(od * rozmiar, bufor.data(), n * rozmiar);
        if (odKonca) {
            for (std::size_t k = 0; k < n; ++k)
                std::copy_n(bufor.data() + (n - 1 - k) * rozmiar, rozmiar, odwrocony.data() + k * rozmiar);
            dane.write(odwrocony.data(), n * rozmiar);
        } else {
            dane.write(bufor.data(), n * rozmiar);
        }
        zrobione += n;
    }
    dane.commit();
}

} // namespace rejestr
