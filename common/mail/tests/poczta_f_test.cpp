/*
 * Tests the e-mail window through its handlers, using scripted file dialogs, scripted message
 * boxes and a fake process backend that records each xdg-email run instead of starting one. Each
 * test builds a window over a temporary tree whose start folder holds Admini, Inny and Biblioteka.
 * Opening runs the creation handler, which resolves the data folder and presets the recipient from
 * the global mail_adresat. The send tests use a backend that holds the mail client until the test
 * fulfils a promise. They can then watch the window while the hand-off runs as a background job,
 * and again after ui::waitForBackgroundJobs.
 */
#include "common/mail/poczta_f.h"
#include "platform/cp1250.h"
#include "platform/paths.h"
#include "platform/testing/fake_process.h"
#include "platform/testing/temp_dir.h"
#include "ui/background.h"
#include "ui/guard.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;
using ui::MessageKind;
using Args = std::vector<std::string>;

namespace {

// A mail client that takes the message only when the test lets it: until
// then xdg-email "waits" for it.
class CzekajacyBackend : public testing_support::FakeProcessBackend {
public:
    // The test fulfils this to let the held mail client finish; the shared future lets run wait on
    // it from the send's thread.
    std::promise<void> zamknij;
    std::shared_future<void> zamkniety = zamknij.get_future().share();

    // Taken when the backend is built on the test's thread, which is the windows' thread; run
    // compares against it to tell whether the hand-off left that thread.
    QThread* watekOkien = QThread::currentThread();
    bool naWatkuOkien = false;
    // Atomic because run increments it on the send's thread while the test reads it on the
    // windows' thread.
    std::atomic<int> uruchomien{0}; // mail clients started, ended or not

    // Counts the start, then waits only off the windows' thread. On that thread it notes the fact
    // and goes on, so a send that blocks the windows fails an assertion instead of hanging the
    // test. The base class then records the request and returns its configured result.
    std::optional<int> run(const platform::ProcessRequest& request) override
    {
        ++uruchomien;
        // On the windows' thread the wait would never end: say so instead.
        if (QThread::currentThread() == watekOkien)
            naWatkuOkien = true;
        else
            zamkniety.wait();
        return FakeProcessBackend::run(request);
    }
};

class PocztaOkno : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        // Admini lets the network setting be created, Inny is a place to move the current
        // directory to, and Biblioteka holds attachment and library files.
        dir.mkdirs({"Admini", "Inny", "Biblioteka"});
        // mail_adresat is global state that the creation handler reads; clearing it on both sides
        // keeps one test's recipient out of the next.
        mail_adresat.clear();
        mail_tytul.clear();
    }
    void TearDown() override
    {
        mail_adresat.clear();
        mail_tytul.clear();
    }

    // The returned window has already run its creation handler, as the first test's checks on
    // folder and siec.dat show.
    std::unique_ptr<Tpoczta_f> otworz(RegulaFolderu regula = RegulaFolderu::siec)
    {
        auto okno = std::make_unique<Tpoczta_f>(regula);
        okno->show();
        return okno;
    }
    std::string sciezka(const std::string& nazwa) const { return dir.path() + "/" + nazwa; }
    // Moves the current directory away from the start folder, so tests can show that neither the
    // data folder nor the dialogs follow it.
    void gdzieIndziej() const { platform::setCurrentDir(sciezka("Inny")); }
};

} // namespace

