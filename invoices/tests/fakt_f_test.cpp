// lutrava's start-up and its main window, offscreen.
#include "invoices/fakt_f.h"
#include "invoices/lutrava.h"

#include "common/categories/kat_f.h"
#include "common/categories/kategorie.h"
#include "common/categories/testing/nowe_kategorie.h"
#include "common/company/firma_f.h"
#include "common/fonts/font_f.h"
#include "common/fonts/fonty.h"
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"

#include "platform/clock.h"
#include "platform/cp1250.h"
#include "platform/record_file.h"
#include "platform/testing/fake_process.h"
#include "register/tests/nowy_id_testowy.h"
#include "register/tests/okno_programu_testowe.h"
#include "register/tests/linie_listy.h"
#include "platform/paths.h"
#include "platform/testing/temp_dir.h"
#include "platform/print_canvas.h"
#include "ui/app.h"
#include "ui/printer_canvas.h"
#include "ui/testing/program_start.h"
#include "ui/testing/global_windows.h"
#include "ui/testing/scripted_messages.h"
#include "ui/leader_label.h"
#include "ui/testing/layout_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace invoices {
namespace {

using rejestr::testy::liniePokazane;
using testing_support::fileBytes;
namespace fs = std::filesystem;

// The record a first start writes into both the data file and the list file: the full 22663-byte
// invoice size, all zero except its first two bytes, compared byte for byte by the start-up tests.
std::string pierwszaFaktura()
{
    std::string r(22663, '\0');
    r[0] = 1;
    r[1] = '1';
    return r;
}

// The tree after the first start for customer 12 in it: exactly these files
// created, nothing else touched (no network setting either).
std::map<std::string, std::string> poPierwszymStarcie12(std::map<std::string, std::string> drzewo)
{
    // Only these five entries are added to the tree seen before the start; any other new or
    // changed file makes the map comparison fail, which is how the tests show that nothing else is
    // written.
    drzewo["ADMINI/firma.dat"] = std::string(306, '\0');
    // The ID counter is four bytes with 2 in the first, matching stan.licznik_id of 2 once the
    // first invoice has taken ID 1.
    drzewo["ADMINI/12_id.dat"] = std::string("\x02\0\0\0", 4);
    drzewo["ADMINI/12_def.dat"] = testing_support::noweKategorie();
    drzewo["DANE/12_dan.dat"] = pierwszaFaktura();
    drzewo["DANE/12_lis.dat"] = pierwszaFaktura();
    return drzewo;
}

// Builds a default-made record on the heap, since it is 22663 bytes, with only the ID, number,
// date and first name line set; every other field, payment cells included, is left as made.
std::unique_ptr<Tfaktura_rec> faktura(const std::string& id, const std::string& numer, const std::string& data,
                                      const std::string& nazwa1)
{
    auto r = std::make_unique<Tfaktura_rec>();
    r->id.set(id);
    r->numer.set(numer);
    r->data.set(data);
    r->nazwa1.set(nazwa1);
    return r;
}

class FaktTest : public rejestr::testy::OknoProgramuTest {
protected:
    // The data file of customer 12: three invoices.
    void trzyFaktury()
    {
        // Three invoices with IDs 1 to 3, one per month of 2026, named so the view-2 lines read
        // "Alfa FV/1/2026" and so on; only the third is given boxes, an address and payments, so
        // the tests can tell it apart.
        auto a = faktura("1", "FV/1/2026", "2026-01-10", "Alfa");
        auto b = faktura("2", "FV/2/2026", "2026-02-20", "Beta");
        auto c = faktura("3", "FV/3/2026", "2026-03-05", "Gamma");
        // Box k[2] and box z[19] ticked: the selection test finds them ticked in the window, and
        // the kat[2] filter keeps only this invoice.
        c->k[2] = 1;
        c->z[19] = 1;
        c->nazwa3.set("ul. Długa 1, Gdańsk");
        c->kwota_wal.set("1000.00");
        c->kurs.set("4.2000");
        // Two payments in the currency, 400 and 600, which the window totals to 1000.00; the
        // second, later row supplies the last-payment date and amount, and its 12.50 in "Różnica
        // +" becomes suma_plu.
        c->komorka(kolData, 1).set("2026-03-10");
        c->komorka(kolWplataWal, 1).set("400.00");
        c->komorka(kolData, 2).set("2026-04-10");
        c->komorka(kolWplataWal, 2).set("600.00");
        c->komorka(kolRoznicaPlus, 2).set("12.50");
        // A reserved byte no edit shows, set so that a save can be seen to keep it.
        c->rezerwa[7] = 0x5A;
        platform::RecordFile<Tfaktura_rec>(dir.path() + "/DANE/12_dan.dat").create({*a, *b, *c});
    }
    std::unique_ptr<Tfakt_f> otworz(const std::string& id, SlowaNazwy slowa = {})
    {
        // argument1 and the customer ID are set alike; the name words go into the window title.
        rejestr::ArgumentyKlienta a;
        a.argument1 = a.id_klienta = id;
        a.nazwa = std::move(slowa);
        return std::make_unique<Tfakt_f>(a);
    }
    ui::ScriptedMessages boxes;
};

TEST_F(FaktTest, FirstStartForCustomer12CreatesExactlyItsFiles)
{
    auto przed = testing_support::treeFiles(dir.path());
    auto okno = otworz("12", {"Jan", "Kowalski", "", "", ""});
    EXPECT_TRUE(boxes.shown().empty());

    EXPECT_EQ(testing_support::treeFiles(dir.path()), poPierwszymStarcie12(przed));

    EXPECT_EQ(okno->windowTitle().toStdString(), "Rejestr faktur klienta Jan Kowalski   ");
    EXPECT_EQ(okno->klient->size(), QSize(785, 505));
    // dzisiaj is taken once at start; the date buttons and the save stamp later use it even after
    // the clock has passed midnight.
    EXPECT_EQ(okno->dzisiaj, "2026-03-05");
    EXPECT_EQ(okno->model->rowCount(), 1);
    EXPECT_EQ(okno->id->text().toStdString(), "1");
    EXPECT_EQ(okno->Panel3->text().toStdString(), " 1 poz");
    EXPECT_EQ(okno->Label8->text().toStdString(), "Wszystkie wpisy");
    EXPECT_EQ(okno->stan.licznik_id, 2);
    // The view built at start is the one ticked: "Nazwa i numer".
    EXPECT_EQ(okno->stan.widok_listy, 2);
    // The actions and the views are numbered apart: l4 stands for view 2 here, just as l3 gives
    // view 4 and l5 view 5 in ViewsFourAndFive.
    for (QAction* a : {okno->l1, okno->l2, okno->l3, okno->l4, okno->l5})
        EXPECT_EQ(a->isChecked(), a == okno->l4) << a->objectName().toStdString();
    for (QMenu* m : {okno->m1, okno->m2, okno->m3, okno->m4, okno->m5})
        EXPECT_TRUE(m->menuAction()->isEnabled()) << m->objectName().toStdString();
    for (int c = 0; c < kolumnTabeli; ++c)
        EXPECT_FALSE(okno->tabela->horizontalHeaderItem(c)->text().isEmpty());
    EXPECT_EQ(okno->tabela->horizontalHeaderItem(0)->text().toStdString(), "Data");
    EXPECT_EQ(okno->tabela->horizontalHeaderItem(5)->text().toStdString(), "Różnica +");
    EXPECT_EQ(okno->tabela->horizontalHeaderItem(6)->text().toStdString(), "Uwagi");
    EXPECT_EQ(okno->Label17->text().toStdString(), "0");
    EXPECT_EQ(okno->suma_wal->text().toStdString(), "        0.00");
    EXPECT_EQ(okno->k[0]->text().toStdString(), "nieznana");
    EXPECT_EQ(okno->kat[19]->text().toStdString(), "nieznana");
    EXPECT_EQ(okno->zaw[18]->text().toStdString(), "nieznana");
    // Group box 19 and the payment, summary and search panels all start hidden.
    EXPECT_FALSE(okno->z[19]->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->Panel5->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->Panel9->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->Panel12->isVisibleTo(okno.get()));
    EXPECT_EQ(common::kat_plik, "12_def.dat");
}

TEST_F(FaktTest, StartWithoutArgumentsUsesNamesWithoutAPrefix)
{
    // With no customer ID every file name is just its suffix, such as "_dan.dat" and "_id.dat",
    // and a description path joins the folder with backslashes: "\OPISY\_opis_ko_3.dat".
    auto okno = otworz("");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(okno->windowTitle().toStdString(), "Rejestr faktur klienta     ");
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/_dan.dat"), pierwszaFaktura());
    EXPECT_EQ(fileBytes(dir.path() + "/ADMINI/_id.dat"), std::string("\x02\0\0\0", 4));
    EXPECT_EQ(fileBytes(dir.path() + "/ADMINI/_def.dat"), testing_support::noweKategorie());
    EXPECT_EQ(okno->stan.sciezkaOpisu("3"), dir.path() + "\\OPISY\\_opis_ko_3.dat");
}

TEST_F(FaktTest, SecondStartChangesOnlyTheListFile)
{
    trzyFaktury();
    otworz("12");
    // The list file is overwritten with five bytes so that the next start can be seen to rebuild
    // it; the comparison below then shows it is the only file that differs.
    testing_support::writeBytes(dir.path() + "/DANE/12_lis.dat", "stale");
    auto przed = testing_support::treeFiles(dir.path());
    auto okno = otworz("12");
    auto po = testing_support::treeFiles(dir.path());
    EXPECT_NE(po["DANE/12_lis.dat"], "stale");
    po["DANE/12_lis.dat"] = "stale";
    EXPECT_EQ(po, przed);
    EXPECT_EQ(okno->stan.licznik_id, 0);
    EXPECT_EQ(liniePokazane(*okno), (std::vector<std::string>{"Alfa FV/1/2026", "Beta FV/2/2026", "Gamma FV/3/2026"}));
    EXPECT_EQ(okno->Panel3->text().toStdString(), " 3 poz");
}

TEST_F(FaktTest, StartFailureLeavesTheMenusDisabled)
{
    fs::remove_all(dir.path() + "/DANE");
    // With DANE gone the start fails with a single error box, and all five menus stay disabled.
    auto okno = otworz("12");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, ui::MessageKind::Error);
    for (QMenu* m : {okno->m1, okno->m2, okno->m3, okno->m4, okno->m5})
        EXPECT_FALSE(m->menuAction()->isEnabled());
}

