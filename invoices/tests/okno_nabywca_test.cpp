// The buyer list of the invoice window, offscreen: "Wstaw" on a contractor
// file, taking a contractor by Enter and by a double click, "Zaniechaj
// wyboru", and the failures that leave the window as it was.
#include "invoices/fakt_f.h"

#include "common/categories/kategorie.h"
#include "common/fonts/fonty.h"
#include "platform/clock.h"
#include "register/kontrahent.h"
#include "platform/record_file.h"
#include "register/tests/okno_programu_testowe.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/scripted_messages.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace invoices {
namespace {

using rejestr::Tkontrahent_rec;
using testing_support::fileBytes;

// The record is zeroed first, so every byte beyond the fields set here is zero, and the id is
// empty unless one is given.
Tkontrahent_rec kontrahent(const std::string& nazwa1, const std::string& nazwa2, const std::string& adres,
                           const std::string& miejscowosc, const std::string& id = "")
{
    Tkontrahent_rec k;
    std::memset(&k, 0, sizeof k);
    k.id.set(id);
    k.nazwa1.set(nazwa1);
    k.nazwa2.set(nazwa2);
    k.adres.set(adres);
    k.miejscowosc.set(miejscowosc);
    k.nip.set("796-000-00-00");
    return k;
}

// Sends both a key press and a key release of Return to the widget, which takes the current list
// row.
void enter(QWidget* w)
{
    QKeyEvent wcisniecie(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(w, &wcisniecie);
    QKeyEvent puszczenie(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(w, &puszczenie);
}

std::string tekst(const QLineEdit* e)
{
    return e->text().toStdString();
}

class OknoNabywcy : public rejestr::testy::OknoProgramuTest {
protected:
    // Stores one invoice in 17_dan.dat and opens the window with 17 as its first argument, the
    // same prefix as the contractor file 17_kh.dat. The assertion confirms the stored buyer is
    // shown before any test acts.
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        Tfaktura_rec f{};
        f.id.set("1");
        f.numer.set("FV 1/2026");
        f.data.set("2026-03-01");
        f.nazwa1.set("Stary odbiorca");
        f.nazwa2.set("linia druga");
        f.nazwa3.set("Stara 1 Opole");
        f.kwota_wal.set("100.00");
        platform::RecordFile<Tfaktura_rec>("DANE\\17_dan.dat").create({f});
        okno = std::make_unique<Tfakt_f>(rejestr::czytajArgumentyKlienta({"17", "Firma", "ABC"}));
        okno->show();
        ASSERT_EQ(tekst(okno->nazwa1), "Stary odbiorca");
    }
    void TearDown() override
    {
        okno.reset();
        OknoProgramuTest::TearDown();
    }

    // Rewrites the whole contractor file; tests call it again mid-test to stand for an edit or a
    // sort in the contractor register.
    void kontrahenci(const std::vector<Tkontrahent_rec>& rekordy)
    {
        platform::RecordFile<Tkontrahent_rec>("DANE\\17_kh.dat").create(rekordy);
    }
    // The controls that opening the list disables and closing it enables again.
    std::vector<QWidget*> kontrolkiGlowne() const
    {
        return {okno->Panel1,  okno->Panel2,  okno->Button5, okno->Button6, okno->Button7, okno->Button8,
                okno->BitBtn1, okno->BitBtn2, okno->BitBtn3, okno->BitBtn4, okno->BitBtn5, okno->BitBtn13};
    }
    // The state after the list closes by any route: panel hidden, panel_wyboru back to 0, and the
    // main controls enabled.
    void oczekujOknaBezListy()
    {
        EXPECT_FALSE(okno->Panel17->isVisible());
        EXPECT_EQ(okno->stan.panel_wyboru, 0);
        for (QWidget* w : kontrolkiGlowne())
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
    std::vector<std::string> nabywca() const { return {tekst(okno->nazwa1), tekst(okno->nazwa2), tekst(okno->nazwa3)}; }
    std::vector<std::string> linie() const
    {
        std::vector<std::string> wynik;
        for (int i = 0; i < okno->listaw->count(); ++i)
            wynik.push_back(okno->listaw->item(i)->text().toStdString());
        return wynik;
    }

    ui::ScriptedMessages boxes;
    std::unique_ptr<Tfakt_f> okno;
};

// Expected list line: the name padded to 100 columns, then the one-based position padded to 20,
// 120 in all; for example "Beta" at 2 is 4 characters, 96 spaces, "2", then 19 spaces.
std::string linia(const std::string& nazwa, int n)
{
    return nazwa + std::string(100 - nazwa.size(), ' ') + std::to_string(n)
        + std::string(20 - std::to_string(n).size(), ' ');
}

TEST_F(OknoNabywcy, WstawListsTheContractorsAndEnterTakesTheFirst)
{
    kontrahenci({kontrahent("Hurtownia Zorza", "sp. z o.o.", "Polna 3", "Radom"),
                 kontrahent("Beta", "S.A.", "Długa 7", "Kraków")});
    const std::string plik = fileBytes("DANE/17_kh.dat");
    const std::string faktury = fileBytes("DANE/17_dan.dat");

    // BitBtn7 is "Wstaw": it reads the contractor file and opens the list panel with the first row
    // current.
    okno->BitBtn7->click();
    ASSERT_TRUE(okno->Panel17->isVisible());
    EXPECT_EQ(okno->Panel17->geometry(), QRect(16, 16, 241, 377));
    EXPECT_EQ(okno->Label31->text(), "Lista kontrahentów");
    EXPECT_EQ(linie(), (std::vector<std::string>{linia("Hurtownia Zorza", 1), linia("Beta", 2)}));
    EXPECT_EQ(okno->listaw->currentRow(), 0);
    EXPECT_EQ(okno->stan.panel_wyboru, 1);
    for (QWidget* w : kontrolkiGlowne())
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(okno->m4->menuAction()->isEnabled()); // the menus stay usable

    enter(okno->listaw);
    // The third buyer line is the address and the town joined by one space.
    EXPECT_EQ(nabywca(), (std::vector<std::string>{"Hurtownia Zorza", "sp. z o.o.", "Polna 3 Radom"}));
    oczekujOknaBezListy();
    // No other field changes, nothing is saved, the contractor file is only read.
    EXPECT_EQ(tekst(okno->numer), "FV 1/2026");
    EXPECT_EQ(tekst(okno->kwota_wal), "100.00");
    // Taking a buyer saves nothing: the invoice file and the contractor file stay byte-identical.
    EXPECT_EQ(fileBytes("DANE/17_dan.dat"), faktury);
    EXPECT_EQ(fileBytes("DANE/17_kh.dat"), plik);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OknoNabywcy, ADoubleClickTakesTheSelectedContractorReadAgain)
{
    kontrahenci({kontrahent("Alfa", "", "", "", "1"), kontrahent("Beta", "S.A.", "Długa 7", "Kraków", "2")});
    // Calling the click handler directly has the same effect as clicking the button.
    okno->BitBtn7Click();
    okno->listaw->setCurrentRow(1);
    // edited in the contractor register meanwhile: its data as they are now
    kontrahenci({kontrahent("Alfa", "", "", "", "1"), kontrahent("Beta", "S.A.", "Krótka 2", "Łódź", "2")});
    okno->listawDblClick();
    // The choice re-reads the record, so the new address and town appear rather than the ones
    // listed.
    EXPECT_EQ(nabywca(), (std::vector<std::string>{"Beta", "S.A.", "Krótka 2 Łódź"}));
    oczekujOknaBezListy();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OknoNabywcy, AnotherContractorAtTheListedNumberIsToldAndTheListBuiltAgain)
{
    kontrahenci({kontrahent("Alfa", "", "", "", "1"), kontrahent("Beta", "S.A.", "Długa 7", "Kraków", "2")});
    okno->BitBtn7Click();
    okno->listaw->setCurrentRow(0);
    // sorted in the contractor register meanwhile: Beta is now first
    kontrahenci({kontrahent("Beta", "S.A.", "Długa 7", "Kraków", "2"), kontrahent("Alfa", "", "", "", "1")});
    okno->listawDblClick();
    // The record now at the chosen position carries a different id, so the choice is refused with
    // an information message. The buyer stays as it was, and the list is rebuilt from the file as
    // it is now.
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              std::vector<std::string>{"Lista kontrahentów zmieniła się w międzyczasie. Wybierz kontrahenta ponownie."});
    EXPECT_EQ(nabywca(), (std::vector<std::string>{"Stary odbiorca", "linia druga", "Stara 1 Opole"}));
    EXPECT_TRUE(okno->Panel17->isVisible());
    EXPECT_EQ(linie(), (std::vector<std::string>{linia("Beta", 1), linia("Alfa", 2)}));
    okno->listaw->setCurrentRow(1);
    enter(okno->listaw);
    // Alfa's address and town are empty, so the third line is only the joining space.
    EXPECT_EQ(nabywca(), (std::vector<std::string>{"Alfa", "", " "}));
    oczekujOknaBezListy();
}

TEST_F(OknoNabywcy, TheNewCustomersEmptyRecordGivesABlankLineAndABlankAddress)
{
    kontrahenci({kontrahent("", "", "", "")});
    okno->BitBtn7Click();
    EXPECT_EQ(linie(), (std::vector<std::string>{linia("", 1)}));
    enter(okno->listaw);
    EXPECT_EQ(nabywca(), (std::vector<std::string>{"", "", " "}));
}

TEST_F(OknoNabywcy, AnEmptyFileOpensAnEmptyListThatOnlyZaniechajCloses)
{
    kontrahenci({});
    okno->BitBtn7Click();
    ASSERT_TRUE(okno->Panel17->isVisible());
    EXPECT_EQ(okno->listaw->count(), 0);
    // With no rows, Enter and a double click do nothing; only SpeedButton8 ("Zaniechaj wyboru")
    // closes the list.
    enter(okno->listaw);
    okno->listawDblClick();
    EXPECT_TRUE(okno->Panel17->isVisible());
    EXPECT_EQ(nabywca(), (std::vector<std::string>{"Stary odbiorca", "linia druga", "Stara 1 Opole"}));
    okno->SpeedButton8->click();
    oczekujOknaBezListy();
    EXPECT_EQ(nabywca(), (std::vector<std::string>{"Stary odbiorca", "linia druga", "Stara 1 Opole"}));
}

TEST_F(OknoNabywcy, AMissingFileShowsTheErrorAndLeavesTheWindowAsItWas)
{
    // Without a contractor file, the IoError text is shown as an error, the list does not open,
    // and the attempt creates no file.
    okno->BitBtn7->click();
    EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{{ui::MessageKind::Error, "File not found"}}));
    oczekujOknaBezListy();
    EXPECT_EQ(okno->listaw->count(), 0);
    EXPECT_EQ(nabywca(), (std::vector<std::string>{"Stary odbiorca", "linia druga", "Stara 1 Opole"}));
    EXPECT_FALSE(std::filesystem::exists("DANE/17_kh.dat"));
}

