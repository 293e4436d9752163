/*
 * Exercises the notepad window in a temporary start folder. Message boxes, print dialogs and the
 * process ending are scripted or recorded, so a test sees every box shown and every exit code
 * without ending the run. Each test builds a fresh window through utworz, which also points the
 * global logowania_f at it, as otworzNotatnik requires. Setup clears the presets and fonts and
 * creates the Admini folder that holds the setting; teardown drops the window and the printer.
 * File checks compare raw bytes, so they pin both the encoding and the CR LF line ends.
 */
#include "common/notepad/logowania_f.h"

#include "common/fonts/fonty.h"
#include "platform/print_canvas.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"
#include "ui/app.h"
#include "ui/testing/recording_ending.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;
using ui::MessageKind;
using ui::ShownMessage;

namespace {

class LogowaniaF : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        resetFonty();
        notatnik_plik.clear();
        notatnik_tytul.clear();
        notatnik_tryb = 0;
        // Admini exists up front so the creation handler can write the setting file there on its
        // first run.
        dir.mkdirs({"Admini"});
    }
    void TearDown() override
    {
        // The global is cleared before the window is destroyed, so it never dangles between tests.
        logowania_f = nullptr;
        okno.reset();
        resetFonty();
        platform::setPrinter(nullptr);
    }
    void utworz(RegulaFolderu regula = RegulaFolderu::siec)
    {
        okno = std::make_unique<Tlogowania_f>(regula);
        logowania_f = okno.get();
    }
    // Writes a one-record setting file; relative paths in these tests resolve against the
    // temporary start folder.
    static void zapiszSiec(std::uint8_t tryb, const std::string& lokalny, const std::string& serwer)
    {
        Tsiec_rec r{};
        r.tryb_sieci = tryb;
        r.folder_lokalny.set(lokalny);
        r.folder_serwera.set(serwer);
        platform::RecordFile<Tsiec_rec>("Admini/siec.dat").replaceAll({r});
    }
    std::string memo() const { return okno->Memo1->toPlainText().toStdString(); }

    // Answers the scripted questions and records every box shown, in order.
    ui::ScriptedMessages boxes;
    ui::RecordingEnding ending;
    std::unique_ptr<Tlogowania_f> okno;
};

const ShownMessage pytanieSerwera{MessageKind::ServerQuestion, PYTANIE_BRAK_SERWERA};
const ShownMessage uruchomPonownie{MessageKind::Information, "Uruchom ponownie program"};

} // namespace

