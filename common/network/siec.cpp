#include "common/network/siec.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/record_file.h"

namespace common {

std::string PlikSieci(std::string_view folder)
{
    return std::string(folder) + "\\Admini\\siec.dat";
}

Tsiec_rec NowaSiec(std::string_view folder)
{
    Tsiec_rec siec{};
    siec.tryb_sieci = TRYB_LOKALNY;
    siec.folder_lokalny.set(folder);
    return siec;
}

Tsiec_rec CzytajSiec(std::string_view folder)
{
    platform::RecordFile<Tsiec_rec> plik(PlikSieci(folder));
    plik.createIfMissing({NowaSiec(folder)});
    return plik.read(0);
}

std::string FolderDanych(const Tsiec_rec& siec, std::string_view folder)
{
    switch (siec.tryb_sieci) {
    case TRYB_LOKALNY: {
        // The stored folder is where the tree was first used. A tree copied
        // or moved since, or made on Windows ("C:\..."), or one whose folder
        // was stored damaged (cut at 200 characters, characters outside
        // Windows-1250 as "?"), names another folder or none: its tool
        // windows then work in this tree, never in the old one. The file is
        // left as it is.
        std::string lokalny = siec.folder_lokalny.get();
        bool bezwzgledny = !lokalny.empty() && (lokalny.front() == '/' || lokalny.front() == '\\');
        if (bezwzgledny && platform::sameDirectory(lokalny, folder))
            return lokalny;
        return std::string(folder);
    }
    case TRYB_SIECIOWY:
        return siec.folder_serwera.get();
    default:
        return std::string(folder);
    }
}

std::string FolderDanych()
{
    std::string folder = platform::startFolder();
    return FolderDanych(CzytajSiec(folder), folder);
}

std::string FolderDanych(RegulaFolderu regula)
{
    return regula == RegulaFolderu::biezacy ? platform::startFolder() : FolderDanych();
}

void PrzelaczNaTrybLokalny(std::string_view folder, Tsiec_rec siec)
{
    siec.tryb_sieci = TRYB_LOKALNY;
    platform::RecordFile<Tsiec_rec>(PlikSieci(folder)).replaceAll({siec});
}

} // namespace common
