/*
 * Builds a complete synthetic data tree for benchmarks from one seed. generateTree makes the
 * folders and company, network and icon files, then the customer register, and then for each of
 * the first customers a contractor register, an invoice register and a description file. Every
 * record comes from one Random, drawn in a fixed order, so each generator call consumes draws and
 * shifts everything after it. zapiszRekordy writes the same bytes to a register's data file and
 * its list file. zapiszKategorie works through the shared common::kat_plik and kat_dane globals,
 * which generateTree resets at the end.
 */
#include "tools/bench_tree/generator.h"

#include "common/categories/kategorie.h"
#include "common/company/firma.h"
#include "common/network/siec.h"
#include "common/numbers/number_text.h"
#include "register/ikony.h"
#include "invoices/formularz_faktury.h"
#include "invoices/wplaty.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/record_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tools {

// The output depends only on state_, which each call advances by a fixed step, so a given seed
// always yields the same sequence of values.
std::uint64_t Random::next()
{
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

template <std::size_t N>
const char* pick(Random& rnd, const std::array<const char*, N>& from)
{
    // This relies on below(N) returning a value under N, so that the index stays inside the array.
    return from[rnd.below(N)];
}

constexpr std::array<const char*, 24> nazwiska = {
    "Kowalski", "Wiśniewski", "Wójcik", "Kowalczyk", "Kamiński", "Lewandowski", "Zieliński", "Szymański",
    "Woźniak", "Dąbrowski", "Kozłowski", "Jankowski", "Mazur", "Kwiatkowski", "Krawczyk", "Piotrowski",
    "Grabowski", "Nowakowski", "Pawłowski", "Michalski", "Żółkiewski", "Ślusarczyk", "Jędrzejczak", "Łukaszewicz"};
constexpr std::array<const char*, 16> imiona = {
    "Jan", "Anna", "Piotr", "Małgorzata", "Krzysztof", "Katarzyna", "Andrzej", "Agnieszka",
    "Tomasz", "Barbara", "Paweł", "Ewa", "Michał", "Elżbieta", "Łukasz", "Żaneta"};
constexpr std::array<const char*, 12> branze = {
    "Handlowo-Usługowe", "Produkcyjno-Handlowe", "Budowlane", "Transportowe", "Ślusarstwo",
    "Usługi Księgowe", "Hurtownia Spożywcza", "Zakład Stolarski", "Piekarnia", "Drukarnia",
    "Import-Eksport", "Przetwórstwo Rybne"};
constexpr std::array<const char*, 14> slowa = {
    "Żuraw", "Świt", "Polmet", "Bałtyk", "Dąb", "Orzeł", "Wisła", "Gęś", "Łąka", "Źródło", "Tęcza",
    "Sokół", "Jaśmin", "Młyn"};
constexpr std::array<const char*, 7> formy = {
    "Sp. z o.o.", "S.A.", "Sp. j.", "s.c.", "Sp. k.", "P.P.H.U.", "F.H.U."};

// A city's postcode prefix (three random digits are appended to it), its province, the dialling
// code used after "+48", and the mail domain.
struct Miasto {
    const char* nazwa;
    const char* kod;
    const char* wojewodztwo;
    const char* kierunkowy;
    const char* domena;
};
constexpr std::array<Miasto, 16> miasta = {{
    {"Wrocław", "50-", "dolnośląskie", "71", "wroclaw"},
    {"Bydgoszcz", "85-", "kujawsko-pomorskie", "52", "bydgoszcz"},
    {"Lublin", "20-", "lubelskie", "81", "lublin"},
    {"Zielona Góra", "65-", "lubuskie", "68", "zgora"},
    {"Łódź", "90-", "łódzkie", "42", "lodz"},
    {"Kraków", "30-", "małopolskie", "12", "krakow"},
    {"Warszawa", "00-", "mazowieckie", "22", "waw"},
    {"Opole", "45-", "opolskie", "77", "opole"},
    {"Rzeszów", "35-", "podkarpackie", "17", "rzeszow"},
    {"Białystok", "15-", "podlaskie", "85", "bialystok"},
    {"Gdańsk", "80-", "pomorskie", "58", "gdansk"},
    {"Katowice", "40-", "śląskie", "32", "katowice"},
    {"Kielce", "25-", "świętokrzyskie", "41", "kielce"},
    {"Olsztyn", "10-", "warmińsko-mazurskie", "89", "olsztyn"},
    {"Poznań", "60-", "wielkopolskie", "61", "poznan"},
    {"Szczecin", "70-", "zachodniopomorskie", "91", "szczecin"},
}};
constexpr std::array<const char*, 14> ulice = {
    "Piotrkowska", "Świętokrzyska", "Marszałkowska", "Długa", "Żeromskiego", "Kościuszki",
    "Mickiewicza", "Słowackiego", "Łąkowa", "Źródlana", "Grunwaldzka", "Wólczańska",
    "Mostowa", "3 Maja"};
constexpr std::array<const char*, 8> banki = {
    "PKO Bank Polski S.A.", "Bank Pekao S.A.", "Santander Bank Polska S.A.", "mBank S.A.",
    "ING Bank Śląski S.A.", "Bank Millennium S.A.", "BNP Paribas Bank Polska S.A.",
    "Bank Spółdzielczy w Łańcucie"};

// Produces n random decimal digits; leading zeros are allowed, and n of 0 gives the empty text.
std::string cyfry(Random& rnd, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>('0' + rnd.below(10));
    return s;
}

// A number with its check digit: weights over the first digits, the sum
// modulo `mod`, a result of 10 taken as `dziesiec` (-1: draw again).
std::string zKontrolna(Random& rnd, const std::vector<int>& wagi, int mod, int dziesiec, bool odejmij)
{
    for (;;) {
        std::string s = cyfry(rnd, static_cast<int>(wagi.size()));
        int suma = 0;
        for (std::size_t i = 0; i < wagi.size(); ++i)
            suma += wagi[i] * (s[i] - '0');
        // With odejmij the check digit is (10 - sum % 10) % 10, so a sum of 47 gives 3 and a sum
        // of 50 gives 0. Otherwise it is sum % mod, which can reach 10 only when mod is 11; a sum
        // of 120 gives 10 and is then handled below.
        int k = odejmij ? (10 - suma % 10) % 10 : suma % mod;
        if (k == 10) {
            if (dziesiec < 0)
                continue;
            k = dziesiec;
        }
        return s + static_cast<char>('0' + k);
    }
}

std::string nip(Random& rnd)
{
    // Nine weighted digits with a mod-11 check digit; a check of 10 makes zKontrolna draw again.
    // The ten digits are then grouped 3-3-2-2, so "1234567890" becomes "123-456-78-90".
    std::string s = zKontrolna(rnd, {6, 5, 7, 2, 3, 4, 5, 6, 7}, 11, -1, false);
    return s.substr(0, 3) + "-" + s.substr(3, 3) + "-" + s.substr(6, 2) + "-" + s.substr(8, 2);
}

std::string dwie(int n)
{
    char b[8];
    // Callers pass only days and months, so "%02d" gives two digits: 7 becomes "07".
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

struct Data {
    int r, m, d;
};
// Days stop at 28, so the date exists in every month; poDniach keeps to the same 28-day months.
Data data(Random& rnd, int od_roku, int lat)
{
    return {od_roku + static_cast<int>(rnd.below(static_cast<std::uint64_t>(lat))),
            1 + static_cast<int>(rnd.below(12)), 1 + static_cast<int>(rnd.below(28))};
}
Data poDniach(Data d, int dni)
{
    d.d += dni;
    // Each month counts as 28 days. For example {2020,12,20} plus 15 days gives day 35, which
    // rolls to day 7 of month 13, which in turn becomes January 2021.
    while (d.d > 28) {
        d.d -= 28;
        if (++d.m > 12) {
            d.m = 1;
            ++d.r;
        }
    }
    return d;
}
std::string krotka(Data d) { return dwie(d.d) + "." + dwie(d.m) + "." + std::to_string(d.r); }
std::string iso(Data d) { return std::to_string(d.r) + "-" + dwie(d.m) + "-" + dwie(d.d); }

std::string osoba(Random& rnd)
{
    std::string nazwisko = pick(rnd, nazwiska);
    std::string imie = pick(rnd, imiona);
    // Feminine surnames of the -ski/-cki kind.
    bool kobieta = !imie.empty() && imie.back() == 'a';
    // A first name ending in 'a' turns a final 'i' of the surname into 'a', so "Anna" with
    // "Kowalski" gives "Kowalska". Surnames such as "Mazur" stay as they are.
    if (kobieta && nazwisko.size() > 1 && nazwisko.back() == 'i')
        nazwisko.back() = 'a';
    return imie + " " + nazwisko;
}

std::string telefon(Random& rnd, const Miasto& m)
{
    return "+48 " + std::string(m.kierunkowy) + " " + cyfry(rnd, 3) + " " + cyfry(rnd, 2) + " " + cyfry(rnd, 2);
}

std::string ulica(Random& rnd)
{
    std::string s = "ul. " + std::string(pick(rnd, ulice)) + " " + std::to_string(1 + rnd.below(180));
    // The house number runs from 1 to 180; when the draw succeeds, " m. " and a flat number from 1
    // to 60 are appended.
    if (rnd.chance(40))
        s += " m. " + std::to_string(1 + rnd.below(60));
    return s;
}

void tekst(rejestr::Tkontrahent_rec& r, std::size_t pole, const std::string& utf8)
{
    rejestr::ustawTekstPola(r, pole, utf8);
}

// Finds a field by linear search over pola_tekstowe on every call. An unknown name throws
// logic_error, so a misspelt field stops the generation instead of filling some other field.
std::size_t pole(const char* nazwa)
{
    for (std::size_t i = 0; i < rejestr::pola_tekstowe.size(); ++i)
        if (std::strcmp(rejestr::pola_tekstowe[i].nazwa, nazwa) == 0)
            return i;
    throw std::logic_error(std::string("no field ") + nazwa);
}

// Writes `count` records made by `make(i)` (i from 0) into every file of
// `names`, in blocks of about 1 MiB: each file gets the same bytes.
template <class T, class Make>
void zapiszRekordy(const std::vector<std::string>& names, std::size_t count, Make make)
{
    // Each file is created first, so the blocks that follow are appended to an empty file.
    for (const auto& n : names)
        platform::RecordFile<T>(n).create();
    // Holds about 1 MiB of records per block. A 2000-byte record gives 524 records per block, and
    // a record larger than 1 MiB gives one.
    const std::size_t blok = std::max<std::size_t>(1, (1u << 20) / sizeof(T));
    std::vector<T> rekordy;
    for (std::size_t start = 0; start < count; start += blok) {
        std::size_t ile = std::min(blok, count - start);
        // Resets every slot to T{}, so make always starts from a zeroed record and never sees
        // leftovers from the previous block.
        rekordy.assign(ile, T{});
        // make runs once per index and in order, so the random draws happen once per record and
        // every file in names gets the very same block.
        for (std::size_t i = 0; i < ile; ++i)
            make(start + i, rekordy[i]);
        for (const auto& n : names)
            platform::appendTo(n, rekordy.data(), ile * sizeof(T));
    }
}

void zapiszLicznik(const std::string& name, std::int32_t wartosc)
{
    platform::RecordFile<std::int32_t>(name).create({wartosc});
}

void zapiszKategorie(const std::string& root, const std::string& plik, Random& rnd)
{
    static constexpr std::array<const char*, 10> kategorie = {
        "stali klienci", "VIP", "eksport", "dłużnicy", "hurt", "detal", "usługi", "budownictwo",
        "żegluga", "ciężarowe"};
    static constexpr std::array<const char*, 6> grupy = {
        "Łódź i okolice", "zagranica", "gmina", "spółki", "jednoosobowe", "stowarzyszenia"};
    // The names the settings unit creates ("nieznana" throughout), a few of them named.
    common::kat_plik = plik;
    common::kat_dane = common::NoweKategorie();
    common::NazwyKategorii k, g;
    for (std::size_t i = 0; i < common::LICZBA_KATEGORII; ++i) {
        k[i] = common::kat_dane.kategorie[i].get();
        g[i] = common::kat_dane.grupy[i].get();
    }
    // With below(n) under n, three to ten categories and one to six groups are renamed. The
    // remaining slots keep the names that NoweKategorie supplied.
    std::size_t ile_k = 3 + rnd.below(kategorie.size() - 2);
    for (std::size_t i = 0; i < ile_k; ++i)
        k[i] = kategorie[i];
    std::size_t ile_g = 1 + rnd.below(grupy.size());
    for (std::size_t i = 0; i < ile_g; ++i)
        g[i] = grupy[i];
    common::ZapiszKategorie(root, k, g);
}

} // namespace

void makeFolders(const std::string& root)
{
    // Folders that already exist are not an error. Any failure to create one, whatever its cause,
    // raises IoError("Path not found").
    for (const char* d : {"DANE", "ADMINI", "KOSZ", "OPISY", "OBRAZKI", "DOKUMENTY", "POMOC", "Koperty", "FONT"}) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(root) / d, ec);
        if (ec)
            throw platform::IoError("Path not found");
    }
}

