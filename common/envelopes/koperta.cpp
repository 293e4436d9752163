/*
 * Keeps the envelope window's settings in one-record files under ADMINI and in profile files, and
 * turns the window's texts into print positions. Each file is handled through
 * platform::RecordFile: creating writes the new record only when the file is missing, reading
 * takes record 0, and saving replaces the contents with the one record. The Podstaw* functions
 * copy records into UstawieniaKoperty, and the Rekord* functions build zero-filled records back
 * from it. Uklad and ProstokatLogo work from those settings to give the places of the texts and
 * the logo.
 */
#include "common/envelopes/koperta.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/record_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace common {
namespace {

std::string wAdmini(std::string_view folder, std::string_view nazwa)
{
    return std::string(folder) + "\\ADMINI\\" + std::string(nazwa);
}

template <class T>
void utworzJesliBrak(const std::string& plik, const T& nowy)
{
    platform::RecordFile<T>(plik).createIfMissing({nowy});
}

template <class T>
T czytaj(const std::string& plik)
{
    return platform::RecordFile<T>(plik).read(0);
}

template <class T>
void zapisz(const std::string& plik, const T& rec)
{
    platform::RecordFile<T>(plik).replaceAll({rec});
}

// Positions of the texts of one size in the record, size 1-4.
platform::ShortString<5>& lewa(Tkoperta_rec& r, int i)
{
    // i must be 0-3, with 0 meaning l1. The pointer table lets loops over the sizes reach the four
    // separately named fields; gorna and nadawca below work the same way.
    std::array<platform::ShortString<5>*, 4> t{&r.l1, &r.l2, &r.l3, &r.l4};
    return *t[static_cast<std::size_t>(i)];
}
platform::ShortString<5>& gorna(Tkoperta_rec& r, int i)
{
    std::array<platform::ShortString<5>*, 4> t{&r.g1, &r.g2, &r.g3, &r.g4};
    return *t[static_cast<std::size_t>(i)];
}
platform::ShortString<80>& nadawca(Tkoperta_rec& r, int i)
{
    std::array<platform::ShortString<80>*, 4> t{&r.n1, &r.n2, &r.n3, &r.n4};
    return *t[static_cast<std::size_t>(i)];
}

void podstawPole(std::uint8_t bajt, bool& pole)
{
    if (bajt == 1)
        pole = true;
    else if (bajt == 0)
        pole = false;
}

// The clamp must come before the cast, because converting an out-of-range double to int is
// undefined. Example: 3e9 becomes 2147483647.
int doInt(double v)
{
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(v, lo, hi));
}

} // namespace

std::string koperta_folder;

std::string PlikKoperty(std::string_view folder) { return wAdmini(folder, "dane_kop_1.dat"); }
std::string PlikLogo(std::string_view folder) { return wAdmini(folder, "dane_kop_log_1.dat"); }
std::string PlikFormy(std::string_view folder) { return wAdmini(folder, "dane_kop_for.dat"); }
std::string PlikOpcji(std::string_view folder) { return wAdmini(folder, "dane_kop_ori_1.dat"); }
std::string FolderProfili(std::string_view folder) { return std::string(folder) + "\\Koperty"; }

std::string TytulProfilu(std::string_view sciezka)
{
    return "Adresowanie kopert " + std::string(sciezka);
}

Tkoperta_rec NowaKoperta()
{
    // Zero-filled first, so the sender lines are empty. Each size gets the same left and top
    // value, so size 3 has "150" and "150"; spacing and sender position get "5".
    Tkoperta_rec r{};
    const char* pozycje[] = {"50", "100", "150", "200"};
    for (int i = 0; i < ROZMIARY_KOPERT; ++i) {
        lewa(r, i).set(pozycje[i]);
        gorna(r, i).set(pozycje[i]);
    }
    r.od.set("5");
    r.l_n.set("5");
    r.g_n.set("5");
    return r;
}

Tlogo_rec NowyLogo() { return Tlogo_rec{}; }
Tkoperta_forma_rec NowaForma() { return Tkoperta_forma_rec{}; }
Tkoperta_opcje_rec NoweOpcje() { return Tkoperta_opcje_rec{}; }

void UtworzKoperteJesliBrak(std::string_view folder) { utworzJesliBrak(PlikKoperty(folder), NowaKoperta()); }
void UtworzLogoJesliBrak(std::string_view folder) { utworzJesliBrak(PlikLogo(folder), NowyLogo()); }
void UtworzFormeJesliBrak(std::string_view folder) { utworzJesliBrak(PlikFormy(folder), NowaForma()); }
void UtworzOpcjeJesliBrak(std::string_view folder) { utworzJesliBrak(PlikOpcji(folder), NoweOpcje()); }