TEST_F(FaktTest, ViewsFourAndFive)
{
    trzyFaktury();
    auto okno = otworz("12");
    // l3 selects view 4 (the number only) and l5 view 5 (the number, a blank, the date), as
    // RejestrFaktur::wpiszTekstWidoku lays them out.
    okno->l3Click();
    EXPECT_EQ(okno->stan.widok_listy, 4);
    EXPECT_EQ(liniePokazane(*okno), (std::vector<std::string>{"FV/1/2026", "FV/2/2026", "FV/3/2026"}));
    okno->l5Click();
    EXPECT_EQ(okno->stan.widok_listy, 5);
    EXPECT_EQ(liniePokazane(*okno),
              (std::vector<std::string>{"FV/1/2026 2026-01-10", "FV/2/2026 2026-02-20", "FV/3/2026 2026-03-05"}));
    for (QAction* a : {okno->l1, okno->l2, okno->l3, okno->l4, okno->l5})
        EXPECT_EQ(a->isChecked(), a == okno->l5);
    EXPECT_EQ(okno->numer->text().toStdString(), "FV/1/2026");
    // Column 101 carries the position in the data file.
    EXPECT_EQ(okno->linie.linia(2).substr(100, 2), "3 ");
}

TEST_F(FaktTest, SelectingAnInvoiceShowsItsPaymentsAndBoxesAndSavesItBackUnchanged)
{
    trzyFaktury();
    auto okno = otworz("12");
    okno->k[0]->setChecked(true); // left over from typing: Wyswietl sets the boxes exactly
    okno->zaznaczLinie(2);
    okno->listaClick();
    EXPECT_EQ(okno->nazwa1->text().toStdString(), "Gamma");
    EXPECT_EQ(okno->nazwa3->text().toStdString(), "ul. Długa 1, Gdańsk");
    // The first payment row fills grid row 0, the second row supplies Label14 and Label16, Label17
    // counts the two instalments and suma_wal adds 400 and 600.
    EXPECT_EQ(okno->tabela->item(0, kolWplataWal)->text().toStdString(), "400.00");
    EXPECT_EQ(okno->Label14->text().toStdString(), "2026-04-10");
    EXPECT_EQ(okno->Label16->text().toStdString(), "600.00");
    EXPECT_EQ(okno->Label17->text().toStdString(), "2");
    EXPECT_EQ(okno->suma_wal->text().toStdString(), "     1000.00");
    EXPECT_EQ(okno->suma_plu->text().toStdString(), "       12.50");
    EXPECT_FALSE(okno->k[0]->isChecked());
    EXPECT_TRUE(okno->k[2]->isChecked());
    EXPECT_TRUE(okno->z[19]->isChecked());

    // Records lie back to back, so the third starts at 2 × 22663 bytes; PodstawDoPliku must
    // rebuild exactly those bytes from the edits, reserved byte and payment cells included.
    const std::string zapisany = fileBytes(dir.path() + "/DANE/12_dan.dat").substr(2 * 22663);
    okno->PodstawDoPliku();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(okno->stan.rekord.data()), 22663), zapisany);

    // Another invoice empties the grid rows the first one filled.
    okno->zaznaczLinie(0);
    okno->listaClick();
    // Selecting invoice 1, which has no payments, clears row 0 and sets the instalment count back
    // to 0.
    EXPECT_EQ(okno->tabela->item(0, kolWplataWal)->text().toStdString(), "");
    EXPECT_EQ(okno->Label17->text().toStdString(), "0");
}

