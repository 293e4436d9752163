// The invoice window's list printouts, offscreen: the menu, the detailed
// printout through the print dialog with the filter's dates in its title,
// the definable printout's set-up panel with this register's choices, and
// the register printed into a PDF through the Qt printer.
#include "invoices/fakt_f.h"

#include "common/categories/kategorie.h"
#include "common/fonts/fonty.h"
#include "common/fonts/testing/printout_test.h"
#include "ui/testing/pdf_text.h"
#include "platform/clock.h"
#include "platform/record_file.h"
#include "register/tests/okno_programu_testowe.h"
#include "platform/testing/temp_dir.h"
#include "ui/printer_canvas.h"
#include "ui/testing/scripted_dialogs.h"
#include "platform/testing/printed_pages.h"
#include "ui/testing/print_fit.h"
#include "ui/testing/scripted_messages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace invoices {
namespace {

using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;

// Shared opening of the closing sentence. In the detailed printout it ends in the net difference
// padded to twelve characters and " PLN": invoice a's differences +120.50, -30.25 and 0.00 give "
// 90.25 PLN".
const std::string zdanie = "Na podstawie wyliczonych różnic dodatnich i ujemnych, do zaksięgowania kwota ";

// Each test opens the invoice window for client "12" over the two invoices written by faktury().
// Printouts are redirected to a recording canvas, so tests read back the drawn texts, their fonts
// and their job ends.
class OknoWydrukow : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        zapiszFontDruku();
        faktury();
        ui::printerCanvas();
        // The first argument "12" matches the "12_dan.dat" file written just before. "Firma
        // Handlowa ABC" is the client name that every register title repeats.
        okno = std::make_unique<Tfakt_f>(rejestr::czytajArgumentyKlienta({"12", "Firma", "Handlowa", "ABC"}));
        okno->show();
        // The window is already built and shown, so everything it prints from here on lands in
        // drukarka.
        platform::setPrinter(&drukarka);
    }
    void TearDown() override
    {
        // The Qt printer canvas goes back in before the window is destroyed, so the recording
        // canvas is no longer the printer once the window is gone.
        platform::setPrinter(&ui::printerCanvas());
        okno.reset();
        common::resetFonty();
        OknoProgramuTest::TearDown();
    }

    void faktury()
    {
        Tfaktura_rec a{};
        a.id.set("1");
        a.numer.set("FV 1/2009");
        a.data.set("2009-01-10");
        a.nazwa1.set("Hurtownia Zorza");
        a.nazwa2.set("sp. z o.o.");
        a.nazwa3.set("Polna 3 Radom");
        a.kwota_wal.set("1000.00");
        a.kurs.set("4.1000");
        a.kwota_pln.set("4100.00");
        // The last two cells of a row are the minus and plus differences. Row 1: 500 × 4.3410 =
        // 2170.50 against 500 × 4.1000 = 2050.00, a difference of +120.50. Row 2: 994.75 against
        // 1025.00, a difference of -30.25.
        const char* wplaty[][6] = {{"2009-02-01", "500", "4.3410", "2170.50", "", "120.50"},
                                   {"2009-03-01", "250", "3.9790", "994.75", "-30.25", ""},
                                   {"2009-03-15", "100", "4.1000", "410.00", "0.00", ""}};
        for (int w = 0; w < 3; ++w)
            for (int c = 0; c < 6; ++c)
                a.komorka(c, w + 1).set(wplaty[w][c]);
        // Invoice b has no payments and a February date, so a January date filter would drop it.
        // Its 30-character name shows the register's 25-character cut.
        Tfaktura_rec b{};
        b.id.set("2");
        b.numer.set("FV 2/2009");
        b.data.set("2009-02-20");
        b.nazwa1.set("Łódzka Spółdzielnia Mleczarska");
        b.kwota_wal.set("200.00");
        // Writes both records to the data file; the window reads it when it is built.
        platform::RecordFile<Tfaktura_rec>("DANE\\12_dan.dat").create({a, b});
    }

    // Every text drawn since the last clear, in drawing order, so front() is the title and back()
    // the last line.
    std::vector<std::string> teksty() const
    {
        std::vector<std::string> t;
        for (const auto& e : drukarka.entries(Op::Text))
            t.push_back(e.text);
        return t;
    }
    // Matches a whole drawn text, not a part of one.
    bool drukuje(const std::string& tekst) const
    {
        const auto t = teksty();
        return std::find(t.begin(), t.end(), tekst) != t.end();
    }

    // One printout through the print dialog, confirmed: one whole job.
    void wydrukuj(const std::function<void()>& drukuj)
    {
        // Clearing first means the EndJob count below sees only this printout.
        drukarka.clear();
        dialogi.answerPrinter(true);
        drukuj();
        // A fatal failure here leaves only this helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(drukarka.entries(Op::EndJob).size(), 1u);
    }

    // Records every message box shown; each test expects none.
    ui::ScriptedMessages boxes;
    // Scripted answers to the print dialog; requests() counts how many times it was asked for.
    ui::ScriptedDialogs dialogi;
    ui::MeasuredCanvas drukarka;
    std::unique_ptr<Tfakt_f> okno;
};