rejestr::Tkontrahent_rec addressRecord(Random& rnd, int id, bool contractor)
{
    // Value-initialized, so any field or flag not set below stays zero.
    rejestr::Tkontrahent_rec r{};
    const Miasto& m = miasta[rnd.below(miasta.size())];
    const std::string kod = std::string(m.kod) + cyfry(rnd, 3);
    const std::string slowo = pick(rnd, slowa);
    const std::string wlasciciel = osoba(rnd);

    std::string nazwa;
    switch (rnd.below(4)) {
    case 0: nazwa = "Przedsiębiorstwo " + std::string(pick(rnd, branze)) + " „" + slowo + "” " + pick(rnd, formy); break;
    case 1: nazwa = std::string(pick(rnd, branze)) + " " + wlasciciel; break;
    case 2: nazwa = slowo + " " + pick(rnd, formy); break;
    default: nazwa = std::string(pick(rnd, nazwiska)) + " i Wspólnicy " + pick(rnd, formy); break;
    }
    // The founding year falls between 1995 and 2022. The modification date lies up to 2999 of
    // poDniach's 28-day-month days later.
    Data zalozenie = data(rnd, 1995, 28);
    Data zmiana = poDniach(zalozenie, static_cast<int>(rnd.below(3000)));

    tekst(r, pole("id"), std::to_string(id));
    // The number is offset by 100000, so ID 7 becomes "KH-100007" for a contractor or "KL-100007"
    // for a customer.
    tekst(r, pole("numer"), (contractor ? "KH-" : "KL-") + std::to_string(100000 + id));
    // Contractor records carry dates as yyyy-mm-dd, while customer records use dd.mm.yyyy; the
    // modification date below follows the same rule.
    tekst(r, pole("data"), contractor ? iso(zalozenie) : krotka(zalozenie));
    tekst(r, pole("nazwa1"), nazwa);
    tekst(r, pole("nazwa2"), rnd.chance(50) ? "Oddział " + std::string(m.nazwa) : "właściciel: " + wlasciciel);
    tekst(r, pole("miejscowosc"), kod + " " + m.nazwa);
    tekst(r, pole("adres"), ulica(rnd));
    tekst(r, pole("wojewodztwo"), m.wojewodztwo);
    tekst(r, pole("telefon"), telefon(rnd, m));
    tekst(r, pole("mail"), "biuro" + std::to_string(id) + "@" + m.domena + ".com.pl");
    // Only some records get a correspondence address; in the others those three fields stay empty.
    if (rnd.chance(30)) {
        const Miasto& k = miasta[rnd.below(miasta.size())];
        tekst(r, pole("miejscowosck"), std::string(k.kod) + cyfry(rnd, 3) + " " + k.nazwa);
        tekst(r, pole("adresk"), ulica(rnd));
        tekst(r, pole("wojewodztwok"), k.wojewodztwo);
    }
    tekst(r, pole("personaliao"), osoba(rnd));
    tekst(r, pole("miejscowosco"), kod + " " + m.nazwa);
    tekst(r, pole("adreso"), ulica(rnd));
    tekst(r, pole("wojewodztwoo"), m.wojewodztwo);
    tekst(r, pole("telefono"), "+48 " + cyfry(rnd, 3) + " " + cyfry(rnd, 3) + " " + cyfry(rnd, 3));
    tekst(r, pole("mailo"), "kontakt" + std::to_string(id) + "@" + m.domena + ".pl");
    tekst(r, pole("bank"), std::string(pick(rnd, banki)) + " O/" + m.nazwa);
    std::string konto = cyfry(rnd, 26);
    std::string konto_tekst = konto.substr(0, 2);
    // The 26 digits become a group of 2 followed by six groups of 4 (2 + 6 × 4 = 26), separated by
    // spaces.
    for (int i = 2; i < 26; i += 4)
        konto_tekst += " " + konto.substr(static_cast<std::size_t>(i), 4);
    tekst(r, pole("konto"), konto_tekst);
    tekst(r, pole("nip"), nip(rnd));
    tekst(r, pole("pesel"), zKontrolna(rnd, {1, 3, 7, 9, 1, 3, 7, 9, 1, 3}, 10, 0, true));
    tekst(r, pole("regon"), zKontrolna(rnd, {8, 9, 2, 3, 4, 5, 6, 7}, 11, 0, false));
    tekst(r, pole("datamodyfikacji"), contractor ? iso(zmiana) : krotka(zmiana));
    r.umowa = rnd.chance(12) ? 1 : 0;
    for (std::size_t i = 0; i < rejestr::LICZBA_FLAG; ++i) {
        // The first five k flags are drawn more often than the rest. z flags can be set only below
        // index 19, and the first three are favoured.
        r.k[i] = rnd.chance(i < 5 ? 20 : 3) ? 1 : 0;
        r.z[i] = i < 19 && rnd.chance(i < 3 ? 15 : 2) ? 1 : 0;
    }
    return r;
}

