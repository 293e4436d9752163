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

// A start that cannot happen is silent, so a vanished current directory
// means no start rather than an error box.
std::optional<std::string> currentFolder()
{
    try {
        return currentDir();
    } catch (const IoError&) {
        return std::nullopt;
    }
}

} // namespace

bool startProgram(std::string_view commandText, std::string_view workingDirectory)
{
    auto words = splitCommandLine(commandText);
    if (words.empty())
        return false;

    std::string folder(workingDirectory);
    if (folder.empty()) {
        auto current = currentFolder();
        if (!current)
            return false;
        folder = *current;
    }

    std::string name = words.front();
    std::string lower = lowerAscii(name);
    if (name.find_first_of("/\\") != std::string::npos)
        return false;

    ProcessRequest request;
    request.workingDirectory = folder;
    if (lower == "notepad.exe") {
        auto editor = firstInstalled(kTextEditors);
        if (!editor)
            return false;
        request.program = *editor;
        request.arguments.push_back(*editor);
        for (std::size_t i = 1; i < words.size(); ++i)
            request.arguments.push_back(words[i].front() == '/' ? words[i] : folder + "/" + words[i]);
    } else if (lower == "calc.exe") {
        auto calculator = firstInstalled(kCalculators);
        if (!calculator)
            return false;
        request.program = *calculator;
        request.arguments.push_back(*calculator);
    } else {
        std::string stem = name;
        if (lower.ends_with(".exe")) {
            stem.resize(stem.size() - 4);
            lower.resize(lower.size() - 4);
        }
        if (stem.empty())
            return false;
        auto program = processBackend().findProgram(stem, ProgramSearch::SuiteThenPath);
        if (!program && lower != stem)
            program = processBackend().findProgram(lower, ProgramSearch::SuiteThenPath);
        if (!program)
            return false;
        const bool refusesOptions = std::find(kSingleArgumentPrograms.begin(), kSingleArgumentPrograms.end(),
                                              lower) != kSingleArgumentPrograms.end();
        request.program = *program;
        request.arguments.push_back(*program);
        for (std::size_t i = 1; i < words.size(); ++i)
            if (!refusesOptions || !looksLikeOption(words[i]))
                request.arguments.push_back(words[i]);
    }
    return processBackend().startDetached(request);
}

bool openDocument(std::string_view target, std::string_view workingDirectory)
{
    if (target.empty() || looksLikeOption(target))
        return false;
    auto folder = workingDirectory.empty() ? currentFolder() : std::optional<std::string>(workingDirectory);
    auto opener = processBackend().findProgram("xdg-open", ProgramSearch::PathOnly);
    if (!folder || !opener)
        return false;
    return processBackend().startDetached({*opener, {*opener, std::string(target)}, *folder});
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
    if (!recipient.empty() && !looksLikeOption(recipient))
        arguments.insert(arguments.end(), {"--to", std::string(recipient)});
    auto exitCode = processBackend().run({*mailer, std::move(arguments), *folder});
    return exitCode && *exitCode == 0;
}

} // namespace platform