TEST_F(FaktTest, FilteredBuildWithTheDateButtonsAndTheTextCriteria)
{
    trzyFaktury();
    auto okno = otworz("12");
    // The date buttons give the start-up date, even past midnight.
    platform::setFixedNow(platform::DateTime{2026, 3, 6, 0, 0, 1});
    okno->Button4Click();
    okno->Button9Click();
    EXPECT_EQ(okno->oddaty->text().toStdString(), "2026-03-05");
    EXPECT_EQ(okno->dodaty->text().toStdString(), "2026-03-05");
    okno->Button1Click();
    EXPECT_EQ(okno->data->text().toStdString(), "2026-03-05");

    // With da2 ticked and filtr_aktywny set to 1, BudujListe applies FiltrFaktur; with both bounds
    // at 2026-03-05 only Gamma, dated that day, passes, so the bounds are included.
    okno->da2->setChecked(true);
    okno->stan.filtr_aktywny = 1;
    okno->BudujListe();
    EXPECT_EQ(liniePokazane(*okno), (std::vector<std::string>{"Gamma FV/3/2026"}));
    EXPECT_EQ(okno->Panel3->text().toStdString(), " 1 poz");

    // From 2026-01-01 all three dates pass, so "Gdańsk" in nazwa3 alone keeps Gamma; "gdańsk" then
    // matches nothing because the text search is case-exact.
    okno->oddaty->setText("2026-01-01");
    okno->nazwa3_s->setText("Gdańsk");
    okno->BudujListe();
    EXPECT_EQ(liniePokazane(*okno), (std::vector<std::string>{"Gamma FV/3/2026"}));
    okno->nazwa3_s->setText("gdańsk");
    okno->BudujListe();
    EXPECT_TRUE(liniePokazane(*okno).empty());
    EXPECT_EQ(okno->Panel3->text().toStdString(), " 0 poz");

    okno->nazwa3_s->clear();
    okno->da1->setChecked(true);
    // "FV/2" is found inside "FV/2/2026" only: a criterion matches any part of its field, not just
    // its start.
    okno->kod_s->setText("FV/2");
    okno->BudujListe();
    EXPECT_EQ(liniePokazane(*okno), (std::vector<std::string>{"Beta FV/2/2026"}));
    okno->kod_s->clear();
    // kat[2] is tested against box k[2], which only Gamma has ticked.
    okno->kat[2]->setChecked(true);
    okno->BudujListe();
    EXPECT_EQ(liniePokazane(*okno), (std::vector<std::string>{"Gamma FV/3/2026"}));
}