TEST_F(PocztaOkno, OpensWithTheCallersRecipientAndAnEmptyMessage)
{
    mail_adresat = "biuro@alfa.pl";
    auto okno = otworz();
    EXPECT_EQ(okno->windowTitle(), "ePoczta");
    EXPECT_EQ(okno->folder, dir.path());
    // 403 bytes is sizeof(Tsiec_rec): one mode byte and two 201-byte short strings, so exactly one
    // record was written.
    EXPECT_EQ(fileBytes("Admini/siec.dat").size(), 403u);
    EXPECT_EQ(okno->adresat->text(), "biuro@alfa.pl");
    EXPECT_EQ(okno->tytul->text(), "");
    EXPECT_EQ(okno->tresc->toPlainText(), "");
    EXPECT_EQ(okno->zalacznik->text(), "");
    EXPECT_TRUE(okno->zalacznik->isReadOnly());
    EXPECT_TRUE(okno->SpeedButton3->isEnabled());

    // A new opening starts a new message.
    okno->tytul->setText("stary");
    okno->tresc->setPlainText("stara treść");
    okno->zalacznik->setText("/x/y.pdf");
    mail_adresat = "kasa@beta.pl";
    // Opening again through ui::openToolWindow, with the creation handler as its step, clears
    // subject, body and attachment and takes the new mail_adresat.
    ASSERT_TRUE(ui::openToolWindow(*okno, [] {}, [&] { okno->FormCreate(); }));
    EXPECT_EQ(okno->adresat->text(), "kasa@beta.pl");
    EXPECT_EQ(okno->tytul->text(), "");
    EXPECT_EQ(okno->tresc->toPlainText(), "");
    EXPECT_EQ(okno->zalacznik->text(), "");
}

TEST_F(PocztaOkno, TheInvoiceRegistersWindowTakesTheCurrentDirectoryWithoutTheNetworkSetting)
{
    auto okno = otworz(RegulaFolderu::biezacy);
    EXPECT_EQ(okno->folder, dir.path());
    // Under the current-directory rule the network setting is neither read nor created.
    EXPECT_EQ(fileBytes("Admini/siec.dat"), "");
}

TEST_F(PocztaOkno, TheSendButtonIsEnabledExactlyWhileTheRecipientHoldsAnAtSign)
{
    auto okno = otworz();
    struct Krok {
        const char* adresat;
        bool wlaczony;
    };
    // Any text holding '@' enables the button, so "biuro@" counts even though it is no full
    // address; dropping the '@' disables it again.
    const Krok kroki[] = {{"", false}, {"biuro", false}, {"biuro@", true}, {"biuro@alfa.pl", true},
                          {"biuroalfa.pl", false}, {"", false}};
    for (const Krok& k : kroki) {
        okno->adresat->setText(k.adresat);
        // The timer handler is called directly, so each step checks the button right after one
        // tick.
        okno->Timer1Timer();
        EXPECT_EQ(okno->SpeedButton3->isEnabled(), k.wlaczony) << k.adresat;
    }
}

TEST_F(PocztaOkno, SendingHandsTheWindowsMessageToTheMailClientWhileTheWindowsStayUsable)
{
    CzekajacyBackend fake;
    auto okno = otworz();
    okno->adresat->setText("biuro@alfa.pl");
    okno->tytul->setText("Oferta");
    okno->tresc->setPlainText("a\nb");
    {
        ui::ScriptedDialogs dialogs;
        // The scripted dialog answers the next open request with this path, which the attachment
        // handler writes into the read-only field.
        dialogs.answerOpen(QString::fromStdString(sciezka("Biblioteka/umowa.pdf")));
        okno->SpeedButton9Click();
    }
    EXPECT_EQ(okno->zalacznik->text().toStdString(), sciezka("Biblioteka/umowa.pdf"));

    // The hand-off becomes one background job, which the backend holds until zamknij is set.
    okno->SpeedButton3Click();
    // Back at once, while the mail client still has the message open; only
    // the send button waits for it.
    EXPECT_EQ(ui::backgroundJobsRunning(), 1);
    EXPECT_TRUE(okno->isEnabled());
    // A tick during the send must keep the button disabled even though the recipient holds '@'.
    okno->Timer1Timer();
    EXPECT_FALSE(okno->SpeedButton3->isEnabled());
    fake.zamknij.set_value();
    ui::waitForBackgroundJobs();
    EXPECT_TRUE(okno->SpeedButton3->isEnabled());
    // The mail client ran off the windows' thread, so the windows stayed responsive during the
    // send.
    EXPECT_FALSE(fake.naWatkuOkien);
    ASSERT_EQ(fake.ran.size(), 1u);
    // Every body line ends with a line feed, which the mail client shows as a line break.
    EXPECT_EQ(fake.ran[0].arguments,
              (Args{"/usr/bin/xdg-email", "--utf8", "--subject", "Oferta", "--body", "a\nb\n", "--attach",
                    sciezka("Biblioteka/umowa.pdf"), "--to", "biuro@alfa.pl"}));
    EXPECT_TRUE(okno->isEnabled());
    EXPECT_TRUE(okno->isVisible());
    // The window keeps its message.
    EXPECT_EQ(okno->tytul->text(), "Oferta");
    EXPECT_EQ(okno->tresc->toPlainText(), "a\nb");

    // No body, no attachment: neither is passed.
    okno->tresc->clear();
    okno->zalacznik->clear();
    // With an empty body and no attachment, the argument vector leaves out --body and --attach
    // instead of passing them empty.
    okno->SpeedButton3Click();
    ui::waitForBackgroundJobs();
    ASSERT_EQ(fake.ran.size(), 2u);
    EXPECT_EQ(fake.ran[1].arguments,
              (Args{"/usr/bin/xdg-email", "--utf8", "--subject", "Oferta", "--to", "biuro@alfa.pl"}));
}

