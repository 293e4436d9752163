#include "invoices/podliczenie.h"

#include "invoices/rejestr_faktur.h"
#include "invoices/wydruki_faktur.h"
#include "register/sortowanie.h"
#include "register/tests/wspolne_id.h"
#include "register/zapis.h"

#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace invoices {
namespace {

struct Roznica {
    int wiersz;
    const char* minus;
    const char* plus;
};

Tfaktura_rec faktura(const char* numer, const char* data, const char* kwota_wal, const char* kwota_pln,
                     std::initializer_list<Roznica> roznice = {})
{
    Tfaktura_rec r{};
    r.numer.set(numer);
    r.data.set(data);
    r.kwota_wal.set(kwota_wal);
    r.kwota_pln.set(kwota_pln);
    for (const Roznica& d : roznice) {
        r.komorka(kolRoznicaMinus, d.wiersz).set(d.minus);
        r.komorka(kolRoznicaPlus, d.wiersz).set(d.plus);
    }
    return r;
}

class Podliczenie : public testing_support::TempDirTest {
protected:
    void SetUp() override { dir.mkdirs({"DANE"}); }

    // The data file as the program names it: start folder + "\DANE\" + name.
    std::string plikDanych() const { return dir.path() + "\\DANE\\12_dan.dat"; }
    // The listed entries: every record of the data file, as an unfiltered build lists them.
    rejestr::WpisyListy wpisy() const
    {
        return platform::fileExists(plikDanych()) ? rejestr::WpisyListy::calegoPliku(plikDanych(), sizeof(Tfaktura_rec))
                                                  : rejestr::WpisyListy(plikDanych(), sizeof(Tfaktura_rec));
    }

    void zapiszListe(const std::vector<Tfaktura_rec>& faktury) const
    {
        platform::RecordFile<Tfaktura_rec>(plikDanych()).create(faktury);
    }

