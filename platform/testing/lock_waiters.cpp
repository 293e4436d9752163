/*
 * Lets a test wait until another thread's lock request is blocked: the file's inode is looked up
 * in the kernel's lock table, and a polling loop with a deadline repeats such a check.
 */
#include "platform/testing/lock_waiters.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace testing_support {

bool lockAwaited(const std::string& path)
{
    struct stat st {};
    // A file that cannot be stat'ed has no inode to look for, so it counts as having no waiter.
    if (::stat(path.c_str(), &st) != 0)
        return false;
    // A blocked request: "N: -> OFDLCK ADVISORY WRITE -1 MAJ:MIN:INODE 0 EOF".
    const std::string inode = ":" + std::to_string(st.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos)
            return true;
    return false;
}

bool waitUntil(const std::function<bool()>& ready)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!ready()) {
        // steady_clock is used so that a change to the wall clock cannot stretch or cut the
        // one-minute limit.
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace testing_support
