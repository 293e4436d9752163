// sembrol's start-up on a large data tree, offscreen, beside its start-up on
// a tree of one entry and the window's own list build, in the same rounds.
//   tamsel_sembrol_bench --tree=<folder> --empty-tree=<folder> [--rounds=<n>] [--results=<file>]
#include "bench/harness.h"
#include "bench/program.h"

#include "customers/baza_f.h"
#include "platform/paths.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    const bench::Options opcje = bench::parseOptions(argc, argv);
    bench::Program program(argc, argv, "sembrol");
    try {
        if (opcje.empty_tree.empty())
            throw std::runtime_error("--empty-tree is needed");
        platform::setCurrentDir(opcje.tree);
        const std::string ilu =
            bench::count(platform::resolvePath("DANE/spis_ko.dat"), sizeof(rejestr::Tkontrahent_rec));
        // The window whose list build is the floor: the same build the
        // start-up runs, the list repainted after it.
        auto okno = std::make_unique<klienci::Tbaza_f>();
        okno->show();
        const bench::Samples s = bench::interleave(
            {bench::startUp("empty", opcje.empty_tree, [] { return new klienci::Tbaza_f; }),
             bench::startUp("start", opcje.tree, [] { return new klienci::Tbaza_f; }),
             {"build", [&] { okno->BudujListe(); bench::processEvents(); }}},
            opcje.rounds, 2);
        okno.reset();
        program.checkNoBoxes();
        return bench::report(
            opcje, {bench::aboveBaseLine("sembrol: start-up to the first entry shown (" + ilu + "), beyond the empty",
                                         s.at("start"), s.at("empty"), s.at("build"), 1.5),
                    bench::timeLine("  start-up on a tree of one entry", s.at("empty"))});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamsel_sembrol_bench: %s\n", e.what());
        return 1;
    }
}
