// Description files and the voivodeship list.
#include "register/kontrahent.h"
#include "register/opis.h"

#include "platform/io_error.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace rejestr;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

class OpisTest : public testing_support::TempDirTest {
protected:
    void SetUp() override { testing_support::makeDataTree(dir.path()); }
    // The name as the window builds it, and where it lies on disk.
    std::string nazwa(const std::string& id) const { return dir.path() + "\\OPISY\\opis_ko_" + id + ".dat"; }
    std::string naDysku(const std::string& id) const { return dir.path() + "/OPISY/opis_ko_" + id + ".dat"; }
};

} // namespace

TEST_F(OpisTest, SavedInWindows1250WithCrLf)
{
    zapiszOpis(nazwa("5"), {"Zażółć gęślą", "", "jaźń ŁÓDŹ"});
    EXPECT_EQ(fileBytes(naDysku("5")), "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9\r\n\r\nja\x9F\xF1 \xA3\xD3\x44\x8F\r\n");
    EXPECT_EQ(wczytajOpis(nazwa("5")), (std::vector<std::string>{"Zażółć gęślą", "", "jaźń ŁÓDŹ"}));
}

TEST_F(OpisTest, EmptyDescriptionIsAnEmptyFileReplacingTheOld)
{
    writeBytes(naDysku("7"), "stary opis\r\n");
    zapiszOpis(nazwa("7"), {});
    EXPECT_TRUE(std::filesystem::exists(naDysku("7")));
    EXPECT_EQ(fileBytes(naDysku("7")), "");
}

TEST_F(OpisTest, ReadsAnyLineEnd)
{
    writeBytes(naDysku("3"), "pierwsza\r\ndruga\ntrzecia\r\n\xB9");
    EXPECT_EQ(wczytajOpis(nazwa("3")), (std::vector<std::string>{"pierwsza", "druga", "trzecia", "ą"}));
}

TEST_F(OpisTest, MissingFileIsAnEmptyDescription)
{
    EXPECT_TRUE(wczytajOpis(nazwa("9")).empty());
    std::filesystem::create_directory(naDysku("8"));
    EXPECT_TRUE(wczytajOpis(nazwa("8")).empty()) << "a folder of that name is no description file";
}

TEST_F(OpisTest, SaveWithoutTheFolderFailsWithTheWindowText)
{
    std::filesystem::remove_all(dir.path() + "/OPISY");
    try {
        zapiszOpis(nazwa("1"), {"x"});
        FAIL() << "saved without its folder";
    } catch (const platform::IoError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + dir.path() + "/OPISY/opis_ko_1.dat\"");
    }
}

TEST(OpisTekst, MemoTextAndLines)
{
    struct Przypadek {
        std::string tekst;
        std::vector<std::string> linie;
    };
    const Przypadek przypadki[] = {
        {"", {}},
        {"jedna\n", {"jedna"}},
        {"a\nb\n", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"\n\nc\n", {"", "", "c"}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(linieOpisu(p.tekst), p.linie) << p.tekst;
        EXPECT_EQ(tekstOpisu(p.linie), p.tekst);
    }
    // The last line typed without Enter is a line all the same.
    EXPECT_EQ(linieOpisu("a\nb"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(linieOpisu("jedna"), std::vector<std::string>{"jedna"});
}

TEST(Wojewodztwa, SixteenInPolishOrder)
{
    const std::vector<std::string> oczekiwane{
        "dolnośląskie", "kujawsko-pomorskie", "lubelskie",      "lubuskie",
        "łódzkie",      "małopolskie",        "mazowieckie",    "opolskie",
        "podkarpackie", "podlaskie",          "pomorskie",      "śląskie",
        "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie", "zachodniopomorskie",
    };
    EXPECT_EQ(wojewodztwaPosortowane(), oczekiwane);
}

TEST(Wojewodztwa, TargetFields)
{
    EXPECT_STREQ(pola_tekstowe[poleWojewodztwa(CelWojewodztwa::siedziba)].nazwa, "wojewodztwo");
    EXPECT_STREQ(pola_tekstowe[poleWojewodztwa(CelWojewodztwa::korespondencja)].nazwa, "wojewodztwok");
    EXPECT_STREQ(pola_tekstowe[poleWojewodztwa(CelWojewodztwa::osoba)].nazwa, "wojewodztwoo");
}
