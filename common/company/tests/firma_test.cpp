/*
 * Tests the company file functions directly, with the temporary directory as the folder argument
 * through cwd(). The tests cover creating the file, keeping an existing one, the zero-filled save
 * with its 50-character cut, and a folder that has the file's name. They also check the two read
 * errors, each by its message.
 */
#include "common/company/firma.h"

#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

class Firma : public testing_support::TempDirTest {};

std::string cwd()
{
    return platform::currentDir();
}

} // namespace

TEST_F(Firma, NewFileIs306ZeroBytesAndAnExistingOneIsKept)
{
    // The folder is made as "Admini" while the code builds "ADMINI", and the test expects that
    // same file to be found.
    dir.mkdirs({"Admini"});
    UtworzFirmeJesliBrak(cwd());
    EXPECT_EQ(fileBytes("Admini/firma.dat"), std::string(306, '\0'));
    EXPECT_EQ(LinieZRekordu(CzytajFirme(cwd())), LinieFirmy{});

    writeBytes("Admini/firma.dat", std::string(306, '\x02'));
    UtworzFirmeJesliBrak(cwd());
    EXPECT_EQ(fileBytes("Admini/firma.dat"), std::string(306, '\x02'));
}

TEST_F(Firma, SaveWritesZeroFilledRecordWithLinesCutTo50Characters)
{
    dir.mkdirs({"ADMINI"});
    // Filling the old file with 0x7f shows that the save rewrites the whole record, not just the
    // line bytes.
    writeBytes("ADMINI/firma.dat", std::string(306, '\x7f')); // old tails must not survive
    std::string zet50;
    for (int i = 0; i < 50; ++i)
        zet50 += "ż";
    // The second line is 53 characters and the fifth is 60; both must come out at 50.
    LinieFirmy linie = {"Biuro Rachunkowe", zet50 + "ąąą", "", "NIP 123", std::string(60, 'x'), "Konto"};
    ZapiszFirme(cwd(), linie);

    std::string expected(306, '\0');
    auto put = [&](int line, const std::string& cp) {
        expected[51 * line] = static_cast<char>(cp.size());
        expected.replace(51 * line + 1, cp.size(), cp);
    };
    put(0, "Biuro Rachunkowe");
    put(1, std::string(50, '\xBF')); // "ż" in Windows-1250, cut in characters
    put(3, "NIP 123");
    put(4, std::string(50, 'x'));
    put(5, "Konto");
    EXPECT_EQ(fileBytes("ADMINI/firma.dat"), expected);

    LinieFirmy back = LinieZRekordu(CzytajFirme(cwd()));
    // Reading back gives the 50 "ż" again in UTF-8, so the conversion survives the round trip.
    EXPECT_EQ(back[1], zet50);
    EXPECT_EQ(back[4], std::string(50, 'x'));
    EXPECT_EQ(back[5], "Konto");
}

TEST_F(Firma, FolderNamedLikeTheFileCountsAsPresent)
{
    dir.mkdirs({"ADMINI/firma.dat"});
    EXPECT_NO_THROW(UtworzFirmeJesliBrak(cwd()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/ADMINI/firma.dat"));
    // Creating leaves the folder alone, but reading it is an IoError.
    EXPECT_THROW(CzytajFirme(cwd()), platform::IoError);
}

TEST_F(Firma, ShortFileAndMissingFolder)
{
    try {
        // Without ADMINI even creating fails, with "Path not found".
        UtworzFirmeJesliBrak(cwd());
        FAIL();
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
    }
    dir.mkdirs({"ADMINI"});
    writeBytes("ADMINI/firma.dat", std::string(305, '\0'));
    // The 305-byte file is kept because its name exists; only the read then fails, being one byte
    // short.
    UtworzFirmeJesliBrak(cwd());
    try {
        CzytajFirme(cwd());
        FAIL();
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
}
