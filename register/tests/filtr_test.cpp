// The record tests of a filtered build and the list search, without the
// window: criteria snapshots against records, searches against lines.
#include "register/adresowy.h"
#include "register/szukanie.h"

#include "platform/cp1250.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rejestr;

namespace {

using Kryteria = std::function<void(FiltrAdresowy&)>;
using Wpis = std::function<void(Tkontrahent_rec&)>;

// One table row: opis labels a failure, kryteria sets the filter's criteria, wpis changes a copy
// of the base record, and przechodzi is whether the filter must let that record through.
struct Przypadek {
    const char* opis;
    Kryteria kryteria;
    Wpis wpis;
    bool przechodzi;
};

// Turns the date test on and stores both bounds converted from UTF-8 to Windows-1250.
Kryteria daty(std::string od, std::string do_)
{
    return [=](FiltrAdresowy& f) {
        f.daty = true;
        f.od_daty = platform::utf8ToCp1250(od);
        f.do_daty = platform::utf8ToCp1250(do_);
    };
}
// Sets the record's date field from d as given.
Wpis data(std::string d)
{
    return [=](Tkontrahent_rec& r) { r.data.set(d); };
}
Kryteria umowa(FiltrAdresowy::Umowa u)
{
    return [=](FiltrAdresowy& f) { f.umowa = u; };
}
Wpis umowaWpisu(std::uint8_t u)
{
    return [=](Tkontrahent_rec& r) { r.umowa = u; };
}
// Criterion kryterium follows the field order numer, nazwa1, nazwa2, miejscowosc, adres,
// wojewodztwo, telefon, mail, as the SprKlucz test below pairs them.
Kryteria tekst(std::size_t kryterium, std::string t)
{
    return [=](FiltrAdresowy& f) { f.teksty[kryterium] = platform::utf8ToCp1250(t); };
}
// Sets all eight text criteria at once, in the same field order as tekst.
Kryteria osiem(std::array<const char*, 8> t)
{
    return [=](FiltrAdresowy& f) {
        for (std::size_t i = 0; i < 8; ++i)
            f.teksty[i] = platform::utf8ToCp1250(t[i]);
    };
}
// brak leaves the filter at its start values, and pusty leaves the base record as it is.
const Kryteria brak = [](FiltrAdresowy&) {};
const Wpis pusty = [](Tkontrahent_rec&) {};

// A record whose eight text fields all hold distinct texts.
Tkontrahent_rec pelny()
{
    // Zero-initialized, so every category and group flag is 0 and only the eight text fields hold
    // text.
    Tkontrahent_rec r{};
    r.numer.set("KOD-17");
    r.nazwa1.set("Łódzka Spółdzielnia ACME");
    r.nazwa2.set("oddział  Bałuty");
    r.miejscowosc.set("Łódź");
    r.adres.set("ul. Piotrkowska 1");
    r.wojewodztwo.set("łódzkie");
    r.telefon.set("42 123 45 67");
    r.mail.set("biuro@acme.pl");
    return r;
}

// Each case gets a fresh filter and a fresh copy of baza, so no case sees another's settings. Both
// przepuszcza overloads are checked, on the record and on its raw bytes, and both must give the
// same answer.
void sprawdz(const std::vector<Przypadek>& przypadki, const Tkontrahent_rec& baza)
{
    for (const Przypadek& p : przypadki) {
        FiltrAdresowy f;
        p.kryteria(f);
        Tkontrahent_rec r = baza;
        p.wpis(r);
        EXPECT_EQ(f.przepuszcza(r), p.przechodzi) << p.opis;
        EXPECT_EQ(f.przepuszcza(reinterpret_cast<const std::byte*>(&r)), p.przechodzi) << p.opis;
    }
}

} // namespace

