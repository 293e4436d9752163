// The exchange-difference summary panel of the invoice window, offscreen:
// opening and closing, the totals over the list file, the printout through
// the print dialog on a recording printer and once into a PDF.
#include "invoices/fakt_f.h"

#include "common/categories/kategorie.h"
#include "common/fonts/fonty.h"
#include "invoices/tests/znikajaca_lista.h"

#include "ui/testing/pdf_text.h"
#include "platform/clock.h"
#include "platform/record_file.h"
#include "register/tests/okno_programu_testowe.h"
#include "platform/testing/printed_pages.h"
#include "platform/testing/temp_dir.h"
#include "ui/printer_canvas.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

namespace invoices {
namespace {

using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;

const std::string zdanie = "Na podstawie wyliczonych różnic dodatnich i ujemnych, do zaksięgowania kwota ";

// The closing sentence of the printout; the printed line is this text followed by the padded
// amount and " PLN", so the tests append the expected tail to it.
std::unique_ptr<Tfaktura_rec> faktura(const std::string& id, const std::string& numer, const std::string& data)
{
    auto r = std::make_unique<Tfaktura_rec>();
    r->id.set(id);
    r->numer.set(numer);
    r->data.set(data);
    return r;
}

std::string tekst(const QLabel* l)
{
    return l->text().toStdString();
}

// Each test starts with a shown window for customer 12, its list file holding the four invoices,
// and the recording printer installed; TearDown undoes these in reverse, clearing the printer
// before the window goes and resetting fonts before the base fixture's own TearDown.
class OknoPodliczenia : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        zapiszFontDruku();
        czteryFaktury();
        // The list file is already written when the window is built; the first argument "12"
        // matches the "12_" prefix of that file's name.
        okno = std::make_unique<Tfakt_f>(rejestr::czytajArgumentyKlienta({"12", "Firma", "Handlowa", "ABC"}));
        okno->show();
        // Tests that print elsewhere install their own printer over this one; TearDown clears
        // whichever is set.
        platform::setPrinter(&drukarka);
    }
    void TearDown() override
    {
        platform::setPrinter(nullptr);
        okno.reset();
        common::resetFonty();
        OknoProgramuTest::TearDown();
    }

    // Customer 12's invoices: the two bounds of the first quarter of 2009,
    // the day after it, and one without a date.
    void czteryFaktury()
    {
        // Worked totals over all four invoices: currency 1000 + 200 + 50 + 7 = 1257.00; PLN 4100 +
        // 800 = 4900.00, with the leading blanks of b's amount still counted; negative differences
        // -30.25 + -1.00 = -31.25; positive ones 120.50 + 10.00 + 0.05 = 130.55.
        auto a = faktura("1", "FV 1/2009", "2009-01-01");
        a->kwota_wal.set("1000.00");
        a->kwota_pln.set("4100.00");
        // Differences sit on rows 1, 2, 7 and 100 of the grid, so the summary must add cells from
        // any row, not only the first.
        a->komorka(kolRoznicaPlus, 1).set("120.50");
        a->komorka(kolRoznicaMinus, 2).set("-30.25");
        auto b = faktura("2", "FV 2/2009", "2009-03-31");
        b->kwota_wal.set("200");
        b->kwota_pln.set("  800.00");
        // paid in April: counts with all its differences
        b->komorka(kolData, 1).set("2009-04-15");
        b->komorka(kolRoznicaPlus, 1).set("10.00");
        auto c = faktura("3", "FV 3/2009", "2009-04-01");
        c->kwota_wal.set("50");
        c->komorka(kolRoznicaMinus, 7).set("-1.00");
        auto d = faktura("4", "FV bez daty", "");
        d->kwota_wal.set("7");
        d->komorka(kolRoznicaPlus, 100).set("0.05");
        platform::RecordFile<Tfaktura_rec>(dir.path() + "/DANE/12_dan.dat").create({*a, *b, *c, *d});
    }

