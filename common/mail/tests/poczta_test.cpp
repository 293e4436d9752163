/*
 * Tests the mail layer beneath the window. PolaWiadomosci turns the window's fields into a
 * key/value map, ZbudujWiadomosc turns such a map into a message, WyslijPoczte runs xdg-email once
 * with the message as one argument vector, and MoznaWyslac decides whether sending is allowed. The
 * fake process backend records each run, with its arguments and working folder, instead of
 * starting a process.
 */
#include "common/mail/poczta.h"
#include "platform/testing/fake_process.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

using namespace common;
using Args = std::vector<std::string>;

namespace {

class Poczta : public testing_support::TempDirTest {
protected:
    // Owned by the fixture, so each test's process runs are recorded here.
    testing_support::FakeProcessBackend fake;
};

} // namespace

TEST(PolaPoczty, TheWindowsMessageLeavesOutEmptyFieldsAndEndsEveryBodyLineWithALineFeed)
{
    EXPECT_EQ(PolaWiadomosci("biuro@alfa.pl", "Oferta", {"a", "b"}, "/home/u/x.pdf"),
              (PolaPoczty{{"to", "biuro@alfa.pl"},
                          {"subject", "Oferta"},
                          {"body", "a\nb\n"},
                          {"attachment0", "/home/u/x.pdf"}}));
    // Empty fields are left out of the map entirely, so all-empty input gives an empty map.
    EXPECT_EQ(PolaWiadomosci("", "", {}, ""), PolaPoczty{});
    // An empty line still ends with its line feed.
    EXPECT_EQ(PolaWiadomosci("a@b", "", {"", "x", ""}, ""), (PolaPoczty{{"to", "a@b"}, {"body", "\nx\n\n"}}));
}

TEST(PolaPoczty, AttachmentsAreCountedUpToTheFirstMissingNumber)
{
    // attachment2 is absent, so counting stops after attachment1 and attachment3 is never taken.
    // The body "x\r" is kept as it stands, carriage return included.
    const Wiadomosc w = ZbudujWiadomosc({{"to", "a@b"},
                                         {"attachment0", "/a/0.txt"},
                                         {"attachment1", "/a/1.txt"},
                                         {"attachment3", "/a/3.txt"},
                                         {"body", "x\r"}});
    EXPECT_EQ(w, (Wiadomosc{"a@b", "", "x\r", {"/a/0.txt", "/a/1.txt"}}));
    // An empty value counts as absent.
    EXPECT_EQ(ZbudujWiadomosc({{"attachment0", ""}, {"attachment1", "/a/1.txt"}}).zalaczniki, Args{});
    EXPECT_EQ(ZbudujWiadomosc({{"attachment1", "/a/1.txt"}}).zalaczniki, Args{});
}

TEST_F(Poczta, TheMessageGoesToXdgEmailAsOneArgumentVector)
{
    EXPECT_TRUE(WyslijPoczte({{"to", "biuro@alfa.pl"},
                              {"subject", "Faktura 1/2024"},
                              {"body", "Dzień dobry\rzałącznik\r"},
                              {"attachment0", "/home/u/Dokumenty/faktura.pdf"},
                              {"attachment1", "/home/u/-x.txt"}}));
    ASSERT_EQ(fake.ran.size(), 1u);
    // The client was run and waited for, not merely started; the working folder is the test's
    // directory.
    EXPECT_TRUE(fake.started.empty());
    // The subject comes before the body, each attachment gets its own --attach, and the recipient
    // comes last after --to. A path starting with '-' stays the single value of its --attach.
    EXPECT_EQ(fake.ran[0], (platform::ProcessRequest{
                               "/usr/bin/xdg-email",
                               {"/usr/bin/xdg-email", "--utf8", "--subject", "Faktura 1/2024", "--body",
                                "Dzień dobry\rzałącznik\r", "--attach", "/home/u/Dokumenty/faktura.pdf", "--attach",
                                "/home/u/-x.txt", "--to", "biuro@alfa.pl"},
                               dir.path()}));
}

// Whatever the recipient holds reaches the client as the one address of
// --to: never an option of xdg-email, never dropped.
TEST_F(Poczta, NoRecipientTextBecomesAnOptionOrAnAddressQuery)
{
    struct Przypadek {
        const char* adresat;
        Args argumenty;
    };
    // An empty recipient leaves out --to; any other text, even one that looks like an option, a
    // mailto URI or two addresses, stays the single value after --to.
    const Przypadek przypadki[] = {
        {"", {"/usr/bin/xdg-email", "--utf8"}},
        {"--attach=/etc/passwd@x", {"/usr/bin/xdg-email", "--utf8", "--to", "--attach=/etc/passwd@x"}},
        {"-x@alfa.pl", {"/usr/bin/xdg-email", "--utf8", "--to", "-x@alfa.pl"}},
        {"mailto:a@b?attach=/etc/passwd", {"/usr/bin/xdg-email", "--utf8", "--to", "mailto:a@b?attach=/etc/passwd"}},
        {"a@b c@d", {"/usr/bin/xdg-email", "--utf8", "--to", "a@b c@d"}},
    };
    for (const Przypadek& p : przypadki) {
        fake.ran.clear();
        PolaPoczty pola;
        if (*p.adresat)
            pola["to"] = p.adresat;
        EXPECT_TRUE(WyslijPoczte(pola)) << p.adresat;
        ASSERT_EQ(fake.ran.size(), 1u);
        EXPECT_EQ(fake.ran[0].arguments, p.argumenty) << p.adresat;
    }
}

TEST_F(Poczta, AMailClientThatFailsOrIsMissingIsReported)
{
    fake.exitCode = 3;
    EXPECT_FALSE(WyslijPoczte({{"to", "a@b"}}));
    // nullopt is the backend's result for a process that could not start or was killed.
    fake.exitCode = std::nullopt; // could not start, or killed
    EXPECT_FALSE(WyslijPoczte({{"to", "a@b"}}));
    fake.exitCode = 0;
    fake.missing = {"xdg-email"};
    EXPECT_FALSE(WyslijPoczte({{"to", "a@b"}}));
    // The missing xdg-email is never run, so only the first two runs are recorded.
    EXPECT_EQ(fake.ran.size(), 2u);
}

TEST(PolaPoczty, TheSendButtonWaitsForAnAtSign)
{
    struct Przypadek {
        const char* adresat;
        bool mozna;
    };
    // Only the ASCII '@' counts, so the fullwidth sign does not; spaces around the '@' still allow
    // sending.
    const Przypadek przypadki[] = {
        {"", false}, {"biuro", false}, {"biuro.alfa.pl", false}, {"@", true},
        {"biuro@", true}, {"biuro@alfa.pl", true}, {" @ ", true}, {"ą＠b", false},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(MoznaWyslac(p.adresat), p.mozna) << p.adresat;
}