Tkoperta_rec CzytajKoperte(std::string_view folder) { return czytaj<Tkoperta_rec>(PlikKoperty(folder)); }
Tlogo_rec CzytajLogo(std::string_view folder) { return czytaj<Tlogo_rec>(PlikLogo(folder)); }
Tkoperta_forma_rec CzytajForme(std::string_view folder) { return czytaj<Tkoperta_forma_rec>(PlikFormy(folder)); }
Tkoperta_opcje_rec CzytajOpcje(std::string_view folder) { return czytaj<Tkoperta_opcje_rec>(PlikOpcji(folder)); }
Tprofil_rec CzytajProfil(std::string_view sciezka) { return czytaj<Tprofil_rec>(std::string(sciezka)); }

void ZapiszKoperte(std::string_view folder, const Tkoperta_rec& rec) { zapisz(PlikKoperty(folder), rec); }
void ZapiszLogo(std::string_view folder, const Tlogo_rec& rec) { zapisz(PlikLogo(folder), rec); }
void ZapiszForme(std::string_view folder, const Tkoperta_forma_rec& rec) { zapisz(PlikFormy(folder), rec); }
void ZapiszOpcje(std::string_view folder, const Tkoperta_opcje_rec& rec) { zapisz(PlikOpcji(folder), rec); }
void ZapiszProfil(std::string_view sciezka, const Tprofil_rec& rec) { zapisz(std::string(sciezka), rec); }

void PodstawKoperte(const Tkoperta_rec& rec, UstawieniaKoperty& u, bool zNadawca)
{
    // The copy exists because lewa, gorna and nadawca take a non-const record.
    Tkoperta_rec r = rec;
    if (zNadawca)
        for (int i = 0; i < 4; ++i)
            u.n[static_cast<std::size_t>(i)] = nadawca(r, i).get();
    for (int i = 0; i < ROZMIARY_KOPERT; ++i) {
        u.l[static_cast<std::size_t>(i)] = lewa(r, i).get();
        u.g[static_cast<std::size_t>(i)] = gorna(r, i).get();
    }
    u.od = r.od.get();
    u.l_n = r.l_n.get();
    u.g_n = r.g_n.get();
}

void PodstawLogo(const Tlogo_rec& rec, UstawieniaKoperty& u)
{
    u.nazwa = rec.nazwa.get();
    u.l_log = rec.l_log.get();
    u.g_log = rec.g_log.get();
}

// Only o1 is stored; the recipient lines o2-o5 have no place in any record.
void PodstawForme(const Tkoperta_forma_rec& rec, UstawieniaKoperty& u) { u.o[0] = rec.o1.get(); }

void PodstawOpcje(const Tkoperta_opcje_rec& rec, UstawieniaKoperty& u)
{
    // A new file's size of 0 fails this test and leaves the checked radio as it was.
    if (rec.rozmiar >= 1 && rec.rozmiar <= ROZMIARY_KOPERT)
        u.rozmiar = rec.rozmiar;
    podstawPole(rec.logo, u.logo);
    podstawPole(rec.poziomo, u.poziomo);
}

void PodstawProfil(const Tprofil_rec& rec, UstawieniaKoperty& u)
{
    // A profile always applies its sender lines, unlike the window opening; the salutation stays
    // as it is.
    PodstawKoperte(rec.koperta, u, true);
    PodstawLogo(rec.logo, u);
    PodstawOpcje(rec.opcje, u);
}

Tkoperta_rec RekordKoperty(const UstawieniaKoperty& u)
{
    Tkoperta_rec r{};
    for (int i = 0; i < 4; ++i)
        nadawca(r, i).set(u.n[static_cast<std::size_t>(i)]);
    for (int i = 0; i < ROZMIARY_KOPERT; ++i) {
        lewa(r, i).set(u.l[static_cast<std::size_t>(i)]);
        gorna(r, i).set(u.g[static_cast<std::size_t>(i)]);
    }
    r.od.set(u.od);
    r.l_n.set(u.l_n);
    r.g_n.set(u.g_n);
    return r;
}

Tlogo_rec RekordLogo(const UstawieniaKoperty& u)
{
    Tlogo_rec r{};
    r.nazwa.set(u.nazwa);
    r.l_log.set(u.l_log);
    r.g_log.set(u.g_log);
    return r;
}

Tkoperta_forma_rec RekordFormy(const UstawieniaKoperty& u)
{
    Tkoperta_forma_rec r{};
    r.o1.set(u.o[0]);
    return r;
}

Tkoperta_opcje_rec RekordOpcji(const UstawieniaKoperty& u)
{
    Tkoperta_opcje_rec r{};
    // The clamp keeps the stored size within 1-4: 0 is stored as 1 and 7 as 4.
    r.rozmiar = static_cast<std::uint8_t>(std::clamp(u.rozmiar, 1, ROZMIARY_KOPERT));
    r.logo = u.logo ? 1 : 0;
    r.poziomo = u.poziomo ? 1 : 0;
    return r;
}

Tprofil_rec RekordProfilu(const UstawieniaKoperty& u)
{
    Tprofil_rec r{};
    r.koperta = RekordKoperty(u);
    r.logo = RekordLogo(u);
    r.opcje = RekordOpcji(u);
    return r;
}

