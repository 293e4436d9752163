// Lays out a demo data tree: the shipped contract icons and, when the tree
// has no customer file yet, a few sample customers with their ID counter;
// the first two customers get a few invoices with payments in instalments,
// typed into the invoice form and worked out by its own routines, and a few
// contractors (the invoices' buyers among them), one with a description.
//   tamsel_demo_tree <folder>     (the folders of the tree must exist)
#include "register/ikony.h"
#include "contractors/kontrahenci.h"
#include "customers/klienci.h"
#include "invoices/formularz_faktury.h"
#include "invoices/rejestr_faktur.h"
#include "invoices/wplaty.h"
#include "register/kontrahent.h"

#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/record_file.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using rejestr::Tkontrahent_rec;

// One sample customer. kategoria and grupa are 1-based indexes into the record's k and z flags,
// with 0 meaning none.
struct Probka {
    const char *nazwa1, *nazwa2, *numer, *data, *miejscowosc, *adres, *wojewodztwo, *telefon, *mail, *nip;
    std::uint8_t umowa;
    int kategoria, grupa;
};

// These get IDs 1..5 in this order. Customers 1 and 2 own the invoices and contractors below.
const Probka probki[] = {
    {"Biuro Rachunkowe Zawisza sp. z o.o.", "oddział w Krakowie", "BR-001", "2024-03-12", "Kraków",
     "ul. Długa 12", "małopolskie", "12 421 33 10", "biuro@zawisza.example", "676-000-11-22", 0, 1, 0},
    {"Łódzkie Zakłady Włókiennicze S.A.", "", "LZW-17", "2024-01-05", "Łódź", "ul. Piotrkowska 101",
     "łódzkie", "42 630 11 00", "kontakt@lzw.example", "725-000-33-44", 0, 2, 1},
    {"Gdańska Stocznia Jachtowa", "Marina i serwis", "GSJ-3", "2023-02-28", "Gdańsk", "ul. Wały Piastowskie 4",
     "pomorskie", "58 300 20 20", "info@gsj.example", "583-000-55-66", 1, 0, 0},
    {"Apteka Pod Złotym Wężem", "mgr farm. Anna Żak", "AP-9", "2024-07-17", "Poznań", "Stary Rynek 7",
     "wielkopolskie", "61 852 00 01", "apteka@zloty-waz.example", "778-000-77-88", 0, 1, 2},
    {"Ślusarstwo Kowalczyk", "Jan Kowalczyk", "SK-22", "2022-09-30", "Wrocław", "ul. Kuźnicza 3",
     "dolnośląskie", "71 344 90 90", "jan@kowalczyk.example", "896-000-99-00", 0, 0, 0},
};

// One payment row as typed: its date, its amount in the invoice currency and that day's rate, all
// as text.
struct Wplata {
    const char *data, *kwota, *kurs;
};

// One sample invoice. klient is the owning customer's ID, and kategoria is 1-based into the form's
// k flags, with 0 meaning none.
struct ProbkaFaktury {
    int klient;
    const char *numer, *data, *nazwa1, *nazwa2, *nazwa3, *zmiana, *kwota, *kurs;
    Wplata wplaty[3]; // rows from 1; a row without a date ends them
    int kategoria;
};

// Rows left out of wplaty, and a whole {} list, leave data null, which ends the rows. FV/12 pays
// 5000+5000+2500 = 12500 in full, FV/19 pays 4200 of 8400, and FV/27 has no payments.
const ProbkaFaktury faktury[] = {
    {1, "FV/12/2024", "2024-03-04", "Hamburg Logistik GmbH", "Niederlassung Nord", "Hafenstraße 12, Hamburg",
     "2024-03-18", "12500.00", "4.3125",
     {{"2024-03-20", "5000.00", "4.3010"}, {"2024-04-18", "5000.00", "4.2856"}, {"2024-05-17", "2500.00", "4.3302"}},
     1},
    {1, "FV/19/2024", "2024-04-11", "Nordic Timber AB", "", "Storgatan 5, Göteborg", "2024-04-11", "8400.00",
     "4.2934", {{"2024-05-10", "4200.00", "4.3150"}, {}, {}}, 2},
    {1, "FV/27/2024", "2024-06-02", "Wiener Bau AG", "Abteilung Einkauf", "Ringstraße 40, Wien", "2024-06-02",
     "3150.50", "4.3067", {}, 0},
    {2, "FV/3/2024", "2024-02-14", "Textil Partner s.r.o.", "", "Náměstí 8, Brno", "2024-02-29", "6000.00", "4.3496",
     {{"2024-02-28", "3000.00", "4.3325"}, {"2024-03-27", "3000.00", "4.3111"}, {}}, 1},
    {2, "FV/8/2024", "2024-05-21", "Lyon Textiles SARL", "", "Rue de la République 3, Lyon", "2024-05-21", "2280.00",
     "4.2588", {{"2024-06-20", "1000.00", "4.3093"}, {}, {}}, 0},
};

