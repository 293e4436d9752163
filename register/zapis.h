#pragma once
// Saving, adding and deleting entries of a register, the ID counter and the
// remembered entry: the file work behind "&Zapisz", "Dodaj &pozycję",
// "Usuń z listy", "Zapamiętaj wpis" and "Wstaw wpis", for any record type.
//
// Several instances of the suite may work on one data tree (the office's
// shared server folder). Every write to the data file and every
// read-increment-write of the counter holds the data tree's lock, and an
// entry is written back or deleted only while the data file still holds it
// as it was loaded.
#include "register/przepisanie.h"
#include "register/rejestr.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace rejestr {

// "Dodaj &pozycję": licznik_id := the counter file's value, the ID the new
// entry will get unless another instance takes it first. A missing counter
// file fails with the run-time's error. A counter file that holds no whole
// value is made again first (odtworzLicznik), under the lock.
void czytajLicznik(Rejestr& r);

// The ID counter file's value (one 32-bit little-endian integer); nothing
// when the file holds no whole value: empty, cut short or of another length
// than 4 bytes (left by a program killed while writing it, or damaged). A
// missing file fails with the run-time's error.
std::optional<std::int32_t> wartoscLicznika(const Rejestr& r);

// Under the lock: a counter file that holds no whole value is made again
// from the IDs in use, as a missing one is created at start-up: it holds
// the ID above every ID in use (najnizszeWolneId) and every ID that names a
// file (RodzajRejestru::nazwyZId), at least 2. Returns the counter's value.
std::int32_t odtworzLicznik(Rejestr& r, const BlokadaDanych& blokada);

// Replaces the counter file with `wartosc`; the caller holds the data
// tree's lock (the contractor register's ID counter panel).
void zapiszWartoscLicznika(const Rejestr& r, std::int32_t wartosc);

// The ID "Dodaj &pozycję" shows for a new entry: licznik_id, but never at
// or below the highest ID the last build saw, nor one that names a file of
// the tree (RodzajRejestru::nazwyZId), and at least 1.
std::int32_t idNowegoWpisu(const Rejestr& r);

// Under the lock: one above the highest ID of decimal digits in the data
// file. Reads only the records added since the last build while the file is
// the one the build read, all of it once another file replaced it; what it
// read becomes the build's figures (najwyzsze_id, rekordy_budowy).
std::int64_t najnizszeWolneId(Rejestr& r);

// No ID is left for a new entry: the counter or an ID in use has reached
// the largest value a counter holds (2^31 - 1). The save stops before it
// writes anything; the window tells the user in its own words.
inline constexpr const char* LICZNIK_WYCZERPANY =
    "Wyczerpano numery ID: nowemu wpisowi nie można już nadać numeru. Nowy wpis nie został zapisany.";
class LicznikWyczerpany : public std::overflow_error {
public:
    LicznikWyczerpany();
};

// Saving a new entry held in `rekord`, under the lock, all or nothing:
// 1. the counter is read again; the entry's ID is the highest of
//    licznik_id, the counter's value (another instance may have taken
//    licznik_id meanwhile; none when the file holds no whole value or is
//    missing, removed while the program ran), najnizszeWolneId, one above
//    every ID that names a file of the tree, and 1, so a lost, reset or
//    damaged counter never hands out an ID in use or one a deleted entry's
//    files still carry;
// 2. the counter's new version (the ID plus one; a missing counter is thus
//    made again) and the copy of the entry for "\KOSZ\wpis.dat" are
//    written aside and flushed;
// 3. the entry is appended to the data file (at its record count);
// 4. the two new versions are renamed into place.
// A failure at any step (a full disk) leaves the data file, the counter,
// the copy, `rekord` and licznik_id as they were, and raises the error. On
// success `rekord`'s `id` holds the ID and licznik_id the ID plus one.
// Returns the 0-based position the entry was written at; biezacy_indeks
// and wybrany_indeks become it. With no ID left it raises
// LicznikWyczerpany and writes nothing.
std::int64_t zapiszNowyWpis(Rejestr& r);

// Where the loaded entry stands now in the open data file `dane`: at
// biezacy_indeks while that position holds the bytes it was loaded with (or
// last written with by this window), otherwise the first record that holds
// them (another instance sorted, or deleted an entry before it). Entries
// that share an ID (an old or copied tree) are thus told apart. None when
// no record holds them (another instance deleted or saved it), or when no
// entry is loaded.
std::optional<std::uint64_t> pozycjaWczytanego(const Rejestr& r, const platform::InputFile& dane);

// Saving the loaded entry back over itself, under the lock, where it stands
// now (pozycjaWczytanego); then biezacy_indeks and wybrany_indeks become
// that position. Nothing is written when no record holds it as loaded:
// - `zmieniony`: the one record of its ID holds other bytes, and no other
//   record carried its ID when it was loaded (another instance saved it
//   meanwhile: writing would undo that save); biezacy_indeks and
//   wybrany_indeks become that record's position;
// - `niepewny`: records of its ID remain, but it cannot be told whether
//   one is the entry saved by another instance or another entry of the
//   same ID (an old or copied tree), the entry itself deleted;
//   biezacy_indeks and wybrany_indeks are left as they were, pointing at
//   no other entry;
// - `usuniety`: none carries its ID (another instance deleted it, or no
//   entry is loaded).
// The caller keeps the typed edits in each case.
enum class WynikZapisu { zapisany, usuniety, zmieniony, niepewny };
WynikZapisu zapiszZmienionyWpis(Rejestr& r);

// Deleting the loaded entry where it stands now (pozycjaWczytanego): the
// data file is rewritten through "\DANE\spis.bak" without it, under the
// lock; no entry is loaded afterwards. False, with nothing changed, when no
// record holds it as loaded.
bool usunWpis(Rejestr& r);

// "Zapamiętaj wpis": `rekord` becomes the only record of the register's own
// remembered-entry file.
void zapamietajWpis(const Rejestr& r);

// "Wstaw wpis": the register's remembered entry into `rekord`. The shared
// files may hold another register's record (the invoice register writes its
// 22663-byte records into "\KOSZ\wpis.dat"), so only a file of exactly one
// record of this register's size is taken; otherwise false and `rekord`
// stays as it was. A missing file fails with the run-time's error.
bool wstawWpis(Rejestr& r);

// Which of the entry's buttons may be used: save and the description only
// while an entry is loaded (or a new one is being typed), delete besides
// only outside add mode (it would delete an entry the window does not show).
struct PrzyciskiWpisu {
    bool zapisz = true;
    bool usun = true;
    bool opis = true;
};
PrzyciskiWpisu przyciskiWpisu(const Rejestr& r);

} // namespace rejestr
