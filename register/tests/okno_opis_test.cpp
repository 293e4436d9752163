// The description window, the address copy and the voivodeship picker,
// driven directly offscreen.
#include "register/okno_adresowe.h"
#include "register/tests/ikony_testowe.h"
#include "register/tests/rejestr_testowy.h"

#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <filesystem>

using namespace rejestr;
using testing_support::fileBytes;
using testing_support::writeBytes;

namespace {

// The test register gets its file names in this order. "opis_ko" gives description files
// OPISY/opis_ko_<id>.dat, as opis() builds them.
const testy::RejestrTestowy rodzaj({"d.dat", "l.dat", "id.dat", "k.dat", "opis_ko", "f.dat"});

Tkontrahent_rec wpis(const std::string& id, const std::string& nazwa, const std::string& kod)
{
    Tkontrahent_rec rek{};
    rek.id.set(id);
    rek.numer.set(kod);
    rek.nazwa1.set(nazwa);
    return rek;
}

// Opens the window at a fixed 994 by 647 size, which the expected panel geometries assume.
class Okno : public OknoAdresowe {
public:
    Okno() : OknoAdresowe(rodzaj, {994, 647}) {}
};

class OknoOpisTest : public testing_support::TempDirTest {
protected:
    // Builds the data tree and icons and writes three entries. katalog and the file names are set
    // before BudujListe, which reads d.dat from them.
    void SetUp() override
    {
        testing_support::makeDataTree(dir.path());
        testy::zapiszIkony(dir.path());
        platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat")
            .create({wpis("1", "Alfa", "K-1"), wpis("2", "Beta", "K-2"), wpis("3", "Gamma", "K-3")});
        okno.stan.katalog = dir.path();
        okno.stan.ustawNazwy(rodzaj.nazwyPlikow({}));
        okno.BudujListe();
    }
    // Rows are 0-based and the entries' IDs are row + 1, so row 1 shows ID "2".
    void pokazWpis(int wiersz)
    {
        okno.zaznaczLinie(wiersz);
        okno.listaClick();
    }
    std::string opis(const std::string& id) const { return dir.path() + "/OPISY/opis_ko_" + id + ".dat"; }
    // Sorted so the comparison does not depend on directory order.
    std::vector<std::string> plikiOpisow() const
    {
        std::vector<std::string> nazwy;
        for (const auto& e : std::filesystem::directory_iterator(dir.path() + "/OPISY"))
            nazwy.push_back(e.path().filename().string());
        std::sort(nazwy.begin(), nazwy.end());
        return nazwy;
    }

    Okno okno;
    ui::ScriptedMessages boxes;
};

} // namespace

// Opening clears text left in Memo1 and heads the window with the entry's name and code, but
// writes nothing. BitBtn9 closes it and creates the file even when the text is empty.
TEST_F(OknoOpisTest, WithoutAFileOpensEmptyAndPowrotCreatesIt)
{
    pokazWpis(1);
    okno.Memo1->setPlainText("left from before");
    okno.BitBtn1->click();
    EXPECT_TRUE(okno.Panel11->isVisibleTo(&okno));
    EXPECT_EQ(okno.Panel11->geometry(), QRect(5, 8, 981, 639));
    EXPECT_EQ(okno.Label33->text(), "Beta");
    EXPECT_EQ(okno.Label34->text(), "K-2");
    EXPECT_EQ(okno.Memo1->toPlainText(), "");
    EXPECT_TRUE(plikiOpisow().empty()) << "opening writes nothing";

    okno.BitBtn9->click();
    EXPECT_FALSE(okno.Panel11->isVisibleTo(&okno));
    EXPECT_EQ(plikiOpisow(), std::vector<std::string>{"opis_ko_2.dat"});
    EXPECT_EQ(fileBytes(opis("2")), "");
    EXPECT_TRUE(boxes.shown().empty());
}

// The file is read as single-byte text with CRLF line ends and shown with LF. Saving converts
// back, so an en dash and Polish letters come out as one byte each.
TEST_F(OknoOpisTest, LoadsTheFileAndSavesTheEditedText)
{
    writeBytes(opis("3"), "Umowa serwisowa\r\nstawka 120 z\xB3\r\n");
    pokazWpis(2);
    okno.BitBtn1Click();
    EXPECT_EQ(okno.Memo1->toPlainText().toStdString(), "Umowa serwisowa\nstawka 120 zł\n");

    okno.Memo1->setPlainText("Umowa serwisowa\n\nrabat 5% – łączny");
    okno.BitBtn9Click();
    EXPECT_EQ(fileBytes(opis("3")), "Umowa serwisowa\r\n\r\nrabat 5% \x96 \xB3\xB9\x63zny\r\n");
}

