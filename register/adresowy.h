#pragma once
// The parts of the template that the customer and the contractor register
// share because both keep the address record: its five list views and the
// record tests of a filtered build.
#include "register/filtr.h"
#include "register/kontrahent.h"
#include "register/rejestr.h"

#include <array>
#include <string>

namespace rejestr {

// Views 1 to 3, shared by every register (the invoice register too): name;
// name and code; code and name. The name is cut to 35 characters, the
// separator is one blank. Only the fields a view shows are read, where they
// lie in the record.
void tekstWidokuWspolnego(const std::byte* rekord, int widok, TekstLinii& tekst);

// An address register: the record size and the views; the file names are
// the register's own.
class RejestrAdresowy : public RodzajRejestru {
public:
    std::size_t rozmiarRekordu() const override { return sizeof(Tkontrahent_rec); }
    // Views 1 to 3 as in every register; 4: name and phone; 5: name and
    // e-mail.
    void wpiszTekstWidoku(const std::byte* rekord, int widok, TekstLinii& tekst) const override;
};

// The record tests of a filtered build over address records: the shared
// date, category and group tests, the contract state and the text criteria.
// The window fills it from its filter panel.
struct FiltrAdresowy : FiltrDatIFlag {
    enum class Umowa { wszystkie, podpisana, rozwiazana }; // um1, um2, um3

    Umowa umowa = Umowa::wszystkie;
    // Text criteria (SprKlucz), Windows-1250 bytes, on numer, nazwa1,
    // nazwa2, miejscowosc, adres, wojewodztwo, telefon, mail.
    std::array<std::string, 8> teksty;

    bool przepuszcza(const std::byte* rekord) const override;
    bool przepuszcza(const Tkontrahent_rec& rek) const;
    // The text criteria alone: each empty or found in its field, exact bytes.
    bool SprKlucz(const Tkontrahent_rec& rek) const;
    // A further criterion of a register (the contractor register's
    // description search), tested after the eight.
    virtual bool dodatkoweKryterium(const Tkontrahent_rec&) const { return true; }
};

} // namespace rejestr