    // Triggers the menu action that opens the panel; each opening resets the panel, as the first
    // test checks.
    void otworz() { okno->Podliczeniernic1->trigger(); }
    // Clicking ok2 first selects the range mode, and then the dates go straight into the edits;
    // with ok1 the whole period counts instead.
    void zakres(const std::string& od, const std::string& doDaty)
    {
        okno->ok2->click();
        okno->oddatyts->setText(QString::fromStdString(od));
        okno->dodatyts->setText(QString::fromStdString(doDaty));
    }
    // The five results in the order count, currency total, PLN total, negative differences,
    // positive differences.
    std::vector<std::string> wyniki() const
    {
        return {tekst(okno->Label44), tekst(okno->Label32), tekst(okno->Label38), tekst(okno->Label39),
                tekst(okno->Label40)};
    }
    // Controls of the main window that the open panel must disable and "Powrót" must enable again.
    std::vector<QWidget*> kontrolkiGlowne() const
    {
        return {okno->Panel1,  okno->Panel2,  okno->Button5, okno->Button6, okno->Button7, okno->Button8,
                okno->BitBtn1, okno->BitBtn2, okno->BitBtn3, okno->BitBtn4, okno->BitBtn5, okno->BitBtn13};
    }

    // Records every message box, so tests can assert that none or exactly one was shown.
    ui::ScriptedMessages boxes;
    // Receives each drawing operation of a print job in place of a real printer.
    RecordingCanvas drukarka;
    std::unique_ptr<Tfakt_f> okno;
};

