// The sort handlers of the register window, driven offscreen with scripted
// answers to the question.
#include "register/tests/okno_testowe.h"

using testing_support::fileBytes;

namespace {

// Builds the entry through wpis, then replaces the derived second name with the given one and
// stores the first character of the id in the first reserve byte. A test can then check that
// reserve bytes move with their record: for example, the record with id "2" carries '2' into the
// backup.
Tkontrahent_rec wpisSort(const std::string& id, const std::string& nazwa1, const std::string& nazwa2)
{
    Tkontrahent_rec rek = wpis(id, nazwa1);
    rek.nazwa2.set(nazwa2);
    rek.rezerwa[0] = static_cast<std::uint8_t>(id[0]);
    return rek;
}

// The window over three entries whose two names sort differently.
class OknoSortTest : public OknoTest {
protected:
    // There are three entries, and their file order (1, 2, 3) differs from their order by first
    // name (2, 3, 1) and from their order by second name. So each sort shows up in the ids read
    // back.
    void SetUp() override
    {
        OknoTest::SetUp();
        platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat")
            .create({wpisSort("1", "beta", "zając"), wpisSort("2", "Alfa", "Ćma"), wpisSort("3", "alfa2", "Żuraw")});
        // The list is built only after the data file is written, so its lines point at these three
        // records.
        okno.BudujListe();
    }
    // Reads the data file afresh, so the ids come out in the order the sort left on disk rather
    // than the order the list shows.
    std::vector<std::string> idWPliku() const
    {
        std::vector<std::string> ids;
        for (const auto& rek : platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat").readAll())
            ids.push_back(rek.id.get());
        return ids;
    }
    // Lists the record position each line points to, with -1 for a line that carries none. After a
    // sort the expected positions are again 1, 2, 3.
    std::vector<std::int64_t> pozycjeListy() const
    {
        std::vector<std::int64_t> p;
        for (std::size_t i = 0; i < okno.linie.size(); ++i)
            p.push_back(pozycjaZLinii(okno.linie.linia(i)).value_or(-1));
        return p;
    }
};

} // namespace

// Each field item must tick only its own action and set pole_sortowania. The sort question must
// then name that field. The order 3, 2, 4, 1 makes every step switch away from the previous tick.
// Answering no each time must leave the file's bytes untouched.
TEST_F(OknoSortTest, FieldItemsTickOneAndNameTheFieldInTheQuestion)
{
    struct Krok {
        // This is the handler called for the step, and the next member is the action expected to
        // be the only checked one.
        void (OknoRejestru::*pozycja)();
        QAction* Okno::*zaznaczona;
        int pole;
        const char* pytanie;
    };
    const Krok kroki[] = {
        {&OknoRejestru::s3Click, &Okno::s3, 3, "Sortować dane w/g pola Data ?"},
        {&OknoRejestru::s2Click, &Okno::s2, 2, "Sortować dane w/g pola Nazwa II ?"},
        {&OknoRejestru::s4Click, &Okno::s4, 4, "Sortować dane w/g pola Kod ?"},
        {&OknoRejestru::s1Click, &Okno::s1, 1, "Sortować dane w/g pola Nazwa I ?"},
    };
    const std::string przed = fileBytes("DANE/d.dat");
    for (const Krok& k : kroki) {
        (okno.*k.pozycja)();
        for (QAction* a : {okno.s1, okno.s2, okno.s3, okno.s4})
            EXPECT_EQ(a->isChecked(), a == okno.*k.zaznaczona) << a->objectName().toStdString();
        EXPECT_EQ(okno.stan.pole_sortowania, k.pole);
        // The recorded boxes are cleared so the question compared below is only this step's.
        boxes.clear();
        boxes.answer(false);
        okno.sort1Click();
        EXPECT_EQ(boxes.texts(ui::MessageKind::Question), std::vector<std::string>{k.pytanie});
    }
    EXPECT_EQ(fileBytes("DANE/d.dat"), przed);
}

// A line is loaded, then the descending sort is refused. No field item has been clicked, and the
// question names "Nazwa". The file, the backup, the list positions and the shown entry must all
// stay as they were.
TEST_F(OknoSortTest, NoChangesNothing)
{
    okno.zaznaczLinie(1);
    okno.listaClick();
    const std::string przed = fileBytes("DANE/d.dat");
    boxes.answer(false);
    okno.sort2Click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Question), std::vector<std::string>{"Sortować dane w/g pola Nazwa ?"});
    EXPECT_EQ(fileBytes("DANE/d.dat"), przed);
    EXPECT_EQ(fileBytes("DANE/spis.bak"), "");
    EXPECT_EQ(pozycjeListy(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(okno.wybranaLinia(), 1);
    EXPECT_EQ(pokazaneId(), "2");
}

// The window starts in add mode to show that a confirmed sort leaves it. The ascending order by
// first name puts "Alfa" before "alfa2" before "beta", giving ids 2, 3, 1. The first line is then
// selected and loaded, and there is no error box.
TEST_F(OknoSortTest, AscendingRewritesAndShowsTheNewFirstEntry)
{
    okno.stan.tryb_dodawania = 1;
    boxes.answer(true);
    // Triggering the menu action also checks that it is connected to the handler.
    okno.sort1->trigger();
    EXPECT_EQ(idWPliku(), (std::vector<std::string>{"2", "3", "1"})); // Alfa, alfa2, beta
    EXPECT_EQ(pozycjeListy(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(okno.linie.linia(0).substr(0, 4), "Alfa");
    EXPECT_EQ(okno.wybranaLinia(), 0);
    EXPECT_EQ(pokazaneId(), "2");
    EXPECT_EQ(okno.stan.biezacy_indeks, 0);
    EXPECT_EQ(okno.stan.tryb_dodawania, 0);
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{});
}

// The second name is chosen as the field, and the descending sort then writes the reverse of Ćma,
// zając, Żuraw.
TEST_F(OknoSortTest, DescendingBySecondName)
{
    okno.s2->trigger();
    boxes.answer(true);
    okno.sort2->trigger();
    // Ascending: Ćma, zając, Żuraw; descending the reverse.
    EXPECT_EQ(idWPliku(), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(pokazaneId(), "3");
    // The backup must hold all three records. Its first record is id 2, and its reserve marker
    // survives the copy.
    auto kopia = platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/spis.bak").readAll();
    ASSERT_EQ(kopia.size(), 3u);
    EXPECT_EQ(kopia[0].id.get(), "2");
    EXPECT_EQ(kopia[0].rezerwa[0], '2');
}

// The data file is removed after the list was built. The sort then shows the error text, and the
// list keeps its three lines.
TEST_F(OknoSortTest, AFailureShowsTheErrorAndKeepsTheList)
{
    std::remove((dir.path() + "/DANE/d.dat").c_str());
    boxes.answer(true);
    okno.sort1->trigger();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"File not found"});
    EXPECT_EQ(pozycjeListy(), (std::vector<std::int64_t>{1, 2, 3}));
}
