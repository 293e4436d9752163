// The customer register's operations on a large data tree, each beside its
// floor: the file I/O it cannot avoid, timed in the same process.
//   tamsel_register_bench --tree=<folder> [--small-tree=<folder>] [--results=<file>]
#include "bench/floor.h"

#include "customers/klienci.h"
#include "invoices/podliczenie.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "register/adresowy.h"
#include "register/rejestr.h"
#include "register/sortowanie.h"
#include "register/zapis.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

bench::Options opcje;
const klienci::RejestrKlientow rodzaj;

std::string liczbaWpisow(const std::string& katalog)
{
    rejestr::Rejestr r(rodzaj);
    r.katalog = katalog;
    r.ustawNazwy(rodzaj.nazwyPlikow({}));
    std::uint64_t n = bench::sizeOf(platform::resolvePath(r.sciezkaDanych())) / sizeof(rejestr::Tkontrahent_rec);
    return std::to_string(n);
}

rejestr::Rejestr rejestrKlientow(const std::string& katalog)
{
    rejestr::Rejestr r(rodzaj);
    r.katalog = katalog;
    r.ustawNazwy(rodzaj.nazwyPlikow({}));
    return r;
}

std::string podloga() { return platform::resolvePath(opcje.tree + "\\DANE") + "/bench_floor.tmp"; }

// The floor of a list build: the data file read whole, as many bytes
// written to a file created anew.
void BM_floor_data_file(benchmark::State& state)
{
    auto r = rejestrKlientow(opcje.tree);
    const std::string dane = platform::resolvePath(r.sciezkaDanych());
    const std::uint64_t rozmiar = bench::sizeOf(dane);
    bench::floorReadWrite(dane, rozmiar, podloga(), rozmiar); // warm-up, not timed
    for (auto _ : state)
        bench::floorReadWrite(dane, rozmiar, podloga(), rozmiar);
}

// The floor of a safe rewrite of the data file (the sort and the delete):
// read once, the scratch file and a new version written, the new version
// flushed and renamed over the previous one.
void BM_floor_safe_rewrite(benchmark::State& state)
{
    auto r = rejestrKlientow(opcje.tree);
    const std::string dane = platform::resolvePath(r.sciezkaDanych());
    const std::string katalog = platform::resolvePath(opcje.tree + "\\DANE");
    const std::string kopia = katalog + "/bench_floor_scratch.tmp", stara = katalog + "/bench_floor_old.tmp";
    bench::copyDurably(dane, stara); // what the first run replaces; not timed
    bench::floorSafeRewrite(dane, kopia, stara);
    for (auto _ : state)
        bench::floorSafeRewrite(dane, kopia, stara);
    std::remove(kopia.c_str());
    std::remove(stara.c_str());
}

void BM_budujListe(benchmark::State& state)
{
    auto r = rejestrKlientow(opcje.tree);
    rejestr::LinieListy linie;
    r.budujListe(linie, nullptr);
    for (auto _ : state)
        r.budujListe(linie, nullptr);
    state.counters["lines"] = static_cast<double>(linie.size());
}

// A text criterion on each of the eight fields, one that every generated
// entry meets: every record is tested on all eight and every one is
// written to the list file.
void BM_budujListe_filtered(benchmark::State& state)
{
    auto r = rejestrKlientow(opcje.tree);
    rejestr::FiltrAdresowy filtr;
    filtr.teksty = {"KL-", " ", " ", "-", "ul. ", "kie", "+48", "@"};
    r.filtr_aktywny = 1;
    rejestr::LinieListy linie;
    r.budujListe(linie, &filtr);
    for (auto _ : state)
        r.budujListe(linie, &filtr);
    state.counters["lines"] = static_cast<double>(linie.size());
}

// Saving one edited entry where it stands: its position checked to still
// hold its ID, then the record written back in place.
void zapiszWMiejscu(benchmark::State& state, const std::string& katalog)
{
    auto r = rejestrKlientow(katalog);
    const platform::RecordFile<rejestr::Tkontrahent_rec> plik(r.sciezkaDanych());
    const std::size_t pozycja = plik.count() / 2;
    const rejestr::Tkontrahent_rec wpis = plik.read(pozycja);
    rejestr::Tkontrahent_rec na_miejscu;
    for (auto _ : state) {
        plik.read(pozycja, na_miejscu);
        if (na_miejscu.id.raw() != wpis.id.raw()) {
            state.SkipWithError("the entry moved");
            break;
        }
        plik.write(pozycja, wpis);
    }
}
void BM_save_in_place_large(benchmark::State& state) { zapiszWMiejscu(state, opcje.tree); }
void BM_save_in_place_small(benchmark::State& state) { zapiszWMiejscu(state, opcje.small_tree); }