// One send at a time: while the mail client runs, the send button is
// disabled, in the window opened again too; the other controls stay usable.
// Once the client has ended, the button follows the recipient again.
TEST_F(PocztaOkno, WhileASendRunsTheSendButtonIsDisabled)
{
    struct Przypadek {
        const char* adresatPo;
        bool wlaczonyPo;
    };
    // Two outcomes: a recipient with '@' re-enables the button when the send ends, and one without
    // leaves it disabled.
    for (const Przypadek& p : {Przypadek{"biuro@alfa.pl", true}, Przypadek{"biuro", false}}) {
        CzekajacyBackend fake;
        auto okno = otworz();
        // otworzPoczte acts on the global poczta_f, so the test points it at this window and sets
        // it back to null at the end.
        poczta_f = okno.get();
        okno->activateWindow();
        okno->adresat->setText("biuro@alfa.pl");
        okno->Timer1Timer();
        okno->SpeedButton3->setFocus();
        // The click goes through the button's signal, unlike the direct handler calls below. Once
        // the button is disabled, the focus moves to the recipient.
        okno->SpeedButton3->click();
        EXPECT_FALSE(okno->SpeedButton3->isEnabled());
        EXPECT_EQ(okno->focusWidget(), okno->adresat);
        // Neither a click on the disabled button nor a direct handler call starts a second run;
        // uruchomien stays 1 below.
        okno->SpeedButton3->click();
        okno->SpeedButton3Click();
        okno->Timer1Timer();
        EXPECT_FALSE(okno->SpeedButton3->isEnabled());
        for (QPushButton* b : {okno->SpeedButton9, okno->SpeedButton6, okno->SpeedButton7, okno->SpeedButton4})
            EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
        EXPECT_TRUE(okno->adresat->isEnabled() && okno->tresc->isEnabled());

        // Closed and opened again for another address meanwhile.
        okno->SpeedButton4Click();
        // The button stays disabled after opening again, because WysylkaTrwa is shared and
        // outlasts the window's reset.
        ASSERT_TRUE(otworzPoczte("kasa@beta.pl"));
        EXPECT_FALSE(okno->SpeedButton3->isEnabled());
        okno->adresat->setText(p.adresatPo);

        fake.zamknij.set_value();
        ui::waitForBackgroundJobs();
        EXPECT_EQ(fake.uruchomien, 1) << p.adresatPo;
        // The end of the send runs the timer handler, so the button already matches the recipient;
        // the explicit tick after this confirms it.
        EXPECT_EQ(okno->SpeedButton3->isEnabled(), p.wlaczonyPo) << p.adresatPo;
        okno->Timer1Timer();
        EXPECT_EQ(okno->SpeedButton3->isEnabled(), p.wlaczonyPo) << p.adresatPo;
        poczta_f = nullptr;
    }
}

