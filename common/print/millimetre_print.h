#pragma once
// The millimetre print routines. Every printout places its text and frames
// in whole print units of 1/25 inch from the top-left corner of the
// printable area; one unit is a whole number of printer pixels per axis,
// measured from the printer's resolution.
//
// Each printing module (the notepad, the envelope window, the cash-document
// printout, each register's main window) owns one Drukarka: its own set of
// metrics, kept as last measured until that set measures again.
#include "platform/print_canvas.h"

#include <cstdint>
#include <string>

namespace common::print {

struct MetrykiDruku {
    std::int32_t dpi_x = 0;     // dots per inch across, corrected where a correction is used
    std::int32_t dpi_y = 0;     // dots per inch down
    std::int32_t pix_x = 0;     // printer pixels per print unit across: round(dpi_x / 25)
    std::int32_t pix_y = 0;     // printer pixels per print unit down
    std::int32_t korekta_x = 0; // scale corrections in percent, stored by PoczatekWydruku
    std::int32_t korekta_y = 0;
    bool operator==(const MetrykiDruku&) const = default;
};

// round(n / d) to the nearest integer, halves to even, on the exact quotient
// (d > 0).
std::int64_t zaokraglij(std::int64_t n, std::int64_t d);

class Drukarka {
public:
    // Draws on the process-wide printer (platform::printer()), looked up at
    // each call.
    Drukarka() = default;
    // Draws on `canvas`.
    explicit Drukarka(platform::PrintCanvas& canvas) : canvas_(&canvas) {}

    platform::PrintCanvas& canvas() const;
    const MetrykiDruku& metryki() const { return m_; }

    // Measures the printer: dpi per axis, pixels per unit = round(dpi / 25).
    void UstawDrukarke();
    // As UstawDrukarke, each dpi first corrected by its axis's percentage:
    // dpi := dpi + round(correction / 100 * dpi).
    void UstawDrukarkeKorekta();
    // Stores the corrections, measures with them and starts the print job.
    void PoczatekWydruku(std::int32_t korektaX, std::int32_t korektaY, const std::string& tytul = {});
    // Ends the print job; the printer prints it.
    void KoniecWydruku();
    // The orientation; only while no job is running (else PrinterError).
    void DrukujPoziomo();
    void DrukujPionowo();
    // Face (empty: keep the current one) and size in points; the height is
    // the character height without internal leading.
    void UstawCzcionke(const std::string& nazwa, std::int32_t punkty);
    // Text with its top-left corner at print unit (x, y), covering what lies
    // under it but no other text. Every character is printed: a text wider
    // than its room on its line (up to the next text or frame edge) is set
    // smaller in the same face to fit, down to the legible floor, and only
    // beyond that cut (see platform::PrintCanvas::text).
    void Pisz(std::int32_t x, std::int32_t y, const std::string& tekst);
    // As Pisz, for a text the layout prints whole (an amount, the amount in
    // words, a tax number, a line the user typed): never cut, only made
    // smaller to fit, past the legible floor where it must.
    void PiszCaly(std::int32_t x, std::int32_t y, const std::string& tekst);
    // As PiszCaly, the text also ending by print unit `prawaKrawedz`.
    void PiszCalyDo(std::int32_t x, std::int32_t y, std::int32_t prawaKrawedz, const std::string& tekst);
    // Whether the text, set in the current face at the legible floor, fits
    // between print units x and `prawaKrawedz`.
    bool MiesciSieNaDnie(std::int32_t x, std::int32_t prawaKrawedz, const std::string& tekst);
    // As UstawCzcionke, for lines `odstep` print units apart: a face whose
    // character height is more than that is set at that height.
    void UstawCzcionkeWiersza(const std::string& nazwa, std::int32_t punkty, std::int32_t odstep);
    // 1: bold alone; 0: no style; anything else: no change.
    void Pogrubienie(std::uint8_t flaga);
    // A frame with the pen, filled with the brush.
    void Ramka(std::int32_t x, std::int32_t y, std::int32_t szerokosc, std::int32_t wysokosc);
    void KolorCzcionki(platform::Colour kolor);
    void KolorPiora(platform::Colour kolor);

private:
    friend class Wydruk;
    void zmierz(bool zKorekta);

    platform::PrintCanvas* canvas_ = nullptr;
    MetrykiDruku m_;
    bool poziomo_ = false; // DrukujPoziomo called since the printout began
};

// One printout's scope. It starts the printout with a black pen, whatever
// colour the program's last printout left. However the printout ends,
// normally or through an error, a job it left running is dropped and a
// printer it turned to landscape is turned back to portrait, so the next
// printout of the program does not come out sideways.
class Wydruk {
public:
    explicit Wydruk(Drukarka& drukarka);
    ~Wydruk();
    Wydruk(const Wydruk&) = delete;
    Wydruk& operator=(const Wydruk&) = delete;

private:
    Drukarka& d_;
};

} // namespace common::print
