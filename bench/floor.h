#pragma once
// What the benchmarks compare each operation with: the floor, the plain file
// I/O the operation cannot avoid, timed in the same process on the same
// files; and the table of results that scripts/bench prints.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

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

// The command line every benchmark program takes before Google Benchmark's
// own flags: --tree=<folder> (the large tree), --small-tree=<folder>,
// --results=<file> (the result lines are appended there).
struct Options {
    std::string tree;
    std::string small_tree;
    std::string results;
};
Options parseOptions(int& argc, char** argv);

// One line of the final table. The budget is a ratio to the floor, or an
// absolute time in ms when `absolute` is set (no floor then).
struct Operation {
    std::string name;        // shown
    std::string benchmark;   // the benchmark that times the operation
    std::string floor;       // the benchmark that times its floor ("" for none)
    double budget = 2.0;
    bool absolute = false;
    bool informational = false; // shown with its ratio; no budget, never fails
};

// A pending line: the operation's code is not there yet.
struct Pending {
    std::string name;
    std::string budget;
};

// Runs every registered benchmark with a console reporter that also keeps
// each one's real time per iteration, then appends one tab-separated line
// per operation to the results file (or prints it when none is given):
//   name <TAB> time ms <TAB> floor ms or "-" <TAB> budget text <TAB> ratio or "-" <TAB> yes|no|pending
int runAndReport(const Options& options, const std::vector<Operation>& operations,
                 const std::vector<Pending>& pending);

} // namespace bench
