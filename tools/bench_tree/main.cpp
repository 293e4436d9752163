// tamsel_bench_tree <folder> [--customers N] [--with-registers K]
//   [--contractors N] [--large-contractors N] [--invoices N] [--large-invoices N] [--instalments N] [--seed S]
// Lays out a benchmark data tree under <folder>.
#include "tools/bench_tree/generator.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

// Reads the command line into a TreeShape and a folder name, then lays out the tree. Each option
// takes the next argument through the value lambda, which prints a message and exits with code 2
// when no argument follows. atoll gives 0 for text that is not a number, and the result is
// narrowed to int, or to uint64 for the seed. The first argument not starting with "-" becomes the
// folder. A second such argument, or any unknown option, returns 2. With no folder it prints the
// usage and returns 2. An exception from generateTree is reported and returns 1.
int main(int argc, char** argv)
{
    tools::TreeShape shape;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> long long {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", argv[i]);
                std::exit(2);
            }
            return std::atoll(argv[++i]);
        };
        if (a == "--customers") shape.customers = static_cast<int>(value());
        else if (a == "--with-registers") shape.customers_with_registers = static_cast<int>(value());
        else if (a == "--contractors") shape.contractors = static_cast<int>(value());
        else if (a == "--large-contractors") shape.large_contractors = static_cast<int>(value());
        else if (a == "--invoices") shape.invoices = static_cast<int>(value());
        else if (a == "--large-invoices") shape.large_invoices = static_cast<int>(value());
        else if (a == "--instalments") shape.instalments = static_cast<int>(value());
        else if (a == "--seed") shape.seed = static_cast<std::uint64_t>(value());
        else if (folder.empty() && !a.starts_with("-")) folder = a;
        else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: tamsel_bench_tree <folder> [--customers N] [--with-registers K] "
                             "[--contractors N] [--large-contractors N] [--invoices N] [--large-invoices N] [--instalments N] [--seed S]\n");
        return 2;
    }
    try {
        tools::generateTree(folder, shape);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamsel_bench_tree: %s\n", e.what());
        return 1;
    }
    return 0;
}