// A text ending with Enter gets no extra empty line, and a description
// saved without a change keeps its bytes, empty last lines included.
TEST_F(OknoOpisTest, SavingWhatWasLoadedWritesTheSameBytes)
{
    // Each byte pattern, with trailing empty lines or none, must survive an open and close
    // unchanged.
    for (const std::string bajty : {"a\r\n", "a\r\n\r\n", "\r\n", "", "a\r\n\r\nb\r\n\r\n\r\n"}) {
        writeBytes(opis("3"), bajty);
        pokazWpis(2);
        okno.BitBtn1Click();
        okno.BitBtn9Click();
        EXPECT_EQ(fileBytes(opis("3")), bajty);
    }
    pokazWpis(2);
    okno.BitBtn1Click();
    okno.Memo1->setPlainText("");
    // Typed keys, not setPlainText, so the Return goes through the editor's own key handling, and
    // "uw" plus Return still saves as one line.
    for (const auto& [klawisz, tekst] : {std::pair{Qt::Key_U, "u"}, std::pair{Qt::Key_W, "w"}, std::pair{Qt::Key_Return, "\r"}}) {
        QKeyEvent e(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
        QApplication::sendEvent(okno.Memo1, &e);
    }
    okno.BitBtn9Click();
    EXPECT_EQ(fileBytes(opis("3")), "uw\r\n");
}

// The file is chosen when the window opens. Loading other entries while it is open, by a list
// click or a view change, must not redirect the save. After closing, plikOpisu is empty.
TEST_F(OknoOpisTest, FileNameFixedWhenTheWindowOpens)
{
    writeBytes(opis("2"), "opis Bety\r\n");
    pokazWpis(0);
    okno.BitBtn1Click();
    okno.Memo1->setPlainText("opis Alfy");

    // Other entries loaded while the window is open: a list click, a view change.
    pokazWpis(1);
    ASSERT_EQ(okno.id->text(), "2");
    okno.l4Click();
    pokazWpis(1);
    ASSERT_EQ(okno.id->text(), "2");

    okno.BitBtn9Click();
    EXPECT_EQ(fileBytes(opis("1")), "opis Alfy\r\n");
    EXPECT_EQ(fileBytes(opis("2")), "opis Bety\r\n");
    EXPECT_FALSE(okno.plikOpisu().has_value());
}

// With no shown entry the ID is empty, and the file name simply has nothing between "opis_ko_" and
// ".dat".
TEST_F(OknoOpisTest, EmptyIdUsesTheFileWithoutAnId)
{
    ASSERT_EQ(okno.id->text(), "");
    okno.BitBtn1Click();
    okno.Memo1->setPlainText("bez wpisu");
    okno.BitBtn9Click();
    EXPECT_EQ(plikiOpisow(), std::vector<std::string>{"opis_ko_.dat"});
    EXPECT_EQ(fileBytes(opis("")), "bez wpisu\r\n");
}

// Each ID that is not all digits gets one information box and no window or file. Four tries give
// exactly four boxes.
TEST_F(OknoOpisTest, AnIdThatIsNotDigitsOpensNoFile)
{
    for (const char* zle : {"..\\..\\x", "1/2", " 7", "12a"}) {
        okno.id->setText(zle);
        okno.BitBtn1->click();
        EXPECT_FALSE(okno.Panel11->isVisibleTo(&okno)) << zle;
        EXPECT_FALSE(okno.plikOpisu().has_value());
    }
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information), std::vector<std::string>(4, OPIS_BEZ_PLIKU));
    EXPECT_EQ(boxes.shown().size(), 4u);
    EXPECT_TRUE(plikiOpisow().empty());
}

// The error box carries the full path, and the window stays open with the typed text. Once the
// folder exists again, the same button saves and closes.
TEST_F(OknoOpisTest, FailedSaveKeepsTheWindowOpen)
{
    pokazWpis(0);
    okno.BitBtn1Click();
    okno.Memo1->setPlainText("ważne");
    std::filesystem::remove_all(dir.path() + "/OPISY");

    okno.BitBtn9->click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error),
              std::vector<std::string>{"Cannot create file \"" + dir.path() + "/OPISY/opis_ko_1.dat\""});
    EXPECT_TRUE(okno.Panel11->isVisibleTo(&okno));
    EXPECT_EQ(okno.Memo1->toPlainText(), "ważne");

    std::filesystem::create_directory(dir.path() + "/OPISY");
    okno.BitBtn9->click();
    EXPECT_FALSE(okno.Panel11->isVisibleTo(&okno));
    EXPECT_EQ(fileBytes(opis("1")), "wa\xBFne\r\n");
}

