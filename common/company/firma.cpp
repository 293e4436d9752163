/*
 * Creates, reads and saves the company file, a single Tfirma_rec in the folder's ADMINI subfolder
 * that holds six 50-character lines. A table of member pointers maps each line index to its record
 * field. Because of that, LinieZRekordu and ZapiszFirme walk the same fields in the same order.
 */
#include "common/company/firma.h"

#include "platform/paths.h"
#include "platform/record_file.h"

namespace common {

namespace {

using Linia = platform::ShortString<50> Tfirma_rec::*;
// Index i stands for field firma(i + 1).
constexpr std::array<Linia, LINIE_FIRMY> linie_rekordu = {
    &Tfirma_rec::firma1, &Tfirma_rec::firma2, &Tfirma_rec::firma3,
    &Tfirma_rec::firma4, &Tfirma_rec::firma5, &Tfirma_rec::firma6,
};

} // namespace

std::string PlikFirmy(std::string_view folder)
{
    return std::string(folder) + "\\ADMINI\\firma.dat";
}

void UtworzFirmeJesliBrak(std::string_view folder)
{
    // A missing file is created holding one all-zero record.
    platform::RecordFile<Tfirma_rec>(PlikFirmy(folder)).createIfMissing({Tfirma_rec{}});
}

Tfirma_rec CzytajFirme(std::string_view folder)
{
    return platform::RecordFile<Tfirma_rec>(PlikFirmy(folder)).read(0);
}

LinieFirmy LinieZRekordu(const Tfirma_rec& firma)
{
    LinieFirmy linie;
    for (std::size_t i = 0; i < LINIE_FIRMY; ++i)
        linie[i] = (firma.*linie_rekordu[i]).get();
    return linie;
}

void ZapiszFirme(std::string_view folder, const LinieFirmy& linie)
{
    // The save starts from a zeroed record, so unlike the category save it keeps no bytes of
    // earlier lines.
    Tfirma_rec firma{};
    for (std::size_t i = 0; i < LINIE_FIRMY; ++i)
        (firma.*linie_rekordu[i]).set(linie[i]);
    platform::RecordFile<Tfirma_rec>(PlikFirmy(folder)).replaceAll({firma});
}

} // namespace common
