/*
 * Tests the panel menu rules. A widget marked by panelOverWindow, while shown, disables the
 * actions marked opensPanel, and one also marked editsEntry disables the changesEntry actions too;
 * a submenu left with no usable item is disabled with them. Hiding the panel gives the items back,
 * except those setUsable disabled meanwhile, and an item stays held while any shown panel holds
 * it. WindowWithPanels builds one menu with both kinds and an unmarked item, plus two hidden
 * panels.
 */
#include "ui/panel_focus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A window with a menu of every kind of item, a submenu of the two kinds a
// panel may hold, and two panels: one over the list, one editing the entry.
class WindowWithPanels : public QMainWindow {
public:
    WindowWithPanels()
    {
        auto* client = new QWidget(this);
        client->setFixedSize(400, 300);
        setCentralWidget(client);
        QMenu* menu = menuBar()->addMenu("Baza");
        opens = menu->addAction("Panel");
        changes = menu->addAction("Widok");
        plain = menu->addAction("Czcionka");
        sub = menu->addMenu("Sortowanie");
        subOpens = sub->addAction("Inny panel");
        subChanges = sub->addAction("Sortuj");
        // Items in the submenu are marked as well, so the rules are checked below the top level
        // and on the submenu's own action.
        ui::opensPanel(opens);
        ui::opensPanel(subOpens);
        ui::changesEntry(changes);
        ui::changesEntry(subChanges);

        over = panel(client, {10, 10, 100, 100});
        editing = panel(client, {200, 10, 100, 100});
        ui::editsEntry(editing);
        show();
        // Processing events lets the window be shown and laid out before a test shows a panel.
        QApplication::processEvents();
    }

    // The keys match ALL_USABLE and the case tables; the submenu is read through its menuAction.
    std::map<std::string, bool> states() const
    {
        return {{"opens", opens->isEnabled()},           {"changes", changes->isEnabled()},
                {"plain", plain->isEnabled()},           {"sub", sub->menuAction()->isEnabled()},
                {"subOpens", subOpens->isEnabled()},     {"subChanges", subChanges->isEnabled()}};
    }

    QAction *opens, *changes, *plain, *subOpens, *subChanges;
    QMenu* sub;
    QWidget *over, *editing;

private:
    // Each panel gets a child button and starts hidden, so nothing is held until a test shows it.
    static QWidget* panel(QWidget* client, QRect at)
    {
        auto* p = new QWidget(client);
        p->setGeometry(at);
        new QPushButton("Powrót", p);
        ui::panelOverWindow(p);
        p->hide();
        return p;
    }
};

const std::map<std::string, bool> ALL_USABLE{{"opens", true},   {"changes", true},  {"plain", true},
                                             {"sub", true},     {"subOpens", true}, {"subChanges", true}};

TEST(PanelMenus, APanelHoldsWhatOpensAPanelAndAnEditingOneWhatChangesTheEntry)
{
    struct Case {
        const char* panel;
        std::map<std::string, bool> open;
    };
    const Case cases[] = {
        {"over", {{"opens", false}, {"changes", true}, {"plain", true}, {"sub", true}, {"subOpens", false},
                  {"subChanges", true}}},
        // Its submenu left with no usable item is disabled with them.
        {"editing", {{"opens", false}, {"changes", false}, {"plain", true}, {"sub", false}, {"subOpens", false},
                     {"subChanges", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        WindowWithPanels w;
        QWidget* p = std::string(c.panel) == "over" ? w.over : w.editing;
        p->show();
        EXPECT_EQ(w.states(), c.open);
        // sealed must report exactly the actions the open panel disabled, since all of them were
        // enabled before it was shown.
        for (QAction* a : {w.opens, w.changes, w.plain, w.subOpens, w.subChanges, w.sub->menuAction()})
            EXPECT_EQ(ui::sealed(a), !a->isEnabled()) << a->text().toStdString(); // all were enabled
        // Hiding the only open panel gives back every item.
        p->hide();
        EXPECT_EQ(w.states(), ALL_USABLE);
    }
}

TEST(PanelMenus, WhatTheWindowAsksOfAHeldItemIsGivenWhenThePanelCloses)
{
    WindowWithPanels w;
    w.editing->show();
    // The window's own rules meanwhile: enabled directly (the item stays
    // held), or disabled through setUsable.
    w.changes->setEnabled(true);
    // The direct enable does not take effect while the item is held, yet it is kept: once the
    // panel hides, changes is enabled.
    EXPECT_FALSE(w.changes->isEnabled());
    // setUsable(false) on held items is kept too, so they stay disabled after the panel closes,
    // while subOpens, left alone, comes back enabled.
    ui::setUsable(w.sub->menuAction(), false);
    ui::setUsable(w.subChanges, false);
    ui::setUsable(w.plain, false); // not held: at once
    EXPECT_FALSE(w.plain->isEnabled());
    w.editing->hide();
    EXPECT_TRUE(w.changes->isEnabled());
    EXPECT_FALSE(w.sub->menuAction()->isEnabled());
    EXPECT_FALSE(w.subChanges->isEnabled());
    EXPECT_TRUE(w.subOpens->isEnabled());
    EXPECT_FALSE(w.plain->isEnabled());
}

TEST(PanelMenus, AnItemStaysHeldUntilTheLastPanelHoldingItCloses)
{
    WindowWithPanels w;
    w.over->show();
    w.editing->show();
    // With both panels shown, changes is held by the editing panel alone.
    EXPECT_FALSE(w.changes->isEnabled());
    w.editing->hide();
    // The list panel still open: only what opens a panel stays held.
    EXPECT_EQ(w.states(), (std::map<std::string, bool>{{"opens", false}, {"changes", true}, {"plain", true},
                                                      {"sub", true}, {"subOpens", false}, {"subChanges", true}}));
    // Closing the last holder releases every item.
    w.over->hide();
    EXPECT_EQ(w.states(), ALL_USABLE);
}

} // namespace
