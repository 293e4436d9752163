#pragma once
// What the benchmarks compare each operation with: the floor, the plain file
// I/O the operation cannot avoid, timed in the same process on the same
// files.
#include <cstdint>
#include <string>

namespace bench {

// Reads `file` from its start, sequentially in 1 MiB blocks, `read_bytes`
// of it (all of it when 0); then writes `write_bytes` from those blocks
// into `scratch`, created anew, in 1 MiB blocks. Plain system calls,
// nothing else: the cost of the bytes alone.
void floorReadWrite(const std::string& file, std::uint64_t read_bytes, const std::string& scratch,
                    std::uint64_t write_bytes);

// The floor of a safe rewrite of `file`: it read once, sequentially in 1 MiB
// blocks; each block written to `scratch` over its old contents (a scratch
// copy, not flushed) and to a new version created beside `replaced`, whose
// writeback is started every 8 MiB; the new version flushed to the disk
// (fsync) and renamed over `replaced`, whose old version the file system
// then releases. What a rewrite through the scratch file cannot avoid once
// the data file must survive a crash.
void floorSafeRewrite(const std::string& file, const std::string& scratch, const std::string& replaced);

std::uint64_t sizeOf(const std::string& linux_path);

// `to` made a copy of `from` and flushed to the disk, as a data file lies
// there when an operation starts (for benchmarks that change their file).
void copyDurably(const std::string& from, const std::string& to);

} // namespace bench
