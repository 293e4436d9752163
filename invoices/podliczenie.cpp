#include "invoices/podliczenie.h"

#include "common/numbers/number_text.h"
#include "invoices/formularz_faktury.h"
#include "platform/block_buffer.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "platform/record_file.h"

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

void dlaLiczonychFaktur(std::string_view plikListy, const OkresPodliczenia& okres,
                        const std::function<void(const Tfaktura_rec&)>& fn)
{
    // One record at a time: a printout reads each invoice as it prints it.
    const platform::RecordFile<Tfaktura_rec> plik{std::string(plikListy)};
    const std::size_t ile = plik.count();
    auto rekord = std::make_unique<Tfaktura_rec>();
    for (std::size_t i = 0; i < ile; ++i) {
        plik.read(i, *rekord);
        if (fakturaSieLiczy(*rekord, okres))
            fn(*rekord);
    }
}

namespace {

// The same invoices, read in blocks of about 1 MiB rather than one open and
// read per invoice: a customer's list holds thousands of 22 KB records, and
// the totals only add up what they hold.
template <class Fn>
void dlaLiczonychFakturBlokami(std::string_view plikListy, const OkresPodliczenia& okres, Fn&& fn)
{
    const platform::InputFile plik(plikListy);
    const std::size_t ile = static_cast<std::size_t>(plik.size() / sizeof(Tfaktura_rec));
    const std::size_t wBloku = platform::recordsPerBlock(sizeof(Tfaktura_rec));
    platform::BlockBuffer blok(std::min(ile, wBloku) * sizeof(Tfaktura_rec));
    for (std::size_t poczatek = 0; poczatek < ile; poczatek += wBloku) {
        const std::size_t n = std::min(wBloku, ile - poczatek);
        const std::uint64_t od = static_cast<std::uint64_t>(poczatek) * sizeof(Tfaktura_rec);
        plik.readAt(od, blok.at(od), n * sizeof(Tfaktura_rec));
        for (std::size_t i = 0; i < n; ++i) {
            const auto& rekord = *reinterpret_cast<const Tfaktura_rec*>(blok.at(od) + i * sizeof(Tfaktura_rec));
            if (fakturaSieLiczy(rekord, okres))
                fn(rekord);
        }
    }
}

} // namespace

SumyRoznic wyliczRoznice(std::string_view plikListy, const OkresPodliczenia& okres)
{
    SumyRoznic s;
    dlaLiczonychFakturBlokami(plikListy, okres, [&s](const Tfaktura_rec& r) {
        s.liczba = s.liczba + 1;
        s.kwota_wal = s.kwota_wal + numbers::readNumber(r.kwota_wal.raw());
        s.kwota_pln = s.kwota_pln + numbers::readNumber(r.kwota_pln.raw());
        // Most rows of a table are empty, and an empty cell counts as 0,
        // which leaves a sum as it is (a sum of -0 shows as 0 all the same).
        for (int w = 1; w <= wierszyTabeli; ++w) {
            if (const std::string_view minus = r.komorka(kolRoznicaMinus, w).raw(); !minus.empty())
                s.ujemne = s.ujemne + numbers::readNumber(minus);
            if (const std::string_view plus = r.komorka(kolRoznicaPlus, w).raw(); !plus.empty())
                s.dodatnie = s.dodatnie + numbers::readNumber(plus);
        }
    });
    return s;
}

TekstyPodliczenia tekstyPodliczenia(const SumyRoznic& s)
{
    auto kwota = [](double x) { return numbers::formatNumber(x, szerokoscKomorki, miejscaKwoty); };
    return {std::to_string(s.liczba), kwota(s.kwota_wal), kwota(s.kwota_pln), kwota(s.ujemne), kwota(s.dodatnie)};
}

} // namespace invoices