// The focus waits on the recipient, where a second Enter sends nothing, and
// returns to the button when the send has ended.
TEST_F(PocztaOkno, TheFocusWaitsOnTheRecipientWhileASendRuns)
{
    CzekajacyBackend fake;
    auto okno = otworz();
    okno->activateWindow();
    okno->adresat->setText("biuro@alfa.pl");
    okno->Timer1Timer();
    okno->SpeedButton3->setFocus();
    okno->SpeedButton3Click();
    // The focus leaves the disabled button for the recipient; fokusNaAdresacie_ remembers that the
    // button had it, so the focus returns there after the send.
    EXPECT_EQ(okno->focusWidget(), okno->adresat);
    fake.zamknij.set_value();
    ui::waitForBackgroundJobs();
    EXPECT_EQ(okno->focusWidget(), okno->SpeedButton3);
}

TEST_F(PocztaOkno, AMailClientThatCannotTakeTheMessageShowsTheErrorBox)
{
    testing_support::FakeProcessBackend fake;
    auto okno = otworz();
    okno->adresat->setText("biuro@alfa.pl");
    ui::ScriptedMessages boxes;

    // In the first run xdg-email is missing, so nothing is recorded; in the second it runs but
    // exits with 1. Both count as no client taking the message.
    fake.missing = {"xdg-email"};
    okno->SpeedButton3Click();
    ui::waitForBackgroundJobs();
    fake.missing.clear();
    fake.exitCode = 1;
    okno->SpeedButton3Click();
    // Only the first failure's box is there so far: each box is shown on the windows' thread after
    // its hand-off ends, and the second job has not been waited for yet.
    EXPECT_TRUE(boxes.shown().size() == 1u) << "the failure is told once the hand-off has ended";
    ui::waitForBackgroundJobs();
    EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{{MessageKind::MailFailure, "Error while trying to send email"},
                                                           {MessageKind::MailFailure, "Error while trying to send email"}}));
    EXPECT_TRUE(okno->isEnabled());

    fake.exitCode = 0;
    boxes.clear();
    okno->SpeedButton3Click();
    ui::waitForBackgroundJobs();
    EXPECT_TRUE(boxes.shown().empty());
}

// The dialogs start in the data folder and leave the current directory
// alone; wherever a dialog leaves it, the window's next opening reads the
// tree of the start folder.
TEST_F(PocztaOkno, FileDialogsStartInTheDataFolderAndTheTreeIsFoundWhereverTheyEnd)
{
    // Records the current directory as the start folder before gdzieIndziej moves away, so the
    // later reopening resolves the tree from here.
    platform::rememberStartFolder();
    auto okno = otworz();
    ui::ScriptedDialogs dialogs;
    const QString folder = QString::fromStdString(dir.path());

    // Each dialog is cancelled with nullopt, so only its request is checked; a cancelled
    // attachment dialog leaves the field empty.
    gdzieIndziej();
    dialogs.answerOpen(std::nullopt);
    okno->SpeedButton9Click();
    EXPECT_EQ(dialogs.requests().back().file.filter, "Pliki załącznika|*.*");
    EXPECT_EQ(dialogs.requests().back().file.folder, folder);
    EXPECT_EQ(okno->zalacznik->text(), "");

    dialogs.answerSave(std::nullopt);
    okno->SpeedButton6Click();
    EXPECT_EQ(dialogs.requests().back().file.filter, "Pliki biblioteki|*.txt");
    EXPECT_EQ(dialogs.requests().back().file.folder, folder);

    dialogs.answerOpen(std::nullopt);
    okno->SpeedButton7Click();
    EXPECT_EQ(dialogs.requests().back().file.filter, "Pliki biblioteki|*.txt");
    EXPECT_EQ(dialogs.requests().back().file.folder, folder);
    // None of the three dialogs moved the current directory.
    EXPECT_EQ(platform::currentDir(), sciezka("Inny"));

    ui::ScriptedMessages boxes;
    mail_adresat = "biuro@alfa.pl";
    ASSERT_TRUE(ui::openToolWindow(*okno, [] {}, [&] { okno->FormCreate(); }));
    EXPECT_EQ(okno->folder, dir.path());
    EXPECT_EQ(okno->adresat->text(), "biuro@alfa.pl");
    EXPECT_TRUE(boxes.shown().empty());
    // Inny stays empty: opening again from there created no Admini\siec.dat under the current
    // directory.
    EXPECT_TRUE(std::filesystem::is_empty(sciezka("Inny")));
}