TEST_F(LogowaniaF, ControlsAndTheirTexts)
{
    utworz();
    EXPECT_EQ(ui::control<QLabel>(okno.get(), "Label1")->text(), "Notatnik");
    EXPECT_EQ(ui::control<QPushButton>(okno.get(), "SpeedButton3")->text(), "Drukuj");
    EXPECT_EQ(ui::control<QPushButton>(okno.get(), "SpeedButton4")->text(), "Powrót");
    auto* memo = ui::control<QPlainTextEdit>(okno.get(), "Memo1");
    EXPECT_FALSE(memo->isReadOnly()) << "the memo is always editable";
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Without a close button, "Powrót" is the only way out of the window.
    EXPECT_FALSE(okno->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(okno->windowFlags() & Qt::WindowMinMaxButtonsHint);
    // Pins the server question byte for byte, including its CR line breaks.
    EXPECT_EQ(PYTANIE_BRAK_SERWERA,
              std::string("Serwer baz danych nie jest dostępny.\rWlącz serwer lub sprawdź połączenia sieci a "
                          "następnie ponownie uruchom program.\r\rCzy anulować połączenie sieciowe i przełączyć "
                          "się w tryb lokalny ?"));
}

// Construction alone runs FormCreate. With no setting file, a 403-byte one appears in local mode;
// there is no caption, box or ending, and the window stays hidden.
TEST_F(LogowaniaF, AtStartTheSettingIsCreatedInLocalModeAndNothingElseHappens)
{
    utworz();
    EXPECT_EQ(okno->folder, dir.path());
    EXPECT_EQ(fileBytes("Admini/siec.dat").size(), 403u);
    EXPECT_EQ(okno->siec.tryb_sieci, TRYB_LOKALNY);
    EXPECT_TRUE(okno->windowTitle().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(ending.exitCodes().empty());
    EXPECT_FALSE(okno->isVisible());
}

// Per the cases below, setting value 2 reads the server folder, while 0, 1 and 3 all read the
// start folder.
TEST_F(LogowaniaF, TheDataFolderFollowsTheNetworkRule)
{
    dir.mkdirs({"lok/POMOC", "srv/Admini", "srv/POMOC"});
    // An empty setting file under srv is enough for the probe to find the server reachable.
    writeBytes("srv/Admini/siec.dat", "");
    writeBytes("lok/POMOC/bazaadresowa.dat", "lokalny\r\n");
    writeBytes("srv/POMOC/bazaadresowa.dat", "z serwera\r\n");
    const std::string lok = dir.path() + "/lok", srv = dir.path() + "/srv";
    struct Przypadek {
        std::uint8_t tryb;
        std::string folder;
        std::string tekst;
    };
    dir.mkdirs({"POMOC"});
    // The expected text is these bytes as the memo shows them, so the case also checks the read
    // encoding.
    writeBytes("POMOC/bazaadresowa.dat", "bie\xBF\xB9" "cy\r\n");
    // The local folder "lok" is not the start folder (a tree copied from
    // there): the start folder's file is read, never the old tree's.
    for (const Przypadek& p : {Przypadek{1, dir.path(), "bieżący"}, Przypadek{2, srv, "z serwera"},
                               Przypadek{0, dir.path(), "bieżący"}, Przypadek{3, dir.path(), "bieżący"}}) {
        zapiszSiec(p.tryb, lok, srv);
        // A fresh window per case reads the case's setting at construction.
        utworz();
        ASSERT_TRUE(otworzNotatnik(NOTATNIK_PRZEWODNIK)) << int(p.tryb);
        EXPECT_EQ(okno->folder, p.folder);
        EXPECT_EQ(memo(), p.tekst) << int(p.tryb);
    }
    EXPECT_TRUE(boxes.shown().empty()) << "a reachable server asks nothing";
    EXPECT_TRUE(ending.exitCodes().empty());
}

// Four cases: the probe fails at start or at an opening, and the answer is Yes or No.
TEST_F(LogowaniaF, UnreachableServerAtStartAndAtOpening)
{
    struct Przypadek {
        bool przyOtwarciu;
        bool tak;
    };
    for (const Przypadek p : {Przypadek{false, false}, Przypadek{false, true}, Przypadek{true, false},
                              Przypadek{true, true}}) {
        SCOPED_TRACE(std::string(p.przyOtwarciu ? "opening" : "start") + (p.tak ? ", Yes" : ", No"));
        // A server folder that cannot be opened here, so the probe fails.
        const std::string serwer = "\\\\serwer\\dane\\" + dir.path();
        if (p.przyOtwarciu) {
            // The window is built in local mode so construction probes nothing; only the opening
            // then meets network mode.
            zapiszSiec(1, "C:\\Biuro", serwer);
            utworz();
            zapiszSiec(2, "C:\\Biuro", serwer);
        } else {
            zapiszSiec(2, "C:\\Biuro", serwer);
        }
        const std::string przed = fileBytes("Admini/siec.dat");
        boxes.clear();
        // A local recorder, so each case sees only its own exit codes.
        ui::RecordingEnding koniec;
        boxes.answer(p.tak);
        if (p.przyOtwarciu) {
            dir.mkdirs({"POMOC"});
            otworzNotatnik(NOTATNIK_PRZEWODNIK);
            // The probe fails before the file step, so no help file is created.
            EXPECT_FALSE(std::filesystem::exists("POMOC/bazaadresowa.dat")) << "nothing is read or created";
        } else {
            utworz();
        }
        // Both answers end the process with code 0.
        EXPECT_EQ(koniec.exitCodes(), std::vector<int>{0});
        if (p.tak) {
            EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{pytanieSerwera, uruchomPonownie}));
            std::string po = przed;
            // Yes rewrites only the first byte, the mode; the folder names keep their bytes.
            po[0] = 1; // local mode, both folders as they were
            EXPECT_EQ(fileBytes("Admini/siec.dat"), po);
        } else {
            EXPECT_EQ(boxes.shown(), std::vector<ShownMessage>{pytanieSerwera});
            EXPECT_EQ(fileBytes("Admini/siec.dat"), przed);
        }
        // Removes the window and the help folder so the next case starts clean.
        okno.reset();
        logowania_f = nullptr;
        std::filesystem::remove_all("POMOC");
    }
}

// The start-folder rule creates no Admini, and even a network setting naming a missing server
// triggers no probe or box.
TEST_F(LogowaniaF, TheInvoiceRegistersNotepadTakesTheCurrentDirectoryAndProbesNothing)
{
    std::filesystem::remove_all("Admini");
    utworz(RegulaFolderu::biezacy);
    EXPECT_EQ(okno->folder, dir.path());
    EXPECT_FALSE(std::filesystem::exists("Admini")) << "no setting is read or created";

    dir.mkdirs({"Admini"});
    zapiszSiec(2, "", "/nie/ma/serwera");
    okno->FormCreate();
    EXPECT_EQ(okno->folder, dir.path());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(ending.exitCodes().empty());
}

