// The filter panel and the list search of the register window, driven
// directly offscreen.
#include "register/tests/okno_testowe.h"

#include "platform/files.h"
#include "platform/record_file.h"
#include "ui/app.h"
#include "ui/guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

using namespace rejestr;

namespace {

// Categories and groups are given 1-based: category 1 sets k[0], group 5 sets z[4].
Tkontrahent_rec wpisZDanymi(const std::string& id, const std::string& nazwa, const std::string& data,
                            std::uint8_t umowa, std::initializer_list<int> kategorie,
                            std::initializer_list<int> grupy)
{
    Tkontrahent_rec rek = wpis(id, nazwa, umowa);
    rek.data.set(data);
    for (int k : kategorie)
        rek.k[k - 1] = 1;
    for (int g : grupy)
        rek.z[g - 1] = 1;
    return rek;
}

class FiltrOknaTest : public OknoTest {
protected:
    // The four entries are chosen so each criterion splits them differently: two umowa values, two
    // categories, one group, dates in 2020 and 2021, and "Alfa" against "ALFA bis". With um1 and
    // da1 ticked every entry passes, as the "start values" case shows.
    void SetUp() override
    {
        OknoTest::SetUp();
        // Written before BudujListe, which reads the data file.
        platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat")
            .create({wpisZDanymi("1", "Alfa", "2020-01-10", 0, {1}, {}),
                     wpisZDanymi("2", "Beta", "2020-03-01", 1, {1}, {5}),
                     wpisZDanymi("3", "Gamma", "2021-01-01", 0, {}, {}),
                     wpisZDanymi("4", "ALFA bis", "2020-02-02", 1, {2}, {})});
        okno.um1->setChecked(true);
        okno.da1->setChecked(true);
        okno.BudujListe();
        okno.listaClick();
    }
    // The 1-based positions written in the list's lines.
    std::vector<std::int64_t> pozycje() const
    {
        std::vector<std::int64_t> p;
        for (std::size_t i = 0; i < okno.linie.size(); ++i)
            p.push_back(*pozycjaZLinii(okno.linie.linia(i)));
        return p;
    }
    // Counts records in l.dat, which must match the number of list lines after each build.
    std::uint64_t rekordyListy() const
    {
        return platform::fileSize(dir.path() + "/DANE/l.dat") / sizeof(Tkontrahent_rec);
    }
    // These main-window controls are turned off while the filter panel is open and back on after a
    // full rebuild.
    void wszystkieGlowne(bool wlaczone)
    {
        for (const char* nazwa : {"Panel1", "Panel2", "Button5", "Button6", "Button7", "Button8", "BitBtn1",
                                  "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5"})
            EXPECT_EQ(ui::control<QWidget>(&okno, nazwa)->isEnabled(), wlaczone) << nazwa;
    }
};

} // namespace

// Add mode is set first, so the test shows that Szukaj ends it and puts the button text back. The
// panel opens at a fixed place over the window, the list keeps its four rows, and the menus stay
// usable.
TEST_F(FiltrOknaTest, SzukajDisablesTheWindowEmptiesTheEntryAndOpensThePanel)
{
    okno.stan.tryb_dodawania = 1;
    okno.BitBtn3->setText("Zaniechaj");
    okno.BitBtn5->click();

    wszystkieGlowne(false);
    EXPECT_FALSE(okno.lista->isEnabled());
    EXPECT_FALSE(okno.coszukac->isEnabled());
    EXPECT_FALSE(okno.SpeedButton1->isEnabled());
    EXPECT_TRUE(okno.m3->menuAction()->isEnabled()) << "the menus stay usable";
    EXPECT_EQ(pokazaneId(), "");
    EXPECT_EQ(okno.wpis->nazwa1->text().toStdString(), "");
    EXPECT_EQ(okno.stan.tryb_dodawania, 0);
    EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
    EXPECT_EQ(okno.stan.wszystkie_wpisy, 0);
    EXPECT_FALSE(okno.Panel12->isHidden());
    EXPECT_TRUE(okno.Panel12->isEnabled());
    EXPECT_EQ(okno.Panel12->geometry(), QRect(182, 69, 655, 489));
    EXPECT_EQ(okno.model->rowCount(), 4) << "the list stays as it was";
}

