#include "invoices/podliczenie.h"

#include "common/numbers/number_text.h"
#include "invoices/formularz_faktury.h"
#include "platform/cp1250.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace invoices {

bool fakturaSieLiczy(const Tfaktura_rec& rekord, const OkresPodliczenia& okres)
{
    if (!okres.przedzial)
        return true;
    // The stored date is Windows-1250: compare the bounds in the same code.
    const std::string od = platform::utf8ToCp1250(okres.od_daty);
    const std::string doDaty = platform::utf8ToCp1250(okres.do_daty);
    const std::string_view data = rekord.data.raw(); // char_traits<char> compares as unsigned char
    return !(data < std::string_view(od)) && !(data > std::string_view(doDaty));
}

void dlaLiczonychFaktur(const rejestr::WpisyListy& wpisy, const OkresPodliczenia& okres,
                        const std::function<void(const Tfaktura_rec&)>& fn)
{
    wpisy.dlaKazdego([&](const std::byte* bajty) {
        const auto& rekord = *reinterpret_cast<const Tfaktura_rec*>(bajty);
        if (fakturaSieLiczy(rekord, okres))
            fn(rekord);
    });
}

namespace {

// `suma` with every cell of column `kolumna` of `r` added to it, row by row.
// Most rows of a table are empty, and an empty cell counts as 0, which
// leaves a sum as it is (a sum of -0 shows as 0 all the same): the length
// bytes are looked at four rows at a time, and only a group with a text in
// it is read cell by cell.
double dodajKolumne(double suma, const Tfaktura_rec& r, int kolumna)
{
    static_assert(wierszyTabeli % 4 == 0);
    const KomorkaTabeli* komorki = r.tabela[kolumna];
    for (int w = 0; w < wierszyTabeli; w += 4) {
        if ((komorki[w].len | komorki[w + 1].len | komorki[w + 2].len | komorki[w + 3].len) == 0)
            continue;
        for (int i = w; i < w + 4; ++i)
            if (!komorki[i].empty())
                suma = suma + numbers::readNumber(komorki[i].raw());
    }
    return suma;
}

} // namespace

SumyRoznic wyliczRoznice(const rejestr::WpisyListy& wpisy, const OkresPodliczenia& okres)
{
    SumyRoznic s;
    // In large blocks: a customer's list holds thousands of 22 KB records,
    // and the totals only add up what they hold.
    wpisy.dlaKazdegoBlokami([&](const std::byte* bajty) {
        const auto& r = *reinterpret_cast<const Tfaktura_rec*>(bajty);
        if (!fakturaSieLiczy(r, okres))
            return;
        s.liczba = s.liczba + 1;
        s.kwota_wal = s.kwota_wal + numbers::readNumber(r.kwota_wal.raw());
        s.kwota_pln = s.kwota_pln + numbers::readNumber(r.kwota_pln.raw());
        s.ujemne = dodajKolumne(s.ujemne, r, kolRoznicaMinus);
        s.dodatnie = dodajKolumne(s.dodatnie, r, kolRoznicaPlus);
    });
    return s;
}

TekstyPodliczenia tekstyPodliczenia(const SumyRoznic& s)
{
    auto kwota = [](double x) { return numbers::formatNumber(x, szerokoscKomorki, miejscaKwoty); };
    return {std::to_string(s.liczba), kwota(s.kwota_wal), kwota(s.kwota_pln), kwota(s.ujemne), kwota(s.dodatnie)};
}

} // namespace invoices
