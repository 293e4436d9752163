/*
 * Checks linieKoperty: the sender lines come from the firm record, and the recipient lines come
 * from the form fields of the chosen address block.
 */
#include "register/koperta_wpisu.h"

#include <gtest/gtest.h>

#include <cstring>

namespace rejestr {
namespace {

// Fills each text field with its own name in angle brackets, so an expected line names the field
// it came from.
PolaFormatki pola()
{
    PolaFormatki p;
    for (std::size_t i = 0; i < pola_tekstowe.size(); ++i)
        p.teksty[i] = std::string("<") + pola_tekstowe[i].nazwa + ">";
    return p;
}

// The sender has only three filled lines; firma4 is set but never used. siedziba and
// korespondencja lead with both names, while osoba uses three lines and leaves the fourth empty.
TEST(LinieKoperty, OdbiorcaWedlugBlokuNadawcaZDanychFirmy)
{
    common::Tfirma_rec firma{};
    firma.firma1.set("Biuro Rachunkowe");
    firma.firma2.set("ul. Polna 1");
    firma.firma3.set("00-001 Warszawa");
    firma.firma4.set("NIP 1");
    const std::array<std::string, 4> nadawca = {"Biuro Rachunkowe", "ul. Polna 1", "00-001 Warszawa", ""};
    struct Przypadek {
        BlokAdresu blok;
        std::array<std::string, 4> odbiorca;
    };
    const Przypadek przypadki[] = {
        {BlokAdresu::siedziba, {"<nazwa1>", "<nazwa2>", "<adres>", "<miejscowosc>"}},
        {BlokAdresu::korespondencja, {"<nazwa1>", "<nazwa2>", "<adresk>", "<miejscowosck>"}},
        {BlokAdresu::osoba, {"<personaliao>", "<adreso>", "<miejscowosco>", ""}},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(linieKoperty(p.blok, pola(), firma), (LinieKoperty{nadawca, p.odbiorca}));
}

// A zeroed firm record gives four empty sender lines, not an error.
TEST(LinieKoperty, BezDanychFirmyPustyNadawca)
{
    const LinieKoperty l = linieKoperty(BlokAdresu::siedziba, pola(), common::Tfirma_rec{});
    EXPECT_EQ(l.nadawca, (std::array<std::string, 4>{}));
}

} // namespace
} // namespace rejestr
