// The register window's list handlers, driven directly offscreen.
#include "register/ikony.h"
#include "register/tests/okno_testowe.h"

#include "platform/record_file.h"
#include "ui/guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

using namespace rejestr;

TEST_F(OknoTest, BuildSelectsTheFirstLineWithoutLoading)
{
    okno.BudujListe();
    EXPECT_EQ(okno.model->rowCount(), 3);
    EXPECT_EQ(okno.wybranaLinia(), 0);
    EXPECT_EQ(pokazaneId(), "") << "a build loads no entry";
    okno.listaClick();
    EXPECT_EQ(pokazaneId(), "1");
    EXPECT_EQ(okno.wpis->nazwa2->text().toStdString(), "druga Alfa");
}

// The Down key both moves the selection and loads Beta, whose umowa of 1 ticks the box. Return
// reloads the same entry, so the typed-over name goes back to "Beta" without a box.
TEST_F(OknoTest, KeyboardMoveLoadsAndEnterLoadsAgain)
{
    okno.BudujListe();
    okno.show();
    okno.lista->setFocus();
    klawisz(okno.lista, Qt::Key_Down);
    EXPECT_EQ(okno.wybranaLinia(), 1);
    EXPECT_EQ(pokazaneId(), "2");
    EXPECT_TRUE(okno.wpis->umowa->isChecked());

    okno.wpis->nazwa1->setText("typed over");
    klawisz(okno.lista, Qt::Key_Return);
    EXPECT_EQ(okno.wpis->nazwa1->text().toStdString(), "Beta");
    EXPECT_TRUE(boxes.shown().empty());
}

// Every step begins in add mode with the button reading "Zaniechaj". The rows are: Last goes to 2;
// Next at the end stays at 2; Previous goes to 1; First goes to 0; Previous at the start stays at
// 0; Next goes to 1. The ids are 1 to 3 in file order, so the shown id is the row plus 1.
TEST_F(OknoTest, NavigationEndsAddModeAndLoads)
{
    okno.BudujListe();
    struct Krok {
        void (OknoRejestru::*przycisk)();
        int wiersz;
    };
    const Krok kroki[] = {
        {&OknoRejestru::Button8Click, 2}, {&OknoRejestru::Button7Click, 2}, {&OknoRejestru::Button6Click, 1},
        {&OknoRejestru::Button5Click, 0}, {&OknoRejestru::Button6Click, 0}, {&OknoRejestru::Button7Click, 1},
    };
    for (const Krok& k : kroki) {
        okno.stan.tryb_dodawania = 1;
        okno.BitBtn3->setText("Zaniechaj");
        (okno.*k.przycisk)();
        EXPECT_EQ(okno.stan.tryb_dodawania, 0);
        EXPECT_EQ(okno.BitBtn3->text().toStdString(), "Dodaj wpis");
        EXPECT_EQ(okno.wybranaLinia(), k.wiersz);
        EXPECT_EQ(pokazaneId(), std::to_string(k.wiersz + 1));
        EXPECT_EQ(okno.stan.biezacy_indeks, k.wiersz);
    }
}

TEST_F(OknoTest, NoSelectionMovesToTheFirstLine)
{
    okno.BudujListe();
    okno.zaznaczLinie(-1);
    okno.Button6Click();
    EXPECT_EQ(okno.wybranaLinia(), 0);
    okno.zaznaczLinie(-1);
    okno.Button7Click();
    EXPECT_EQ(okno.wybranaLinia(), 0);
}

// The item l2 sets view 3, and its first line begins " Alfa ". The first line is loaded at once,
// without a click, and the view's check moves from item to item.
TEST_F(OknoTest, ViewItemsRebuildAndLoadTheFirstLine)
{
    okno.wpis->numer->setText("x");
    okno.l2Click();
    EXPECT_EQ(okno.stan.widok_listy, 3);
    EXPECT_TRUE(okno.l2->isChecked());
    EXPECT_FALSE(okno.l1->isChecked());
    EXPECT_EQ(okno.linie.linia(0).substr(0, 6), " Alfa ");
    EXPECT_EQ(pokazaneId(), "1");
    okno.l5Click();
    EXPECT_EQ(okno.stan.widok_listy, 5);
    EXPECT_TRUE(okno.l5->isChecked());
    EXPECT_FALSE(okno.l2->isChecked());
}

