// The customer register's operations on a large data tree, each timed
// beside its floor -- the file I/O it cannot avoid -- in the same rounds.
//   tamsel_register_bench --tree=<folder> [--small-tree=<folder>] [--rounds=<n>] [--results=<file>]
#include "bench/floor.h"
#include "bench/harness.h"

#include "customers/klienci.h"
#include "invoices/podliczenie.h"
#include "platform/paths.h"
#include "platform/record_file.h"
#include "register/adresowy.h"
#include "register/rejestr.h"
#include "register/sortowanie.h"
#include "register/zapis.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

const klienci::RejestrKlientow rodzaj;
constexpr double dlaInformacji = 0; // a line without a budget

rejestr::Rejestr rejestrKlientow(const std::string& katalog)
{
    rejestr::Rejestr r(rodzaj);
    r.katalog = katalog;
    r.ustawNazwy(rodzaj.nazwyPlikow({}));
    return r;
}

std::string folder(const std::string& drzewo, const char* nazwa)
{
    return platform::resolvePath(drzewo + "\\" + nazwa);
}

// Saving one edited entry where it stands: its position checked to still
// hold its ID, then the record written back in place. A sample is the mean
// of many saves: one takes some microseconds.
bench::Timed zapisWMiejscu(const std::string& nazwa, const std::string& katalog)
{
    auto r = rejestrKlientow(katalog);
    auto plik = std::make_shared<platform::RecordFile<rejestr::Tkontrahent_rec>>(r.sciezkaDanych());
    const std::size_t pozycja = plik->count() / 2;
    const rejestr::Tkontrahent_rec wpis = plik->read(pozycja);
    return {nazwa,
            [plik, pozycja, wpis] {
                rejestr::Tkontrahent_rec na_miejscu;
                plik->read(pozycja, na_miejscu);
                if (na_miejscu.id.raw() != wpis.id.raw())
                    throw std::runtime_error("the saved entry moved");
                plik->write(pozycja, wpis);
            },
            {},
            {},
            200};
}

