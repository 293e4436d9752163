// The invoice register's values at the template's variation points.
#include "invoices/rejestr_faktur.h"
#include "invoices/formularz_faktury.h"

#include "register/tests/rejestr_testowy.h"

#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace invoices {
namespace {

using testing_support::fileBytes;

// Builds a heap invoice record from the id, number, date and up to three name texts. Every other
// field stays as make_unique's value-initialization leaves it, so the flag arrays k and z are set
// only where a test writes them.
std::unique_ptr<Tfaktura_rec> faktura(const std::string& id, const std::string& numer, const std::string& data,
                                      const std::string& nazwa1 = "", const std::string& nazwa2 = "",
                                      const std::string& nazwa3 = "")
{
    auto r = std::make_unique<Tfaktura_rec>();
    r->id.set(id);
    r->numer.set(numer);
    r->data.set(data);
    r->nazwa1.set(nazwa1);
    r->nazwa2.set(nazwa2);
    r->nazwa3.set(nazwa3);
    return r;
}

// Returns the record's bytes exactly as they lie in memory, sizeof r of them. Comparing the list
// file with concatenations of these means the list file must hold whole records, byte for byte, in
// list order.
std::string bajty(const Tfaktura_rec& r)
{
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

TEST(RejestrFakturTest, FileNamesBeginWithTheCustomerId)
{
    RejestrFaktur r;
    // Pins the record size the register reports, so any change to it fails here.
    EXPECT_EQ(r.rozmiarRekordu(), 22663u);
    // Each name is the customer id followed by a fixed suffix. With an empty id the suffix stands
    // alone, for example "_dan.dat", and nothing takes the id's place.
    auto n = r.nazwyPlikow("12");
    EXPECT_EQ(n.plik_danych, "12_dan.dat");
    EXPECT_EQ(n.plik_listy, "12_lis.dat");
    EXPECT_EQ(n.plik_licznika, "12_id.dat");
    EXPECT_EQ(n.kat_plik, "12_def.dat");
    EXPECT_EQ(n.prefiks_opisu, "12_opis_ko");
    EXPECT_EQ(n.plik_czcionki_listy, "12_fon.dat");
    auto bez = r.nazwyPlikow("");
    EXPECT_EQ(bez.plik_danych, "_dan.dat");
    EXPECT_EQ(bez.plik_licznika, "_id.dat");
    EXPECT_EQ(bez.prefiks_opisu, "_opis_ko");
}

TEST(RejestrFakturTest, DescriptionFilesOfTwoCustomersAndTheCustomerRegisterDiffer)
{
    RejestrFaktur r;
    rejestr::Rejestr dwanascie(r), pietnascie(r);
    dwanascie.ustawNazwy(r.nazwyPlikow("12"));
    pietnascie.ustawNazwy(r.nazwyPlikow("15"));
    EXPECT_EQ(dwanascie.sciezkaOpisu("3"), "\\OPISY\\12_opis_ko_3.dat");
    EXPECT_EQ(pietnascie.sciezkaOpisu("3"), "\\OPISY\\15_opis_ko_3.dat");
}

TEST(RejestrFakturTest, ListViews)
{
    // nazwa35 is the first 35 characters of nazwa50, trailing blank included. Views 1 and 2 cut
    // the name to that length, so view 2 shows two blanks before the number.
    const std::string nazwa50 = "Przedsiębiorstwo Handlowo-Usługowe Zawisza i Synowie";
    const std::string nazwa35 = "Przedsiębiorstwo Handlowo-Usługowe ";
    struct Przypadek {
        std::string numer, data, nazwa;
        int widok;
        std::string linia; // UTF-8
    };
    // View 1 is the name, 2 is name then number, 3 is number then name, 4 is the number, and 5 is
    // number then date. The parts are joined by one blank even when one of them is empty, so an
    // empty date leaves "FV/1/2010 " with a trailing blank.
    const Przypadek przypadki[] = {
        {"FV/1/2010", "2010-03-05", "Alfa", 1, "Alfa"},
        {"FV/1/2010", "2010-03-05", "Alfa", 2, "Alfa FV/1/2010"},
        {"FV/1/2010", "2010-03-05", "Alfa", 3, "FV/1/2010 Alfa"},
        {"FV/1/2010", "2010-03-05", "Alfa", 4, "FV/1/2010"},
        {"FV/1/2010", "2010-03-05", "Alfa", 5, "FV/1/2010 2010-03-05"},
        {"FV/1/2010", "", "Alfa", 5, "FV/1/2010 "},
        {"", "2010-03-05", "Alfa", 5, " 2010-03-05"},
        {"", "", "", 4, ""},
        {"FV/1/2010", "2010-03-05", nazwa50, 1, nazwa35},
        {"FV/1/2010", "2010-03-05", nazwa50, 2, nazwa35 + " FV/1/2010"},
        // A number of 20 and a date of 10 characters: 31, the longest line.
        {"FV/2010/03/0000001/A", "2010-03-05", nazwa50, 5, "FV/2010/03/0000001/A 2010-03-05"},
    };
    RejestrFaktur r;
    for (const auto& p : przypadki) {
        auto rek = faktura("1", p.numer, p.data, p.nazwa);
        // tekstWidoku reads raw record bytes, so the record is handed over as std::byte. The
        // expected UTF-8 text is converted to CP1250 because the line is compared in that
        // encoding.
        std::string linia = rejestr::testy::tekstWidoku(r, reinterpret_cast<const std::byte*>(rek.get()), p.widok);
        EXPECT_EQ(linia, platform::utf8ToCp1250(p.linia)) << p.widok << " " << p.linia;
    }
}

class BudowaListyTest : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        testing_support::TempDirTest::SetUp();
        // Each test gets a fresh data tree in its own temporary directory, with customer 12's
        // names. The list file therefore lands in DANE/12_lis.dat under that directory.
        testing_support::makeDataTree(dir.path());
        rejestr.katalog = dir.path();
        rejestr.ustawNazwy(rodzaj.nazwyPlikow("12"));
    }
    // Declared before rejestr because members are built in declaration order and rejestr is
    // constructed from rodzaj.
    RejestrFaktur rodzaj;
    rejestr::Rejestr rejestr{rodzaj};
};

