// The admin tools window offscreen: the wipe of the archiving registers and
// the update check on a fake downloader that never touches the network.
#include "customers/narzedzia_f.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/fake_downloader.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <filesystem>

using namespace klienci;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

// Text of the box the update check shows for every way of getting no usable version file: a failed
// download, an answer over the byte cap, a missing Admini folder or an address that is not https.
const std::string BRAK = "Brak informacji o nowych wersjach tego programu.";

// Members are built in declaration order and destroyed in reverse, so the scripted boxes and the
// downloader exist before okno is constructed and outlive it.
class NarzedziaTest : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        // The version file is saved under Admini, so the folder must exist before any check runs.
        dir.mkdirs({"Admini"});
        // The second field is the version code that the first line of the downloaded file is
        // compared with; the cases below show "A1" as current and "A2", "A0" or "A1 " as
        // different.
        okno.ustawienia = {"https://aktualizacje.example/tamsel/25.txt", "A1"};
    }
    // Every box shown, in order.
    std::vector<std::string> teksty(std::size_t od = 0) const
    {
        std::vector<std::string> t;
        for (std::size_t i = od; i < boxes.shown().size(); ++i)
            t.push_back(boxes.shown()[i].text);
        return t;
    }
    using Teksty = std::vector<std::string>;

    ui::ScriptedMessages boxes;
    ui::FakeDownloader siec;
    Tnarzedzia_f okno;
};

// Captions and defaults of a freshly built window: op4 starts unchecked, the memo is disabled, and
// the title bar has no close button.
TEST_F(NarzedziaTest, Kontrolki)
{
    EXPECT_EQ(okno.GroupBox1->title(), "Operacja");
    EXPECT_EQ(okno.op4->text(), "wykasowanie rejestru archiwizacji");
    EXPECT_FALSE(okno.op4->isChecked());
    EXPECT_EQ(okno.SpeedButton2->text(), "Wykonaj operację");
    EXPECT_EQ(okno.SpeedButton3->text(), "Sprawdź aktualizację");
    EXPECT_EQ(okno.SpeedButton1->text(), "Powrót");
    EXPECT_FALSE(okno.Memo1->isEnabled());
    EXPECT_TRUE(okno.Memo1->toPlainText().startsWith("Wszystkie operacje są możliwe"));
    EXPECT_EQ(okno.narzedzia_katalog, dir.path());
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowCloseButtonHint);

    // The tool tip of SpeedButton2 describes the chosen operation, so it is set only once op4 is
    // clicked.
    okno.op4Click();
    EXPECT_EQ(okno.SpeedButton2->toolTip(),
              "Operacja wyzeruje dane dotyczące archiwizacji programu\nPoprzednie informacje ulegną skasowaniu");
}

// The four data_* files are the archiving registers and firma.dat is not one of them. Declining
// the question deletes nothing, accepting deletes only the four, and a run with nothing left still
// reports completion.
TEST_F(NarzedziaTest, WykonajOperacjeKasujeRejestryPoPotwierdzeniu)
{
    for (const char* p : {"Admini/data_ar.dat", "Admini/data_adr.dat", "Admini/data_or.dat", "Admini/data_odr.dat",
                          "Admini/firma.dat"})
        writeBytes(p, "x");
    okno.op4->setChecked(true);

    boxes.answer(false);
    okno.SpeedButton2Click();
    EXPECT_EQ(teksty(), (Teksty{"Wykonać wskazaną operację ?"}));
    EXPECT_EQ(testing_support::treeFiles(dir.path()).size(), 5u);

    boxes.answer(true);
    okno.SpeedButton2Click();
    EXPECT_EQ(teksty(1), (Teksty{"Wykonać wskazaną operację ?", "Wybrana operacja została zakończona"}));
    EXPECT_EQ(testing_support::treeFiles(dir.path()), (std::map<std::string, std::string>{{"Admini/firma.dat", "x"}}));

    // Nothing left to delete: the same notice, no error.
    boxes.answer(true);
    okno.SpeedButton2Click();
    EXPECT_EQ(teksty().back(), "Wybrana operacja została zakończona");
}

// With no operation chosen the question and the completion box still appear, but the register file
// keeps its bytes.
TEST_F(NarzedziaTest, BezWybranejOperacjiTylkoKomunikat)
{
    writeBytes("Admini/data_ar.dat", "x");
    boxes.answer(true);
    okno.SpeedButton2Click();
    EXPECT_EQ(teksty(), (Teksty{"Wykonać wskazaną operację ?", "Wybrana operacja została zakończona"}));
    EXPECT_EQ(fileBytes("Admini/data_ar.dat"), "x");
}

// One downloaded version file, and the single box it should produce, or nullopt when it should
// produce none.
struct PrzypadekWersji {
    const char* plik;
    std::optional<std::string> komunikat;
};