TEST(FiltrTest, DatesContractAndTextCriteria)
{
    using U = FiltrAdresowy::Umowa;
    // Date bounds compare as byte strings: "2020-05-01" is above the bound "2020-05" because it is
    // longer with that prefix. Unsigned bytes put Windows-1250 "ą" above the digits and the Latin
    // letters. Text criteria are case-sensitive substrings, with no trimming and no wildcards.
    const std::vector<Przypadek> przypadki = {
        {"start values pass everything", brak, umowaWpisu(7), true},
        {"date test off: any date", brak, data("1999-01-01"), true},
        {"lower bound included", daty("2020-01-01", "2020-12-31"), data("2020-01-01"), true},
        {"upper bound included", daty("2020-01-01", "2020-12-31"), data("2020-12-31"), true},
        {"inside", daty("2020-01-01", "2020-12-31"), data("2020-06-15"), true},
        {"below", daty("2020-01-01", "2020-12-31"), data("2019-12-31"), false},
        {"above", daty("2020-01-01", "2020-12-31"), data("2021-01-01"), false},
        {"equal bounds, equal date", daty("2020-05", "2020-05"), data("2020-05"), true},
        {"a longer date beginning with the bound is above it", daty("2020-05", "2020-05"), data("2020-05-01"),
         false},
        {"a prefix of the lower bound is below it", daty("2020-05", "2020-06"), data("2020-0"), false},
        {"empty upper bound: only empty dates", daty("", ""), data(""), true},
        {"empty upper bound: a date is above it", daty("", ""), data("2020-01-01"), false},
        {"texts compare as text, not as dates", daty("1.1.2020", "9.9.2020"), data("31.12.1999"), true},
        {"bytes are unsigned: a Polish letter is above the digits", daty("", "9"), data("ą"), false},
        {"bytes are unsigned: a Polish letter is above the Latin ones", daty("a", "ż"), data("ą"), true},
        {"all: contract 0", umowa(U::wszystkie), umowaWpisu(0), true},
        {"all: contract 1", umowa(U::wszystkie), umowaWpisu(1), true},
        {"signed: 0", umowa(U::podpisana), umowaWpisu(0), true},
        {"signed: 1", umowa(U::podpisana), umowaWpisu(1), false},
        {"signed: other value", umowa(U::podpisana), umowaWpisu(2), false},
        {"ended: 1", umowa(U::rozwiazana), umowaWpisu(1), true},
        {"ended: 0", umowa(U::rozwiazana), umowaWpisu(0), false},
        {"ended: other value", umowa(U::rozwiazana), umowaWpisu(255), false},
        {"code found inside", tekst(0, "D-1"), pusty, true},
        {"name found", tekst(1, "Spółdzielnia"), pusty, true},
        {"name case differs", tekst(1, "acme"), pusty, false},
        {"name first letters in lower case", tekst(1, "łódzka"), pusty, false},
        {"second name: two blanks need two blanks", tekst(2, "oddział  B"), pusty, true},
        {"second name: one blank is not two", tekst(2, "oddział B"), pusty, false},
        {"no trimming: a trailing blank must be there", tekst(3, "Łódź "), pusty, false},
        {"town with Polish letters", tekst(3, "Łódź"), pusty, true},
        {"address", tekst(4, "Piotrkowska"), pusty, true},
        {"voivodeship", tekst(5, "łódz"), pusty, true},
        {"voivodeship: no wildcards", tekst(5, "ł*e"), pusty, false},
        {"phone", tekst(6, "123 45"), pusty, true},
        {"mail", tekst(7, "@acme"), pusty, true},
        {"mail: text of another field", tekst(7, "Łódź"), pusty, false},
        {"longer than the field", tekst(0, "KOD-17-KOD-17-KOD-17-X"), pusty, false},
        {"all eight together", osiem({"KOD", "ACME", "Bałuty", "ódź", "ul.", "kie", "42", "pl"}), pusty, true},
        {"all eight but the last", osiem({"KOD", "ACME", "Bałuty", "ódź", "ul.", "kie", "42", "com"}), pusty,
         false},
        {"criteria combine: date passes, text fails",
         [](FiltrAdresowy& f) {
             // Both criteria go into one filter: the date lies between "2020" and "2021", but
             // "XYZ" is in no name, so the record fails.
             daty("2020", "2021")(f);
             tekst(1, "XYZ")(f);
         },
         data("2020-05-05"), false},
        {"criteria combine: contract fails, text passes",
         [](FiltrAdresowy& f) {
             // rozwiazana accepts only contract value 1, so umowa 0 fails even though nazwa1
             // contains "ACME".
             umowa(U::rozwiazana)(f);
             tekst(1, "ACME")(f);
         },
         umowaWpisu(0), false},
    };
    // The base is pelny(), so each text criterion is tested against its eight distinct texts.
    sprawdz(przypadki, pelny());
}