TEST_F(BudowaListyTest, ViewFiveAndTheFilteredBuildOverInvoiceRecords)
{
    auto a = faktura("1", "FV/1/2010", "2010-03-05", "Alfa");
    auto b = faktura("2", "FV/2/2010", "2010-04-01", "Beta");
    auto c = faktura("3", "FV/3/2010", "2010-05-20", "Gamma");
    // Only c carries category 5, so only c passes the filtered build below.
    c->k[4] = 1;
    platform::RecordFile<Tfaktura_rec>(rejestr.sciezkaDanych()).create({*a, *b, *c});

    rejestr::LinieListy linie;
    rejestr.widok_listy = 5;
    // Without a filter, every record is listed in file order. The number paired with a line is the
    // record's 1-based position: b is second, so 2.
    rejestr.budujListe(linie, nullptr);
    ASSERT_EQ(linie.size(), 3u);
    EXPECT_EQ(linie.linia(1), rejestr::linia_listy("FV/2/2010 2010-04-01", 2));
    EXPECT_EQ(rejestr.licznik_wpisow, 3);
    // The unfiltered build rewrites the list file with every listed record, in order.
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/12_lis.dat"), bajty(*a) + bajty(*b) + bajty(*c));

    FiltrFaktur filtr;
    filtr.kat[4] = true;
    rejestr.filtr_aktywny = 1;
    rejestr.widok_listy = 4;
    rejestr.budujListe(linie, &filtr);
    ASSERT_EQ(linie.size(), 1u);
    // Only c passes. Its line still carries 3, its position in the data file rather than its place
    // in the list, and the list file now holds c alone.
    EXPECT_EQ(linie.linia(0), rejestr::linia_listy("FV/3/2010", 3));
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/12_lis.dat"), bajty(*c));
    rejestr.wczytajZLinii(linie.linia(0));
    // Loading from the line reads c back, and biezacy_indeks is 0-based: the third record gives 2.
    EXPECT_EQ(rejestr.biezacy_indeks, 2);
    EXPECT_EQ(rejestr.rekordJako<Tfaktura_rec>().nazwa1.get(), "Gamma");
}

