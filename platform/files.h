#pragma once
// Checked file operations. Files are opened and closed inside each call,
// shared and without locks, like the original's record and text files.
// Every failure throws IoError with the run-time's text.
//
// Every open goes through one path: it never blocks (a FIFO or a device in
// place of a file cannot hang the program), takes only a regular file
// (anything else is "File access denied"), and never writes through a
// symbolic link in the last component of the name (refused with
// 'File access denied: "<name>"'); linked folders work as any folder. A
// file it creates is shared as the files of its folder are: read and write
// for group and others where they have them, in their group (a list or a
// counter one user creates stays writable for the others of a shared tree).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Size in bytes of an existing file.
std::uint64_t fileSize(std::string_view name);

// Reads `size` bytes at `offset`; "Read beyond end of file" when the file is shorter.
void readAt(std::string_view name, std::uint64_t offset, void* data, std::size_t size);
// Writes `size` bytes at `offset` of an existing file.
void writeAt(std::string_view name, std::uint64_t offset, const void* data, std::size_t size);
// Writes at the end of an existing file. All or nothing: a write that fails
// part-way (a full disk) cuts the file back to the length it had.
void appendTo(std::string_view name, const void* data, std::size_t size);
// Writes `size` bytes at `offset` of an existing file, reaching past its end
// (a record added after the last whole one, over a partial tail). All or
// nothing: a write that fails part-way cuts the file back to the length and
// the bytes it had, then raises the error.
void extendFile(std::string_view name, std::uint64_t offset, const void* data, std::size_t size);
// Cuts an existing file to `length` bytes (an addition taken back).
void truncateFile(std::string_view name, std::uint64_t length);
// Creates the file empty, or truncates it, and writes `bytes`. For files
// nothing reads back after a crash (a list the next build writes again);
// a file with default contents is made by createIfMissing.
void createWith(std::string_view name, std::string_view bytes);

// Creates the file holding `bytes` when no directory entry of that name
// exists: written aside in the same folder, flushed, then linked into place
// under its name, so it appears whole or not at all (a program killed while
// creating it leaves no empty or short file), shared as the files of its
// folder are. An entry of the name made meanwhile by another instance is
// kept as it is. True when this call created the file.
bool createIfMissing(std::string_view name, std::string_view bytes);

// Whole file as bytes.
std::string readAll(std::string_view name);

// The bytes of a regular file of at most `maxSize` bytes; nothing when the
// name is missing, unreadable, too large, or not a regular file (a FIFO or a
// device is never opened in blocking mode, so it cannot hang the caller).
// For optional inputs named in shared settings, such as pictures.
std::optional<std::string> readRegularFile(std::string_view name, std::uint64_t maxSize);

// Replaces the whole file: writes a temporary file in the same folder and
// renames it over the old one, so a failure (disk full, no permission)
// leaves the old file exactly as it was. See ReplacingWriter.
void replaceFile(std::string_view name, std::string_view bytes);

// Replaces several files together, all or none: every new version is
// written aside and flushed before the first is renamed into place, so a
// failure on the way (a full disk) removes the new versions and leaves every
// old file as it was. Only the renames, which need no space, come after.
struct FileContents {
    std::string name;
    std::string bytes;
};
void replaceFiles(const std::vector<FileContents>& files);

// The device and inode of a file.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// A file kept open for many reads (the rewrites read records at scattered
// positions; opening the file for each would dominate their cost).
class InputFile {
public:
    explicit InputFile(std::string_view name);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    std::uint64_t size() const;
    // "Read beyond end of file" when the file is shorter.
    void readAt(std::uint64_t offset, void* data, std::size_t size) const;
    // Reads `count` records of `recordSize` bytes from `offset` into
    // `records`, the last of them first.
    void readReversed(std::uint64_t offset, void* records, std::size_t recordSize, std::size_t count) const;
    // Which file this is: a name replaced by another file gives another identity.
    FileIdentity identity() const;

private:
    int fd_ = -1;
};

// Writes a new version of a file beside it, sequentially; commit() renames it
// over the old one. Without commit (an error on the way) the temporary file
// is removed and the old file stays exactly as it was.
//
// The new version keeps the old file's permissions, its group (where this
// user belongs to it) and its owner (where this process may give it away),
// so a shared tree stays shared. A file this user may not write is refused
// ("File access denied") and left alone. Where the folder does not let this
// user create the temporary file but the file is writable, the file is
// written in place (a failure then leaves it part written). Temporary files
// are named "<file>.tamsel-tmp-XXXXXX" and locked while written; those of
// the same file that nobody holds (left by a killed program) are removed
// before the next replacement.
class ReplacingWriter {
public:
    explicit ReplacingWriter(std::string_view name);
    ~ReplacingWriter();
    ReplacingWriter(const ReplacingWriter&) = delete;
    ReplacingWriter& operator=(const ReplacingWriter&) = delete;
    // Writes at the end of what was written so far.
    void write(const void* data, std::size_t size);
    // Writes at `offset` of the new version (a rewrite that fills it out of order).
    void writeAt(std::uint64_t offset, const void* data, std::size_t size);
    // Writes `count` records of `recordSize` bytes held at `records` at the
    // end of what was written so far, the last of them first.
    void writeReversed(const void* records, std::size_t recordSize, std::size_t count);
    // Flushes the new version to the disk (fsync): what is left for
    // commit() is the rename, which needs no space. Done by commit() when
    // not called before.
    void prepare();
    // Flushes the new version to the disk (fsync), then renames it over the old one.
    void commit();

private:
    friend bool createIfMissing(std::string_view, std::string_view);
    friend class ExclusiveWriter;
    // `inPlace`: whether a file the folder lets this user write but not
    // create files beside may be written in place (never for a new file).
    // `derived`: a file the program makes again from others (a list): it
    // replaces one this user may not write, and is never flushed.
    ReplacingWriter(std::string_view name, bool inPlace, bool derived = false);
    // Renames the prepared new version into place only while no entry of
    // its name exists; false (the new version removed) when one does.
    bool commitNew();
    void wrote(std::uint64_t offset, std::size_t size);

