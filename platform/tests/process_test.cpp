/*
 * Tests the process layer: splitting a command line into the arguments its receiver sees, cutting
 * it after 200 characters, finding an executable, and starting programs either detached or with a
 * wait for their exit code. A detached start reports nothing back, so the helpers poll for the
 * files a started `touch` creates and check that the test process has no child left. Tests that
 * make files run in the TempDirTest folder and compare its exact contents, so any stray file shows
 * up.
 */
#include "platform/desktop.h"
#include "platform/process.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

using namespace platform;
using Args = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// One row of the table: `name` becomes the test's name, `text` is the command line, and
// `arguments` is the expected split.
struct SplitCase {
    std::string name;
    std::string text;
    Args arguments;
};

// Found by argument-dependent lookup, so a failing case is shown by its name rather than as raw
// bytes.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class Split : public testing::TestWithParam<SplitCase> {};

TEST_P(Split, GivesTheArgumentsTheReceiverSees)
{
    EXPECT_EQ(splitCommandLine(GetParam().text), GetParam().arguments);
}

// The lambda names each instance after its `name` field, so names must be unique and use only
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Split,
    testing::Values(
        // The register's own launch: the name line arrives as separate words.
        SplitCase{"ownLaunch", "lutrava.exe 12 Hurtownia Zorza sp. z o.o.",
                  {"lutrava.exe", "12", "Hurtownia", "Zorza", "sp.", "z", "o.o."}},
        SplitCase{"emptyName", "vorneta.exe 12 ", {"vorneta.exe", "12"}},         // empty name line
        SplitCase{"bothEmpty", "lutrava.exe  ", {"lutrava.exe"}},                 // ID and name both empty
        SplitCase{"blanksOnlyMail", "meldar.exe    ", {"meldar.exe"}},                 // e-mail edit of blanks only
        SplitCase{"runsOfBlanks", "vorneta.exe 7   Alfa    Beta", {"vorneta.exe", "7", "Alfa", "Beta"}},
        SplitCase{"polishWords", "lutrava.exe 5 Łódź Żółć", {"lutrava.exe", "5", "Łódź", "Żółć"}},
        // Quotes keep blanks and vanish; no backslash escaping.
        SplitCase{"quotedTitle", "ruvento.exe 12.dos \"Rejestr dokumentów dla: Alfa \"",
                  {"ruvento.exe", "12.dos", "Rejestr dokumentów dla: Alfa "}},
        SplitCase{"quotesInsideWord", "a b\"c d\"e f", {"a", "bc de", "f"}},
        SplitCase{"quoteInName", "a \"Firma \"Alfa\" sp\"", {"a", "Firma Alfa sp"}},
        SplitCase{"unclosedQuote", "a \"unclosed  rest", {"a", "unclosed  rest"}},
        SplitCase{"noBackslashEscape", "a \\\"b c\\\"", {"a", "\\b c\\"}},
        // Quotes enclosing nothing are an empty argument in its place.
        SplitCase{"emptyQuotes", "a \"\" b \"\"\"\" c", {"a", "", "b", "", "c"}},
        SplitCase{"emptySecondNameLine", "selvira.exe 4.dos \"Alfa \" \"\" \"Gdańsk ul. Długa 1\"",
                  {"selvira.exe", "4.dos", "Alfa ", "", "Gdańsk ul. Długa 1"}},
        SplitCase{"emptyQuotesFirst", "lutrava.exe \"\" Alfa", {"lutrava.exe", "", "Alfa"}},
        SplitCase{"emptyQuotesInsideWord", "a b\"\"c", {"a", "bc"}},
        SplitCase{"loneQuoteAtEnd", "a \"", {"a", ""}},
        // Tabs and every control character separate; inside quotes they stay.
        SplitCase{"tabs", "a\tb\t\tc", {"a", "b", "c"}},
        SplitCase{"controlCharacters", "a\x01" "b\x1f" "c\r\nd", {"a", "b", "c", "d"}},
        SplitCase{"quotedTab", "a \"x\ty\"", {"a", "x\ty"}},
        SplitCase{"characterZero", std::string("a b\0c d", 7), {"a", "b"}},          // a character 0 ends the text
        SplitCase{"empty", "", {}},
        SplitCase{"blanksOnly", " \t ", {}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(CommandLine, CutsAfterTheTwoHundredthCharacter)
{
    // 250 characters, Polish letters taking two bytes each.
    std::string name;
    // Each "Żółw " is 5 characters but 8 bytes, because three of its letters take two bytes, so
    // the cut must count characters, not bytes.
    for (int i = 0; i < 47; ++i)
        name += "Żółw ";
    std::string line = "vorneta.exe 12 " + name; // 15 + 235 characters
    ASSERT_EQ(line.size(), 15u + 47u * 8u);

    // The first 200 characters are 15 of prefix plus 37 × 5, ending on a blank.
    std::string cut = cutCommandLine(line);
    std::string expected = "vorneta.exe 12 ";
    for (int i = 0; i < 37; ++i)
        expected += "Żółw ";                     // 15 + 185 = 200 characters
    EXPECT_EQ(cut, expected);
    EXPECT_EQ(cutCommandLine(expected), expected); // exactly 200: unchanged
    // Splitting applies the same cut, giving the name and ID plus 37 words, the last without its
    // blank.
    auto cutWords = splitCommandLine(line);
    ASSERT_EQ(cutWords.size(), 2u + 37u);
    EXPECT_EQ(cutWords.back(), "Żółw");

    // That is 14 + 236 = 250 characters, so the cut leaves 200 − 14 = 186 x's in the last word.
    std::string longWord = "lutrava.exe 1 " + std::string(236, 'x');
    auto words = splitCommandLine(longWord);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[2], std::string(186, 'x'));
}

class Programs : public testing_support::TempDirTest {
protected:
    // Writes a one-line shell script with the given permission bits and returns its absolute path;
    // 0644 makes a file that is not executable.
    std::string makeProgram(const std::string& folder, const std::string& name, mode_t mode = 0755)
    {
        fs::create_directories(dir.path() + "/" + folder);
        std::string path = dir.path() + "/" + folder + "/" + name;
        testing_support::writeBytes(path, "#!/bin/sh\n");
        ::chmod(path.c_str(), mode);
        return path;
    }
};

TEST_F(Programs, SuiteFolderFirstThenPathNeverTheCurrentDirectory)
{
    std::string suite = dir.path() + "/suite";
    std::string bin = dir.path() + "/bin";
    std::string sibling = makeProgram("suite", "lutrava");
    makeProgram("bin", "lutrava");
    std::string onPath = makeProgram("bin", "meldar");
    makeProgram(".", "meldar");
    makeProgram(".", "zoltrin");
    makeProgram("suite", "plain", 0644);           // not executable
    std::string plainOnPath = makeProgram("bin", "plain");
    fs::create_directories(suite + "/vorneta");     // a folder is no program

    // Empty, "." and relative PATH entries all mean the current directory.
    std::string path = ":.:./:bin:" + bin + "::";
    // A copy in the suite folder wins over the one in bin.
    EXPECT_EQ(findExecutable("lutrava", suite, path), sibling);
    // The copy in the current directory is skipped, so bin's copy is found.
    EXPECT_EQ(findExecutable("meldar", suite, path), onPath);
    EXPECT_EQ(findExecutable("plain", suite, path), plainOnPath);
    // zoltrin exists only in the current directory, which no PATH entry here leads to.
    EXPECT_EQ(findExecutable("zoltrin", suite, path), std::nullopt);
    EXPECT_EQ(findExecutable("vorneta", suite, path), std::nullopt);
    // With an empty suite folder only PATH is searched.
    EXPECT_EQ(findExecutable("lutrava", "", path), dir.path() + "/bin/lutrava");
    EXPECT_EQ(findExecutable("lutrava", "suite", "."), std::nullopt); // a relative suite folder too
    // A name containing a slash is not looked up, even where such a file exists.
    EXPECT_EQ(findExecutable("./zoltrin", suite, path), std::nullopt);
    EXPECT_EQ(findExecutable("bin/meldar", suite, dir.path()), std::nullopt);
    EXPECT_EQ(findExecutable("", suite, path), std::nullopt);
}

// suiteFolder is absolute and holds the test binary itself.
TEST(SuiteFolder, IsTheFolderOfTheRunningProgram)
{
    std::string folder = suiteFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_TRUE(fs::exists(folder + "/platform_tests"));
}

// A detached program reports nothing back: wait until its files appear.
bool waitForFiles(const std::set<std::string>& names, const std::string& folder)
{
    // Gives up after 3000 polls 10 ms apart, about 30 seconds.
    for (int i = 0; i < 3000; ++i) {
        bool all = true;
        for (const auto& n : names)
            all = all && fs::exists(folder + "/" + n);
        if (all)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::set<std::string> entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

bool noChildLeft()
{
    int status = 0;
    // waitpid with -1 and WNOHANG fails with ECHILD only when no child exists at all, running or
    // finished but unreaped.
    return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

TEST_F(Programs, DetachedStartPassesArgumentsUntouchedInTheGivenFolder)
{
    dir.mkdirs({"work"});
    std::string work = dir.path() + "/work";
    // Each name holds shell syntax; had a shell read them, files such as x, y or w would appear,
    // or names would split.
    std::set<std::string> names{"a;b", "$(touch x)", "`touch y`", "c d", "*", "z > w"};
    // The request gives the program's path, its full argument list including the name it sees
    // itself by, and its working folder.
    ProcessRequest request{"/usr/bin/touch", {"touch"}, work};
    request.arguments.insert(request.arguments.end(), names.begin(), names.end());

    ASSERT_TRUE(startDetachedProcess(request));
    // Checked at once, before touch could finish: the started program was never left as a child of
    // the test process.
    EXPECT_TRUE(noChildLeft());
    ASSERT_TRUE(waitForFiles(names, work));
    EXPECT_EQ(entries(work), names);
    // Nothing lands in the test's own current directory.
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"work"});
}

TEST_F(Programs, AStartThatCannotHappenIsReported)
{
    // A missing program, a missing working folder and a file that is not executable all report
    // false.
    EXPECT_FALSE(startDetachedProcess({dir.path() + "/missing", {"missing"}, dir.path()}));
    EXPECT_FALSE(startDetachedProcess({"/usr/bin/touch", {"touch", "f"}, dir.path() + "/no-folder"}));
    std::string plain = makeProgram(".", "plain", 0644);
    EXPECT_FALSE(startDetachedProcess({plain, {"plain"}, dir.path()}));
    EXPECT_TRUE(noChildLeft());
    // No failed start leaves a file behind.
    EXPECT_EQ(entries(dir.path()), std::set<std::string>{"plain"});
}

TEST_F(Programs, RunWaitsAndGivesTheExitCode)
{
    EXPECT_EQ(runProcess({"/usr/bin/true", {"true"}, dir.path()}), 0);
    // The program's exit status is passed back as it is.
    EXPECT_EQ(runProcess({"/usr/bin/false", {"false"}, dir.path()}), 1);
    // A program that cannot start gives no code at all, which is distinct from any exit status.
    EXPECT_EQ(runProcess({dir.path() + "/missing", {"missing"}, dir.path()}), std::nullopt);
    dir.mkdirs({"sub"});
    // The working folder is honoured, since touch is given a relative name.
    EXPECT_EQ(runProcess({"/usr/bin/touch", {"touch", "made"}, dir.path() + "/sub"}), 0);
    EXPECT_TRUE(fs::exists(dir.path() + "/sub/made"));
    EXPECT_TRUE(noChildLeft());
}

TEST_F(Programs, CommandTextStartsTheProgramFromPathWithoutAShell)
{
    // "touch.exe" is not beside the test program, so PATH finds it; the
    // command text goes through the same cut and split as every launch.
    // Every word reaches it in its place, those beginning with "-" too.
    ASSERT_TRUE(startProgram("touch.exe -- a;b $(touch${IFS}x) \"c d\" -x |y").started());
    std::set<std::string> names{"a;b", "$(touch${IFS}x)", "c d", "-x", "|y"};
    ASSERT_TRUE(waitForFiles(names, dir.path()));
    // The exact set also shows that no x was made by command substitution.
    EXPECT_EQ(entries(dir.path()), names);
    EXPECT_TRUE(noChildLeft());
}

} // namespace
