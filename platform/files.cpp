#include "platform/files.h"

#include "platform/cp1250.h"
#include "platform/io_error.h"
#include "platform/paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

class Fd {
public:
    Fd(const std::string& path, int flags, mode_t mode = 0666) : path_(path)
    {
        do {
            fd_ = ::open(path.c_str(), flags | O_CLOEXEC, mode);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) {
            int err = errno;
            struct stat st {};
            // Opening a folder as a file: the run-time says access denied.
            if (err == EISDIR || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
                throw IoError("File access denied");
            throwIoError(err, path);
        }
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
    std::string path_;
    int fd_ = -1;
};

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

std::uint64_t sizeOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throwIoError(errno);
    return static_cast<std::uint64_t>(st.st_size);
}

std::string fromDisk(const std::string& bytes) { return cp1250ToUtf8(bytes); }

} // namespace

std::uint64_t fileSize(std::string_view name)
{
    Fd f(resolvePath(name), O_RDONLY);
    auto n = sizeOf(f.get());
    f.close();
    return n;
}

void readAt(std::string_view name, std::uint64_t offset, void* data, std::size_t size)
{
    Fd f(resolvePath(name), O_RDONLY);
    readFully(f.get(), offset, data, size);
    f.close();
}

void writeAt(std::string_view name, std::uint64_t offset, const void* data, std::size_t size)
{
    Fd f(resolvePath(name), O_RDWR);
    writeFully(f.get(), offset, data, size);
    f.close();
}

void appendTo(std::string_view name, const void* data, std::size_t size)
{
    Fd f(resolvePath(name), O_RDWR);
    writeFully(f.get(), sizeOf(f.get()), data, size);
    f.close();
}

void createWith(std::string_view name, std::string_view bytes)
{
    Fd f(resolvePath(name), O_RDWR | O_CREAT | O_TRUNC);
    writeFully(f.get(), 0, bytes.data(), bytes.size());
    f.close();
}

std::string readAll(std::string_view name)
{
    Fd f(resolvePath(name), O_RDONLY);
    std::string out(sizeOf(f.get()), '\0');
    if (!out.empty())
        readFully(f.get(), 0, out.data(), out.size());
    f.close();
    return out;
}

std::optional<std::string> readRegularFile(std::string_view name, std::uint64_t maxSize)
{
    const std::string path = resolvePath(name);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Non-blocking: should the name be swapped for a FIFO between the two
    // tests, opening it still returns at once and fstat refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) <= maxSize) {
        std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
        try {
            readFully(fd, 0, bytes.data(), bytes.size());
            out = std::move(bytes);
        } catch (const IoError&) {
            // Shrunk or unreadable while reading: treated as unusable.
        }
    }
    ::close(fd);
    return out;
}

void replaceFile(std::string_view name, std::string_view bytes)
{
    ReplacingWriter w(name);
    w.write(bytes.data(), bytes.size());
    w.commit();
}

InputFile::InputFile(std::string_view name)
{
    std::string path = resolvePath(name);
    do {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throwIoError(errno, path);
}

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

ReplacingWriter::ReplacingWriter(std::string_view name) : path_(resolvePath(name))
{
    temp_ = path_ + ".XXXXXX";
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0)
        throwIoError(errno, path_);
    // Keep the old file's permissions; a new file gets the usual 0666 & ~umask.
    struct stat st {};
    mode_t mode;
    if (::stat(path_.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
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
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

void ReplacingWriter::write(const void* data, std::size_t size)
{
    writeAt(written_, data, size);
}

void ReplacingWriter::writeAt(std::uint64_t offset, const void* data, std::size_t size)
{
    writeFully(fd_, offset, data, size);
    written_ = std::max(written_, offset + size);
    // A large file goes to the disk while it is still being written, so the
    // flush at commit() waits for its last part only. Only started here;
    // commit()'s fsync reports any failure.
    constexpr std::uint64_t kFlushStep = 8u << 20;
    unflushed_ += size;
    if (unflushed_ >= kFlushStep) {
        unflushed_ = 0;
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
}

void ReplacingWriter::commit()
{
    if (::fsync(fd_) != 0)
        throwIoError(errno, path_);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp_.c_str());
        throwIoError(err, path_);
    }
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
        int err = errno;
        ::unlink(temp_.c_str());
        throwIoError(err, path_);
    }
}

ScratchWriter::ScratchWriter(std::string_view name) : path_(resolvePath(name))
{
    // Not truncated here: emptying a file that is then closed makes ext4
    // flush the new contents at the close (its safeguard for files replaced
    // by truncation), which a scratch file does not need.
    do {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throwIoError(errno, path_);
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

FileLock::FileLock(std::string_view name)
{
    std::string path = resolvePath(name);
    do {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        throwIoError(errno, path);
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    while (::fcntl(fd_, F_OFD_SETLKW, &fl) != 0) {
        if (errno == EINTR)
            continue;
        int err = errno;
        ::close(fd_);
        fd_ = -1;
        throwIoError(err, path);
    }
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
        throw IoError("Cannot open file \"" + std::string(name) + "\"");
    }
}

void saveLines(std::string_view name, const std::vector<std::string>& lines)
{
    try {
        writeTextLines(name, lines);
    } catch (const IoError&) {
        throw IoError("Cannot create file \"" + std::string(name) + "\"");
    }
}

} // namespace platform
