#include "register/przepisanie.h"
#include "platform/io_error.h"
#include "platform/testing/temp_dir.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

using namespace rejestr;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

class Rekordy : public RodzajRejestru {
public:
    explicit Rekordy(std::size_t rozmiar) : rozmiar_(rozmiar) {}
    std::size_t rozmiarRekordu() const override { return rozmiar_; }
    NazwyPlikow nazwyPlikow(std::string_view) const override { return {"d.dat", "l.dat", "i.dat", "k.dat", "op", "f.dat"}; }
    void wpiszTekstWidoku(const std::byte*, int, TekstLinii&) const override {}

private:
    std::size_t rozmiar_;
};

constexpr std::size_t kRozmiar = 200;

// A file of records each filled with one letter: "abc" is three records.
std::string plik(std::string_view litery)
{
    std::string s;
    for (char c : litery)
        s.append(kRozmiar, c);
    return s;
}

class Przepisanie : public testing_support::TempDirTest {
protected:
    Przepisanie() : rodzaj(kRozmiar), r(rodzaj)
    {
        dir.mkdirs({"DANE"});
        r.katalog = dir.path();
        r.ustawNazwy(rodzaj.nazwyPlikow(""));
    }
    Rekordy rodzaj;
    Rejestr r;
};

} // namespace

TEST_F(Przepisanie, SequencesAndCopyBackDirections)
{
    struct Case {
        std::vector<std::uint32_t> kolejnosc;
        bool odKonca;
        const char* kopia;
        const char* dane;
    };
    const Case cases[] = {
        {{0, 1, 3, 4}, false, "abde", "abde"},       // deleting the third entry
        {{4, 2, 0, 1, 3}, false, "ecabd", "ecabd"},  // an ascending sort
        {{4, 2, 0, 1, 3}, true, "ecabd", "dbace"},   // descending: copied back from the end
        {{1}, true, "b", "b"},
    };
    for (const auto& c : cases) {
        writeBytes("DANE/d.dat", plik("abcde") + "xy"); // with a partial tail, never copied
        BlokadaDanych blokada(r.katalog);
        przepiszPrzezKopie(r, blokada, c.kolejnosc, c.odKonca);
        EXPECT_EQ(fileBytes("DANE/spis.bak"), plik(c.kopia)) << c.kopia;
        EXPECT_EQ(fileBytes("DANE/d.dat"), plik(c.dane)) << c.dane;
    }
}

TEST_F(Przepisanie, AFailureLeavesTheDataFileWhole)
{
    writeBytes("DANE/d.dat", plik("abc"));
    BlokadaDanych blokada(r.katalog);
    // A position beyond the file fails while the scratch file is written.
    EXPECT_THROW(przepiszPrzezKopie(r, blokada, {0, 9}, false), platform::IoError);
    EXPECT_EQ(fileBytes("DANE/d.dat"), plik("abc"));
    int pliki = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path() + "/DANE"))
        ++pliki;
    EXPECT_EQ(pliki, 3); // the data file, the lock file and the scratch file: no temporary left behind
}

TEST_F(Przepisanie, LargeFilesGoThroughManyBlocks)
{
    // 1678-byte records, more than a block of them, each stamped with its number.
    Rekordy adresowe(1678);
    Rejestr duzy(adresowe);
    duzy.katalog = dir.path();
    duzy.ustawNazwy(adresowe.nazwyPlikow(""));
    const std::uint32_t liczba = 1500;
    std::string bajty(std::size_t(liczba) * 1678, '\0');
    for (std::uint32_t i = 0; i < liczba; ++i)
        std::memcpy(&bajty[std::size_t(i) * 1678], &i, sizeof i);
    writeBytes("DANE/d.dat", bajty);
    // Runs of consecutive positions and scattered ones, one entry left out;
    // the last block is a partial one.
    std::vector<std::uint32_t> kolejnosc;
    for (std::uint32_t i = 0; i < liczba; ++i) {
        const std::uint32_t p = i < 900 ? i : 900 + (i - 900) * 7 % (liczba - 900);
        if (p != 700)
            kolejnosc.push_back(p);
    }
    auto numery = [](const std::string& wynik) {
        std::vector<std::uint32_t> n(wynik.size() / 1678);
        for (std::size_t k = 0; k < n.size(); ++k)
            std::memcpy(&n[k], &wynik[k * 1678], sizeof n[k]);
        return n;
    };
    for (bool odKonca : {false, true}) {
        writeBytes("DANE/d.dat", bajty);
        BlokadaDanych blokada(duzy.katalog);
        przepiszPrzezKopie(duzy, blokada, kolejnosc, odKonca);
        const std::string wynik = fileBytes("DANE/d.dat");
        ASSERT_EQ(wynik.size(), std::size_t(liczba - 1) * 1678);
        EXPECT_EQ(numery(fileBytes("DANE/spis.bak")), kolejnosc) << odKonca;
        std::vector<std::uint32_t> dane = numery(wynik);
        if (odKonca)
            std::reverse(dane.begin(), dane.end());
        EXPECT_EQ(dane, kolejnosc) << odKonca;
    }
}