TEST_F(OknoPodliczenia, OpeningTakesTheWindowOverAndResetsThePanel)
{
    // Left over from an earlier summary.
    okno->ok2->setChecked(true);
    okno->oddatyts->setText("2009");
    okno->Label44->setText("7");
    okno->Timer1Timer();
    ASSERT_TRUE(okno->BitBtn3->isEnabled());

    otworz();
    EXPECT_TRUE(okno->Panel9->isVisible());
    EXPECT_EQ(okno->Panel9->geometry(), QRect(120, 96, 521, 281));
    EXPECT_TRUE(okno->ok1->isChecked());
    EXPECT_FALSE(okno->ok2->isChecked());
    for (QLineEdit* e : {okno->oddatyts, okno->dodatyts})
        EXPECT_TRUE(e->text().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{okno->oddatyts, okno->dodatyts, okno->Button2, okno->Button3})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(wyniki(), std::vector<std::string>(5, "0.00"));
    EXPECT_EQ(okno->stan.panel_wyboru, 1);
    for (QWidget* w : kontrolkiGlowne())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // the tick leaves the add button alone; the menus stay usable
    okno->Timer1Timer();
    EXPECT_FALSE(okno->BitBtn3->isEnabled());
    for (QMenu* m : {okno->m1, okno->m2, okno->m3, okno->m4, okno->m5})
        EXPECT_TRUE(m->menuAction()->isEnabled());
    EXPECT_TRUE(okno->BitBtn6->isEnabled());

    // The range and its "?" buttons: the start-up date.
    okno->ok2->click();
    for (QWidget* w : std::initializer_list<QWidget*>{okno->oddatyts, okno->dodatyts, okno->Button2, okno->Button3})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The clock moves only after the window was built, yet the "?" buttons give 2026-03-05, so
    // they insert the date taken at start-up.
    platform::setFixedNow(platform::DateTime{2026, 3, 6, 0, 0, 1});
    okno->Button2->click();
    okno->Button3->click();
    EXPECT_EQ(okno->oddatyts->text().toStdString(), "2026-03-05");
    EXPECT_EQ(okno->dodatyts->text().toStdString(), "2026-03-05");
    // Back to the whole period, the edits are disabled but keep their text.
    okno->ok1->click();
    EXPECT_FALSE(okno->oddatyts->isEnabled());
    EXPECT_FALSE(okno->Button3->isEnabled());
    EXPECT_EQ(okno->oddatyts->text().toStdString(), "2026-03-05"); // kept
    okno->SpeedButton3->click();
    // With ok1 the dates are ignored and all four invoices count.
    EXPECT_EQ(tekst(okno->Label44), "4");

    // "Powrót" gives the window back and keeps the panel's state.
    okno->SpeedButton2->click();
    EXPECT_FALSE(okno->Panel9->isVisible());
    EXPECT_EQ(okno->stan.panel_wyboru, 0);
    for (QWidget* w : kontrolkiGlowne())
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    okno->Timer1Timer();
    EXPECT_TRUE(okno->BitBtn3->isEnabled());
    EXPECT_EQ(tekst(okno->Label44), "4");
    EXPECT_EQ(okno->oddatyts->text().toStdString(), "2026-03-05");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OknoPodliczenia, TotalsOfTheListedInvoicesLeaveTheLoadedOneAlone)
{
    // Loads the third list line into the form and keeps its raw record bytes, so the test can show
    // that the summaries read the file without overwriting the loaded record.
    okno->zaznaczLinie(2);
    okno->listaClick();
    ASSERT_EQ(okno->numer->text().toStdString(), "FV 3/2009");
    const std::vector<std::byte> wczytany = okno->stan.rekord;

    struct Przypadek {
        std::string opis;
        bool przedzial;
        std::string od, doDaty;
        std::vector<std::string> wyniki;
    };
    // Worked quarter case: only a (2009-01-01) and b (2009-03-31) lie in range, giving 1000 + 200
    // = 1200.00, -30.25, and 120.50 + 10.00 = 130.50; in both cases with an empty lower bound, the
    // undated d is counted.
    const Przypadek przypadki[] = {
        {"cały okres", false, "", "", {"4", "     1257.00", "     4900.00", "      -31.25", "      130.55"}},
        {"first quarter, both bounds in", true, "2009-01-01", "2009-03-31",
         {"2", "     1200.00", "     4900.00", "      -30.25", "      130.50"}},
        {"both edits empty: undated only", true, "", "", {"1", "        7.00", "        0.00", "        0.00", "        0.05"}},
        {"no lower bound: undated too", true, "", "2009-03-31",
         {"3", "     1207.00", "     4900.00", "      -30.25", "      130.55"}},
        {"2009-3-5 compares as text", true, "2009-3-5", "2009-9", {"0", "        0.00", "        0.00", "        0.00", "        0.00"}},
    };
    otworz();
    // The cases run in turn on one open panel, each setting its mode again and overwriting the
    // previous labels; in the last case the dates compare as text, so "2009-01-01", "2009-03-31"
    // and "2009-04-01" all sort before "2009-3-5" ('0' before '3') and nothing counts.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        if (p.przedzial)
            zakres(p.od, p.doDaty);
        else
            okno->ok1->click();
        okno->SpeedButton3->click();
        EXPECT_EQ(wyniki(), p.wyniki);
    }
    // The loaded record and its shown number are unchanged after all five summaries.
    EXPECT_EQ(okno->stan.rekord, wczytany);
    EXPECT_EQ(okno->numer->text().toStdString(), "FV 3/2009");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OknoPodliczenia, CountsWhatTheListShows)
{
    // A filtered build lists the two invoices of March and April.
    okno->da2->setChecked(true);
    okno->oddaty->setText("2009-03-01");
    okno->dodaty->setText("2009-04-30");
    okno->stan.filtr_aktywny = 1;
    okno->BudujListe();
    ASSERT_EQ(okno->stan.licznik_wpisow, 2);
    otworz();
    okno->SpeedButton3->click();
    EXPECT_EQ(wyniki(), (std::vector<std::string>{"2", "      250.00", "      800.00", "       -1.00", "       10.00"}));
    // the register's own count is not the summary's
    zakres("2009-04-01", "2009-04-01");
    okno->SpeedButton3->click();
    EXPECT_EQ(tekst(okno->Label44), "1");
    // licznik_wpisow still counts the two listed invoices, although the narrower summary counted
    // one.
    EXPECT_EQ(okno->stan.licznik_wpisow, 2);
}

