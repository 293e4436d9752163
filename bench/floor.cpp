/*
 * Measures the plain file I/O an operation cannot avoid, using bare POSIX calls: a sequential read
 * and write, a rewrite into a scratch file and a new version that is flushed and renamed into
 * place, and a flushed copy. Every function opens its files through Fd and moves bytes through the
 * one 1 MiB buffer that bufor() returns. The buffer's contents are never looked at, so a write
 * sends whatever the last read left there.
 */
#include "bench/floor.h"

#include "platform/block_buffer.h"
#include "platform/io_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace bench {

namespace {

constexpr std::size_t BLOK = 1u << 20;

// Holds one descriptor for its scope; a failed open is passed to platform::throwIoError with the
// file name, and the mode 0644 matters only when the flags include O_CREAT.
struct Fd {
    int fd;
    Fd(const std::string& name, int flags) : fd(::open(name.c_str(), flags | O_CLOEXEC, 0644))
    {
        if (fd < 0)
            platform::throwIoError(errno, name);
    }
    ~Fd() { ::close(fd); }
};

// Blocks are read and written at page boundaries of the files, at the
// buffer's page boundary (platform/block_buffer.h).
platform::BlockBuffer& bufor()
{
    // Built on first use and shared by every call; each read lands at its start and overwrites the
    // previous block.
    static platform::BlockBuffer b(BLOK);
    return b;
}

} // namespace

std::uint64_t sizeOf(const std::string& linux_path)
{
    struct stat st {};
    if (::stat(linux_path.c_str(), &st) != 0)
        platform::throwIoError(errno, linux_path);
    return static_cast<std::uint64_t>(st.st_size);
}

void floorReadWrite(const std::string& file, std::uint64_t read_bytes, const std::string& scratch,
                    std::uint64_t write_bytes)
{
    // Zero means the whole file, its size taken at this moment.
    if (read_bytes == 0)
        read_bytes = sizeOf(file);
    {
        Fd in(file, O_RDONLY);
        std::uint64_t zostalo = read_bytes;
        while (zostalo > 0) {
            ssize_t n = ::read(in.fd, bufor().charsAt(0), std::min<std::uint64_t>(BLOK, zostalo));
            // An end of file before read_bytes are read is reported as EIO, as is a zero-byte
            // write below.
            if (n <= 0)
                platform::throwIoError(n < 0 ? errno : EIO, file);
            zostalo -= static_cast<std::uint64_t>(n);
        }
    }
    // With no scratch file only the read is timed.
    if (scratch.empty())
        return;
    // Emptied by an open of its own, as the programs create their files:
    // ext4 flushes a file at the close of the descriptor that truncated it
    // (its replace-by-truncate safeguard), which the programs never pay.
    { Fd pusty(scratch, O_WRONLY | O_CREAT | O_TRUNC); }
    Fd out(scratch, O_WRONLY);
    std::uint64_t zostalo = write_bytes;
    // A short write counts only the bytes it took, and the next call sends from the buffer's start
    // again; the bytes' values do not matter here.
    while (zostalo > 0) {
        ssize_t n = ::write(out.fd, bufor().charsAt(0), std::min<std::uint64_t>(BLOK, zostalo));
        if (n <= 0)
            platform::throwIoError(n < 0 ? errno : EIO, scratch);
        zostalo -= static_cast<std::uint64_t>(n);
    }
}

void floorSafeRewrite(const std::string& file, const std::string& scratch, const std::string& replaced)
{
    const std::string nowa = replaced + ".new";
    Fd in(file, O_RDONLY);
    // Opened without O_TRUNC, so its old blocks are overwritten in place; the ftruncate after the
    // loop drops any tail beyond the new length.
    Fd kopia(scratch, O_WRONLY | O_CREAT);
    Fd out(nowa, O_WRONLY | O_CREAT | O_TRUNC);
    std::uint64_t razem = 0, niewyslane = 0;
    for (;;) {
        ssize_t n = ::read(in.fd, bufor().charsAt(0), BLOK);
        if (n < 0)
            platform::throwIoError(errno, file);
        if (n == 0)
            break;
        // Both files get each block at the same offset; a short pwrite counts as a failure, and
        // either one is reported under the scratch name.
        for (const Fd* f : {&kopia, &out})
            if (::pwrite(f->fd, bufor().charsAt(0), static_cast<std::size_t>(n), static_cast<off_t>(razem)) != n)
                platform::throwIoError(errno, scratch);
        razem += static_cast<std::uint64_t>(n);
        niewyslane += static_cast<std::uint64_t>(n);
        // Starts writeback of the whole new file (length 0 reaches its end) without waiting; with
        // full 1 MiB reads, a 20 MiB file starts it after blocks 8 and 16.
        if (niewyslane >= (8u << 20)) {
            niewyslane = 0;
            ::sync_file_range(out.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        }
    }
    // Only the new version is fsynced; the scratch copy is left in the cache. Either failure is
    // reported under the new version's name.
    if (::ftruncate(kopia.fd, static_cast<off_t>(razem)) != 0 || ::fsync(out.fd) != 0)
        platform::throwIoError(errno, nowa);
    // Reached only after the fsync succeeded; until then `replaced` keeps its old contents.
    if (::rename(nowa.c_str(), replaced.c_str()) != 0)
        platform::throwIoError(errno, replaced);
}

void copyDurably(const std::string& from, const std::string& to)
{
    Fd in(from, O_RDONLY);
    Fd out(to, O_WRONLY | O_CREAT | O_TRUNC);
    for (;;) {
        ssize_t n = ::read(in.fd, bufor().charsAt(0), BLOK);
        if (n < 0)
            platform::throwIoError(errno, from);
        if (n == 0)
            break;
        // Loops over short writes, each call resuming at the byte where the last one stopped.
        for (ssize_t zapisane = 0; zapisane < n;) {
            ssize_t w = ::write(out.fd, bufor().charsAt(0) + zapisane, static_cast<std::size_t>(n - zapisane));
            if (w <= 0)
                platform::throwIoError(w < 0 ? errno : EIO, to);
            zapisane += w;
        }
    }
    // An empty `from` still leaves an empty, flushed `to`.
    if (::fsync(out.fd) != 0)
        platform::throwIoError(errno, to);
}

} // namespace bench
