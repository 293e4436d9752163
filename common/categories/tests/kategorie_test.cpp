/*
 * Tests the category file functions directly on disk, using the current directory as the folder.
 * The cases are: the default file byte for byte, cutting to 15 characters while keeping leftover
 * bytes, a folder standing where the file should be, and a short file. Each test starts with
 * kat_plik set, kat_dane zeroed and ADMINI created.
 */
#include "common/categories/kategorie.h"

#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

class Kategorie : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        resetKategorie();
        kat_plik = "kategorie_ko.dat";
        dir.mkdirs({"ADMINI"});
    }
    void TearDown() override { resetKategorie(); }
    std::string cwd() const { return platform::currentDir(); }
};

std::string slot(const std::string& cp, std::string tail = {})
{
    // A slot: the length byte, the characters, an optional tail of leftover bytes, then zeros up
    // to 16.
    std::string s(1, static_cast<char>(cp.size()));
    s += cp;
    s += tail;
    s.resize(16, '\0');
    return s;
}

} // namespace

TEST_F(Kategorie, NewFileHoldsNieznana40TimesByteForByte)
{
    UtworzKategorieJesliBrak(cwd());
    std::string expected;
    for (int i = 0; i < 40; ++i)
        expected += slot("nieznana");
    EXPECT_EQ(fileBytes("ADMINI/kategorie_ko.dat"), expected);
    CzytajKategorie(cwd());
    EXPECT_EQ(kat_dane.kategorie[0].get(), "nieznana");
    EXPECT_EQ(kat_dane.grupy[19].get(), "nieznana");
}

TEST_F(Kategorie, SaveCutsNamesTo15CharactersAndKeepsOtherBytesOfTheRecord)
{
    // An earlier, longer name left its tail in the record.
    std::string old;
    // Each old name fills all 15 characters, so any shorter name saved later leaves part of it
    // visible.
    for (int i = 0; i < 40; ++i)
        old += slot("abcdefghijklmno");
    writeBytes("ADMINI/kategorie_ko.dat", old);
    // The file already exists, so nothing is created and the read takes the old names.
    UtworzKategorieJesliBrak(cwd());
    CzytajKategorie(cwd());

    NazwyKategorii kat, gr;
    for (int i = 0; i < 20; ++i) {
        kat[i] = "K" + std::to_string(i + 1);
        gr[i] = "G" + std::to_string(i + 1);
    }
    // Sixteen characters are cut to fifteen; the expected slot gives their bytes in the file's
    // single-byte encoding.
    kat[0] = "ŁódźŁódźŁódźŁódź"; // 16 characters, 16 bytes on disk
    kat[1] = "";
    gr[19] = std::string(20, 'z');
    ZapiszKategorie(cwd(), kat, gr);

    std::string bytes = fileBytes("ADMINI/kategorie_ko.dat");
    ASSERT_EQ(bytes.size(), 640u);
    EXPECT_EQ(bytes.substr(0, 16), slot("\xA3\xF3\x64\x9F\xA3\xF3\x64\x9F\xA3\xF3\x64\x9F\xA3\xF3\x64"));
    // An empty name gets a length byte of 0, and the old 15 letters stay behind it.
    EXPECT_EQ(bytes.substr(16, 16), std::string("\0abcdefghijklmno", 16));
    // "K3" overwrites only the first two letters.
    EXPECT_EQ(bytes.substr(32, 16), std::string("\x02K3cdefghijklmno", 16));
    EXPECT_EQ(bytes.substr(320, 16), std::string("\x02G1cdefghijklmno", 16));
    // Twenty z's cut to fifteen fill the whole slot, so no old byte is left.
    EXPECT_EQ(bytes.substr(624, 16), slot(std::string(15, 'z')));

    // Reading back after a reset shows the cut names come from the file, not from memory.
    resetKategorie();
    kat_plik = "kategorie_ko.dat";
    CzytajKategorie(cwd());
    EXPECT_EQ(kat_dane.kategorie[0].get(), "ŁódźŁódźŁódźŁód");
    EXPECT_EQ(kat_dane.kategorie[1].get(), "");
}

TEST_F(Kategorie, FolderNamedLikeTheFileCountsAsPresent)
{
    // A directory in the file's place counts as present, so nothing is created; reading it then
    // throws IoError.
    dir.mkdirs({"ADMINI/kategorie_ko.dat"});
    EXPECT_NO_THROW(UtworzKategorieJesliBrak(cwd()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/ADMINI/kategorie_ko.dat"));
    EXPECT_THROW(CzytajKategorie(cwd()), platform::IoError);
}

TEST_F(Kategorie, ShortFileIsAnErrorAndLeavesTheCopyAlone)
{
    // 639 bytes, one short of a whole record.
    writeBytes("ADMINI/kategorie_ko.dat", std::string(639, '\x01'));
    kat_dane = NoweKategorie();
    UtworzKategorieJesliBrak(cwd());
    try {
        CzytajKategorie(cwd());
        FAIL();
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    // The failed read leaves the earlier copy in kat_dane untouched.
    EXPECT_EQ(kat_dane.grupy[19].get(), "nieznana");
}
