#include "platform/files.h"

#include "platform/cp1250.h"
#include "platform/io_error.h"
#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace platform {
namespace {

// A refusal that names the file: a planted link, a lock file nobody may take.
// The name is shown as the path it stands for here, with "/" throughout,
// never as the program spelled it ("\DANE\...").
[[noreturn]] void throwNamed(const std::string& text, std::string_view name)
{
    throw IoError(text + ": \"" + resolvePath(name) + "\"");
}

// The permissions and group a file this process creates gets: the usual
// 0666 & ~umask, and read and write for whoever may write the files beside
// it (the write bits of the folder's regular files, and of the folder itself
// for group and others), in their group, so that on a shared tree a file
// one user creates (a list, a counter, the lock) is every user's.
mode_t sharedMode(const std::string& path, gid_t& group)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    struct stat st {};
    group = static_cast<gid_t>(-1);
    if (::stat(folder.c_str(), &st) == 0) {
        mode |= st.st_mode & 0022;
        group = st.st_gid;
    }
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            struct stat f {};
            if (::fstatat(::dirfd(d), e->d_name, &f, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(f.st_mode)
                && std::string_view(e->d_name).find(".tamsel-tmp-") == std::string_view::npos) {
                mode |= f.st_mode & 0066;
                group = f.st_gid;
            }
        }
        ::closedir(d);
    }
    // Readable where writable.
    if (mode & 0020)
        mode |= 0040;
    if (mode & 0002)
        mode |= 0004;
    return mode;
}

// Gives a file just created the folder's sharing (sharedMode). The group
// only where this user belongs to it; a failure leaves the file as created.
void shareNewFile(int fd, const std::string& path)
{
    gid_t group;
    const mode_t mode = sharedMode(path, group);
    if (group != static_cast<gid_t>(-1) && group != ::getegid())
        [[maybe_unused]] int ignored = ::fchown(fd, static_cast<uid_t>(-1), group);
    [[maybe_unused]] int ignored = ::fchmod(fd, mode);
}

// The one way a file of the tree is opened. Without blocking (a FIFO or a
// device in place of a file would hang the program), only a regular file
// (anything else is "File access denied"), and for writing never through a
// symbolic link in the last component (a planted link would make the
// program write somewhere outside the tree). `name` is the caller's name
// of the file, for the refusals that name it.
int openRegular(const std::string& path, int flags, std::string_view name, mode_t mode = 0666)
{
    const bool writing = (flags & (O_WRONLY | O_RDWR)) != 0;
    flags |= O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (writing)
        flags |= O_NOFOLLOW;
    struct stat before {};
    const bool creating = (flags & O_CREAT) != 0 && ::lstat(path.c_str(), &before) != 0 && errno == ENOENT;
    int fd;
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        int err = errno;
        struct stat st {};
        if (err == ELOOP && writing && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            throwNamed("File access denied", name.empty() ? path : name);
        // Opening a folder as a file: the run-time says access denied; so
        // does a FIFO that nobody reads.
        if (err == EISDIR || err == ENXIO || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
            throw IoError("File access denied");
        throwIoError(err, path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw IoError("File access denied");
    }
    int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0)
        ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    if (creating)
        shareNewFile(fd, path);
    return fd;
}

class Fd {
public:
    Fd(const std::string& path, int flags, mode_t mode = 0666, std::string_view name = {})
        : fd_(openRegular(path, flags, name, mode))
    {
    }
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void close()
    {
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR)
            throwIoError(errno);
    }

private:
    int fd_ = -1;
};

// Our temporary files: "<file>.tamsel-tmp-XXXXXX" beside the file they
// replace. A writer holds a lock on its temporary file for as long as it
// writes it, so one that nobody holds was left by a killed program.
constexpr std::string_view kTempMark = ".tamsel-tmp-";
constexpr std::size_t kTempRandom = 6;