// Both \r\n and \n end lines. If line one equals the code, "k" on line two reports the current
// version and "d" offers the free update. A different code with "k" or "d" offers the paid one.
// Any other letter, or no second line, shows nothing. Line three, if present, is appended after
// the download text. "A1 " keeps its space and so differs from "A1".
TEST_F(NarzedziaTest, SprawdzAktualizacjePorownujeZKodemWersji)
{
    const std::string pobierz = "\rPobierz aktualną wersje programu ";
    const PrzypadekWersji przypadki[] = {
        {"A1\r\nk\r\nwww.tamsel.pl\r\n", "Posiadasz aktualną wersje programu."},
        {"A1\r\nd\r\nze strony www\r\n",
         std::string("Na stronie internetowej programu jest dostępna nowa, bezpłatna aktualizacja programu.") + pobierz + "ze strony www"},
        {"A2\nk\nhint", std::string("Na stronie internetowej programu jest dostępna nowa, płatna aktualizacja programu.") + pobierz + "hint"},
        {"A0\nd\n", std::string("Na stronie internetowej programu jest dostępna nowa, płatna aktualizacja programu.") + pobierz},
        {"A1\r\nx\r\nwww\r\n", std::nullopt},
        {"A1", std::nullopt},
        {"A1 \nk\n", std::string("Na stronie internetowej programu jest dostępna nowa, płatna aktualizacja programu.") + pobierz},
    };
    for (const PrzypadekWersji& p : przypadki) {
        SCOPED_TRACE(p.plik);
        const auto przed = boxes.shown().size();
        okno.SpeedButton3Click();
        ASSERT_TRUE(siec.pending());
        EXPECT_FALSE(okno.SpeedButton3->isEnabled()); // one check at a time; the window stays usable
        EXPECT_TRUE(okno.SpeedButton1->isEnabled());
        // The answer arrives synchronously, so the button is enabled again and the file is written
        // by the next line.
        siec.answer(p.plik);
        EXPECT_TRUE(okno.SpeedButton3->isEnabled());
        EXPECT_EQ(fileBytes("Admini/25.txt"), p.plik); // the version file is left on disk
        if (p.komunikat)
            EXPECT_EQ(teksty(przed), Teksty{*p.komunikat});
        else
            EXPECT_EQ(boxes.shown().size(), przed);
    }
    // The request goes to the configured address, capped at 4096 bytes and bounded by a positive
    // timeout.
    ASSERT_FALSE(siec.requests.empty());
    EXPECT_EQ(siec.requests[0].url, QUrl("https://aktualizacje.example/tamsel/25.txt"));
    EXPECT_LE(siec.requests[0].maxBytes, 4096);
    EXPECT_GT(siec.requests[0].timeoutMs, 0);
}

// A failed download and an answer of 5000 bytes, above the 4096 cap, each show BRAK once, and
// neither overwrites the copy already on disk.
TEST_F(NarzedziaTest, NieudanePobranieIZaDuzyPlik)
{
    writeBytes("Admini/25.txt", "A1\r\nk\r\n");
    okno.SpeedButton3Click();
    siec.fail();
    okno.SpeedButton3Click();
    siec.answer(QByteArray(5000, 'A'));
    EXPECT_EQ(teksty(), (Teksty{BRAK, BRAK}));
    EXPECT_EQ(fileBytes("Admini/25.txt"), "A1\r\nk\r\n"); // an earlier copy stays whole
}

TEST_F(NarzedziaTest, BezFolderuAdminiToNieudanePobranie)
{
    // The relative path resolves against the current directory, which is the test's temporary
    // folder.
    std::filesystem::remove("Admini");
    okno.SpeedButton3Click();
    siec.answer("A1\r\nk\r\n");
    // With nowhere to save the file, a good answer counts as a failed download.
    EXPECT_EQ(teksty(), Teksty{BRAK});
}

TEST_F(NarzedziaTest, AdresBezHttpsOdrzuconyBezPobierania)
{
    // Each address that is not https, the empty one included, is refused before any request is
    // made and shows BRAK.
    for (const char* adres : {"http://aktualizacje.example/25.txt", "ftp://x/25.txt", "file:///etc/passwd", ""}) {
        okno.ustawienia.adres_aktualizacji = adres;
        okno.SpeedButton3Click();
    }
    EXPECT_TRUE(siec.requests.empty());
    EXPECT_EQ(teksty(), (Teksty{BRAK, BRAK, BRAK, BRAK}));
}

TEST_F(NarzedziaTest, BezPolaczeniaNicSieNieDzieje)
{
    // A known lack of connection ends the check silently, with no request and no box.
    siec.connection = false;
    okno.SpeedButton3Click();
    EXPECT_TRUE(siec.requests.empty());
    EXPECT_TRUE(boxes.shown().empty());
    // When the system cannot tell, the download is tried.
    siec.connection = std::nullopt;
    okno.SpeedButton3Click();
    ASSERT_TRUE(siec.pending());
    siec.fail();
    EXPECT_EQ(teksty(), Teksty{BRAK});
}

// The folder is taken when FormCreate runs; moving the current directory afterwards does not move
// where the version file is saved.
TEST_F(NarzedziaTest, PlikWersjiWFolderzeZOtwarcia)
{
    // The folder current when the window opened, not the one of the moment.
    const std::string inny = dir.path() + "/inny";
    std::filesystem::create_directories(inny + "/Admini");
    platform::setCurrentDir(inny);
    okno.FormCreate();
    platform::setCurrentDir(dir.path());
    okno.SpeedButton3Click();
    siec.answer("A1\nk\n");
    EXPECT_EQ(fileBytes("inny/Admini/25.txt"), "A1\nk\n");
    EXPECT_EQ(fileBytes("Admini/25.txt"), "");
}

TEST_F(NarzedziaTest, PowrotChowaOkno)
{
    okno.show();
    // Powrót both hides and disables the window.
    okno.SpeedButton1Click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_FALSE(okno.isEnabled());
}

} // namespace