// Text left from before the opening is replaced by the new empty file, which is created with zero
// bytes.
TEST_F(LogowaniaF, AMissingHelpFileIsCreatedEmptyAndTheViewerOpensEmpty)
{
    dir.mkdirs({"POMOC"});
    utworz();
    okno->Memo1->setPlainText("stary tekst");
    ASSERT_TRUE(otworzNotatnik(NOTATNIK_PRZEWODNIK));
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(okno->isEnabled());
    EXPECT_EQ(okno->windowTitle(), "Przewodnik po bazie adresowej.");
    EXPECT_EQ(memo(), "");
    EXPECT_TRUE(std::filesystem::is_regular_file("POMOC/bazaadresowa.dat"));
    EXPECT_EQ(fileBytes("POMOC/bazaadresowa.dat"), "");
}

// DOKUMENTY is missing, so the read throws: the opening returns false, shows "Path not found" and
// creates no folder.
TEST_F(LogowaniaF, AMissingFolderEndsTheOpeningWithTheErrorBox)
{
    utworz();
    EXPECT_FALSE(otworzNotatnik(NOTATNIK_TRESC_KP));
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Error, "Path not found"}}));
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(std::filesystem::exists("DOKUMENTY"));
}

TEST_F(LogowaniaF, ViewModeDropsTheEditsAndEditModeSavesThemOnPowrot)
{
    dir.mkdirs({"POMOC", "DOKUMENTY"});
    const std::string pomoc = "Jak dodać kontrahenta\r\n\r\nKrok 1\r\n";
    writeBytes("POMOC/bazaadresowa.dat", "Jak doda\xE6 kontrahenta\r\n\r\nKrok 1\r\n");
    utworz();

    ASSERT_TRUE(otworzNotatnik(NOTATNIK_PRZEWODNIK));
    EXPECT_EQ(memo(), "Jak dodać kontrahenta\n\nKrok 1");
    // TekstMemo's join leaves no empty fourth block.
    EXPECT_EQ(okno->Memo1->document()->blockCount(), 3) << "the file's three lines and no empty one after them";
    okno->Memo1->setPlainText("zmieniony");
    okno->SpeedButton4->click();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(okno->isEnabled());
    // View mode leaves the file's bytes as they were.
    EXPECT_EQ(fileBytes("POMOC/bazaadresowa.dat"), "Jak doda\xE6 kontrahenta\r\n\r\nKrok 1\r\n");

    ASSERT_TRUE(otworzNotatnik(NOTATNIK_TRESC_KW));
    EXPECT_EQ(okno->windowTitle(), "Edytor stałej treści");
    EXPECT_EQ(memo(), "") << "the new opening replaces the memo";
    okno->Memo1->setPlainText("Wypłata zaliczki\n\nna delegację");
    okno->SpeedButton4->click();
    EXPECT_FALSE(okno->isVisible());
    // Saved with CR LF after every line, the last one included.
    EXPECT_EQ(fileBytes("DOKUMENTY/kwtresc.dat"), "Wyp\xB3" "ata zaliczki\r\n\r\nna delegacj\xEA\r\n");
    EXPECT_TRUE(boxes.shown().empty());

    // Unchanged text comes back byte for byte, empty last lines included.
    writeBytes("DOKUMENTY/kptresc.dat", "a\r\n\r\n\r\n");
    ASSERT_TRUE(otworzNotatnik(NOTATNIK_TRESC_KP));
    okno->SpeedButton4->click();
    EXPECT_EQ(fileBytes("DOKUMENTY/kptresc.dat"), "a\r\n\r\n\r\n");
}