TEST_F(FaktTest, SzukajEmptiesTheDatesAndDisablesKontrahenciUntilABuild)
{
    trzyFaktury();
    auto okno = otworz("12");
    okno->oddaty->setText("2026-01-01");
    okno->dodaty->setText("2026-12-31");
    okno->kod_s->setText("FV/2");
    okno->BitBtn3Click(); // add mode ends with "Szukaj"
    okno->BitBtn5Click();
    EXPECT_EQ(okno->oddaty->text().toStdString(), "");
    EXPECT_EQ(okno->dodaty->text().toStdString(), "");
    EXPECT_EQ(okno->kod_s->text().toStdString(), "FV/2"); // the criteria stay
    EXPECT_EQ(okno->Panel12->geometry(), QRect(60, 8, 655, 489));
    EXPECT_TRUE(okno->Panel12->isVisibleTo(okno.get()));
    // Kontrahenci stays disabled while the search panel is open and is enabled again once BitBtn10
    // has built the filtered list.
    EXPECT_FALSE(okno->BitBtn13->isEnabled());
    EXPECT_FALSE(okno->Panel1->isEnabled());
    EXPECT_EQ(okno->stan.tryb_dodawania, 0);
    EXPECT_EQ(okno->BitBtn3->text().toStdString(), "Dodaj wpis");
    okno->BitBtn10Click();
    EXPECT_TRUE(okno->BitBtn13->isEnabled());
    EXPECT_EQ(liniePokazane(*okno), (std::vector<std::string>{"Beta FV/2/2026"}));
    EXPECT_EQ(okno->Panel3->text().toStdString(), " 1 poz");
    // The build also loads the first listed invoice into the edits.
    EXPECT_EQ(okno->numer->text().toStdString(), "FV/2/2026");
    okno->BitBtn5Click();
    // BitBtn11 builds the whole list again, all three invoices.
    okno->BitBtn11Click();
    EXPECT_EQ(okno->Panel3->text().toStdString(), " 3 poz");
}

