#pragma once
// The entries one list build listed: each record's 0-based position in the
// data file and its ID, in list order. Totals and printouts work on these,
// the entries this window shows, and read each record afresh from the data
// file; they never read the list file, which any instance's build rewrites.
//
// An entry is known by its ID while no other record of the data file
// carried that ID when the list was built: then a record of its ID is the
// entry, changed or not. Where several did (an old or copied tree), the
// entry is known by its bytes as listed, as a save finds the loaded entry:
// the build keeps a fingerprint of those entries only, so the common case
// costs no more than the ID's compare.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {
class InputFile;
}

namespace rejestr {

// The 0-based positions of the first `ile` records of the open data file
// `plik` that carry the ID of `rekord` (the whole file read once, in
// blocks, stopping at the last one wanted).
std::vector<std::uint64_t> pozycjePoId(const platform::InputFile& plik, std::size_t rozmiar, const std::byte* rekord,
                                       std::size_t ile);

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
    // During a build: every record of the data file, listed or not, with
    // its ID as a number (liczbaId), so that IDs several records carry are
    // known. Then zakoncz, with the file the build read.
    void policz(const std::byte* rekord, std::optional<std::int64_t> id);
    // After the build: the listed entries whose ID several records carry
    // get their bytes' fingerprint, read again from the build's file.
    void zakoncz(const platform::InputFile& dane);
    // Whether the last build saw the ID of `rekord` on several records.
    bool idWspolne(const std::byte* rekord) const;
    std::size_t size() const { return pozycje_.size(); }
    bool empty() const { return pozycje_.empty(); }
    std::uint64_t pozycja(std::size_t i) const { return pozycje_[i]; }

    // Calls `fn` with each listed record, in list order, read from one open
    // data file (one whole version of it) into a buffer of its own. A
    // record is taken only while it is still the listed entry (above: its
    // ID, or its bytes where the ID was shared); when another instance has
    // moved it (a sort, a deletion before it), it is found the same way,
    // and one no longer in the file is left out. A missing or unreadable
    // data file throws platform::IoError.
    void dlaKazdego(const std::function<void(const std::byte*)>& fn) const;
    // The same, for totals that only add up what the records hold: runs of
    // consecutive positions are read as large blocks rather than a read
    // per record.
    void dlaKazdegoBlokami(const std::function<void(const std::byte*)>& fn) const;

    // Whether `rekord` is listed entry `i` (above).
    bool jestWpisem(std::size_t i, const std::byte* rekord) const;
    // The fingerprint of entry `i`'s bytes as listed, where its ID was shared.
    const std::uint64_t* odcisk(std::size_t i) const;
    // The ID of entry `i` as compared (its length byte and characters).
    std::string_view id(std::size_t i) const;

private:
    std::string plik_;
    std::size_t rozmiar_ = 0;
    std::vector<std::uint64_t> pozycje_;
    std::string id_; // the ID field's length byte and 10 characters per entry
    // The build's count of IDs: those of plain decimal digits as bits,
    // any other by its text; the IDs seen on several records.
    std::vector<std::uint64_t> widziane_;
    std::unordered_set<std::string> inne_;
    std::unordered_set<std::string> wspolne_;
    std::unordered_map<std::size_t, std::uint64_t> odciski_;
};

// The fingerprint of a record's bytes.
std::uint64_t odciskRekordu(const std::byte* rekord, std::size_t rozmiar);

} // namespace rejestr