TEST_F(OknoPodliczenia, UnreadableListFileShowsTheErrorAndKeepsTheLabels)
{
    otworz();
    okno->SpeedButton3->click();
    ASSERT_EQ(tekst(okno->Label44), "4");
    // With the list file gone, the next summary fails; the labels keep the figures of the first
    // run and the panel stays open.
    std::filesystem::remove(dir.path() + "/DANE/12_dan.dat");
    okno->SpeedButton3->click();
    EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{{ui::MessageKind::Error, "File not found"}}));
    EXPECT_EQ(tekst(okno->Label44), "4");
    EXPECT_EQ(tekst(okno->Label40), "      130.55");
    EXPECT_TRUE(okno->Panel9->isVisible());
}

TEST_F(OknoPodliczenia, PrintoutComesAfterThePrintDialog)
{
    ui::ScriptedDialogs dialogi;
    otworz();
    zakres("2009-01-01", "2009-03-31");
    // The first dialog is declined, so no operation at all reaches the recording printer.
    dialogi.answerPrinter(false);
    okno->SpeedButton4->click();
    EXPECT_TRUE(drukarka.entries().empty());

    dialogi.answerPrinter(true);
    okno->SpeedButton4->click();
    const auto teksty = drukarka.entries(Op::Text);
    ASSERT_FALSE(teksty.empty());
    EXPECT_EQ(teksty[0].text, "Rejestr faktur: Firma Handlowa ABC  ");
    EXPECT_EQ(teksty[1].text, "Okres rozliczenia od 2009-01-01 do 2009-03-31");
    // For the first quarter the amount is the positive total plus the negative one: 130.50 +
    // -30.25 = 100.25.
    EXPECT_EQ(teksty.back().text, zdanie + "      100.25 PLN");
    EXPECT_EQ(drukarka.entries(Op::EndJob).size(), 1u);
    EXPECT_EQ(drukarka.orientation(), platform::Orientation::Portrait);
    // the printout leaves the results alone
    EXPECT_EQ(wyniki(), std::vector<std::string>(5, "0.00"));
    // Each of the two clicks asked the print dialog once.
    EXPECT_EQ(dialogi.requests().size(), 2u);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OknoPodliczenia, ReadFailureWhilePrintingDropsTheJob)
{
    // ZnikajacaLista stands in as the printer, given the list file and the text "FV 1/2009"; the
    // test expects one read error box, a dropped job and no closing sentence among the printed
    // texts.
    ZnikajacaLista znikajaca;
    znikajaca.plik = dir.path() + "/DANE/12_dan.dat";
    znikajaca.po_tekscie = "FV 1/2009";
    platform::setPrinter(&znikajaca);
    ui::ScriptedDialogs dialogi;
    dialogi.answerPrinter(true);
    otworz();
    okno->SpeedButton4->click();
    EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{{ui::MessageKind::Error, "Read beyond end of file"}}));
    testing_support::expectDroppedJob(znikajaca);
    for (const auto& t : znikajaca.entries(Op::Text))
        EXPECT_EQ(t.text.find("Na podstawie"), std::string::npos);
}

TEST_F(OknoPodliczenia, PrintoutIntoAPdfThroughTheQtPrinter)
{
    // Prints through the Qt printer canvas into the PDF named by the scripted dialog, then reads
    // the text back from that file.
    ui::QtPrinterCanvas& qt = ui::printerCanvas();
    platform::setPrinter(&qt);
    const QString pdf = QDir::current().absoluteFilePath("podliczenie.pdf");
    ui::ScriptedDialogs dialogi;
    dialogi.answerPrinterPdf(pdf);
    otworz();
    zakres("2009-01-01", "2009-03-31");
    okno->SpeedButton4->click();
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString t = ui::pdfText(pdf);
    EXPECT_TRUE(t.contains("Rejestr faktur: Firma Handlowa ABC")) << t.toStdString();
    EXPECT_TRUE(t.contains("Okres rozliczenia od 2009-01-01 do 2009-03-31")) << t.toStdString();
    // The PDF holds the quarter's row for b but not c, which lies outside the range; the amount is
    // checked without its leading blanks, which the substring search allows.
    EXPECT_TRUE(t.contains("FV 2/2009 2009-03-31 200")) << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromStdString(zdanie) + "100.25 PLN")) << t.toStdString();
    EXPECT_FALSE(t.contains("FV 3/2009")) << t.toStdString();
}

} // namespace
} // namespace invoices
