#include "common/network/siec.h"

#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

class Siec : public testing_support::TempDirTest {};

std::string pole200(const std::string& text)
{
    std::string b(1, static_cast<char>(text.size()));
    b += text;
    b.resize(201, '\0');
    return b;
}

void expectIoError(const std::function<void()>& op, const char* text)
{
    try {
        op();
        FAIL() << "no IoError, expected " << text;
    } catch (const platform::IoError& e) {
        EXPECT_STREQ(e.what(), text);
    }
}

Tsiec_rec sieciowy()
{
    Tsiec_rec r{};
    r.tryb_sieci = 2;
    r.folder_lokalny.set("/lokalny");
    r.folder_serwera.set("/serwer");
    return r;
}

std::string bajty(const Tsiec_rec& r)
{
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

} // namespace

TEST_F(Siec, NewSettingIsLocalModeWithTheCurrentDirectoryByteForByte)
{
    dir.mkdirs({"ADMINI"}); // "\Admini\" finds it whatever its case
    std::string cwd = platform::currentDir();
    ASSERT_LT(cwd.size(), 200u);
    EXPECT_EQ(FolderDanych(), cwd);
    EXPECT_EQ(fileBytes("ADMINI/siec.dat"), "\x01" + pole200(cwd) + std::string(201, '\0'));
}

TEST_F(Siec, ExistingSettingIsReadNotRewritten)
{
    dir.mkdirs({"Admini"});
    std::string bytes = bajty(sieciowy());
    writeBytes("Admini/siec.dat", bytes);
    EXPECT_EQ(FolderDanych(), "/serwer");
    EXPECT_EQ(fileBytes("Admini/siec.dat"), bytes);
}

TEST_F(Siec, NetworkRule)
{
    struct Case {
        int tryb;
        const char* serwer;
        const char* folder;
    };
    // Neither "/lokalny" nor "/biezacy" exists: the local folder does not
    // name the start folder.
    const Case cases[] = {
        {1, "/serwer", "/biezacy"},
        {2, "/serwer", "/serwer"},
        {2, "", ""}, // names then start at the root
        {0, "/serwer", "/biezacy"},
        {3, "/serwer", "/biezacy"},
        {255, "/serwer", "/biezacy"},
    };
    for (const Case& c : cases) {
        Tsiec_rec r{};
        r.tryb_sieci = static_cast<std::uint8_t>(c.tryb);
        r.folder_lokalny.set("/lokalny");
        r.folder_serwera.set(c.serwer);
        EXPECT_EQ(FolderDanych(r, "/biezacy"), c.folder) << "mode " << c.tryb;
    }
}

// A tree copied or moved since it was first used, or copied from Windows,
// keeps the old folder in its setting; its tool windows work in the start
// folder, and the file is not rewritten. A folder named otherwise but the
// same folder (a symbolic link) keeps the stored name.
TEST_F(Siec, LocalModeWorksInTheStartFolderUnlessTheStoredFolderIsTheSame)
{
    dir.mkdirs({"oryginal/Admini", "kopia/Admini", "inny"});
    const std::string oryginal = dir.path() + "/oryginal", kopia = dir.path() + "/kopia";
    std::filesystem::create_directory_symlink(kopia, dir.path() + "/dowiazanie");
    struct Case {
        const char* opis;
        std::string lokalny;
        std::string folder;
    };
    const Case cases[] = {
        {"copied on Linux", oryginal, kopia},
        {"copied from Windows", "C:\\TAMSEL", kopia},
        {"a Windows folder from the root", "\\TAMSEL\\DANE", kopia},
        {"another existing folder", dir.path() + "/inny", kopia},
        {"a relative name", ".", kopia},
        {"empty", "", kopia},
        {"the same folder", kopia, kopia},
        {"the same folder with a trailing slash", kopia + "/", kopia + "/"},
        {"the same folder through a link", dir.path() + "/dowiazanie", dir.path() + "/dowiazanie"},
        {"the same folder spelt \\", "\\" + kopia.substr(1), "\\" + kopia.substr(1)},
    };
    platform::setCurrentDir(kopia);
    for (const Case& c : cases) {
        Tsiec_rec r{};
        r.tryb_sieci = TRYB_LOKALNY;
        r.folder_lokalny.set(c.lokalny);
        r.folder_serwera.set(oryginal);
        writeBytes(kopia + "/Admini/siec.dat", bajty(r));
        EXPECT_EQ(FolderDanych(), c.folder) << c.opis;
        EXPECT_EQ(fileBytes(kopia + "/Admini/siec.dat"), bajty(r)) << c.opis << ": not rewritten";
    }
    EXPECT_FALSE(platform::entryExists(oryginal + "/Admini/siec.dat"));
}

