#pragma once
// The entries one list build listed: each record's 0-based position in the
// data file and its ID, in list order. Totals and printouts work on these,
// the entries this window shows, and read each record afresh from the data
// file; they never read the list file, which any instance's build rewrites.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class InputFile;
}

namespace rejestr {

// The 0-based position of the first record of the open data file `plik`
// that carries the ID of `rekord` (the search for an entry that another
// instance moved: the whole file read once, in blocks); none when no record
// does.
std::optional<std::uint64_t> pozycjaPoId(const platform::InputFile& plik, std::size_t rozmiar,
                                         const std::byte* rekord);

// The 0-based position of the first record of the open data file `plik`
// that holds exactly the `rozmiar` bytes of `rekord` (an entry that another
// instance moved, told apart from entries sharing its ID by its contents);
// none when no record does.
std::optional<std::uint64_t> pozycjaRekordu(const platform::InputFile& plik, std::size_t rozmiar,
                                            const std::byte* rekord);

class WpisyListy {
public:
    WpisyListy() = default;
    WpisyListy(std::string plik_danych, std::size_t rozmiar);

    // Every record of a data file, in file order (tools and tests).
    static WpisyListy calegoPliku(std::string plik_danych, std::size_t rozmiar);

    // Starts a new list over the data file.
    void zacznij(std::string plik_danych, std::size_t rozmiar);
    // Room for `ile` entries.
    void rezerwuj(std::size_t ile);
    // Adds the record at `pozycja` held in `rekord` (its ID is kept).
    void dodaj(std::uint64_t pozycja, const std::byte* rekord);
    std::size_t size() const { return pozycje_.size(); }
    bool empty() const { return pozycje_.empty(); }
    std::uint64_t pozycja(std::size_t i) const { return pozycje_[i]; }

    // Calls `fn` with each listed record, in list order, read from one open
    // data file (one whole version of it) into a buffer of its own. A
    // record is taken only while it still carries the listed ID; when
    // another instance has moved it (a sort, a deletion before it), it is
    // found by its ID, and one no longer in the file is left out. A missing
    // or unreadable data file throws platform::IoError.
    void dlaKazdego(const std::function<void(const std::byte*)>& fn) const;
    // The same, for totals that only add up what the records hold: runs of
    // consecutive positions are read as large blocks rather than a read
    // per record.
    void dlaKazdegoBlokami(const std::function<void(const std::byte*)>& fn) const;

private:
    std::string plik_;
    std::size_t rozmiar_ = 0;
    std::vector<std::uint64_t> pozycje_;
    std::string id_; // the ID field's length byte and 10 characters per entry
};

} // namespace rejestr
