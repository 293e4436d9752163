#pragma once
// Message boxes for window tests: records every box shown and answers the
// questions from a queue. Constructing one installs it until it goes out of
// scope. A question with no answer queued, or answers left unused at the end,
// fails the running test.
//
//   ui::ScriptedMessages boxes;
//   boxes.answer(true);                 // "Tak" to the next question
//   window.Button5Click();
//   EXPECT_EQ(boxes.shown(), (std::vector<ui::ShownMessage>{{ui::MessageKind::Question, "Koniec pracy ?"}}));
#include "ui/messages.h"
#include "ui/testing/qt_printers.h"

#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace ui {

struct ShownMessage {
    MessageKind kind;
    std::string text; // UTF-8, as the caller gave it
    bool operator==(const ShownMessage&) const = default;
};

void PrintTo(const ShownMessage& message, std::ostream* out);
void PrintTo(MessageKind kind, std::ostream* out);

class ScriptedMessages : public Messages {
public:
    ScriptedMessages();
    ~ScriptedMessages() override;

    // Queues the answer to the next question (true = "Tak").
    void answer(bool yes) { answers_.push_back(yes); }
    const std::vector<ShownMessage>& shown() const { return shown_; }
    // Texts of the boxes of one kind, in order.
    std::vector<std::string> texts(MessageKind kind) const;
    void clear() { shown_.clear(); }

    bool show(MessageKind kind, const QString& text) override;

private:
    InstallMessages install_{*this};
    std::deque<bool> answers_;
    std::vector<ShownMessage> shown_;
};

// Installed by the window-test main: any box shown while no ScriptedMessages
// is installed fails the test instead of waiting for a click forever.
class UnexpectedMessages : public Messages {
public:
    bool show(MessageKind kind, const QString& text) override;
};

} // namespace ui