    std::vector<std::string> liczone(const OkresPodliczenia& okres) const
    {
        std::vector<std::string> numery;
        dlaLiczonychFaktur(wpisy(), okres, [&](const Tfaktura_rec& r) { numery.push_back(r.numer.get()); });
        return numery;
    }
};

TEST_F(Podliczenie, ManyInvoicesAreReadInFileOrderAcrossBlocksWithAPartialTailLeftOut)
{
    // More than two blocks of the sequential read, and a partial record at the end.
    std::vector<Tfaktura_rec> faktury;
    std::vector<std::string> oczekiwane;
    for (int i = 0; i < 100; ++i) {
        std::string numer = std::to_string(i);
        faktury.push_back(faktura(numer.c_str(), i % 2 ? "2009-02-01" : "2009-01-01", "1", "2", {{1, "-1", "3"}}));
        if (i % 2)
            oczekiwane.push_back(numer);
    }
    zapiszListe(faktury);
    platform::appendTo(plikDanych(), "niepelny", 8);
    EXPECT_EQ(liczone({true, "2009-02-01", "2009-02-28"}), oczekiwane);
    SumyRoznic s = wyliczRoznice(wpisy(), {});
    EXPECT_EQ(s.liczba, 100);
    EXPECT_EQ(s.kwota_pln, 200.0);
    EXPECT_EQ(s.ujemne, -100.0);
    EXPECT_EQ(s.dodatnie, 300.0);
}

TEST_F(Podliczenie, WholePeriodCountsEveryListedInvoice)
{
    zapiszListe({faktura("A", "2009-05-01", "1000", "4100.00", {{1, "", "     100.00"}, {2, "-50", ""}}),
                 faktura("B", "", "  500.50", "2000", {{100, "-0.25", "0.75"}}),
                 faktura("C", "zła data", "x", "", {{7, "", "1e1"}})});
    const SumyRoznic s = wyliczRoznice(wpisy(), {});
    EXPECT_EQ(s.liczba, 3);
    EXPECT_EQ(s.kwota_wal, 1500.5);
    EXPECT_EQ(s.kwota_pln, 6100.0);
    EXPECT_EQ(s.ujemne, -50.25);
    EXPECT_EQ(s.dodatnie, 110.75);
    EXPECT_EQ(tekstyPodliczenia(s), (TekstyPodliczenia{"3", "     1500.50", "     6100.00", "      -50.25",
                                                       "      110.75"}));
}

TEST_F(Podliczenie, RangeBoundsAreInclusive)
{
    zapiszListe({faktura("1", "2008-12-31", "1", "1"), faktura("2", "2009-01-01", "10", "1"),
                 faktura("3", "2009-02-15", "100", "1"), faktura("4", "2009-03-31", "1000", "1", {{5, "-1", "2"}}),
                 faktura("5", "2009-04-01", "10000", "1"), faktura("6", "2009-3-5", "1", "1")});
    const OkresPodliczenia okres{true, "2009-01-01", "2009-03-31"};
    EXPECT_EQ(liczone(okres), (std::vector<std::string>{"2", "3", "4"}));
    const SumyRoznic s = wyliczRoznice(wpisy(), okres);
    EXPECT_EQ(s.liczba, 3);
    EXPECT_EQ(s.kwota_wal, 1110.0);
    EXPECT_EQ(s.ujemne, -1.0);
    EXPECT_EQ(s.dodatnie, 2.0);
}

TEST_F(Podliczenie, DatesCompareAsText)
{
    zapiszListe({faktura("pusta", "", "1", "1"), faktura("marzec", "2009-3-5", "1", "1"),
                 faktura("grudzien", "2009-12-31", "1", "1"), faktura("krotka", "2009-12-3", "1", "1")});
    // "2009-3-5" is greater than "2009-12-31": the digit 3 comes after 1
    EXPECT_EQ(liczone({true, "2009-01-01", "2009-12-31"}), (std::vector<std::string>{"grudzien", "krotka"}));
    // both bounds empty: only an empty date
    EXPECT_EQ(liczone({true, "", ""}), (std::vector<std::string>{"pusta"}));
    // lower bound empty: everything not greater than the upper one, undated included
    EXPECT_EQ(liczone({true, "", "2009-12-31"}), (std::vector<std::string>{"pusta", "grudzien", "krotka"}));
    // a text that begins another is the smaller
    EXPECT_EQ(liczone({true, "2009-12-3", "2009-12-3"}), (std::vector<std::string>{"krotka"}));
    EXPECT_EQ(liczone({true, "2009-12-30", "2009-12-9"}), (std::vector<std::string>{"grudzien"}));
    // the range edits are ignored for the whole period
    EXPECT_EQ(liczone({false, "2010", "2000"}).size(), 4u);
}

TEST_F(Podliczenie, NonAsciiBoundsCompareByWindows1250Codes)
{
    // "ś" is 0x9C and "ź" 0x9F in Windows-1250, both above every ASCII code.
    zapiszListe({faktura("a", "2009-01-0ś", "1", "1"), faktura("b", "2009-01-0z", "1", "1")});
    EXPECT_EQ(liczone({true, "2009-01-0ś", "2009-01-0ź"}), (std::vector<std::string>{"a"}));
}

TEST_F(Podliczenie, ExampleAmountToBeBooked)
{
    zapiszListe({faktura("FV 7", "2009-03-01", "1000", "4100", {{1, "", "120.50"}, {2, "-30.25", ""}})});
    const SumyRoznic s = wyliczRoznice(wpisy(), {});
    EXPECT_EQ(s.ujemne, -30.25);
    EXPECT_EQ(s.dodatnie, 120.5);
    EXPECT_EQ(tekstyPodliczenia(s).Label39, "      -30.25");
    EXPECT_EQ(tekstyPodliczenia(s).Label40, "      120.50");
    EXPECT_EQ(s.dodatnie + s.ujemne, 90.25);
}

TEST_F(Podliczenie, DifferencesAreAddedCellByCellAcrossInvoices)
{
    // 0.1 + 0.2 + 0.3 one after the other, not per invoice first.
    zapiszListe({faktura("a", "", "", "", {{1, "", "0.1"}}), faktura("b", "", "", "", {{1, "", "0.2"}, {2, "", "0.3"}})});
    EXPECT_EQ(wyliczRoznice(wpisy(), {}).dodatnie, (0.1 + 0.2) + 0.3);
}

TEST_F(Podliczenie, EveryRowOfBothDifferenceColumnsCountsWhereverItLies)
{
    // Rows alone and side by side, at the table's first and last rows, one
    // column filled where the other is empty; a cell whose length byte is
    // damaged reads as its 30 characters, and a cell of another column
    // counts in neither sum.
    Tfaktura_rec r = faktura("a", "", "", "", {{1, "-1", ""}, {4, "", "2"}, {5, "-4", "8"}, {8, "-16", ""},
                                               {9, "", "32"}, {50, "-64", "128"}, {97, "", "256"}, {100, "-512", "1024"}});
    const std::string trzydziesci = std::string(27, ' ') + "-.5";
    r.komorka(kolRoznicaMinus, 63).setRaw(trzydziesci + "99");
    r.komorka(kolRoznicaMinus, 63).len = 200;
    r.komorka(kolRoznicaMinus, 64).len = 3; // three zero bytes: no number, 0
    r.komorka(kolUwagi, 3).set("7");
    r.komorka(kolWplataPln, 3).set("9");
    zapiszListe({r, faktura("b", "", "", "", {{2, "-1024", ""}, {99, "", "2048"}})});
    const SumyRoznic s = wyliczRoznice(wpisy(), {});
    EXPECT_EQ(s.ujemne, -1 - 4 - 16 - 64 - 0.5 - 512 - 1024);
    EXPECT_EQ(s.dodatnie, 2 + 8 + 32 + 128 + 256 + 1024 + 2048);
}

TEST_F(Podliczenie, EmptyListGivesZeros)
{
    zapiszListe({});
    EXPECT_EQ(tekstyPodliczenia(wyliczRoznice(wpisy(), {})),
              (TekstyPodliczenia{"0", "        0.00", "        0.00", "        0.00", "        0.00"}));
}

TEST_F(Podliczenie, PartialRecordAtTheEndIsNotRead)
{
    zapiszListe({faktura("a", "", "5", "")});
    const std::string pelny = testing_support::fileBytes(dir.path() + "/DANE/12_dan.dat");
    testing_support::writeBytes(dir.path() + "/DANE/12_dan.dat", pelny + pelny.substr(0, 100));
    EXPECT_EQ(wyliczRoznice(wpisy(), {}).liczba, 1);
}

TEST_F(Podliczenie, MissingListFileFails)
{
    try {
        wyliczRoznice(wpisy(), {});
        FAIL() << "no error";
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST_F(Podliczenie, TotalsOfTheWindowsOwnListWhateverAnotherInstanceDoes)
{
    std::vector<Tfaktura_rec> faktury;
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        faktury.push_back(faktura(("FV " + n).c_str(), "2009-01-01", n.c_str(), "1", {{1, "-1", n.c_str()}}));
        faktury.back().id.set(n);
    }
    zapiszListe(faktury);
    const RejestrFaktur rodzaj;
    auto otworz = [&] {
        auto r = std::make_unique<rejestr::Rejestr>(rodzaj);
        r->katalog = dir.path();
        r->ustawNazwy(rodzaj.nazwyPlikow("12"));
        return r;
    };
    auto a = otworz();
    auto b = otworz();
    rejestr::LinieListy linie;
    a->budujListe(linie, nullptr);

    // The other instance lists one invoice: the shared list file holds it alone.
    struct Jedna : rejestr::FiltrRekordow {
        bool przepuszcza(const std::byte* r) const override { return rejestr::naglowek(r).id.get() == "4"; }
    } jedna;
    b->filtr_aktywny = 1;
    rejestr::LinieListy inne;
    b->budujListe(inne, &jedna);
    ASSERT_EQ(platform::fileSize(dir.path() + "\\DANE\\12_lis.dat"), sizeof(Tfaktura_rec));
    SumyRoznic s = wyliczRoznice(a->wpisy_listy, {});
    EXPECT_EQ(s.liczba, 6);
    EXPECT_EQ(s.kwota_wal, 21.0);
    EXPECT_EQ(s.dodatnie, 21.0);

    // It sorts descending by number, then deletes FV 4: the same invoices,
    // in this window's order, less the deleted one.
    rejestr::wybierzPoleSortowania(*b, 4);
    rejestr::sortujDane(*b, true);
    b->wczytajWpis(2);
    ASSERT_EQ(rejestr::naglowek(b->rekord.data()).id.get(), "4");
    ASSERT_TRUE(rejestr::usunWpis(*b));
    std::vector<std::string> numery;
    dlaLiczonychFaktur(a->wpisy_listy, {}, [&](const Tfaktura_rec& r) { numery.push_back(r.numer.get()); });
    EXPECT_EQ(numery, (std::vector<std::string>{"FV 1", "FV 2", "FV 3", "FV 5", "FV 6"}));
    s = wyliczRoznice(a->wpisy_listy, {});
    EXPECT_EQ(s.liczba, 5);
    EXPECT_EQ(s.dodatnie, 17.0);
}

// Invoices sharing an ID, as an old or copied tree may hold them: Z (ID 9),
// X (ID 7, 100.00), Y (ID 7, 999.00), W (ID 8). This window lists X alone;
// another instance sorts the file descending by number, which puts Y where
// X stood. The summary and the list printouts take X all the same.
TEST_F(Podliczenie, TheSummaryAndPrintoutsTakeTheListedInvoiceWhoseIdAnotherShares)
{
    auto fv = [](const char* id, const char* numer, const char* kwota, const char* nabywca) {
        Tfaktura_rec r = faktura(numer, "2009-01-01", kwota, kwota, {{1, "", kwota}});
        r.id.set(id);
        r.nazwa1.set(nabywca);
        return r;
    };
    zapiszListe({fv("9", "FV 9", "1.00", "Zeta"), fv("7", "FV 1", "100.00", "Iks"),
                 fv("7", "FV 5", "999.00", "Igrek"), fv("8", "FV 2", "5.00", "Wu")});
    const RejestrFaktur rodzaj;
    auto otworz = [&] {
        auto r = std::make_unique<rejestr::Rejestr>(rodzaj);
        r->katalog = dir.path();
        r->ustawNazwy(rodzaj.nazwyPlikow("12"));
        return r;
    };
    auto a = otworz();
    auto b = otworz();
    struct TylkoX : rejestr::FiltrRekordow {
        bool przepuszcza(const std::byte* r) const override
        {
            return reinterpret_cast<const Tfaktura_rec*>(r)->numer.get() == "FV 1";
        }
    } tylko_x;
    a->filtr_aktywny = 1;
    rejestr::LinieListy linie;
    a->budujListe(linie, &tylko_x);
    ASSERT_EQ(linie.size(), 1u);
    SumyRoznic s = wyliczRoznice(a->wpisy_listy, {});
    EXPECT_EQ(s.liczba, 1);
    EXPECT_EQ(s.kwota_pln, 100.0);

    rejestr::wybierzPoleSortowania(*b, 4);
    rejestr::sortujDane(*b, true);
    b->wczytajWpis(1);
    ASSERT_EQ(rejestr::naglowek(b->rekord.data()).nazwa1.get(), "Igrek") << "Y stands where X stood";

    s = wyliczRoznice(a->wpisy_listy, {});
    EXPECT_EQ(s.liczba, 1);
    EXPECT_EQ(s.kwota_wal, 100.0);
    EXPECT_EQ(s.kwota_pln, 100.0);
    EXPECT_EQ(s.dodatnie, 100.0);
    std::vector<std::string> numery;
    dlaLiczonychFaktur(a->wpisy_listy, {}, [&](const Tfaktura_rec& r) { numery.push_back(r.numer.get()); });
    EXPECT_EQ(numery, std::vector<std::string>{"FV 1"});
    const auto teksty = rejestr::testy::tekstyWydrukowListy(a->wpisy_listy, WydrukiFaktur());
    EXPECT_TRUE(rejestr::testy::drukuje(teksty, "Iks"));
    EXPECT_FALSE(rejestr::testy::drukuje(teksty, "Igrek"));
    EXPECT_FALSE(rejestr::testy::drukuje(teksty, "999"));

    // X deleted there: left out, though Y still carries its ID.
    b->wczytajWpis(3);
    ASSERT_EQ(rejestr::naglowek(b->rekord.data()).nazwa1.get(), "Iks");
    ASSERT_TRUE(rejestr::usunWpis(*b));
    s = wyliczRoznice(a->wpisy_listy, {});
    EXPECT_EQ(s.liczba, 0);
    EXPECT_EQ(s.kwota_pln, 0.0);
}

} // namespace
} // namespace invoices