void invoiceRecord(Random& rnd, int id, int instalments, invoices::Tfaktura_rec& out)
{
    using invoices::miejscaKursu;
    using invoices::miejscaKwoty;
    using numbers::formatNumber;

    // Typed into the invoice form and worked out by its own routines, as a
    // user would: the PLN amount, each payment row on Enter, the amount
    // still to be paid on closing the payment panel.
    auto f = std::make_unique<invoices::FormularzFaktury>();
    // The buyer comes from a freshly generated contractor record, which uses up random draws like
    // any other record; only its names and address are copied.
    rejestr::Tkontrahent_rec nabywca = addressRecord(rnd, id, true);
    Data d = data(rnd, 2015, 10);
    f->id = std::to_string(id);
    f->numer = "FV/" + std::to_string(id) + "/" + std::to_string(d.r);
    f->data = iso(d);
    f->nazwa1 = nabywca.nazwa1.get();
    f->nazwa2 = nabywca.nazwa2.get();
    f->nazwa3 = nabywca.adres.get() + ", " + nabywca.miejscowosc.get();
    f->datamodyfikacji = krotka(poDniach(d, static_cast<int>(rnd.below(60))));
    // The amount runs from 1.00 to 50000.99 and the rate from 3.8000 to 4.5999, both in steps
    // drawn as whole hundredths or ten-thousandths.
    const double kwota = static_cast<double>(100 + rnd.below(5000000)) / 100.0;
    const double kurs = static_cast<double>(38000 + rnd.below(8000)) / 10000.0;
    f->kwota_wal = formatNumber(kwota, invoices::szerokoscPola, miejscaKwoty);
    f->kurs = formatNumber(kurs, invoices::szerokoscPola, miejscaKursu);
    invoices::wyliczKwotePln(*f);

    instalments = std::clamp(instalments, 0, invoices::wierszyTabeli);
    // The instalments are split from the amount read back from its formatted text, so they add up
    // to the figure the form shows.
    const double kwota_w = numbers::readNumber(f->kwota_wal);
    // Each instalment is cut to whole cents, and the last one takes the remainder: 100.00 over 3
    // gives 33.33, 33.33 and 33.34. The max(1, …) keeps zero instalments from dividing by zero;
    // the loop then does not run.
    const double rata = static_cast<double>(static_cast<long long>(kwota_w / std::max(1, instalments) * 100)) / 100;
    Data dz = d;
    for (int w = 1; w <= instalments; ++w) {
        // Each payment is dated 7 to 46 days (in 28-day months) after the one before, starting
        // from the invoice date.
        dz = poDniach(dz, 7 + static_cast<int>(rnd.below(40)));
        const double wplata = w == instalments ? kwota_w - rata * (instalments - 1) : rata;
        // The day's rate lies within ±0.1000 of the invoice rate.
        const double dzienny = kurs + (static_cast<double>(rnd.below(2001)) - 1000.0) / 10000.0;
        f->tabela(invoices::kolData, w) = iso(dz);
        f->tabela(invoices::kolWplataWal, w) = formatNumber(wplata, invoices::szerokoscKomorki, miejscaKwoty);
        f->tabela(invoices::kolKursDnia, w) = formatNumber(dzienny, invoices::szerokoscKomorki, miejscaKursu);
        if (rnd.chance(20))
            f->tabela(invoices::kolUwagi, w) = "rata " + std::to_string(w) + " – przelew";
        // Each row is entered only after its date, amount, rate and remark are filled in, so the
        // form's Enter routine works on the complete row.
        invoices::tabelaEnter(*f, w);
    }
    invoices::zamknijRejestrWplat(*f);
    for (int i = 0; i < invoices::liczbaFlag; ++i) {
        f->k[static_cast<std::size_t>(i)] = rnd.chance(10);
        f->z[static_cast<std::size_t>(i)] = i < 19 && rnd.chance(5);
    }
    // The completed form is copied into the caller's record. zapiszRekordy hands in a zeroed
    // record, so whatever the form does not write stays zero.
    invoices::PodstawDoPliku(*f, out, true);
}

