#include "platform/block_buffer.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/record_file.h"
#include "platform/short_string.h"
#include "platform/testing/lock_waiters.h"
#include "platform/testing/second_user.h"
#include "platform/testing/temp_dir.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>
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

TEST_F(Files, RecordBlocksAreReadIntoTheCallersBufferAsManyAsItHolds)
{
    std::string bytes;
    for (int i = 0; i < 10; ++i)
        bytes += std::string(18, static_cast<char>('a' + i));
    writeBytes("r.dat", bytes);
    InputFile plik("r.dat");
    BlockBuffer bufor(4 * 18 + 5);
    for (int raz = 0; raz < 2; ++raz) {
        std::vector<std::pair<std::uint64_t, std::size_t>> bloki;
        std::string czytane;
        readRecordBlocks(plik, 18, 1, 10, 8, bufor, [&](std::uint64_t od, const std::byte* rek, std::size_t ile) {
            bloki.emplace_back(od, ile);
            czytane.append(reinterpret_cast<const char*>(rek), ile * 18);
            return true;
        });
        EXPECT_EQ(bloki, (std::vector<std::pair<std::uint64_t, std::size_t>>{{1, 4}, {5, 4}, {9, 1}}));
        EXPECT_EQ(czytane, bytes.substr(18));
    }
    BlockBuffer maly(17);
    EXPECT_THROW(readRecordBlocks(plik, 18, 0, 10, 8, maly, [](auto...) { return true; }), std::logic_error);
}

TEST_F(Files, TheKeptBlockBufferIsKeptPerThreadAndGrowsWhenAskedForMore)
{
    BlockBuffer& bufor = keptBlockBuffer(3 << 20);
    std::byte* const miejsce = bufor.at(0);
    std::memset(miejsce, 'x', 4096);
    // Asked again, for as much or less: the same memory, as it was left.
    EXPECT_EQ(keptBlockBuffer(3 << 20).at(0), miejsce);
    EXPECT_EQ(keptBlockBuffer(100).at(0), miejsce);
    EXPECT_EQ(keptBlockBuffer(100).at(0)[4095], std::byte{'x'});
    // Another thread has a buffer of its own.
    std::byte* inny = nullptr;
    std::thread([&] { inny = keptBlockBuffer(100).at(0); }).join();
    EXPECT_NE(inny, miejsce);
    // Asked for more: at least as much.
    EXPECT_GE(keptBlockBuffer((3 << 20) + 1).size(), std::size_t{(3 << 20) + 1});
    EXPECT_EQ(keptBlockBuffer(5).size(), keptBlockBuffer((3 << 20) + 1).size());
}