TEST_F(FaktTest, InvoiceDescriptionsHaveTheirOwnFiles)
{
    trzyFaktury();
    // The customer-prefixed file holds Windows-1250 text with CRLF; the memo shows it decoded with
    // a plain newline, and the unprefixed file for the same ID 3 is not read.
    testing_support::writeBytes(dir.path() + "/OPISY/12_opis_ko_3.dat",
                                 platform::utf8ToCp1250("Zapłata przelewem.\r\n"));
    testing_support::writeBytes(dir.path() + "/OPISY/opis_ko_3.dat", "klient 3\r\n");
    auto okno = otworz("12");
    okno->zaznaczLinie(2);
    okno->listaClick();
    okno->BitBtn1Click();
    EXPECT_EQ(okno->Panel11->geometry(), QRect(8, 8, 773, 489));
    EXPECT_EQ(okno->Label23->text().toStdString(), "Opis faktury");
    EXPECT_EQ(okno->Label33->text().toStdString(), "Gamma");
    EXPECT_EQ(okno->Label34->text().toStdString(), "FV/3/2026");
    EXPECT_EQ(okno->Memo1->toPlainText().toStdString(), "Zapłata przelewem.\n");
}

TEST_F(FaktTest, RememberedInvoiceGoesToItsOwnFileAndComesBack)
{
    trzyFaktury();
    auto okno = otworz("12");
    okno->zaznaczLinie(2);
    okno->listaClick();
    // e1 stores the selected third record byte for byte in KOSZ/wpis_fa.dat and leaves the file
    // named wpis.dat alone.
    okno->e1Click();
    const std::string zapamietana = fileBytes(dir.path() + "/KOSZ/wpis_fa.dat");
    EXPECT_EQ(zapamietana, fileBytes(dir.path() + "/DANE/12_dan.dat").substr(2 * 22663));
    EXPECT_FALSE(fs::exists(dir.path() + "/KOSZ/wpis.dat"));

    okno->zaznaczLinie(0);
    okno->listaClick();
    // e2 copies the remembered invoice's fields, boxes and payments into the edits while invoice 1
    // is selected.
    okno->e2Click();
    EXPECT_EQ(okno->nazwa1->text().toStdString(), "Gamma");
    EXPECT_EQ(okno->id->text().toStdString(), "1"); // the ID edit keeps what it showed
    EXPECT_TRUE(okno->k[2]->isChecked());
    EXPECT_EQ(okno->Label17->text().toStdString(), "2");
}

TEST_F(FaktTest, SavingStampsTheShortDateAndKeepsTheRest)
{
    trzyFaktury();
    auto okno = otworz("12");
    okno->zaznaczLinie(2);
    okno->listaClick();
    okno->nazwa2->setText("oddział Gdańsk");
    boxes.answer(true);
    okno->BitBtn2Click();
    // read(2) is the third record, counted from 0; the save stamps datamodyfikacji with the
    // start-up date and keeps the reserved byte and the stored payment cell.
    auto zapisana = platform::RecordFile<Tfaktura_rec>(dir.path() + "/DANE/12_dan.dat").read(2);
    EXPECT_EQ(zapisana.nazwa2.get(), "oddział Gdańsk");
    EXPECT_EQ(zapisana.datamodyfikacji.get(), "2026-03-05");
    EXPECT_EQ(zapisana.rezerwa[7], 0x5A);
    EXPECT_EQ(zapisana.komorka(kolRoznicaPlus, 2).get(), "12.50");
    EXPECT_EQ(okno->datamodyfikacji->text().toStdString(), "2026-03-05");
}

