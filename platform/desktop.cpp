#include "platform/desktop.h"

#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace platform {

namespace {

// Graphical editors and calculators, most common desktops first. $VISUAL and
// $EDITOR are not used: they usually name terminal editors, and the programs
// run without a terminal.
constexpr std::array<std::string_view, 11> kTextEditors{
    "gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed",
    "pluma", "featherpad", "leafpad", "geany", "xedit"};
constexpr std::array<std::string_view, 7> kCalculators{
    "gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "speedcrunch", "xcalc"};

// Programs whose one argument is an address or a file name: a text typed by
// the user there must not become an option. Every other program (the suite's
// own and the siblings) reads its arguments by fixed position, and dropping
// one would shift the rest into the wrong places.
constexpr std::array<std::string_view, 1> kSingleArgumentPrograms{"meldar"};

std::string lowerAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c); });
    return lower;
}

bool looksLikeOption(std::string_view argument)
{
    return !argument.empty() && argument.front() == '-';
}

std::optional<std::string> firstInstalled(std::span<const std::string_view> names)
{
    for (auto name : names)
        if (auto path = processBackend().findProgram(name, ProgramSearch::PathOnly))
            return path;
    return std::nullopt;
}

// The start folder: the programs' tree, wherever a file dialog has left
// the process's current directory.
std::optional<std::string> currentFolder()
{
    try {
        return startFolder();
    } catch (const IoError&) {
        return std::nullopt;
    }
}

StartResult notStarted(std::string program, std::span<const std::string_view> lookedFor = {})
{
    StartResult result{StartResult::Outcome::NotStarted, std::move(program), {}, {}};
    result.lookedFor.assign(lookedFor.begin(), lookedFor.end());
    return result;
}

StartResult refused(std::string program, std::string argument)
{
    return {StartResult::Outcome::ArgumentRefused, std::move(program), {}, std::move(argument)};
}

StartResult started(const ProcessRequest& request, std::string program)
{
    if (processBackend().startDetached(request))
        return {};
    return notStarted(std::move(program));
}

} // namespace

StartResult startProgram(std::string_view commandText, std::string_view workingDirectory)
{
    auto words = splitCommandLine(commandText);
    if (words.empty())
        return notStarted({});

    std::string name = words.front();
    const std::string lowerName = lowerAscii(name);
    std::string lower = lowerName;
    if (lower.ends_with(".exe"))
        lower.resize(lower.size() - 4);
    if (name.find_first_of("/\\") != std::string::npos || lower.empty())
        return notStarted(name);

    std::string folder(workingDirectory);
    if (folder.empty()) {
        auto current = currentFolder();
        if (!current)
            return notStarted(lower);
        folder = *current;
    }

    ProcessRequest request;
    request.workingDirectory = folder;
    if (lowerName == "notepad.exe") {
        auto editor = firstInstalled(kTextEditors);
        if (!editor)
            return notStarted(lower, kTextEditors);
        request.program = *editor;
        request.arguments.push_back(*editor);
        for (std::size_t i = 1; i < words.size(); ++i)
            request.arguments.push_back(words[i].starts_with('/') ? words[i] : folder + "/" + words[i]);
    } else if (lowerName == "calc.exe") {
        auto calculator = firstInstalled(kCalculators);
        if (!calculator)
            return notStarted(lower, kCalculators);
        request.program = *calculator;
        request.arguments.push_back(*calculator);
    } else {
        std::string stem = name.substr(0, lower.size());
        const bool refusesOptions = std::find(kSingleArgumentPrograms.begin(), kSingleArgumentPrograms.end(),
                                              lower) != kSingleArgumentPrograms.end();
        if (refusesOptions)
            for (std::size_t i = 1; i < words.size(); ++i)
                if (looksLikeOption(words[i]))
                    return refused(lower, words[i]);
        auto program = processBackend().findProgram(stem, ProgramSearch::SuiteThenPath);
        if (!program && lower != stem)
            program = processBackend().findProgram(lower, ProgramSearch::SuiteThenPath);
        if (!program)
            return notStarted(lower);
        request.program = *program;
        request.arguments = words;
        request.arguments.front() = *program;
    }
    return started(request, lower);
}

StartResult openDocument(std::string_view target, std::string_view workingDirectory)
{
    const std::string opener = "xdg-open";
    if (target.empty())
        return notStarted(opener);
    if (looksLikeOption(target))
        return refused(opener, std::string(target));
    auto folder = workingDirectory.empty() ? currentFolder() : std::optional<std::string>(workingDirectory);
    auto path = processBackend().findProgram(opener, ProgramSearch::PathOnly);
    if (!folder || !path)
        return notStarted(opener);
    return started({*path, {*path, std::string(target)}, *folder}, opener);
}

bool sendMail(std::string_view recipient, std::string_view subject, std::string_view body,
              const std::vector<std::string>& attachments)
{
    auto folder = currentFolder();
    auto mailer = processBackend().findProgram("xdg-email", ProgramSearch::PathOnly);
    if (!folder || !mailer)
        return false;
    // Option values may begin with "-": xdg-email takes the word after an
    // option as its value whatever it holds. The recipient goes through --to
    // too, which xdg-email URL-encodes: given alone, a "mailto:" text would be
    // taken as the whole address, query and all ("?attach=..." would attach
    // any file the user can read).
    std::vector<std::string> arguments{*mailer, "--utf8"};
    if (!subject.empty())
        arguments.insert(arguments.end(), {"--subject", std::string(subject)});
    if (!body.empty())
        arguments.insert(arguments.end(), {"--body", std::string(body)});
    for (const auto& file : attachments)
        arguments.insert(arguments.end(), {"--attach", file});
    if (!recipient.empty())
        arguments.insert(arguments.end(), {"--to", std::string(recipient)});
    auto exitCode = processBackend().run({*mailer, std::move(arguments), *folder});
    return exitCode && *exitCode == 0;
}

} // namespace platform
