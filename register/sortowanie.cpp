#include "register/sortowanie.h"

#include "platform/block_buffer.h"
#include "platform/collation.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "register/przepisanie.h"

#include <algorithm>
#include <cstring>

namespace rejestr {

namespace {

// The position is written from column 80: 79 columns for the field's text
// and the blanks after it.
constexpr std::size_t kKolumnaPozycji = 80;

// Records per block of the sequential read: about 1 MiB.
std::size_t rekordyWBloku(std::size_t rozmiar)
{
    return std::max<std::size_t>(1, (1u << 20) / rozmiar);
}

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

// The stored (Windows-1250) bytes of sort field `pole`.
std::string surowyTekstPola(const std::byte* rekord, int pole)
{
    NaglowekRekordu n = naglowek(rekord);
    switch (pole) {
    case 2:
        return std::string(n.nazwa2.raw());
    case 3:
        return std::string(n.data.raw());
    case 4:
        return std::string(n.numer.raw());
    default:
        return std::string(n.nazwa1.raw());
    }
}

} // namespace

std::string tekstPolaSortowania(const std::byte* rekord, int pole)
{
    return platform::cp1250ToUtf8(surowyTekstPola(rekord, pole));
}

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

std::vector<std::uint32_t> kolejnoscSortowania(const Rejestr& r, int pole)
{
    const std::size_t rozmiar = r.rozmiar();
    platform::InputFile dane(r.sciezkaDanych());
    const std::uint64_t liczba = dane.size() / rozmiar;

    // The sort field's stored bytes of every record (at most 60 each), read
    // in large sequential blocks; the records themselves are not kept.
    std::vector<std::string> teksty;
    teksty.reserve(static_cast<std::size_t>(liczba));
    const std::size_t blok = rekordyWBloku(rozmiar);
    platform::BlockBuffer bufor(blok * rozmiar);
    for (std::uint64_t poczatek = 0; poczatek < liczba; poczatek += blok) {
        std::size_t ile = static_cast<std::size_t>(std::min<std::uint64_t>(blok, liczba - poczatek));
        dane.readAt(poczatek * rozmiar, bufor.data(), ile * rozmiar);
        for (std::size_t i = 0; i < ile; ++i)
            teksty.emplace_back(surowyTekstPola(bufor.data() + i * rozmiar, pole));
    }

    // One key per record, side by side in one block of bytes.
    struct Klucz {
        std::size_t od;
        std::uint32_t dlugosc;
        std::uint32_t pozycja;
    };
    std::vector<Klucz> klucze;
    klucze.reserve(teksty.size());
    std::string bajty;
    auto dodaj = [&](std::uint32_t pozycja, std::string_view klucz) {
        klucze.push_back({bajty.size(), static_cast<std::uint32_t>(klucz.size()), pozycja});
        bajty += klucz;
    };

    // The keys differ in their positions: the digits after the last blank
    // (the padding is at least 19 blanks, the fields hold at most 60
    // characters). So the primary weights of two keys always differ and
    // decide their order alone; case and accents never do. When every key
    // text is simple (each character stands for exactly one primary weight
    // of its own, no contraction of the locale occurs), a key's primary
    // weights are its characters' ranks one by one, and the byte order of
    // the ranks is the collation order of the key texts. Otherwise (a soft
    // hyphen, "ß", a contraction of the locale) each key text gets its
    // collation key.
    const platform::Cp1250PrimaryOrder& porzadek = platform::cp1250PrimaryOrder();
    auto tekstKlucza = [](std::string& klucz, const std::string& tekst, std::uint64_t pozycja) {
        klucz.assign(tekst);
        klucz.append(kKolumnaPozycji - 1 - tekst.size(), ' ');
        klucz += std::to_string(pozycja);
    };
    std::string klucz;
    bool wedlugRang = true;
    for (std::size_t i = 0; i < teksty.size() && wedlugRang; ++i) {
        tekstKlucza(klucz, teksty[i], i + 1);
        wedlugRang = porzadek.simple(klucz);
    }
    if (wedlugRang) {
        bajty.reserve(teksty.size() * (kKolumnaPozycji + 6));
        for (std::size_t i = 0; i < teksty.size(); ++i) {
            tekstKlucza(klucz, teksty[i], i + 1);
            for (char& c : klucz)
                c = static_cast<char>(porzadek.ranks[static_cast<unsigned char>(c)]);
            dodaj(static_cast<std::uint32_t>(i), klucz);
        }
    } else {
        for (std::size_t i = 0; i < teksty.size(); ++i)
            dodaj(static_cast<std::uint32_t>(i),
                  platform::collationKey(liniaSortowania(platform::cp1250ToUtf8(teksty[i]), i + 1)));
    }
    std::vector<std::string>().swap(teksty);

    // Every key ends in a different position, so no two keys are equal.
    std::sort(klucze.begin(), klucze.end(), [&bajty](const Klucz& a, const Klucz& b) {
        std::string_view ka(bajty.data() + a.od, a.dlugosc);
        std::string_view kb(bajty.data() + b.od, b.dlugosc);
        return ka < kb;
    });

    std::vector<std::uint32_t> kolejnosc;
    kolejnosc.reserve(klucze.size());
    for (const Klucz& k : klucze)
        kolejnosc.push_back(k.pozycja);
    return kolejnosc;
}

void sortujDane(const Rejestr& r, bool malejaco)
{
    BlokadaDanych blokada(r.katalog);
    std::vector<std::uint32_t> kolejnosc = kolejnoscSortowania(r, r.pole_sortowania);
    przepiszPrzezKopie(r, blokada, kolejnosc, malejaco);
}

} // namespace rejestr
