/*
 * Fills the 52-slot folder record for a start folder: the mask texts go into slots 0 to 10 and the
 * folder itself into slot 51. The record is then written as the single record of
 * zoltrin_config.dat in the current directory.
 */
#include "customers/zoltrin.h"

#include "platform/record_file.h"

namespace klienci {

Tzoltrin_cfg_rec listaFolderow(std::string_view katalog)
{
    static const char* const maski[] = {
        "\\", "\\Ruvento\\*.*", "\\Selvira\\*.*", "\\Admini\\*.*", "\\Dane\\*.*", "\\Dokumenty\\*.*",
        "\\Komentarze\\*.*", "\\Koperty\\*.*", "\\Obrazki\\*.*", "\\Notatki\\*.*", "\\Opisy\\*.*",
    };
    // Zero-initialised, so unused slots and the bytes after each text stay zero in the file.
    Tzoltrin_cfg_rec cfg{};
    std::size_t k = 0;
    for (const char* maska : maski)
        cfg.slot[k++].set(std::string(katalog) + maska);
    cfg.slot[SLOTY_ZOLTRIN - 1].set(katalog);
    return cfg;
}

void zapiszListeFolderow(std::string_view katalog)
{
    platform::RecordFile<Tzoltrin_cfg_rec>("zoltrin_config.dat").create({listaFolderow(katalog)});
}

} // namespace klienci