bool lockNow(int fd)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Takes the advisory lock of `type` on the whole file, waiting while a
// conflicting one is held; on a failure the descriptor is closed (and set
// to -1) and the error raised.
void lockWaiting(int& fd, const std::string& path, short type = F_WRLCK)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    while (::fcntl(fd, F_OFD_SETLKW, &fl) != 0) {
        if (errno == EINTR)
            continue;
        int err = errno;
        ::close(fd);
        fd = -1;
        throwIoError(err, path);
    }
}

// Removes the temporary files of `path` that no live writer holds.
void removeStaleTemporaries(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const std::string prefix = path.substr(slash + 1) + std::string(kTempMark);
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return;
    std::vector<std::string> stale;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view n(e->d_name);
        if (n.size() == prefix.size() + kTempRandom && n.substr(0, prefix.size()) == prefix)
            stale.emplace_back(n);
    }
    ::closedir(d);
    for (const std::string& n : stale) {
        const std::string p = folder + "/" + n;
        int fd = ::open(p.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {}, named {};
        // Still the same file under that name, and no writer holds it.
        if (lockNow(fd) && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::lstat(p.c_str(), &named) == 0
            && held.st_ino == named.st_ino && held.st_dev == named.st_dev)
            ::unlink(p.c_str());
        ::close(fd);
    }
}

void readFully(int fd, std::uint64_t offset, void* data, std::size_t size)
{
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(errno);
        }
        if (n == 0)
            throw IoError("Read beyond end of file");
        p += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
}

void writeFully(int fd, std::uint64_t offset, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::pwrite(fd, p, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(errno);
        }
        if (n == 0)
            throw IoError("Disk full");
        p += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
}

// Reads into or writes from the pieces `iov` one after the other from
// `offset`, continuing after a partial transfer.
void transferVectored(int fd, std::uint64_t offset, std::vector<iovec> iov, bool write)
{
    std::size_t first = 0;
    while (first < iov.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(iov.size() - first, IOV_MAX));
        ssize_t n = write ? ::pwritev(fd, iov.data() + first, count, static_cast<off_t>(offset))
                          : ::preadv(fd, iov.data() + first, count, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(errno);
        }
        if (n == 0)
            throw IoError(write ? "Disk full" : "Read beyond end of file");
        offset += static_cast<std::uint64_t>(n);
        for (auto left = static_cast<std::size_t>(n); left > 0;) {
            const std::size_t taken = std::min(left, iov[first].iov_len);
            iov[first].iov_base = static_cast<char*>(iov[first].iov_base) + taken;
            iov[first].iov_len -= taken;
            left -= taken;
            if (iov[first].iov_len == 0)
                ++first;
        }
    }
}

// The places of `count` records of `recordSize` bytes at `records`, the
// last first: records are read into them or written from them straight,
// without a copy in the other order.
std::vector<iovec> lastFirst(const void* records, std::size_t recordSize, std::size_t count)
{
    std::vector<iovec> iov(count);
    auto* p = static_cast<char*>(const_cast<void*>(records));
    for (std::size_t k = 0; k < count; ++k)
        iov[k] = {p + (count - 1 - k) * recordSize, recordSize};
    return iov;
}

std::uint64_t sizeOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throwIoError(errno);
    return static_cast<std::uint64_t>(st.st_size);
}

// Writes at `offset`, reaching past the end of the file. A write that fails
// part-way (a full disk) gives back what it took: the file is cut to its
// old length and the old bytes from `offset` to that length (a partial
// record it was to overwrite) are written back, which needs no new space.
void extendFully(int fd, std::uint64_t offset, const void* data, std::size_t size)
{
    const std::uint64_t length = sizeOf(fd);
    std::string tail(offset < length ? length - offset : 0, '\0');
    if (!tail.empty())
        readFully(fd, offset, tail.data(), tail.size());
    try {
        writeFully(fd, offset, data, size);
    } catch (const IoError&) {
        if (::ftruncate(fd, static_cast<off_t>(length)) == 0 && !tail.empty()) {
            try {
                writeFully(fd, offset, tail.data(), tail.size());
            } catch (const IoError&) {
                // The error of the write is the one reported.
            }
        }
        throw;
    }
}

