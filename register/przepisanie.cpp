#include "register/przepisanie.h"

#include "platform/block_buffer.h"

#include <algorithm>

namespace rejestr {

BlokadaDanych::BlokadaDanych(const std::string& katalog)
    : blokada_(katalog + "\\DANE\\tamsel.lck")
{
}

void przepiszPrzezKopie(const Rejestr& r, const BlokadaDanych&,
                        const std::vector<std::uint32_t>& kolejnosc, bool odKonca)
{
    const std::size_t rozmiar = r.rozmiar();
    const std::size_t wBloku = platform::recordsPerBlock(rozmiar);
    const std::uint64_t liczba = kolejnosc.size();
    platform::BlockBuffer bufor(wBloku * rozmiar);

    // One pass over the new sequence, a block at a time: each block goes to
    // the scratch file at its place there and to the new data file, which
    // is written from its start to its end, so the file system lays it out
    // and writes it back in order. A descending sort takes the sequence from
    // its end and writes each block's records to the data file last first;
    // the scratch file holds the sequence itself. The data file so gets
    // exactly the bytes a copy back from the scratch file would give it,
    // without reading the scratch file again. Runs of consecutive positions
    // (all of a deletion) are read as one block, and so are runs of
    // positions that go down (a register sorted the other way round).
    platform::InputFile dane(r.sciezkaDanych());
    platform::ScratchWriter kopia(r.sciezkaKopii());
    platform::ReplacingWriter nowe(r.sciezkaDanych());
    for (std::uint64_t zrobione = 0; zrobione < liczba;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(wBloku, liczba - zrobione));
        const std::uint64_t poczatek = odKonca ? liczba - zrobione - n : zrobione;
        char* const blok = bufor.charsAt(poczatek * rozmiar);
        for (std::size_t k = 0; k < n;) {
            const std::uint32_t od = kolejnosc[poczatek + k];
            std::size_t ciag = 1;
            while (k + ciag < n && kolejnosc[poczatek + k + ciag] == od + ciag)
                ++ciag;
            std::size_t wDol = 1;
            while (ciag == 1 && k + wDol < n && kolejnosc[poczatek + k + wDol] + wDol == od)
                ++wDol;
            if (wDol > 1)
                dane.readReversed(std::uint64_t(od + 1 - wDol) * rozmiar, blok + k * rozmiar, rozmiar, wDol);
            else
                dane.readAt(std::uint64_t(od) * rozmiar, blok + k * rozmiar, ciag * rozmiar);
            k += std::max(ciag, wDol);
        }
        kopia.writeAt(poczatek * rozmiar, blok, n * rozmiar);
        if (odKonca)
            nowe.writeReversed(blok, rozmiar, n);
        else
            nowe.write(blok, n * rozmiar);
        zrobione += n;
    }
    // The scratch file is written over in place and not flushed; the data
    // file's new version is flushed to the disk before it replaces the old
    // one.
    kopia.finish();
    nowe.commit();
}

} // namespace rejestr