TEST_F(FaktTest, TickShowsTheClockInPanel4)
{
    auto okno = otworz("12");
    // Panel4 shows the clock's time, "10:00:00"; d1 switches it to the date.
    okno->Timer1Timer();
    EXPECT_EQ(okno->Panel4->text().toStdString(), "10:00:00");
    okno->d1Click();
    okno->Timer1Timer();
    EXPECT_EQ(okno->Panel4->text().toStdString(), "2026-03-05");
    EXPECT_TRUE(okno->BitBtn3->isEnabled());
    okno->stan.panel_wyboru = 1;
    okno->BitBtn3->setEnabled(false);
    okno->Timer1Timer();
    EXPECT_FALSE(okno->BitBtn3->isEnabled()); // left alone while a choice panel is open
}

TEST_F(FaktTest, AddSortAndDeleteThroughTheTemplate)
{
    trzyFaktury();
    auto okno = otworz("12");
    ASSERT_TRUE(boxes.shown().empty());
    // The counter is set to 4 outside the window, so the new invoice takes ID 4 and the save
    // leaves 5 in the file.
    testing_support::writeBytes(dir.path() + "/ADMINI/12_id.dat", std::string("\x04\0\0\0", 4));

    okno->BitBtn3Click();
    EXPECT_EQ(okno->id->text().toStdString(), "4");
    okno->numer->setText("FV/0/2025");
    okno->data->setText("2025-12-31");
    okno->nazwa1->setText("Delta");
    boxes.answer(true);
    okno->BitBtn2Click();
    EXPECT_EQ(okno->BitBtn3->text().toStdString(), "Dodaj wpis");
    auto nowa = platform::RecordFile<Tfaktura_rec>(dir.path() + "/DANE/12_dan.dat").read(3);
    EXPECT_EQ(nowa.id.get(), "4");
    EXPECT_EQ(nowa.datamodyfikacji.get(), "2026-03-05");
    // Every newly saved invoice is also copied, in its own layout, into the
    // file the three registers share.
    EXPECT_EQ(fileBytes(dir.path() + "/KOSZ/wpis.dat").size(), 22663u);
    EXPECT_EQ(fileBytes(dir.path() + "/ADMINI/12_id.dat"), std::string("\x05\0\0\0", 4));
    EXPECT_EQ(okno->Panel3->text().toStdString(), " 4 poz");

    // s3 picks the date as sort key; after confirmation sort1 reorders the list, putting Delta of
    // 2025-12-31 first, and the data file still holds four records.
    okno->s3Click(); // "Data"
    boxes.answer(true);
    okno->sort1Click();
    EXPECT_EQ(liniePokazane(*okno),
              (std::vector<std::string>{"Delta FV/0/2025", "Alfa FV/1/2026", "Beta FV/2/2026", "Gamma FV/3/2026"}));
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/12_dan.dat").size(), 4u * 22663u);

    okno->zaznaczLinie(0);
    okno->listaClick();
    boxes.answer(true);
    // After confirming, the selected Delta is removed from the list, and DANE/spis.bak holds three
    // records' worth of bytes.
    okno->BitBtn4Click();
    EXPECT_EQ(liniePokazane(*okno), (std::vector<std::string>{"Alfa FV/1/2026", "Beta FV/2/2026", "Gamma FV/3/2026"}));
    EXPECT_EQ(fileBytes(dir.path() + "/DANE/spis.bak").size(), 3u * 22663u);
    EXPECT_EQ(okno->Panel3->text().toStdString(), " 3 poz");
}

class ProgramTest : public FaktTest {
protected:
    // uruchom creates the program's global windows; they are deleted here before the base
    // teardown.
    void TearDown() override
    {
        ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                                fakt_f);
        FaktTest::TearDown();
    }
};

TEST_F(ProgramTest, RefusedArgumentOpensNoFile)
{
    auto przed = testing_support::treeFiles(dir.path());
    // A letter, a path, an option and a leading blank are each refused: uruchom returns
    // KOD_ODMOWY, shows one information box quoting the argument and creates no window, and the
    // tree stays unchanged.
    for (const char* zly : {"12a", "../12", "-reverse", " 1"}) {
        boxes.clear();
        EXPECT_EQ(uruchom({zly, "Jan"}), KOD_ODMOWY);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].kind, ui::MessageKind::Information);
        EXPECT_NE(boxes.texts(ui::MessageKind::Information)[0].find(std::string("\"") + zly + "\""), std::string::npos);
        EXPECT_EQ(fakt_f, nullptr);
    }
    EXPECT_EQ(testing_support::treeFiles(dir.path()), przed);
}