// A start folder holding characters outside Windows-1250 is stored with "?"
// in their place: the stored text names no folder, and the start folder is
// the data folder at this start and every later one.
TEST_F(Siec, StartFolderOutsideWindows1250)
{
    dir.mkdirs({"biuro_日本/Admini"});
    platform::setCurrentDir(dir.path() + "/biuro_日本");
    const std::string cwd = platform::currentDir();
    for (int start = 0; start < 2; ++start)
        EXPECT_EQ(FolderDanych(), cwd) << "start " << start;
    EXPECT_NE(fileBytes("Admini/siec.dat").find("biuro_??"), std::string::npos);
}

TEST_F(Siec, CurrentDirectoryLongerThan200CharactersIsCut)
{
    std::string sub;
    while (platform::currentDir().size() + sub.size() <= 230)
        sub += "/katalog_bardzo_dlugi";
    std::filesystem::create_directories(dir.path() + sub + "/Admini");
    platform::setCurrentDir(dir.path() + sub);
    std::string cwd = platform::currentDir();
    ASSERT_GT(cwd.size(), 200u);
    std::string cut = cwd.substr(0, 200);
    // Stored cut, and the cut text names no folder of this tree: every start
    // works in the start folder.
    EXPECT_EQ(FolderDanych(), cwd);
    EXPECT_EQ(FolderDanych(), cwd);
    std::string bytes = fileBytes("Admini/siec.dat");
    ASSERT_EQ(bytes.size(), 403u);
    EXPECT_EQ(bytes.substr(1, 201), pole200(cut));
}

TEST_F(Siec, SwitchBackToLocalKeepsBothFolders)
{
    dir.mkdirs({"Admini"});
    Tsiec_rec r = sieciowy();
    writeBytes("Admini/siec.dat", bajty(r));
    Tsiec_rec read = CzytajSiec(platform::currentDir());
    PrzelaczNaTrybLokalny(platform::currentDir(), read);
    r.tryb_sieci = 1;
    EXPECT_EQ(fileBytes("Admini/siec.dat"), bajty(r));
    EXPECT_EQ(FolderDanych(), platform::currentDir()) << "\"/lokalny\" is not this folder";
}

TEST_F(Siec, Failures)
{
    // No folder is ever created.
    expectIoError([] { FolderDanych(); }, "Path not found");
    // A folder named like the file counts as missing: the creation fails on it.
    dir.mkdirs({"Admini/siec.dat"});
    expectIoError([] { FolderDanych(); }, "File access denied");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/Admini/siec.dat"));
    std::filesystem::remove(dir.path() + "/Admini/siec.dat");
    // A short file is not recreated.
    writeBytes("Admini/siec.dat", std::string(402, '\x01'));
    expectIoError([] { FolderDanych(); }, "Read beyond end of file");
    EXPECT_EQ(fileBytes("Admini/siec.dat").size(), 402u);
}

TEST_F(Siec, CurrentDirectoryRuleNeitherReadsNorCreatesTheSetting)
{
    dir.mkdirs({"ADMINI"});
    EXPECT_EQ(FolderDanych(RegulaFolderu::biezacy), platform::currentDir());
    EXPECT_FALSE(platform::entryExists("ADMINI/siec.dat"));
    writeBytes("ADMINI/siec.dat", bajty(sieciowy()));
    EXPECT_EQ(FolderDanych(RegulaFolderu::biezacy), platform::currentDir());
    EXPECT_EQ(FolderDanych(RegulaFolderu::siec), "/serwer");
}