// An active filter that matches no name leaves no lines. Enter and Last then load nothing and show
// no box.
TEST_F(OknoTest, EmptyListLoadsNothing)
{
    okno.stan.filtr_aktywny = 1;
    okno.nazwa1_s->setText("nothing matches this");
    okno.BudujListe();
    EXPECT_EQ(okno.model->rowCount(), 0);
    okno.listaKeyPress(13);
    okno.Button8Click();
    EXPECT_EQ(pokazaneId(), "");
    EXPECT_TRUE(boxes.shown().empty());
}

// With da2 unticked, um3 ticked and the filter on, only one line remains, and it points at record
// position 2, Beta's.
TEST_F(OknoTest, FilteredBuildUsesThePanel)
{
    okno.da2->setChecked(false);
    okno.um3->setChecked(true);
    okno.stan.filtr_aktywny = 1;
    okno.BudujListe();
    ASSERT_EQ(okno.model->rowCount(), 1);
    EXPECT_EQ(pozycjaZLinii(okno.linie.linia(0)), 2);
}

// The file is rewritten to one record after a three-line list was built. Last then aims past the
// end of the file, giving the read error, while the first entry stays shown and the current index
// stays at 0.
TEST_F(OknoTest, LineOutsideTheDataFileLoadsNothingAndSaysSo)
{
    okno.BudujListe();
    okno.listaClick();
    platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat").create({wpis("1", "Alfa")});
    ui::guarded([&] { okno.Button8Click(); });
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error), std::vector<std::string>{"Read beyond end of file"});
    EXPECT_EQ(pokazaneId(), "1");
    EXPECT_EQ(okno.stan.biezacy_indeks, 0);
}

// A tree without its icons, or with a damaged one, still shows every entry
// whole with the built-in icon; a missing icon says nothing, a damaged one
// is named once.
TEST_F(OknoTest, MissingOrDamagedIconShowsTheBuiltInOneAndTheWholeEntry)
{
    // Alfa has its umowa and k[4] set. pr0.ico is deleted and pr1.ico gets bytes that are not an
    // icon. The built-in pr0 image is decoded here to compare pixels with what the entry panel
    // shows.
    Tkontrahent_rec rek = wpis("1", "Alfa", 1);
    rek.k[4] = 1;
    platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat").create({rek, wpis("2", "Beta", 0)});
    std::remove((dir.path() + "/OBRAZKI/pr0.ico").c_str());
    testing_support::writeBytes(dir.path() + "/OBRAZKI/pr1.ico", "not an icon");
    QPixmap wbudowana;
    ASSERT_TRUE(wbudowana.loadFromData(reinterpret_cast<const uchar*>(ikonaPr0().data()),
                                       static_cast<uint>(ikonaPr0().size()), "ICO"));
    okno.BudujListe();
    // The box is ticked before loading, so the load must clear the ticks left from the previous
    // entry.
    okno.wpis->k[2]->setChecked(true);
    okno.listaClick();
    EXPECT_TRUE(boxes.shown().empty()) << "a missing icon is no error";
    EXPECT_EQ(okno.wpis->nazwa1->text().toStdString(), "Alfa") << "the edits are filled";
    EXPECT_TRUE(okno.wpis->k[4]->isChecked()) << "set boxes are checked";
    EXPECT_FALSE(okno.wpis->k[2]->isChecked()) << "the previous entry's ticks are gone";
    EXPECT_EQ(okno.wpis->Image1->pixmap().toImage(), wbudowana.toImage());

    // The damaged pr1.ico of the next entry is named; shown again, and the
    // missing one again: no further box.
    okno.zaznaczLinie(1);
    okno.listaClick();
    EXPECT_EQ(okno.wpis->nazwa1->text().toStdString(), "Beta");
    EXPECT_FALSE(okno.wpis->Image1->pixmap().isNull());
    EXPECT_NE(okno.wpis->Image1->pixmap().toImage(), wbudowana.toImage()) << "pr1's built-in icon";
    auto bledy = boxes.texts(ui::MessageKind::Error);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_EQ(bledy[0].rfind("Cannot open file \"", 0), 0u) << bledy[0];
    EXPECT_NE(bledy[0].find("pr1.ico"), std::string::npos);
    // Beta is loaded again and then Alfa, with its missing icon. The error count must stay at one,
    // so each damaged file is reported only once.
    okno.listaClick();
    okno.zaznaczLinie(0);
    okno.listaClick();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Error).size(), 1u);
}

