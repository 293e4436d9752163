// The road of one request, from end to end, offscreen: a customer saved and
// selected in sembrol's window, lutrava started for it (the launch recorded
// by the fake launcher, its argument vector then given to the invoice
// window in this process, in the folder it would have started in), an
// invoice, two instalments with their day rates in the payment panel, the
// save, the summary over a range of invoice dates and the amount to be
// booked on the printout.
#include "invoices/fakt_f.h"

#include "customers/baza_f.h"
#include "register/ikony.h"

#include "common/categories/kategorie.h"
#include "common/fonts/fonty.h"

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "platform/testing/fake_process.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

namespace invoices {
namespace {

using platform::RecordingCanvas;
using Op = RecordingCanvas::Op;

// The line of a register list whose text contains `tekst`; -1 when none.
int linia(const rejestr::OknoRejestru& okno, const std::string& tekst)
{
    for (int i = 0; i < okno.model->rowCount(); ++i)
        if (okno.model->index(i).data().toString().toStdString().find(tekst) != std::string::npos)
            return i;
    return -1;
}

class Droga : public testing_support::TempDirTest {
protected:
    void SetUp() override
    {
        common::resetKategorie();
        common::resetFonty();
        testing_support::makeDataTree(dir.path());
        rejestr::zapiszIkony(dir.path());
        platform::setFixedNow(platform::DateTime{2009, 4, 20, 9, 30, 0});
        platform::setFixedTimeFormat("%H:%M:%S");
        platform::setPrinter(&drukarka);
    }
    void TearDown() override
    {
        platform::setPrinter(nullptr);
        faktury.reset();
        baza.reset();
        common::resetFonty();
        platform::setFixedNow(std::nullopt);
        platform::setFixedTimeFormat(std::nullopt);
    }

