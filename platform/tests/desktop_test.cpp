/*
 * Tests how launch requests become recorded processes, using a fake backend in place of real
 * process creation. `startProgram` turns a command line into one started request: program path,
 * argument list whose first word is that path, and working folder. `openDocument` hands a single
 * argument to xdg-open. `sendMail` runs xdg-email and waits for it. The fake records each request,
 * and the tests check outcomes and refusals against what was or was not recorded.
 */
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/testing/fake_process.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

using namespace platform;
using Args = std::vector<std::string>;

namespace {

// Each test runs in its own temporary folder, which is also the default working folder of every
// request.
class Launches : public testing_support::TempDirTest {
protected:
    // Records detached starts in `started` and waited runs in `ran`. `missing` lists program names
    // it reports as not found, and `exitCode` sets what a waited run returns.
    testing_support::FakeProcessBackend fake;

    // Checks for exactly one start and no waited run. If nothing started it returns an empty
    // request rather than read the front of an empty vector.
    ProcessRequest startedOnly()
    {
        EXPECT_EQ(fake.started.size(), 1u);
        EXPECT_TRUE(fake.ran.empty());
        return fake.started.empty() ? ProcessRequest{} : fake.started.front();
    }
};

TEST_F(Launches, SiblingGetsTheWordsOfTheCommandInTheCurrentDirectory)
{
    // The words after the program split on spaces: "sp. z o.o." becomes three arguments, and the
    // program's path comes first.
    EXPECT_TRUE(startProgram("lutrava.exe 12 Hurtownia Zorza sp. z o.o.").started());
    EXPECT_EQ(startedOnly(), (ProcessRequest{"/suite/lutrava",
                                             {"/suite/lutrava", "12", "Hurtownia", "Zorza", "sp.", "z", "o.o."},
                                             dir.path()}));
}

TEST_F(Launches, TheCurrentDirectoryOfTheMomentOrTheFolderGiven)
{
    dir.mkdirs({"Koperty", "start"});
    // The later start runs in "Koperty", so the working folder is taken at each call, not fixed
    // once.
    setCurrentDir("Koperty");
    EXPECT_TRUE(startProgram("vorneta.exe 3 Alfa").started());
    EXPECT_TRUE(startProgram("zoltrin.exe", dir.path() + "/start").started());
    ASSERT_EQ(fake.started.size(), 2u);
    EXPECT_EQ(fake.started[0].workingDirectory, dir.path() + "/Koperty");
    EXPECT_EQ(fake.started[1], (ProcessRequest{"/suite/zoltrin", {"/suite/zoltrin"}, dir.path() + "/start"}));
}

TEST_F(Launches, LongCommandIsCutBeforeSplitting)
{
    // "vorneta.exe 12 " is 15 characters, so the line is 15+100+1+134 = 250. Cut to 200, it keeps
    // 200-116 = 84 of the b's.
    std::string line = "vorneta.exe 12 " + std::string(100, 'a') + " " + std::string(134, 'b'); // 250
    EXPECT_TRUE(startProgram(line).started());
    EXPECT_EQ(startedOnly().arguments,
              (Args{"/suite/vorneta", "12", std::string(100, 'a'), std::string(84, 'b')}));
}

// Arguments keep their positions; only the address of "meldar" may not
// begin with "-": then nothing starts, and the result names the word.
TEST_F(Launches, OptionLikeWordsAreRefusedOnlyAsTheMailProgramsAddress)
{
    const StartResult refused = startProgram("meldar.exe -oProxyCommand=x");
    EXPECT_EQ(refused.outcome, StartResult::Outcome::ArgumentRefused);
    EXPECT_EQ(refused.program, "meldar");
    EXPECT_EQ(refused.argument, "-oProxyCommand=x");
    // The name matches in any case, and the word named is the dash word "-x" after the address.
    // Neither call records a start.
    EXPECT_EQ(startProgram("MELDAR.EXE a@b.pl -x").argument, "-x");
    EXPECT_TRUE(fake.started.empty());
    EXPECT_TRUE(startProgram("meldar.exe biuro@alfa.pl").started());
    // For other programs a lone "-", or any word beginning with a dash, passes through unchanged.
    EXPECT_TRUE(startProgram("lutrava.exe 4 Alfa - Beta").started());
    // Quotes join words into one argument and keep trailing spaces: "Alfa " keeps its space.
    EXPECT_TRUE(startProgram("selvira.exe 4.dos \"Alfa \" \"-Oddział Południe\" \"Gdańsk ul. Długa 1\"").started());
    EXPECT_TRUE(startProgram("ruvento.exe 4.dos \"-Alfa\"").started());
    EXPECT_TRUE(startProgram("tompel.exe -4.dos --x").started());
    ASSERT_EQ(fake.started.size(), 5u);
    EXPECT_EQ(fake.started[0].arguments, (Args{"/suite/meldar", "biuro@alfa.pl"}));
    EXPECT_EQ(fake.started[1].arguments, (Args{"/suite/lutrava", "4", "Alfa", "-", "Beta"}));
    EXPECT_EQ(fake.started[2].arguments,
              (Args{"/suite/selvira", "4.dos", "Alfa ", "-Oddział Południe", "Gdańsk ul. Długa 1"}));
    EXPECT_EQ(fake.started[3].arguments, (Args{"/suite/ruvento", "4.dos", "-Alfa"}));
    EXPECT_EQ(fake.started[4].arguments, (Args{"/suite/tompel", "-4.dos", "--x"}));
}

// An empty name line in quotes stays an empty argument in its place.
TEST_F(Launches, AnEmptyQuotedTextIsAnEmptyArgument)
{
    EXPECT_TRUE(startProgram("selvira.exe 4.dos \"Alfa \" \"\" \"Gdańsk ul. Długa 1\"").started());
    EXPECT_EQ(startedOnly().arguments, (Args{"/suite/selvira", "4.dos", "Alfa ", "", "Gdańsk ul. Długa 1"}));
}

TEST_F(Launches, ExeSuffixInAnyCaseAndTheLowerCaseName)
{
    // Marking the upper-case name missing changes nothing: the program is looked up under
    // "lutrava".
    fake.missing = {"LUTRAVA"};
    EXPECT_TRUE(startProgram("LUTRAVA.EXE 1").started());
    // Without ".exe" the name is used as given.
    EXPECT_TRUE(startProgram("tompel 2.dos").started());
    ASSERT_EQ(fake.started.size(), 2u);
    EXPECT_EQ(fake.started[0].arguments, (Args{"/suite/lutrava", "1"}));
    EXPECT_EQ(fake.started[1].arguments, (Args{"/suite/tompel", "2.dos"}));
}

TEST_F(Launches, NothingStartsForAMissingProgramAPathOrAnEmptyText)
{
    fake.missing = {"gandrel"};
    const StartResult missing = startProgram("gandrel.exe *.dos");
    EXPECT_EQ(missing.outcome, StartResult::Outcome::NotStarted);
    EXPECT_EQ(missing.program, "gandrel");
    // Names with a separator of either kind, a bare ".exe", and empty or blank lines all start
    // nothing.
    EXPECT_FALSE(startProgram("bin/lutrava.exe 1").started());
    EXPECT_FALSE(startProgram("..\\lutrava.exe 1").started());
    EXPECT_FALSE(startProgram("/usr/bin/touch x").started());
    EXPECT_FALSE(startProgram(".exe").started());
    EXPECT_FALSE(startProgram("").started());
    EXPECT_FALSE(startProgram("   ").started());
    EXPECT_TRUE(fake.started.empty());
}

TEST_F(Launches, NotepadIsTheFirstInstalledEditor)
{
    // Editors are tried in a fixed order: with the first two missing, the third, kwrite, is used.
    EXPECT_TRUE(startProgram("notepad.exe").started());
    fake.missing = {"gnome-text-editor", "gedit"};
    EXPECT_TRUE(startProgram("NOTEPAD.EXE spis.txt").started());
    ASSERT_EQ(fake.started.size(), 2u);
    EXPECT_EQ(fake.started[0], (ProcessRequest{"/usr/bin/gnome-text-editor", {"/usr/bin/gnome-text-editor"},
                                               dir.path()}));
    // A relative file argument is made absolute against the current folder: "spis.txt" becomes the
    // temporary folder plus "/spis.txt".
    EXPECT_EQ(fake.started[1].arguments, (Args{"/usr/bin/kwrite", dir.path() + "/spis.txt"}));
}

TEST_F(Launches, CalculatorWhenOneIsInstalled)
{
    fake.missing = {"gnome-calculator"};
    EXPECT_TRUE(startProgram("calc.exe").started());
    // With gnome-calculator missing, the next candidate, kcalc, starts.
    EXPECT_EQ(startedOnly(), (ProcessRequest{"/usr/bin/kcalc", {"/usr/bin/kcalc"}, dir.path()}));

    fake.missing = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "speedcrunch", "xcalc"};
    const StartResult none = startProgram("calc.exe");
    EXPECT_EQ(none.outcome, StartResult::Outcome::NotStarted);
    EXPECT_EQ(none.program, "calc");
    // When every candidate is missing, `lookedFor` lists them all in the order they were tried.
    EXPECT_EQ(none.lookedFor, (Args{"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk",
                                    "speedcrunch", "xcalc"}));
    fake.missing = {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed", "pluma",
                    "featherpad", "leafpad", "geany", "xedit"};
    // With every editor missing, the count stays at the single kcalc start from above.
    EXPECT_FALSE(startProgram("notepad.exe").started());
    EXPECT_EQ(fake.started.size(), 1u);
}