// The cases depend on the SetUp data. Name tests are case-sensitive: "Alfa" misses "ALFA bis". Two
// ticked categories pass nothing, because no entry has both set. A date range includes both ends,
// yet typed dates do nothing while da1 is ticked. With da2 ticked and both bounds empty, nothing
// passes. The bounds "2020" and "2020-12" keep 2020-01-10 and drop 2021-01-01.
TEST_F(FiltrOknaTest, FilteredBuildListsWhatThePanelLetsThrough)
{
    struct Przypadek {
        const char* opis;
        std::function<void()> ustaw;
        std::vector<std::int64_t> lista;
    };
    const Przypadek przypadki[] = {
        {"start values", [] {}, {1, 2, 3, 4}},
        {"name, case-sensitive", [&] { okno.nazwa1_s->setText("Alfa"); }, {1}},
        {"name in capitals", [&] { okno.nazwa1_s->setText("ALFA"); }, {4}},
        {"second name", [&] { okno.nazwa2_s->setText("druga G"); }, {3}},
        {"ended contracts", [&] { okno.um3->setChecked(true); }, {2, 4}},
        {"signed contracts", [&] { okno.um2->setChecked(true); }, {1, 3}},
        {"category 1", [&] { okno.kat[0]->setChecked(true); }, {1, 2}},
        {"category 1 and group 5",
         [&] {
             okno.kat[0]->setChecked(true);
             okno.zaw[4]->setChecked(true);
         },
         {2}},
        {"two categories", [&] {
             okno.kat[0]->setChecked(true);
             okno.kat[1]->setChecked(true);
         }, {}},
        {"date range, both bounds included",
         [&] {
             okno.da2->setChecked(true);
             okno.oddaty->setText("2020-01-10");
             okno.dodaty->setText("2020-03-01");
         },
         {1, 2, 4}},
        {"dates typed but the date test off",
         [&] {
             okno.oddaty->setText("2030");
             okno.dodaty->setText("2030");
         },
         {1, 2, 3, 4}},
        {"date test on with the bounds empty", [&] { okno.da2->setChecked(true); }, {}},
        {"date and contract",
         [&] {
             okno.da2->setChecked(true);
             okno.oddaty->setText("2020");
             okno.dodaty->setText("2020-12");
             okno.um2->setChecked(true);
         },
         {1}},
    };
    // Each case reopens the panel and puts every criterion back to its start value before its own
    // change, so cases do not leak into each other.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        okno.BitBtn5Click();
        for (QLineEdit* e : okno.kryteria())
            e->clear();
        okno.oddaty->clear();
        okno.dodaty->clear();
        okno.um1->setChecked(true);
        okno.da1->setChecked(true);
        for (QCheckBox* b : okno.kat)
            b->setChecked(false);
        for (QCheckBox* b : okno.zaw)
            b->setChecked(false);
        p.ustaw();
        okno.BitBtn10->click();

        // After any build the panel is hidden, filtr_aktywny is 0 and the first line is shown.
        // Save and delete are on only when the list has a line.
        EXPECT_EQ(pozycje(), p.lista);
        EXPECT_EQ(rekordyListy(), p.lista.size());
        EXPECT_TRUE(okno.Panel12->isHidden());
        EXPECT_EQ(okno.stan.filtr_aktywny, 0);
        EXPECT_EQ(okno.stan.wszystkie_wpisy, 0);
        EXPECT_EQ(pokazaneId(), p.lista.empty() ? "" : std::to_string(p.lista[0])) << "the first line is loaded";
        EXPECT_TRUE(okno.Panel1->isEnabled());
        EXPECT_TRUE(okno.BitBtn5->isEnabled());
        EXPECT_EQ(okno.BitBtn2->isEnabled(), !p.lista.empty());
        EXPECT_EQ(okno.BitBtn4->isEnabled(), !p.lista.empty());
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// The filter holds for one build only: l1Click afterwards lists all four. wszystkie_wpisy stays 0
// until BitBtn11 is pressed, which lists everything, sets it to 1, turns the main controls back on
// and keeps the ticked criteria.
TEST_F(FiltrOknaTest, TheFilterHoldsForOneBuildAndTheSelectionStateUntilTheFullBuild)
{
    okno.BitBtn5Click();
    okno.um3->setChecked(true);
    okno.BitBtn10Click();
    EXPECT_EQ(pozycje(), (std::vector<std::int64_t>{2, 4}));
    okno.l1Click();
    EXPECT_EQ(pozycje(), (std::vector<std::int64_t>{1, 2, 3, 4})) << "a later build lists every entry";
    EXPECT_EQ(okno.stan.wszystkie_wpisy, 0) << "the window stays in the selection state";

    okno.BitBtn5Click();
    okno.BitBtn11->click();
    EXPECT_EQ(pozycje(), (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(okno.stan.wszystkie_wpisy, 1);
    EXPECT_EQ(okno.stan.filtr_aktywny, 0);
    EXPECT_TRUE(okno.Panel12->isHidden());
    wszystkieGlowne(true);
    EXPECT_EQ(pokazaneId(), "1");
    EXPECT_TRUE(okno.um3->isChecked()) << "the criteria keep their values";
}

// filtrRekordow takes the panel's values at the moment of the call. After the edits, gamma (name
// "Gamma", k[1] set) still passes and alfa still fails.
TEST_F(FiltrOknaTest, TheBuildWorksOnASnapshotOfThePanel)
{
    okno.nazwa1_s->setText("Gamma");
    okno.kat[1]->setChecked(true);
    auto filtr = okno.filtrRekordow();
    okno.nazwa1_s->setText("Alfa");
    okno.kat[1]->setChecked(false);
    Tkontrahent_rec gamma = wpisZDanymi("3", "Gamma", "", 0, {2}, {});
    Tkontrahent_rec alfa = wpisZDanymi("1", "Alfa", "", 0, {}, {});
    EXPECT_TRUE(filtr->przepuszcza(reinterpret_cast<const std::byte*>(&gamma)));
    EXPECT_FALSE(filtr->przepuszcza(reinterpret_cast<const std::byte*>(&alfa)));
}

// With no line there is no selected row (-1) and no shown entry, so save and delete stay off until
// an entry is loaded.
TEST_F(FiltrOknaTest, AnEmptySelectionHoldsSaveAndDeleteUntilAnEntryIsShown)
{
    okno.BitBtn5Click();
    okno.nazwa1_s->setText("nobody");
    okno.BitBtn10Click();
    EXPECT_EQ(okno.model->rowCount(), 0);
    EXPECT_EQ(okno.wybranaLinia(), -1);
    EXPECT_EQ(pokazaneId(), "");
    EXPECT_FALSE(okno.BitBtn2->isEnabled()) << "a save would write the empty window over the hidden entry";
    EXPECT_FALSE(okno.BitBtn4->isEnabled());
    EXPECT_TRUE(okno.BitBtn5->isEnabled());
    EXPECT_TRUE(okno.Panel2->isEnabled());

    okno.l4Click(); // lists every entry and shows the first
    EXPECT_EQ(pokazaneId(), "1");
    EXPECT_TRUE(okno.BitBtn2->isEnabled());
    EXPECT_TRUE(okno.BitBtn4->isEnabled());
}

// Removing d.dat makes the build fail with one error box. filtr_aktywny must still return to 0,
// the panel must close and the controls come back on.
TEST_F(FiltrOknaTest, AFailedBuildStillEndsTheFilter)
{
    std::remove((dir.path() + "/DANE/d.dat").c_str());
    okno.BitBtn5Click();
    okno.um2->setChecked(true);
    ui::guarded([&] { okno.BitBtn10Click(); });
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error).size(), 1u);
    EXPECT_EQ(okno.stan.filtr_aktywny, 0) << "later builds must not filter";
    EXPECT_TRUE(okno.Panel12->isHidden());
    wszystkieGlowne(true);
}

TEST_F(FiltrOknaTest, SearchFromTheSelectedLine)
{
    const std::string brak = "Na liście nie ma wpisu zawierającego podany ciąg znaków.";
    struct Przypadek {
        int wybrana;
        const char* tekst;
        int znaleziona; // -1: the message
    };
    const Przypadek przypadki[] = {
        {0, "Gamma", 2},  {-1, "Alfa", 0}, {0, "Alfa", -1}, {1, "A", 3},  {3, "a", -1},
        {2, "Alfa", -1},  {0, "", -1},     {-1, "", -1},    {0, "4", 3},  {0, "alfa", -1},
        {0, "druga", -1}, // only the list line is searched, not the entry
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.wybrana) + " '" + p.tekst + "'");
        okno.zaznaczLinie(p.wybrana);
        okno.listaClick();
        std::string przed = pokazaneId();
        // Add mode is set before each search, so the test can see that only a hit ends it.
        okno.stan.tryb_dodawania = 1;
        okno.BitBtn3->setText("Zaniechaj");
        okno.coszukac->setText(QString::fromUtf8(p.tekst));
        okno.SpeedButton1Click();
        if (p.znaleziona >= 0) {
            EXPECT_EQ(okno.wybranaLinia(), p.znaleziona);
            EXPECT_EQ(pokazaneId(), std::to_string(p.znaleziona + 1));
            EXPECT_EQ(okno.stan.biezacy_indeks, p.znaleziona);
            EXPECT_EQ(okno.stan.tryb_dodawania, 0);
            EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
            EXPECT_EQ(okno.coszukac->text().toStdString(), p.tekst) << "a hit keeps the text";
            EXPECT_TRUE(boxes.shown().empty());
        } else {
            EXPECT_EQ(boxes.texts(ui::MessageKind::Information), std::vector<std::string>{brak});
            // A miss empties the search text, keeps the selection and the shown entry, and shows
            // one information box.
            EXPECT_EQ(okno.coszukac->text().toStdString(), "");
            EXPECT_EQ(okno.wybranaLinia(), p.wybrana);
            EXPECT_EQ(pokazaneId(), przed);
            EXPECT_EQ(okno.stan.tryb_dodawania, 1) << "only a search that finds a line ends add mode";
        }
        boxes.clear();
    }
}