namespace {

// A press or release of `przycisk` on line `wiersz` of the list.
void mysz(Okno& okno, QEvent::Type typ, Qt::MouseButton przycisk, int wiersz)
{
    // Aims at the centre of the line's visual rectangle. The button counts as held only in a press
    // event; a release reports no button down.
    const QPoint p = okno.lista->visualRect(okno.model->index(wiersz)).center();
    QMouseEvent e(typ, p, okno.lista->viewport()->mapToGlobal(p), przycisk,
                  typ == QEvent::MouseButtonPress ? Qt::MouseButtons(przycisk) : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(okno.lista->viewport(), &e);
}

} // namespace

// Both the left and right buttons show the hint with the two name lines, and the list's own
// tooltip stays empty. The release hides the hint again.
TEST_F(OknoTest, HintShowsBothNameLinesWhileTheButtonIsDown)
{
    okno.BudujListe();
    okno.show();
    okno.listaClick();
    for (Qt::MouseButton przycisk : {Qt::LeftButton, Qt::RightButton}) {
        mysz(okno, QEvent::MouseButtonPress, przycisk, 0);
        ASSERT_NE(okno.podpowiedz, nullptr);
        EXPECT_TRUE(okno.podpowiedz->isVisible());
        EXPECT_EQ(okno.podpowiedz->text().toStdString(), "Alfa\ndruga Alfa");
        EXPECT_TRUE(okno.lista->toolTip().isEmpty());
        mysz(okno, QEvent::MouseButtonRelease, przycisk, 0);
        EXPECT_FALSE(okno.podpowiedz->isVisible());
    }
}

// Every left click loads the line it selects, the one already selected too
// (what was typed over the entry is dropped); another button loads nothing
// and leaves the selection.
TEST_F(OknoTest, ALeftClickLoadsTheLineEvenWhenAlreadySelected)
{
    okno.BudujListe();
    okno.show();
    // The first click loads Beta. The second click on the same, already selected, line must reload
    // it over the typed text.
    mysz(okno, QEvent::MouseButtonPress, Qt::LeftButton, 1);
    mysz(okno, QEvent::MouseButtonRelease, Qt::LeftButton, 1);
    EXPECT_EQ(pokazaneId(), "2");
    okno.wpis->nazwa1->setText("typed over");
    mysz(okno, QEvent::MouseButtonPress, Qt::LeftButton, 1);
    mysz(okno, QEvent::MouseButtonRelease, Qt::LeftButton, 1);
    EXPECT_EQ(okno.wpis->nazwa1->text().toStdString(), "Beta");

    okno.wpis->nazwa1->setText("typed over");
    for (Qt::MouseButton przycisk : {Qt::RightButton, Qt::MiddleButton}) {
        for (int wiersz : {1, 2}) {
            mysz(okno, QEvent::MouseButtonPress, przycisk, wiersz);
            mysz(okno, QEvent::MouseButtonRelease, przycisk, wiersz);
        }
    }
    EXPECT_EQ(okno.wybranaLinia(), 1);
    EXPECT_EQ(okno.wpis->nazwa1->text().toStdString(), "typed over");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(OknoTest, OnlyTheIdIsReadOnly)
{
    EXPECT_TRUE(okno.id->isReadOnly());
    for (QLineEdit* e : okno.findChildren<QLineEdit*>()) {
        // Also skips any other edit named "id", so only that name may be read-only.
        if (e != okno.id && e->objectName() != "id") {
            EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
        }
    }
    EXPECT_FALSE(okno.wpis->datamodyfikacji->isReadOnly());
}

// Group 20's box is hidden, yet its value and the reserve byte must survive a load and a
// write-back. A 75-character name is stored with a length of 60.
TEST_F(OknoTest, PanelRoundTripKeepsReserveAndGroup20)
{
    Tkontrahent_rec rek = wpis("1", "Alfa");
    rek.z[19] = 1;
    rek.rezerwa[100] = 0xAB;
    platform::RecordFile<Tkontrahent_rec>(dir.path() + "/DANE/d.dat").create({rek});
    okno.BudujListe();
    okno.listaClick();
    EXPECT_FALSE(okno.wpis->z[19]->isVisible());
    okno.wpis->nazwa1->setText(QString(75, QChar('y')));
    okno.PodstawDoPliku();
    const auto& wynik = okno.stan.rekordJako<Tkontrahent_rec>();
    EXPECT_EQ(wynik.z[19], 1);
    EXPECT_EQ(wynik.rezerwa[100], 0xAB);
    EXPECT_EQ(wynik.nazwa1.len, 60);

    // After clearing the fields in add mode, writing back must produce an all-zero record.
    okno.CzyscPola();
    okno.stan.tryb_dodawania = 1;
    okno.PodstawDoPliku();
    Tkontrahent_rec zero{};
    EXPECT_EQ(std::memcmp(&okno.stan.rekordJako<Tkontrahent_rec>(), &zero, sizeof zero), 0);
}
