// Tab goes all the way round a window laid out by tabsFollowLayout, whatever
// it holds: tab pages, a scrolled area, stacked pages, a spin box, round
// buttons, a panel shown over controls and hidden again.
#include "ui/tab_order.h"
#include "ui/testing/tab_ring.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets the object name and returns the widget, so creating, naming and adding fit in one
// expression; tab stops are compared by these names.
template <class W>
W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}

// A window of a list-like field at the top, `middle` under it and two
// buttons at the bottom, as the registers stand.
std::unique_ptr<QWidget> window(const std::function<void(QWidget*, QVBoxLayout*)>& middle)
{
    // The top-level window is owned by the unique_ptr, and every control is parented to it or to
    // one of its pages, so all go with it.
    auto w = std::make_unique<QWidget>();
    w->setObjectName("okno");
    w->resize(400, 500);
    auto* v = new QVBoxLayout(w.get());
    v->addWidget(named(new QLineEdit(w.get()), "szukaj"));
    v->addWidget(named(new QLineEdit(w.get()), "nazwa"));
    // The middle part sits between the two fields and the buttons, so each case is checked with
    // the same controls before and after it.
    middle(w.get(), v);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(named(new QPushButton("Zapisz", w.get()), "zapisz"));
    buttons->addWidget(named(new QPushButton("Koniec", w.get()), "koniec"));
    v->addLayout(buttons);
    return w;
}

// Pages of boxes to tick under a tab bar, the second page hidden.
void tabPages(QWidget* w, QVBoxLayout* v)
{
    // Two pages of four check boxes in a two-by-two grid. Index i goes to row i % 2 and column i /
    // 2, so k1 and k2 fill the first column.
    auto* tabs = named(new QTabWidget(w), "strony");
    for (const char* prefix : {"k", "z"}) {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        for (int i = 0; i < 4; ++i)
            g->addWidget(named(new QCheckBox(page), QString("%1%2").arg(prefix).arg(i + 1)), i % 2, i / 2);
        tabs->addTab(page, prefix);
    }
    v->addWidget(tabs);
}

void scrolledArea(QWidget* w, QVBoxLayout* v)
{
    // Three fields inside the scroll area's content widget must still be reached by Tab.
    auto* area = named(new QScrollArea(w), "przewijane");
    auto* inside = new QWidget;
    auto* g = new QVBoxLayout(inside);
    for (int i = 0; i < 3; ++i)
        g->addWidget(named(new QLineEdit(inside), QString("pole%1").arg(i + 1)));
    area->setWidget(inside);
    area->setWidgetResizable(true);
    v->addWidget(area);
}

void stackedPages(QWidget* w, QVBoxLayout* v)
{
    // Two pages of two fields, s1_1 to s2_2; only the current page is shown, so the test also
    // switches to the second.
    auto* stack = named(new QStackedWidget(w), "stos");
    for (int p = 0; p < 2; ++p) {
        auto* page = new QWidget;
        auto* g = new QHBoxLayout(page);
        for (int i = 0; i < 2; ++i)
            g->addWidget(named(new QLineEdit(page), QString("s%1_%2").arg(p + 1).arg(i + 1)));
        stack->addWidget(page);
    }
    v->addWidget(stack);
}

void spinAndRoundButtons(QWidget* w, QVBoxLayout* v)
{
    v->addWidget(named(new QSpinBox(w), "ilosc"));
    auto* group = new QFrame(w);
    auto* g = new QHBoxLayout(group);
    for (int i = 0; i < 3; ++i)
        g->addWidget(named(new QRadioButton(QString::number(i), group), QString("r%1").arg(i + 1)));
    // The middle of the three radio buttons, r2, starts checked.
    qobject_cast<QRadioButton*>(group->layout()->itemAt(1)->widget())->setChecked(true);
    v->addWidget(group);
    v->addWidget(named(new QLineEdit(w), "uwagi"));
}

struct Case {
    const char* name;
    std::function<void(QWidget*, QVBoxLayout*)> middle;
};

// Parameterised over Case: each instance builds the same window around one middle part.
class TabRing : public ::testing::TestWithParam<Case> {};

TEST_P(TabRing, GoesRoundFromEveryControlBothWays)
{
    std::unique_ptr<QWidget> w = window(GetParam().middle);
    // Tab order is set once from the layout. The ring is then checked again after switching pages,
    // with no new call.
    ui::tabsFollowLayout(w.get());
    ui::expectTabRing(w.get());
    // Only tabPages has a tab widget and only stackedPages has a stack named stos, so each branch
    // runs for one case alone.
    if (auto* tabs = w->findChild<QTabWidget*>()) {
        tabs->setCurrentIndex(1);
        ui::expectTabRing(w.get(), "second page");
    }
    if (auto* stack = w->findChild<QStackedWidget*>("stos")) {
        stack->setCurrentIndex(1);
        ui::expectTabRing(w.get(), "second page");
    }
}

// The generator turns each Case's name into the test name's suffix, for example tabPages.
INSTANTIATE_TEST_SUITE_P(Holding, TabRing,
                         ::testing::Values(Case{"tabPages", tabPages}, Case{"scrolledArea", scrolledArea},
                                           Case{"stackedPages", stackedPages},
                                           Case{"spinAndRoundButtons", spinAndRoundButtons}),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// A panel shown over the fields after the window is shown comes after what
// it covers, and Tab still goes round; hidden, it is passed by.
TEST(TabRingWithPanel, APanelShownOverControlsComesAfterThem)
{
    std::unique_ptr<QWidget> w = window(tabPages);
    auto* panel = named(new QFrame(w.get()), "panel");
    panel->setAutoFillBackground(true);
    auto* g = new QVBoxLayout(panel);
    g->addWidget(named(new QLineEdit(panel), "kryterium"));
    g->addWidget(named(new QPushButton("Szukaj", panel), "wyszukaj"));
    // The panel is hidden when tabsFollowLayout runs and is shown only later, over the fields,
    // once the window is on screen.
    panel->hide();
    ui::tabsFollowLayout(w.get());
    w->show();
    QApplication::processEvents();
    // It covers the top 120 pixels of the window, over the fields, and raise() puts it above them.
    panel->setGeometry(0, 0, 400, 120);
    panel->show();
    panel->raise();
    QApplication::processEvents();
    std::vector<std::string> stops;
    for (QWidget* s : ui::tabStops(w.get()))
        stops.push_back(s->objectName().toStdString());
    // The panel's stops come after the first page's boxes and before the buttons, and z1 to z4 on
    // the hidden page are absent; the tab bar is matched by its Qt object name.
    EXPECT_EQ(stops, (std::vector<std::string>{"szukaj", "nazwa", "qt_tabwidget_tabbar", "k1", "k2", "k3", "k4",
                                               "kryterium", "wyszukaj", "zapisz", "koniec"}));
    ui::expectTabRing(w.get(), "panel open");
    panel->hide();
    QApplication::processEvents();
    // Once hidden again, kryterium and wyszukaj must be passed by.
    ui::expectTabRing(w.get(), "panel closed");
}

} // namespace
