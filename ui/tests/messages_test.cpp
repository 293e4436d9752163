/*
 * Tests the message-box layer, where ui::messages() returns whichever Messages object is currently
 * installed. A ScriptedMessages, while in scope, becomes that object: it records each box shown
 * and hands out queued answers in order. The tests check that a guarded button handler reaches the
 * scripted object and that installers nest and restore. They also check how messageBoxText turns
 * carriage returns into line breaks, the caption of each kind, and the real QtMessages box's
 * buttons, icon and plain-text format. Finally, an unanswered question or a box with no script
 * must fail the test.
 */
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/testing/scripted_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using ui::MessageKind;
using ui::ShownMessage;

TEST(Messages, WindowShowsItsMessageThroughTheScriptedInterface)
{
    // Built before the window, so it is already the installed object when the click runs the
    // handler.
    ui::ScriptedMessages boxes;
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Zapisz"), &window);
    // The click below finds the button by this object name, not through the pointer.
    button->setObjectName(QStringLiteral("Button5"));
    bool saved = false;
    ui::connectGuarded(button, &QPushButton::clicked, &window, [&] {
        if (ui::messages().question(QStringLiteral("Zapisać zmiany w danych ?")))
            saved = true;
        ui::messages().information(QStringLiteral("Zapisano"));
    });
    window.show();

    // The answer is queued before the click, because the handler's question uses it up within
    // click() itself.
    boxes.answer(true);
    window.findChild<QPushButton*>(QStringLiteral("Button5"))->click();

    EXPECT_TRUE(saved);
    // The record proves both order and kind: the question first, then the information, each with
    // its exact text.
    EXPECT_EQ(boxes.shown(), (std::vector<ShownMessage>{
                                 {MessageKind::Question, "Zapisać zmiany w danych ?"},
                                 {MessageKind::Information, "Zapisano"}}));
}

TEST(Messages, ScriptedAnswersComeInOrder)
{
    ui::ScriptedMessages boxes;
    // Answers are used first in, first out across question kinds: false goes to question and true
    // to serverQuestion.
    boxes.answer(false);
    boxes.answer(true);
    EXPECT_FALSE(ui::messages().question(QStringLiteral("a")));
    EXPECT_TRUE(ui::messages().serverQuestion(QStringLiteral("b")));
    // mailFailure asks nothing and uses no answer; texts() picks out the record of one kind.
    ui::messages().mailFailure(QStringLiteral("Error while trying to send email"));
    EXPECT_EQ(boxes.texts(MessageKind::MailFailure),
              std::vector<std::string>{"Error while trying to send email"});
}

TEST(Messages, InstallersNestAndRestore)
{
    ui::Messages* outer = &ui::messages();
    {
        ui::ScriptedMessages first;
        {
            // The innermost live installer wins, and destroying it brings back the one it
            // replaced.
            ui::ScriptedMessages second;
            EXPECT_EQ(&ui::messages(), &second);
        }
        EXPECT_EQ(&ui::messages(), &first);
    }
    EXPECT_EQ(&ui::messages(), outer);
}

TEST(Messages, CarriageReturnsBecomeLineBreaks)
{
    // A lone, doubled or trailing \r becomes \n, and a \r\n pair collapses to one \n. Markup
    // passes through untouched. Example: "a\r\rb\r" gives "a\n\nb\n".
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"jeden", "jeden"},
        {"jeden\rdwa", "jeden\ndwa"},
        {"jeden\r\ndwa", "jeden\ndwa"},
        {"jeden\ndwa", "jeden\ndwa"},
        {"a\r\rb\r", "a\n\nb\n"},
        {"<b>nie pogrubione</b>", "<b>nie pogrubione</b>"},
    };
    // The given text is streamed into the failure message so a failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(ui::messageBoxText(QString::fromUtf8(c.given)).toStdString(), c.shown) << c.given;
}

