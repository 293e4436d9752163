/*
 * Tests the company data window against real files in a temporary directory, where SetUp creates
 * the ADMINI folder. Each test builds a window and opens it through openToolWindow, with
 * FormCreate as the opening step. It then types into the edits, clicks a button and compares the
 * file byte for byte. linia51 builds one expected 51-byte record line.
 */
#include "common/company/firma_f.h"

#include "platform/testing/temp_dir.h"
#include "ui/testing/scripted_messages.h"

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

class FirmaF : public testing_support::TempDirTest {
protected:
    void SetUp() override { dir.mkdirs({"ADMINI"}); }
    // Opening runs FormCreate again, so a window reopened after Rezygnuj shows the file's content
    // rather than the discarded typing.
    void otworz(Tfirma_f& okno) { ui::openToolWindow(okno, {}, [&] { okno.FormCreate(); }); }
    static std::vector<QLineEdit*> edits(const Tfirma_f& o)
    {
        return {o.firma1, o.firma2, o.firma3, o.firma4, o.firma5, o.firma6};
    }
};

// The length byte comes first, then the bytes as given, then zeros up to 51. Example: "Druga"
// gives 5, the five letters, then 45 zeros.
std::string linia51(const std::string& cp)
{
    std::string s(1, static_cast<char>(cp.size()));
    s += cp;
    s.resize(51, '\0');
    return s;
}

} // namespace

TEST_F(FirmaF, CreatesMissingFileAndSavesTheSixLines)
{
    Tfirma_f okno;
    // The constructor alone has already created the file as 306 zero bytes.
    EXPECT_EQ(fileBytes("ADMINI/firma.dat"), std::string(306, '\0'));
    EXPECT_EQ(okno.windowTitle(), "Dane firmy");
    EXPECT_EQ(okno.SpeedButton2->text(), "Zatwierdź");
    ASSERT_NE(okno.SpeedButton1, nullptr);
    EXPECT_EQ(okno.SpeedButton1->text(), "Rezygnuj");
    EXPECT_EQ(okno.firma4->accessibleName(), "NIP");

    otworz(okno);
    const char* teksty[] = {"Biuro Rachunkowe Żak", "sp. z o.o.", "", "NIP 525-000-00-00", "Bank Śląski", "12 3456"};
    for (int i = 0; i < 6; ++i)
        edits(okno)[i]->setText(QString::fromUtf8(teksty[i]));
    okno.firma3->setText(QString(60, QChar(u'x'))); // the edit holds at most 50
    okno.SpeedButton2->click();
    EXPECT_FALSE(okno.isVisible());

    // Each Polish letter is expected as a single byte in the file, which is why those two lines
    // are written with escapes.
    EXPECT_EQ(fileBytes("ADMINI/firma.dat"), linia51("Biuro Rachunkowe \xAF" "ak") + linia51("sp. z o.o.") +
                                                 linia51(std::string(50, 'x')) + linia51("NIP 525-000-00-00") +
                                                 linia51("Bank \x8Cl\xB9ski") + linia51("12 3456"));
}

TEST_F(FirmaF, RezygnujWritesNothingAndTheNextOpeningShowsTheFile)
{
    std::string plik = linia51("Firma") + std::string(255, '\0');
    writeBytes("ADMINI/firma.dat", plik);
    Tfirma_f okno;
    otworz(okno);
    EXPECT_EQ(okno.firma1->text(), "Firma");
    okno.firma1->setText("Zmieniona");
    okno.firma6->setText("Konto");
    okno.SpeedButton1->click();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(fileBytes("ADMINI/firma.dat"), plik);

    otworz(okno);
    EXPECT_EQ(okno.firma1->text(), "Firma");
    EXPECT_EQ(okno.firma6->text(), "");
}

TEST_F(FirmaF, InvoiceRegisterVariantHasOneKoniecButtonThatSaves)
{
    Tfirma_f okno(PrzyciskiFirmy::Koniec);
    EXPECT_EQ(okno.SpeedButton1, nullptr);
    EXPECT_EQ(okno.SpeedButton2->text(), "&Koniec");
    otworz(okno);
    okno.firma2->setText("Druga");
    okno.SpeedButton2->click();
    // Only the second line's 51 bytes are non-zero; the other five lines stay zero.
    EXPECT_EQ(fileBytes("ADMINI/firma.dat"), std::string(51, '\0') + linia51("Druga") + std::string(204, '\0'));
}

TEST_F(FirmaF, FailedSaveLeavesTheWindowOpenWithTheTypedText)
{
    Tfirma_f okno;
    otworz(okno);
    EXPECT_FALSE(okno.close());
    okno.firma1->setText("Wpisana");
    // Renaming ADMINI makes the save path vanish after the file was read, so the save fails.
    std::filesystem::rename(dir.path() + "/ADMINI", dir.path() + "/inne");
    ui::ScriptedMessages boxes;
    okno.SpeedButton2->click();
    // The failure reaches the user as exactly one error message, and the window stays visible with
    // the typed text.
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Path not found"});
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(okno.firma1->text(), "Wpisana");
}