TEST(FiltrTest, EachCategoryAndGroupBox)
{
    std::vector<Przypadek> przypadki;
    // For each category, only a flag of exactly 1 passes. A flag of 0 or 2 fails, and so does a
    // set group flag of the same number.
    for (std::size_t i = 0; i < LICZBA_FLAG; ++i) {
        Kryteria pole = [i](FiltrAdresowy& f) { f.kat[i] = true; };
        przypadki.push_back({"category ticked, flag 1", pole, [i](Tkontrahent_rec& r) { r.k[i] = 1; }, true});
        przypadki.push_back({"category ticked, flag 0", pole, pusty, false});
        przypadki.push_back({"category ticked, flag 2", pole, [i](Tkontrahent_rec& r) { r.k[i] = 2; }, false});
        przypadki.push_back({"category ticked, only the group of that number",
                             pole, [i](Tkontrahent_rec& r) { r.z[i] = 1; }, false});
    }
    // The loop stops one short: the last group's flag is never checked, as the every-box case
    // below shows with z[19] = 0 still passing.
    for (std::size_t i = 0; i + 1 < LICZBA_FLAG; ++i) {
        Kryteria pole = [i](FiltrAdresowy& f) { f.zaw[i] = true; };
        przypadki.push_back({"group ticked, flag 1", pole, [i](Tkontrahent_rec& r) { r.z[i] = 1; }, true});
        przypadki.push_back({"group ticked, flag 0", pole, pusty, false});
        przypadki.push_back({"group ticked, only the category of that number",
                             pole, [i](Tkontrahent_rec& r) { r.k[i] = 1; }, false});
    }
    // Ticked categories combine: kat[0] and kat[19] both need their flags at 1, so one of the two
    // is not enough.
    przypadki.push_back({"two categories, both", [](FiltrAdresowy& f) { f.kat[0] = f.kat[19] = true; },
                         [](Tkontrahent_rec& r) { r.k[0] = r.k[19] = 1; }, true});
    przypadki.push_back({"two categories, one", [](FiltrAdresowy& f) { f.kat[0] = f.kat[19] = true; },
                         [](Tkontrahent_rec& r) { r.k[0] = 1; }, false});
    przypadki.push_back({"category and group, both", [](FiltrAdresowy& f) { f.kat[4] = f.zaw[18] = true; },
                         [](Tkontrahent_rec& r) { r.k[4] = r.z[18] = 1; }, true});
    // With no box ticked, flag values such as k[3] = 2 do not affect the result.
    przypadki.push_back({"nothing ticked: flags do not matter", brak,
                         [](Tkontrahent_rec& r) { r.k[3] = 2; r.z[19] = 1; }, true});
    przypadki.push_back({"every box ticked: group 20 has no box", [](FiltrAdresowy& f) {
                             f.kat.fill(true);
                             f.zaw.fill(true);
                         },
                         [](Tkontrahent_rec& r) {
                             for (std::size_t i = 0; i < LICZBA_FLAG; ++i)
                                 r.k[i] = r.z[i] = 1;
                             r.z[19] = 0;
                         },
                         true});
    // Each case runs alone against a zeroed record. The trace shows the index because the
    // descriptions repeat for every i.
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        sprawdz({przypadki[i]}, Tkontrahent_rec{});
    }
}

TEST(FiltrTest, SprKluczEvaluatesTheEightFieldsInRecordOrder)
{
    // Each criterion looks only at its own field: the field's text passes,
    // a text that stands only in the next field fails.
    Tkontrahent_rec r = pelny();
    // The expected texts come from r's own getters, so each criterion matches exactly what the
    // field holds.
    const std::string pola[8] = {r.numer.get(),       r.nazwa1.get(),      r.nazwa2.get(),  r.miejscowosc.get(),
                                 r.adres.get(),       r.wojewodztwo.get(), r.telefon.get(), r.mail.get()};
    for (std::size_t i = 0; i < 8; ++i) {
        FiltrAdresowy f;
        f.teksty[i] = platform::utf8ToCp1250(pola[i]);
        EXPECT_TRUE(f.SprKlucz(r)) << i;
        f.teksty[i] = platform::utf8ToCp1250(pola[(i + 1) % 8]);
        EXPECT_FALSE(f.SprKlucz(r)) << i;
    }
}

TEST(SzukanieTest, FromTheLineAfterTheSelectedOneWithoutWrapping)
{
    LinieListy linie;
    linie.dodaj("Alfa 100", 1);
    linie.dodaj("Beta", 2);
    linie.dodaj(platform::utf8ToCp1250("Gąska Alfa"), 3);
    linie.dodaj("Delta", 12);
    struct Szukanie {
        int wybrana;
        std::string tekst;
        std::optional<std::size_t> wynik;
    };
    const Szukanie przypadki[] = {
        {-1, "Alfa", 0},          // no selection: from the first line
        {0, "Alfa", 2},           // the selected line itself is not searched
        {2, "Alfa", std::nullopt}, // only match above: no wrap
        {3, "a", std::nullopt},   // last line selected
        {-1, "", std::nullopt},   // empty text finds nothing
        {1, "", std::nullopt},
        {-1, "beta", std::nullopt}, // case-sensitive
        {-1, "Gąska", 2},         // Windows-1250 bytes
        {-1, "12", 3},            // the position from column 101
        {0, "2", 1},              // "2" at column 101 of the second line
        {-1, "100", 0},           // "100" in the text of the first line
        {-1, "Delta ", 3},        // trailing blanks are part of the line
        {-1, std::string(92, ' ') + "1", 0}, // the text area's blanks run into the position
        {-1, "Beta" + std::string(97, ' '), std::nullopt}, // the text area ends at column 100
    };
    // The search text is converted to Windows-1250 so it can match the stored bytes, such as "ą"
    // in "Gąska".
    for (const Szukanie& s : przypadki)
        EXPECT_EQ(szukajWLiscie(linie, s.wybrana, platform::utf8ToCp1250(s.tekst)), s.wynik)
            << s.wybrana << " '" << s.tekst << "'";
    // In an empty list the start index 0 already equals the size, so the search finds nothing.
    LinieListy pusta;
    EXPECT_EQ(szukajWLiscie(pusta, -1, "a"), std::nullopt);
}
