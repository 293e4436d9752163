#pragma once
// A file of fixed-size records of one type, without a header: record n lies
// at n x sizeof(T). The count is size / sizeof(T); a partial record at the
// end is never read. Opened and closed within each call.
#include "platform/files.h"
#include "platform/io_error.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

template <class T>
class RecordFile {
    static_assert(std::is_trivially_copyable_v<T>, "records are copied as bytes");

public:
    explicit RecordFile(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    std::size_t count() const { return static_cast<std::size_t>(fileSize(name_) / sizeof(T)); }

    void read(std::size_t pos, T& out) const
    {
        readAt(name_, static_cast<std::uint64_t>(pos) * sizeof(T), &out, sizeof(T));
    }
    T read(std::size_t pos) const
    {
        T rec{};
        read(pos, rec);
        return rec;
    }

    void write(std::size_t pos, const T& rec) const
    {
        writeAt(name_, static_cast<std::uint64_t>(pos) * sizeof(T), &rec, sizeof(T));
    }

    void append(const T& rec) const
    {
        // Append after the last whole record: a partial tail is overwritten.
        write(count(), rec);
    }

    // Creates the file (or empties it) holding exactly these records.
    void create(const std::vector<T>& recs = {}) const
    {
        createWith(name_, bytesOf(recs));
    }

    // Every whole record of the file, in one read.
    std::vector<T> readAll() const
    {
        std::string bytes = platform::readAll(name_);
        std::vector<T> recs(bytes.size() / sizeof(T));
        if (!recs.empty())
            std::memcpy(static_cast<void*>(recs.data()), bytes.data(), recs.size() * sizeof(T));
        return recs;
    }

    // Creates the file holding these records when no entry of its name
    // exists, whole or not at all (platform::createIfMissing).
    bool createIfMissing(const std::vector<T>& recs) const { return platform::createIfMissing(name_, bytesOf(recs)); }

    // Replaces the whole file atomically with these records.
    void replaceAll(const std::vector<T>& recs) const { replaceFile(name_, bytesOf(recs)); }

    static std::string bytesOf(const std::vector<T>& recs)
    {
        return std::string(reinterpret_cast<const char*>(recs.data()), recs.size() * sizeof(T));
    }

private:
    std::string name_;
};

} // namespace platform
