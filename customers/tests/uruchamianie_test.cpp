// What each command text of the customer register starts: the program, the
// argument vector its receiver reads, and the folder it starts in.
#include "customers/uruchamianie.h"

#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/testing/fake_process.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

using namespace klienci;

namespace {

// The fixture supplies dir, the folder the manual test builds its files in.
class Komendy : public testing_support::TempDirTest {};

// Joins n copies of tekst; an n of zero or less gives an empty string.
std::string razy(std::string_view tekst, int n)
{
    std::string wynik;
    for (int i = 0; i < n; ++i)
        wynik += tekst;
    return wynik;
}

using Argumenty = std::vector<std::string>;

} // namespace

// Runs each command text through the launcher with a fake backend and compares the single start it
// records.
TEST_F(Komendy, CommandTextsBecomeTheArgumentsTheReceiverReads)
{
    // "lutrava.exe 7 " is 14 characters; 236 more make 250, of which the
    // first 200 are handed over: 186 of the name's characters.
    const std::string dluga = razy("Ż", 236);
    // One table row: a label for the trace, the command text as the register builds it, and the
    // expected argument vector, whose first entry is also the program path.
    struct Przypadek {
        std::string opis;
        std::string komenda;
        Argumenty argumenty;
    };
    // The cases cover empty parts, whose trailing blanks make no argument; the 200-character cut;
    // quotes that group words and are dropped; tab separators; option-like name words; and texts
    // that carry no argument at all.
    const Przypadek przypadki[] = {
        {"ID 12 and a five-word name", komendaRejestruFaktur("12", "Hurtownia Zorza sp. z o.o."),
         {"/suite/lutrava", "12", "Hurtownia", "Zorza", "sp.", "z", "o.o."}},
        {"contractors, same customer", komendaKontrahentow("12", "Hurtownia Zorza sp. z o.o."),
         {"/suite/vorneta", "12", "Hurtownia", "Zorza", "sp.", "z", "o.o."}},
        {"empty name: a trailing blank", komendaRejestruFaktur("12", ""), {"/suite/lutrava", "12"}},
        {"both edits empty: two blanks", komendaKontrahentow("", ""), {"/suite/vorneta"}},
        {"250 characters cut to 200", komendaRejestruFaktur("7", dluga), {"/suite/lutrava", "7", razy("Ż", 186)}},
        {"quotes keep blanks and vanish", komendaRejestruFaktur("3", "\"Foto Studio\" \"Kowalski\" i s-ka"),
         {"/suite/lutrava", "3", "Foto Studio", "Kowalski", "i", "s-ka"}},
        {"an unclosed quote runs to the end", komendaKontrahentow("4", "Bar \"Pod Lipą  i Dębem"),
         {"/suite/vorneta", "4", "Bar", "Pod Lipą  i Dębem"}},
        {"tabs and blank runs separate", komendaKontrahentow("5", "Alfa\tBeta \t  Gamma"),
         {"/suite/vorneta", "5", "Alfa", "Beta", "Gamma"}},
        {"a name word like an option stays for the suite's own programs",
         komendaRejestruFaktur("6", "-platform xcb"), {"/suite/lutrava", "6", "-platform", "xcb"}},
        {"e-mail address", komendaPoczty("biuro@zorza.pl"), {"/suite/meldar", "biuro@zorza.pl"}},
        {"blanks-only e-mail: started without an address", komendaPoczty("   "), {"/suite/meldar"}},
        {"the archiving program, no argument", std::string(KOMENDA_ZOLTRIN), {"/suite/zoltrin"}},
        {"the text editor, no file", "notepad.exe", {"/usr/bin/gnome-text-editor"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Built inside the loop, so starts from the previous case never count here; exactly one
        // start must reach it.
        testing_support::FakeProcessBackend fake;
        platform::startProgram(p.komenda);
        ASSERT_EQ(fake.started.size(), 1u);
        // The program the launcher resolves from the first word, for example lutrava.exe to
        // /suite/lutrava, must equal the vector's first element.
        EXPECT_EQ(fake.started[0].program, p.argumenty[0]);
        EXPECT_EQ(fake.started[0].arguments, p.argumenty);
        // startProgram gets no folder here, so the start is expected in the current directory.
        EXPECT_EQ(fake.started[0].workingDirectory, platform::currentDir());
    }
}

// Pins the exact text before the launcher splits it: no quoting, and empty parts are not trimmed.
TEST_F(Komendy, CommandTextsAsBuilt)
{
    EXPECT_EQ(komendaRejestruFaktur("12", "Hurtownia Zorza sp. z o.o."),
              "lutrava.exe 12 Hurtownia Zorza sp. z o.o.");
    // An empty name still leaves the blank after the ID.
    EXPECT_EQ(komendaKontrahentow("12", ""), "vorneta.exe 12 ");
    // With an empty ID and name, the program's own blank plus the separator give two blanks.
    EXPECT_EQ(komendaKontrahentow("", ""), "vorneta.exe  ");
    // The address goes in untouched: the program text's one blank plus the address's two make
    // three.
    EXPECT_EQ(komendaPoczty("  "), "meldar.exe   ");
}

// The start folder is tried first, then the programs' folder. Each call below shows one deciding
// case: found beside the programs, a case-insensitive hit, a folder with the manual's name, an
// empty programs path, and a name found nowhere.
TEST_F(Komendy, ManualFromTheStartFolderElseBesideThePrograms)
{
    const std::string programy = dir.path() + "/bin";
    // dane/03ts.pdf is made as a folder, so the start folder holds a directory with a manual's
    // name.
    dir.mkdirs({"bin", "dane", "dane/03ts.pdf", "inny"});
    testing_support::writeBytes(programy + "/01ts.pdf", "%PDF");
    testing_support::writeBytes(programy + "/03ts.pdf", "%PDF");
    // Written by relative path, so this file and inny/01ts.pdf land under dir.path() only while
    // the current directory is still that folder.
    testing_support::writeBytes("dane/02Ts.pdf", "%PDF");
    testing_support::writeBytes("inny/01ts.pdf", "%PDF");
    const std::string dane = dir.path() + "/dane";
    // The current directory is elsewhere, holding a manual of its own: the
    // start folder decides.
    platform::setCurrentDir("inny");

    EXPECT_EQ(plikInstrukcji("01ts.pdf", dane, programy), programy + "/01ts.pdf");
    // The requested name is lower-case and the stored one is 02Ts.pdf. The match ignores case, and
    // the stored spelling comes back.
    EXPECT_EQ(plikInstrukcji("02ts.pdf", dane, programy), dane + "/02Ts.pdf");
    // A folder of that name is no manual.
    EXPECT_EQ(plikInstrukcji("03ts.pdf", dane, programy), programy + "/03ts.pdf");
    // Without a programs folder, the copy in bin is never looked at, and dane has no 01ts.pdf.
    EXPECT_EQ(plikInstrukcji("01ts.pdf", dane, ""), std::nullopt);
    // Missing from both folders, so nothing is returned.
    EXPECT_EQ(plikInstrukcji("04ts.pdf", dane, programy), std::nullopt);
}
