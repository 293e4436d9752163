#include "platform/files.h"
#include "platform/record_file.h"
#include "platform/short_string.h"
#include "platform/testing/temp_dir.h"

#include <filesystem>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

#pragma pack(push, 1)
struct Rec {
    std::int32_t id;
    ShortString<5> name;
    double value;
};
#pragma pack(pop)
static_assert(sizeof(Rec) == 18);
static_assert(offsetof(Rec, name) == 4);
static_assert(offsetof(Rec, value) == 10);

class Files : public testing_support::TempDirTest {};

} // namespace

TEST_F(Files, RecordsLieAtExactOffsets)
{
    dir.mkdirs({"DANE"});
    RecordFile<Rec> f("DANE\\r.dat");
    Rec a{};
    a.id = 0x01020304;
    a.name.set("ąb");
    a.value = 1.5;
    Rec b{};
    b.id = 7;
    f.create({a});
    f.append(b);
    std::string bytes = fileBytes("DANE/r.dat");
    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(bytes.substr(0, 7), std::string("\x04\x03\x02\x01\x02\xB9" "b", 7));
    EXPECT_EQ(bytes.substr(18, 4), std::string("\x07\0\0\0", 4));
    EXPECT_EQ(f.read(1).id, 7);
    a.id = 9;
    f.write(1, a);
    EXPECT_EQ(f.read(1).id, 9);
    EXPECT_EQ(f.read(1).name.get(), "ąb");
}

TEST_F(Files, PartialTailIsNeitherCountedNorRead)
{
    dir.mkdirs({"DANE"});
    writeBytes("DANE/r.dat", std::string(18 * 2 + 5, '\0'));
    RecordFile<Rec> f("DANE\\r.dat");
    EXPECT_EQ(f.count(), 2u);
    EXPECT_EQ(f.readAll().size(), 2u);
    try {
        f.read(2);
        FAIL();
    } catch (const IoError& e) {
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    f.append(Rec{}); // lands after the last whole record
    EXPECT_EQ(fileBytes("DANE/r.dat").size(), 18u * 3);
}

TEST_F(Files, ErrorTexts)
{
    struct Case {
        std::function<void()> op;
        const char* text;
    };
    dir.mkdirs({"DANE"});
    const Case cases[] = {
        {[] { RecordFile<Rec>("DANE\\none.dat").read(0); }, "File not found"},
        {[] { RecordFile<Rec>("NIEMA\\x.dat").create(); }, "Path not found"},
        {[] { RecordFile<Rec>("NIEMA\\x.dat").read(0); }, "Path not found"},
        {[] { RecordFile<Rec>("DANE").read(0); }, "File access denied"},
        {[] { loadLines("DANE\\brak.txt"); }, "Cannot open file \"DANE\\brak.txt\""},
        {[] { saveLines("NIEMA\\x.txt", {"a"}); }, "Cannot create file \"NIEMA\\x.txt\""},
    };
    for (const auto& c : cases) {
        try {
            c.op();
            ADD_FAILURE() << "no error, expected " << c.text;
        } catch (const IoError& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
}

TEST_F(Files, TextLinesInCp1250WithCrLf)
{
    writeBytes("in.txt", "jeden\r\ndwa\nTrzy \xB3\rcztery");
    EXPECT_EQ(readTextLines("in.txt"), (std::vector<std::string>{"jeden", "dwa", "Trzy ł", "cztery"}));
    writeTextLines("out.txt", {"Łódź", "", "koniec"});
    EXPECT_EQ(fileBytes("out.txt"), "\xA3\xF3" "d\x9F\r\n\r\nkoniec\r\n");
    EXPECT_EQ(readTextLines("out.txt").size(), 3u); // the final break adds no empty line
}

TEST_F(Files, ReplaceIsAtomicWhenTheWriteFails)
{
    writeBytes("settings.dat", "old contents");
    // A file size limit makes the write of the new contents fail half way.
    struct rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit lim = old;
    lim.rlim_cur = 4;
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &lim);
    bool threw = false;
    try {
        replaceFile("settings.dat", "much longer new contents");
    } catch (const IoError& e) {
        threw = true;
        EXPECT_STREQ(e.what(), "Disk full");
    }
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(threw);
    EXPECT_EQ(fileBytes("settings.dat"), "old contents");
    // No temporary file left behind.
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(Files, ReplaceInReadOnlyFolderKeepsOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    dir.mkdirs({"ro"});
    writeBytes("ro/a.dat", "old");
    ::chmod("ro", 0555);
    EXPECT_THROW(replaceFile("ro/a.dat", "new"), IoError);
    ::chmod("ro", 0755);
    EXPECT_EQ(fileBytes("ro/a.dat"), "old");
}

TEST_F(Files, ReplaceKeepsPermissionsAndLockIsReentrantPerObject)
{
    writeBytes("a.dat", "x");
    ::chmod("a.dat", 0640);
    replaceFile("a.dat", "y");
    struct stat st {};
    ::stat("a.dat", &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    {
        FileLock lock("a.lock");
        EXPECT_EQ(fileBytes("a.dat"), "y");
    }
    FileLock again("a.lock"); // released by the first one's end
}

TEST_F(Files, RegularFileOfBoundedSizeOnly)
{
    dir.mkdirs({"Dir"});
    writeBytes("a.bin", std::string("ab\0c", 4));
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    EXPECT_EQ(readRegularFile("A.BIN", 4), std::optional<std::string>(std::string("ab\0c", 4)));
    EXPECT_EQ(readRegularFile("a.bin", 3), std::nullopt); // too large
    EXPECT_EQ(readRegularFile("pipe", 100), std::nullopt);
    EXPECT_EQ(readRegularFile("Dir", 100), std::nullopt);
    EXPECT_EQ(readRegularFile("missing", 100), std::nullopt);
    ::chmod("a.bin", 0);
    if (::geteuid() != 0) {
        EXPECT_EQ(readRegularFile("a.bin", 4), std::nullopt);
    }
}

TEST_F(Files, ScratchAndReplacingWritersGiveExactBytes)
{
    struct Case {
        const char* old_contents; // nullptr: no file yet
        std::vector<std::string> writes;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, {"abc", "de"}, "abcde"},
        {"0123456789", {"ab", "c"}, "abc"},      // written over and cut to what was written
        {"0123", {"abcdef"}, "abcdef"},
        {"0123", {}, ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove("scratch.bak");
        if (c.old_contents)
            writeBytes("scratch.bak", c.old_contents);
        ScratchWriter w("scratch.bak");
        for (const std::string& s : c.writes)
            w.write(s.data(), s.size());
        w.finish();
        EXPECT_EQ(fileBytes("scratch.bak"), c.expected);
    }

    // Both filled out of order, then in sequence after the furthest end.
    writeBytes("scratch.bak", "0123456789");
    ScratchWriter w("scratch.bak");
    w.writeAt(4, "EF", 2);
    w.writeAt(0, "ABCD", 4);
    w.write("gh", 2);
    w.finish();
    EXPECT_EQ(fileBytes("scratch.bak"), "ABCDEFgh");

    writeBytes("data.dat", "old");
    ReplacingWriter r("data.dat");
    r.writeAt(4, "EF", 2);
    r.writeAt(0, "ABCD", 4);
    r.write("gh", 2);
    EXPECT_EQ(fileBytes("data.dat"), "old");
    r.commit();
    EXPECT_EQ(fileBytes("data.dat"), "ABCDEFgh");
}
