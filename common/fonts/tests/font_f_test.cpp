/*
 * Tests the font window against scripted dialogs. The first dialog shows the design font and later
 * ones the last choice. An existing file presets the dialog. Cancel writes nothing and keeps name
 * and size. A chosen face is stored cut to 60 single-byte characters. Each test gets a fresh FONT
 * folder and reset font state.
 */
#include "common/fonts/font_f.h"

#include "common/fonts/fonty.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace common;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

class FontF : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        resetFonty();
        dir.mkdirs({"FONT"});
    }
    void TearDown() override { resetFonty(); }
    Tfont_f okno;
};

// Builds the expected 76-byte record: the colour little-endian at 0, the name's length byte at 4
// and its bytes from 5, the size little-endian at 68, the style at 72, and zero everywhere else.
std::string rec(std::uint32_t kolor, const std::string& nazwaCp, std::int32_t rozmiar, std::uint8_t styl)
{
    std::string b(76, '\0');
    for (int i = 0; i < 4; ++i) {
        b[i] = static_cast<char>((kolor >> (8 * i)) & 0xFF);
        b[68 + i] = static_cast<char>((static_cast<std::uint32_t>(rozmiar) >> (8 * i)) & 0xFF);
    }
    b[4] = static_cast<char>(nazwaCp.size());
    b.replace(5, nazwaCp.size(), nazwaCp);
    b[72] = static_cast<char>(styl);
    return b;
}

} // namespace

TEST_F(FontF, FirstChoiceStartsFromTheDesignFontAndLaterOnesFromTheLastChosen)
{
    ui::ScriptedDialogs dialogs;
    const ui::FontChoice arial{"Arial", 11, 0x000000FF, ui::FontBold | ui::FontUnderline};
    dialogs.answerFont(arial);
    okno.ZapiszFonty("fonty_ko.dat");
    dialogs.answerFont(std::nullopt);
    okno.ZapiszFonty(PLIK_FONTU_DRUKU);

    ASSERT_EQ(dialogs.requests().size(), 2u);
    EXPECT_EQ(dialogs.requests()[0].font, (ui::FontChoice{"Tahoma", 8, KOLOR_TEKSTU_OKNA, 0}));
    EXPECT_EQ(dialogs.requests()[1].font, arial);
    // Style 5 is bold (1) plus underline (4); the colour 0xFF is stored as the bytes FF 00 00 00.
    EXPECT_EQ(fileBytes("FONT/fonty_ko.dat"), rec(0xFF, "Arial", 11, 5));
    EXPECT_EQ(fileBytes("FONT/font_delmora.dat"), ""); // Cancel writes nothing
    EXPECT_EQ(font_nazwa, "Arial");
    EXPECT_EQ(font_rozmiar, 11);
    EXPECT_EQ(font_dane.styl, 5);
}

TEST_F(FontF, ExistingFilePresetsTheDialogAndCancelKeepsNameAndSize)
{
    writeBytes("FONT/font_delmora.dat", rec(0x00102030, "Courier New", 9, ui::FontItalic));
    font_nazwa = "Arial";
    font_rozmiar = 11;
    ui::ScriptedDialogs dialogs;
    dialogs.answerFont(std::nullopt);
    okno.ZapiszFonty(PLIK_FONTU_DRUKU);
    // The dialog is preset from the file, not from the design font or a previous choice.
    EXPECT_EQ(dialogs.requests()[0].font, (ui::FontChoice{"Courier New", 9, 0x00102030, ui::FontItalic}));
    EXPECT_EQ(font_nazwa, "Arial");
    EXPECT_EQ(font_rozmiar, 11);
    EXPECT_EQ(font_dane.kolor, 0x00102030u); // the record read for the dialog

    // Only this read copies the file's face and size into font_nazwa and font_rozmiar.
    Tfont_f::CzytajFonty(PLIK_FONTU_DRUKU);
    EXPECT_EQ(font_nazwa, "Courier New");
    EXPECT_EQ(font_rozmiar, 9);
}

TEST_F(FontF, ChosenFaceIsStoredCutTo60Characters)
{
    ui::ScriptedDialogs dialogs;
    dialogs.answerFont(ui::FontChoice{QString(70, QChar(u'ł')), 14, KOLOR_TEKSTU_OKNA, ui::FontStrikeOut});
    okno.ZapiszFonty("1_fon.dat");
    std::string bytes = fileBytes("FONT/1_fon.dat");
    ASSERT_EQ(bytes.size(), 76u);
    // Of the 70 ł characters, 60 are kept, each as one byte; 0x3C is the length byte 60.
    EXPECT_EQ(bytes.substr(4, 61), "\x3C" + std::string(60, '\xB3'));
    EXPECT_EQ(QString::fromStdString(font_nazwa), QString(60, QChar(u'ł')));
}
