#pragma once
// The address record: one customer of the office in the customer register,
// one contractor of one customer in the contractor register. Same layout in
// both; the invoice register reads it to copy a buyer.
#include "register/naglowek.h"
#include "platform/short_string.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rejestr {

#pragma pack(push, 1)
struct Tkontrahent_rec {
    platform::ShortString<10> id;
    platform::ShortString<20> numer;
    platform::ShortString<10> data;
    platform::ShortString<60> nazwa1;
    platform::ShortString<60> nazwa2;
    platform::ShortString<40> miejscowosc;
    platform::ShortString<40> adres;
    platform::ShortString<40> wojewodztwo;
    platform::ShortString<40> telefon;
    platform::ShortString<40> mail;
    platform::ShortString<40> miejscowosck;
    platform::ShortString<40> adresk;
    platform::ShortString<40> wojewodztwok;
    platform::ShortString<60> personaliao;
    platform::ShortString<40> miejscowosco;
    platform::ShortString<40> adreso;
    platform::ShortString<40> wojewodztwoo;
    platform::ShortString<40> telefono;
    platform::ShortString<40> mailo;
    platform::ShortString<60> bank;
    platform::ShortString<60> konto;
    platform::ShortString<40> nip;
    platform::ShortString<40> pesel;
    platform::ShortString<40> regon;
    platform::ShortString<12> datamodyfikacji;
    std::uint8_t umowa;              // 0 contract in force, 1 terminated
    std::uint8_t k[LICZBA_FLAG];     // k[i - 1]: category i (set only when exactly 1)
    std::uint8_t z[LICZBA_FLAG];     // z[i - 1]: group i
    std::uint8_t rezerwa[620];       // used by no field; carried through edits
};
#pragma pack(pop)

static_assert(sizeof(Tkontrahent_rec) == 1678);
static_assert(offsetof(Tkontrahent_rec, id) == 0);
static_assert(offsetof(Tkontrahent_rec, numer) == 11);
static_assert(offsetof(Tkontrahent_rec, data) == 32);
static_assert(offsetof(Tkontrahent_rec, nazwa1) == 43);
static_assert(offsetof(Tkontrahent_rec, nazwa2) == 104);
static_assert(offsetof(Tkontrahent_rec, miejscowosc) == 165);
static_assert(offsetof(Tkontrahent_rec, adres) == 206);
static_assert(offsetof(Tkontrahent_rec, wojewodztwo) == 247);
static_assert(offsetof(Tkontrahent_rec, telefon) == 288);
static_assert(offsetof(Tkontrahent_rec, mail) == 329);
static_assert(offsetof(Tkontrahent_rec, miejscowosck) == 370);
static_assert(offsetof(Tkontrahent_rec, adresk) == 411);
static_assert(offsetof(Tkontrahent_rec, wojewodztwok) == 452);
static_assert(offsetof(Tkontrahent_rec, personaliao) == 493);
static_assert(offsetof(Tkontrahent_rec, miejscowosco) == 554);
static_assert(offsetof(Tkontrahent_rec, adreso) == 595);
static_assert(offsetof(Tkontrahent_rec, wojewodztwoo) == 636);
static_assert(offsetof(Tkontrahent_rec, telefono) == 677);
static_assert(offsetof(Tkontrahent_rec, mailo) == 718);
static_assert(offsetof(Tkontrahent_rec, bank) == 759);
static_assert(offsetof(Tkontrahent_rec, konto) == 820);
static_assert(offsetof(Tkontrahent_rec, nip) == 881);
static_assert(offsetof(Tkontrahent_rec, pesel) == 922);
static_assert(offsetof(Tkontrahent_rec, regon) == 963);
static_assert(offsetof(Tkontrahent_rec, datamodyfikacji) == 1004);
static_assert(offsetof(Tkontrahent_rec, umowa) == 1017);
static_assert(offsetof(Tkontrahent_rec, k) == 1018);
static_assert(offsetof(Tkontrahent_rec, z) == 1038);
static_assert(offsetof(Tkontrahent_rec, rezerwa) == 1058);
// The list, the sort and the hint read every register's record through its head.
static_assert(offsetof(Tkontrahent_rec, id) == offsetof(NaglowekRekordu, id));
static_assert(offsetof(Tkontrahent_rec, numer) == offsetof(NaglowekRekordu, numer));
static_assert(offsetof(Tkontrahent_rec, data) == offsetof(NaglowekRekordu, data));
static_assert(offsetof(Tkontrahent_rec, nazwa1) == offsetof(NaglowekRekordu, nazwa1));
static_assert(offsetof(Tkontrahent_rec, nazwa2) == offsetof(NaglowekRekordu, nazwa2));

// The 25 text fields in record order, with the edit that shows each.
inline constexpr std::size_t LICZBA_POL_TEKSTOWYCH = 25;

struct PoleTekstowe {
    const char* nazwa;    // field name = the edit's designer name
    const char* etykieta; // label beside the edit ("" when none)
    std::size_t offset;
    std::size_t pojemnosc;
};
extern const std::array<PoleTekstowe, LICZBA_POL_TEKSTOWYCH> pola_tekstowe;

// Text of field i (UTF-8) and storing it, cut to the capacity; only the
// length byte and the characters are written.
std::string tekstPola(const Tkontrahent_rec& rek, std::size_t i);
void ustawTekstPola(Tkontrahent_rec& rek, std::size_t i, std::string_view utf8);

// What the entry controls of a window hold: the 25 edits, the contract box
// and the 40 category and group boxes. The window routines copy between a
// record and this, the window copies between this and its controls.
struct PolaFormatki {
    std::array<std::string, LICZBA_POL_TEKSTOWYCH> teksty;
    bool umowa = false;
    std::array<bool, LICZBA_FLAG> k{};
    std::array<bool, LICZBA_FLAG> z{};
};

// Record to window. The boxes are only checked, never unchecked (a caller
// that shows a stored entry follows with Wyswietl); `umowa` other than 0/1
// leaves the contract box as it was. Returns the contract icon to show:
// "\OBRAZKI\pr1.ico" for 0, "\OBRAZKI\pr0.ico" for 1, none otherwise.
std::optional<std::string> PodstawDoFormatki(const Tkontrahent_rec& rek, PolaFormatki& pola);

// The 40 boxes exactly from the record's flags (1 set, anything else not).
void Wyswietl(const Tkontrahent_rec& rek, PolaFormatki& pola);

// Window to record. A new entry starts from 1678 zero bytes; an edited one
// keeps `rezerwa` and the tails of its text fields.
void PodstawDoPliku(const PolaFormatki& pola, bool tryb_dodawania, Tkontrahent_rec& rek);

// Every edit empty and every box unchecked.
void CzyscPola(PolaFormatki& pola);

// The contract icon file for a record's `umowa`, relative to the data folder.
std::optional<std::string> ikonaUmowy(std::uint8_t umowa);

} // namespace rejestr