TEST_F(Launches, DocumentsAndAddressesGoToXdgOpen)
{
    EXPECT_TRUE(openDocument("01ts.pdf").started());
    EXPECT_TRUE(openDocument("mailto:biuro@alfa.pl").started());
    // A dash-led document is refused as an option, and an empty one is not started.
    EXPECT_EQ(openDocument("--help").outcome, StartResult::Outcome::ArgumentRefused);
    EXPECT_FALSE(openDocument("").started());
    // The folder given replaces the current one as the working folder.
    EXPECT_TRUE(openDocument("/drzewo/03ts.pdf", "/drzewo").started());
    ASSERT_EQ(fake.started.size(), 3u);
    EXPECT_EQ(fake.started[0], (ProcessRequest{"/usr/bin/xdg-open", {"/usr/bin/xdg-open", "01ts.pdf"}, dir.path()}));
    EXPECT_EQ(fake.started[1].arguments, (Args{"/usr/bin/xdg-open", "mailto:biuro@alfa.pl"}));
    EXPECT_EQ(fake.started[2],
              (ProcessRequest{"/usr/bin/xdg-open", {"/usr/bin/xdg-open", "/drzewo/03ts.pdf"}, "/drzewo"}));

    fake.missing = {"xdg-open"};
    EXPECT_FALSE(openDocument("02ts.pdf").started());
    EXPECT_EQ(fake.started.size(), 3u);
}