// Separators are shown as "-", so the expected list also fixes where the separator stands.
TEST_F(OknoWydrukow, TheMenuHoldsBothPrintoutsThenTheSummary)
{
    QStringList pozycje;
    for (QAction* a : okno->m4->actions())
        pozycje << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(pozycje, (QStringList{"Wydruk szczegółowy listy", "Wydruk definiowalny", "-",
                                    "Podliczenie różnic kursowych"}));
}

TEST_F(OknoWydrukow, TheDetailedPrintoutAfterThePrintDialogWithTheFiltersPeriod)
{
    okno->BitBtn5Click(); // "Szukaj"
    // da2 is the date-test choice. The daty lambda in the next test ticks da1 when the dates are
    // not to be tested.
    okno->da2->setChecked(true);
    okno->oddaty->setText("2009-01-01");
    okno->dodaty->setText("2009-06-30");
    okno->BitBtn10Click(); // "Buduj listę przefiltrowaną"
    // Dates typed after the build were never tested: the title keeps the build's.
    okno->oddaty->setText("2010-01-01");
    okno->dodaty->setText("2010-12-31");
    // The number of the loaded invoice, taken so the last checks can show that printing left it in
    // place.
    const std::string przed = okno->numer->text().toStdString();
    ASSERT_FALSE(przed.empty());
    dialogi.answerPrinter(true);
    okno->Wydrukaktualnejlisty1->trigger();
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_EQ(drukarka.entries(Op::EndJob).size(), 1u);
    const auto t = teksty();
    ASSERT_FALSE(t.empty());
    // The title ends in two spaces after the client name.
    EXPECT_EQ(t.front(), "Rejestr faktur: w okresie od 2009-01-01 do 2009-06-30 Firma Handlowa ABC  ");
    EXPECT_TRUE(drukuje("Hurtownia Zorza"));
    // "Łódzka Spółdzielnia Mleczarska" cut to 25 characters, not bytes: its Polish letters take
    // two bytes each in UTF-8.
    EXPECT_TRUE(drukuje("Łódzka Spółdzielnia Mlecz")); // 25 characters
    EXPECT_TRUE(drukuje("2009-03-15"));
    // 120.50 - 30.25 + 0.00 = 90.25, right-aligned in twelve characters.
    EXPECT_EQ(t.back(), zdanie + "       90.25 PLN");
    // the window and the loaded invoice are as they were
    EXPECT_EQ(okno->numer->text().toStdString(), przed);
    EXPECT_EQ(okno->stan.rekordJako<Tfaktura_rec>().numer.get(), przed);
}

