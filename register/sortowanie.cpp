#include "register/sortowanie.h"

#include "platform/block_buffer.h"
#include "platform/collation.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "register/przepisanie.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace rejestr {

namespace {

// The position is written from column 80: 79 columns for the field's text
// and the blanks after it.
constexpr std::size_t kKolumnaPozycji = 80;

} // namespace

void wybierzPoleSortowania(Rejestr& r, int pole)
{
    static const char* const nazwy[] = {"Nazwa I", "Nazwa II", "Data", "Kod"};
    if (pole < 1 || pole > 4)
        pole = 1;
    r.pole_sortowania = pole;
    r.nazwa_pola_sortowania = nazwy[pole - 1];
}

std::string pytanieSortowania(const Rejestr& r)
{
    return "Sortować dane w/g pola " + r.nazwa_pola_sortowania + " ?";
}

namespace {

// The sort fields hold at most 60 characters: 8 numbers of 8 ranks.
constexpr std::size_t kSlowaPola = 8;

// Where sort field `pole` lies in a record's head.
MiejscePola miejscePola(int pole)
{
    switch (pole) {
    case 2: return MIEJSCE_NAZWY2;
    case 3: return MIEJSCE_DATY;
    case 4: return MIEJSCE_NUMERU;
    default: return MIEJSCE_NAZWY1;
    }
}

} // namespace

std::string liniaSortowania(std::string_view tekst, std::uint64_t pozycja)
{
    // The head's fields hold at most 60 characters, so the text never
    // reaches the position's column.
    std::string linia(tekst);
    std::size_t dlugosc = platform::utf8Length(tekst);
    if (dlugosc < kKolumnaPozycji - 1)
        linia.append(kKolumnaPozycji - 1 - dlugosc, ' ');
    linia += std::to_string(pozycja);
    return linia;
}

namespace {

// Calls `f(pozycja, tekst)` with each record's 0-based position and the
// stored bytes of its sort field `pole`, reading the data file in large
// sequential blocks; stops early when `f` returns false. The records
// themselves are not kept.
template <class F>
void czytajPola(const platform::InputFile& dane, std::size_t rozmiar, int pole, F&& f)
{
    const MiejscePola miejsce = miejscePola(pole);
    // Blocks of about 1 MiB: the read costs no more than with larger ones,
    // and the buffer is less new memory to touch.
    platform::readRecordBlocks(dane, rozmiar, 0, dane.size() / rozmiar,
                               std::max<std::size_t>(1, (std::size_t{1} << 20) / rozmiar),
                               [&](std::uint64_t poczatek, const std::byte* rekordy, std::size_t ile) {
                                   for (std::size_t i = 0; i < ile; ++i)
                                       if (!f(poczatek + i, tekstPola(rekordy + i * rozmiar, miejsce)))
                                           return false;
                                   return true;
                               });
}

// The rank of each position's text among the texts of positions 1 to
// `liczba` ("1" < "10" < "100" < "19" < "2"), at index position - 1: the
// texts visited in their order, each followed by its ten times while that
// is still a position.
std::vector<std::uint32_t> rangiTekstowPozycji(std::uint64_t liczba)
{
    std::vector<std::uint32_t> rangi(static_cast<std::size_t>(liczba));
    std::uint64_t p = 1;
    for (std::uint32_t ranga = 0; ranga < liczba; ++ranga) {
        rangi[static_cast<std::size_t>(p - 1)] = ranga;
        if (p * 10 <= liczba) {
            p *= 10;
        } else {
            if (p >= liczba)
                p /= 10;
            ++p;
            while (p % 10 == 0)
                p /= 10;
        }
    }
    return rangi;
}

// The keys of ranks: a field's text as numbers of eight ranks each, the
// first most significant (so they order as the ranks do), the last filled
// out with blanks; a missing number is one of blanks. The first stands in
// the key; the others, only as many as the text needs, in one array. Ties of
// the texts go by the ranks of the position texts.
class KluczeRang {
public:
    struct Klucz {
        std::uint64_t poczatek;
        std::uint32_t pozycja;
        std::uint32_t dalsze; // 8 x where the others begin in `slowa_` + how many there are
    };

