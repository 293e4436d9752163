#pragma once
// Every message box of the suite goes through one interface, so window tests
// can replace the real boxes with a scripted implementation.
//
//   if (ui::messages().question("Koniec pracy ?")) ...
//
// Texts are shown as plain text, never rich text (they may come from data);
// a CR in a text is a line break.
#include "ui/install.h"

#include <QString>

namespace ui {

enum class MessageKind {
    Information,    // "Informacja", OK
    Question,       // "Pytanie", Yes/No ("Tak"/"Nie")
    ServerQuestion, // "Informacja", Yes/No: the start-up server probe
    Error,          // the application's error box: the run-time's text
    MailFailure,    // "Error", error icon
};

// Name of a kind, for test output ("Information", "Question", ...).
const char* kindName(MessageKind kind);

class Messages {
public:
    virtual ~Messages() = default;

    void information(const QString& text) { show(MessageKind::Information, text); }
    bool question(const QString& text) { return show(MessageKind::Question, text); }
    bool serverQuestion(const QString& text) { return show(MessageKind::ServerQuestion, text); }
    void error(const QString& text) { show(MessageKind::Error, text); }
    void mailFailure(const QString& text) { show(MessageKind::MailFailure, text); }

    // Shows one box and waits for it; true when the user answered Yes
    // (always false for the boxes with only OK).
    virtual bool show(MessageKind kind, const QString& text) = 0;
};

// The real boxes, on QMessageBox, modal to the active window.
class QtMessages : public Messages {
public:
    bool show(MessageKind kind, const QString& text) override;
};

// The text as a box shows it: CR LF, and a lone CR, become line breaks.
QString messageBoxText(const QString& text);

// Caption of a kind; the error box carries the application's name.
QString messageCaption(MessageKind kind);

// The implementation in use: QtMessages unless one is installed.
Messages& messages();

// Installs `replacement` for its lifetime, restoring the previous one after.
using InstallMessages = Install<Messages>;

// Runs `step`; a `Refusal` it throws (a typed text the action cannot take)
// is told in an "Informacja" box with its text. True when the step ran through.
template <class Refusal, class Step>
bool informingOf(Step&& step)
{
    try {
        step();
        return true;
    } catch (const Refusal& e) {
        messages().information(QString::fromStdString(e.what()));
        return false;
    }
}

} // namespace ui
