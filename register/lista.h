#pragma once
// List lines of a register: 120 characters each, the view's text from
// column 1 and the record's 1-based position in the data file from column
// 101. Lines are kept in Windows-1250, one byte per character, so columns
// are byte offsets and a search compares the stored bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace rejestr {

inline constexpr std::size_t DLUGOSC_LINII = 120;
inline constexpr std::size_t KOLUMNA_POZYCJI = 101; // 1-based column of the position
inline constexpr std::size_t CYFRY_POZYCJI = 10;    // columns 101 to 110 are read back

// One line: `tekst` (Windows-1250, cut at column 100) padded with blanks,
// the decimal position from column 101, blanks up to column 120.
std::string linia_listy(std::string_view tekst, std::int64_t pozycja);

// The position written in a line: the decimal digits found in columns 101
// to 110, in order. None when there are no digits there.
std::optional<std::int64_t> pozycjaZLinii(std::string_view linia);

// The text columns of a line (1 to 100), blank, into which a view's text
// is written piece by piece from column 1; what would go beyond column 100
// is cut. A build writes every record's text straight into its line.
class TekstLinii {
public:
    explicit TekstLinii(char* kolumny) : kolumny_(kolumny) {}
    TekstLinii& dopisz(std::string_view tekst)
    {
        const std::size_t ile = std::min(tekst.size(), KOLUMNA_POZYCJI - 1 - dlugosc_);
        if (ile > 0)
            std::memcpy(kolumny_ + dlugosc_, tekst.data(), ile);
        dlugosc_ += ile;
        return *this;
    }
    // How many columns the text took.
    std::size_t dlugosc() const { return dlugosc_; }

private:
    char* kolumny_;
    std::size_t dlugosc_ = 0;
};

// The lines of the last build, in one block of 120 bytes per line.
class LinieListy {
public:
    std::size_t size() const { return bajty_.size() / DLUGOSC_LINII; }
    bool empty() const { return bajty_.empty(); }
    std::string_view linia(std::size_t i) const
    {
        return std::string_view(bajty_).substr(i * DLUGOSC_LINII, DLUGOSC_LINII);
    }
    // The line as UTF-8, for the screen.
    std::string tekst(std::size_t i) const;
    // The view's text alone as UTF-8, without the trailing blanks and the
    // position kept beyond the list's edge: what a screen reader reads.
    std::string widoczny(std::size_t i) const;
    void dodaj(std::string_view tekst, std::int64_t pozycja) { dodaj(pozycja).dopisz(tekst); }
    // A new line of blanks with the position from column 101: its text
    // columns, valid until the next line is added.
    TekstLinii dodaj(std::int64_t pozycja);
    void clear() { bajty_.clear(); }
    void reserve(std::size_t linie) { bajty_.reserve(linie * DLUGOSC_LINII); }

private:
    std::string bajty_;
};

// The first 35 characters of a name (all of it when shorter).
inline std::string_view skrotNazwy(std::string_view nazwa1) { return nazwa1.substr(0, 35); }

// The count shown after a build by the registers that show one: " 12 poz".
std::string tekstLicznika(std::int32_t licznik_wpisow);

} // namespace rejestr
