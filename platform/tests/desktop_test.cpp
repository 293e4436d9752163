#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/testing/fake_process.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

using namespace platform;
using Args = std::vector<std::string>;

namespace {

class Launches : public testing_support::TempDirTest {
protected:
    testing_support::FakeProcessBackend fake;

    ProcessRequest startedOnly()
    {
        EXPECT_EQ(fake.started.size(), 1u);
        EXPECT_TRUE(fake.ran.empty());
        return fake.started.empty() ? ProcessRequest{} : fake.started.front();
    }
};

TEST_F(Launches, SiblingGetsTheWordsOfTheCommandInTheCurrentDirectory)
{
    EXPECT_TRUE(startProgram("lutrava.exe 12 Hurtownia Zorza sp. z o.o."));
    EXPECT_EQ(startedOnly(), (ProcessRequest{"/suite/lutrava",
                                             {"/suite/lutrava", "12", "Hurtownia", "Zorza", "sp.", "z", "o.o."},
                                             dir.path()}));
}

TEST_F(Launches, TheCurrentDirectoryOfTheMomentOrTheFolderGiven)
{
    dir.mkdirs({"Koperty", "start"});
    setCurrentDir("Koperty");
    EXPECT_TRUE(startProgram("vorneta.exe 3 Alfa"));
    EXPECT_TRUE(startProgram("zoltrin.exe", dir.path() + "/start"));
    ASSERT_EQ(fake.started.size(), 2u);
    EXPECT_EQ(fake.started[0].workingDirectory, dir.path() + "/Koperty");
    EXPECT_EQ(fake.started[1], (ProcessRequest{"/suite/zoltrin", {"/suite/zoltrin"}, dir.path() + "/start"}));
}

TEST_F(Launches, LongCommandIsCutBeforeSplitting)
{
    std::string line = "vorneta.exe 12 " + std::string(100, 'a') + " " + std::string(134, 'b'); // 250
    EXPECT_TRUE(startProgram(line));
    EXPECT_EQ(startedOnly().arguments,
              (Args{"/suite/vorneta", "12", std::string(100, 'a'), std::string(84, 'b')}));
}

// Arguments keep their positions; only the address of "meldar" may not
// begin with "-".
TEST_F(Launches, OptionLikeWordsAreRefusedOnlyAsTheMailProgramsAddress)
{
    EXPECT_TRUE(startProgram("meldar.exe -oProxyCommand=x"));
    EXPECT_TRUE(startProgram("MELDAR.EXE -x"));
    EXPECT_TRUE(startProgram("meldar.exe biuro@alfa.pl"));
    EXPECT_TRUE(startProgram("lutrava.exe 4 Alfa - Beta"));
    EXPECT_TRUE(startProgram("selvira.exe 4.dos \"Alfa \" \"-Oddział Południe\" \"Gdańsk ul. Długa 1\""));
    EXPECT_TRUE(startProgram("ruvento.exe 4.dos \"-Alfa\""));
    EXPECT_TRUE(startProgram("tompel.exe -4.dos --x"));
    ASSERT_EQ(fake.started.size(), 7u);
    EXPECT_EQ(fake.started[0].arguments, Args{"/suite/meldar"});
    EXPECT_EQ(fake.started[1].arguments, Args{"/suite/MELDAR"});
    EXPECT_EQ(fake.started[2].arguments, (Args{"/suite/meldar", "biuro@alfa.pl"}));
    EXPECT_EQ(fake.started[3].arguments, (Args{"/suite/lutrava", "4", "Alfa", "-", "Beta"}));
    EXPECT_EQ(fake.started[4].arguments,
              (Args{"/suite/selvira", "4.dos", "Alfa ", "-Oddział Południe", "Gdańsk ul. Długa 1"}));
    EXPECT_EQ(fake.started[5].arguments, (Args{"/suite/ruvento", "4.dos", "-Alfa"}));
    EXPECT_EQ(fake.started[6].arguments, (Args{"/suite/tompel", "-4.dos", "--x"}));
}

TEST_F(Launches, ExeSuffixInAnyCaseAndTheLowerCaseName)
{
    fake.missing = {"LUTRAVA"};
    EXPECT_TRUE(startProgram("LUTRAVA.EXE 1"));
    EXPECT_TRUE(startProgram("tompel 2.dos"));
    ASSERT_EQ(fake.started.size(), 2u);
    EXPECT_EQ(fake.started[0].arguments, (Args{"/suite/lutrava", "1"}));
    EXPECT_EQ(fake.started[1].arguments, (Args{"/suite/tompel", "2.dos"}));
}

TEST_F(Launches, NothingStartsForAMissingProgramAPathOrAnEmptyText)
{
    fake.missing = {"gandrel"};
    EXPECT_FALSE(startProgram("gandrel.exe *.dos"));
    EXPECT_FALSE(startProgram("bin/lutrava.exe 1"));
    EXPECT_FALSE(startProgram("..\\lutrava.exe 1"));
    EXPECT_FALSE(startProgram("/usr/bin/touch x"));
    EXPECT_FALSE(startProgram(".exe"));
    EXPECT_FALSE(startProgram(""));
    EXPECT_FALSE(startProgram("   "));
    EXPECT_TRUE(fake.started.empty());
}

TEST_F(Launches, NotepadIsTheFirstInstalledEditor)
{
    EXPECT_TRUE(startProgram("notepad.exe"));
    fake.missing = {"gnome-text-editor", "gedit"};
    EXPECT_TRUE(startProgram("NOTEPAD.EXE spis.txt"));
    ASSERT_EQ(fake.started.size(), 2u);
    EXPECT_EQ(fake.started[0], (ProcessRequest{"/usr/bin/gnome-text-editor", {"/usr/bin/gnome-text-editor"},
                                               dir.path()}));
    EXPECT_EQ(fake.started[1].arguments, (Args{"/usr/bin/kwrite", dir.path() + "/spis.txt"}));
}

TEST_F(Launches, CalculatorWhenOneIsInstalled)
{
    fake.missing = {"gnome-calculator"};
    EXPECT_TRUE(startProgram("calc.exe"));
    EXPECT_EQ(startedOnly(), (ProcessRequest{"/usr/bin/kcalc", {"/usr/bin/kcalc"}, dir.path()}));

    fake.missing = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "speedcrunch", "xcalc"};
    EXPECT_FALSE(startProgram("calc.exe"));
    fake.missing = {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed", "pluma",
                    "featherpad", "leafpad", "geany", "xedit"};
    EXPECT_FALSE(startProgram("notepad.exe"));
    EXPECT_EQ(fake.started.size(), 1u);
}