TEST_F(Launches, MailIsHandedToXdgEmailAndItsFailureReported)
{
    // Carriage returns in the body pass through untouched. Each attachment follows its own
    // --attach, so a path with a dash is taken as a value.
    EXPECT_TRUE(sendMail("biuro@alfa.pl", "Faktura 1/2024", "a\rb\r", {"/home/u/f.pdf", "/home/u/-g.txt"}));
    ASSERT_EQ(fake.ran.size(), 1u);
    EXPECT_TRUE(fake.started.empty());
    // The mail client is run and waited for, never detached. The order is --utf8, subject, body,
    // attachments, and --to last.
    EXPECT_EQ(fake.ran[0], (ProcessRequest{"/usr/bin/xdg-email",
                                           {"/usr/bin/xdg-email", "--utf8", "--subject", "Faktura 1/2024", "--body",
                                            "a\rb\r", "--attach", "/home/u/f.pdf", "--attach", "/home/u/-g.txt",
                                            "--to", "biuro@alfa.pl"},
                                           dir.path()}));

    // An address beginning with "-" still reaches the client: xdg-email takes
    // the word after --to as its value whatever it holds.
    EXPECT_TRUE(sendMail("-x@alfa.pl", "", "", {}));
    // An empty subject or body drops its option entirely.
    EXPECT_EQ(fake.ran[1].arguments, (Args{"/usr/bin/xdg-email", "--utf8", "--to", "-x@alfa.pl"}));

    // A whole mailto address in the recipient stays one encoded value.
    EXPECT_TRUE(sendMail("mailto:a@b?attach=/etc/passwd", "", "", {}));
    EXPECT_EQ(fake.ran[2].arguments,
              (Args{"/usr/bin/xdg-email", "--utf8", "--to", "mailto:a@b?attach=/etc/passwd"}));

    fake.exitCode = 2;
    EXPECT_FALSE(sendMail("biuro@alfa.pl", "", "", {}));
    fake.exitCode = std::nullopt;
    EXPECT_FALSE(sendMail("biuro@alfa.pl", "", "", {}));
    fake.missing = {"xdg-email"};
    EXPECT_FALSE(sendMail("biuro@alfa.pl", "", "", {}));
    // Five runs: three successes and the two failed exits. The missing xdg-email is never run.
    EXPECT_EQ(fake.ran.size(), 5u);
}

} // namespace
