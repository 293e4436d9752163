#pragma once
// The core of the register-window template: one register's files and state,
// working on its records as byte blocks of the register's record size. What
// differs between the registers comes through RodzajRejestru, which each
// register implements; no register copies this code.
#include "register/lista.h"
#include "register/naglowek.h"
#include "register/wpisy_listy.h"

#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rejestr {

// The names of a register's files, without folders (the data and list
// files lie in "\DANE\", the counter and names files in "\ADMINI\", the
// list font in "FONT\", descriptions in "\OPISY\").
struct NazwyPlikow {
    std::string plik_danych;
    std::string plik_listy;
    std::string plik_licznika;
    std::string kat_plik;
    std::string prefiks_opisu;
    std::string plik_czcionki_listy;
};

// Names of the tree's files that an entry's ID is part of: in `folder`
// under the data folder (written as the programs write it, "\OPISY"),
// `przed`, the ID's decimal digits, then `po`; anything may follow `po`
// when `dalej`, otherwise the name ends there. Case is not looked at, as
// nowhere in the tree.
struct NazwaZId {
    std::string folder;
    std::string przed;
    std::string po;
    bool dalej = false;
};

// The ID a file name carries by `wzor`: 1 to 10 digits of a value a counter
// could hand out (at most 2^31 - 1); otherwise nothing.
std::optional<std::int64_t> idWNazwie(std::string_view nazwa, const NazwaZId& wzor);

// The highest ID that the name of a file of the tree under `katalog`
// carries by any of `wzory`; 0 when none. Each folder is read once.
std::int64_t najwyzszeIdWNazwach(std::string_view katalog, const std::vector<NazwaZId>& wzory);

// The record tests of a filtered build, built by the window from its
// filter panel for one build.
class FiltrRekordow {
public:
    virtual ~FiltrRekordow() = default;
    virtual bool przepuszcza(const std::byte* rekord) const = 0;
};

// What a register supplies at the template's variation points that the
// core needs. The window's variation points (title, count text, clock and
// add-button controls, printouts, date texts) are in the window base.
class RodzajRejestru {
public:
    virtual ~RodzajRejestru() = default;
    // Size of one record in every file of the register (1678, 22663).
    virtual std::size_t rozmiarRekordu() const = 0;
    // File names from the prefix (the customer ID in the registers that
    // keep one set of files per customer; ignored by the customer register).
    virtual NazwyPlikow nazwyPlikow(std::string_view prefiks) const = 0;
    // A view's line text (widok_listy 1 to 5), in Windows-1250, one byte per
    // character, at most 100 characters, written into a line's text columns:
    // a build writes each record's text straight into its line, with no text
    // of its own between.
    virtual void wpiszTekstWidoku(const std::byte* rekord, int widok, TekstLinii& tekst) const = 0;
    // The names of the tree's files that carry an entry's ID, for the
    // register's file names `nazwy`: a deleted entry's files stay on disk,
    // and a new entry's ID lies above every ID they carry (zapis.h), so it
    // never takes them over. In every register the descriptions
    // ("\OPISY\" + prefix + "_" + ID + ".dat"); a register whose IDs name
    // other files as well adds them.
    virtual std::vector<NazwaZId> nazwyZId(const NazwyPlikow& nazwy) const;
};

// The value of a text of 1 to 10 decimal digits, otherwise nothing.
std::optional<std::int64_t> liczbaZCyfr(std::string_view tekst);

// The ID of a record as a number: its text when it is 1 to 10 decimal
// digits, otherwise nothing.
std::optional<std::int64_t> liczbaId(const std::byte* rekord);

// The highest ID (liczbaId) of the records of an open data file from
// record `od` to its end; 0 when there is none.
std::int64_t najwyzszeId(const platform::InputFile& plik, std::size_t rozmiar, std::uint64_t od = 0);

class Rejestr {
public:
    explicit Rejestr(const RodzajRejestru& rodzaj);

    const RodzajRejestru& rodzaj() const { return *rodzaj_; }
    std::size_t rozmiar() const { return rozmiar_; }

    // The data folder and the file names, set at start-up.
    std::string katalog;
    std::string plik_danych;
    std::string plik_listy;
    std::string plik_licznika;
    std::string kat_plik;
    std::string prefiks_opisu;
    std::string plik_czcionki_listy;

    std::int32_t licznik_id = 0;
    std::int32_t pole_sortowania = 1;
    std::string nazwa_pola_sortowania = "Nazwa";
    std::uint8_t wszystkie_wpisy = 1;
    std::uint8_t tryb_zegara = 2;
    std::uint8_t widok_listy = 1;
    std::uint8_t tryb_dodawania = 0;
    std::uint8_t filtr_aktywny = 0;
    std::int32_t biezacy_indeks = 0;
    std::int32_t wybrany_indeks = 0;
    std::int32_t licznik_wpisow = 0;

    // Window state read by the 100 ms timer (stan.h): 1 while a panel that
    // owns the add button is open -- the definable-printout panel, and in
    // the invoice register also its choice panel.
    std::uint8_t panel_wydruku = 0;
    std::uint8_t panel_wyboru = 0;

