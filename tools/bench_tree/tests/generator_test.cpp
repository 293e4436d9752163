/*
 * Tests for generateTree, run under the TempDirTest fixture, which lays trees out at relative
 * paths. maly gives a small shape where customer 1 takes the large counts. zawartosc reads every
 * regular file of a tree into a map keyed by its path relative to the root. The tests compare the
 * bytes of separate runs and seeds and check folders, exact file sizes and ID counters. They also
 * read records back through RecordFile and pass invoices through the invoice form's own routines.
 */
#include "tools/bench_tree/generator.h"

#include "common/categories/kategorie.h"
#include "common/numbers/number_text.h"
#include "invoices/formularz_faktury.h"
#include "invoices/wplaty.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using testing_support::TempDirTest;
namespace fs = std::filesystem;

// Customer 1 takes large_contractors and large_invoices (7 and 9), customer 2 the plain counts (5
// and 4), so the tests can tell the two apart. The other 38 customers get no registers.
tools::TreeShape maly()
{
    tools::TreeShape s;
    s.seed = 7;
    s.customers = 40;
    s.customers_with_registers = 2;
    s.contractors = 5;
    s.large_contractors = 7;
    s.invoices = 4;
    s.large_invoices = 9;
    s.instalments = 3;
    return s;
}

// The whole tree as relative path to content. siec.dat is left out because its content differs
// between trees in differently named folders, which would spoil the byte-for-byte comparison.
std::map<std::string, std::string> zawartosc(const std::string& root)
{
    std::map<std::string, std::string> pliki;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().filename() != "siec.dat") // holds the folder's own name
            pliki[fs::relative(e.path(), root).string()] = platform::readAll(e.path().string());
    return pliki;
}

TEST_F(TempDirTest, TheSameShapeAndSeedGiveTheSameBytes)
{
    // Two runs with one shape must match in every file. A third run with seed 8 must at least
    // change the customer file.
    tools::generateTree("a", maly());
    tools::generateTree("b", maly());
    auto a = zawartosc("a");
    EXPECT_EQ(a, zawartosc("b"));
    auto inne = maly();
    inne.seed = 8;
    tools::generateTree("c", inne);
    // at() throws when the file is missing from either tree, so a missing file fails the test
    // instead of being compared as empty.
    EXPECT_NE(a.at("DANE/spis_ko.dat"), zawartosc("c").at("DANE/spis_ko.dat"));
}

TEST_F(TempDirTest, LaysOutTheFoldersAndTheFilesTheProgramsOpen)
{
    tools::generateTree("t", maly());
    for (const char* d : {"DANE", "ADMINI", "KOSZ", "OPISY", "OBRAZKI", "DOKUMENTY", "POMOC", "Koperty", "FONT"})
        EXPECT_TRUE(fs::is_directory(fs::path("t") / d)) << d;
    auto pliki = zawartosc("t");
    // Each size is a record count times a record size. That is 40 customers at 1678 bytes, 7 and 5
    // contractors at 1678, and 9 and 4 invoices at 22663. A size of 0 only demands that the file
    // exists.
    const std::map<std::string, std::size_t> rozmiary = {
        {"DANE/spis_ko.dat", 40 * 1678}, {"DANE/sp_ko.dat", 40 * 1678}, {"ADMINI/id_ko.dat", 4},
        {"ADMINI/kategorie_ko.dat", 640}, {"ADMINI/firma.dat", 306},
        {"DANE/1_kh.dat", 7 * 1678}, {"DANE/1_kh_lis.dat", 7 * 1678}, {"ADMINI/1_kh_id.dat", 4},
        {"ADMINI/1_kh_kat.dat", 640}, {"DANE/1_dan.dat", 9 * 22663}, {"DANE/1_lis.dat", 9 * 22663},
        {"ADMINI/1_id.dat", 4}, {"ADMINI/1_def.dat", 640}, {"DANE/2_dan.dat", 4 * 22663},
        {"DANE/2_kh.dat", 5 * 1678}, {"OPISY/opis_ko_1.dat", 0}, {"OBRAZKI/pr1.ico", 0},
        {"OBRAZKI/pr0.ico", 0}};
    for (const auto& [name, size] : rozmiary) {
        ASSERT_TRUE(pliki.count(name)) << name;
        if (size) {
            EXPECT_EQ(pliki.at(name).size(), size) << name;
        }
    }
    // customers_with_registers is 2, so customer 3 must get no register files.
    EXPECT_FALSE(pliki.count("DANE/3_kh.dat"));
    EXPECT_EQ(pliki.at("DANE/spis_ko.dat"), pliki.at("DANE/sp_ko.dat"));
    EXPECT_EQ(pliki.at("ADMINI/id_ko.dat"), std::string("\x29\0\0\0", 4)); // 41: the next free ID
    // Each counter is one past its record count: 9 invoices give 10, 7 contractors give 8, and 5
    // contractors give 6.
    EXPECT_EQ(pliki.at("ADMINI/1_id.dat"), std::string("\x0a\0\0\0", 4));
    EXPECT_EQ(pliki.at("ADMINI/1_kh_id.dat"), std::string("\x08\0\0\0", 4));
    EXPECT_EQ(pliki.at("ADMINI/2_kh_id.dat"), std::string("\x06\0\0\0", 4));
}

