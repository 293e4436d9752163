#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

std::string cutCommandLine(std::string_view text)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes of UTF-8 (10xxxxxx) belong to the character before.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (characters == kCommandLineLimit)
            return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

std::vector<std::string> splitCommandLine(std::string_view commandText)
{
    std::string cut = cutCommandLine(commandText);
    std::string_view text = cut;
    // The receiving programs see a C string: a character 0 ends it.
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    auto separator = [](char c) { return static_cast<unsigned char>(c) <= ' '; };

    std::vector<std::string> arguments;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && separator(text[i]))
            ++i;
        if (i >= text.size())
            return arguments;

        // Whatever begins here is an argument, also when its quotes enclose
        // nothing: a name line left empty keeps its place, and the texts
        // after it are not read as it.
        std::string argument;
        while (i < text.size() && !separator(text[i])) {
            if (text[i] == '"') {
                ++i;
                while (i < text.size() && text[i] != '"')
                    argument += text[i++];
                if (i < text.size())
                    ++i; // the closing quote
            } else {
                argument += text[i++];
            }
        }
        arguments.push_back(std::move(argument));
    }
}

namespace {

bool isExecutableFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string pathVariable()
{
    const char* path = std::getenv("PATH");
    return path ? std::string(path) : std::string("/usr/local/bin:/usr/bin:/bin");
}

class SystemProcessBackend final : public ProcessBackend {
public:
    std::optional<std::string> findProgram(std::string_view name, ProgramSearch where) override
    {
        return findExecutable(name, where == ProgramSearch::SuiteThenPath ? suiteFolder() : std::string(),
                              pathVariable());
    }
    bool startDetached(const ProcessRequest& request) override { return startDetachedProcess(request); }
    std::optional<int> run(const ProcessRequest& request) override { return runProcess(request); }
};

SystemProcessBackend systemBackend;
ProcessBackend* currentBackend = &systemBackend;

// Everything the child needs, prepared before fork: after fork only
// async-signal-safe calls are made.
struct PreparedExec {
    explicit PreparedExec(const ProcessRequest& request)
        : request_(request)
    {
        for (const auto& a : request_.arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        if (argv.empty())
            argv.push_back(const_cast<char*>(request_.program.c_str()));
        argv.push_back(nullptr);
    }
    const char* program() const { return request_.program.c_str(); }
    const char* folder() const { return request_.workingDirectory.c_str(); }

    const ProcessRequest& request_;
    std::vector<char*> argv;
};

// Reports errno to the parent through the pipe and ends the child.
[[noreturn]] void failChild(int reportFd)
{
    int error = errno;
    ssize_t written = ::write(reportFd, &error, sizeof error);
    (void)written;
    ::_exit(127);
}

// In the child that becomes the program: clean signal state, the folder,
// every inherited descriptor but the standard three closed on exec, then the
// program itself.
[[noreturn]] void execChild(const PreparedExec& exec, int reportFd)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &dfl, nullptr);
    if (!exec.request_.workingDirectory.empty() && ::chdir(exec.folder()) != 0)
        failChild(reportFd);
    (void)::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC); // an old kernel: descriptors stay as they are
    ::execve(exec.program(), exec.argv.data(), environ);
    failChild(reportFd);
}

struct ReportPipe {
    ReportPipe()
    {
        if (::pipe2(fds, O_CLOEXEC) != 0)
            fds[0] = fds[1] = -1;
    }
    ~ReportPipe()
    {
        closeWrite();
        if (fds[0] >= 0)
            ::close(fds[0]);
    }
    bool ok() const { return fds[0] >= 0; }
    void closeWrite()
    {
        if (fds[1] >= 0)
            ::close(fds[1]);
        fds[1] = -1;
    }
    // True when the child reached its program (the pipe closed on exec
    // without a report).
    bool execSucceeded()
    {
        int error = 0;
        ssize_t n;
        do
            n = ::read(fds[0], &error, sizeof error);
        while (n < 0 && errno == EINTR);
        return n == 0;
    }
    int fds[2];
};

pid_t waitFor(pid_t pid, int& status)
{
    pid_t r;
    do
        r = ::waitpid(pid, &status, 0);
    while (r < 0 && errno == EINTR);
    return r;
}

} // namespace

ProcessBackend& processBackend()
{
    return *currentBackend;
}

ScopedProcessBackend::ScopedProcessBackend(ProcessBackend& backend)
    : previous_(currentBackend)
{
    currentBackend = &backend;
}

ScopedProcessBackend::~ScopedProcessBackend()
{
    currentBackend = previous_;
}

std::string suiteFolder()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return exe.parent_path().string();
}

std::optional<std::string> findExecutable(std::string_view name, std::string_view suiteFolder,
                                          std::string_view pathVariable)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
        return std::nullopt;
    auto inFolder = [&](std::string_view folder) -> std::optional<std::string> {
        if (folder.empty() || folder.front() != '/')
            return std::nullopt;
        std::string candidate(folder);
        if (candidate.back() != '/')
            candidate += '/';
        candidate += name;
        if (isExecutableFile(candidate))
            return candidate;
        return std::nullopt;
    };
    if (auto found = inFolder(suiteFolder))
        return found;
    std::size_t start = 0;
    while (start <= pathVariable.size()) {
        std::size_t end = pathVariable.find(':', start);
        if (end == std::string_view::npos)
            end = pathVariable.size();
        if (auto found = inFolder(pathVariable.substr(start, end - start)))
            return found;
        start = end + 1;
    }
    return std::nullopt;
}

bool startDetachedProcess(const ProcessRequest& request)
{
    PreparedExec exec(request);
    ReportPipe report;
    if (!report.ok())
        return false;

    pid_t middle = ::fork();
    if (middle < 0)
        return false;
    if (middle == 0) {
        // The middle child leaves the session and ends at once, so the
        // program is adopted by init and never becomes our zombie.
        if (::setsid() < 0)
            failChild(report.fds[1]);
        pid_t program = ::fork();
        if (program < 0)
            failChild(report.fds[1]);
        if (program > 0)
            ::_exit(0);
        execChild(exec, report.fds[1]);
    }
    report.closeWrite();
    int status = 0;
    waitFor(middle, status);
    return report.execSucceeded();
}

std::optional<int> runProcess(const ProcessRequest& request)
{
    PreparedExec exec(request);
    ReportPipe report;
    if (!report.ok())
        return std::nullopt;

    pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0)
        execChild(exec, report.fds[1]);
    report.closeWrite();
    bool started = report.execSucceeded();
    int status = 0;
    if (waitFor(child, status) < 0 || !started || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace platform
