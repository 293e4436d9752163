#include "contractors/cash/wydruk_kp.h"

#include "common/fonts/fonty.h"
#include "common/numbers/number_text.h"
#include "contractors/cash/slownie.h"
#include "platform/io_error.h"
#include "platform/record_file.h"

namespace kasa {

namespace {

// The words line, whole, ending before "Razem": made smaller to fit, and
// where even the legible floor is too wide, set at the floor and continued
// on a second line in the free band under the grid, above the signatures.
void PiszSlownie(common::print::Drukarka& d, std::int32_t y0, const std::string& slownie)
{
    constexpr std::int32_t x = 12, razem = 135, prawa = 180;
    if (d.MiesciSieNaDnie(x, razem, slownie)) {
        d.PiszCalyDo(x, y0 + 95, razem, slownie);
        return;
    }
    // The last break between words after which the first part still fits.
    std::size_t podzial = std::string::npos;
    for (std::size_t spacja = slownie.find(' '); spacja != std::string::npos; spacja = slownie.find(' ', spacja + 1)) {
        if (!d.MiesciSieNaDnie(x, razem, slownie.substr(0, spacja)))
            break;
        podzial = spacja;
    }
    if (d.canvas().state().fontHeight < -d.canvas().pointsToPixels(platform::FloorPoints))
        d.UstawCzcionke(common::nazwaDruku(), platform::FloorPoints);
    if (podzial == std::string::npos) {
        d.PiszCalyDo(x, y0 + 95, razem, slownie);
        return;
    }
    d.PiszCalyDo(x, y0 + 95, razem, slownie.substr(0, podzial));
    d.PiszCalyDo(x, y0 + 101, prawa, slownie.substr(podzial + 1));
}

void kopia(common::print::Drukarka& d, const DokumentKp& dok, std::int32_t y0)
{
    const bool kolor = dok.kolor;
    const bool kp = dok.tryb != KW;
    if (kolor)
        d.KolorPiora(KOLOR_CZERWONY);
    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku() + 5);
    d.Pogrubienie(1);
    d.Ramka(10, y0 + 3, 170, 1);
    if (kolor)
        d.KolorCzcionki(KOLOR_MORSKI);
    d.Pisz(10, y0 + 6, (kp ? "Dowód wpłaty KP nr " : "Dowód wypłaty KW nr ") + dok.numer + "/" + dok.rozszerzenie);
    d.Pisz(155, y0 + 6, dok.data);
    d.Pogrubienie(0);
    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku());
    if (kolor)
        d.KolorCzcionki(KOLOR_CZARNY);
    // The captions stand 4 units above the parties' boxes, and the party
    // lines 4 units apart: the face no taller than that.
    d.UstawCzcionkeWiersza(common::nazwaDruku(), common::rozmiarDruku(), 4);
    d.Pisz(10, y0 + 12, "Wystawił :");
    d.Pisz(100, y0 + 12, kp ? "Od kogo :" : "Komu :");
    d.Ramka(10, y0 + 16, 80, 20);
    if (kolor)
        d.KolorCzcionki(KOLOR_CZERWONY);
    for (int i = 0; i < 4; ++i)
        d.Pisz(12, y0 + 17 + 4 * i, dok.wystawca[i]);
    d.Ramka(100, y0 + 16, 80, 20);
    for (int i = 0; i < 4; ++i)
        d.Pisz(102, y0 + 17 + 4 * i, dok.strona[i]);
    // The lines stand 5 units apart: the print font again, as far as it fits.
    d.UstawCzcionkeWiersza(common::nazwaDruku(), common::rozmiarDruku(), 5);
    d.Pogrubienie(1);
    if (kolor)
        d.KolorCzcionki(KOLOR_CZARNY);
    d.Pisz(12, y0 + 40, "Tytułem");
    d.Pisz(152, y0 + 40, "Kwota");
    d.Pogrubienie(0);
    for (int r = 0; r < WIERSZE_KP; ++r) {
        d.Ramka(10, y0 + 45 + 5 * r, 140, 5);
        // A line's text is never cut: made smaller to fit its frame.
        d.PiszCaly(12, y0 + 46 + 5 * r, dok.linie.tytulem[r]);
    }
    d.UstawCzcionke("Courier New", 9);
    for (int r = 0; r <= WIERSZE_KP; ++r) {
        d.Ramka(150, y0 + 45 + 5 * r, 30, 5);
        if (r < WIERSZE_KP)
            d.PiszCaly(152, y0 + 46 + 5 * r, dok.linie.kwota[r]);
    }
    d.Pisz(135, y0 + 96, "Razem");
    d.PiszCaly(152, y0 + 96, dok.razem);
    const std::string slownie = LiniaSlownie(numbers::readNumber(dok.razem));
    d.UstawCzcionke(common::nazwaDruku(), common::rozmiarDruku());
    PiszSlownie(d, y0, slownie);
    struct Podpis {
        std::int32_t x, szerokosc;
        const char* tekst;
    };
    static constexpr Podpis PODPISY[] = {{10, 25, "wystawił"},      {35, 25, "sprawdził"},
                                         {60, 25, "zatwierdził"},   {85, 25, "raport kasowy"},
                                         {110, 70, "pokwitowanie kwoty"}};
    for (const Podpis& p : PODPISY)
        d.Ramka(p.x, y0 + 105, p.szerokosc, 5);
    if (kolor)
        d.KolorCzcionki(KOLOR_CZERWONY);
    for (const Podpis& p : PODPISY)
        d.Pisz(p.x + 1, y0 + 106, p.tekst);
    for (const Podpis& p : PODPISY)
        d.Ramka(p.x, y0 + 110, p.szerokosc, 10);
}

} // namespace

void DrukujDokumentKp(common::print::Drukarka& d, const DokumentKp& dok)
{
    common::print::Wydruk wydruk(d);
    common::CzytajFontDruku();
    d.PoczatekWydruku(0, 0, dok.tryb == KW ? "Dokument Kw" : "Dokument Kp");
    d.KolorCzcionki(KOLOR_CZARNY);
    d.KolorPiora(KOLOR_CZARNY);
    kopia(d, dok, 0);
    if (dok.kolor) {
        d.KolorCzcionki(KOLOR_CZARNY);
        d.KolorPiora(KOLOR_CZARNY);
    }
    kopia(d, dok, 140);
    d.KoniecWydruku();
}

std::string NazwaWydrukuKp(std::uint8_t tryb, const std::string& plik)
{
    const std::string rodzaj = tryb == KW ? "KW" : "KP";
    Tnumer_kpkw_rec numer;
    try {
        numer = platform::RecordFile<Tnumer_kpkw_rec>(plik).read(0);
    } catch (const platform::IoError&) {
        // Only a name is proposed here; printing reads the file again and
        // reports what is wrong with it.
        return "Dokument " + rodzaj;
    }
    std::string nazwa = rodzaj + " nr " + std::to_string(numer.numer);
    const std::string rozszerzenie = numer.rozszerzenie.get();
    if (!rozszerzenie.empty())
        nazwa += "/" + rozszerzenie;
    return nazwa;
}

} // namespace kasa
