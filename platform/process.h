#pragma once
// Starting other programs. The programs hand each other a command text
// ("lutrava.exe 12 Hurtownia Zorza sp. z o.o."); here it is cut, split into
// an argument vector the way the receiving programs always split theirs, and
// started without a shell. Everything that really starts a process goes
// through one replaceable backend, so window tests record what would start.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A command text holds at most this many characters; a longer one is cut.
inline constexpr std::size_t kCommandLineLimit = 200;

// The first 200 characters (not bytes) of a command text.
std::string cutCommandLine(std::string_view text);

// Cuts a command text to 200 characters, then splits it into arguments,
// argument 0 being the program name: runs of characters 1-32 separate
// arguments; a double-quoted stretch keeps its blanks and loses its quotes
// (an unclosed one runs to the end), and one that encloses nothing ("") is
// an empty argument in its position, as Windows splits a command line;
// there is no backslash escaping; a character 0 ends the text.
std::vector<std::string> splitCommandLine(std::string_view text);

// One program to start: the executable's absolute path, its whole argument
// vector (argument 0 included) and the folder it starts in.
struct ProcessRequest {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDirectory;
    bool operator==(const ProcessRequest&) const = default;
};

enum class ProgramSearch {
    SuiteThenPath, // the suite's own folder first, then PATH
    PathOnly,      // the system's programs
};

class ProcessBackend {
public:
    virtual ~ProcessBackend() = default;
    // Absolute path of an executable program of that name, or nothing.
    virtual std::optional<std::string> findProgram(std::string_view name, ProgramSearch where) = 0;
    // Starts the program in its own session and does not wait for it; false
    // when it could not be started (missing, not executable, bad folder).
    virtual bool startDetached(const ProcessRequest& request) = 0;
    // Runs the program and waits for it: its exit code, or nothing when it
    // could not be started or was ended by a signal.
    virtual std::optional<int> run(const ProcessRequest& request) = 0;
};

// The backend in use: the system one unless a test installed another.
ProcessBackend& processBackend();

// Installs a backend for the life of this object (tests), then restores the
// previous one.
class ScopedProcessBackend {
public:
    explicit ScopedProcessBackend(ProcessBackend& backend);
    ~ScopedProcessBackend();
    ScopedProcessBackend(const ScopedProcessBackend&) = delete;
    ScopedProcessBackend& operator=(const ScopedProcessBackend&) = delete;

private:
    ProcessBackend* previous_;
};

// What the system backend is built from, usable on their own.

// The folder of the running executable (where the suite's programs lie).
std::string suiteFolder();

// An executable regular file called `name`, looked up in `suiteFolder` first
// (skipped when empty) and then in the absolute entries of `pathVariable`.
// Empty and relative PATH entries would mean the current directory, which may
// be a shared server folder, so they are ignored; so is a name holding "/".
std::optional<std::string> findExecutable(std::string_view name, std::string_view suiteFolder,
                                          std::string_view pathVariable);

// Starts the request detached (double fork, new session, no zombie left,
// execve with the argument vector, never a shell). True once the program's
// image is running; false when the folder or the program failed.
bool startDetachedProcess(const ProcessRequest& request);

// Runs the request as a child and waits for it (see ProcessBackend::run).
std::optional<int> runProcess(const ProcessRequest& request);

} // namespace platform
