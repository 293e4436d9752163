/*
 * Implements the message boxes behind the Messages interface. Helpers pick each kind's icon,
 * caption and whether it asks Yes/No. QtMessages::show builds a modal QMessageBox from them.
 * messages() returns an installed replacement when there is one, otherwise a single static
 * QtMessages.
 */
#include "ui/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

bool asksYesNo(MessageKind kind)
{
    return kind == MessageKind::Question || kind == MessageKind::ServerQuestion;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Question:
    case MessageKind::ServerQuestion: return QMessageBox::Question;
    case MessageKind::Error:
    case MessageKind::MailFailure: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

const char* kindName(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return "Information";
    case MessageKind::Question: return "Question";
    case MessageKind::ServerQuestion: return "ServerQuestion";
    case MessageKind::Error: return "Error";
    case MessageKind::MailFailure: return "MailFailure";
    }
    return "?";
}

QString messageBoxText(const QString& text)
{
    QString shown = text;
    // CR LF is replaced before a lone CR; in the other order each CR LF would become two line
    // breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    return shown;
}

QString messageCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
    case MessageKind::ServerQuestion: return QStringLiteral("Informacja");
    case MessageKind::Question: return QStringLiteral("Pytanie");
    case MessageKind::Error: return QCoreApplication::applicationName();
    case MessageKind::MailFailure: return QStringLiteral("Error");
    }
    return {};
}

bool QtMessages::show(MessageKind kind, const QString& text)
{
    QMessageBox box(iconOf(kind), messageCaption(kind), messageBoxText(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Every kind except Question and ServerQuestion gets only an OK button, so show returns false
    // for it whatever the user does.
    if (!asksYesNo(kind)) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return false;
    }
    QPushButton* yes = box.addButton(QStringLiteral("Tak"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Nie"), QMessageBox::NoRole);
    // Yes answers Enter and No answers Escape, so dismissing the box with Escape counts as No and
    // show returns false.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

Messages& messages()
{
    // Created on first use and returned whenever InstallMessages::current() gives null, that is,
    // while no replacement is installed.
    static QtMessages real;
    Messages* installed = InstallMessages::current();
    return installed ? *installed : real;
}

} // namespace ui
