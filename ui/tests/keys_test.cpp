#include "ui/grid.h"
#include "ui/keys.h"
#include "ui/testing/scripted_messages.h"

#include "platform/io_error.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An amount filter: "," becomes ".", digits, "." and backspace pass, Enter
// is counted and dropped, everything else is dropped.
struct AmountKeys {
    int enters = 0;
    std::u32string seen;
    void operator()(char32_t& key)
    {
        seen += key;
        if (key == U'\r') {
            ++enters;
            key = 0;
        } else if (key == U',') {
            key = U'.';
        } else if (!((key >= U'0' && key <= U'9') || key == U'.' || key == U'\b')) {
            key = 0;
        }
    }
};

TEST(KeyHandlerTest, ReplacesDropsAndPassesTypedCharacters)
{
    QLineEdit edit;
    AmountKeys keys;
    ui::installKeyHandler(&edit, std::ref(keys));
    QTest::keyClicks(&edit, "4,1x5-");
    EXPECT_EQ(edit.text().toStdString(), "4.15");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text().toStdString(), "4.1");
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter);
    EXPECT_EQ(keys.enters, 2);
    // Keys that type nothing reach the edit unfiltered.
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text().toStdString(), "");
    EXPECT_EQ(keys.seen, U"4,1x5-\b\r\r");
}

TEST(KeyHandlerTest, AFailingHandlerShowsTheErrorBoxAndDropsTheKey)
{
    ui::ScriptedMessages boxes;
    QLineEdit edit;
    ui::installKeyHandler(&edit, [](char32_t& key) {
        if (key == U'7')
            throw platform::FloatError("Floating point division by zero");
    });
    QTest::keyClicks(&edit, "171");
    EXPECT_EQ(edit.text().toStdString(), "11");
    EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{
                                 {ui::MessageKind::Error, "Floating point division by zero"}}));
}

class CellEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setItemDelegate(new ui::CellEditDelegate(5, std::ref(keys), &grid));
        grid.setCurrentCell(1, 1);
        grid.setItem(1, 1, new QTableWidgetItem("old"));
        grid.editItem(grid.item(1, 1));
        editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
        ASSERT_NE(editor, nullptr);
        editor->clear();
    }
    struct Keys {
        QTableWidget* grid;
        std::vector<bool> editorOpenAtEnter;
        void operator()(char32_t& key)
        {
            if (key == U',')
                key = U'.';
            if (key == U'\r') {
                editorOpenAtEnter.push_back(grid->indexWidget(grid->currentIndex()) != nullptr);
                ui::commitOpenEditor(grid);
                grid->item(1, 1)->setText("[" + grid->item(1, 1)->text() + "]");
            }
        }
    };
    QTableWidget grid{3, 3};
    Keys keys{&grid, {}};
    QLineEdit* editor = nullptr;
};

TEST_F(CellEditorTest, TheEditorHoldsItsCapacityAndTypesThePoint)
{
    QTest::keyClicks(editor, "4,1500");
    EXPECT_EQ(editor->text().toStdString(), "4.150");
}

TEST_F(CellEditorTest, EnterReachesTheHandlerWhileTheEditorIsOpenAndNothingCommitsLater)
{
    QTest::keyClicks(editor, "12,5");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(keys.editorOpenAtEnter, std::vector<bool>{true});
    EXPECT_EQ(grid.item(1, 1)->text().toStdString(), "[12.5]");
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
}

} // namespace
