#pragma once
// Saving, adding and deleting entries of a register, the ID counter and the
// remembered entry: the file work behind "&Zapisz", "Dodaj &pozycję",
// "Usuń z listy", "Zapamiętaj wpis" and "Wstaw wpis", for any record type.
//
// Several instances of the suite may work on one data tree (the office's
// shared server folder). Every write to the data file and every
// read-increment-write of the counter holds the data tree's lock, and an
// entry is written back or deleted only while its position still holds the
// entry that was loaded.
#include "register/rejestr.h"

#include <cstdint>
#include <string>

namespace rejestr {

// "Dodaj &pozycję": licznik_id := the counter file's value, the ID the new
// entry will get unless another instance takes it first. A missing counter
// file fails with the run-time's error.
void czytajLicznik(Rejestr& r);

// The ID counter file's value (one 32-bit little-endian integer).
std::int32_t wartoscLicznika(const Rejestr& r);

// Replaces the counter file with `wartosc`; the caller holds the data
// tree's lock (the contractor register's ID counter panel).
void zapiszWartoscLicznika(const Rejestr& r, std::int32_t wartosc);

// The ID "Dodaj &pozycję" shows for a new entry: licznik_id, but never at
// or below the highest ID the last build saw, and at least 1.
std::int32_t idNowegoWpisu(const Rejestr& r);

// Under the lock: one above the highest ID of decimal digits in the data
// file. Reads only the records added since the last build while the file is
// the one the build read, all of it once another file replaced it; what it
// read becomes the build's figures (najwyzsze_id, rekordy_budowy).
std::int64_t najnizszeWolneId(Rejestr& r);

// Saving a new entry held in `rekord`, under the lock, in this order:
// 1. the counter is read again; the entry's ID is the highest of
//    licznik_id, the counter's value (another instance may have taken
//    licznik_id meanwhile), najnizszeWolneId and 1, so a lost, reset or
//    damaged counter never hands out an ID in use; the ID goes into
//    `rekord`'s `id`, and the counter file (replaced whole) and licznik_id
//    become the ID plus one;
// 2. `rekord` becomes the only record of "\KOSZ\wpis.dat";
// 3. `rekord` is appended to the data file (at its record count).
// A failure stops at that step; the steps done stay done. Returns the
// 0-based position the entry was written at; biezacy_indeks and
// wybrany_indeks become it.
std::int64_t zapiszNowyWpis(Rejestr& r);

// Whether position `pozycja` of the data file still holds the loaded entry
// (inside the file, same `id` as when it was loaded).
bool wpisNaMiejscu(const Rejestr& r, std::int64_t pozycja);

// Saving the loaded entry back over itself, under the lock: at
// biezacy_indeks while that position holds its ID, otherwise where another
// instance moved it (a sort, a deletion before it), found by its ID; then
// biezacy_indeks and wybrany_indeks become that position. Nothing is written
// when no record carries its ID any more (another instance deleted it, or
// no entry is loaded), nor when the record holds other bytes than were
// loaded (another instance saved it meanwhile: writing would undo that
// save). The caller keeps the typed edits in both cases.
enum class WynikZapisu { zapisany, usuniety, zmieniony };
WynikZapisu zapiszZmienionyWpis(Rejestr& r);

// Deleting the entry at biezacy_indeks: the data file is rewritten through
// "\DANE\spis.bak" without it, under the lock; no entry is loaded
// afterwards. False, with nothing changed, when that position no longer
// holds the loaded entry.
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