// The title states a period only when the listed invoices were tested
// against it: dates standing in the filter edits say nothing of a list
// built without the date test.
TEST_F(OknoWydrukow, TheTitleNamesNoPeriodTheListWasNotBuiltWith)
{
    auto daty = [&](bool test_dat) {
        // Typing the January dates after the reset gives each case the same filter text. Invoice
        // b, dated 2009-02-20, stays listed only because the range was never applied.
        okno->BitBtn5Click(); // "Szukaj" empties the dates
        (test_dat ? okno->da2 : okno->da1)->setChecked(true);
        okno->oddaty->setText("2009-01-01");
        okno->dodaty->setText("2009-01-31");
    };
    const struct {
        const char* nazwa;
        std::function<void()> lista;
    } przypadki[] = {
        {"dates typed, no build", [&] {
             okno->oddaty->setText("2009-01-01");
             okno->dodaty->setText("2009-01-31");
         }},
        {"Buduj listę bez filtrów with the date test ticked", [&] { daty(true); okno->BitBtn11Click(); }},
        {"a filtered build without the date test", [&] { daty(false); okno->BitBtn10Click(); }},
        {"a filtered build, then a view change lists every invoice", [&] {
             daty(true);
             okno->BitBtn10Click();
             // After the filtered build listed only the January invoice, the view change lists
             // both again, so the period stored by the build no longer describes the list.
             okno->l2->trigger();
         }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        p.lista();
        ASSERT_EQ(okno->oddaty->text(), "2009-01-01");
        // Both invoices must be listed in every case, or the missing-period title would prove
        // nothing.
        ASSERT_EQ(okno->Panel3->text(), " 2 poz") << "both invoices listed";
        drukarka.clear();
        dialogi.answerPrinter(true);
        okno->Wydrukaktualnejlisty1->trigger();
        const auto t = teksty();
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.front(), "Rejestr faktur: Firma Handlowa ABC  ");
        EXPECT_TRUE(drukuje("Łódzka Spółdzielnia Mlecz")) << "the February invoice is listed";
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OknoWydrukow, ACancelledDialogOrAnEmptyListPrintsNothing)
{
    // The only dialog request of the test. The empty-list printouts below return before asking,
    // which keeps the count at 1.
    dialogi.answerPrinter(false);
    okno->Wydrukaktualnejlisty1Click();
    EXPECT_TRUE(drukarka.entries().empty());
    // With no list, the definable printout does not open its set-up panel either.
    okno->wyczyscListe();
    okno->Wydrukaktualnejlisty1Click(); // no dialog asked
    okno->Wydrukuproszczonylisty1Click();
    EXPECT_EQ(dialogi.requests().size(), 1u);
    EXPECT_TRUE(okno->Panel22->isHidden());
    EXPECT_TRUE(drukarka.entries().empty());
}

TEST_F(OknoWydrukow, TheSetUpPanelOffersTheInvoiceColumnsAndLeavesKontrahenciUsable)
{
    okno->Wydrukuproszczonylisty1->trigger();
    ASSERT_TRUE(okno->Panel22->isVisible());
    // The panel's fixed place and size in the window.
    EXPECT_EQ(okno->Panel22->geometry(), QRect(72, 48, 665, 377));
    // Every column choice offers the same invoice fields after an empty entry for an unused
    // column.
    for (QComboBox* c : okno->pole) {
        QStringList pozycje;
        for (int i = 0; i < c->count(); ++i)
            pozycje << c->itemText(i);
        EXPECT_EQ(pozycje, (QStringList{"", "Nr faktury", "Data", "Kwota (waluta)", "Kurs z faktury", "Kwota (PLN)",
                                        "Pozostało do zapłaty", "Liczba wpłat", "Data ostatniej wpłaty"}));
    }
    // While the panel is open, the list panels and the search buttons are disabled. BitBtn13 stays
    // enabled, which the test name ties to Kontrahenci.
    for (QWidget* w : {static_cast<QWidget*>(okno->Panel1), static_cast<QWidget*>(okno->Panel2),
                       static_cast<QWidget*>(okno->Button5), static_cast<QWidget*>(okno->BitBtn5)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(okno->BitBtn13->isEnabled());

    // "Liczba wpłat" prints each invoice's own count, whatever invoice the window shows
    okno->pole[0]->setCurrentIndex(7);
    okno->tytul->setText("Do biegłego rewidenta");
    dialogi.answerPrinter(true);
    okno->SpeedButton13->click();
    EXPECT_TRUE(boxes.shown().empty());
    const auto t = teksty();
    ASSERT_GE(t.size(), 2u);
    // The register's name comes first, then the title typed into the panel.
    EXPECT_EQ(t[0], "Rejestr faktur");
    EXPECT_EQ(t[1], "Do biegłego rewidenta");
    EXPECT_TRUE(drukuje("Nazwa"));
    EXPECT_TRUE(drukuje("3"));
    EXPECT_TRUE(drukuje("0"));
    // Printing leaves the panel open; only SpeedButton14 closes it.
    EXPECT_TRUE(okno->Panel22->isVisible()); // open for a further printout

    okno->SpeedButton14->click();
    // Closing the panel enables again the widgets that opening it disabled.
    EXPECT_TRUE(okno->Panel22->isHidden());
    EXPECT_TRUE(okno->Panel1->isEnabled());
    EXPECT_TRUE(okno->BitBtn5->isEnabled());
    EXPECT_TRUE(okno->BitBtn13->isEnabled());
}

TEST_F(OknoWydrukow, TheRegisterIntoAPdfThroughTheQtPrinter)
{
    // This test alone prints through the real Qt printer. The answered dialog sends the job to a
    // PDF file, whose text is then extracted.
    ui::QtPrinterCanvas& qt = ui::printerCanvas();
    platform::setPrinter(&qt);
    const QString pdf = QDir::current().absoluteFilePath("rejestr.pdf");
    dialogi.answerPrinterPdf(pdf);
    okno->Wydrukaktualnejlisty1->trigger();
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_TRUE(QFile::exists(pdf));
    // Setting TAMSEL_KEEP_PDF to a path keeps a copy of the produced PDF.
    if (const char* kopia = std::getenv("TAMSEL_KEEP_PDF"))
        QFile::copy(pdf, kopia);
    const QString t = ui::pdfText(pdf);
    EXPECT_TRUE(t.contains("Rejestr faktur: Firma Handlowa ABC")) << t.toStdString();
    EXPECT_TRUE(t.contains("Hurtownia Zorza")) << t.toStdString();
    // The extracted PDF text is checked with the amount right after the sentence, without the
    // padding spaces the canvas test expects.
    EXPECT_TRUE(t.contains(QString::fromStdString(zdanie) + "90.25 PLN")) << t.toStdString();
}

// lutrava reads its list font at start; a tree with no print font stored
// prints the register in the default print face and size, never in it.
TEST_F(OknoWydrukow, AStoredListFontNeverReachesThePaper)
{
    // Removing the stored print font leaves the printout to the defaults. The list font below is
    // stored under the client's own name.
    ASSERT_TRUE(QFile::remove("FONT/font_delmora.dat"));
    common::ZapiszWybranyFont("12_fon.dat", 0x00000080, "DejaVu Serif", 20, common::STYL_KURSYWA);
    // The font cache is cleared so the new window reads the stored files again.
    common::resetFonty();
    okno = std::make_unique<Tfakt_f>(rejestr::czytajArgumentyKlienta({"12", "Firma", "Handlowa", "ABC"}));
    okno->show();
    ASSERT_EQ(okno->lista->font().family(), "DejaVu Serif") << "the list takes its font";
    dialogi.answerPrinter(true);
    okno->Wydrukaktualnejlisty1->trigger();
    ASSERT_EQ(drukarka.entries(Op::EndJob).size(), 1u);
    const auto t = drukarka.entries(Op::Text);
    ASSERT_FALSE(t.empty());
    int wDomyslnej = 0;
    for (const auto& e : t) {
        EXPECT_EQ(e.state.fontStyle & common::STYL_KURSYWA, 0) << e.text;
        EXPECT_EQ(e.state.fontColour, platform::ColourBlack) << e.text;
        if (e.state.fontFace == "Courier New")
            continue; // the row's figures have their fixed face
        EXPECT_EQ(e.state.fontFace, common::DOMYSLNA_CZCIONKA_DRUKU) << e.text;
        EXPECT_DOUBLE_EQ(ui::printedPoints(e, drukarka.dpiY()), common::DOMYSLNY_ROZMIAR_DRUKU) << e.text;
        ++wDomyslnej;
    }
    // More than ten texts in the default face, so the check did not pass over only a few.
    EXPECT_GT(wDomyslnej, 10) << "the title, the headings and the names";
    EXPECT_TRUE(boxes.shown().empty());
}

// A new data tree has no print font: the register and the summary print
// in the default face at a readable size, every heading inside its box.
TEST_F(OknoWydrukow, OnATreeWithoutAPrintFontEveryTextIsReadableAndInsideItsBox)
{
    ASSERT_TRUE(QFile::remove("FONT/font_delmora.dat"));
    common::resetFonty();
    // A tolerance of 24 device pixels, which at 600 dpi is 0.04 inch.
    constexpr int px = 24; // 600 dpi
    struct Wydruk {
        const char* nazwa;
        std::function<void()> drukuj;
        std::vector<std::string> tytuly_i_naglowki;
    };
    const Wydruk wydruki[] = {
        {"the register", [&] { okno->Wydrukaktualnejlisty1->trigger(); },
         {"Rejestr faktur: Firma Handlowa ABC  ", "Lp", "Odbiorca", "Kwota [waluta]", "Kwota [PLN]", "Data wpłaty",
          "Różnica -", "Różnica +", "Uwagi"}},
        {"the summary", [&] { okno->SpeedButton4Click(); },
         {"Rejestr faktur: Firma Handlowa ABC  ", "Lp", "Numer", "Kwota[waluta]", "Kurs z fakt.", "Pozostało",
          "Różnica \"-\"", "Różnica \"+\"", "Uwagi i  adnotacje"}},
    };
    for (const Wydruk& w : wydruki) {
        SCOPED_TRACE(w.nazwa);
        ASSERT_NO_FATAL_FAILURE(wydrukuj(w.drukuj));
        // All three checks must come back empty: no text outside its box, none over another text,
        // no frame cut by a fill.
        EXPECT_EQ(ui::textsOutsideTheirBoxes(drukarka, px), std::vector<std::string>{});
        EXPECT_EQ(testing_support::textsOverOtherTexts(drukarka), std::vector<std::string>{});
        EXPECT_EQ(testing_support::framesCutByFills(drukarka), std::vector<std::string>{});
        for (const std::string& tekst : w.tytuly_i_naglowki) {
            bool jest = false;
            for (const auto& e : drukarka.entries(Op::Text))
                if (e.text == tekst) {
                    jest = true;
                    // Every title and heading must print at eight points or more.
                    EXPECT_GE(ui::printedPoints(e, drukarka.dpiY()), 8.0) << tekst;
                }
            EXPECT_TRUE(jest) << tekst;
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
    // Printing with no print font must not create the font file.
    EXPECT_FALSE(QFile::exists("FONT/font_delmora.dat"));
}

// Every field at its limit, in the default print face and in large ones:
// the numbers, amounts and sentences print whole, the names keep the 25
// characters the register gives them (smaller where the room is short, cut
// only below the legible floor), and no text runs out of its box or into
// another.
TEST_F(OknoWydrukow, EntriesAtTheirLimitsKeepTheirCharactersAndAmountsPrintWhole)
{
    using testing_support::filledTo;
    std::vector<Tfaktura_rec> lista;
    for (const char* numer : {"FV 2026/12/00000457", "FV/2026/12/000000458", "FV 2026/12/0000459"}) {
        Tfaktura_rec a{};
        a.id.set(std::to_string(lista.size() + 1));
        // Each number must print whole at these lengths.
        a.numer.set(numer); // 19, 20 and 18 characters
        a.data.set("2026-12-15");
        a.nazwa1.set(filledTo("Przedsiębiorstwo Wielobranżowe ", 60));
        a.nazwa2.set(filledTo("spółka z ograniczoną odpowiedzialnością ", 60));
        a.nazwa3.set(filledTo("ul. Świętokrzyska 12/14 Kędzierzyn-Koźle ", 60));
        a.kwota_wal.set("999999999999.99");
        a.kurs.set("99999.999999999");
        a.kwota_pln.set("999999999999.99");
        a.pozostalo.set("999999999.99");
        const char* wplata[] = {"2026-12-15", "999999999.99", "99999.9999", "999999999.99", "-999999999.99",
                                "999999999.99"};
        for (int w = 1; w <= 2; ++w)
            for (int c = 0; c < 6; ++c)
                a.komorka(c, w).set(wplata[c]);
        a.komorka(0, 2).set(filledTo("2026-12-16 przelew ", 30)); // a date cell at its limit
        lista.push_back(a);
    }
    // The window is closed before its data file is rewritten, then rebuilt over the three limit
    // records with a 30-character client name.
    okno.reset();
    platform::RecordFile<Tfaktura_rec>("DANE\\12_dan.dat").create(lista);
    okno = std::make_unique<Tfakt_f>(rejestr::czytajArgumentyKlienta(
        {"12", filledTo("Przedsiębiorstwo ", 30), filledTo("Wielobranżowe ", 30), "Zorza", "sp.", "z o.o."}));
    okno->show();

    const Tfaktura_rec& a = lista[0];
    // The first 25 characters counted in code points, matching the register's cut of a name.
    auto pierwsze25 = [](const auto& pole) { return platform::u32ToUtf8(platform::utf8ToU32(pole.get()).substr(0, 25)); };
    // Values the register row must print uncut. The amount, PLN and plus cells share
    // "999999999.99", so it appears once.
    const std::vector<std::string> wplataCala = {"2026-12-15", "999999999.99", "99999.9999", "-999999999.99",
                                                 a.komorka(0, 2).get()};
    std::vector<std::string> rejestrCaly = {a.kwota_wal.get(), a.kurs.get(), a.kwota_pln.get()};
    rejestrCaly.insert(rejestrCaly.end(), wplataCala.begin(), wplataCala.end());
    std::vector<std::string> podsumowanieCale = {a.kwota_wal.get(), a.kurs.get(), a.kwota_pln.get(), "999999999.99",
                                                 a.data.get()};
    for (const Tfaktura_rec& f : lista)
        podsumowanieCale.push_back(f.numer.get());

    for (const auto& font : testing_support::fontsToCheck()) {
        SCOPED_TRACE(testing_support::fontName(font));
        // Each font is checked in turn; both printouts run under it.
        testing_support::usePrintFont(font);
        const testing_support::LimitedPrintout wydruki[] = {
            {"the register", [&] { okno->Wydrukaktualnejlisty1->trigger(); }, rejestrCaly,
             {pierwsze25(a.nazwa1), pierwsze25(a.nazwa2), pierwsze25(a.nazwa3), a.data.get()}},
            {"the summary", [&] { okno->SpeedButton4Click(); }, podsumowanieCale, {}},
        };
        for (const auto& w : wydruki) {
            SCOPED_TRACE(w.name);
            ASSERT_NO_FATAL_FAILURE(wydrukuj(w.print));
            // One call checks that every whole text is printed uncut, every kept text keeps its
            // characters, and nothing leaves its box beyond 24 pixels.
            EXPECT_EQ(ui::printoutFaults(drukarka, w.whole, w.kept, 24), std::vector<std::string>{});
            // The closing sentence whole, with its amount.
            bool zdanieCale = false;
            for (const auto& e : drukarka.entries(Op::Text))
                zdanieCale = zdanieCale || (e.text.rfind(zdanie, 0) == 0 && e.text.size() > zdanie.size() + 4
                                            && e.text.substr(e.text.size() - 4) == " PLN");
            EXPECT_TRUE(zdanieCale);
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
} // namespace invoices
