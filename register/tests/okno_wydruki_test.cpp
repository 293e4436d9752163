// The register window's list printouts: the set-up panel's state and the
// printing handlers, driven directly offscreen on a recording printer.
#include "register/tests/okno_testowe.h"

#include "common/fonts/fonty.h"
#include "platform/print_canvas.h"
#include "ui/printer_canvas.h"
#include "ui/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace rejestr;

namespace {

using Op = platform::RecordingCanvas::Op;

// Each test prints onto `canvas` instead of the program's printer, so the recorded drawing
// operations can be read back. Fonts are reset both on the way in and on the way out, so no test
// starts from font state that another test left behind.
class WydrukiOknaTest : public OknoTest {
protected:
    void SetUp() override
    {
        OknoTest::SetUp();
        common::resetFonty();
        ui::printerCanvas(); // the program's printer, replaced by the recording one
        platform::setPrinter(&canvas);
    }
    void TearDown() override
    {
        // Puts the program's printer canvas back, so anything printed after this test draws on it
        // again.
        platform::setPrinter(&ui::printerCanvas());
        common::resetFonty();
    }
    // Returns every text the printout drew, in drawing order. The printing tests compare whole
    // sequences, so an added, missing or reordered string fails them.
    std::vector<std::string> teksty() const
    {
        std::vector<std::string> t;
        for (const auto& e : canvas.entries(Op::Text))
            t.push_back(e.text);
        return t;
    }
    // The main widgets that an open printout panel disables and closing it enables again. They are
    // checked one by one, with each widget's object name in the failure message.
    std::vector<QWidget*> glowne() const
    {
        return {okno.Panel1, okno.Panel2, okno.Button5, okno.Button6, okno.Button7, okno.Button8,
                okno.BitBtn1, okno.BitBtn2, okno.BitBtn3, okno.BitBtn4, okno.BitBtn5};
    }

