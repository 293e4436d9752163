/*
 * Turns the programs' backslash names into Linux paths, walking each name component by component
 * from the root or the start folder and matching existing components without regard to case. The
 * start folder is remembered once under a mutex, so later moves of the current directory leave
 * relative names where they were. The other functions resolve their names this way before calling
 * stat, lstat, opendir, chdir or unlink.
 */
#include "platform/paths.h"

#include "platform/io_error.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unicode/unistr.h>
#include <vector>

namespace platform {
namespace {

std::string fold(const std::string& s)
{
    std::string out;
    // ICU case folding, so names that differ only in letter case, non-ASCII letters included,
    // compare equal.
    icu::UnicodeString::fromUTF8(s).foldCase().toUTF8String(out);
    return out;
}

// The entry of `dir` whose name matches `component` without regard to case.
std::string matchComponent(const std::string& dir, const std::string& component)
{
    std::string exact = (dir == "/" ? "/" : dir + "/") + component;
    struct stat st {};
    // An entry of the exact name wins even when others match by case; lstat counts a dangling
    // symbolic link as existing.
    if (::lstat(exact.c_str(), &st) == 0)
        return component;
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return component;
    std::vector<std::string> hits;
    const std::string want = fold(component);
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != ".." && fold(n) == want)
            hits.push_back(n);
    }
    ::closedir(d);
    if (hits.empty())
        return component;
    // Several entries can fold alike (say "Dane" and "DANE"); sorting takes the byte-wise
    // smallest, "DANE", whatever readdir's order.
    std::sort(hits.begin(), hits.end());
    return hits.front();
}

std::mutex startFolderLock;
std::optional<std::string> rememberedStartFolder;

} // namespace

std::string currentDir()
{
    std::vector<char> buf(4096);
    // ERANGE means the buffer is too small: it doubles from 4096 bytes until the path fits, and
    // any other failure is thrown.
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE)
            throwIoError(errno);
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

std::string startFolder()
{
    {
        std::lock_guard lock(startFolderLock);
        if (rememberedStartFolder)
            return *rememberedStartFolder;
    }
    return currentDir();
}

void rememberStartFolder()
{
    std::optional<std::string> folder;
    try {
        folder = currentDir();
    } catch (const IoError&) {
        // A current directory already gone: nothing to remember; the
        // start's own use of it fails as it would have.
    }
    std::lock_guard lock(startFolderLock);
    // A failed read stores nothing, which drops any folder remembered before, so startFolder falls
    // back to the current directory.
    rememberedStartFolder = std::move(folder);
}

void forgetStartFolder()
{
    std::lock_guard lock(startFolderLock);
    rememberedStartFolder.reset();
}

std::string resolvePath(std::string_view name)
{
    std::string text(name);
    std::replace(text.begin(), text.end(), '\\', '/');
    std::string path;
    if (text.empty() || text.front() != '/')
        path = startFolder();
    else
        path = "/";
    std::size_t i = 0;
    // "<=" lets the last component be handled: for "a/b", i goes 0, 2, then 4 past the end.
    while (i <= text.size()) {
        std::size_t j = text.find('/', i);
        if (j == std::string::npos)
            j = text.size();
        std::string comp = text.substr(i, j - i);
        i = j + 1;
        if (comp.empty() || comp == ".")
            continue;
        if (comp == "..") {
            auto slash = path.find_last_of('/');
            // ".." drops the last component as text, without following links, and stops at the
            // root: "/a/.." gives "/".
            path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
            continue;
        }
        // Each component is matched in the folder as already spelled on disk, so later components
        // search the right folder.
        comp = matchComponent(path, comp);
        path = (path == "/" ? "/" : path + "/") + comp;
    }
    return path;
}

bool fileExists(std::string_view name)
{
    struct stat st {};
    return ::stat(resolvePath(name).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool entryExists(std::string_view name)
{
    struct stat st {};
    // lstat: a symbolic link counts even when its target is missing.
    return ::lstat(resolvePath(name).c_str(), &st) == 0;
}

std::vector<std::string> namesInFolder(std::string_view folder)
{
    const std::string path = resolvePath(folder);
    std::vector<std::string> names;
    DIR* d = ::opendir(path.c_str());
    if (!d) {
        if (errno == ENOENT)
            return names;
        throwIoError(errno, path);
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n(e->d_name);
        if (n != "." && n != "..")
            names.emplace_back(n);
    }
    ::closedir(d);
    return names;
}

bool directoryExists(std::string_view name)
{
    struct stat st {};
    return ::stat(resolvePath(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool sameDirectory(std::string_view a, std::string_view b)
{
    struct stat sa {}, sb {};
    return ::stat(resolvePath(a).c_str(), &sa) == 0 && ::stat(resolvePath(b).c_str(), &sb) == 0
           && S_ISDIR(sa.st_mode) && S_ISDIR(sb.st_mode) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void setCurrentDir(std::string_view name)
{
    std::string p = resolvePath(name);
    if (::chdir(p.c_str()) != 0) {
        int err = errno;
        // Both a missing entry and a non-folder component read "Path not found" here.
        throw IoError(err == ENOENT || err == ENOTDIR ? "Path not found" : ioErrorText(err));
    }
}

void removeFile(std::string_view name)
{
    std::string p = resolvePath(name);
    if (::unlink(p.c_str()) != 0)
        throwIoError(errno, p);
}

void removeFileQuietly(std::string_view name)
{
    ::unlink(resolvePath(name).c_str());
}

} // namespace platform
