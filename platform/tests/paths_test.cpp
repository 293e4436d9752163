/*
 * Tests the path layer, which matches backslash-separated names to the real spelling on disk
 * without regard to case, against a temporary folder that the TempDirTest fixture provides as
 * `dir`. Each test starts with `dir` as the current directory, as the relative names and the
 * start-folder test show. The tests cover resolving names, choosing between two spellings, the two
 * existence checks, changing the current directory, a remembered start folder that stays the base
 * for relative names, and comparing folders by identity.
 */
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;

// Adds nothing to the fixture: every test uses the inherited `dir`.
class Paths : public testing_support::TempDirTest {};

TEST_F(Paths, ComponentsMatchWithoutRegardToCase)
{
    dir.mkdirs({"ADMINI", "FONT"});
    testing_support::writeBytes("ADMINI/Firma.dat", "x");
    // Each component is matched in turn, and the result uses forward slashes and the disk's
    // spelling, so "\\Admini\\firma.DAT" comes back as "/ADMINI/Firma.dat".
    EXPECT_EQ(resolvePath(dir.path() + "\\Admini\\firma.DAT"), dir.path() + "/ADMINI/Firma.dat");
    // The relative name starts in the current directory, and "font" still takes the disk's
    // spelling "FONT" even though the file under it is missing.
    EXPECT_EQ(resolvePath("font\\x.dat"), dir.path() + "/FONT/x.dat"); // missing file kept as written
    EXPECT_EQ(resolvePath(dir.path() + "\\admini"), dir.path() + "/ADMINI");
    EXPECT_EQ(resolvePath("\\"), "/"); // an empty folder: the root
}

TEST_F(Paths, TwoSpellingsSideBySidePreferExactThenSorted)
{
    // Both spellings can only exist side by side on a case-sensitive file system.
    dir.mkdirs({"Admini", "ADMINI"});
    EXPECT_EQ(resolvePath(dir.path() + "\\Admini\\siec.dat"), dir.path() + "/Admini/siec.dat");
    EXPECT_EQ(resolvePath(dir.path() + "\\ADMINI\\siec.dat"), dir.path() + "/ADMINI/siec.dat");
    // With no exact match, the first name in byte order wins, and 'D' sorts before 'd'.
    EXPECT_EQ(resolvePath(dir.path() + "\\admini\\siec.dat"), dir.path() + "/ADMINI/siec.dat"); // "ADMINI" < "Admini"
}

TEST_F(Paths, PolishNamesFoldToo)
{
    dir.mkdirs({"ŁÓDŹ"});
    // Folding covers UTF-8 letters beyond ASCII, not just A to Z.
    EXPECT_EQ(resolvePath("łódź"), dir.path() + "/ŁÓDŹ");
}

TEST_F(Paths, TwoExistenceTests)
{
    // "ADMINI/firma.dat" is made as a folder, so the same name refers to a directory rather than a
    // file.
    dir.mkdirs({"DANE", "ADMINI/firma.dat"});
    testing_support::writeBytes("DANE/a.dat", "");
    EXPECT_TRUE(fileExists("dane\\A.DAT"));
    EXPECT_FALSE(fileExists("ADMINI\\firma.dat"));  // a folder counts as missing
    EXPECT_TRUE(entryExists("ADMINI\\firma.dat"));  // but it is a directory entry
    EXPECT_FALSE(entryExists("ADMINI\\brak.dat"));
}

TEST_F(Paths, CurrentDirectory)
{
    dir.mkdirs({"Sub"});
    // setCurrentDir resolves its argument like resolvePath, and currentDir reports the disk's
    // spelling.
    setCurrentDir("sub");
    EXPECT_EQ(currentDir(), dir.path() + "/Sub");
    try {
        setCurrentDir("\\nowhere\\at\\all");
        // Reached only if no exception was thrown.
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Path not found");
    }
}

// Once a start has remembered it, the start folder is the base of every
// relative name, wherever the current directory goes afterwards.
TEST_F(Paths, RelativeNamesStartInTheStartFolderWhereverTheCurrentDirectoryGoes)
{
    dir.mkdirs({"FONT", "Inny"});
    // Checked before rememberStartFolder runs.
    EXPECT_EQ(startFolder(), dir.path()) << "none remembered: the current directory";
    rememberStartFolder();
    setCurrentDir("Inny");
    EXPECT_EQ(startFolder(), dir.path());
    // "font" is found under `dir`, not under the current folder "Inny".
    EXPECT_EQ(resolvePath("font\\f.dat"), dir.path() + "/FONT/f.dat");
    EXPECT_TRUE(directoryExists("FONT"));
    forgetStartFolder();
    EXPECT_EQ(startFolder(), dir.path() + "/Inny");
    // "Inny" has no FONT, so the rest of the name stays as written.
    EXPECT_EQ(resolvePath("font\\f.dat"), dir.path() + "/Inny/font/f.dat");
}

TEST_F(Paths, SameDirectoryComparesFoldersNotTexts)
{
    dir.mkdirs({"Drzewo/ADMINI", "Kopia"});
    testing_support::writeBytes("plik", "x");
    // The link gives a second name for the same folder, so `sameDirectory` cannot rely on
    // comparing texts.
    std::filesystem::create_directory_symlink(dir.path() + "/Drzewo", dir.path() + "/lacze");
    const std::string d = dir.path() + "/Drzewo";
    struct Case {
        std::string a, b;
        bool same;
    };
    const Case cases[] = {
        {d, d, true},
        {d, d + "/", true},
        {d, dir.path() + "/lacze", true},
        {d, dir.path() + "\\drzewo", true},
        {d, "Drzewo", true},                   // relative to the current directory
        {d, d + "/ADMINI/..", true},
        {d, dir.path() + "/Kopia", false},
        {d, "C:\\TAMSEL", false},
        {d, "", false},
        {d, dir.path() + "/nie_ma", false},
        {dir.path() + "/plik", dir.path() + "/plik", false}, // not folders
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameDirectory(c.a, c.b), c.same) << c.a << " / " << c.b;
        // Each pair is checked in both orders, so the comparison must be symmetric.
        EXPECT_EQ(sameDirectory(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}