    ui::ScriptedMessages boxes;
    ui::ScriptedDialogs dialogi;
    testing_support::FakeProcessBackend launcher;
    RecordingCanvas drukarka;
    std::unique_ptr<klienci::Tbaza_f> baza;
    std::unique_ptr<Tfakt_f> faktury;
};

TEST_F(Droga, FromACustomerToTheAmountToBeBooked)
{
    const std::string start = platform::currentDir();

    // sembrol: a new customer, saved, then selected on the list.
    baza = std::make_unique<klienci::Tbaza_f>();
    baza->show();
    baza->SpeedButton10Click(); // past the start panel
    baza->BitBtn3Click();
    baza->wpis->nazwa1->setText("Hurtownia Zorza");
    boxes.answer(true);
    baza->BitBtn2Click();
    ASSERT_EQ(boxes.texts(ui::MessageKind::Question), std::vector<std::string>{"Zapisać nowe dane ?"});
    const int klient = linia(*baza, "Hurtownia Zorza");
    ASSERT_GE(klient, 0);
    baza->zaznaczLinie(klient);
    baza->listaClick();
    ASSERT_EQ(baza->id->text().toStdString(), "2");

    // "Rejestr faktur" starts lutrava for that customer.
    baza->BitBtn7->click();
    ASSERT_EQ(launcher.started.size(), 1u);
    const platform::ProcessRequest uruchomienie = launcher.started[0];
    EXPECT_EQ(uruchomienie, (platform::ProcessRequest{
                                "/suite/lutrava", {"/suite/lutrava", "2", "Hurtownia", "Zorza"}, start}));

    // lutrava as that command line starts it, in the folder it inherits.
    platform::setCurrentDir(uruchomienie.workingDirectory);
    const std::vector<std::string> argumenty(uruchomienie.arguments.begin() + 1, uruchomienie.arguments.end());
    faktury = std::make_unique<Tfakt_f>(rejestr::czytajArgumentyKlienta(argumenty));
    faktury->show();
    EXPECT_TRUE(faktury->windowTitle().contains("Hurtownia Zorza"));
    EXPECT_TRUE(platform::fileExists(dir.path() + "/DANE/2_dan.dat"));

    // An invoice in euro: 1000 at 4.1000, its PLN amount by the button beside the rate.
    faktury->BitBtn3Click();
    faktury->numer->setText("FV 7/2009");
    faktury->data->setText("2009-03-02");
    faktury->nazwa1->setText("Hurtownia Zorza");
    faktury->kwota_wal->setText("1000");
    faktury->kurs->setText("4.1000");
    faktury->SpeedButton6->click();
    EXPECT_EQ(faktury->kwota_pln->text().trimmed().toStdString(), "4100.00");
    boxes.clear();
    boxes.answer(true);
    faktury->BitBtn2Click();
    ASSERT_EQ(boxes.texts(ui::MessageKind::Question), std::vector<std::string>{"Zapisać nowe dane ?"});
    const int faktura = linia(*faktury, "FV 7/2009");
    ASSERT_GE(faktura, 0);
    faktury->zaznaczLinie(faktura);
    faktury->listaClick();
    ASSERT_EQ(faktury->numer->text().toStdString(), "FV 7/2009");

    // "Zapłata": two instalments of 500 with the rates of their days, the
    // first dated by a double click (the start-up date), each row entered
    // with Enter; "Powrót" closes the grid.
    faktury->BitBtn8->click();
    ASSERT_TRUE(faktury->Panel5->isVisible());
    auto wpisz = [&](int wiersz, int kolumna, const char* tekst) {
        faktury->tabela->setCurrentCell(wiersz - 1, kolumna);
        faktury->tabela->setItem(wiersz - 1, kolumna, new QTableWidgetItem(tekst));
    };
    auto enter = [&] {
        char32_t klawisz = U'\r';
        faktury->tabelaKeyPress(klawisz);
    };
    faktury->tabela->setCurrentCell(0, kolData);
    faktury->tabelaDblClick();
    wpisz(1, kolWplataWal, "500");
    wpisz(1, kolKursDnia, "4.3410");
    enter();
    wpisz(2, kolData, "2009-04-10");
    wpisz(2, kolWplataWal, "500");
    wpisz(2, kolKursDnia, "4.0395");
    enter();
    faktury->BitBtn12->click();
    EXPECT_FALSE(faktury->Panel5->isVisible());
    EXPECT_EQ(faktury->tabela->item(0, kolData)->text().toStdString(), "2009-04-20");
    EXPECT_EQ(faktury->tabela->item(0, kolRoznicaPlus)->text().toStdString(), "      120.50");
    EXPECT_EQ(faktury->tabela->item(1, kolRoznicaMinus)->text().toStdString(), "      -30.25");
    EXPECT_EQ(faktury->pozostalo->text().trimmed().toStdString(), "0.00");

    // "&Zapisz" writes the payments into the invoice's record.
    boxes.clear();
    boxes.answer(true);
    faktury->BitBtn2Click();
    ASSERT_EQ(boxes.texts(ui::MessageKind::Question), std::vector<std::string>{"Zapisać zmiany w danych ?"});
    const auto zapisane = platform::RecordFile<Tfaktura_rec>(dir.path() + "/DANE/2_dan.dat").readAll();
    ASSERT_EQ(zapisane.size(), 2u); // the empty first invoice and ours
    EXPECT_EQ(zapisane[1].numer.get(), "FV 7/2009");
    EXPECT_EQ(zapisane[1].komorka(kolRoznicaPlus, 1).get(), "      120.50");
    EXPECT_EQ(zapisane[1].komorka(kolRoznicaMinus, 2).get(), "      -30.25");

    // The summary of the first quarter: our invoice; the empty one has no date.
    faktury->Podliczeniernic1->trigger();
    ASSERT_TRUE(faktury->Panel9->isVisible());
    faktury->ok2->click();
    faktury->oddatyts->setText("2009-01-01");
    faktury->dodatyts->setText("2009-03-31");
    faktury->SpeedButton3->click();
    EXPECT_EQ(faktury->Label44->text().toStdString(), "1");
    EXPECT_EQ(faktury->Label32->text().toStdString(), "     1000.00");
    EXPECT_EQ(faktury->Label38->text().toStdString(), "     4100.00");
    EXPECT_EQ(faktury->Label39->text().toStdString(), "      -30.25");
    EXPECT_EQ(faktury->Label40->text().toStdString(), "      120.50");

    // "Drukuj wyliczenie": the amount to be booked closes the printout.
    dialogi.answerPrinter(true);
    faktury->SpeedButton4->click();
    const auto teksty = drukarka.entries(Op::Text);
    ASSERT_FALSE(teksty.empty());
    EXPECT_EQ(teksty.front().text, "Rejestr faktur: Hurtownia Zorza   ");
    EXPECT_EQ(teksty.back().text,
              "Na podstawie wyliczonych różnic dodatnich i ujemnych, do zaksięgowania kwota        90.25 PLN");
    EXPECT_EQ(drukarka.entries(Op::EndJob).size(), 1u);
    EXPECT_TRUE(drukarka.entries(Op::Abort).empty());

    faktury->SpeedButton2->click();
    EXPECT_TRUE(faktury->Panel1->isEnabled());
    EXPECT_TRUE(boxes.texts(ui::MessageKind::Error).empty());
}

} // namespace
} // namespace invoices