// With an empty preset, only the caption changes; "Powrót" leaves without saving or asking.
TEST_F(LogowaniaF, WithNoFilePresetTheMemoKeepsItsTextAndPowrotSavesNothing)
{
    utworz();
    okno->Memo1->setPlainText("notatka");
    ASSERT_TRUE(otworzNotatnik({"", NOTATNIK_EDYCJA, "Bez pliku"}));
    EXPECT_EQ(okno->windowTitle(), "Bez pliku");
    EXPECT_EQ(memo(), "notatka");
    okno->SpeedButton4->click();
    EXPECT_FALSE(okno->isVisible()) << "the window can always be left";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LogowaniaF, TheMemoTakesThePrintFont)
{
    dir.mkdirs({"POMOC", "FONT"});
    // The stored colour value is expected back in the memo's palette as QColor(0, 128, 0).
    ZapiszWybranyFont(PLIK_FONTU_DRUKU, 0x00008000u, "DejaVu Serif", 14, STYL_POGRUBIONY | STYL_KURSYWA);
    // Clearing the cached fonts makes the opening read the file just written.
    resetFonty();
    utworz();
    ASSERT_TRUE(otworzNotatnik(NOTATNIK_PRZEWODNIK));
    const QFont f = okno->Memo1->font();
    EXPECT_EQ(f.families().value(0), "DejaVu Serif");
    EXPECT_EQ(f.pointSize(), 14);
    EXPECT_TRUE(f.bold());
    EXPECT_TRUE(f.italic());
    EXPECT_FALSE(f.underline());
    EXPECT_EQ(okno->Memo1->palette().color(QPalette::Text), QColor(0, 128, 0));
}

// The list font every register reads at start stands in font_dane; the
// memo and the printout take the print font, or with none stored the
// memo's own face and the default print face, never the list font.
TEST_F(LogowaniaF, AListFontReachesNeitherTheMemoNorThePrintout)
{
    dir.mkdirs({"POMOC", "FONT"});
    writeBytes("POMOC/bazaadresowa.dat", "jedna linia\r\n");
    // A font stored under a file name other than the print font's.
    ZapiszWybranyFont("12_fon.dat", 0x00000080u, "DejaVu Serif", 20, STYL_KURSYWA);
    platform::RecordingCanvas papier(600, 600);
    platform::setPrinter(&papier);
    ui::ScriptedDialogs dialogs;
    utworz();
    // The memo's font before opening is what it must keep when no print font is stored.
    const QFont przed = okno->Memo1->font();
    ASSERT_TRUE(otworzNotatnik(NOTATNIK_PRZEWODNIK));
    const QFont f = okno->Memo1->font();
    EXPECT_EQ(f.families(), przed.families());
    EXPECT_EQ(f.pointSizeF(), przed.pointSizeF());
    EXPECT_FALSE(f.italic());
    EXPECT_EQ(okno->Memo1->palette().color(QPalette::Text), QColor(0, 0, 0));

    dialogs.answerPrinter(true);
    okno->SpeedButton3->click();
    const auto t = papier.entries(platform::RecordingCanvas::Op::Text);
    // Two texts: the title and the file's one line.
    ASSERT_EQ(t.size(), 2u);
    for (const auto& e : t) {
        EXPECT_EQ(e.state.fontFace, DOMYSLNA_CZCIONKA_DRUKU) << e.text;
        EXPECT_EQ(e.state.fontStyle & STYL_KURSYWA, 0) << e.text;
        EXPECT_EQ(e.state.fontColour, platform::ColourBlack) << e.text;
    }
    EXPECT_EQ(font_nazwa, "DejaVu Serif") << "the list keeps its font";
}

TEST_F(LogowaniaF, DrukujPrintsTheCaptionAndTheMemosLinesAfterThePrintDialog)
{
    dir.mkdirs({"POMOC"});
    writeBytes("POMOC/bazaadresowa.dat", "z pliku\r\n");
    platform::RecordingCanvas papier(600, 600);
    platform::setPrinter(&papier);
    ui::ScriptedDialogs dialogs;
    utworz();
    ASSERT_TRUE(otworzNotatnik(NOTATNIK_PRZEWODNIK));
    // appendPlainText starts a new block, so "dopisany" prints as a line of its own.
    okno->Memo1->appendPlainText("dopisany");

    dialogs.answerPrinter(false);
    okno->SpeedButton3->click();
    // A cancelled dialog opens no job, so the canvas records nothing.
    EXPECT_TRUE(papier.entries().empty()) << "Cancel prints nothing";

    dialogs.answerPrinter(true);
    okno->SpeedButton3->click();
    std::vector<std::pair<int, std::string>> teksty;
    for (const auto& e : papier.entries(platform::RecordingCanvas::Op::Text))
        teksty.emplace_back(e.rect.top, e.text);
    // The memo holds the file's line alone, so the appended text follows it directly.
    EXPECT_EQ(teksty, (std::vector<std::pair<int, std::string>>{
                          {144, "Przewodnik po bazie adresowej."}, {384, "z pliku"}, {504, "dopisany"}}));
    EXPECT_EQ(papier.entries().back().op, platform::RecordingCanvas::Op::EndJob);
    // Printing reads the memo only and never writes the file.
    EXPECT_EQ(fileBytes("POMOC/bazaadresowa.dat"), "z pliku\r\n") << "printing saves nothing";
}
