#pragma once
// How the benchmark programs time an operation beside its floor and judge it
// against its budget. An operation and its floor are timed in rounds, each
// round timing every one of them once, right after each other, so that
// whatever else the machine is doing falls on both alike; the judgement is
// the median over the rounds of the ratio within each round, printed with
// the spread of those ratios. Plain std::chrono: a benchmark library times
// one benchmark after the other and could not pair them.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The command line of every benchmark program:
//   --tree=<folder>        the large tree (required)
//   --small-tree=<folder>  a tree of about 1,000 entries (default: the large one)
//   --empty-tree=<folder>  a tree of one entry per register (start-up programs)
//   --rounds=<n>           timed rounds (default 7, at least 5)
//   --results=<file>       the result lines are appended there (default: printed)
struct Options {
    std::string tree;
    std::string small_tree;
    std::string empty_tree;
    std::string results;
    int rounds = 7;
};
Options parseOptions(int argc, char** argv);

// One thing timed in a round.
struct Timed {
    std::string name;
    std::function<void()> run;           // timed
    std::function<void()> before = {};   // untimed, before each run
    std::function<void()> after = {};    // untimed, after each run
    int steps = 1;                       // runs per sample; the sample is the time of one
};

// Milliseconds per run, one sample per timed round, by name.
using Samples = std::map<std::string, std::vector<double>>;

// `warmup` untimed rounds, then `rounds` timed ones. Each round times every
// item once, beginning one item further on than the round before, so no item
// always runs right after the same other one (a rewrite leaves the disk
// busy for a moment, a read leaves the cache warm).
Samples interleave(const std::vector<Timed>& items, int rounds, int warmup = 1);

double median(std::vector<double> v);

// One line of the final table.
struct Line {
    std::string name;
    double ms = 0;                // median time of the operation
    double floor_ms = -1;         // median time of its floor; below 0: none
    double figure = 0;            // the judged figure: median ratio, or ms when absolute
    double low = 0, high = 0;     // its spread over the rounds (least and greatest)
    std::string budget = "-";     // "<= 1.50", "< 1 ms"; "-" for a line shown for information
    bool holds = true;
    bool absolute = false;
    bool information = false;
};

// time / floor, round by round; holds when the median ratio is at most
// `budget`. A budget of 0 makes a line shown for information only.
Line ratioLine(const std::string& name, const std::vector<double>& op, const std::vector<double>& floor,
               double budget);
// (time - base) / floor, round by round: what an operation adds over its
// own cost at the smallest size (a start-up beyond the toolkit's fixed
// cost), against its floor.
Line aboveBaseLine(const std::string& name, const std::vector<double>& op, const std::vector<double>& base,
                   const std::vector<double>& floor, double budget);
// Time alone; holds when the median is below `budget_ms`.
Line absoluteLine(const std::string& name, const std::vector<double>& op, double budget_ms);
// Time alone, shown for information.
Line timeLine(const std::string& name, const std::vector<double>& op);

// Appends one tab-separated line per table line to the results file (or
// prints them when there is none):
//   name, ms, floor ms or "-", figure, spread "low-high", budget, yes|no|-
// Returns 0, or 1 when the file cannot be written. Whether the lines hold
// decides the exit code of scripts/bench, not of the program.
int report(const Options& options, const std::vector<Line>& lines);

// Count of records of `size` bytes in a file: the size shown in the names.
std::string count(const std::string& linux_path, std::size_t size);

} // namespace bench
