// The window-state rules the 100 ms timer applies, as a table.
#include "register/adresowy.h"
#include "register/stan.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

using namespace rejestr;

namespace {

// The table's rows set only state fields on the register, so this kind needs no file names and
// gives empty ones.
class RejestrTestowy : public RejestrAdresowy {
public:
    NazwyPlikow nazwyPlikow(std::string_view) const override { return {}; }
};
const RejestrTestowy rodzaj;

struct Wiersz {
    const char* przypadek;
    // The five state bytes that are copied onto a fresh register, in the order the table's rows
    // give them.
    std::uint8_t tryb_dodawania, wszystkie_wpisy, tryb_zegara, panel_wydruku, panel_wyboru;
    bool lista, sortowanie;
    // Empty where the print or choice panel is open: the add button is then left as it is, and the
    // entry's buttons are checked against the same emptiness.
    std::optional<bool> dodawanie;
    const char* tytul;
    // Expected true where tryb_zegara is 2 (time) and false where it is 1 (date).
    bool zegar_czas;
};

const char* const WSZYSTKIE = "wszystkie wpisy";
const char* const WYBRANE = "wybrana kategoria lub grupa";

// A row reads: case, tryb_dodawania, wszystkie_wpisy, tryb_zegara, panel_wydruku, panel_wyboru,
// then the expected list, sort, add button, list title and clock mode. For example, "after a
// search" has wszystkie_wpisy 0, which turns off sorting and the add button and gives the
// selected-category title.
const Wiersz tabela[] = {
    {"start", 0, 1, 2, 0, 0, true, true, true, WSZYSTKIE, true},
    {"add mode disables only the list", 1, 1, 2, 0, 0, false, true, true, WSZYSTKIE, true},
    {"after a search", 0, 0, 2, 0, 0, true, false, false, WYBRANE, true},
    {"search, then add mode", 1, 0, 2, 0, 0, false, false, false, WYBRANE, true},
    {"print panel leaves the add button", 0, 1, 2, 1, 0, true, true, std::nullopt, WSZYSTKIE, true},
    {"print panel after a search", 0, 0, 2, 1, 0, true, false, std::nullopt, WYBRANE, true},
    {"choice panel leaves the add button", 0, 0, 2, 0, 1, true, false, std::nullopt, WYBRANE, true},
    {"date clock", 0, 1, 1, 0, 0, true, true, true, WSZYSTKIE, false},
    {"date clock in add mode after a search", 1, 0, 1, 0, 0, false, false, false, WYBRANE, false},
};

} // namespace

TEST(StanKontrolek, FollowsTheStateVariables)
{
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.przypadek);
        // A new register for each row, so no state carries from one case into the next.
        Rejestr r(rodzaj);
        r.tryb_dodawania = w.tryb_dodawania;
        r.wszystkie_wpisy = w.wszystkie_wpisy;
        r.tryb_zegara = w.tryb_zegara;
        r.panel_wydruku = w.panel_wydruku;
        r.panel_wyboru = w.panel_wyboru;
        const StanKontrolek k = stanKontrolek(r);
        EXPECT_EQ(k.lista, w.lista);
        EXPECT_EQ(k.sortowanie, w.sortowanie);
        EXPECT_EQ(k.dodawanie, w.dodawanie);
        // The entry's buttons are left to the same panels as the add button.
        EXPECT_EQ(k.przyciski.has_value(), w.dodawanie.has_value());
        EXPECT_EQ(k.tytul_listy, w.tytul);
        EXPECT_EQ(k.zegar_czas, w.zegar_czas);
    }
}

TEST(StanKontrolek, ClockTextByMode)
{
    // The clock is fixed at 2024-03-07 09:05:02. A fixed time format ("%-H:%M" gives "9:05")
    // changes only the time text, never the date. Both are reset at the end so that later tests
    // see the real clock and format.
    platform::setFixedNow(platform::DateTime{2024, 3, 7, 9, 5, 2});
    platform::setFixedTimeFormat(std::nullopt);
    EXPECT_EQ(tekstZegara(2), "09:05:02");
    EXPECT_EQ(tekstZegara(1), "2024-03-07");
    platform::setFixedTimeFormat("%-H:%M");
    EXPECT_EQ(tekstZegara(2), "9:05");
    EXPECT_EQ(tekstZegara(1), "2024-03-07");
    platform::setFixedTimeFormat(std::nullopt);
    platform::setFixedNow(std::nullopt);
}