TEST(FiltrFakturTest, RecordTests)
{
    // Builds a record with the given date. kat and grupa are 1-based positions of a flag set to 1
    // in k or z, and 0 means no flag.
    auto z = [](const std::string& data, int kat, int grupa) {
        auto rek = faktura("1", "FV/7/2024", data, "Łódzkie Zakłady", "oddział", "ul. Piotrkowska 1, Łódź");
        if (kat)
            rek->k[kat - 1] = 1;
        if (grupa)
            rek->z[grupa - 1] = 1;
        return rek;
    };
    auto filtr = [](auto ustaw) {
        auto f = std::make_unique<FiltrFaktur>();
        ustaw(*f);
        return f;
    };
    // Filter texts are converted to CP1250 before being stored, so the Polish letters are compared
    // in that encoding.
    auto cp = [](const std::string& t) { return platform::utf8ToCp1250(t); };
    auto bez = filtr([](FiltrFaktur&) {});
    auto zakres = filtr([](FiltrFaktur& f) { f.daty = true; f.od_daty = "2024-01-01"; f.do_daty = "2024-12-31"; });
    auto rok = filtr([](FiltrFaktur& f) { f.daty = true; f.od_daty = f.do_daty = "2024"; });
    auto tylko_od = filtr([](FiltrFaktur& f) { f.daty = true; f.od_daty = "2024-01-01"; });
    auto puste_daty = filtr([](FiltrFaktur& f) { f.daty = true; });
    auto daty_wylaczone = filtr([](FiltrFaktur& f) { f.od_daty = "2030"; f.do_daty = "2031"; });
    auto kategoria = filtr([](FiltrFaktur& f) { f.kat[2] = true; });
    auto grupa19 = filtr([](FiltrFaktur& f) { f.zaw[18] = true; });
    auto numer = filtr([&](FiltrFaktur& f) { f.teksty[0] = "FV/7"; });
    auto nazwa1 = filtr([&](FiltrFaktur& f) { f.teksty[1] = cp("Zakłady"); });
    auto nazwa1_wielkosc = filtr([&](FiltrFaktur& f) { f.teksty[1] = cp("zakłady"); });
    auto nazwa2 = filtr([&](FiltrFaktur& f) { f.teksty[2] = cp("dział"); });
    auto nazwa3 = filtr([&](FiltrFaktur& f) { f.teksty[3] = cp("Łódź"); });
    auto nazwa3_zle = filtr([&](FiltrFaktur& f) { f.teksty[3] = "Warszawa"; });

    struct Przypadek {
        const FiltrFaktur* filtr;
        std::unique_ptr<Tfaktura_rec> rek;
        bool przechodzi;
    };
    // The date bounds are inclusive and compared as text. "2024-06-01" is greater than "2024" and
    // so fails. A bound left empty matches only an empty date, and with daty off the bounds are
    // ignored. Name matching is case sensitive, so "zakłady" fails.
    Przypadek przypadki[] = {
        {bez.get(), z("", 0, 0), true},
        {zakres.get(), z("2024-01-01", 0, 0), true},
        {zakres.get(), z("2024-12-31", 0, 0), true},
        {rok.get(), z("2024", 0, 0), true},
        {rok.get(), z("2024-06-01", 0, 0), false}, // goes on past the bound: greater
        {zakres.get(), z("2023-12-31", 0, 0), false},
        {zakres.get(), z("05.03.2024", 0, 0), false},  // dots compare as text
        {tylko_od.get(), z("2024-06-01", 0, 0), false}, // "Do" empty: nothing passes
        {puste_daty.get(), z("", 0, 0), true},          // both empty: only the empty date
        {puste_daty.get(), z("2024-06-01", 0, 0), false},
        {daty_wylaczone.get(), z("2024-06-01", 0, 0), true},
        {kategoria.get(), z("", 3, 0), true},
        {kategoria.get(), z("", 4, 0), false},
        {grupa19.get(), z("", 0, 19), true},
        {grupa19.get(), z("", 0, 20), false},
        {numer.get(), z("", 0, 0), true},
        {nazwa1.get(), z("", 0, 0), true},
        {nazwa1_wielkosc.get(), z("", 0, 0), false},
        {nazwa2.get(), z("", 0, 0), true},
        {nazwa3.get(), z("", 0, 0), true},
        {nazwa3_zle.get(), z("", 0, 0), false},
    };
    int i = 0;
    for (const auto& p : przypadki) {
        // i is the case index, printed with a failure.
        EXPECT_EQ(p.filtr->przepuszcza(reinterpret_cast<const std::byte*>(p.rek.get())), p.przechodzi) << i;
        ++i;
    }
    // A flag other than 1 does not count as set.
    auto dwa = z("", 0, 0);
    // Only the value 1 counts as set, so a flag holding 2 fails the category filter.
    dwa->k[2] = 2;
    EXPECT_FALSE(kategoria->przepuszcza(*dwa));
}

