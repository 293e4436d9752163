#include "common/print/millimetre_print.h"

#include <algorithm>
#include <climits>

namespace common::print {

std::int64_t zaokraglij(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d; // toward zero
    std::int64_t r = n % d; // same sign as n
    std::int64_t twice = 2 * (r < 0 ? -r : r);
    if (twice > d || (twice == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

namespace {

int pixel(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

std::int32_t skoryguj(std::int32_t dpi, std::int32_t korekta)
{
    return static_cast<std::int32_t>(dpi + zaokraglij(std::int64_t{korekta} * dpi, 100));
}

} // namespace

platform::PrintCanvas& Drukarka::canvas() const
{
    return canvas_ ? *canvas_ : platform::printer();
}

void Drukarka::zmierz(bool zKorekta)
{
    const platform::PrintCanvas& c = canvas();
    m_.dpi_x = c.dpiX();
    m_.dpi_y = c.dpiY();
    if (zKorekta) {
        m_.dpi_x = skoryguj(m_.dpi_x, m_.korekta_x);
        m_.dpi_y = skoryguj(m_.dpi_y, m_.korekta_y);
    }
    // 25 units to the inch, not 25.4.
    m_.pix_x = static_cast<std::int32_t>(zaokraglij(m_.dpi_x, 25));
    m_.pix_y = static_cast<std::int32_t>(zaokraglij(m_.dpi_y, 25));
}

void Drukarka::UstawDrukarke() { zmierz(false); }
void Drukarka::UstawDrukarkeKorekta() { zmierz(true); }

void Drukarka::PoczatekWydruku(std::int32_t korektaX, std::int32_t korektaY, const std::string& tytul)
{
    m_.korekta_x = korektaX;
    m_.korekta_y = korektaY;
    UstawDrukarkeKorekta();
    canvas().beginJob(tytul);
}

void Drukarka::KoniecWydruku() { canvas().endJob(); }

void Drukarka::DrukujPoziomo()
{
    canvas().setOrientation(platform::Orientation::Landscape);
    poziomo_ = true;
}

void Drukarka::DrukujPionowo()
{
    canvas().setOrientation(platform::Orientation::Portrait);
    poziomo_ = false;
}

void Drukarka::UstawCzcionke(const std::string& nazwa, std::int32_t punkty)
{
    platform::PrintCanvas& c = canvas();
    c.setFontFace(nazwa);
    c.setFontHeight(pixel(-zaokraglij(std::int64_t{punkty} * m_.dpi_y, 72)));
}

void Drukarka::UstawCzcionkeWiersza(const std::string& nazwa, std::int32_t punkty, std::int32_t odstep)
{
    UstawCzcionke(nazwa, punkty);
    // A face whose characters are taller than the pitch runs its descenders
    // into the next line's capitals: it is set at the pitch.
    platform::PrintCanvas& c = canvas();
    const std::int64_t najwyzej = std::int64_t{odstep} * m_.pix_y;
    if (c.state().fontHeight < 0 && -c.state().fontHeight > najwyzej)
        c.setFontHeight(pixel(-najwyzej));
}

void Drukarka::Pisz(std::int32_t x, std::int32_t y, const std::string& tekst)
{
    canvas().text(pixel(std::int64_t{x} * m_.pix_x), pixel(std::int64_t{y} * m_.pix_y), tekst);
}

void Drukarka::PiszCaly(std::int32_t x, std::int32_t y, const std::string& tekst)
{
    platform::TextFit fit;
    fit.whole = true;
    canvas().text(pixel(std::int64_t{x} * m_.pix_x), pixel(std::int64_t{y} * m_.pix_y), tekst, fit);
}

void Drukarka::PiszCalyDo(std::int32_t x, std::int32_t y, std::int32_t prawaKrawedz, const std::string& tekst)
{
    platform::TextFit fit;
    fit.whole = true;
    fit.right = pixel(std::int64_t{prawaKrawedz} * m_.pix_x);
    canvas().text(pixel(std::int64_t{x} * m_.pix_x), pixel(std::int64_t{y} * m_.pix_y), tekst, fit);
}

bool Drukarka::MiesciSieNaDnie(std::int32_t x, std::int32_t prawaKrawedz, const std::string& tekst)
{
    platform::PrintCanvas& c = canvas();
    const int wysokosc = c.state().fontHeight;
    const int dno = c.pointsToPixels(platform::FloorPoints);
    c.setFontHeight(wysokosc < 0 ? std::max(wysokosc, -dno) : -dno);
    const bool miesci = c.textWidth(tekst) <= (std::int64_t{prawaKrawedz} - x) * m_.pix_x;
    c.setFontHeight(wysokosc);
    return miesci;
}

void Drukarka::Pogrubienie(std::uint8_t flaga)
{
    if (flaga == 1)
        canvas().setFontStyle(platform::StyleBold);
    else if (flaga == 0)
        canvas().setFontStyle(0);
}

void Drukarka::Ramka(std::int32_t x, std::int32_t y, std::int32_t szerokosc, std::int32_t wysokosc)
{
    const std::int64_t px = m_.pix_x, py = m_.pix_y;
    canvas().rectangle({pixel(x * px), pixel(y * py),
                        pixel((std::int64_t{x} + szerokosc) * px), pixel((std::int64_t{y} + wysokosc) * py)});
}

void Drukarka::KolorCzcionki(platform::Colour kolor) { canvas().setFontColour(kolor); }
void Drukarka::KolorPiora(platform::Colour kolor) { canvas().setPenColour(kolor); }

Wydruk::Wydruk(Drukarka& drukarka) : d_(drukarka)
{
    d_.poziomo_ = false;
    // The pen is the printer's, shared by every printout of the program: the
    // red of a cash document printed in colour would frame the next list.
    // Every printout starts with a black one; a printout in colour sets its
    // own after.
    d_.KolorPiora(platform::ColourBlack);
}

Wydruk::~Wydruk()
{
    platform::PrintCanvas& c = d_.canvas();
    try {
        c.abort();
        if (d_.poziomo_)
            d_.DrukujPionowo();
    } catch (...) {
        // Called while an error is already on its way; a second one from the
        // device must not end the program.
    }
}

} // namespace common::print