TEST_F(Files, ErrorTexts)
{
    struct Case {
        std::function<void()> op;
        std::string text;
    };
    dir.mkdirs({"DANE"});
    const Case cases[] = {
        {[] { RecordFile<Rec>("DANE\\none.dat").read(0); }, "File not found"},
        {[] { RecordFile<Rec>("NIEMA\\x.dat").create(); }, "Path not found"},
        {[] { RecordFile<Rec>("NIEMA\\x.dat").read(0); }, "Path not found"},
        {[] { RecordFile<Rec>("DANE").read(0); }, "File access denied"},
        {[] { loadLines("DANE\\brak.txt"); }, "Cannot open file \"" + dir.path() + "/DANE/brak.txt\""},
        {[] { saveLines("NIEMA\\x.txt", {"a"}); }, "Cannot create file \"" + dir.path() + "/NIEMA/x.txt\""},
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
    bool threw = false;
    try {
        // The write of the new contents fails half way.
        testing_support::DiskFullAt full(4);
        replaceFile("settings.dat", "much longer new contents");
    } catch (const IoError& e) {
        threw = true;
        EXPECT_STREQ(e.what(), "Disk full");
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(fileBytes("settings.dat"), "old contents");
    // No temporary file left behind.
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

namespace {

// The names in the current folder: no temporary file may stay behind.
std::set<std::string> names()
{
    std::set<std::string> n;
    for (auto& e : std::filesystem::directory_iterator("."))
        n.insert(e.path().filename().string());
    return n;
}

// Runs `write` on a disk that is full from `limit` bytes of any file on;
// the error it raises.
std::string failureOnAFullDisk(unsigned long long limit, const std::function<void()>& write)
{
    try {
        testing_support::DiskFullAt full(limit);
        write();
    } catch (const IoError& e) {
        return e.what();
    }
    return "no failure";
}

} // namespace

TEST_F(Files, AnAppendThatFailsPartWayLeavesTheFileAsItWas)
{
    struct Case {
        const char* name;
        std::string before;
        std::uint64_t at; // where the new bytes go
        unsigned long long limit;
    };
    const std::string records(40, 'r');
    const Case cases[] = {
        {"at the end", records, 40, 45},
        {"over a partial tail", records + "tail", 40, 47},
        {"nothing fits", records + "tail", 40, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes("d.dat", c.before);
        EXPECT_EQ(failureOnAFullDisk(c.limit, [&] { extendFile("d.dat", c.at, std::string(20, 'n').data(), 20); }),
                  "Disk full");
        EXPECT_EQ(fileBytes("d.dat"), c.before);
        EXPECT_EQ(failureOnAFullDisk(c.limit, [&] { appendTo("d.dat", std::string(20, 'n').data(), 20); }),
                  "Disk full");
        EXPECT_EQ(fileBytes("d.dat"), c.before);
    }
    // With room the bytes go where they were asked.
    writeBytes("d.dat", records);
    extendFile("d.dat", 40, "new", 3);
    EXPECT_EQ(fileBytes("d.dat"), records + "new");
    truncateFile("d.dat", 40);
    EXPECT_EQ(fileBytes("d.dat"), records);
}

TEST_F(Files, ExclusiveWritersOfOneFileTakeTurns)
{
    writeBytes("l.dat", "old list");
    std::optional<ExclusiveWriter> pierwszy(std::in_place, "l.dat");
    EXPECT_EQ(fileBytes("l.dat"), "");
    pierwszy->write("abc", 3);
    std::atomic<bool> drugi_skonczyl = false;
    std::thread drugi([&] {
        ExclusiveWriter w("l.dat");
        w.write("xy", 2);
        w.close();
        drugi_skonczyl = true;
    });
    // The second waits, and empties nothing, until the first is closed.
    ASSERT_TRUE(testing_support::waitUntil([] { return testing_support::lockAwaited("l.dat"); }));
    EXPECT_FALSE(drugi_skonczyl);
    pierwszy->write("def", 3);
    EXPECT_EQ(fileBytes("l.dat"), "abcdef");
    pierwszy->close();
    drugi.join();
    EXPECT_EQ(fileBytes("l.dat"), "xy");

    // A write that fails part-way leaves what was written before it.
    ExclusiveWriter w("l.dat");
    w.write("12345", 5);
    EXPECT_EQ(failureOnAFullDisk(8, [&] { w.write("67890", 5); }), "Disk full: \"" + dir.path() + "/l.dat\"");
    EXPECT_EQ(fileBytes("l.dat"), "12345");
    // A missing file is created.
    ExclusiveWriter("nowy.dat").write("n", 1);
    EXPECT_EQ(fileBytes("nowy.dat"), "n");
}

// A list file that is another name of a file (a hard link, as a copied or
// hand-mended tree may hold) is made anew: the other file keeps its bytes.
TEST_F(Files, AnExclusiveWriterNeverWritesThroughAHardLink)
{
    writeBytes("spis.dat", "every customer");
    ASSERT_EQ(::chmod("spis.dat", 0640), 0);
    ASSERT_EQ(::link("spis.dat", "l.dat"), 0);
    struct stat dane {};
    ASSERT_EQ(::stat("spis.dat", &dane), 0);
    {
        ExclusiveWriter w("l.dat");
        EXPECT_FALSE(w.inPlace());
        w.write("the ", 4);
        w.write("list", 4);
        EXPECT_EQ(fileBytes("l.dat"), "every customer") << "replaced only when whole";
        w.close();
    }
    EXPECT_EQ(fileBytes("spis.dat"), "every customer");
    EXPECT_EQ(fileBytes("l.dat"), "the list");
    struct stat lista {}, teraz {};
    ASSERT_EQ(::stat("l.dat", &lista), 0);
    ASSERT_EQ(::stat("spis.dat", &teraz), 0);
    EXPECT_NE(lista.st_ino, dane.st_ino);
    EXPECT_EQ(teraz.st_ino, dane.st_ino);
    EXPECT_EQ(teraz.st_nlink, 1u);
    EXPECT_EQ(lista.st_mode & 07777, 0640u) << "its permissions kept";
    EXPECT_EQ(names(), (std::set<std::string>{"l.dat", "spis.dat"})) << "no temporary file left";
    // One name now: written in place again.
    EXPECT_TRUE(ExclusiveWriter("l.dat").inPlace());

    // A build that fails leaves the other file, and the list, as they were.
    ASSERT_EQ(::unlink("l.dat"), 0);
    ASSERT_EQ(::link("spis.dat", "l.dat"), 0);
    {
        ExclusiveWriter z("l.dat");
        z.write("abc", 3);
    }
    EXPECT_EQ(fileBytes("spis.dat"), "every customer");
    EXPECT_EQ(fileBytes("l.dat"), "every customer");
    EXPECT_EQ(names(), (std::set<std::string>{"l.dat", "spis.dat"}));
}

// Writers that replace the file and writers in place take turns all the
// same: each waits for the other's lock, and the file is one build's whole.
TEST_F(Files, ExclusiveWritersTakeTurnsWhetherTheyWriteInPlaceOrReplace)
{
    for (bool pierwszy_w_miejscu : {true, false}) {
        SCOPED_TRACE(pierwszy_w_miejscu ? "in place, then replacing" : "replacing, then in place");
        for (const char* n : {"l.dat", "inny.dat"})
            ::unlink(n);
        writeBytes("l.dat", "old list");
        if (!pierwszy_w_miejscu) {
            ASSERT_EQ(::link("l.dat", "inny.dat"), 0);
        }
        std::optional<ExclusiveWriter> pierwszy(std::in_place, "l.dat");
        EXPECT_EQ(pierwszy->inPlace(), pierwszy_w_miejscu);
        pierwszy->write("abc", 3);
        // The second finds the file linked elsewhere now: it replaces it.
        if (pierwszy_w_miejscu) {
            ASSERT_EQ(::link("l.dat", "inny.dat"), 0);
        }
        std::atomic<bool> drugi_skonczyl = false;
        std::optional<bool> drugi_w_miejscu;
        std::thread drugi([&] {
            ExclusiveWriter w("l.dat");
            drugi_w_miejscu = w.inPlace();
            w.write("xy", 2);
            w.close();
            drugi_skonczyl = true;
        });
        ASSERT_TRUE(testing_support::waitUntil([] { return testing_support::lockAwaited("l.dat"); }));
        EXPECT_FALSE(drugi_skonczyl);
        pierwszy->write("def", 3);
        pierwszy->close();
        drugi.join();
        EXPECT_EQ(fileBytes("l.dat"), "xy");
        EXPECT_EQ(drugi_w_miejscu, std::optional<bool>(!pierwszy_w_miejscu));
        // The other name keeps what the writer in place left in it.
        EXPECT_EQ(fileBytes("inny.dat"), pierwszy_w_miejscu ? "abcdef" : "old list");
    }
}

TEST_F(Files, AFileCreatedWithDefaultContentsAppearsWholeOrNotAtAll)
{
    // The disk fills up while the file is being written: no file of that
    // name, empty or short, is left for the next start to trip over.
    EXPECT_EQ(failureOnAFullDisk(2, [] { createIfMissing("id.dat", std::string("\x02\0\0\0", 4)); }), "Disk full");
    EXPECT_EQ(names(), std::set<std::string>{});
    EXPECT_TRUE(createIfMissing("id.dat", std::string("\x02\0\0\0", 4)));
    EXPECT_EQ(fileBytes("id.dat"), std::string("\x02\0\0\0", 4));
    // An existing entry of the name is kept as it is: a file another
    // instance made or changed meanwhile, or a folder.
    writeBytes("id.dat", "7777");
    EXPECT_FALSE(createIfMissing("id.dat", "2222"));
    EXPECT_EQ(fileBytes("id.dat"), "7777");
    std::filesystem::create_directory("folder.dat");
    EXPECT_FALSE(createIfMissing("folder.dat", "x"));
    EXPECT_TRUE(std::filesystem::is_directory("folder.dat"));
    EXPECT_TRUE(createIfMissing("empty.dat", ""));
    EXPECT_EQ(names(), (std::set<std::string>{"empty.dat", "folder.dat", "id.dat"}));
    // A missing folder is the run-time's error.
    EXPECT_THROW(createIfMissing("NOWHERE\\x.dat", "x"), IoError);
}

TEST_F(Files, FilesReplacedTogetherAreReplacedAllOrNone)
{
    writeBytes("a.dat", "old a");
    writeBytes("b.dat", "old b");
    writeBytes("c.dat", "old c");
    // The third new version does not fit.
    EXPECT_EQ(failureOnAFullDisk(10, [] {
                  replaceFiles({{"a.dat", "new a"}, {"b.dat", "new b"}, {"c.dat", "a much longer new c"}});
              }),
              "Disk full");
    EXPECT_EQ(fileBytes("a.dat") + fileBytes("b.dat") + fileBytes("c.dat"), "old aold bold c");
    EXPECT_EQ(names(), (std::set<std::string>{"a.dat", "b.dat", "c.dat"}));
    replaceFiles({{"a.dat", "new a"}, {"b.dat", "new b"}, {"c.dat", "new c"}});
    EXPECT_EQ(fileBytes("a.dat") + fileBytes("b.dat") + fileBytes("c.dat"), "new anew bnew c");
    EXPECT_EQ(names(), (std::set<std::string>{"a.dat", "b.dat", "c.dat"}));
}

TEST_F(Files, ReplaceInReadOnlyFolderKeepsOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    dir.mkdirs({"ro"});
    writeBytes("ro/a.dat", "old");
    // A writable file there would be written in place.
    ::chmod("ro/a.dat", 0444);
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

TEST_F(Files, RecordsReadAndWrittenLastFirst)
{
    // More records than one vectored call takes (IOV_MAX), each of a length
    // that leaves no two of them alike in their place within a page.
    constexpr std::size_t rozmiar = 7, liczba = 1500;
    std::string rekordy, odwrocone;
    for (std::size_t k = 0; k < liczba; ++k) {
        std::string rek(rozmiar, static_cast<char>('a' + k % 26));
        rek.replace(0, 4, std::to_string(1000 + k));
        rekordy += rek;
        odwrocone.insert(0, rek);
    }

    writeBytes("data.dat", "old");
    ReplacingWriter w("data.dat");
    w.write("<", 1);
    w.writeReversed(rekordy.data(), rozmiar, liczba);
    w.write(">", 1);
    w.commit();
    EXPECT_TRUE(fileBytes("data.dat") == "<" + odwrocone + ">");

    InputFile in("data.dat");
    std::string wczytane(liczba * rozmiar, '?');
    in.readReversed(1, wczytane.data(), rozmiar, liczba);
    EXPECT_TRUE(wczytane == rekordy);
    std::string fragment(3 * rozmiar, '?');
    in.readReversed(1 + 5 * rozmiar, fragment.data(), rozmiar, 3);
    auto wPliku = [&](std::size_t k) { return odwrocone.substr(k * rozmiar, rozmiar); };
    EXPECT_EQ(fragment, wPliku(7) + wPliku(6) + wPliku(5));
    // Past the end: the run-time's error, as every read of a record.
    EXPECT_THROW(
        {
            try {
                in.readReversed(3 + (liczba - 1) * rozmiar, fragment.data(), rozmiar, 1);
            } catch (const IoError& e) {
                EXPECT_STREQ(e.what(), "Read beyond end of file");
                throw;
            }
        },
        IoError);
}

namespace {

// A shared data tree: the test folder open to everyone, "DANE" writable by all.
void sharedTree(const std::string& root)
{
    ::chmod(root.c_str(), 0755);
    std::filesystem::create_directory("DANE");
    ::chmod("DANE", 0777);
}

struct stat statOf(const char* path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path, &st), 0) << path;
    return st;
}

} // namespace

TEST_F(Files, FilesCreatedInASharedFolderAndTheLockAreWritableByWhoeverMayWriteTheData)
{
    sharedTree(dir.path());
    writeBytes("DANE/d.dat", "x");
    ::chmod("DANE/d.dat", 0666);
    const mode_t maska = ::umask(022);
    { FileLock lock("DANE\\tamsel.lck"); }
    createWith("DANE\\l.dat", "list");
    replaceFile("DANE\\n.dat", "new");
    ScratchWriter("DANE\\spis.bak").finish();
    ::umask(maska);
    for (const char* p : {"DANE/tamsel.lck", "DANE/l.dat", "DANE/n.dat", "DANE/spis.bak"})
        EXPECT_EQ(statOf(p).st_mode & 0777, 0666u) << p;
    // Elsewhere a new file keeps the usual permissions.
    createWith("own.dat", "x");
    EXPECT_EQ(statOf("own.dat").st_mode & 0022, 0u);

    const auto drugi = testing_support::asSecondUser([] {
        return testing_support::outcome([] {
            FileLock lock("DANE\\tamsel.lck");
            createWith("DANE\\l.dat", "other list");
            replaceFile("DANE\\n.dat", "other");
        });
    });
    if (!drugi)
        GTEST_SKIP() << "a second user needs root";
    EXPECT_EQ(*drugi, "");
    EXPECT_EQ(fileBytes("DANE/l.dat"), "other list");

    // A lock file the other user may not open is named in the refusal.
    ::chmod("DANE/tamsel.lck", 0644);
    EXPECT_EQ(*testing_support::asSecondUser([] {
        return testing_support::outcome([] { FileLock lock("DANE\\tamsel.lck"); });
    }),
              "File access denied: \"" + dir.path() + "/DANE/tamsel.lck\"");
}

TEST_F(Files, AReplacementKeepsOwnerGroupAndPermissionsAndRefusesAReadOnlyFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "owners and a second user need root";
    sharedTree(dir.path());
    constexpr gid_t biuro = 12345;
    auto plik = [](const char* name, const char* bytes, uid_t uid, gid_t gid, mode_t mode) {
        writeBytes(name, bytes);
        ASSERT_EQ(::chown(name, uid, gid), 0);
        ASSERT_EQ(::chmod(name, mode), 0);
    };
    // Root may keep the owner as well.
    plik("DANE/a.dat", "old", testing_support::kSecondUser, biuro, 0664);
    replaceFile("DANE\\a.dat", "new");
    struct stat st = statOf("DANE/a.dat");
    EXPECT_EQ(st.st_uid, testing_support::kSecondUser);
    EXPECT_EQ(st.st_gid, biuro);
    EXPECT_EQ(st.st_mode & 07777, 0664u);

    // A colleague in the office's group: the file stays the group's.
    plik("DANE/b.dat", "old", 0, biuro, 0664);
    EXPECT_EQ(*testing_support::asSecondUser([] { return testing_support::outcome([] { replaceFile("DANE\\b.dat", "new"); }); },
                                             {biuro}),
              "");
    st = statOf("DANE/b.dat");
    EXPECT_EQ(st.st_gid, biuro);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(fileBytes("DANE/b.dat"), "new");

    // A file read-only to this user is not replaced, though the folder would allow it.
    plik("DANE/c.dat", "old", 0, 0, 0644);
    EXPECT_EQ(*testing_support::asSecondUser([] { return testing_support::outcome([] { replaceFile("DANE\\c.dat", "new"); }); }),
              "File access denied");
    EXPECT_EQ(fileBytes("DANE/c.dat"), "old");
    EXPECT_EQ(statOf("DANE/c.dat").st_uid, 0u);

    // A folder that lets nobody create files, a file everyone may write: in place.
    dir.mkdirs({"RO"});
    ::chmod("RO", 0755);
    plik("RO/d.dat", "old contents", 0, 0, 0666);
    const ino_t inode = statOf("RO/d.dat").st_ino;
    EXPECT_EQ(*testing_support::asSecondUser([] {
        return testing_support::outcome([] {
            ReplacingWriter w("RO\\d.dat");
            w.writeAt(3, "de", 2);
            w.writeAt(0, "abc", 3);
            w.commit();
        });
    }),
              "");
    EXPECT_EQ(fileBytes("RO/d.dat"), "abcde");
    EXPECT_EQ(statOf("RO/d.dat").st_ino, inode);
    EXPECT_EQ(statOf("RO/d.dat").st_uid, 0u);
}

// A list file another user left read-only, in a folder this user may
// write (a shared tree): it is made anew, not refused; where the folder
// forbids that too, the refusal names the file.
TEST_F(Files, AnExclusiveWriterReplacesAFileItMayNotWriteWhereTheFolderAllows)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file read-only to a user needs a second user, so root";
    sharedTree(dir.path());
    writeBytes("DANE/l.dat", "root's list");
    ASSERT_EQ(::chmod("DANE/l.dat", 0644), 0);
    EXPECT_EQ(*testing_support::asSecondUser([] {
        return testing_support::outcome([] {
            ExclusiveWriter w("DANE\\l.dat");
            if (w.inPlace())
                throw IoError("written in place");
            w.write("my list", 7);
            w.close();
        });
    }),
              "");
    EXPECT_EQ(fileBytes("DANE/l.dat"), "my list");
    EXPECT_EQ(statOf("DANE/l.dat").st_mode & 07777, 0644u);
    EXPECT_EQ(statOf("DANE/l.dat").st_uid, testing_support::kSecondUser);

    dir.mkdirs({"RO"});
    ASSERT_EQ(::chmod("RO", 0755), 0);
    writeBytes("RO/l.dat", "root's list");
    ASSERT_EQ(::chmod("RO/l.dat", 0644), 0);
    EXPECT_EQ(*testing_support::asSecondUser([] {
        return testing_support::outcome([] { ExclusiveWriter("RO\\l.dat").write("x", 1); });
    }),
              "File access denied: \"" + dir.path() + "/RO/l.dat\"");
    EXPECT_EQ(*testing_support::asSecondUser([] {
        return testing_support::outcome([] { ExclusiveWriter("RO\\nowy.dat").write("x", 1); });
    }),
              "File access denied: \"" + dir.path() + "/RO/nowy.dat\"");
    EXPECT_EQ(fileBytes("RO/l.dat"), "root's list");
}

TEST_F(Files, NoWriteFollowsALinkInTheLastComponent)
{
    dir.mkdirs({"DANE", "REAL"});
    writeBytes("outside.dat", "keep");
    ASSERT_EQ(::symlink("../outside.dat", "DANE/l.dat"), 0);
    const std::string refused = "File access denied: \"" + dir.path() + "/DANE/l.dat\"";
    struct Case {
        const char* what;
        std::function<void()> op;
        std::string text;
    };
    const Case cases[] = {
        {"create", [] { createWith("DANE\\l.dat", "records"); }, refused},
        {"write at", [] { writeAt("DANE\\l.dat", 0, "r", 1); }, refused},
        {"append", [] { appendTo("DANE\\l.dat", "r", 1); }, refused},
        {"replace", [] { replaceFile("DANE\\l.dat", "records"); }, refused},
        {"records", [] { RecordFile<Rec>("DANE\\l.dat").replaceAll({Rec{}}); }, refused},
        {"scratch", [] { ScratchWriter w("DANE\\l.dat"); }, refused},
        {"list", [] { ExclusiveWriter w("DANE\\l.dat"); }, refused},
        {"lock", [] { FileLock lock("DANE\\l.dat"); }, refused},
        {"text lines", [] { saveLines("DANE\\l.dat", {"a"}); }, "Cannot create file \"" + dir.path() + "/DANE/l.dat\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(testing_support::outcome(c.op), c.text);
        EXPECT_EQ(fileBytes("outside.dat"), "keep");
        EXPECT_TRUE(S_ISLNK(statOf("DANE/l.dat").st_mode));
    }
    // Reading through it, and writing through a linked folder, still work.
    EXPECT_EQ(readAll("DANE\\l.dat"), "keep");
    ASSERT_EQ(::symlink("REAL", "LINKED"), 0);
    replaceFile("LINKED\\x.dat", "new");
    createWith("LINKED\\y.dat", "y");
    EXPECT_EQ(fileBytes("REAL/x.dat"), "new");
    EXPECT_EQ(fileBytes("REAL/y.dat"), "y");
}

TEST_F(Files, StaleTemporaryFilesOfTheReplacedFileAreRemovedBeforeTheNextReplacement)
{
    writeBytes("a.dat", "old");
    writeBytes("a.dat.tamsel-tmp-Ab12Cd", "left by a killed program");
    writeBytes("a.dat.tamsel-tmp-LiVe01", "being written");
    writeBytes("b.dat.tamsel-tmp-Ab12Cd", "another file's");
    writeBytes("a.dat.tamsel-tmp-toolong", "not ours");
    writeBytes("a.dat.XyZ123", "not ours");
    // A live writer holds its temporary file.
    const int zywy = ::open("a.dat.tamsel-tmp-LiVe01", O_RDWR | O_CLOEXEC);
    ASSERT_GE(zywy, 0);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(zywy, F_OFD_SETLK, &fl), 0);

    replaceFile("a.dat", "new");
    ::close(zywy);
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("."))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"a.dat", "a.dat.tamsel-tmp-LiVe01", "b.dat.tamsel-tmp-Ab12Cd",
                                            "a.dat.tamsel-tmp-toolong", "a.dat.XyZ123"}));
    EXPECT_EQ(fileBytes("a.dat"), "new");
}

TEST_F(Files, OnlyRegularFilesAreOpenedAndNothingBlocks)
{
    dir.mkdirs({"Dir"});
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", "device"), 0);
    for (const char* name : {"pipe", "Dir"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(testing_support::outcome([&] { writeAt(name, 0, "x", 1); }), "File access denied");
    }
    for (const char* name : {"pipe", "Dir", "device"}) {
        SCOPED_TRACE(name);
        const std::string n = name;
        const std::function<void()> ops[] = {
            [&] { readAll(n); },
            [&] { fileSize(n); },
            [&] { char c; readAt(n, 0, &c, 1); },
            [&] { InputFile f(n); },
            [&] { readTextLines(n); },
            [&] { RecordFile<Rec>(n).read(0); },
        };
        for (const auto& op : ops)
            EXPECT_EQ(testing_support::outcome(op), "File access denied");
    }
    // Written through, the link to the device is refused first.
    EXPECT_EQ(testing_support::outcome([] { writeAt("device", 0, "x", 1); }), "File access denied: \"" + dir.path() + "/device\"");
}