    // Saving, adding and deleting (zapis.h). The file of the register's own
    // "Zapamiętaj wpis" / "Wstaw wpis" in "\KOSZ\" (the contractor register
    // keeps "wpis_pr.dat", the invoice register "wpis_fa.dat"). Whether an
    // entry is loaded: false until the first load and after a build that
    // listed nothing, when save, delete and the description are disabled.
    // The ID of the entry as it was loaded: a save that finds the entry no
    // longer as loaded tells a record of this ID (saved by another instance)
    // from none (deleted).
    std::string plik_wpisu = "wpis.dat";
    bool wpis_wczytany = false;
    std::string id_wczytanego;
    // Whether the build the entry was loaded from saw its ID on several
    // records: a record of that ID is then not known to be this entry.
    bool id_wczytanego_wspolne = false;

    // The entries the last build listed: what the totals and printouts of
    // this window work on.
    WpisyListy wpisy_listy;
    // What the last build saw of the whole data file, filtered or not: the
    // highest ID of decimal digits (0 when none), the record count and
    // the file itself, kept open so that its inode number cannot be given
    // to a file that replaces it. A new entry's ID lies above it (zapis.h).
    std::int64_t najwyzsze_id = 0;
    std::uint64_t rekordy_budowy = 0;
    std::shared_ptr<const platform::InputFile> plik_budowy;

    // The loaded entry's bytes as they were read from the data file (or
    // last written to it by this window): a save writes back only while the
    // file still holds exactly these.
    std::vector<std::byte> rekord_wczytany;

    // The loaded entry, in a buffer of its own: list builds, sorts, filters
    // and printouts read into local buffers, so a save writes back exactly
    // this entry's bytes.
    std::vector<std::byte> rekord;
    template <class T>
    T& rekordJako()
    {
        check(sizeof(T));
        return *reinterpret_cast<T*>(rekord.data());
    }
    template <class T>
    const T& rekordJako() const
    {
        check(sizeof(T));
        return *reinterpret_cast<const T*>(rekord.data());
    }

    void ustawNazwy(const NazwyPlikow& nazwy);
    NazwyPlikow nazwy() const;

    // Full names of the files, built the way the programs build them.
    std::string sciezkaDanych() const { return katalog + "\\DANE\\" + plik_danych; }
    std::string sciezkaListy() const { return katalog + "\\DANE\\" + plik_listy; }
    std::string sciezkaLicznika() const { return katalog + "\\ADMINI\\" + plik_licznika; }
    std::string sciezkaKopii() const { return katalog + "\\DANE\\spis.bak"; }
    // The register's own remembered entry, and the copy of every new entry
    // that all three registers write.
    std::string sciezkaWpisu() const { return katalog + "\\KOSZ\\" + plik_wpisu; }
    std::string sciezkaNowegoWpisu() const { return katalog + "\\KOSZ\\wpis.dat"; }
    // "\OPISY\" + prefix + "_" + ID + ".dat"; none for an ID that is not
    // empty-or-digits, so no other text ever becomes part of a file name.
    std::optional<std::string> sciezkaOpisu(std::string_view id) const;

    // Start-up: the counter file, when there is no entry of its name,
    // holding the ID above every ID in use and every ID that names a file
    // (at least 2: 2 in a new register), so a counter lost with entries
    // left hands none of their IDs out again; licznik_id := that value
    // (zapis.cpp). The data file with one empty record whose ID is
    // "1" (then biezacy_indeks := 0). True when the file was created. Each
    // appears whole or not at all (platform::createIfMissing): a start
    // killed on the way leaves no empty counter or data file.
    bool utworzLicznikJesliBrak();
    bool utworzDaneJesliBrak();

    // The first record of a new data file: zero bytes, ID "1".
    std::vector<std::byte> nowyPierwszyRekord() const;

    // BudujListe: rewrites the list file and fills `linie` and `wpisy_listy`
    // with one line per record of the data file that passes `filtr`
    // (applied only while filtr_aktywny = 1), in file order. The data file
    // is opened once and read from start to end in large sequential blocks,
    // so the build sees one whole version of it even while another instance
    // replaces it. Builds of one list file by several instances take turns
    // (platform::ExclusiveWriter), so none fails and the file is one build's
    // whole. On a failure `linie` and the list file keep what was added so
    // far.
    void budujListe(LinieListy& linie, const FiltrRekordow* filtr);

    // Loads the entry at 0-based position `pozycja` of the data file into
    // `rekord`; biezacy_indeks and wybrany_indeks become `pozycja`. A
    // position outside the file fails with "Read beyond end of file" and
    // changes nothing. The entry counts as loaded afterwards.
    void wczytajWpis(std::int64_t pozycja);

    // Loads the entry of a list line (its position from column 101).
    void wczytajZLinii(std::string_view linia);

private:
    void check(std::size_t rozmiar_typu) const;

    const RodzajRejestru* rodzaj_;
    std::size_t rozmiar_;
};

} // namespace rejestr
