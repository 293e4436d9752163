#include "bench/floor.h"

#include "platform/io_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <map>
#include <memory>
#include <string_view>

namespace bench {

namespace {

constexpr std::size_t BLOK = 1u << 20;

struct Fd {
    int fd;
    Fd(const std::string& name, int flags) : fd(::open(name.c_str(), flags | O_CLOEXEC, 0644))
    {
        if (fd < 0)
            platform::throwIoError(errno, name);
    }
    ~Fd() { ::close(fd); }
};

std::unique_ptr<char[]>& bufor()
{
    static std::unique_ptr<char[]> b(new char[BLOK]);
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
    if (read_bytes == 0)
        read_bytes = sizeOf(file);
    {
        Fd in(file, O_RDONLY);
        std::uint64_t zostalo = read_bytes;
        while (zostalo > 0) {
            ssize_t n = ::read(in.fd, bufor().get(), std::min<std::uint64_t>(BLOK, zostalo));
            if (n <= 0)
                platform::throwIoError(n < 0 ? errno : EIO, file);
            zostalo -= static_cast<std::uint64_t>(n);
        }
        benchmark::DoNotOptimize(bufor().get());
    }
    if (scratch.empty())
        return;
    // Emptied by an open of its own, as the programs create their files:
    // ext4 flushes a file at the close of the descriptor that truncated it
    // (its replace-by-truncate safeguard), which the programs never pay.
    { Fd pusty(scratch, O_WRONLY | O_CREAT | O_TRUNC); }
    Fd out(scratch, O_WRONLY);
    std::uint64_t zostalo = write_bytes;
    while (zostalo > 0) {
        ssize_t n = ::write(out.fd, bufor().get(), std::min<std::uint64_t>(BLOK, zostalo));
        if (n <= 0)
            platform::throwIoError(n < 0 ? errno : EIO, scratch);
        zostalo -= static_cast<std::uint64_t>(n);
    }
}

void floorSafeRewrite(const std::string& file, const std::string& scratch, const std::string& replaced)
{
    const std::string nowa = replaced + ".new";
    Fd in(file, O_RDONLY);
    Fd kopia(scratch, O_WRONLY | O_CREAT);
    Fd out(nowa, O_WRONLY | O_CREAT | O_TRUNC);
    std::uint64_t razem = 0, niewyslane = 0;
    for (;;) {
        ssize_t n = ::read(in.fd, bufor().get(), BLOK);
        if (n < 0)
            platform::throwIoError(errno, file);
        if (n == 0)
            break;
        for (const Fd* f : {&kopia, &out})
            if (::pwrite(f->fd, bufor().get(), static_cast<std::size_t>(n), static_cast<off_t>(razem)) != n)
                platform::throwIoError(errno, scratch);
        razem += static_cast<std::uint64_t>(n);
        niewyslane += static_cast<std::uint64_t>(n);
        if (niewyslane >= (8u << 20)) {
            niewyslane = 0;
            ::sync_file_range(out.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        }
    }
    if (::ftruncate(kopia.fd, static_cast<off_t>(razem)) != 0 || ::fsync(out.fd) != 0)
        platform::throwIoError(errno, nowa);
    if (::rename(nowa.c_str(), replaced.c_str()) != 0)
        platform::throwIoError(errno, replaced);
}

void copyDurably(const std::string& from, const std::string& to)
{
    Fd in(from, O_RDONLY);
    Fd out(to, O_WRONLY | O_CREAT | O_TRUNC);
    for (;;) {
        ssize_t n = ::read(in.fd, bufor().get(), BLOK);
        if (n < 0)
            platform::throwIoError(errno, from);
        if (n == 0)
            break;
        for (ssize_t zapisane = 0; zapisane < n;) {
            ssize_t w = ::write(out.fd, bufor().get() + zapisane, static_cast<std::size_t>(n - zapisane));
            if (w <= 0)
                platform::throwIoError(w < 0 ? errno : EIO, to);
            zapisane += w;
        }
    }
    if (::fsync(out.fd) != 0)
        platform::throwIoError(errno, to);
}

Options parseOptions(int& argc, char** argv)
{
    Options o;
    int j = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a.starts_with("--tree="))
            o.tree = a.substr(7);
        else if (a.starts_with("--small-tree="))
            o.small_tree = a.substr(13);
        else if (a.starts_with("--results="))
            o.results = a.substr(10);
        else
            argv[j++] = argv[i];
    }
    argc = j;
    if (o.tree.empty()) {
        std::fprintf(stderr, "usage: %s --tree=<folder> [--small-tree=<folder>] [--results=<file>] [benchmark flags]\n",
                     argv[0]);
        std::exit(2);
    }
    if (o.small_tree.empty())
        o.small_tree = o.tree;
    return o;
}

namespace {

class KeepingReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> ms; // real time per iteration, one per repetition

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                ms[r.run_name.function_name].push_back(r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3);
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string liczba(double v, int miejsca)
{
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", miejsca, v);
    return b;
}

} // namespace

int runAndReport(const Options& options, const std::vector<Operation>& operations, const std::vector<Pending>& pending)
{
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The median of the repetitions: one disturbed run on a busy machine
    // moves neither the time nor the floor.
    std::map<std::string, double> ms;
    for (auto& [name, t] : reporter.ms) {
        std::sort(t.begin(), t.end());
        ms[name] = t[t.size() / 2];
    }

    std::string linie;
    for (const Operation& op : operations) {
        auto t = ms.find(op.benchmark);
        if (t == ms.end())
            continue; // filtered out, or failed (the console says why)
        std::string budzet, stosunek = "-", podloga = "-";
        bool trzyma;
        const char* wynik = nullptr;
        if (op.informational) {
            auto f = ms.find(op.floor);
            if (f == ms.end())
                continue;
            podloga = liczba(f->second, 3);
            stosunek = liczba(t->second / f->second, 2);
            budzet = "-";
            trzyma = true;
            wynik = "-";
        } else if (op.absolute) {
            budzet = "< " + liczba(op.budget, 1) + " ms";
            trzyma = t->second < op.budget;
        } else {
            auto f = ms.find(op.floor);
            if (f == ms.end())
                continue;
            double r = t->second / f->second;
            podloga = liczba(f->second, 3);
            stosunek = liczba(r, 2);
            budzet = "<= " + liczba(op.budget, 1);
            trzyma = r <= op.budget;
        }
        linie += op.name + "\t" + liczba(t->second, 3) + "\t" + podloga + "\t" + stosunek + "\t" + budzet + "\t"
            + (wynik ? wynik : trzyma ? "yes" : "no") + "\n";
    }
    for (const Pending& p : pending)
        linie += p.name + "\t-\t-\t-\t" + p.budget + "\tpending\n";

    if (options.results.empty()) {
        std::fputs(linie.c_str(), stdout);
        return 0;
    }
    std::FILE* f = std::fopen(options.results.c_str(), "a");
    if (!f || std::fputs(linie.c_str(), f) < 0 || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", options.results.c_str());
        return 1;
    }
    return 0;
}

} // namespace bench