TEST_F(Launches, DocumentsAndAddressesGoToXdgOpen)
{
    EXPECT_TRUE(openDocument("01ts.pdf"));
    EXPECT_TRUE(openDocument("mailto:biuro@alfa.pl"));
    EXPECT_FALSE(openDocument("--help"));
    EXPECT_FALSE(openDocument(""));
    EXPECT_TRUE(openDocument("/drzewo/03ts.pdf", "/drzewo"));
    ASSERT_EQ(fake.started.size(), 3u);
    EXPECT_EQ(fake.started[0], (ProcessRequest{"/usr/bin/xdg-open", {"/usr/bin/xdg-open", "01ts.pdf"}, dir.path()}));
    EXPECT_EQ(fake.started[1].arguments, (Args{"/usr/bin/xdg-open", "mailto:biuro@alfa.pl"}));
    EXPECT_EQ(fake.started[2],
              (ProcessRequest{"/usr/bin/xdg-open", {"/usr/bin/xdg-open", "/drzewo/03ts.pdf"}, "/drzewo"}));

    fake.missing = {"xdg-open"};
    EXPECT_FALSE(openDocument("02ts.pdf"));
    EXPECT_EQ(fake.started.size(), 3u);
}

TEST_F(Launches, MailIsHandedToXdgEmailAndItsFailureReported)
{
    EXPECT_TRUE(sendMail("biuro@alfa.pl", "Faktura 1/2024", "a\rb\r", {"/home/u/f.pdf", "/home/u/-g.txt"}));
    ASSERT_EQ(fake.ran.size(), 1u);
    EXPECT_TRUE(fake.started.empty());
    EXPECT_EQ(fake.ran[0], (ProcessRequest{"/usr/bin/xdg-email",
                                           {"/usr/bin/xdg-email", "--utf8", "--subject", "Faktura 1/2024", "--body",
                                            "a\rb\r", "--attach", "/home/u/f.pdf", "--attach", "/home/u/-g.txt",
                                            "--to", "biuro@alfa.pl"},
                                           dir.path()}));

    EXPECT_TRUE(sendMail("-x@alfa.pl", "", "", {}));
    EXPECT_EQ(fake.ran[1].arguments, (Args{"/usr/bin/xdg-email", "--utf8"}));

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
    EXPECT_EQ(fake.ran.size(), 5u);
}

} // namespace
