// sembrol's start-up on a large data tree, offscreen: the main window
// created (its start-up handler builds the list and shows the first entry)
// beside the window's own list build, timed in the same process.
//   tamsel_sembrol_bench --tree=<folder> [--results=<file>]
#include "bench/floor.h"

#include "customers/baza_f.h"
#include "platform/paths.h"
#include "ui/app.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <string>

namespace {

bench::Options opcje;

void BM_start(benchmark::State& state)
{
    for (auto _ : state) {
        auto okno = std::make_unique<klienci::Tbaza_f>();
        QCoreApplication::processEvents();
        state.PauseTiming();
        okno.reset();
        state.ResumeTiming();
    }
}

void BM_own_list_build(benchmark::State& state)
{
    auto okno = std::make_unique<klienci::Tbaza_f>();
    for (auto _ : state) {
        okno->BudujListe();
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    opcje = bench::parseOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv, "sembrol");
    // The program takes its current directory as the data folder.
    platform::setCurrentDir(opcje.tree);
    const std::string wpisy = std::to_string(
        bench::sizeOf(platform::resolvePath("DANE/spis_ko.dat")) / sizeof(rejestr::Tkontrahent_rec));

    for (auto* b : {benchmark::RegisterBenchmark("sembrol/start", BM_start),
                    benchmark::RegisterBenchmark("sembrol/BudujListe", BM_own_list_build)})
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

    return bench::runAndReport(
        opcje, {{"sembrol start-up to the first entry shown (" + wpisy + ")", "sembrol/start", "sembrol/BudujListe", 1.5}},
        {});
}