TEST(Messages, Captions)
{
    // Error boxes take the application name as caption, so it is set to a known value first;
    // ServerQuestion shares the Information caption.
    QCoreApplication::setApplicationName(QStringLiteral("sembrol"));
    EXPECT_EQ(ui::messageCaption(MessageKind::Information), QStringLiteral("Informacja"));
    EXPECT_EQ(ui::messageCaption(MessageKind::Question), QStringLiteral("Pytanie"));
    EXPECT_EQ(ui::messageCaption(MessageKind::ServerQuestion), QStringLiteral("Informacja"));
    EXPECT_EQ(ui::messageCaption(MessageKind::Error), QStringLiteral("sembrol"));
    EXPECT_EQ(ui::messageCaption(MessageKind::MailFailure), QStringLiteral("Error"));
}

// The real box: caption, plain text, Polish Yes/No buttons and the answer.
// The box is inspected and answered from the event loop it runs.
TEST(Messages, RealQuestionBoxHasPolishButtonsAndPlainText)
{
    // click names the button to press by its text; nullptr means pressing the button with
    // AcceptRole.
    const struct {
        MessageKind kind;
        const char* caption;
        const char* click; // nullptr: OK
        bool result;
    } cases[] = {
        {MessageKind::Question, "Pytanie", "Tak", true},
        {MessageKind::Question, "Pytanie", "Nie", false},
        {MessageKind::ServerQuestion, "Informacja", "Tak", true},
        {MessageKind::Information, "Informacja", nullptr, false},
        {MessageKind::MailFailure, "Error", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ui::kindName(c.kind));
        QString caption, text;
        QStringList buttons;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The zero-delay timer fires inside the modal box's own event loop after show() opens it,
        // so the box can be read and closed from there; without this, show() would not return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            caption = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            QAbstractButton* target = nullptr;
            for (QAbstractButton* b : box->buttons()) {
                // Mnemonic ampersands are stripped so "&Tak" compares as "Tak".
                buttons << b->text().remove(u'&');
                if (c.click ? b->text().remove(u'&') == QString::fromUtf8(c.click)
                            : box->buttonRole(b) == QMessageBox::AcceptRole)
                    target = b;
            }
            if (target)
                target->click();
            else
                box->reject();
        });
        ui::QtMessages real;
        // The text holds markup and a bare \r: the box must show it with \n and as plain text,
        // leaving the <i> tags literal.
        EXPECT_EQ(real.show(c.kind, QStringLiteral("<i>x</i>\ry")), c.result);
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(text, QStringLiteral("<i>x</i>\ny"));
        EXPECT_EQ(format, Qt::PlainText);
        if (c.click) {
            EXPECT_EQ(buttons, (QStringList{QStringLiteral("Tak"), QStringLiteral("Nie")}));
            EXPECT_EQ(icon, QMessageBox::Question);
        } else {
            EXPECT_EQ(buttons.size(), 1);
            EXPECT_EQ(icon, c.kind == MessageKind::MailFailure ? QMessageBox::Critical
                                                               : QMessageBox::Information);
        }
    }
}

TEST(Messages, UnansweredQuestionFailsTheTestAndAnswersNo)
{
    ui::ScriptedMessages boxes;
    // The missing answer is reported as a non-fatal failure naming the kind and the text, and
    // question() still returns false.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(ui::messages().question(QStringLiteral("Usunąć ?"))),
                            "no scripted answer for Question \"Usunąć ?\"");
}

TEST(Messages, BoxWithoutScriptFailsTheTest)
{
    ui::UnexpectedMessages unexpected;
    // InstallMessages makes unexpected the current ui::messages() for this scope; it reports any
    // box as a failure.
    ui::InstallMessages install(unexpected);
    EXPECT_NONFATAL_FAILURE(ui::messages().information(QStringLiteral("Brak")),
                            "message box shown with no ui::ScriptedMessages installed");
}