// One sample contractor. Customer 1's first three and both of customer 2's carry the same names
// and addresses as the invoices' buyers.
struct ProbkaKontrahenta {
    int klient;
    const char *nazwa1, *nazwa2, *numer, *data, *miejscowosc, *adres, *wojewodztwo, *telefon, *mail,
        *personaliao, *nip;
    const char* opis; // the description's lines, "" for none
};

// IDs are given per customer in table order: customer 1's four get 1..4 and customer 2's two get
// 1..2. Only the first and fourth have a description.
const ProbkaKontrahenta kontrahenci_probki[] = {
    {1, "Hamburg Logistik GmbH", "Niederlassung Nord", "HL-1", "2023-11-20", "Hamburg", "Hafenstraße 12",
     "", "+49 40 300 100", "einkauf@hamburg-logistik.example", "Klaus Becker", "DE123456789",
     "Umowa ramowa na przewozy do końca 2025 r.\nPłatności w ratach, zawsze w EUR."},
    {1, "Nordic Timber AB", "", "NT-2", "2024-01-15", "Göteborg", "Storgatan 5", "", "+46 31 700 200",
     "order@nordic-timber.example", "Sven Lind", "SE556000111101", ""},
    {1, "Wiener Bau AG", "Abteilung Einkauf", "WB-3", "2024-05-30", "Wien", "Ringstraße 40", "", "+43 1 400 300",
     "einkauf@wienerbau.example", "Anna Huber", "ATU12345678", ""},
    {1, "Transport Krajowy \"Szybki\" s.c.", "Marek i Ewa Szybcy", "TK-4", "2024-07-02", "Kraków", "ul. Wielicka 8",
     "małopolskie", "12 650 10 10", "biuro@szybki.example", "Ewa Szybka", "679-000-12-34",
     "Serwis floty co kwartał."},
    {2, "Textil Partner s.r.o.", "", "TP-1", "2023-12-01", "Brno", "Náměstí 8", "", "+420 5 400 100",
     "obchod@textil-partner.example", "Petr Novák", "CZ12345678", ""},
    {2, "Lyon Textiles SARL", "", "LT-2", "2024-04-18", "Lyon", "Rue de la République 3", "", "+33 4 72 00 00",
     "achats@lyon-textiles.example", "Claire Martin", "FR12345678901", ""},
};

// The next free ID, a 32-bit little-endian integer.
void zapiszLicznik(const std::string& plik, std::int32_t wartosc)
{
    std::string licznik(4, '\0');
    // Byte i holds bits 8i..8i+7, least significant first, so 6 is written as 06 00 00 00. The
    // cast to unsigned keeps the shift well defined.
    for (int i = 0; i < 4; ++i)
        licznik[i] = static_cast<char>((static_cast<std::uint32_t>(wartosc) >> (8 * i)) & 0xFF);
    platform::createWith(plik, licznik);
}

// One invoice as a user types it: the amounts (Enter computes the PLN
// amount), each payment row (Enter computes its PLN value and difference),
// then "Powrót" on the payment panel (the sums and the amount still to pay).
void wpiszFakture(const ProbkaFaktury& p, int id, invoices::Tfaktura_rec& rek)
{
    auto f = std::make_unique<invoices::FormularzFaktury>();
    f->id = std::to_string(id);
    f->numer = p.numer;
    f->data = p.data;
    f->nazwa1 = p.nazwa1;
    f->nazwa2 = p.nazwa2;
    f->nazwa3 = p.nazwa3;
    f->datamodyfikacji = p.zmiana;
    f->kwota_wal = p.kwota;
    f->kurs = p.kurs;
    invoices::wyliczKwotePln(*f);
    // Rows are 1-based and read from wplaty[w-1]. The loop stops at the first row whose date is
    // null, so at most three rows are filled and FV/19 fills only row 1.
    for (int w = 1; w <= 3 && p.wplaty[w - 1].data; ++w) {
        f->tabela(invoices::kolData, w) = p.wplaty[w - 1].data;
        f->tabela(invoices::kolWplataWal, w) = p.wplaty[w - 1].kwota;
        f->tabela(invoices::kolKursDnia, w) = p.wplaty[w - 1].kurs;
        invoices::tabelaEnter(*f, w);
    }
    // This runs even with no payment rows, so FV/27 still gets its sums and its amount still to
    // pay worked out.
    invoices::zamknijRejestrWplat(*f);
    // kategoria 2 sets k[1], and 0 leaves every flag unset.
    if (p.kategoria)
        f->k[static_cast<std::size_t>(p.kategoria - 1)] = true;
    invoices::PodstawDoPliku(*f, rek, true);
}

