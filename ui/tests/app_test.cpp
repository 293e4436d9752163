#include "ui/app.h"
#include "ui/tool_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

TEST(ToolWindow, HasNoTitleBarButtonsAndOnlyItsOwnButtonsLeaveIt)
{
    ui::ToolWindow window;
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));

    window.show();
    // A close from the window system (title bar, Alt+F4) arrives spontaneous.
    QCloseEvent systemClose;
    QSpontaneKeyEvent::setSpontaneous(&systemClose);
    QApplication::instance()->notify(&window, &systemClose);
    EXPECT_FALSE(systemClose.isAccepted());
    EXPECT_TRUE(window.isVisible());

    window.leave(); // its own button
    EXPECT_FALSE(window.isVisible());
    window.show(); // created once, shown again
    EXPECT_TRUE(window.isVisible());
}

TEST(DesignerNames, FindControlsByTheirDesignerName)
{
    QWidget window;
    window.setObjectName(QStringLiteral("baza_f"));
    auto* button = new QPushButton(QStringLiteral("&Zapisz"), &window);
    ui::nameControl(button, "SpeedButton13");

    EXPECT_EQ(button->accessibleDescription(), QStringLiteral("SpeedButton13"));
    EXPECT_EQ(ui::control<QPushButton>(&window, QStringLiteral("SpeedButton13")), button);
    EXPECT_EQ(ui::control(&window, QStringLiteral("SpeedButton13")), button);
    EXPECT_THROW(ui::control<QPushButton>(&window, QStringLiteral("SpeedButton14")), std::logic_error);
    EXPECT_THROW(ui::control<QWindow>(&window, QStringLiteral("SpeedButton13")), std::logic_error);
}