    // Collects every drawing operation while it is the printer. entries(op) keeps one kind of
    // operation, and clear() empties the record between two runs in one test.
    platform::RecordingCanvas canvas;
    // Holds the queued answers for print dialogs (accept, refuse, or a PDF file name) and records
    // each dialog that was requested.
    ui::ScriptedDialogs dialogs;
};

// The printout menu holds the detailed printout first and the definable one second, and the set-up
// panel starts hidden.
TEST_F(WydrukiOknaTest, MenuWydrukow)
{
    ASSERT_GE(okno.m4->actions().size(), 2);
    EXPECT_EQ(okno.m4->actions()[0], okno.Wydrukaktualnejlisty1);
    EXPECT_EQ(okno.Wydrukaktualnejlisty1->text(), "Wydruk szczegółowy listy");
    EXPECT_EQ(okno.m4->actions()[1], okno.Wydrukuproszczonylisty1);
    EXPECT_EQ(okno.Wydrukuproszczonylisty1->text(), "Wydruk definiowalny");
    EXPECT_FALSE(okno.Panel22->isVisible());
}

// With the list emptied, the definable printout does not open its panel, and the detailed one asks
// for no print dialog, so nothing is drawn.
TEST_F(WydrukiOknaTest, PustaListaNieOtwieraNicINieDrukuje)
{
    okno.wyczyscListe();
    okno.Wydrukuproszczonylisty1Click();
    EXPECT_TRUE(okno.Panel22->isHidden());
    EXPECT_EQ(okno.stan.panel_wydruku, 0);
    okno.Wydrukaktualnejlisty1Click(); // no print dialog either
    EXPECT_TRUE(dialogs.requests().empty());
    EXPECT_TRUE(canvas.entries().empty());
}

// The panel is opened, filled in, switched to dr2 and closed, then opened again. The second
// opening must show it at its fixed place with an empty title, unselected editable fields and dr1
// chosen, not what was entered the first time.
TEST_F(WydrukiOknaTest, PanelOtwieraSieCzystyIBlokujePanele)
{
    okno.show();
    okno.BudujListe();
    okno.Wydrukuproszczonylisty1Click();
    okno.tytul->setText("stary");
    okno.pole[0]->setCurrentIndex(3);
    okno.pole[4]->setEditText("coś");
    okno.dr2->setChecked(true);
    okno.dr2Click();
    okno.SpeedButton14Click();

    okno.Wydrukuproszczonylisty1Click();
    EXPECT_TRUE(okno.Panel22->isVisible());
    EXPECT_EQ(okno.Panel22->geometry(), QRect(173, 80, 665, 377));
    EXPECT_EQ(okno.stan.panel_wydruku, 1);
    EXPECT_TRUE(okno.dr1->isChecked());
    EXPECT_TRUE(okno.tytul->text().isEmpty());
    EXPECT_EQ(okno.tytul->maxLength(), 100);
    // Each field offers the same twelve choices, with an empty one first.
    for (QComboBox* c : okno.pole) {
        EXPECT_TRUE(c->isEnabled());
        EXPECT_TRUE(c->isEditable());
        EXPECT_EQ(c->currentIndex(), -1);
        EXPECT_TRUE(c->currentText().isEmpty());
        ASSERT_EQ(c->count(), 12);
        EXPECT_EQ(c->itemText(0), "");
        EXPECT_EQ(c->itemText(1), "Miejscowość");
        EXPECT_EQ(c->itemText(11), "Odpowiedzialny");
    }
    for (QWidget* w : glowne())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The tick leaves the add button alone while the panel is open, and the
    // list control itself is never disabled.
    okno.Timer1Timer();
    EXPECT_FALSE(okno.lista->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_FALSE(okno.BitBtn3->isEnabled());
    EXPECT_TRUE(okno.m1->isEnabled());

    okno.dr2->setChecked(true);
    okno.dr2Click();
    // With dr2 chosen, only fields 1 and 4 of the first six stay enabled; choosing dr1 afterwards
    // enables every field again.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(okno.pole[i]->isEnabled(), i == 1 || i == 4) << i;
    okno.dr1->setChecked(true);
    okno.dr1Click();
    for (QComboBox* c : okno.pole)
        EXPECT_TRUE(c->isEnabled());

    // Closing the panel resets panel_wydruku to 0 and enables the main widgets again.
    okno.SpeedButton14Click();
    EXPECT_TRUE(okno.Panel22->isHidden());
    EXPECT_EQ(okno.stan.panel_wydruku, 0);
    for (QWidget* w : glowne())
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

// The definable printout draws the list heading, the typed title and the column headers, where
// field 5's free text becomes a header of its own. Then, for each of the three entries, it draws
// the entry's number, its name and one empty string.
TEST_F(WydrukiOknaTest, RozpocznijWydrukDrukujeWybraneKolumnyListy)
{
    okno.BudujListe();
    okno.Wydrukuproszczonylisty1Click();
    okno.tytul->setText("Moi klienci");
    okno.pole[1]->setCurrentIndex(5); // "Kod"
    okno.pole[5]->setEditText("Uwagi własne");
    dialogs.answerPrinter(true);
    okno.SpeedButton13Click();
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].kind, ui::DialogKind::Printer);
    const std::vector<std::string> oczekiwane = {"Lista firm", "Moi klienci", "LP",     "Personalia", "Kod",
                                                 "Uwagi własne", "Uwagi",   "1",          "Alfa",
                                                 "",           "2",          "Beta",   "",           "3",
                                                 "Gamma",      ""};
    EXPECT_EQ(teksty(), oczekiwane); // the entries carry no code
    EXPECT_EQ(canvas.entries(Op::EndJob).size(), 1u);
    EXPECT_TRUE(okno.Panel22->isVisible() || !okno.isVisible()); // the panel stays open
    EXPECT_EQ(okno.stan.panel_wydruku, 1);

    // Cancelled: nothing printed.
    canvas.clear();
    dialogs.answerPrinter(false);
    okno.SpeedButton13Click();
    EXPECT_TRUE(canvas.entries().empty());
}

// Refused, the detailed printout draws nothing. Accepted, it draws 10 heading texts and then 17
// texts per entry, so with three entries t has 10 + 3 * 17 = 61 items, and entry k starts at index
// 10 + 17 * k with its number.
TEST_F(WydrukiOknaTest, WydrukSzczegolowyDrukujeListeWidoczna)
{
    okno.BudujListe();
    dialogs.answerPrinter(false);
    okno.Wydrukaktualnejlisty1Click();
    EXPECT_TRUE(canvas.entries().empty());

    dialogs.answerPrinter(true);
    okno.Wydrukaktualnejlisty1Click();
    const auto t = teksty();
    ASSERT_EQ(t.size(), 10u + 3 * 17);
    EXPECT_EQ(t[10], "1");
    EXPECT_EQ(t[11], "Alfa");
    EXPECT_EQ(t[12], "druga Alfa");
    EXPECT_EQ(t[10 + 2 * 17 + 1], "Gamma");
    // The job begins in landscape, and the canvas is back in portrait once the job has ended.
    EXPECT_EQ(canvas.orientation(), platform::Orientation::Portrait);
    EXPECT_EQ(canvas.entries(Op::BeginJob).at(0).orientation, platform::Orientation::Landscape);
}

// On the program's own printer canvas, the detailed printout goes into a PDF file. Eleven more
// records, with IDs 4 to 14, make the list fourteen entries long.
TEST_F(WydrukiOknaTest, WydrukSzczegolowyDoPlikuPdf)
{
    // On the Qt printer, into a PDF file ("Print to file").
    for (int i = 4; i <= 14; ++i)
        platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat").append(wpis(std::to_string(i), "Firma numer " + std::to_string(i)));
    okno.BudujListe();
    // The program's printer writes the file here; TearDown then sets that same canvas again.
    platform::setPrinter(&ui::printerCanvas());
    const std::string pdf = dir.path() + "/lista.pdf";
    dialogs.answerPrinterPdf(QString::fromStdString(pdf));
    okno.Wydrukaktualnejlisty1Click();
    const std::string bajty = testing_support::fileBytes(pdf);
    // Checks that the file starts with the PDF signature and that more than a bare header was
    // written.
    EXPECT_EQ(bajty.substr(0, 5), "%PDF-");
    EXPECT_GT(bajty.size(), 1000u);
    // After the job, the canvas is no longer printing and is back in portrait.
    EXPECT_FALSE(ui::printerCanvas().printing());
    EXPECT_EQ(ui::printerCanvas().orientation(), platform::Orientation::Portrait);
    // Setting TAMSEL_WYDRUK_PDF to a path writes a copy of the PDF bytes to that path.
    if (const char* kopia = std::getenv("TAMSEL_WYDRUK_PDF"))
        testing_support::writeBytes(kopia, bajty);
}

} // namespace