void ZapiszUstawieniaDomyslne(std::string_view folder, const UstawieniaKoperty& u)
{
    // The three are one setting: replaced all together or none of them.
    platform::replaceFiles({
        {PlikKoperty(folder), platform::RecordFile<Tkoperta_rec>::bytesOf({RekordKoperty(u)})},
        {PlikLogo(folder), platform::RecordFile<Tlogo_rec>::bytesOf({RekordLogo(u)})},
        {PlikOpcji(folder), platform::RecordFile<Tkoperta_opcje_rec>::bytesOf({RekordOpcji(u)})},
    });
}

void CzytajUstawieniaDomyslne(std::string_view folder, UstawieniaKoperty& u)
{
    // These resets matter because PodstawOpcje keeps the old value for any byte it does not
    // accept, so a new options file with size 0 yields size 1. The reads run in order, so if a
    // later read throws, the parts read before it are already in u.
    u.rozmiar = 1;
    u.poziomo = false;
    u.logo = false;
    PodstawOpcje(CzytajOpcje(folder), u);
    PodstawLogo(CzytajLogo(folder), u);
    PodstawKoperte(CzytajKoperte(folder), u, true);
}

std::string TekstRozmiaru(const UstawieniaKoperty& u)
{
    // The clamp keeps the index at 0-3. Example: size 2 with l2 "100" and g2 "100" gives "Rozmiar
    // 100X100".
    auto i = static_cast<std::size_t>(std::clamp(u.rozmiar, 1, ROZMIARY_KOPERT) - 1);
    return "Rozmiar " + u.l[i] + "X" + u.g[i];
}

std::optional<std::string> CzytajObrazek(std::string_view nazwa)
{
    // An empty name returns at once, without touching the file system.
    if (nazwa.empty())
        return std::nullopt;
    return platform::readRegularFile(nazwa, MAKS_ROZMIAR_OBRAZKA);
}

int LiczbaCalkowita(std::string_view tekst)
{
    // Examples: "+12" gives 12 and "-7" gives -7. "-7a" gives 0, because the sign is not followed
    // only by digits. "12ab" gives 12, while "ab" and "-" give 0.
    std::size_t i = 0;
    bool ujemna = false;
    // A sign belongs to the number only when the whole text is one.
    if (!tekst.empty() && (tekst[0] == '-' || tekst[0] == '+')) {
        bool cala = tekst.size() > 1 && std::all_of(tekst.begin() + 1, tekst.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!cala)
            return 0;
        ujemna = tekst[0] == '-';
        i = 1;
    }
    long long v = 0;
    for (; i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; ++i)
        v = std::min<long long>(v * 10 + (tekst[i] - '0'), 1LL << 40);
    if (ujemna)
        v = -v;
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

UkladKoperty Uklad(const UstawieniaKoperty& u)
{
    const int sp = LiczbaCalkowita(u.od);
    const int sl = LiczbaCalkowita(u.l_n);
    const int st = LiczbaCalkowita(u.g_n);
    const auto i = static_cast<std::size_t>(std::clamp(u.rozmiar, 1, ROZMIARY_KOPERT) - 1);
    const int rl = LiczbaCalkowita(u.l[i]);
    const int rt = LiczbaCalkowita(u.g[i]);
    // Sums are built in long long and passed through doInt, so a result beyond int is clamped
    // rather than wrapped.
    auto suma = [](long long a) { return doInt(static_cast<double>(a)); };

    UkladKoperty k;
    // Example: with st 10 and sp 5, the sender lines sit at y 11, 16, 21 and 26, all at x sl.
    long long wiersz = st; // the sender block's line cursor
    for (std::size_t j = 0; j < 4; ++j) {
        k.nadawca[j] = {sl, suma(wiersz + 1)};
        wiersz += sp;
    }
    k.forma = {rl, rt};
    // The recipient lines start one spacing below the salutation and 5 units to its right.
    // Example: rl 100, rt 100 and sp 5 give (105,105), (105,110), (105,115) and (105,120).
    for (std::size_t j = 0; j < 4; ++j)
        k.odbiorca[j] = {suma(rl + 5LL), suma(rt + static_cast<long long>(j + 1) * sp)};
    k.logo = u.logo;
    // The logo position is parsed only when the box is ticked; otherwise it stays (0,0).
    if (k.logo)
        k.pozycjaLogo = {LiczbaCalkowita(u.l_log), LiczbaCalkowita(u.g_log)};
    k.poziomo = u.poziomo;
    return k;
}

Prostokat ProstokatLogo(Punkt p, int w, int h)
{
    // 2.5 x n is exact in a double, so nearbyint (half to even) and trunc
    // see the true values.
    Prostokat r;
    // Example: p (3,5) with w 10 and h 20 gives lewo 8 (7.5 rounds to even), gora 12 (12.5 rounds
    // to even), prawo 32 (32.5 truncated) and dol 62.
    r.lewo = doInt(std::nearbyint(2.5 * p.x));
    r.gora = doInt(std::nearbyint(2.5 * p.y));
    r.prawo = doInt(std::trunc(2.5 * (static_cast<double>(p.x) + w)));
    r.dol = doInt(std::trunc(2.5 * (static_cast<double>(p.y) + h)));
    return r;
}

} // namespace common
