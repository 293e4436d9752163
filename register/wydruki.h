#pragma once
// The register's two list printouts, as print layouts on the millimetre
// routines: the detailed printout of the listed entries and the definable
// printout whose columns the user picks on the set-up panel. Both print the
// entries of the window's last build, each read afresh from the data file
// (WpisyListy), so they print what the list shows even while another
// instance rewrites the shared list file.
//
// The mechanics (print font, paging, the definable printout's rows, boxes
// and remarks column) are the template's; each register supplies its
// printouts through WydrukiRejestru. The address registers share
// WydrukiAdresowe, whose few differences are parameters.
#include "common/print/millimetre_print.h"
#include "register/wpisy_listy.h"
#include "platform/short_string.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rejestr {

struct Tkontrahent_rec;

// The set-up panel's choices for one definable printout, as plain values.
struct UstawieniaDefiniowalnego {
    bool trzy_linijki = true;          // dr1 "wiersz 3-linijkowy"; false: dr2 "wiersz 1-linijkowy"
    std::string tytul;                 // under the printout's title
    std::array<std::string, 6> pola{}; // the texts of pole1 to pole6
};

// A register's part of the definable printout: its title, heading font,
// name area and column choices.
struct UkladDefiniowalny {
    std::string tytul;                     // "Lista firm", "Rejestr faktur"
    int powiekszenie_tytulu = 0;           // points added to the print font for the title
    bool naglowki_czcionka_druku = false;  // headings bold in the print font, not "Times New Roman" 8
    std::string naglowek_nazwy = "Personalia";
};

// A line of the name area: its offset down from the row's top and its text.
using LiniaNazwy = std::pair<int, std::string>;

// What a register puts into the template's printouts.
class WydrukiRejestru {
public:
    virtual ~WydrukiRejestru() = default;

    // Size of a record of the register.
    virtual std::size_t rozmiarRekordu() const = 0;

    // The detailed printout of the listed entries, once the print dialog was
    // confirmed: the whole print job.
    virtual void drukujSzczegolowy(common::print::Drukarka& drukarka, const WpisyListy& wpisy) const = 0;

    // The definable printout.
    virtual UkladDefiniowalny ukladDefiniowalny() const = 0;
    // The items of each column choice; the first is the empty text.
    virtual const std::vector<std::string>& pozycjeKolumn() const = 0;
    // The text printed for item `pozycja` (1 and up) of a record, uncut.
    virtual std::string wartoscKolumny(const std::byte* rekord, std::size_t pozycja) const = 0;
    // The name area of a record's row, each line already cut.
    virtual std::vector<LiniaNazwy> obszarNazwy(const std::byte* rekord, bool trzy_linijki) const = 0;
};

// The item of the column choices that a combo-box text names (exact
// text); nothing for the empty text and for a text the user typed that is
// no item. Such a column prints its text as heading and no value.
std::optional<std::size_t> pozycjaKolumny(const WydrukiRejestru& wydruki, std::string_view tekst);

// The definable printout of the listed entries, once the print dialog was
// confirmed, in the printer's current orientation.
void drukujDefiniowalny(common::print::Drukarka& drukarka, const WpisyListy& wpisy,
                        const WydrukiRejestru& wydruki, const UstawieniaDefiniowalnego& ustawienia);

// The first `n` characters of a stored text, in UTF-8.
template <std::size_t N>
std::string pierwszeZnaki(const platform::ShortString<N>& pole, std::size_t n);
std::string pierwszeZnaki(std::string_view cp1250, std::size_t n);
template <std::size_t N>
std::string pierwszeZnaki(const platform::ShortString<N>& pole, std::size_t n)
{
    return pierwszeZnaki(pole.raw(), n);
}

// The address registers' printouts (customers, contractors): the same
// layouts, with a few sizes of their own.
struct ParametryWydrukowAdresowych {
    // Detailed printout.
    int powiekszenie_tytulu = 5;      // points added for "Lista firm"
    int y_korespondencji = 1;         // row offset of "Adres do korespondencji"
    std::size_t znaki_nazwy = 30;     // nazwa1, nazwa2
    std::size_t znaki_adresow = 30;   // the three address blocks
    std::size_t znaki_banku = 40;     // bank, konto
    // Definable printout.
    int powiekszenie_tytulu_definiowalnego = 0;
    bool naglowki_czcionka_druku = false;
};

class WydrukiAdresowe : public WydrukiRejestru {
public:
    explicit WydrukiAdresowe(const ParametryWydrukowAdresowych& parametry = {}) : p_(parametry) {}

    std::size_t rozmiarRekordu() const override;
    void drukujSzczegolowy(common::print::Drukarka& drukarka, const WpisyListy& wpisy) const override;
    UkladDefiniowalny ukladDefiniowalny() const override;
    const std::vector<std::string>& pozycjeKolumn() const override;
    std::string wartoscKolumny(const std::byte* rekord, std::size_t pozycja) const override;
    std::vector<LiniaNazwy> obszarNazwy(const std::byte* rekord, bool trzy_linijki) const override;

private:
    ParametryWydrukowAdresowych p_;
};

// The twelve column choices of the address registers.
extern const std::vector<std::string> KOLUMNY_ADRESOWE;

} // namespace rejestr