    KluczeRang(const platform::Cp1250PrimaryOrder& porzadek, std::uint64_t liczba)
        : porzadek_(porzadek), odstep_(porzadek.ranks[static_cast<unsigned char>(' ')]),
          odstepy_(odstep_ * 0x0101010101010101u)
    {
        klucze_.reserve(static_cast<std::size_t>(liczba));
        slowa_.reserve(static_cast<std::size_t>(liczba) * (kSlowaPola - 1)); // touched only as filled
    }

    void dodaj(std::uint64_t pozycja, std::string_view tekst)
    {
        const std::size_t ile = std::max<std::size_t>(1, (tekst.size() + 7) / 8);
        Klucz k{0, static_cast<std::uint32_t>(pozycja), static_cast<std::uint32_t>(slowa_.size() * 8 + ile - 1)};
        for (std::size_t s = 0; s < ile; ++s) {
            std::uint64_t w = 0;
            for (std::size_t b = 8 * s; b < 8 * s + 8; ++b)
                w = (w << 8) | (b < tekst.size() ? porzadek_.ranks[static_cast<unsigned char>(tekst[b])] : odstep_);
            if (s == 0)
                k.poczatek = w;
            else
                slowa_.push_back(w);
        }
        klucze_.push_back(k);
    }

    // The positions in the order of their keys.
    std::vector<std::uint32_t> kolejnosc()
    {
        rangi_ = rangiTekstowPozycji(klucze_.size());
        sortuj(klucze_.data(), klucze_.size(), 0);
        std::vector<std::uint32_t> wynik(klucze_.size());
        for (std::size_t k = 0; k < klucze_.size(); ++k)
            wynik[k] = klucze_[k].pozycja;
        return wynik;
    }

private:
    // Number `s` of a key's ranks.
    std::uint64_t slowo(const Klucz& k, std::size_t s) const
    {
        if (s == 0)
            return k.poczatek;
        return s < k.dalsze % 8 + 1 ? slowa_[k.dalsze / 8 + s - 1] : odstepy_;
    }

    // Whether `a` orders before `b`, keys equal in their first `s` numbers
    // of ranks.
    bool mniejszy(const Klucz& a, const Klucz& b, std::size_t s) const
    {
        for (; s < kSlowaPola; ++s) {
            const std::uint64_t wa = slowo(a, s), wb = slowo(b, s);
            if (wa != wb)
                return wa < wb;
        }
        return rangi_[a.pozycja] < rangi_[b.pozycja];
    }

    // Sorts `n` keys equal in their first `d` ranks: by their rank `d` into
    // groups in place, then each group by the ranks after it (a radix sort
    // from the front: most keys part after their first few ranks, and a
    // group of equal texts costs no comparisons of whole texts). A small
    // group is sorted by comparisons.
    void sortuj(Klucz* a, std::size_t n, std::size_t d)
    {
        constexpr std::size_t kMala = 32;
        while (n > 1) {
            if (n <= kMala) {
                std::sort(a, a + n, [this, d](const Klucz& x, const Klucz& y) { return mniejszy(x, y, d / 8); });
                return;
            }
            if (d == 8 * kSlowaPola) {
                std::sort(a, a + n,
                          [this](const Klucz& x, const Klucz& y) { return rangi_[x.pozycja] < rangi_[y.pozycja]; });
                return;
            }
            // Keys that share the rest of this number of ranks: the next number.
            const std::uint64_t pierwsze = slowo(a[0], d / 8);
            std::size_t rowne = 1;
            while (rowne < n && slowo(a[rowne], d / 8) == pierwsze)
                ++rowne;
            if (rowne == n) {
                d = d / 8 * 8 + 8;
                continue;
            }
            auto ranga = [this, d](const Klucz& k) {
                return static_cast<unsigned>(slowo(k, d / 8) >> (56 - 8 * (d % 8))) & 0xffu;
            };
            std::array<std::size_t, 256> ile{};
            for (std::size_t i = 0; i < n; ++i)
                ++ile[ranga(a[i])];
            if (ile[ranga(a[0])] == n) {
                ++d; // one group: the next rank
                continue;
            }
            std::array<std::size_t, 256> poczatek{}, nastepny{};
            for (std::size_t g = 1; g < 256; ++g)
                poczatek[g] = poczatek[g - 1] + ile[g - 1];
            nastepny = poczatek;
            for (std::size_t g = 0; g < 256; ++g) {
                while (nastepny[g] < poczatek[g] + ile[g]) {
                    Klucz k = a[nastepny[g]];
                    for (unsigned r = ranga(k); r != g; r = ranga(k))
                        std::swap(k, a[nastepny[r]++]);
                    a[nastepny[g]++] = k;
                }
            }
            for (std::size_t g = 0; g < 256; ++g)
                if (ile[g] > 1)
                    sortuj(a + poczatek[g], ile[g], d + 1);
            return;
        }
    }

