/*
 * Tells the user about a program start that did not happen. startFailureText builds the box text
 * from a platform::StartResult, and reportStart shows it through messages() only when that text is
 * non-empty. launch and openDocument hand their platform call's result straight to reportStart.
 */
#include "ui/launch.h"

#include "ui/messages.h"

#include <QStringList>

namespace ui {

QString startFailureText(const platform::StartResult& result)
{
    using Outcome = platform::StartResult::Outcome;
    const QString program = QString::fromStdString(result.program);
    // An empty program name means nothing was meant to start, so no text is made whatever the
    // outcome, and reportStart shows no box.
    if (result.outcome == Outcome::Started || program.isEmpty())
        return {};
    if (result.outcome == Outcome::ArgumentRefused)
        return QString::fromUtf8("Nie uruchomiono programu %1: tekst \"%2\" zaczyna się od znaku \"-\", "
                                 "więc program wziąłby go za swoją opcję.")
            .arg(program, QString::fromStdString(result.argument));
    QString text = QString::fromUtf8("Nie można uruchomić programu %1.").arg(program);
    if (!result.lookedFor.empty()) {
        QStringList names;
        for (const std::string& name : result.lookedFor)
            names << QString::fromStdString(name);
        // The CR becomes a line break in the box. For example, lookedFor {"a","b"} is listed as
        // "a, b".
        text += QString::fromUtf8("\rNie zainstalowano żadnego z programów: %1.").arg(names.join(", "));
    }
    return text;
}

void reportStart(const platform::StartResult& result)
{
    const QString text = startFailureText(result);
    if (!text.isEmpty())
        messages().information(text);
}

void launch(std::string_view commandText, std::string_view workingDirectory)
{
    reportStart(platform::startProgram(commandText, workingDirectory));
}

void openDocument(std::string_view target, std::string_view workingDirectory)
{
    reportStart(platform::openDocument(target, workingDirectory));
}

} // namespace ui