TEST_F(TempDirTest, CustomersCarryTheirIdsPolishTextsAndOnlyZeroOrOneFlags)
{
    tools::generateTree("t", maly());
    auto rek = platform::RecordFile<rejestr::Tkontrahent_rec>("t\\DANE\\spis_ko.dat").readAll();
    ASSERT_EQ(rek.size(), 40u);
    bool diakrytyki = false;
    for (std::size_t i = 0; i < rek.size(); ++i) {
        // IDs are stored as text and run 1..40 in file order.
        EXPECT_EQ(rek[i].id.get(), std::to_string(i + 1));
        EXPECT_FALSE(rek[i].nazwa1.empty());
        EXPECT_EQ(rek[i].data.get().size(), 10u); // dd.MM.yyyy
        EXPECT_EQ(rek[i].data.get()[2], '.');
        // umowa and every k flag must be 0 or 1.
        EXPECT_LE(rek[i].umowa, 1);
        for (auto f : rek[i].k)
            EXPECT_LE(f, 1);
        EXPECT_EQ(rek[i].z[19], 0);
        // ASSERT stops at the first nonzero reserve byte instead of reporting all of them.
        for (auto b : rek[i].rezerwa)
            ASSERT_EQ(b, 0);
        // diakrytyki becomes true once any byte of any text field of any customer is 0x80 or
        // above, that is, outside ASCII.
        for (std::size_t p = 0; p < rejestr::LICZBA_POL_TEKSTOWYCH; ++p)
            for (unsigned char c : rejestr::tekstPola(rek[i], p))
                diakrytyki = diakrytyki || c >= 0x80;
    }
    EXPECT_TRUE(diakrytyki);
    // A '-' at index 4 of the first contractor's date marks yyyy-MM-dd, where customers have '.'
    // at index 2.
    auto kh = platform::RecordFile<rejestr::Tkontrahent_rec>("t\\DANE\\1_kh.dat").read(0);
    EXPECT_EQ(kh.data.get()[4], '-'); // contractors are stamped year-month-day
}

TEST_F(TempDirTest, CategoryNamesStartFromTheDefaultsOfTheSettingsUnit)
{
    tools::generateTree("t", maly());
    auto kat = platform::RecordFile<common::Tkat_rec>("t\\ADMINI\\kategorie_ko.dat").read(0);
    EXPECT_EQ(kat.kategorie[0].get(), "stali klienci");
    EXPECT_EQ(kat.kategorie[19].get(), "nieznana");
    EXPECT_EQ(kat.grupy[19].get(), "nieznana");
}

TEST_F(TempDirTest, InvoicesHoldWhatThePaymentGridWorksOut)
{
    tools::generateTree("t", maly());
    auto faktury = platform::RecordFile<invoices::Tfaktura_rec>("t\\DANE\\1_dan.dat").readAll();
    // Customer 1 takes large_invoices, so there are 9 invoices.
    ASSERT_EQ(faktury.size(), 9u);
    for (const auto& rek : faktury) {
        invoices::FormularzFaktury f;
        invoices::PodstawDoFormatki(rek, f);
        EXPECT_EQ(f.Label17, "3");
        // instalments is 3, so row 4 must stay blank.
        EXPECT_EQ(f.tabela(invoices::kolData, 4), "");
        EXPECT_EQ(f.data.size(), 10u);
        // Enter on every row again changes nothing, and the three payments
        // add up to the invoice's amount.
        invoices::FormularzFaktury g = f;
        for (int w = 1; w <= 3; ++w)
            invoices::tabelaEnter(g, w);
        invoices::zamknijRejestrWplat(g);
        EXPECT_EQ(g.tabela, f.tabela);
        EXPECT_EQ(g.pozostalo, f.pozostalo);
        EXPECT_EQ(f.pozostalo, "           0.00");
        for (int w = 1; w <= 3; ++w) {
            // For every row, the minus difference must never be positive and the plus difference
            // never negative.
            EXPECT_LE(numbers::readNumber(f.tabela(invoices::kolRoznicaMinus, w)), 0.0);
            EXPECT_GE(numbers::readNumber(f.tabela(invoices::kolRoznicaPlus, w)), 0.0);
        }
    }
}

} // namespace
