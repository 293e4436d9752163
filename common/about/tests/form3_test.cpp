/*
 * Tests the about card: its blank title, its accessible name, the missing title-bar buttons, the
 * texts of controls found by name, and the clock's format. They also check the two hand-offs to
 * the desktop through a fake process backend, and hiding and reopening with "Powrót".
 */
#include "common/about/form3.h"

#include "platform/clock.h"
#include "platform/testing/fake_process.h"
#include "platform/testing/temp_dir.h"
#include "ui/app.h"
#include "ui/testing/scripted_messages.h"

#include <QAccessible>
#include <QLabel>
#include <QWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace common;

namespace {

class Form3 : public testing_support::TempDirTest {
protected:
    // Clears the fixed clock and time format so they do not carry over into later tests.
    void TearDown() override
    {
        platform::setFixedNow(std::nullopt);
        platform::setFixedTimeFormat(std::nullopt);
    }
    // Each test gets a fresh card, built with the fixture and destroyed after TearDown.
    Tform3 karta;
};

} // namespace

TEST_F(Form3, TheCardShowsTheMakersDetailsUnderItsTitleWithoutTitleBarButtons)
{
    // Nothing in the title bar: not even the program's name, which the window
    // system is given for an empty title.
    EXPECT_EQ(karta.windowTitle(), " ");
    // winId() forces a native window, so windowHandle() exists and the title can be checked as the
    // window system receives it.
    karta.winId();
    ASSERT_NE(karta.windowHandle(), nullptr);
    EXPECT_EQ(karta.windowHandle()->title(), " ");
    EXPECT_EQ(karta.accessibleName(), "Wizytówka");
    // The accessibility interface is checked as well, since that is what a screen reader reads.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&karta)->text(QAccessible::Name), "Wizytówka");
    EXPECT_FALSE(karta.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(karta.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(ui::control<QPushButton>(&karta, "SpeedButton1")->text(), "Odwiedź witrynę www autora");
    EXPECT_EQ(ui::control<QPushButton>(&karta, "SpeedButton2")->text(), "Wyślij pocztę");
    EXPECT_EQ(ui::control<QPushButton>(&karta, "SpeedButton3")->text(), "Powrót");
    EXPECT_EQ(ui::control<QLabel>(&karta, "Label7")->text(), "00:00:00");
    // The detail labels are children of Panel2, so they are looked up under it.
    auto* panel = ui::control<QWidget>(&karta, "Panel2");
    EXPECT_EQ(ui::control<QLabel>(panel, "Label4")->text(), QString("tel ") + WIZYTOWKA_TELEFON);
    EXPECT_EQ(ui::control<QLabel>(panel, "Label5")->text(), WIZYTOWKA_WWW);
    EXPECT_EQ(ui::control<QLabel>(panel, "Label6")->text(), WIZYTOWKA_EMAIL);
    EXPECT_FALSE(ui::control<QLabel>(panel, "Image1")->pixmap().isNull());
    auto* timer = karta.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());
}

TEST_F(Form3, TheClockShowsTheTimeInTheLongTimeFormat)
{
    // With the time fixed at 07:05:03, the two formats differ only in the hour's leading zero:
    // "%H" gives "07" and "%-H" gives "7".
    platform::setFixedNow(platform::DateTime{2024, 3, 9, 7, 5, 3});
    platform::setFixedTimeFormat("%H:%M:%S");
    karta.Timer1Timer();
    EXPECT_EQ(karta.Label7->text(), "07:05:03");
    platform::setFixedTimeFormat("%-H:%M:%S");
    karta.Timer1Timer();
    EXPECT_EQ(karta.Label7->text(), "7:05:03");
}

TEST_F(Form3, TheButtonsHandTheAddressesToTheDesktopAndTheCardStays)
{
    // The fake backend is created before the clicks so that it receives every process start;
    // started records each launch's argument list in order.
    testing_support::FakeProcessBackend procesy;
    karta.show();
    karta.SpeedButton1->click();
    karta.SpeedButton2->click();
    ASSERT_EQ(procesy.started.size(), 2u);
    EXPECT_EQ(procesy.started[0].arguments, (std::vector<std::string>{"/usr/bin/xdg-open", WIZYTOWKA_WWW}));
    EXPECT_EQ(procesy.started[1].arguments, (std::vector<std::string>{"/usr/bin/xdg-open", std::string("mailto:") + WIZYTOWKA_EMAIL}));

    // A desktop opener that cannot be started is named; the card stays open.
    ui::ScriptedMessages boxes;
    // When launches fail, one click produces one information box naming xdg-open, and the card
    // stays visible.
    procesy.startSucceeds = false;
    karta.SpeedButton1->click();
    EXPECT_EQ(boxes.texts(ui::MessageKind::Information),
              std::vector<std::string>{"Nie można uruchomić programu xdg-open."});
    EXPECT_TRUE(karta.isVisible());
}

TEST_F(Form3, PowrotHidesTheCardAndItCanBeShownAgain)
{
    // Opening a second time must succeed and leave the card both visible and enabled.
    ui::openToolWindow(karta, {}, {});
    EXPECT_TRUE(karta.isVisible());
    karta.SpeedButton3->click();
    EXPECT_FALSE(karta.isVisible());
    EXPECT_TRUE(ui::openToolWindow(karta, {}, {}));
    EXPECT_TRUE(karta.isVisible());
    EXPECT_TRUE(karta.isEnabled());
}
