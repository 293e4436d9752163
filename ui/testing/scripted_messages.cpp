/*
 * Implements the scripted and the unexpected message boxes. Every box shown is recorded, and only
 * questions and server questions take the queued answers, in order. GoogleTest failures mark a
 * question with no answer left and answers still queued when the object is destroyed.
 */
#include "ui/testing/scripted_messages.h"

#include <gtest/gtest.h>

namespace ui {

void PrintTo(MessageKind kind, std::ostream* out)
{
    *out << kindName(kind);
}

void PrintTo(const ShownMessage& message, std::ostream* out)
{
    *out << kindName(message.kind) << " \"" << message.text << '"';
}

ScriptedMessages::ScriptedMessages() = default;

ScriptedMessages::~ScriptedMessages()
{
    // Checked at destruction, so answers queued for questions the window never asked fail the test
    // that queued them.
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " scripted answer(s) to questions never asked";
}

std::vector<std::string> ScriptedMessages::texts(MessageKind kind) const
{
    std::vector<std::string> result;
    for (const ShownMessage& m : shown_)
        if (m.kind == kind)
            result.push_back(m.text);
    return result;
}

bool ScriptedMessages::show(MessageKind kind, const QString& text)
{
    shown_.push_back({kind, text.toStdString()});
    // Other kinds are recorded but take no answer; false is returned without touching the queue.
    if (kind != MessageKind::Question && kind != MessageKind::ServerQuestion)
        return false;
    // With the queue empty, the question fails the test and gets No, so the window goes on rather
    // than waiting.
    if (answers_.empty()) {
        ADD_FAILURE() << "no scripted answer for " << kindName(kind) << " \""
                      << text.toStdString() << "\"; answering No";
        return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

bool UnexpectedMessages::show(MessageKind kind, const QString& text)
{
    ADD_FAILURE() << "message box shown with no ui::ScriptedMessages installed: "
                  << kindName(kind) << " \"" << text.toStdString() << '"';
    return false;
}

} // namespace ui
