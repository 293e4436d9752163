#pragma once
// Entries that share an ID, as an old or copied tree may hold them, and a
// data file sorted by another instance between this window's list build
// and its use: the set-up every register's totals and list printouts are
// checked with.
#include "register/kontrahent.h"
#include "register/rejestr.h"
#include "register/wydruki.h"

#include "common/print/millimetre_print.h"
#include "platform/files.h"
#include "platform/print_canvas.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <string>
#include <vector>

namespace rejestr::testy {

// The four records, in the data file's order: Z (ID 9), X (ID 7), Y (ID 7),
// W (ID 8).
struct WspolneId {
    std::string z, x, y, w;
};

// Lists X alone in `okno` (a filtered build), as the data file holds
// Z X Y W; then another instance sorts the file: Z Y W X, Y where X stood.
// Returns whether the build listed X alone.
inline bool listaXPoSortowaniu(Rejestr& okno, const WspolneId& r)
{
    platform::replaceFile(okno.sciezkaDanych(), r.z + r.x + r.y + r.w);
    struct TylkoX : FiltrRekordow {
        std::string x;
        bool przepuszcza(const std::byte* b) const override { return std::memcmp(b, x.data(), x.size()) == 0; }
    } filtr;
    filtr.x = r.x;
    okno.filtr_aktywny = 1;
    LinieListy linie;
    okno.budujListe(linie, &filtr);
    okno.filtr_aktywny = 0;
    platform::replaceFile(okno.sciezkaDanych(), r.z + r.y + r.w + r.x);
    return okno.wpisy_listy.size() == 1 && linie.size() == 1;
}

// Every text the register's two list printouts (the detailed and the
// definable one) print of `wpisy`.
inline std::vector<std::string> tekstyWydrukowListy(const WpisyListy& wpisy, const WydrukiRejestru& wydruki)
{
    platform::RecordingCanvas canvas;
    {
        common::print::Drukarka d(canvas);
        wydruki.drukujSzczegolowy(d, wpisy);
    }
    {
        common::print::Drukarka d(canvas);
        drukujDefiniowalny(d, wpisy, wydruki, UstawieniaDefiniowalnego{});
    }
    std::vector<std::string> teksty;
    for (const auto& e : canvas.entries())
        if (e.op == platform::RecordingCanvas::Op::Text)
            teksty.push_back(e.text);
    return teksty;
}

// Whether any of `teksty` holds `slowo`.
inline bool drukuje(const std::vector<std::string>& teksty, std::string_view slowo)
{
    return std::any_of(teksty.begin(), teksty.end(),
                       [&](const std::string& t) { return t.find(slowo) != std::string::npos; });
}

// An address record of `id` named `nazwa`.
inline std::string wpisAdresowy(const char* id, const char* nazwa)
{
    Tkontrahent_rec r{};
    r.id.set(id);
    r.nazwa1.set(nazwa);
    r.miejscowosc.set(std::string("Miasto ") + nazwa);
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// The list printouts of an address register (`rodzaj`, its files named
// from `prefiks` in the tree `katalog`) over its list of X alone ("Iks"),
// after another instance's sort put Y ("Igrek", of X's ID) where X stood.
// Empty when the build did not list X alone.
inline std::vector<std::string> wydrukiAdresoweWspolnegoId(const RodzajRejestru& rodzaj, const std::string& katalog,
                                                          std::string_view prefiks, const WydrukiRejestru& wydruki)
{
    Rejestr okno(rodzaj);
    okno.katalog = katalog;
    okno.ustawNazwy(rodzaj.nazwyPlikow(prefiks));
    if (!listaXPoSortowaniu(okno, {wpisAdresowy("9", "Zeta"), wpisAdresowy("7", "Iks"), wpisAdresowy("7", "Igrek"),
                                   wpisAdresowy("8", "Wu")}))
        return {};
    return tekstyWydrukowListy(okno.wpisy_listy, wydruki);
}

} // namespace rejestr::testy