TEST_F(OknoNabywcy, AContractorGoneAtTheChoiceEndsItAndTheListStaysOpen)
{
    kontrahenci({kontrahent("Alfa", "", "", ""), kontrahent("Beta", "", "", "")});
    okno->BitBtn7Click();
    okno->listaw->setCurrentRow(1);
    // The file shrinks to one record, so reading the chosen row 1 goes past the end of the file.
    kontrahenci({kontrahent("Alfa", "", "", "")});
    enter(okno->listaw);
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), (std::vector<std::string>{"Read beyond end of file"}));
    EXPECT_TRUE(okno->Panel17->isVisible());
    // After the error the list stays open and the window stays in choice mode until it is closed.
    EXPECT_EQ(okno->stan.panel_wyboru, 1);
    EXPECT_EQ(nabywca(), (std::vector<std::string>{"Stary odbiorca", "linia druga", "Stara 1 Opole"}));
    okno->SpeedButton8Click();
    oczekujOknaBezListy();
}

TEST_F(OknoNabywcy, WhileTheListIsOpenTheTickLeavesTheAddButtonAlone)
{
    kontrahenci({kontrahent("Alfa", "", "", "")});
    okno->BitBtn7Click();
    // A timer tick while the list is open must not re-enable BitBtn3, which opening the list
    // disabled.
    okno->Timer1Timer();
    EXPECT_FALSE(okno->BitBtn3->isEnabled());
    EXPECT_TRUE(okno->Panel17->isVisible());
}

} // namespace
} // namespace invoices
