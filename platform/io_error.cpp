/*
 * Turns errno values into the run-time's error texts and throws them as IoError, telling a missing
 * file from a missing folder.
 */
#include "platform/io_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform {

std::string ioErrorText(int err)
{
    switch (err) {
    case ENOENT: return "File not found";
    case ENOTDIR: return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
    case EAGAIN: return "File access denied";
    case EMFILE:
    case ENFILE: return "Too many open files";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "Disk full";
    case ENAMETOOLONG:
    case EINVAL: return "Invalid filename";
    // Any errno not listed keeps its number in the text, as "I/O error 5".
    default: return "I/O error " + std::to_string(err);
    }
}

void throwIoError(int err, const std::string& path)
{
    if (err == ENOENT && !path.empty()) {
        auto slash = path.find_last_of('/');
        // The folder is everything before the last slash: "a/b/c" gives "a/b", "/c" gives "/", and
        // a bare "c" gives ".".
        std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
        struct stat st {};
        if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            throw IoError("Path not found");
    }
    throw IoError(ioErrorText(err));
}

} // namespace platform