std::string fromDisk(const std::string& bytes) { return cp1250ToUtf8(bytes); }

} // namespace

std::uint64_t fileSize(std::string_view name)
{
    Fd f(resolvePath(name), O_RDONLY, 0666, name);
    auto n = sizeOf(f.get());
    f.close();
    return n;
}

void readAt(std::string_view name, std::uint64_t offset, void* data, std::size_t size)
{
    Fd f(resolvePath(name), O_RDONLY, 0666, name);
    readFully(f.get(), offset, data, size);
    f.close();
}

void writeAt(std::string_view name, std::uint64_t offset, const void* data, std::size_t size)
{
    Fd f(resolvePath(name), O_RDWR, 0666, name);
    writeFully(f.get(), offset, data, size);
    f.close();
}

void appendTo(std::string_view name, const void* data, std::size_t size)
{
    Fd f(resolvePath(name), O_RDWR, 0666, name);
    extendFully(f.get(), sizeOf(f.get()), data, size);
    f.close();
}

void extendFile(std::string_view name, std::uint64_t offset, const void* data, std::size_t size)
{
    Fd f(resolvePath(name), O_RDWR, 0666, name);
    extendFully(f.get(), offset, data, size);
    f.close();
}

void truncateFile(std::string_view name, std::uint64_t length)
{
    Fd f(resolvePath(name), O_RDWR, 0666, name);
    if (::ftruncate(f.get(), static_cast<off_t>(length)) != 0)
        throwIoError(errno);
    f.close();
}

void createWith(std::string_view name, std::string_view bytes)
{
    Fd f(resolvePath(name), O_RDWR | O_CREAT | O_TRUNC, 0666, name);
    writeFully(f.get(), 0, bytes.data(), bytes.size());
    f.close();
}

bool createIfMissing(std::string_view name, std::string_view bytes)
{
    if (entryExists(name))
        return false;
    ReplacingWriter w(name, false);
    w.write(bytes.data(), bytes.size());
    return w.commitNew();
}

std::string readAll(std::string_view name)
{
    Fd f(resolvePath(name), O_RDONLY, 0666, name);
    std::string out(sizeOf(f.get()), '\0');
    if (!out.empty())
        readFully(f.get(), 0, out.data(), out.size());
    f.close();
    return out;
}

std::optional<std::string> readRegularFile(std::string_view name, std::uint64_t maxSize)
{
    try {
        Fd f(resolvePath(name), O_RDONLY);
        if (sizeOf(f.get()) > maxSize)
            return std::nullopt;
        std::string bytes(sizeOf(f.get()), '\0');
        if (!bytes.empty())
            readFully(f.get(), 0, bytes.data(), bytes.size());
        return bytes;
    } catch (const IoError&) {
        // Missing, unreadable, not a regular file, or shrunk while read.
        return std::nullopt;
    }
}

void replaceFile(std::string_view name, std::string_view bytes)
{
    ReplacingWriter w(name);
    w.write(bytes.data(), bytes.size());
    w.commit();
}

void replaceFiles(const std::vector<FileContents>& files)
{
    std::vector<std::unique_ptr<ReplacingWriter>> writers;
    writers.reserve(files.size());
    for (const FileContents& f : files) {
        writers.push_back(std::make_unique<ReplacingWriter>(f.name));
        writers.back()->write(f.bytes.data(), f.bytes.size());
        writers.back()->prepare();
    }
    for (auto& w : writers)
        w->commit();
}

InputFile::InputFile(std::string_view name) : fd_(openRegular(resolvePath(name), O_RDONLY, name)) {}

InputFile::~InputFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::uint64_t InputFile::size() const { return sizeOf(fd_); }

FileIdentity InputFile::identity() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throwIoError(errno);
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