void generateTree(const std::string& root, const TreeShape& shape)
{
    // The folders come first, because every file below is written into them.
    makeFolders(root);
    Random rnd(shape.seed);
    const std::string dane = root + "\\DANE\\";
    const std::string admini = root + "\\ADMINI\\";

    common::ZapiszFirme(root, {"Biuro Rachunkowe „Bilans”", "Małgorzata Wiśniewska", "ul. Żeromskiego 14, 90-624 Łódź",
                               "725-101-22-33", "Bank Pekao S.A. O/Łódź", "12 1240 3028 1111 0000 2945 7781"});
    common::CzytajSiec(root);
    rejestr::zapiszIkony(root);

    // Customers, and the list file as the first build writes it.
    zapiszRekordy<rejestr::Tkontrahent_rec>(
        {dane + "spis_ko.dat", dane + "sp_ko.dat"}, static_cast<std::size_t>(shape.customers),
        [&rnd](std::size_t i, rejestr::Tkontrahent_rec& r) { r = addressRecord(rnd, static_cast<int>(i + 1), false); });
    // The customer IDs run from 1 to customers, so the counter holds the next free one.
    zapiszLicznik(admini + "id_ko.dat", shape.customers + 1);
    zapiszKategorie(root, "kategorie_ko.dat", rnd);

    // Only the first customers, by ID, get registers of their own, and never more than there are
    // customers.
    const int z_rejestrami = std::min(shape.customers, shape.customers_with_registers);
    for (int k = 1; k <= z_rejestrami; ++k) {
        const std::string id = std::to_string(k);
        // Customer 1 alone can be given the large contractor and invoice counts; a large count of
        // 0 falls back to the usual one.
        const int kontrahenci = k == 1 && shape.large_contractors > 0 ? shape.large_contractors : shape.contractors;
        zapiszRekordy<rejestr::Tkontrahent_rec>(
            {dane + id + "_kh.dat", dane + id + "_kh_lis.dat"}, static_cast<std::size_t>(kontrahenci),
            [&rnd](std::size_t i, rejestr::Tkontrahent_rec& r) { r = addressRecord(rnd, static_cast<int>(i + 1), true); });
        zapiszLicznik(admini + id + "_kh_id.dat", kontrahenci + 1);
        zapiszKategorie(root, id + "_kh_kat.dat", rnd);

        const int faktury = k == 1 && shape.large_invoices > 0 ? shape.large_invoices : shape.invoices;
        zapiszRekordy<invoices::Tfaktura_rec>(
            {dane + id + "_dan.dat", dane + id + "_lis.dat"}, static_cast<std::size_t>(faktury),
            [&rnd, &shape](std::size_t i, invoices::Tfaktura_rec& f) {
                invoiceRecord(rnd, static_cast<int>(i + 1), shape.instalments, f);
            });
        // Like the other counters, this holds one above the last invoice ID written.
        zapiszLicznik(admini + id + "_id.dat", faktury + 1);
        zapiszKategorie(root, id + "_def.dat", rnd);

        platform::writeTextLines(root + "\\OPISY\\opis_ko_" + id + ".dat",
                                 {"Klient biura od lat; dokumenty dostarcza do 5. dnia miesiąca.",
                                  "Kontakt: " + osoba(rnd) + ", tel. wewn. " + cyfry(rnd, 3) + "."});
    }
    // Clears the category globals that the last zapiszKategorie call left pointing at its file and
    // data.
    common::kat_plik.clear();
    common::resetKategorie();
}

} // namespace tools
