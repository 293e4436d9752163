/*
 * Tests the key filtering in ui/keys and ui/grid. installKeyHandler passes each typed character to
 * a handler by reference; the handler may keep it, replace it, or drop it by setting it to 0. The
 * tests check that pasted, dropped and committed text follow the same rule, including in a grid
 * cell editor made by CellEditDelegate. A throwing handler must give an error box and lose only
 * that key. installMultiLineTabs and cancelsOnEscape are checked with real focus moves through the
 * helpers press and focused.
 */
#include "ui/grid.h"
#include "ui/keys.h"
#include "ui/testing/scripted_messages.h"

#include "platform/io_error.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// An amount filter: "," becomes ".", digits, "." and backspace pass, Enter
// is counted and dropped, everything else is dropped.
struct AmountKeys {
    int enters = 0;
    // Every character as the handler received it, before any change, so tests can tell what
    // reached the handler.
    std::u32string seen;
    void operator()(char32_t& key)
    {
        seen += key;
        // Both Return and Enter arrive as '\r', as the first test shows by counting two.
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
    // '4' passes, ',' becomes '.', '1' passes, 'x' is dropped, '5' passes and '-' is dropped,
    // leaving "4.15".
    QTest::keyClicks(&edit, "4,1x5-");
    EXPECT_EQ(edit.text().toStdString(), "4.15");
    // Backspace reaches the handler as '\b', passes, and deletes the '5'.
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
    // seen holds only typed characters: Home, Ctrl+A and Delete never reached the handler, yet
    // Ctrl+A then Delete still emptied the edit.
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
    // '1' is typed, '7' throws and is dropped after one box, and the last '1' is typed, so the
    // edit holds "11".
    QTest::keyClicks(&edit, "171");
    EXPECT_EQ(edit.text().toStdString(), "11");
    EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{
                                 {ui::MessageKind::Error, "Floating point division by zero"}}));
}

// Text that arrives in one piece in an edit with `keys`, by each way it can.
enum class Insertion { Shortcut, ShiftInsert, ContextMenu, Drop, InputMethod };

void insertText(QLineEdit& edit, Insertion how, const QString& text)
{
    // Set for every way so the paste ways can read it; the drop and input-method ways carry the
    // text themselves.
    QGuiApplication::clipboard()->setText(text);
    switch (how) {
    case Insertion::Shortcut:
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Insertion::ShiftInsert:
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Insertion::ContextMenu: {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&edit, &e);
        // QLineEdit's standard context menu opens as the active popup; its Paste entry is matched
        // by the translated "&Paste" prefix, since the entry's text may carry more after it.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        const auto actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* a) {
            return a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"));
        });
        ASSERT_NE(paste, actions.end());
        (*paste)->trigger();
        menu->close();
        break;
    }
    case Insertion::Drop: {
        QMimeData data;
        data.setText(text);
        // Dropped near the right edge, so the text lands after the existing "1".
        QDropEvent e(QPointF(edit.width() - 1, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Without a drag in progress the application delivers no drop: the
        // edit's filters see it as they would.
        for (QObject* filter : edit.findChildren<QObject*>(Qt::FindDirectChildrenOnly))
            if (filter->eventFilter(&edit, &e))
                break;
        EXPECT_TRUE(e.isAccepted());
        break;
    }
    case Insertion::InputMethod: {
        QInputMethodEvent e;
        // The commit string is inserted in one piece, as an input method would, with no key
        // events.
        e.setCommitString(text);
        QApplication::sendEvent(&edit, &e);
        break;
    }
    }
}

TEST(KeyHandlerTest, PastedDroppedAndCommittedTextTakesTheSameRule)
{
    for (const auto how : {Insertion::Shortcut, Insertion::ShiftInsert, Insertion::ContextMenu, Insertion::Drop,
                           Insertion::InputMethod}) {
        SCOPED_TRACE(static_cast<int>(how));
        QLineEdit edit;
        // A capacity of 6, with "1" already in the edit, leaves room for five inserted characters.
        edit.setMaxLength(6);
        edit.show();
        edit.activateWindow();
        edit.setFocus();
        AmountKeys keys;
        ui::installKeyHandler(&edit, std::ref(keys));
        edit.setText("1");
        // Moves the cursor after "1" with no selection, so the insertion appends.
        edit.end(false);
        // Filtered, "4,1525 zł" becomes "4.1525" because the space, 'z' and 'ł' are dropped; "1" +
        // "4.1525" is seven characters, so the capacity of 6 cuts it to "14.152".
        insertText(edit, how, "4,1525 zł\r\n");
        // Line breaks never reach the handler as Enter; the capacity holds.
        EXPECT_EQ(edit.text().toStdString(), "14.152");
        EXPECT_EQ(keys.enters, 0);
        // The handler sees the text only up to 'ł': "\r\n" never reaches it, so enters stays 0.
        EXPECT_EQ(keys.seen, U"4,1525 zł");
    }
}

class CellEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 5 is the editor's capacity, as the first cell test shows; std::ref makes the
        // delegate call this fixture's Keys, so its record can be read afterwards.
        grid.setItemDelegate(new ui::CellEditDelegate(5, std::ref(keys), &grid));
        grid.setCurrentCell(1, 1);
        grid.setItem(1, 1, new QTableWidgetItem("old"));
        // Opens the editor on the current cell, so it can be found as the current index's widget.
        grid.editItem(grid.item(1, 1));
        editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
        ASSERT_NE(editor, nullptr);
        // Clears "old" so each test starts from an empty editor.
        editor->clear();
    }
    struct Keys {
        QTableWidget* grid;
        std::vector<bool> editorOpenAtEnter;
        void operator()(char32_t& key)
        {
            if (key == U',')
                key = U'.';
            // On Enter it records whether the editor is still open, commits it, then brackets the
            // cell text; a commit after this would overwrite the brackets, which the Enter test
            // checks does not happen.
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
    // "4,1500" filters to "4.1500", six characters, and the capacity of 5 keeps "4.150".
    EXPECT_EQ(editor->text().toStdString(), "4.150");
}

TEST_F(CellEditorTest, ThePastedTextTakesTheHandlersRule)
{
    editor->setText("1");
    editor->end(false);
    QGuiApplication::clipboard()->setText("2,50\n");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // "2,50\n" becomes "2.50" with the line break dropped, so "1" + "2.50" gives "12.50", exactly
    // five characters, and no Enter reaches the handler.
    EXPECT_EQ(editor->text().toStdString(), "12.50");
    EXPECT_TRUE(keys.editorOpenAtEnter.empty());
}

TEST_F(CellEditorTest, EnterReachesTheHandlerWhileTheEditorIsOpenAndNothingCommitsLater)
{
    QTest::keyClicks(editor, "12,5");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // Runs the queued closing and the deferred deletion of the editor, so any commit made on
    // closing would already have happened.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(keys.editorOpenAtEnter, std::vector<bool>{true});
    // "12,5" was committed as "12.5" and bracketed on Enter; the brackets surviving show that
    // nothing committed afterwards.
    EXPECT_EQ(grid.item(1, 1)->text().toStdString(), "[12.5]");
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
}

} // namespace

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

void press(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // Keys go to whichever widget has focus, and pending events are processed so the resulting
    // focus change is seen.
    QTest::keyClick(focused(), key, m);
    QApplication::processEvents();
}

} // namespace

// Tab in a memo moves on as from any other control and types no tab
// character; Ctrl+Tab too.
TEST(MultiLineTabsTest, TabAndCtrlTabMoveOnFromAMemoAndTypeNothing)
{
    // Installed for the whole application; no widget is named.
    ui::installMultiLineTabs();
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* plain = new QPlainTextEdit(&window);
    auto* rich = new QTextEdit(&window);
    auto* after = new QPushButton("OK", &window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{before, plain, rich, after})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool forward;
    };
    const Case cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, true},
        {Qt::Key_Backtab, Qt::ShiftModifier, false},
        {Qt::Key_Tab, Qt::ControlModifier, true},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const Case& c : cases) {
        for (QWidget* memo : std::initializer_list<QWidget*>{plain, rich}) {
            SCOPED_TRACE(std::string(memo->metaObject()->className()) + " " + std::to_string(c.key) + " "
                         + std::to_string(c.modifiers.toInt()));
            memo->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(focused(), memo);
            // Typed in every round, so the four rounds leave "abababab" in each memo, proving that
            // no key press typed a tab.
            QTest::keyClicks(memo, "ab");
            press(c.key, c.modifiers);
            // Focus order is the creation order (before, plain, rich, after); forward goes to the
            // next widget and backward to the previous one.
            QWidget* expected = memo == plain ? (c.forward ? static_cast<QWidget*>(rich) : before)
                                              : (c.forward ? static_cast<QWidget*>(after) : plain);
            EXPECT_EQ(focused(), expected);
        }
    }
    EXPECT_EQ(plain->toPlainText(), "abababab");
    EXPECT_EQ(rich->toPlainText(), "abababab");
}

// Esc presses a window's or a panel's cancel button while the focus is
// inside it, and only while the button is shown and enabled.
TEST(CancelsOnEscapeTest, EscPressesTheCancelButtonOfTheWindowOrPanelHoldingTheFocus)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* panel = new QWidget(&window);
    auto* inside = new QLineEdit(panel);
    auto* panelCancel = new QPushButton("Zaniechaj", panel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(inside);
    panelLayout->addWidget(panelCancel);
    auto* windowCancel = new QPushButton("Rezygnuj", &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(panel);
    layout->addWidget(windowCancel);
    // Both the window and the panel get a cancel button; with the focus inside the panel, only the
    // panel's button is pressed.
    ui::cancelsOnEscape(&window, windowCancel);
    ui::cancelsOnEscape(panel, panelCancel);
    int windowCancelled = 0, panelCancelled = 0;
    QObject::connect(windowCancel, &QPushButton::clicked, [&] { ++windowCancelled; });
    QObject::connect(panelCancel, &QPushButton::clicked, [&] { ++panelCancelled; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    edit->setFocus();
    press(Qt::Key_Escape);
    EXPECT_EQ(windowCancelled, 1);
    EXPECT_EQ(panelCancelled, 0);
    inside->setFocus();
    press(Qt::Key_Escape);
    EXPECT_EQ(panelCancelled, 1);
    EXPECT_EQ(windowCancelled, 1) << "the panel's own";

    panelCancel->setEnabled(false);
    inside->setFocus();
    // The panel's button is disabled here, and this Esc does not fall back to the window's button,
    // which is still enabled: windowCancelled stays 1 below.
    press(Qt::Key_Escape);
    windowCancel->setEnabled(false);
    edit->setFocus();
    press(Qt::Key_Escape);
    EXPECT_EQ(panelCancelled, 1) << "a disabled button is not pressed";
    EXPECT_EQ(windowCancelled, 1);
    EXPECT_TRUE(window.isVisible()) << "Esc does nothing else";
}