void InputFile::readAt(std::uint64_t offset, void* data, std::size_t size) const
{
    readFully(fd_, offset, data, size);
}

void InputFile::readReversed(std::uint64_t offset, void* records, std::size_t recordSize, std::size_t count) const
{
    transferVectored(fd_, offset, lastFirst(records, recordSize, count), false);
}

ReplacingWriter::ReplacingWriter(std::string_view name) : ReplacingWriter(name, true) {}

ReplacingWriter::ReplacingWriter(std::string_view name, bool inPlace, bool derived)
    : path_(resolvePath(name)), durable_(!derived)
{
    struct stat st {};
    const bool exists = ::lstat(path_.c_str(), &st) == 0;
    if (exists) {
        // A link is never written through, and anything but a regular file
        // is not ours to replace.
        if (S_ISLNK(st.st_mode))
            throwNamed("File access denied", name);
        if (!S_ISREG(st.st_mode))
            throw IoError("File access denied");
        // A file this user may not write is not replaced either, though
        // the folder would let a rename do it; a list made again from the
        // data is.
        if (!derived && ::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0)
            throwIoError(errno, path_);
    }
    removeStaleTemporaries(path_);
    for (;;) {
        temp_ = path_ + std::string(kTempMark) + std::string(kTempRandom, 'X');
        fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
        if (fd_ < 0) {
            int err = errno;
            // A folder that lets us write the file but not create files in it:
            // the file is written in place, as the original did.
            if (inPlace && exists && (err == EACCES || err == EPERM)) {
                temp_.clear();
                fd_ = openRegular(path_, O_RDWR, name);
                return;
            }
            throwIoError(err, path_);
        }
        // Held until the rename: a later writer's clean-up leaves it alone.
        struct stat held {}, named {};
        if (lockNow(fd_) && ::fstat(fd_, &held) == 0 && ::lstat(temp_.c_str(), &named) == 0
            && held.st_ino == named.st_ino && held.st_dev == named.st_dev)
            break;
        // Taken for stale between its creation and the lock: another name.
        ::close(fd_);
        fd_ = -1;
    }
    // The new version keeps the old one's owner (where this process may
    // give it away), group (where this user belongs to it) and permissions;
    // a new file gets the folder's sharing.
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
        if (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) {
            if (::fchown(fd_, st.st_uid, st.st_gid) != 0)
                [[maybe_unused]] int ignored = ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
        }
    } else {
        gid_t group;
        mode = sharedMode(path_, group);
        if (group != static_cast<gid_t>(-1) && group != ::getegid())
            [[maybe_unused]] int ignored = ::fchown(fd_, static_cast<uid_t>(-1), group);
    }
    if (::fchmod(fd_, mode) != 0) {
        int err = errno;
        ::close(fd_);
        ::unlink(temp_.c_str());
        fd_ = -1;
        throwIoError(err, path_);
    }
}

ReplacingWriter::~ReplacingWriter()
{
    if (fd_ >= 0) {
        // Unlinked before the close releases its lock.
        if (!temp_.empty())
            ::unlink(temp_.c_str());
        ::close(fd_);
    }
}

void ReplacingWriter::write(const void* data, std::size_t size)
{
    writeAt(written_, data, size);
}

void ReplacingWriter::writeAt(std::uint64_t offset, const void* data, std::size_t size)
{
    writeFully(fd_, offset, data, size);
    wrote(offset, size);
}

void ReplacingWriter::writeReversed(const void* records, std::size_t recordSize, std::size_t count)
{
    const std::uint64_t offset = written_;
    transferVectored(fd_, offset, lastFirst(records, recordSize, count), true);
    wrote(offset, count * recordSize);
}