int mierz(const bench::Options& opcje)
{
    const std::string dane = folder(opcje.tree, "DANE");
    auto klienci = rejestrKlientow(opcje.tree);
    const std::string plik_danych = platform::resolvePath(klienci.sciezkaDanych());
    const std::string podloga = dane + "/bench_floor.tmp";
    const std::uint64_t rozmiar = bench::sizeOf(plik_danych);
    const std::string ilu = bench::count(plik_danych, sizeof(rejestr::Tkontrahent_rec));
    const std::string ilu_malo = bench::count(
        platform::resolvePath(rejestrKlientow(opcje.small_tree).sciezkaDanych()), sizeof(rejestr::Tkontrahent_rec));

    // The floor of a list build: the data file read whole, as many bytes
    // written to a file created anew (the list file holds the listed
    // records whole).
    const bench::Timed podloga_danych{"floor", [&] { bench::floorReadWrite(plik_danych, rozmiar, podloga, rozmiar); }};

    // The list builds, unfiltered and with a text criterion on each of the
    // eight fields that every generated entry meets: every record is tested
    // on all eight and every one is written to the list file.
    rejestr::LinieListy linie;
    rejestr::FiltrAdresowy filtr;
    filtr.teksty = {"KL-", " ", " ", "-", "ul. ", "kie", "+48", "@"};
    // The filtered build writes a list file of its own: each list file, as
    // the floor's, is then rewritten once a round, and the file system has
    // as much time to write the last one back before it is emptied again.
    auto filtrowany = rejestrKlientow(opcje.tree);
    filtrowany.filtr_aktywny = 1;
    filtrowany.plik_listy = "bench_sp_filtr.dat";
    const bench::Samples listy = bench::interleave(
        {podloga_danych,
         {"build", [&] { klienci.budujListe(linie, nullptr); }},
         {"filtered", [&] { filtrowany.budujListe(linie, &filtr); }}},
        opcje.rounds);
    if (filtrowany.licznik_wpisow != klienci.licznik_wpisow || klienci.licznik_wpisow == 0)
        throw std::runtime_error("the filtered build did not list every entry");
    std::remove(platform::resolvePath(filtrowany.sciezkaListy()).c_str());

    // The sort and the delete replace the data file safely; their floor is
    // a safe rewrite of the same bytes (bench::floorSafeRewrite), the plain
    // floor shown beside for information.
    //  - The sort by the first name, the whole of it: the data file read
    //    once for the keys, the records written to the scratch file in key
    //    order and the new data file renamed over the old. Ascending and
    //    descending alternate, so every run really moves the records.
    //  - The delete of the middle entry: the loaded entry checked at its
    //    position, then the whole rewrite without it, on a fresh copy of the
    //    data file written to the disk beforehand (untimed), as a real data
    //    file lies there; so the tree stays as generated.
    const std::string kopia = dane + "/bench_floor_scratch.tmp", stara = dane + "/bench_floor_old.tmp";
    bench::copyDurably(plik_danych, stara);
    bool malejaco = false;
    auto usuwany = rejestrKlientow(opcje.tree);
    usuwany.plik_danych = "bench_usun.dat";
    const std::string plik_usuwany = platform::resolvePath(usuwany.sciezkaDanych());
    const std::int64_t liczba = static_cast<std::int64_t>(rozmiar / usuwany.rozmiar());
    const bench::Samples przepisania = bench::interleave(
        {podloga_danych,
         {"safe floor", [&] { bench::floorSafeRewrite(plik_danych, kopia, stara); }},
         {"sort",
          [&] { rejestr::sortujDane(klienci, malejaco); },
          {},
          [&] { malejaco = !malejaco; }},
         {"delete",
          [&] {
              if (!rejestr::usunWpis(usuwany))
                  throw std::runtime_error("the entry was not deleted");
          },
          [&] {
              bench::copyDurably(plik_danych, plik_usuwany);
              usuwany.wczytajWpis(liczba / 2);
          }}},
        // The flush waits on the disk, which other work on the machine
        // delays now and then: more rounds.
        2 * opcje.rounds + 1);
    for (const std::string& plik : {kopia, stara, plik_usuwany, podloga})
        std::remove(plik.c_str());

    const bench::Samples zapisy = bench::interleave(
        {zapisWMiejscu("large", opcje.tree), zapisWMiejscu("small", opcje.small_tree)}, opcje.rounds);

    // The summary reads the listed invoices (here every record of the
    // benchmark tree's invoice file) and writes nothing: its floor is the read.
    const std::string faktury = platform::resolvePath(opcje.tree + "\\DANE\\1_lis.dat");
    invoices::SumyRoznic sumy;
    const auto wpisy = rejestr::WpisyListy::calegoPliku(faktury, sizeof(invoices::Tfaktura_rec));
    const bench::Samples podliczenia = bench::interleave(
        {{"floor", [&] { bench::floorReadWrite(faktury, 0, {}, 0); }},
         {"summary", [&] { sumy = invoices::wyliczRoznice(wpisy, {}); }}},
        opcje.rounds);

    return bench::report(
        opcje,
        {
            bench::ratioLine("customers: list build (" + ilu + ")", listy.at("build"), listy.at("floor"), 1.5),
            bench::ratioLine("customers: filtered build, a criterion on every field (" + ilu + ")",
                             listy.at("filtered"), listy.at("floor"), 2.0),
            bench::ratioLine("customers: physical sort by name (" + ilu + "), to a safe rewrite",
                             przepisania.at("sort"), przepisania.at("safe floor"), 1.5),
            bench::ratioLine("  to the plain floor", przepisania.at("sort"), przepisania.at("floor"), dlaInformacji),
            bench::ratioLine("customers: delete one entry (" + ilu + "), to a safe rewrite", przepisania.at("delete"),
                             przepisania.at("safe floor"), 1.25),
            bench::ratioLine("  to the plain floor", przepisania.at("delete"), przepisania.at("floor"), dlaInformacji),
            bench::ratioLine("  the safe rewrite to the plain floor", przepisania.at("safe floor"),
                             przepisania.at("floor"), dlaInformacji),
            bench::absoluteLine("customers: save one entry in place (" + ilu + ")", zapisy.at("large"), 1.0),
            bench::absoluteLine("customers: save one entry in place (" + ilu_malo + ")", zapisy.at("small"), 1.0),
            bench::ratioLine("lutrava: summary over " + std::to_string(sumy.liczba) + " invoices",
                             podliczenia.at("summary"), podliczenia.at("floor"), 1.5),
        });
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Options opcje = bench::parseOptions(argc, argv);
    try {
        return mierz(opcje);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamsel_register_bench: %s\n", e.what());
        return 1;
    }
}