TEST(WierszPolecenTest, RefusalNamesTheArgument)
{
    EXPECT_NE(komunikatOdmowy("12a").find("\"12a\""), std::string::npos);
}

TEST(WierszPolecenTest, Title)
{
    // The title is the fixed prefix followed by each of the five parts, each preceded by one
    // blank. Empty parts still leave their blank, so {} gives five trailing blanks.
    EXPECT_EQ(tytulOkna({}), "Rejestr faktur klienta     ");
    EXPECT_EQ(tytulOkna({"Jan", "Kowalski", "", "", ""}), "Rejestr faktur klienta Jan Kowalski   ");
    EXPECT_EQ(tytulOkna({"a", "b", "c", "d", "e"}), "Rejestr faktur klienta a b c d e");
}

TEST(WierszPolecenTest, TodaysDateText)
{
    // The time of day is ignored. Month and day are padded to two digits, but the year is not (999
    // stays 999).
    EXPECT_EQ(tekstDzisiaj({2026, 3, 5, 23, 59, 59}), "2026-03-05");
    EXPECT_EQ(tekstDzisiaj({2026, 12, 31, 0, 0, 0}), "2026-12-31");
    EXPECT_EQ(tekstDzisiaj({999, 1, 9, 0, 0, 0}), "999-01-09");
}

TEST(WyswietlFakturyTest, SetsAllFortyBoxesExactly)
{
    auto rek = faktura("1", "", "");
    rek->k[0] = 1;
    rek->k[1] = 2;
    rek->z[19] = 1;
    auto f = std::make_unique<FormularzFaktury>();
    // The boxes are preset opposite to the expected result, so any box Wyswietl skips would show
    // up as wrong.
    f->k.fill(true);
    f->z.fill(false);
    // Each box is set from whether its flag equals 1: k[1] holds 2 and so shows unchecked. Every
    // box in both arrays is overwritten.
    Wyswietl(*rek, *f);
    for (int i = 0; i < liczbaFlag; ++i) {
        EXPECT_EQ(f->k[static_cast<std::size_t>(i)], i == 0) << i;
        EXPECT_EQ(f->z[static_cast<std::size_t>(i)], i == 19) << i;
    }
}

} // namespace
} // namespace invoices
