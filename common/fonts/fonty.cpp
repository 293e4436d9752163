/*
 * Reads and writes the 76-byte font records under "FONT\". It keeps two separate sets of state:
 * font_dane with its copied name and size, for the list font, and font_druku for the print font.
 * Only CzytajFonty and ZapiszWybranyFont copy name and size out of font_dane. The print font is
 * read again from its file on each printout.
 */
#include "common/fonts/fonty.h"

#include "platform/paths.h"
#include "platform/record_file.h"

#include <optional>

namespace common {

Tfont_rec font_dane{};
std::string font_nazwa;
int font_rozmiar = 0;
Tfont_rec font_druku{};

namespace {

void PrzepiszNazweIRozmiar()
{
    font_nazwa = font_dane.nazwa.get();
    font_rozmiar = font_dane.rozmiar;
}

// The record of "FONT\" + name; none when no such file exists (a folder of
// that name counts as missing).
std::optional<Tfont_rec> CzytajPlikFontu(std::string_view nazwa_pliku)
{
    platform::RecordFile<Tfont_rec> plik(PlikFontu(nazwa_pliku));
    if (!platform::fileExists(plik.name()))
        return std::nullopt;
    // Only the first record is read; a file shorter than one record throws IoError, and the
    // globals stay as they were.
    return plik.read(0);
}

} // namespace

std::string nazwaDruku()
{
    std::string nazwa = font_druku.nazwa.get();
    // An empty stored name falls back to the default face.
    return nazwa.empty() ? DOMYSLNA_CZCIONKA_DRUKU : nazwa;
}

// A zero or negative stored size, such as the -3 a save can write, gives the default 9 points.
int rozmiarDruku() { return font_druku.rozmiar > 0 ? font_druku.rozmiar : DOMYSLNY_ROZMIAR_DRUKU; }

std::string PlikFontu(std::string_view nazwa_pliku)
{
    return "FONT\\" + std::string(nazwa_pliku);
}

bool WczytajFontDane(std::string_view nazwa_pliku)
{
    const std::optional<Tfont_rec> font = CzytajPlikFontu(nazwa_pliku);
    if (font)
        font_dane = *font;
    return font.has_value();
}

const Tfont_rec& CzytajFontDruku()
{
    // A missing file gives an all-zero record, so a print font removed since the last printout no
    // longer applies.
    font_druku = CzytajPlikFontu(PLIK_FONTU_DRUKU).value_or(Tfont_rec{});
    return font_druku;
}

void UstawFontDruku(platform::PrintCanvas& canvas)
{
    CzytajFontDruku();
    canvas.setFontStyle(font_druku.styl);
    canvas.setFontColour(font_druku.kolor);
}

void CzytajFonty(std::string_view nazwa_pliku)
{
    if (WczytajFontDane(nazwa_pliku))
        PrzepiszNazweIRozmiar();
}

void ZapiszWybranyFont(std::string_view nazwa_pliku, std::uint32_t kolor, std::string_view nazwa,
                       int rozmiar, std::uint8_t styl)
{
    // The copy starts from font_dane, so the padding bytes and any name bytes past the new name's
    // length come from the record last read.
    Tfont_rec font = font_dane;
    font.kolor = kolor;
    font.nazwa.set(nazwa);
    font.rozmiar = rozmiar;
    // For example, 0x1C is stored as 0x0C.
    font.styl = styl & 0x0F; // bits 4-7 stay zero
    // The file is written before the globals change, so a failed write, such as one with no FONT
    // folder, leaves font_dane, font_nazwa and font_rozmiar untouched.
    platform::RecordFile<Tfont_rec>(PlikFontu(nazwa_pliku)).replaceAll({font});
    font_dane = font;
    PrzepiszNazweIRozmiar();
}

void resetFonty()
{
    font_dane = Tfont_rec{};
    font_nazwa.clear();
    font_rozmiar = 0;
    font_druku = Tfont_rec{};
}

} // namespace common