    std::string path_;
    std::string temp_;
    int fd_ = -1;
    std::uint64_t written_ = 0;
    std::uint64_t unflushed_ = 0;
    bool prepared_ = false;
    bool durable_ = true;
};

// Writes a scratch file (a copy nothing reads back after a crash) over its
// old contents, sequentially; finish() cuts it to what was written. The old
// file's disk space is reused, so the file system neither frees nor
// allocates it again, and nothing is flushed to the disk: the file system
// writes it back in its own time. Never for a file that holds data: a
// failure leaves it part new, part old.
class ScratchWriter {
public:
    explicit ScratchWriter(std::string_view name);
    ~ScratchWriter();
    ScratchWriter(const ScratchWriter&) = delete;
    ScratchWriter& operator=(const ScratchWriter&) = delete;
    void write(const void* data, std::size_t size);
    // Writes at `offset` (a rewrite that fills it out of order); finish()
    // keeps up to the furthest end written.
    void writeAt(std::uint64_t offset, const void* data, std::size_t size);
    void finish();

private:
    std::string path_;
    int fd_ = -1;
    std::uint64_t written_ = 0;
};

// Writes a file anew that several instances may write at once (a
// register's list file, which every instance's list build writes again):
// an advisory lock on the file of that name (as FileLock's; a read lock
// where this user may only read it) is held for the writer's lifetime, so
// the writers of one file take turns and each leaves it whole, never one
// emptying it under another. Once the lock is held, a plain file with one
// name that this user may write is emptied by an open of its own and
// written in place, sequentially at the offset this writer keeps, never
// re-reading the file's size; a write that fails part-way cuts it back to
// what was written before it. Any other file (a hard link to another file,
// one this user may not write) is never written through: its new version
// is written beside it and renamed over it at close() while the lock is
// still held, keeping its permissions and group as ReplacingWriter does,
// not flushed (nothing reads the file back after a crash); a failure
// leaves the old file. A missing file is created shared as the files of
// its folder are (see above). Every failure names the file.
class ExclusiveWriter {
public:
    explicit ExclusiveWriter(std::string_view name);
    ~ExclusiveWriter();
    ExclusiveWriter(const ExclusiveWriter&) = delete;
    ExclusiveWriter& operator=(const ExclusiveWriter&) = delete;
    void write(const void* data, std::size_t size);
    // Closes the file (checked), which releases the lock; a new version
    // is renamed into place first.
    void close();
    // Whether the file is written in place (false: a new version replaces it).
    bool inPlace() const { return !replacing_; }

private:
    void open();

    std::string name_;
    std::string path_;
    int fd_ = -1; // the locked file: written to in place, or only held
    std::unique_ptr<ReplacingWriter> replacing_;
    std::uint64_t written_ = 0;
};

// An advisory lock on a file (open-file-description fcntl lock, honoured by
// NFS and SMB mounts), held for the lifetime of the object. Used around each
// rewrite and counter update so instances on one tree never interleave them.
// A missing lock file is created shared as the files of its folder are
// (see above), so whoever may write the data may take it; a lock file that
// cannot be opened for writing is refused with 'File access denied: "<name>"'.
class FileLock {
public:
    explicit FileLock(std::string_view name);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

// Text files: UTF-8 in memory, Windows-1250 on disk. Lines are read with
// CR LF, LF or CR ends; written with CR LF; a final line break adds no
// empty line.
std::vector<std::string> splitLines(std::string_view bytesUtf8);
std::string joinLines(const std::vector<std::string>& lines);

// Run-time text files (File not found, ...).
std::vector<std::string> readTextLines(std::string_view name);
void writeTextLines(std::string_view name, const std::vector<std::string>& lines);

// A window's text lines (a memo or list): failures read
// 'Cannot open file "<path>"' and 'Cannot create file "<path>"', the path
// being the name as resolved here (resolvePath: "/" throughout).
std::vector<std::string> loadLines(std::string_view name);
void saveLines(std::string_view name, const std::vector<std::string>& lines);

} // namespace platform