// The invoices of one customer, when the customer has no invoice file yet.
void zapiszFaktury(const std::string& katalog, int klient)
{
    invoices::RejestrFaktur rodzaj;
    rejestr::Rejestr rejestr(rodzaj);
    rejestr.katalog = katalog;
    // The register's file names are derived from the customer's number as text.
    rejestr.ustawNazwy(rodzaj.nazwyPlikow(std::to_string(klient)));
    // An existing invoice file is left untouched, together with its counter, so running again adds
    // nothing.
    if (platform::entryExists(rejestr.sciezkaDanych()))
        return;
    std::vector<invoices::Tfaktura_rec> rekordy;
    for (const ProbkaFaktury& p : faktury)
        if (p.klient == klient) {
            rekordy.emplace_back();
            // After emplace_back the size is the new record's position. For customer 1 that makes
            // FV/12 ID 1, FV/19 ID 2 and FV/27 ID 3.
            wpiszFakture(p, static_cast<int>(rekordy.size()), rekordy.back());
        }
    platform::RecordFile<invoices::Tfaktura_rec>(rejestr.sciezkaDanych()).create(rekordy);
    // One past the last ID: 4 for customer 1's three invoices and 3 for customer 2's two.
    zapiszLicznik(rejestr.sciezkaLicznika(), static_cast<std::int32_t>(rekordy.size()) + 1);
}

// The contractors of one customer, when the customer has no contractor file yet.
void zapiszKontrahentow(const std::string& katalog, int klient)
{
    kontrahenci::RejestrKontrahentow rodzaj;
    rejestr::Rejestr rejestr(rodzaj);
    rejestr.katalog = katalog;
    rejestr.ustawNazwy(rodzaj.nazwyPlikow(std::to_string(klient)));
    if (platform::entryExists(rejestr.sciezkaDanych()))
        return;
    std::vector<Tkontrahent_rec> wpisy;
    for (const ProbkaKontrahenta& p : kontrahenci_probki) {
        if (p.klient != klient)
            continue;
        // The ID is taken before push_back, so the first contractor of each customer gets "1".
        const std::string id = std::to_string(wpisy.size() + 1);
        // Value-initialised, so every field and flag not set below is zero.
        Tkontrahent_rec rek{};
        rek.id.set(id);
        rek.numer.set(p.numer);
        rek.data.set(p.data);
        rek.nazwa1.set(p.nazwa1);
        rek.nazwa2.set(p.nazwa2);
        rek.miejscowosc.set(p.miejscowosc);
        rek.adres.set(p.adres);
        rek.wojewodztwo.set(p.wojewodztwo);
        rek.telefon.set(p.telefon);
        rek.mail.set(p.mail);
        // The second address (miejscowosck, adresk, wojewodztwok) repeats the main one.
        rek.miejscowosck.set(p.miejscowosc);
        rek.adresk.set(p.adres);
        rek.wojewodztwok.set(p.wojewodztwo);
        rek.personaliao.set(p.personaliao);
        rek.nip.set(p.nip);
        rek.datamodyfikacji.set(p.data);
        wpisy.push_back(rek);
        // A description is written only for non-empty text, under the contractor's ID, one line
        // per line break. The Hamburg contractor gets two lines.
        if (*p.opis)
            platform::writeTextLines(*rejestr.sciezkaOpisu(id), platform::splitLines(p.opis));
    }
    platform::RecordFile<Tkontrahent_rec>(rejestr.sciezkaDanych()).create(wpisy);
    // 5 for customer 1's four contractors and 3 for customer 2's two.
    zapiszLicznik(rejestr.sciezkaLicznika(), static_cast<std::int32_t>(wpisy.size()) + 1);
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the data folder, is accepted.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data-folder>\n", argv[0]);
        return 2;
    }
    const std::string katalog = argv[1];
    try {
        // The icons are written on every run, before the customer-file check that guards the
        // samples below.
        rejestr::zapiszIkony(katalog);

        klienci::RejestrKlientow rodzaj;
        rejestr::Rejestr rejestr(rodzaj);
        rejestr.katalog = katalog;
        rejestr.ustawNazwy(rodzaj.nazwyPlikow({}));
        // An existing customer file is kept as it is, and its counter is not rewritten.
        if (!platform::entryExists(rejestr.sciezkaDanych())) {
            std::vector<Tkontrahent_rec> wpisy;
            std::int32_t id = 1;
            for (const Probka& p : probki) {
                Tkontrahent_rec rek{};
                // After the five samples id is 6, which is the next free ID written below.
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
                // Both indexes are 1-based, so the Łódź sample (2, 1) sets k[1] and z[0].
                if (p.kategoria)
                    rek.k[p.kategoria - 1] = 1;
                if (p.grupa)
                    rek.z[p.grupa - 1] = 1;
                wpisy.push_back(rek);
            }
            platform::RecordFile<Tkontrahent_rec>(rejestr.sciezkaDanych()).create(wpisy);
            zapiszLicznik(rejestr.sciezkaLicznika(), id);
        }
        // These run even when the customer file already existed. Each one checks only its own
        // file.
        zapiszFaktury(katalog, 1);
        zapiszFaktury(katalog, 2);
        zapiszKontrahentow(katalog, 1);
        zapiszKontrahentow(katalog, 2);
    } catch (const platform::IoError& e) {
        std::fprintf(stderr, "tamsel_demo_tree: %s\n", e.what());
        return 1;
    }
    return 0;
}