// Return sent to the edit searches, and so does SpeedButton1. coszukacKeyPress with any other key
// leaves the selection where it was.
TEST_F(FiltrOknaTest, EnterInTheSearchEditAndTheEnterButtonSearch)
{
    okno.show();
    okno.coszukac->setFocus();
    okno.coszukac->setText("Beta");
    klawisz(okno.coszukac, Qt::Key_Return);
    EXPECT_EQ(okno.wybranaLinia(), 1);
    EXPECT_EQ(pokazaneId(), "2");

    okno.coszukac->setText("bis");
    okno.SpeedButton1->click();
    EXPECT_EQ(okno.wybranaLinia(), 3);

    okno.coszukac->setText("Gamma");
    okno.coszukacKeyPress('a');
    EXPECT_EQ(okno.wybranaLinia(), 3) << "only Enter searches";
    EXPECT_TRUE(boxes.shown().empty());
}

// Timer1Timer is called by hand. While the panel is open the list stays disabled. After a filtered
// build the label reads the selection state and BitBtn3 and the so menu are off. Only BitBtn11
// brings back "wszystkie wpisy" and turns them on.
TEST_F(FiltrOknaTest, TheTickShowsTheSelectionStateUntilTheFullBuild)
{
    okno.BitBtn5Click();
    okno.Timer1Timer();
    EXPECT_FALSE(okno.lista->isEnabled()) << "the tick does not reach past the disabled list panel";
    EXPECT_FALSE(okno.BitBtn3->isEnabled());

    okno.BitBtn10Click(); // start values: every entry passes
    EXPECT_EQ(okno.model->rowCount(), 4);
    okno.Timer1Timer();
    EXPECT_EQ(okno.Label8->text().toStdString(), "wybrana kategoria lub grupa");
    EXPECT_FALSE(okno.BitBtn3->isEnabled());
    EXPECT_FALSE(okno.so->menuAction()->isEnabled());
    EXPECT_TRUE(okno.lista->isEnabled());

    okno.BitBtn5Click();
    okno.BitBtn11Click();
    okno.Timer1Timer();
    EXPECT_EQ(okno.Label8->text().toStdString(), "wszystkie wpisy");
    EXPECT_TRUE(okno.BitBtn3->isEnabled());
    EXPECT_TRUE(okno.so->menuAction()->isEnabled());
}
