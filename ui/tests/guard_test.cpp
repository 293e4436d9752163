/*
 * Tests that ui::guarded and ui::connectGuarded turn an exception from a handler into one error
 * box carrying its text, and let the code after the handler go on. ScriptedMessages collects the
 * boxes while it exists. guarded returns whether the callable finished. connectGuarded passes a
 * signal's leading arguments to the handler and drops the connection together with its context
 * object. StartingWindow plays a form whose creation handler may throw.
 */
#include "ui/guard.h"
#include "ui/testing/scripted_messages.h"

#include "platform/io_error.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using ui::MessageKind;
using ui::ShownMessage;

namespace {

// A window whose start-up fails half-way, as a creation handler may.
class StartingWindow : public QWidget {
public:
    // The buttons are connected before FormCreate runs, so they work even when start-up fails, as
    // the second test relies on.
    explicit StartingWindow(bool fail)
        : fail_(fail)
    {
        auto* read = new QPushButton(QStringLiteral("Czytaj"), this);
        read->setObjectName(QStringLiteral("SpeedButton1"));
        auto* other = new QPushButton(QStringLiteral("Inny"), this);
        other->setObjectName(QStringLiteral("SpeedButton2"));
        ui::connectGuarded(read, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
        ui::connectGuarded(other, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
        // guarded returns false when FormCreate throws, so startedFully tells whether "categories"
        // was reached.
        startedFully = ui::guarded([this] { FormCreate(); });
    }

    void FormCreate()
    {
        steps.push_back("company");
        if (fail_)
            throw platform::IoError("File access denied");
        steps.push_back("categories");
    }
    void SpeedButton1Click()
    {
        steps.push_back("read");
        // The step is recorded before the throw, so the test sees both that the handler ran and
        // that its error reached a box.
        throw platform::IoError("File not found");
    }
    void SpeedButton2Click() { steps.push_back("other"); }

    std::vector<std::string> steps;
    bool startedFully = false;

private:
    bool fail_;
};

} // namespace

TEST(Guard, IoErrorInHandlerShowsErrorBoxAndTheWindowGoesOn)
{
    ui::ScriptedMessages boxes;
    StartingWindow window(false);
    window.show();

    window.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
    window.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();

    // "other" after "read" shows that the failed click left SpeedButton2's connection working.
    EXPECT_EQ(window.steps, (std::vector<std::string>{"company", "categories", "read", "other"}));
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Error, "File not found"}}));
    EXPECT_TRUE(window.isVisible());
}

TEST(Guard, FailingStartUpLeavesTheRestUndoneAndTheWindowOpens)
{
    ui::ScriptedMessages boxes;
    StartingWindow window(true);
    EXPECT_FALSE(window.startedFully);
    EXPECT_EQ(window.steps, std::vector<std::string>{"company"});
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Error, "File access denied"}}));

    window.show();
    EXPECT_TRUE(window.isVisible());
    window.findChild<QPushButton*>(QStringLiteral("SpeedButton2"))->click();
    EXPECT_EQ(window.steps.back(), "other");
}

TEST(Guard, EveryErrorEndsTheActionWithItsText)
{
    // Each row pairs a throwing callable with the box text expected; a thrown value that is not an
    // exception, such as the int 42, gives "Unknown error".
    const struct {
        std::function<void()> fail;
        const char* text;
    } cases[] = {
        {[] { throw platform::IoError("Disk full"); }, "Disk full"},
        {[] { throw platform::PrinterError("Printer selected is not valid"); },
         "Printer selected is not valid"},
        {[] { throw platform::FloatError("Floating point division by zero"); },
         "Floating point division by zero"},
        {[] { throw std::out_of_range("Zła pozycja"); }, "Zła pozycja"},
        {[] { throw 42; }, "Unknown error"},
    };
    for (const auto& c : cases) {
        ui::ScriptedMessages boxes;
        bool after = false;
        EXPECT_FALSE(ui::guarded([&] {
            c.fail();
            after = true;
        }));
        // after stays false: the throw ends the callable at once, and guarded catches it and
        // returns false instead of letting it escape.
        EXPECT_FALSE(after);
        EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Error, c.text}}));
    }
    ui::ScriptedMessages boxes;
    // A callable that returns normally gives true and no box.
    EXPECT_TRUE(ui::guarded([] {}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(Guard, HandlersTakeTheSignalsLeadingArguments)
{
    ui::ScriptedMessages boxes;
    QLineEdit edit;
    QString seen;
    int plain = 0;
    // This handler takes the QString that textChanged carries, while the one below takes nothing,
    // so the signal's arguments are passed only as far as the handler asks.
    ui::connectGuarded(&edit, &QLineEdit::textChanged, &edit, [&](const QString& text) {
        seen = text;
        if (text == QStringLiteral("zły"))
            throw platform::IoError("File not found");
    });
    ui::connectGuarded(&edit, &QLineEdit::textChanged, &edit, [&] { ++plain; });

    edit.setText(QStringLiteral("zły"));
    edit.setText(QStringLiteral("dobry"));

    EXPECT_EQ(seen, QStringLiteral("dobry"));
    // plain counts both changes, so the throw on "zły" neither stopped the second handler nor
    // disconnected the first, which then saw "dobry".
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{{MessageKind::Error, "File not found"}}));
}

TEST(Guard, ConnectionEndsWithItsContext)
{
    ui::ScriptedMessages boxes;
    QPushButton button;
    int calls = 0;
    {
        QObject context;
        ui::connectGuarded(&button, &QPushButton::clicked, &context, [&] { ++calls; });
        button.click();
    }
    // context was destroyed at the end of the block, so this click reaches no handler and calls
    // stays 1.
    button.click();
    EXPECT_EQ(calls, 1);
}