// The physical sort by the first name, the whole of it: the data file read
// once for the keys, the records written to the scratch file in key order
// and put back from it. Ascending and descending alternate, so every run
// really moves the records. The tree keeps the order of the last run; no
// other benchmark depends on it.
void BM_sortujDane(benchmark::State& state)
{
    auto r = rejestrKlientow(opcje.tree);
    bool malejaco = false;
    for (auto _ : state) {
        rejestr::sortujDane(r, malejaco);
        malejaco = !malejaco;
    }
}

// Deleting the middle entry: the loaded entry checked at its position, then
// the whole rewrite through the scratch file without it. Each run works on
// a fresh copy of the data file, written to the disk beforehand (untimed)
// as a real data file lies there, so the tree stays as generated.
void BM_usunWpis(benchmark::State& state)
{
    auto r = rejestrKlientow(opcje.tree);
    const std::string dane = platform::resolvePath(r.sciezkaDanych());
    r.plik_danych = "bench_usun.dat";
    const std::string kopia = platform::resolvePath(r.sciezkaDanych());
    const std::int64_t liczba = static_cast<std::int64_t>(bench::sizeOf(dane) / r.rozmiar());
    for (auto _ : state) {
        state.PauseTiming();
        bench::copyDurably(dane, kopia);
        r.wczytajWpis(liczba / 2);
        state.ResumeTiming();
        if (!rejestr::usunWpis(r)) {
            state.SkipWithError("the entry was not deleted");
            break;
        }
    }
    std::remove(kopia.c_str());
}

std::string plikFaktur() { return opcje.tree + "\\DANE\\1_lis.dat"; }

// The summary reads the list file and writes nothing: its floor is the read.
void BM_floor_invoice_list(benchmark::State& state)
{
    const std::string lista = platform::resolvePath(plikFaktur());
    bench::floorReadWrite(lista, 0, {}, 0);
    for (auto _ : state)
        bench::floorReadWrite(lista, 0, {}, 0);
}

void BM_wyliczRoznice(benchmark::State& state)
{
    invoices::SumyRoznic s;
    for (auto _ : state) {
        s = invoices::wyliczRoznice(plikFaktur(), {});
        benchmark::DoNotOptimize(s);
    }
    state.counters["invoices"] = s.liczba;
}

} // namespace

int main(int argc, char** argv)
{
    opcje = bench::parseOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    const std::string duzy = liczbaWpisow(opcje.tree), maly = liczbaWpisow(opcje.small_tree);
    const std::string faktury = std::to_string(
        bench::sizeOf(platform::resolvePath(plikFaktur())) / sizeof(invoices::Tfaktura_rec));

    auto ms = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(false);
    };
    ms(benchmark::RegisterBenchmark("floor/data_file", BM_floor_data_file));
    ms(benchmark::RegisterBenchmark("floor/safe_rewrite", BM_floor_safe_rewrite));
    ms(benchmark::RegisterBenchmark("BudujListe/unfiltered", BM_budujListe));
    ms(benchmark::RegisterBenchmark("BudujListe/filtered", BM_budujListe_filtered));
    benchmark::RegisterBenchmark("save_in_place/large", BM_save_in_place_large)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3);
    benchmark::RegisterBenchmark("save_in_place/small", BM_save_in_place_small)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3);
    ms(benchmark::RegisterBenchmark("sortujDane/nazwa1", BM_sortujDane));
    ms(benchmark::RegisterBenchmark("usunWpis", BM_usunWpis));
    ms(benchmark::RegisterBenchmark("floor/invoice_list", BM_floor_invoice_list));
    ms(benchmark::RegisterBenchmark("wyliczRoznice", BM_wyliczRoznice));

    int rc = bench::runAndReport(
        opcje,
        {
            {"list build, unfiltered (" + duzy + " customers)", "BudujListe/unfiltered", "floor/data_file", 2.0},
            {"filtered build, text criterion on every field (" + duzy + ")", "BudujListe/filtered", "floor/data_file", 3.0},
            {"save one entry in place (" + duzy + " customers)", "save_in_place/large", "", 1.0, true},
            {"save one entry in place (" + maly + " customers)", "save_in_place/small", "", 1.0, true},
            {"physical sort by name (" + duzy + ")", "sortujDane/nazwa1", "floor/data_file", 3.0},
            {"  against the floor of a safe rewrite", "sortujDane/nazwa1", "floor/safe_rewrite", 0, false, true},
            {"delete one entry, the whole rewrite (" + duzy + ")", "usunWpis", "floor/data_file", 2.0},
            {"  against the floor of a safe rewrite", "usunWpis", "floor/safe_rewrite", 0, false, true},
            {"summary over " + faktury + " invoices of one customer", "wyliczRoznice", "floor/invoice_list", 2.0},
        },
        {});
    std::remove(podloga().c_str());
    return rc;
}