    const platform::Cp1250PrimaryOrder& porzadek_;
    const std::uint64_t odstep_, odstepy_;
    std::vector<Klucz> klucze_;
    std::vector<std::uint64_t> slowa_;
    std::vector<std::uint32_t> rangi_;
};

} // namespace

std::vector<std::uint32_t> kolejnoscSortowania(const Rejestr& r, int pole)
{
    const std::size_t rozmiar = r.rozmiar();
    platform::InputFile dane(r.sciezkaDanych());
    const std::uint64_t liczba = dane.size() / rozmiar;

    // A record's key text is its field's text, blanks to column 79 and its
    // 1-based position from column 80. The keys differ in their positions:
    // the digits after the last blank (the fields hold at most 60
    // characters). So the primary weights of two keys always differ and
    // decide their order alone; case and accents never do.
    //
    // When every key text is simple (each character stands for exactly one
    // primary weight of its own, no contraction of the locale occurs), a
    // key's primary weights are its characters' ranks one by one, and the
    // byte order of the ranks is the collation order of the key texts. When
    // blanks and digits are simple, no contraction holds one and the digits
    // rank in their order, a key text is simple exactly when its field's
    // text is, and two keys order as the ranks of their field texts (blanks
    // after the shorter) and then as their position texts.
    const platform::Cp1250PrimaryOrder& porzadek = platform::cp1250PrimaryOrder();
    bool wedlugRang = porzadek.simple(" 0123456789");
    for (const std::string& c : porzadek.contractions)
        wedlugRang = wedlugRang && c.find_first_of(" 0123456789") == std::string::npos;
    for (char c = '0'; c < '9'; ++c)
        wedlugRang = wedlugRang
            && porzadek.ranks[static_cast<unsigned char>(c)] < porzadek.ranks[static_cast<unsigned char>(c + 1)];

    if (wedlugRang) {
        KluczeRang klucze(porzadek, liczba);
        czytajPola(dane, rozmiar, pole, [&](std::uint64_t p, std::string_view tekst) {
            wedlugRang = porzadek.simple(tekst);
            if (wedlugRang)
                klucze.dodaj(p, tekst);
            return wedlugRang;
        });
        if (wedlugRang)
            return klucze.kolejnosc();
    }

    // Otherwise (a soft hyphen, "ß", a contraction of the locale) each key
    // text gets its collation key.
    std::vector<std::uint32_t> kolejnosc(static_cast<std::size_t>(liczba));
    std::vector<std::string> klucze(static_cast<std::size_t>(liczba));
    czytajPola(dane, rozmiar, pole, [&](std::uint64_t p, std::string_view tekst) {
        klucze[static_cast<std::size_t>(p)] =
            platform::collationKey(liniaSortowania(platform::cp1250ToUtf8(tekst), p + 1));
        kolejnosc[static_cast<std::size_t>(p)] = static_cast<std::uint32_t>(p);
        return true;
    });
    // Every key ends in a different position, so no two keys are equal.
    std::sort(kolejnosc.begin(), kolejnosc.end(),
              [&klucze](std::uint32_t a, std::uint32_t b) { return klucze[a] < klucze[b]; });
    return kolejnosc;
}

void sortujDane(const Rejestr& r, bool malejaco)
{
    BlokadaDanych blokada(r.katalog);
    std::vector<std::uint32_t> kolejnosc = kolejnoscSortowania(r, r.pole_sortowania);
    przepiszPrzezKopie(r, blokada, kolejnosc, malejaco);
}

} // namespace rejestr