void ReplacingWriter::wrote(std::uint64_t offset, std::size_t size)
{
    written_ = std::max(written_, offset + size);
    // A large file goes to the disk while it is still being written, so the
    // flush at commit() waits for its last part only. Only started here;
    // commit()'s fsync reports any failure.
    constexpr std::uint64_t kFlushStep = 8u << 20;
    if (!durable_)
        return;
    unflushed_ += size;
    if (unflushed_ >= kFlushStep) {
        unflushed_ = 0;
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
}

void ReplacingWriter::prepare()
{
    if (prepared_)
        return;
    if (temp_.empty()) {
        // Written in place: cut to the new length.
        if (::ftruncate(fd_, static_cast<off_t>(written_)) != 0)
            throwIoError(errno, path_);
    }
    if (durable_ && ::fsync(fd_) != 0)
        throwIoError(errno, path_);
    prepared_ = true;
}

bool ReplacingWriter::commitNew()
{
    prepare();
    // Linked under the name only while it is free: a file another instance
    // made meanwhile is never replaced.
    int err = ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    if (err == EINVAL || err == ENOSYS) {
        // A file system without that rename: a hard link does the same.
        err = ::link(temp_.c_str(), path_.c_str()) == 0 ? 0 : errno;
        if (err == 0)
            ::unlink(temp_.c_str());
    }
    if (err != 0) {
        ::unlink(temp_.c_str());
        ::close(fd_);
        fd_ = -1;
        if (err == EEXIST)
            return false;
        throwIoError(err, path_);
    }
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throwIoError(errno, path_);
    return true;
}

void ReplacingWriter::commit()
{
    prepare();
    if (!temp_.empty() && ::rename(temp_.c_str(), path_.c_str()) != 0) {
        int err = errno;
        ::unlink(temp_.c_str());
        ::close(fd_);
        fd_ = -1;
        throwIoError(err, path_);
    }
    // The lock on the temporary file goes with the close, after the rename.
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throwIoError(errno, path_);
}

ScratchWriter::ScratchWriter(std::string_view name)
    // Not truncated here: emptying a file that is then closed makes ext4
    // flush the new contents at the close (its safeguard for files replaced
    // by truncation), which a scratch file does not need.
    : path_(resolvePath(name)), fd_(openRegular(path_, O_WRONLY | O_CREAT, name))
{
}

ScratchWriter::~ScratchWriter()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void ScratchWriter::write(const void* data, std::size_t size)
{
    writeAt(written_, data, size);
}

void ScratchWriter::writeAt(std::uint64_t offset, const void* data, std::size_t size)
{
    writeFully(fd_, offset, data, size);
    written_ = std::max(written_, offset + size);
}

void ScratchWriter::finish()
{
    if (::ftruncate(fd_, static_cast<off_t>(written_)) != 0)
        throwIoError(errno, path_);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throwIoError(errno, path_);
}

namespace {

// A failure of an operation on the file `name`, named as a refusal is
// (throwNamed), once.
[[noreturn]] void throwNaming(const IoError& e, std::string_view name)
{
    const std::string suffix = ": \"" + resolvePath(name) + "\"";
    if (std::string_view(e.what()).ends_with(suffix))
        throw e;
    throw IoError(e.what() + suffix);
}

} // namespace

ExclusiveWriter::ExclusiveWriter(std::string_view name) : name_(name), path_(resolvePath(name))
{
    try {
        open();
    } catch (const IoError& e) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        throwNaming(e, name_);
    }
}