// SpeedButton4 copies fields 5, 6 and 7 into 10, 11 and 12 and nothing else. With the seat fields
// empty it copies the empty texts over filled ones.
TEST_F(OknoOpisTest, WklejCopiesOnlyTheSeatAddress)
{
    for (const bool pusta_siedziba : {false, true}) {
        auto& w = *okno.wpis;
        for (std::size_t i = 1; i < w.edycje.size(); ++i)
            w.edycje[i]->setText(QString("pole %1").arg(i));
        if (pusta_siedziba)
            for (QLineEdit* e : {w.miejscowosc, w.adres, w.wojewodztwo})
                e->clear();
        PolaFormatki oczekiwane = w.pola();
        oczekiwane.teksty[10] = oczekiwane.teksty[5]; // miejscowosck := miejscowosc
        oczekiwane.teksty[11] = oczekiwane.teksty[6]; // adresk := adres
        oczekiwane.teksty[12] = oczekiwane.teksty[7]; // wojewodztwok := wojewodztwo

        w.SpeedButton4->click();
        EXPECT_EQ(w.pola().teksty, oczekiwane.teksty) << pusta_siedziba;
        EXPECT_EQ(w.miejscowosck->text(), pusta_siedziba ? "" : "pole 5");
    }
}

// Each button opens the picker for one target field. The list holds the sixteen names in this
// order with nothing selected. A double click without a selection keeps the picker open, and
// choosing item 6 fills only that target. cel_wojewodztwa stays at the last target used.
TEST_F(OknoOpisTest, PickerListsTheSixteenAndFillsItsTarget)
{
    const QStringList kolejnosc{
        "dolnośląskie", "kujawsko-pomorskie", "lubelskie",      "lubuskie",
        "łódzkie",      "małopolskie",        "mazowieckie",    "opolskie",
        "podkarpackie", "podlaskie",          "pomorskie",      "śląskie",
        "świętokrzyskie", "warmińsko-mazurskie", "wielkopolskie", "zachodniopomorskie",
    };
    auto& w = *okno.wpis;
    struct Przypadek {
        QPushButton* przycisk;
        QLineEdit* cel;
    };
    const Przypadek przypadki[] = {{w.Button2, w.wojewodztwo}, {w.Button3, w.wojewodztwok}, {w.Button4, w.wojewodztwoo}};
    for (const auto& p : przypadki) {
        for (QLineEdit* e : {w.wojewodztwo, w.wojewodztwok, w.wojewodztwoo})
            e->setText("bez zmian");
        p.przycisk->click();
        ASSERT_TRUE(okno.Panel17->isVisibleTo(&okno));
        EXPECT_EQ(okno.Panel17->geometry(), QRect(9, 8, 328, 527));
        QStringList pokazane;
        for (int i = 0; i < okno.listaw->count(); ++i)
            pokazane << okno.listaw->item(i)->text();
        EXPECT_EQ(pokazane, kolejnosc);
        EXPECT_TRUE(okno.listaw->selectedItems().isEmpty());

        // A double click with nothing selected takes nothing.
        okno.listawDblClick();
        EXPECT_TRUE(okno.Panel17->isVisibleTo(&okno));

        QListWidgetItem* mazowieckie = okno.listaw->item(6);
        okno.listaw->setCurrentItem(mazowieckie);
        emit okno.listaw->itemDoubleClicked(mazowieckie);
        EXPECT_FALSE(okno.Panel17->isVisibleTo(&okno));
        for (QLineEdit* e : {w.wojewodztwo, w.wojewodztwok, w.wojewodztwoo})
            EXPECT_EQ(e->text(), e == p.cel ? "mazowieckie" : "bez zmian") << e->objectName().toStdString();
    }
    EXPECT_EQ(okno.cel_wojewodztwa, CelWojewodztwa::osoba);
    EXPECT_TRUE(boxes.shown().empty());
}

// SpeedButton8 closes the picker even with row 3 selected, and all three fields keep their texts.
TEST_F(OknoOpisTest, ZaniechajWyboruChangesNothing)
{
    auto& w = *okno.wpis;
    w.wojewodztwo->setText("a");
    w.wojewodztwok->setText("b");
    w.wojewodztwoo->setText("c");
    w.Button3->click();
    okno.listaw->setCurrentRow(3);
    okno.SpeedButton8->click();
    EXPECT_FALSE(okno.Panel17->isVisibleTo(&okno));
    EXPECT_EQ(w.wojewodztwo->text(), "a");
    EXPECT_EQ(w.wojewodztwok->text(), "b");
    EXPECT_EQ(w.wojewodztwoo->text(), "c");
}