// The program as main starts it: through the one start every program
// shares, which installs the Qt printer that the print dialog sets up.
TEST_F(ProgramTest, TheProgramsStartInstallsTheQtPrinter)
{
    ASSERT_TRUE(ui::startsOnTheQtPrinter(uruchom, {"12", "Jan", "Kowalski"}));
    ASSERT_NE(fakt_f, nullptr);
    EXPECT_TRUE(fakt_f->isVisible());
}

TEST_F(ProgramTest, StartCreatesEveryWindowAndNoNetworkSetting)
{
    auto przed = testing_support::treeFiles(dir.path());
    // std::nullopt means the start went through; the five shared windows then exist but stay
    // hidden, and the tree gains exactly the files of a first start for customer 12.
    EXPECT_EQ(uruchom({"12", "Jan", "Kowalski"}), std::nullopt);
    EXPECT_TRUE(boxes.shown().empty());
    ASSERT_NE(fakt_f, nullptr);
    EXPECT_TRUE(fakt_f->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{common::kat_f, common::poczta_f, common::firma_f,
                                                      common::logowania_f, common::font_f}) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(common::poczta_f->folder, dir.path());
    EXPECT_EQ(common::logowania_f->folder, dir.path());
    // The company window of this program has the single "&Koniec".
    EXPECT_EQ(common::firma_f->SpeedButton1, nullptr);
    EXPECT_EQ(common::firma_f->SpeedButton2->text().toStdString(), "&Koniec");
    EXPECT_EQ(testing_support::treeFiles(dir.path()), poPierwszymStarcie12(przed));
}

TEST_F(FaktTest, KontrahenciStartsTheContractorRegisterWithTheCustomerIdAlone)
{
    // The fake backend records each launch in `started`.
    testing_support::FakeProcessBackend procesy;
    auto okno = otworz("17", {"Jan", "Kowalski", "", "", ""});
    EXPECT_EQ(komendaKontrahentow("17"), "vorneta.exe 17");
    okno->BitBtn13->click();
    ASSERT_EQ(procesy.started.size(), 1u);
    // The argument vector starts with the program path, then the customer ID alone, without the
    // name words; the working directory is the data tree.
    EXPECT_EQ(procesy.started[0].arguments, (std::vector<std::string>{"/suite/vorneta", "17"}));
    EXPECT_EQ(procesy.started[0].workingDirectory, dir.path());
    // Without a customer ID the register starts without one too.
    auto bez = otworz("");
    dir.mkdirs({"inny"});
    platform::setCurrentDir(dir.path() + "/inny"); // in the start folder all the same
    bez->BitBtn13->click();
    ASSERT_EQ(procesy.started.size(), 2u);
    EXPECT_EQ(procesy.started[1].arguments, (std::vector<std::string>{"/suite/vorneta"}));
    EXPECT_EQ(procesy.started[1].workingDirectory, dir.path());
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
} // namespace invoices

