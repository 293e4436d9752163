// lutrava's start-up on a customer with many invoices, offscreen, beside its
// start-up for a customer with one invoice and the window's own list build,
// in the same rounds. Customer 1 of each tree.
//   tamsel_lutrava_bench --tree=<folder> --empty-tree=<folder> [--rounds=<n>] [--results=<file>]
#include "bench/harness.h"
#include "bench/program.h"

#include "invoices/fakt_f.h"
#include "platform/paths.h"
#include "register/argumenty.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

// As sembrol starts it for customer 1.
invoices::Tfakt_f* nowe()
{
    return new invoices::Tfakt_f(rejestr::czytajArgumentyKlienta({"1", "Klient", "pierwszy"}));
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Options opcje = bench::parseOptions(argc, argv);
    bench::Program program(argc, argv, "lutrava");
    try {
        if (opcje.empty_tree.empty())
            throw std::runtime_error("--empty-tree is needed");
        platform::setCurrentDir(opcje.tree);
        const std::string ilu = bench::count(platform::resolvePath("DANE/1_dan.dat"), sizeof(invoices::Tfaktura_rec));
        std::unique_ptr<invoices::Tfakt_f> okno(nowe());
        okno->show();
        const bench::Samples s = bench::interleave(
            {bench::startUp("empty", opcje.empty_tree, nowe), bench::startUp("start", opcje.tree, nowe),
             {"build", [&] { okno->BudujListe(); bench::processEvents(); }}},
            opcje.rounds, 2);
        okno.reset();
        program.checkNoBoxes();
        return bench::report(
            opcje,
            {bench::aboveBaseLine("lutrava: start-up to the first invoice shown (" + ilu + "), beyond the empty",
                                  s.at("start"), s.at("empty"), s.at("build"), 1.5),
             bench::timeLine("  start-up on a tree of one invoice", s.at("empty"))});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamsel_lutrava_bench: %s\n", e.what());
        return 1;
    }
}
