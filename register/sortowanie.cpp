#include "register/sortowanie.h"

#include "platform/block_buffer.h"
#include "platform/collation.h"
#include "platform/cp1250.h"
#include "platform/files.h"
#include "register/przepisanie.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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

// The stored (Windows-1250) bytes of sort field `pole` of a record's head.
std::string_view polePosortowania(const NaglowekRekordu& n, int pole)
{
    switch (pole) {
    case 2:
        return n.nazwa2.raw();
    case 3:
        return n.data.raw();
    case 4:
        return n.numer.raw();
    default:
        return n.nazwa1.raw();
    }
}

} // namespace

std::string tekstPolaSortowania(const std::byte* rekord, int pole)
{
    return platform::cp1250ToUtf8(polePosortowania(naglowek(rekord), pole));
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

    // One key per record, side by side in one block of bytes, with its
    // first eight bytes beside it: most comparisons end there.
    struct Klucz {
        std::uint64_t poczatek;
        std::size_t od;
        std::uint32_t dlugosc;
        std::uint32_t pozycja;
    };
    std::vector<Klucz> klucze;
    klucze.reserve(static_cast<std::size_t>(liczba));
    std::string bajty;

    // The key texts (the field's stored bytes, blanks to column 79, the
    // position), made as the data file is read in large sequential blocks;
    // the records themselves are not kept.
    //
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
    bool wedlugRang = true;
    // When blanks and digits are simple and no contraction holds one, a
    // contraction can only occur within the field's text, and a key is
    // simple exactly when that text is: only the text is checked then.
    bool tloProste = porzadek.simple(" 0123456789");
    for (const std::string& c : porzadek.contractions)
        tloProste = tloProste && c.find_first_of(" 0123456789") == std::string::npos;
    bajty.reserve(static_cast<std::size_t>(liczba) * (kKolumnaPozycji + 6));
    const std::size_t blok = platform::recordsPerBlock(rozmiar);
    platform::BlockBuffer bufor(blok * rozmiar);
    for (std::uint64_t poczatek = 0; poczatek < liczba; poczatek += blok) {
        std::size_t ile = static_cast<std::size_t>(std::min<std::uint64_t>(blok, liczba - poczatek));
        const std::byte* const blok_danych = bufor.at(poczatek * rozmiar);
        dane.readAt(poczatek * rozmiar, bufor.at(poczatek * rozmiar), ile * rozmiar);
        for (std::size_t i = 0; i < ile; ++i) {
            const NaglowekRekordu n = naglowek(blok_danych + i * rozmiar);
            const std::string_view tekst = polePosortowania(n, pole);
            const std::size_t od = bajty.size();
            bajty += tekst;
            bajty.append(kKolumnaPozycji - 1 - tekst.size(), ' ');
            char cyfry[24];
            const auto wynik = std::to_chars(cyfry, cyfry + sizeof cyfry, poczatek + i + 1);
            bajty.append(cyfry, wynik.ptr);
            const std::string_view klucz(bajty.data() + od, bajty.size() - od);
            wedlugRang = wedlugRang && porzadek.simple(tloProste ? tekst : klucz);
            klucze.push_back({0, od, static_cast<std::uint32_t>(klucz.size()),
                              static_cast<std::uint32_t>(poczatek + i)});
        }
    }
    if (wedlugRang) {
        for (char& c : bajty)
            c = static_cast<char>(porzadek.ranks[static_cast<unsigned char>(c)]);
    } else {
        std::string tekstKluczy;
        tekstKluczy.swap(bajty);
        for (Klucz& k : klucze) {
            const std::string klucz =
                platform::collationKey(platform::cp1250ToUtf8(std::string_view(tekstKluczy).substr(k.od, k.dlugosc)));
            k.od = bajty.size();
            k.dlugosc = static_cast<std::uint32_t>(klucz.size());
            bajty += klucz;
        }
    }
    // The first eight bytes as one number, most significant first (a
    // shorter key padded with zeros: it orders before the keys it begins).
    for (Klucz& k : klucze)
        for (std::size_t b = 0; b < 8; ++b)
            k.poczatek = (k.poczatek << 8)
                | (b < k.dlugosc ? static_cast<unsigned char>(bajty[k.od + b]) : 0u);

    // Every key ends in a different position, so no two keys are equal.
    std::sort(klucze.begin(), klucze.end(), [&bajty](const Klucz& a, const Klucz& b) {
        if (a.poczatek != b.poczatek)
            return a.poczatek < b.poczatek;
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