void ExclusiveWriter::open()
{
    struct stat held {};
    bool writable = false;
    for (;;) {
        struct stat named {};
        const bool exists = ::lstat(path_.c_str(), &named) == 0;
        // A link is never written through (openRegular refuses it too).
        if (exists && S_ISLNK(named.st_mode))
            throwNamed("File access denied", name_);
        // Locked for writing where this user may write it; otherwise for
        // reading, which still waits for a writer in place and keeps it
        // waiting until the new version has replaced the file.
        writable = !exists || ::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) == 0;
        if (writable) {
            fd_ = openRegular(path_, O_RDWR | O_CREAT, name_);
            lockWaiting(fd_, path_, F_WRLCK);
        } else {
            try {
                fd_ = openRegular(path_, O_RDONLY, name_);
            } catch (const IoError&) {
                // Neither readable nor writable: nothing to lock, though it
                // may still be replaced.
                if (!S_ISREG(named.st_mode))
                    throw;
            }
            if (fd_ >= 0)
                lockWaiting(fd_, path_, F_RDLCK);
        }
        if (fd_ < 0) {
            held = named;
            break;
        }
        // Still the file of that name: one removed or replaced while this
        // writer waited is not written to.
        if (::fstat(fd_, &held) == 0 && ::lstat(path_.c_str(), &named) == 0 && held.st_ino == named.st_ino
            && held.st_dev == named.st_dev)
            break;
        ::close(fd_);
        fd_ = -1;
    }
    if (!writable || held.st_nlink != 1) {
        // Another name of the file (a hard link), or a file this user may
        // not write: made anew beside it, the locked one left as it is.
        replacing_.reset(new ReplacingWriter(name_, false, true));
        return;
    }
    // Emptied through a descriptor of its own, closed at once: on ext4 the
    // descriptor that truncated a file flushes it at its close, which a
    // file written again at every build does not need.
    Fd emptied(path_, O_WRONLY | O_TRUNC, 0666, name_);
    emptied.close();
}

ExclusiveWriter::~ExclusiveWriter()
{
    // A new version not renamed into place is removed with its writer.
    replacing_.reset();
    if (fd_ >= 0)
        ::close(fd_); // closing the description releases the lock
}

void ExclusiveWriter::write(const void* data, std::size_t size)
{
    try {
        if (replacing_) {
            replacing_->write(data, size);
        } else {
            try {
                writeFully(fd_, written_, data, size);
            } catch (const IoError&) {
                // What was written before it stays; the error is the one reported.
                [[maybe_unused]] int ignored = ::ftruncate(fd_, static_cast<off_t>(written_));
                throw;
            }
        }
    } catch (const IoError& e) {
        throwNaming(e, name_);
    }
    written_ += size;
}

void ExclusiveWriter::close()
{
    try {
        // Renamed over the old file while its lock is still held.
        if (replacing_) {
            replacing_->commit();
            replacing_.reset();
        }
        int fd = fd_;
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
            throwIoError(errno, path_);
    } catch (const IoError& e) {
        throwNaming(e, name_);
    }
}

FileLock::FileLock(std::string_view name)
{
    std::string path = resolvePath(name);
    try {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
            // Not there yet: created for every user who may write the data.
            try {
                fd_ = openRegular(path, O_RDWR | O_CREAT | O_EXCL, name);
            } catch (const IoError&) {
                // Another instance created it at the same moment: opened below.
                if (::lstat(path.c_str(), &st) != 0)
                    throw;
            }
        }
        if (fd_ < 0)
            fd_ = openRegular(path, O_RDWR, name);
    } catch (const IoError& e) {
        // Every user of the tree takes this lock: a refusal names it.
        if (std::string_view(e.what()) != "File access denied")
            throw;
        throwNamed(e.what(), name);
    }
    lockWaiting(fd_, path);
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing the description releases the lock
}

std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> readTextLines(std::string_view name)
{
    return splitLines(fromDisk(readAll(name)));
}

void writeTextLines(std::string_view name, const std::vector<std::string>& lines)
{
    replaceFile(name, utf8ToCp1250(joinLines(lines)));
}

std::vector<std::string> loadLines(std::string_view name)
{
    try {
        return readTextLines(name);
    } catch (const IoError&) {
        throw IoError("Cannot open file \"" + resolvePath(name) + "\"");
    }
}

void saveLines(std::string_view name, const std::vector<std::string>& lines)
{
    try {
        writeTextLines(name, lines);
    } catch (const IoError&) {
        throw IoError("Cannot create file \"" + resolvePath(name) + "\"");
    }
}

} // namespace platform
