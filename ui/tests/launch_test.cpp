/*
 * Runs each start case against a FakeProcessBackend and a ScriptedMessages that collects boxes.
 * The fake reports the programs in missing as not installed, and makes each start that reaches it
 * succeed or fail according to startSucceeds. ui::launch and ui::openDocument must show at most
 * one information box naming the program, and must never wait for a started program.
 */
#include "ui/launch.h"
#include "platform/testing/fake_process.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using ui::MessageKind;

const std::set<std::string, std::less<>> kNoEditor{"gnome-text-editor", "gedit", "kwrite", "kate",
                                                   "mousepad", "xed", "pluma", "featherpad",
                                                   "leafpad", "geany", "xedit"};

struct StartCase {
    const char* name;
    // Program names the fake treats as not installed.
    std::set<std::string, std::less<>> missing;
    bool startSucceeds;
    std::function<void()> start;
    std::size_t started; // how many starts reached the backend
    std::string box;     // the "Informacja" text, empty for none
};

// A start that does not happen is told once, in one box naming the program;
// a started program gives no box and is not waited for.
TEST(Launch, AStartThatFailsIsToldInABoxNamingTheProgram)
{
    // The box names the program in lower case without ".exe", so "ZOLTRIN.EXE" is reported as
    // zoltrin. Files and mailto addresses both go through xdg-open. An argument starting with "-"
    // is refused before any start, and a blank command starts nothing and shows nothing.
    const StartCase cases[] = {
        {"started", {}, true, [] { ui::launch("tompel.exe 2.dos \"Komentarze dla: Beta \"", "/drzewo"); }, 1, ""},
        {"not installed", {"tompel"}, true, [] { ui::launch("tompel.exe 2.dos", "/drzewo"); }, 0,
         "Nie można uruchomić programu tompel."},
        {"not executable", {}, false, [] { ui::launch("ZOLTRIN.EXE", "/drzewo"); }, 1,
         "Nie można uruchomić programu zoltrin."},
        {"no editor", kNoEditor, true, [] { ui::launch("notepad.exe", "/drzewo"); }, 0,
         "Nie można uruchomić programu notepad.\rNie zainstalowano żadnego z programów: gnome-text-editor, "
         "gedit, kwrite, kate, mousepad, xed, pluma, featherpad, leafpad, geany, xedit."},
        {"no opener", {"xdg-open"}, true, [] { ui::openDocument("/drzewo/01ts.pdf", "/drzewo"); }, 0,
         "Nie można uruchomić programu xdg-open."},
        {"viewer fails", {}, false, [] { ui::openDocument("mailto:biuro@alfa.pl", "/drzewo"); }, 1,
         "Nie można uruchomić programu xdg-open."},
        {"address as an option", {}, true, [] { ui::launch("meldar.exe -x@y.pl", "/drzewo"); }, 0,
         "Nie uruchomiono programu meldar: tekst \"-x@y.pl\" zaczyna się od znaku \"-\", więc program "
         "wziąłby go za swoją opcję."},
        {"nothing to start", {}, true, [] { ui::launch("   ", "/drzewo"); }, 0, ""},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::FakeProcessBackend fake;
        fake.missing = c.missing;
        fake.startSucceeds = c.startSucceeds;
        ui::ScriptedMessages boxes;
        c.start();
        EXPECT_EQ(fake.started.size(), c.started);
        // ran stays empty: no start waited for its program.
        EXPECT_TRUE(fake.ran.empty());
        EXPECT_EQ(boxes.texts(MessageKind::Information),
                  c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        // At most one box of any kind per case.
        EXPECT_EQ(boxes.shown().size(), c.box.empty() ? 0u : 1u);
    }
}

} // namespace
