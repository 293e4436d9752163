// The buyer from the contractor register's data file: the list lines, the
// buyer a line names, and the file left exactly as it was.
#include "invoices/nabywca.h"

#include "platform/cp1250.h"
#include "platform/io_error.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace invoices {
namespace {

using rejestr::Tkontrahent_rec;

Tkontrahent_rec kontrahent(const std::string& nazwa1, const std::string& nazwa2, const std::string& adres,
                           const std::string& miejscowosc, const std::string& id = "5")
{
    Tkontrahent_rec k;
    std::memset(&k, 0, sizeof k);
    k.id.set(id);
    k.numer.set("K-5");
    k.nazwa1.set(nazwa1);
    k.nazwa2.set(nazwa2);
    k.adres.set(adres);
    k.miejscowosc.set(miejscowosc);
    k.wojewodztwo.set("mazowieckie");
    k.telefon.set("48 360 00 00");
    return k;
}

std::string razy(const std::string& s, int n)
{
    std::string wynik;
    for (int i = 0; i < n; ++i)
        wynik += s;
    return wynik;
}

// The line the list shows for a name at a position, as stored bytes.
std::string linia(const std::string& nazwaUtf8, int pozycja)
{
    std::string l = platform::utf8ToCp1250(nazwaUtf8);
    l.resize(100, ' ');
    l += std::to_string(pozycja);
    l.resize(120, ' ');
    return l;
}

class Nabywcy : public testing_support::TempDirTest {
protected:
    void SetUp() override { testing_support::makeDataTree(dir.path()); }
    const std::string plik = "DANE\\17_kh.dat";
    const std::string linuxowy = "DANE/17_kh.dat";
    void zapisz(const std::vector<Tkontrahent_rec>& rekordy)
    {
        platform::RecordFile<Tkontrahent_rec>(plik).create(rekordy);
    }
};

TEST(PlikKontrahentow, OnlyAnIdOfDigitsOrNoneNamesAFile)
{
    EXPECT_EQ(plikKontrahentow("/d", "17"), "/d\\DANE\\17_kh.dat");
    EXPECT_EQ(plikKontrahentow("/d", ""), "/d\\DANE\\_kh.dat");
    for (const char* id : {"1a", "..\\x", "-5", " 17", "17/"})
        EXPECT_EQ(plikKontrahentow("/d", id), std::nullopt) << id;
}

TEST_F(Nabywcy, OneLinePerRecordInFileOrderWithItsNumberFromColumn101)
{
    const std::string dlugaNazwa = razy("Ż", 60);
    zapisz({kontrahent("Hurtownia Zorza", "sp. z o.o.", "Polna 3", "Radom", "12"),
            kontrahent(dlugaNazwa, "", "", "", "3"), kontrahent("", "", "", "", ""),
            kontrahent("Łódzka Spółdzielnia", "", "Piotrkowska 1", "Łódź", "7")});
    // A partial record at the end of the file is never read.
    platform::appendTo(plik, "xyz", 3);

    const ListaKontrahentow lista = listaKontrahentow(plik);
    const rejestr::LinieListy& l = lista.linie;
    EXPECT_EQ(lista.id, (std::vector<std::string>{"12", "3", "", "7"}));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l.linia(0), linia("Hurtownia Zorza", 1));
    EXPECT_EQ(l.linia(1), linia(dlugaNazwa, 2)); // the whole name, columns 1 to 60
    EXPECT_EQ(l.linia(2), linia("", 3));
    EXPECT_EQ(l.linia(3), linia("Łódzka Spółdzielnia", 4));
}

TEST_F(Nabywcy, AnEmptyFileListsNothing)
{
    zapisz({});
    EXPECT_TRUE(listaKontrahentow(plik).linie.empty());
    EXPECT_TRUE(listaKontrahentow(plik).id.empty());
}

TEST_F(Nabywcy, AMissingFileIsTheInputOutputError)
{
    try {
        listaKontrahentow(plik);
        FAIL() << "no error";
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "File not found");
    }
}

TEST_F(Nabywcy, TheBuyerIsTheNamesAndTheAddressWithTheTown)
{
    const struct {
        Tkontrahent_rec k;
        Nabywca oczekiwany;
    } przypadki[] = {
        {kontrahent("Hurtownia Zorza", "sp. z o.o.", "Polna 3", "Radom"),
         {"Hurtownia Zorza", "sp. z o.o.", "Polna 3 Radom"}},
        // the record the contractor register creates for a new customer
        {kontrahent("", "", "", ""), {"", "", " "}},
        // 40 + 1 + 40 characters, all of them
        {kontrahent("A", "B", std::string(40, 'a'), razy("ó", 40)), {"A", "B", std::string(40, 'a') + " " + razy("ó", 40)}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(nabywca(p.k), p.oczekiwany);
}

TEST_F(Nabywcy, AChoiceReadsTheNamedRecordAgainAndLeavesTheFileAsItWas)
{
    zapisz({kontrahent("Alfa", "", "Długa 1", "Kraków", "1"), kontrahent("Beta", "S.A.", "Polna 3", "Radom", "2")});
    const std::string przed = testing_support::fileBytes(linuxowy);
    const ListaKontrahentow l = listaKontrahentow(plik);

    EXPECT_EQ(nabywcaZLinii(plik, l.linie.linia(1), l.id[1]), (Nabywca{"Beta", "S.A.", "Polna 3 Radom"}));
    // Changed in between (a sort in the contractor register): the record now
    // at that number is another contractor's, and nothing is taken.
    zapisz({kontrahent("Beta", "S.A.", "Polna 3", "Radom", "2"), kontrahent("Alfa", "", "Długa 1", "Kraków", "1")});
    EXPECT_EQ(nabywcaZLinii(plik, l.linie.linia(1), l.id[1]), std::nullopt);
    // Edited in place, the same contractor: its data as it is now.
    zapisz({kontrahent("Alfa", "", "Długa 1", "Kraków", "1"), kontrahent("Beta", "S.A.", "Leśna 9", "Radom", "2")});
    EXPECT_EQ(nabywcaZLinii(plik, l.linie.linia(1), l.id[1]), (Nabywca{"Beta", "S.A.", "Leśna 9 Radom"}));
    zapisz({kontrahent("Alfa", "", "Długa 1", "Kraków", "1"), kontrahent("Beta", "S.A.", "Polna 3", "Radom", "2")});
    EXPECT_EQ(testing_support::fileBytes(linuxowy), przed);
}

TEST_F(Nabywcy, ANumberNoLongerInTheFileOrNoNumberIsAReadError)
{
    zapisz({kontrahent("Alfa", "", "", ""), kontrahent("Beta", "", "", "")});
    const rejestr::LinieListy l = listaKontrahentow(plik).linie;
    zapisz({kontrahent("Alfa", "", "", "")});
    for (const std::string& zla : {std::string(l.linia(1)), linia("Alfa", 0), std::string(120, ' ')}) {
        try {
            nabywcaZLinii(plik, zla, "5");
            FAIL() << "no error";
        } catch (const platform::IoError& e) {
            EXPECT_STREQ(e.what(), "Read beyond end of file");
        }
    }
}

} // namespace
} // namespace invoices