namespace invoices {
namespace {

// The last-payment summary's captions carry their leader dots up to the
// figures, as far as the window's width lets them; the words are whole.
TEST_F(FaktTest, TheLastPaymentCaptionsLeadToTheirFiguresWithDots)
{
    trzyFaktury();
    auto okno = otworz("12");
    okno->show();
    // Each row pairs a figure label with its caption's full text and the words alone that must
    // show before the dots.
    const struct {
        QLabel* wartosc;
        const char* podpis;
        const char* slowa;
    } wiersze[] = {
        {okno->Label14, "Data ostatniej wpłaty....................................", "Data ostatniej wpłaty"},
        {okno->Label16, "Kwota ostatniej wpłaty [waluta]...................", "Kwota ostatniej wpłaty [waluta]"},
        {okno->Label17, "Liczba rat......................................................", "Liczba rat"},
    };
    for (const auto& w : wiersze) {
        ui::LeaderLabel* podpis = nullptr;
        // The caption is found as the LeaderLabel whose buddy is the figure label.
        for (auto* l : okno->findChildren<ui::LeaderLabel*>())
            if (l->buddy() == w.wartosc)
                podpis = l;
        ASSERT_NE(podpis, nullptr) << w.podpis;
        EXPECT_EQ(podpis->text().toStdString(), w.podpis);
        const std::string widac = podpis->shownText().toStdString();
        // rfind at position 0 checks that the shown text begins with the words and at least two
        // dots, so the words are never cut.
        EXPECT_EQ(widac.rfind(std::string(w.slowa) + "..", 0), 0u) << widac;
        // The shown text, dots included, must fit within the label's content width.
        EXPECT_LE(podpis->fontMetrics().horizontalAdvance(podpis->shownText()), podpis->contentsRect().width());
        // The dots reach the figure's column.
        EXPECT_LE(podpis->geometry().right() + 1, w.wartosc->geometry().left());
        // right() is the last pixel, so these two checks leave a gap of 0 to 7 pixels between
        // caption and figure.
        EXPECT_GE(podpis->geometry().right() + 8, w.wartosc->geometry().left());
        // The accessible name is the words without dots.
        EXPECT_EQ(podpis->accessibleName().toStdString(), w.slowa);
    }
    // The widest figures still show whole beside their dots.
    okno->Label14->setText("2024-05-17");
    okno->Label16->setText("1250000.00");
    okno->Label17->setText("100");
    // Activating the layout applies the longer texts before layoutFaults checks Panel2.
    okno->Panel2->layout()->activate();
    EXPECT_EQ(ui::layoutFaults(okno->Panel2), std::vector<std::string>{});
}

// A deleted invoice's ID is never handed out again, whatever became of the
// counter: the new invoice never shows the deleted one's description.
TEST_F(FaktTest, ADeletedInvoicesIdIsNeverGivenAgain)
{
    using rejestr::testy::LicznikPoUsunieciu;
    // Each case names how the counter was lost, which leftover description files exist and the ID
    // expected. Four invoices give 5, a leftover 12_opis_ko_9.dat gives 10 and an upper-case 20
    // gives 21. Files of other customers or registers, names without a whole number and files
    // outside OPISY leave it at 5.
    const rejestr::testy::PrzypadekNowegoId cases[] = {
        {"counter emptied", LicznikPoUsunieciu::pusty, {}, "5"},
        {"counter removed before a restart", LicznikPoUsunieciu::usuniety_przed_startem, {}, "5"},
        {"counter set back to 2", LicznikPoUsunieciu::cofniety, {}, "5"},
        {"a description left by an invoice deleted before", LicznikPoUsunieciu::pusty, {"OPISY/12_opis_ko_9.dat"},
         "10"},
        {"named in other letters", LicznikPoUsunieciu::usuniety_przed_startem, {"OPISY/12_OPIS_KO_20.DAT"}, "21"},
        {"another customer's invoices, contractors and customers",
         LicznikPoUsunieciu::pusty,
         {"OPISY/3_opis_ko_50.dat", "OPISY/12_kh_op_60.dat", "OPISY/opis_ko_70.dat", "OPISY/112_opis_ko_80.dat"},
         "5"},
        {"names that carry no ID", LicznikPoUsunieciu::pusty,
         {"OPISY/12_opis_ko_.dat", "OPISY/12_opis_ko_7x.dat", "KOSZ/12_opis_ko_40.dat"}, "5"},
    };
    for (const auto& c : cases) {
        // The four folders are emptied and remade for each case so that no file of one case
        // reaches the next.
        for (const char* folder : {"DANE", "ADMINI", "OPISY", "KOSZ"}) {
            fs::remove_all(dir.path() + "/" + folder);
            fs::create_directories(dir.path() + "/" + folder);
        }
        platform::RecordFile<Tfaktura_rec>(dir.path() + "/DANE/12_dan.dat")
            .create({*faktura("1", "FV/1", "2026-01-10", "Alfa"), *faktura("2", "FV/2", "2026-01-11", "Beta"),
                     *faktura("3", "FV/3", "2026-01-12", "Gamma"), *faktura("4", "FV/4", "2026-01-13", "Delta")});
        testing_support::writeBytes("ADMINI/12_id.dat", rejestr::testy::licznik(5));
        rejestr::testy::sprawdzNowyIdPoUsunieciu<Tfakt_f>([this] { return otworz("12"); }, dir.path(), c);
    }
}

TEST_F(FaktTest, NoIdLeftIsToldInPolish)
{
    trzyFaktury();
    auto okno = otworz("12");
    rejestr::testy::sprawdzWyczerpanyLicznik(*okno);
}

} // namespace
} // namespace invoices