TEST_F(PocztaOkno, MessageTextsAreSavedToAndInsertedFromTheLibraryInWindows1250)
{
    auto okno = otworz();
    ui::ScriptedDialogs dialogs;
    const std::string plik = sciezka("Biblioteka/powitanie.txt");

    // The body is held as Unicode text; the library file is written in Windows-1250.
    okno->tresc->setPlainText(QString::fromUtf8("Dzień dobry,\n\nw załączeniu żółta faktura."));
    dialogs.answerSave(QString::fromStdString(plik));
    okno->SpeedButton6Click();
    // Every line, the last one too, ends with CR LF in the file.
    EXPECT_EQ(fileBytes(plik), platform::utf8ToCp1250("Dzień dobry,\r\n\r\nw załączeniu żółta faktura.\r\n"));

    // The file mixes CR LF and bare LF and has no final line ending. Both endings split lines, and
    // the inserted text replaces the body with no trailing line feed.
    writeBytes(plik, platform::utf8ToCp1250("Szanowni Państwo\r\nzałącznik\nkoniec"));
    okno->tresc->setPlainText("inna");
    dialogs.answerOpen(QString::fromStdString(plik));
    okno->SpeedButton7Click();
    EXPECT_EQ(okno->tresc->toPlainText().toStdString(), "Szanowni Państwo\nzałącznik\nkoniec");
}

TEST_F(PocztaOkno, ALibraryFileThatCannotBeReadOrWrittenLeavesTheBodyAsItWas)
{
    auto okno = otworz();
    ui::ScriptedDialogs dialogs;
    ui::ScriptedMessages boxes;
    okno->tresc->setPlainText("treść");

    gdzieIndziej();
    const std::string brak = sciezka("Biblioteka/brak.txt");
    dialogs.answerOpen(QString::fromStdString(brak));
    // Reading the missing file fails, and so does saving into the missing Brak folder; ui::guarded
    // turns each failure into the Error box checked below.
    ui::guarded([&] { okno->SpeedButton7Click(); });
    const std::string zapis = sciezka("Brak/x.txt");
    dialogs.answerSave(QString::fromStdString(zapis));
    ui::guarded([&] { okno->SpeedButton6Click(); });

    EXPECT_EQ(boxes.texts(MessageKind::Error),
              (std::vector<std::string>{"Cannot open file \"" + brak + "\"", "Cannot create file \"" + zapis + "\""}));
    EXPECT_EQ(okno->tresc->toPlainText(), "treść");
    // Neither failure moved the current directory.
    EXPECT_EQ(platform::currentDir(), sciezka("Inny"));
}

TEST_F(PocztaOkno, ClosingHidesTheWindowAndSavesNothing)
{
    testing_support::FakeProcessBackend fake;
    auto okno = otworz();
    okno->adresat->setText("a@b");
    okno->SpeedButton4Click();
    EXPECT_FALSE(okno->isVisible());
    // Closing hides and disables the window, and the fake recorded no run.
    EXPECT_FALSE(okno->isEnabled());
    EXPECT_TRUE(fake.ran.empty());
}

TEST_F(PocztaOkno, OpeningForAnAddressStartsANewMessageToIt)
{
    auto okno = otworz();
    poczta_f = okno.get();
    // The window is closed first and its fields edited while hidden, so the reopening can be seen
    // to clear them.
    okno->SpeedButton4Click();
    okno->tytul->setText("stary");
    okno->zalacznik->setText("/x/y.pdf");
    ASSERT_TRUE(otworzPoczte("kasa@beta.pl"));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->isEnabled());
    EXPECT_EQ(okno->adresat->text(), "kasa@beta.pl");
    EXPECT_EQ(okno->tytul->text(), "");
    EXPECT_EQ(okno->zalacznik->text(), "");
    EXPECT_TRUE(okno->SpeedButton3->isEnabled());
    // otworzPoczte sets the global mail_adresat that the creation handler reads.
    EXPECT_EQ(mail_adresat, "kasa@beta.pl");
    poczta_f = nullptr;
}
