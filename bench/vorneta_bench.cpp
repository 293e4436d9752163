// vorneta's list build on a customer with many contractors, offscreen: the
// window's own build (the list file written, the lines given to the list,
// the first one selected) beside its floor, in the same rounds. Customer 1
// of the tree.
//   tamsel_vorneta_bench --tree=<folder> [--rounds=<n>] [--results=<file>]
#include "bench/floor.h"
#include "bench/harness.h"
#include "bench/program.h"

#include "contractors/baza_f.h"
#include "platform/paths.h"
#include "register/argumenty.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    const bench::Options opcje = bench::parseOptions(argc, argv);
    bench::Program program(argc, argv, "vorneta");
    try {
        platform::setCurrentDir(opcje.tree);
        const std::string dane = platform::resolvePath("DANE/1_kh.dat");
        const std::string podloga = platform::resolvePath("DANE") + "/bench_floor.tmp";
        const std::uint64_t rozmiar = bench::sizeOf(dane);
        const std::string ilu = bench::count(dane, sizeof(rejestr::Tkontrahent_rec));
        auto okno = std::make_unique<kontrahenci::Tbaza_f>(
            rejestr::czytajArgumentyKlienta({"1", "Klient", "pierwszy"}));
        okno->show();
        bench::processEvents();
        // The floor as the customer register's list build has it: the data
        // file read whole, as many bytes written to a file created anew.
        const bench::Samples s = bench::interleave(
            {{"floor", [&] { bench::floorReadWrite(dane, rozmiar, podloga, rozmiar); }},
             // The repaint that follows draws one screenful, about 2 ms
             // whatever the register holds: the toolkit's fixed cost, done
             // after each build but not charged to it.
             {"build", [&] { okno->BudujListe(); }, {}, [] { bench::processEvents(); }}},
            opcje.rounds);
        std::remove(podloga.c_str());
        okno.reset();
        program.checkNoBoxes();
        return bench::report(opcje, {bench::ratioLine("vorneta: list build (" + ilu + " contractors)", s.at("build"),
                                                      s.at("floor"), 1.5)});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamsel_vorneta_bench: %s\n", e.what());
        return 1;
    }
}
