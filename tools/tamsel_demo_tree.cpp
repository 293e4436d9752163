// Lays out a demo data tree: the shipped contract icons and, when the tree
// has no customer file yet, a few sample customers with their ID counter.
//   tamsel_demo_tree <folder>     (the folders of the tree must exist)
#include "customers/ikony.h"
#include "customers/klienci.h"
#include "register/kontrahent.h"

#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/record_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using rejestr::Tkontrahent_rec;

struct Probka {
    const char *nazwa1, *nazwa2, *numer, *data, *miejscowosc, *adres, *wojewodztwo, *telefon, *mail, *nip;
    std::uint8_t umowa;
    int kategoria, grupa;
};

const Probka probki[] = {
    {"Biuro Rachunkowe Zawisza sp. z o.o.", "oddział w Krakowie", "BR-001", "12.03.2024", "Kraków",
     "ul. Długa 12", "małopolskie", "12 421 33 10", "biuro@zawisza.example", "676-000-11-22", 0, 1, 0},
    {"Łódzkie Zakłady Włókiennicze S.A.", "", "LZW-17", "05.01.2024", "Łódź", "ul. Piotrkowska 101",
     "łódzkie", "42 630 11 00", "kontakt@lzw.example", "725-000-33-44", 0, 2, 1},
    {"Gdańska Stocznia Jachtowa", "Marina i serwis", "GSJ-3", "28.02.2023", "Gdańsk", "ul. Wały Piastowskie 4",
     "pomorskie", "58 300 20 20", "info@gsj.example", "583-000-55-66", 1, 0, 0},
    {"Apteka Pod Złotym Wężem", "mgr farm. Anna Żak", "AP-9", "17.07.2024", "Poznań", "Stary Rynek 7",
     "wielkopolskie", "61 852 00 01", "apteka@zloty-waz.example", "778-000-77-88", 0, 1, 2},
    {"Ślusarstwo Kowalczyk", "Jan Kowalczyk", "SK-22", "30.09.2022", "Wrocław", "ul. Kuźnicza 3",
     "dolnośląskie", "71 344 90 90", "jan@kowalczyk.example", "896-000-99-00", 0, 0, 0},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data-folder>\n", argv[0]);
        return 2;
    }
    const std::string katalog = argv[1];
    try {
        klienci::zapiszIkony(katalog);

        klienci::RejestrKlientow rodzaj;
        rejestr::Rejestr rejestr(rodzaj);
        rejestr.katalog = katalog;
        rejestr.ustawNazwy(rodzaj.nazwyPlikow({}));
        if (!platform::entryExists(rejestr.sciezkaDanych())) {
            std::vector<Tkontrahent_rec> wpisy;
            std::int32_t id = 1;
            for (const Probka& p : probki) {
                Tkontrahent_rec rek{};
                rek.id.set(std::to_string(id++));
                rek.nazwa1.set(p.nazwa1);
                rek.nazwa2.set(p.nazwa2);
                rek.numer.set(p.numer);
                rek.data.set(p.data);
                rek.miejscowosc.set(p.miejscowosc);
                rek.adres.set(p.adres);
                rek.wojewodztwo.set(p.wojewodztwo);
                rek.telefon.set(p.telefon);
                rek.mail.set(p.mail);
                rek.nip.set(p.nip);
                rek.datamodyfikacji.set(p.data);
                rek.umowa = p.umowa;
                if (p.kategoria)
                    rek.k[p.kategoria - 1] = 1;
                if (p.grupa)
                    rek.z[p.grupa - 1] = 1;
                wpisy.push_back(rek);
            }
            platform::RecordFile<Tkontrahent_rec>(rejestr.sciezkaDanych()).create(wpisy);
            // The next free ID, a 32-bit little-endian integer.
            std::string licznik(4, '\0');
            for (int i = 0; i < 4; ++i)
                licznik[i] = static_cast<char>((static_cast<std::uint32_t>(id) >> (8 * i)) & 0xFF);
            platform::createWith(rejestr.sciezkaLicznika(), licznik);
        }
    } catch (const platform::IoError& e) {
        std::fprintf(stderr, "tamsel_demo_tree: %s\n", e.what());
        return 1;
    }
    return 0;
}
