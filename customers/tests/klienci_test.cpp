#include "customers/klienci.h"

#include "register/przepisanie.h"
#include "register/tests/wspolne_id.h"
#include "register/wydruki.h"
#include "register/zapis.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace klienci;
using testing_support::fileBytes;
using testing_support::writeBytes;

TEST(Klienci, TheCustomerIdThatAFileNameCarries)
{
    struct Case {
        const char* nazwa;
        std::optional<std::int64_t> id;
    };
    const Case cases[] = {
        {"12_dan.dat", 12},
        {"12_lis.dat", 12},
        {"12_id.dat", 12},
        {"12_def.dat", 12},
        {"12_fon.dat", 12},
        {"12_kh.dat", 12},
        {"12_kh_id.dat", 12},
        {"12_kh_kat.dat", 12},
        {"12_opis_ko_345.dat", 12},  // an invoice's description: its invoice ID is not a customer's
        {"12_kh_op_678.dat", 12},    // a contractor's description
        {"opis_ko_31.dat", 31},      // the customer's own description
        {"OPIS_KO_31.DAT", 31},
        {"0042_dan.dat", 42},
        {"2147483647_dan.dat", 2147483647},
        {"2147483648_dan.dat", std::nullopt},  // no counter hands it out
        {"12345678901_dan.dat", std::nullopt},
        {"spis_ko.dat", std::nullopt},
        {"id_ko.dat", std::nullopt},
        {"wpis_fa.dat", std::nullopt},
        {"opis_ko_x1.dat", std::nullopt},
        {"opis_ko_.dat", std::nullopt},
        {"opis_kh_31.dat", std::nullopt},
        {"_12.dat", std::nullopt},
        {"12.dat", std::nullopt},
        {"1a_dan.dat", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idWNazwiePliku(c.nazwa), c.id) << c.nazwa;
}

namespace {

std::string rekord(const std::string& id)
{
    rejestr::Tkontrahent_rec r{};
    r.id.set(id);
    return {reinterpret_cast<const char*>(&r), sizeof r};
}

std::int32_t licznik(const std::string& bajty)
{
    std::int32_t v = 0;
    std::memcpy(&v, bajty.data(), std::min<std::size_t>(bajty.size(), 4));
    return v;
}

class KlienciNowyId : public testing_support::TempDirTest {
protected:
    KlienciNowyId() { testing_support::makeDataTree(dir.path()); }
    // "Dodaj pozycję" and the save, through the core: the ID shown and the ID saved.
    std::pair<std::string, std::string> dodaj()
    {
        rejestr::Rejestr r(rodzaj);
        r.katalog = dir.path();
        r.ustawNazwy(rodzaj.nazwyPlikow({}));
        rejestr::LinieListy linie;
        r.budujListe(linie, nullptr);
        rejestr::czytajLicznik(r);
        r.licznik_id = rejestr::idNowegoWpisu(r);
        const std::string pokazany = std::to_string(r.licznik_id);
        r.rekordJako<rejestr::Tkontrahent_rec>().id.set(pokazany);
        rejestr::zapiszNowyWpis(r);
        return {pokazany, rejestr::naglowek(r.rekord.data()).id.get()};
    }
    const RejestrKlientow rodzaj;
};

} // namespace

TEST_F(KlienciNowyId, ANewCustomerTakesNoIdThatStillNamesAFileOfTheTree)
{
    // Customers 1 to 3 in the data file; the highest, 9, was deleted and
    // the counter lost, but its invoices, contractors and description stay.
    struct Case {
        const char* opis;
        const char* plik; // under the tree
        const char* id;
    };
    const Case cases[] = {
        {"nothing but the data file", nullptr, "4"},
        {"invoices of a deleted customer", "DANE/9_dan.dat", "10"},
        {"its invoice counter", "ADMINI/11_id.dat", "12"},
        {"its contractor counter", "ADMINI/12_kh_id.dat", "13"},
        {"its list font", "FONT/13_kh_fon.dat", "14"},
        {"a deleted customer's description", "OPISY/opis_ko_20.dat", "21"},
        {"an invoice description: the customer's ID counts", "OPISY/5_opis_ko_900.dat", "21"},
        {"a file of the bin named after a customer", "KOSZ/30_dan.dat", "31"},
        {"a name of no customer", "DANE/spis_ko_777.dat", "31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        writeBytes("DANE/spis_ko.dat", rekord("1") + rekord("2") + rekord("3"));
        writeBytes("ADMINI/id_ko.dat", "");
        if (c.plik)
            writeBytes(c.plik, "x");
        const auto [pokazany, zapisany] = dodaj();
        EXPECT_EQ(pokazany, c.id);
        EXPECT_EQ(zapisany, c.id);
        EXPECT_EQ(licznik(fileBytes("ADMINI/id_ko.dat")), std::stoi(c.id) + 1);
    }
}

// Customers sharing an ID, as an old or copied tree may hold them: the list
// printouts print the customer the list shows, not the other of its ID that
// another instance's sort put in its place.
TEST_F(KlienciNowyId, TheListPrintoutsPrintTheListedCustomerWhoseIdAnotherShares)
{
    const auto teksty = rejestr::testy::wydrukiAdresoweWspolnegoId(rodzaj, dir.path(), "", rejestr::WydrukiAdresowe());
    ASSERT_FALSE(teksty.empty());
    EXPECT_TRUE(rejestr::testy::drukuje(teksty, "Iks"));
    EXPECT_FALSE(rejestr::testy::drukuje(teksty, "Igrek"));
}
