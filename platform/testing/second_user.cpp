/*
 * Runs a function in a forked child that takes on another user and group set, and carries its
 * string result back through a pipe. The parent reads until the child's end of the pipe closes,
 * then reaps the child. outcome turns a thrown exception into its message, so code in the child
 * can report an error as a string.
 */
#include "platform/testing/second_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

namespace testing_support {

std::optional<std::string> asSecondUser(const std::function<std::string()>& fn, std::vector<gid_t> groups, uid_t uid,
                                        gid_t gid)
{
    // Changing groups and ids needs root, so any other caller gets std::nullopt and the test can
    // skip.
    if (::geteuid() != 0)
        return std::nullopt;
    int p[2];
    if (::pipe(p) != 0)
        return "exception: pipe";
    const pid_t child = ::fork();
    if (child < 0)
        return "exception: fork";
    if (child == 0) {
        ::close(p[0]);
        std::string out;
        // The groups and gid are set before setuid, because once the uid is no longer root the
        // process can no longer change them.
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            out = "exception: cannot switch user";
        } else {
            try {
                out = fn();
            } catch (const std::exception& e) {
                out = std::string("exception: ") + e.what();
            }
        }
        const char* b = out.data();
        std::size_t n = out.size();
        // write may send only part of the buffer, so it is repeated until everything is sent or a
        // write fails.
        while (n > 0) {
            ssize_t w = ::write(p[1], b, n);
            if (w <= 0)
                break;
            b += w;
            n -= static_cast<std::size_t>(w);
        }
        ::_exit(0);
    }
    ::close(p[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    // read returns 0 only when every write end is closed, which is why the parent closed its own
    // copy of p[1] first.
    while ((n = ::read(p[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<std::size_t>(n));
    ::close(p[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status, and any text it wrote before that is dropped.
    if (!WIFEXITED(status))
        return "exception: child died";
    return out;
}

std::string outcome(const std::function<void()>& action)
{
    try {
        action();
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

} // namespace testing_support
