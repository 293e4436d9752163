#pragma once
// Blocks for the large sequential reads and writes of record files: how
// many records one holds, and a buffer for one.
//
// The kernel copies every block between the page cache and the buffer, and
// on the AMD EPYC machines here that copy runs at a third of its speed when
// the buffer lies 1 to 15 bytes (two thirds when 16 to 31) past the file
// offset's place within a 64-byte line, as when malloc's large block (16
// bytes past a page) takes a read from a page boundary. So a block is read
// or written at `at(offset)`: the place in the buffer that lies within its
// page as `offset` lies within the file's, where the copy runs at full
// speed, whatever the allocator did and wherever the block begins.
#include "platform/files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace platform {

// Records of `recordSize` bytes per block: whole pages of them when that
// takes at most 4 MiB (2048 address records), else about 1 MiB. A block of
// whole pages begins and ends on page boundaries of the file, so the page
// cache takes every write whole; one that ends inside a page costs about a
// tenth more to write.
inline std::size_t recordsPerBlock(std::size_t recordSize)
{
    constexpr std::size_t kPage = 4096;
    const std::size_t wholePages = kPage / std::gcd(recordSize, kPage);
    if (wholePages * recordSize <= (std::size_t{4} << 20))
        return wholePages;
    return std::max<std::size_t>(1, (std::size_t{1} << 20) / recordSize);
}

class BlockBuffer {
public:
    // Room for `size` bytes at any offset.
    explicit BlockBuffer(std::size_t size)
        : data_(static_cast<std::byte*>(::operator new[](size + kPage, kAlign))), size_(size)
    {
    }
    // The place for a block of the file that begins at `offset`.
    std::byte* at(std::uint64_t offset) { return data_.get() + offset % kPage; }
    char* charsAt(std::uint64_t offset) { return reinterpret_cast<char*>(at(offset)); }
    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t kPage = 4096;
    static constexpr std::align_val_t kAlign{kPage};
    struct Free {
        void operator()(std::byte* p) const { ::operator delete[](p, kAlign); }
    };
    std::unique_ptr<std::byte[], Free> data_;
    std::size_t size_;
};

// This thread's block buffer, kept from one whole-file pass to the next and
// grown to at least `size` bytes. A new buffer of a MiB is new memory: each
// of its pages is faulted in and zeroed during the first read into it and
// given back when it is freed, which here costs more than reading a few
// thousand records. The list builds and the totals over a list read their
// blocks into it. One pass at a time: a block in it stays valid only until
// the next call, so a pass never calls this while it holds a block.
inline BlockBuffer& keptBlockBuffer(std::size_t size)
{
    thread_local std::unique_ptr<BlockBuffer> kept;
    if (!kept || kept->size() < size)
        kept = std::make_unique<BlockBuffer>(size);
    return *kept;
}

// Reads records `from` up to (not including) `to` of `file`, records of
// `recordSize` bytes, in blocks of at most `perBlock` records (and of as
// many as `buffer` holds), each into `buffer` at its place for the block's
// offset, and calls `visit(first, records, count)` with the index of the
// block's first record, its bytes (which `visit` may change) and how many
// records it holds. Stops early when `visit` returns false. A caller that
// reads whole files again and again keeps its buffer: a new one of some
// MiB is new memory, each page of it faulted in and zeroed on the first
// read into it.
template <class Visit>
void readRecordBlocks(const InputFile& file, std::size_t recordSize, std::uint64_t from, std::uint64_t to,
                      std::size_t perBlock, BlockBuffer& buffer, Visit&& visit)
{
    if (from >= to)
        return;
    const std::size_t inBuffer = buffer.size() / recordSize;
    if (inBuffer == 0)
        throw std::logic_error("block buffer smaller than one record");
    perBlock = std::min(perBlock, inBuffer);
    for (std::uint64_t first = from; first < to; first += perBlock) {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(perBlock, to - first));
        std::byte* const records = buffer.at(first * recordSize);
        file.readAt(first * recordSize, records, count * recordSize);
        if (!visit(first, records, count))
            return;
    }
}

// The same into a buffer of its own, for at most `perBlock` records.
template <class Visit>
void readRecordBlocks(const InputFile& file, std::size_t recordSize, std::uint64_t from, std::uint64_t to,
                      std::size_t perBlock, Visit&& visit)
{
    if (from >= to)
        return;
    BlockBuffer buffer(static_cast<std::size_t>(std::min<std::uint64_t>(perBlock, to - from)) * recordSize);
    readRecordBlocks(file, recordSize, from, to, perBlock, buffer, std::forward<Visit>(visit));
}

} // namespace platform
