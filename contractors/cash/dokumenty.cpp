/*
 * Handles the cash documents' files: each kind's numbering record, the fixed line texts, the saved
 * line tables, the boss-level setting, and the parsing of a typed whole number. Records go to disk
 * as their raw packed bytes and are always written whole through platform::replaceFile; they are
 * read back as record 0 through RecordFile. Every change to a numbering file happens under the
 * data tree's lock (rejestr::BlokadaDanych) for the whole read-modify-write.
 * UtworzNumeracjeJesliBrak has to run before PobierzNumer, because PobierzNumer reads record 0 and
 * expects it to exist.
 */
#include "contractors/cash/dokumenty.h"

#include "common/numbers/number_text.h"

#include "platform/collation.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "register/przepisanie.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <limits>

namespace kasa {

namespace {

// Copies the record's in-memory bytes, 15 for this type, so the file holds exactly the packed
// layout that the header's static_asserts fix.
std::string bajty(const Tnumer_kpkw_rec& rec)
{
    return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

} // namespace

std::string PlikNumeru(const std::string& folder, std::uint8_t tryb)
{
    // Any tryb other than KW, including 0, gives the KP file.
    return folder + (tryb == KW ? "\\DOKUMENTY\\nrkw.dat" : "\\DOKUMENTY\\nrkp.dat");
}

std::string PlikTresci(const std::string& folder, std::uint8_t tryb)
{
    // The folder plus the notepad's relative name, so the window and the notepad reach the same
    // file.
    return folder + PlikTresciNotatnika(tryb);
}

std::string PlikTresciNotatnika(std::uint8_t tryb)
{
    // As in PlikNumeru, every tryb that is not KW picks the KP texts.
    return tryb == KW ? "\\DOKUMENTY\\kwtresc.dat" : "\\DOKUMENTY\\kptresc.dat";
}

Tnumer_kpkw_rec NowyNumer()
{
    // Value-initialised first, so the suffix and all its unused bytes are zero before the number
    // is set.
    Tnumer_kpkw_rec rec{};
    rec.numer = 1;
    return rec;
}

void UtworzNumeracjeJesliBrak(const std::string& folder, const std::string& plik)
{
    // Checked once without the lock, so the common case of an existing file costs no lock.
    if (platform::entryExists(plik))
        return;
    rejestr::BlokadaDanych blokada(folder);
    // Checked again under the lock, because another instance may have created the file and
    // advanced its number between the first check and taking the lock.
    if (!platform::entryExists(plik))
        platform::replaceFile(plik, bajty(NowyNumer()));
}

Tnumer_kpkw_rec PobierzNumer(const std::string& folder, const std::string& plik,
                             const std::function<void(const Tnumer_kpkw_rec&)>& wydrukuj)
{
    // The lock is held until return and covers the read, the printout in wydrukuj and the write,
    // so a second instance waits for the first one's printout.
    rejestr::BlokadaDanych blokada(folder);
    // Record 0 must already exist, which is why UtworzNumeracjeJesliBrak runs before this.
    const Tnumer_kpkw_rec przeczytany = platform::RecordFile<Tnumer_kpkw_rec>(plik).read(0);
    // If wydrukuj throws, the replaceFile below never runs and the file keeps the number it had.
    wydrukuj(przeczytany);
    Tnumer_kpkw_rec nastepny = przeczytany;
    // The number after the largest one starts again at the smallest rather
    // than overflowing.
    nastepny.numer = static_cast<std::int32_t>(static_cast<std::uint32_t>(przeczytany.numer) + 1u);
    // Example: reading 41 stores 42 with the same suffix, and the caller gets back the 41 it
    // printed.
    platform::replaceFile(plik, bajty(nastepny));
    return przeczytany;
}

void ZapiszNumer(const std::string& folder, const std::string& plik, std::int32_t numer,
                 const std::string& rozszerzenie)
{
    rejestr::BlokadaDanych blokada(folder);
    // The suffix's bytes beyond its length are kept as the file holds them.
    Tnumer_kpkw_rec rec = platform::fileExists(plik) && platform::fileSize(plik) >= sizeof(Tnumer_kpkw_rec)
                              ? platform::RecordFile<Tnumer_kpkw_rec>(plik).read(0)
                              : NowyNumer();
    // The typed number replaces whatever was stored, even when it is lower than the stored one.
    rec.numer = numer;
    // The suffix is cut to 10 characters by the ShortString.
    rec.rozszerzenie.set(rozszerzenie);
    platform::replaceFile(plik, bajty(rec));
}

std::string PlikPoziomuSzefa(const std::string& folder)
{
    return folder + "\\ADMINI\\szef.txt";
}

std::uint8_t CzytajPoziomSzefa(const std::string& folder)
{
    // The read is capped at 4096 bytes. Any failure gives no text and so level 0.
    const std::optional<std::string> tekst = platform::readRegularFile(PlikPoziomuSzefa(folder), 4096);
    if (!tekst)
        return 0;
    std::string_view linia(*tekst);
    // Only the first line counts, up to the first CR or LF.
    linia = linia.substr(0, linia.find_first_of("\r\n"));
    const auto od = linia.find_first_not_of(" \t");
    if (od == std::string_view::npos)
        return 0;
    // Spaces and tabs are trimmed on both sides. Example: " 1\t\r\n0" becomes "1", which gives 1.
    linia = linia.substr(od, linia.find_last_not_of(" \t") - od + 1);
    // Example: "01" or "yes" gives 0; only the exact text "1" grants the level.
    return linia == "1" ? 1 : 0;
}

std::optional<std::int32_t> CzytajLiczbeCalkowita(const std::string& tekst)
{
    std::size_t od = 0;
    std::size_t do_ = tekst.size();
    // Only spaces are trimmed here, not tabs, so "\t5" is rejected.
    while (od < do_ && tekst[od] == ' ')
        ++od;
    while (do_ > od && tekst[do_ - 1] == ' ')
        --do_;
    std::string_view t(tekst.data() + od, do_ - od);
    // from_chars accepts a leading '-' but not '+', so the plus is stripped here, and "+-5" is
    // rejected just below.
    const bool plus = !t.empty() && t.front() == '+';
    if (plus)
        t.remove_prefix(1);
    if (t.empty() || (plus && t.front() == '-'))
        return std::nullopt;
    std::int32_t wynik = 0;
    // Values outside the int32 range set result_out_of_range. Example: "2147483648" gives nothing.
    auto [koniec, blad] = std::from_chars(t.data(), t.data() + t.size(), wynik);
    // A parse that stops early rejects the text. Example: "12a" or "1 2" gives nothing.
    if (blad != std::errc() || koniec != t.data() + t.size())
        return std::nullopt;
    return wynik;
}

std::optional<std::vector<std::string>> CzytajTresci(const std::string& plik)
{
    if (!platform::entryExists(plik))
        return std::nullopt;
    // The file exists at this point, so an empty file gives an empty list rather than nothing.
    std::vector<std::string> linie = platform::readTextLines(plik);
    // stable_sort keeps lines that collate equal in their order in the file.
    std::stable_sort(linie.begin(), linie.end(),
                     [](const std::string& a, const std::string& b) { return platform::collate(a, b) < 0; });
    return linie;
}

double SumaKwot(const LinieDokumentu& linie)
{
    double suma = 0;
    for (int r = 0; r < WIERSZE_KP; ++r)
        suma += numbers::typedNumber(linie.kwota[static_cast<std::size_t>(r)], POLE_KWOTA, r + 1);
    return suma;
}

Tdokument_kpw_rec RekordDokumentu(const LinieDokumentu& linie)
{
    // Zero-initialised, so the bytes past each cell's text are zero in the file.
    Tdokument_kpw_rec rec{};
    for (int r = 0; r < WIERSZE_KP; ++r) {
        rec.tytulem[r].set(linie.tytulem[r]);
        rec.kwota[r].set(linie.kwota[r]);
    }
    return rec;
}

LinieDokumentu LinieZRekordu(const Tdokument_kpw_rec& rec)
{
    LinieDokumentu linie;
    for (int r = 0; r < WIERSZE_KP; ++r) {
        linie.tytulem[r] = rec.tytulem[r].get();
        linie.kwota[r] = rec.kwota[r].get();
    }
    return linie;
}

void ZapiszDokument(const std::string& plik, const LinieDokumentu& linie)
{
    const Tdokument_kpw_rec rec = RekordDokumentu(linie);
    // The same raw-bytes form as bajty, 4020 bytes for this record.
    platform::replaceFile(plik, std::string(reinterpret_cast<const char*>(&rec), sizeof rec));
}

LinieDokumentu CzytajDokument(const std::string& plik)
{
    // Only record 0 is read; any bytes after it are ignored.
    return LinieZRekordu(platform::RecordFile<Tdokument_kpw_rec>(plik).read(0));
}

} // namespace kasa
