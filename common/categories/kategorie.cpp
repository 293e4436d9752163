/*
 * Creates, reads and saves one register's category file: a single 640-byte Tkat_rec in the
 * folder's ADMINI subfolder, named by kat_plik. Reads and saves both go through the shared
 * kat_dane. A save therefore keeps, behind each new name, whatever bytes the last read left in
 * that slot.
 */
#include "common/categories/kategorie.h"

#include "platform/paths.h"
#include "platform/record_file.h"

namespace common {

std::string kat_plik;
Tkat_rec kat_dane{};

std::string PlikKategorii(std::string_view folder)
{
    return std::string(folder) + "\\ADMINI\\" + kat_plik;
}

Tkat_rec NoweKategorie()
{
    Tkat_rec kat{};
    for (std::size_t i = 0; i < LICZBA_KATEGORII; ++i) {
        kat.kategorie[i].set("nieznana");
        kat.grupy[i].set("nieznana");
    }
    return kat;
}

void UtworzKategorieJesliBrak(std::string_view folder)
{
    platform::RecordFile<Tkat_rec>(PlikKategorii(folder)).createIfMissing({NoweKategorie()});
}

void CzytajKategorie(std::string_view folder)
{
    // A failed read throws and leaves kat_dane as it was, as the short-file test shows.
    kat_dane = platform::RecordFile<Tkat_rec>(PlikKategorii(folder)).read(0);
}

void ZapiszKategorie(std::string_view folder, const NazwyKategorii& kategorie, const NazwyKategorii& grupy)
{
    for (std::size_t i = 0; i < LICZBA_KATEGORII; ++i) {
        // Names are written into the record as read, not into a zeroed one; that is why old tails
        // survive a save.
        kat_dane.kategorie[i].set(kategorie[i]);
        kat_dane.grupy[i].set(grupy[i]);
    }
    platform::RecordFile<Tkat_rec>(PlikKategorii(folder)).replaceAll({kat_dane});
}

void resetKategorie()
{
    kat_plik.clear();
    kat_dane = Tkat_rec{};
}

} // namespace common
