/*
 * Parses the benchmark command line, runs Timed items in rotating rounds, and turns their samples
 * into judged table lines. interleave produces Samples keyed by item name. ratioLine,
 * aboveBaseLine, absoluteLine and timeLine each reduce one or more of those vectors through judged
 * and median into a Line, and report formats the Lines as tab-separated text. Vectors given to one
 * line are paired by index, so they must come from the same interleave call.
 */
#include "bench/harness.h"

#include "bench/floor.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace bench {

Options parseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&a](std::string_view prefix) { return std::string(a.substr(prefix.size())); };
        // Prefixes are tried in turn; the value is the rest of the argument and may be empty.
        if (a.starts_with("--tree="))
            o.tree = value("--tree=");
        else if (a.starts_with("--small-tree="))
            o.small_tree = value("--small-tree=");
        else if (a.starts_with("--empty-tree="))
            o.empty_tree = value("--empty-tree=");
        else if (a.starts_with("--results="))
            o.results = value("--results=");
        else if (a.starts_with("--rounds="))
            o.rounds = std::atoi(value("--rounds=").c_str());
        else
            o.tree.clear(), i = argc; // unknown: usage below
    }
    // An unknown argument empties the tree and ends the loop, and a non-numeric --rounds parses as
    // 0, so both end here with status 2.
    if (o.tree.empty() || o.rounds < 5) {
        std::fprintf(stderr,
                     "usage: %s --tree=<folder> [--small-tree=<folder>] [--empty-tree=<folder>] "
                     "[--rounds=<n>, at least 5] [--results=<file>]\n",
                     argv[0]);
        std::exit(2);
    }
    // Without --small-tree, the small-tree benchmarks run on the large tree.
    if (o.small_tree.empty())
        o.small_tree = o.tree;
    return o;
}

Samples interleave(const std::vector<Timed>& items, int rounds, int warmup)
{
    using Clock = std::chrono::steady_clock;
    Samples samples;
    const std::size_t n = items.size();
    for (int round = -warmup; round < rounds; ++round) {
        for (std::size_t k = 0; k < n; ++k) {
            // Rotates the starting item: with three items and one warm-up, round -1 runs items
            // 0,1,2, round 0 runs 1,2,0 and round 1 runs 2,0,1.
            const Timed& t = items[(static_cast<std::size_t>(round + warmup) + k) % n];
            if (t.before)
                t.before();
            const auto start = Clock::now();
            for (int s = 0; s < t.steps; ++s)
                t.run();
            const auto end = Clock::now();
            if (t.after)
                t.after();
            // Time per run, with before and after outside the clock: 200 steps taking 4 ms give
            // 0.02 ms.
            const double ms = std::chrono::duration<double, std::milli>(end - start).count() / t.steps;
            // Warm-up rounds have negative numbers and are logged but not kept.
            if (round >= 0)
                samples[t.name].push_back(ms);
            // Every sample in the log, in the order taken.
            std::fprintf(stderr, "round %d\t%s\t%.3f ms\n", round, t.name.c_str(), ms);
        }
    }
    return samples;
}

double median(std::vector<double> v)
{
    if (v.empty())
        throw std::logic_error("median of no samples");
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    // Even counts take the mean of the middle two: {4,1,3,2} sorts to 1,2,3,4 and gives 2.5.
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

namespace {

Line judged(const std::string& name, const std::vector<double>& figures, double budget)
{
    Line l;
    l.name = name;
    // median runs first, so empty figures throw before min_element and max_element are
    // dereferenced.
    l.figure = median(figures);
    l.low = *std::min_element(figures.begin(), figures.end());
    l.high = *std::max_element(figures.begin(), figures.end());
    // A budget of zero or below marks the line as information only.
    l.information = budget <= 0;
    return l;
}

std::string number(double v, int places)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", places, v);
    return b;
}

} // namespace

Line ratioLine(const std::string& name, const std::vector<double>& op, const std::vector<double>& floor,
               double budget)
{
    if (op.size() != floor.size())
        throw std::logic_error("an operation and its floor timed in different rounds");
    std::vector<double> ratios;
    // Ratios are formed round by round: op {3,4} over floor {2,2} gives 1.5 and 2, median 1.75;
    // the spread is then 1.50-2.00.
    for (std::size_t i = 0; i < op.size(); ++i)
        ratios.push_back(op[i] / floor[i]);
    Line l = judged(name, ratios, budget);
    l.ms = median(op);
    l.floor_ms = median(floor);
    if (!l.information)
        l.budget = "<= " + number(budget, 2);
    // An information line always holds; report prints "-" for it anyway.
    l.holds = l.information || l.figure <= budget;
    return l;
}

Line aboveBaseLine(const std::string& name, const std::vector<double>& op, const std::vector<double>& base,
                   const std::vector<double>& floor, double budget)
{
    if (op.size() != floor.size() || op.size() != base.size())
        throw std::logic_error("an operation, its base and its floor timed in different rounds");
    std::vector<double> above(op.size());
    // The excess is taken per round: op 50 ms, base 20 ms and floor 20 ms give a ratio of 1.5.
    for (std::size_t i = 0; i < op.size(); ++i)
        above[i] = op[i] - base[i];
    return ratioLine(name, above, floor, budget);
}

Line absoluteLine(const std::string& name, const std::vector<double>& op, double budget_ms)
{
    Line l = judged(name, op, budget_ms);
    l.ms = l.figure;
    l.absolute = true;
    l.budget = "< " + number(budget_ms, budget_ms < 1 ? 2 : 0) + " ms";
    // Strictly below, unlike the ratio lines' "at most".
    l.holds = l.figure < budget_ms;
    return l;
}

Line timeLine(const std::string& name, const std::vector<double>& op)
{
    Line l = judged(name, op, 0);
    l.ms = l.figure;
    l.absolute = true;
    return l;
}

int report(const Options& options, const std::vector<Line>& lines)
{
    std::string text;
    for (const Line& l : lines) {
        // Absolute lines show their spread in ms to three places and put "-" in the figure column,
        // since their figure is the ms already shown.
        const int places = l.absolute ? 3 : 2;
        text += l.name + "\t" + number(l.ms, 3) + "\t" + (l.floor_ms < 0 ? "-" : number(l.floor_ms, 3)) + "\t"
            + (l.absolute ? "-" : number(l.figure, 2)) + "\t" + number(l.low, places) + "-" + number(l.high, places)
            + "\t" + l.budget + "\t" + (l.information ? "-" : l.holds ? "yes" : "no") + "\n";
    }
    if (options.results.empty()) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    std::FILE* f = std::fopen(options.results.c_str(), "a");
    const bool written = f && std::fputs(text.c_str(), f) >= 0;
    // fclose is tried whenever the file opened, even after a failed fputs; a failed open, write or
    // close each gives 1.
    if (!f || std::fclose(f) != 0 || !written) {
        std::fprintf(stderr, "cannot write %s\n", options.results.c_str());
        return 1;
    }
    return 0;
}

std::string count(const std::string& linux_path, std::size_t size)
{
    // Integer division drops a partial trailing record: 1000 bytes of 300-byte records give "3".
    return std::to_string(sizeOf(linux_path) / size);
}

} // namespace bench
