#pragma once
// Envelope settings: the four settings records under "<folder>\ADMINI\",
// the profiles ("*.pro") that keep a whole envelope set-up under a name,
// the window's settings as plain texts and flags, and the positions the
// envelope print takes from them.
#include "platform/short_string.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

#pragma pack(push, 1)
// Envelope defaults: sender lines and the positions in print units.
struct Tkoperta_rec {
    platform::ShortString<80> n1;
    platform::ShortString<80> n2;
    platform::ShortString<80> n3;
    platform::ShortString<80> n4;
    platform::ShortString<5> l1; // recipient block's left edge, sizes 1-4
    platform::ShortString<5> l2;
    platform::ShortString<5> l3;
    platform::ShortString<5> l4;
    platform::ShortString<5> g1; // recipient block's top edge, sizes 1-4
    platform::ShortString<5> g2;
    platform::ShortString<5> g3;
    platform::ShortString<5> g4;
    platform::ShortString<5> od; // line spacing
    platform::ShortString<50> l_n; // sender block's left edge
    platform::ShortString<50> g_n; // sender block's top edge
};

// Default logo: the picture's path and its position in pixels.
struct Tlogo_rec {
    platform::ShortString<230> nazwa;
    platform::ShortString<5> l_log;
    platform::ShortString<5> g_log;
};

// The salutation ("Forma").
struct Tkoperta_forma_rec {
    platform::ShortString<20> o1;
};

// Default options.
struct Tkoperta_opcje_rec {
    std::uint8_t rozmiar; // envelope size 1-4; 0 in a new file
    std::uint8_t logo;    // 1 print the logo, 0 not
    std::uint8_t poziomo; // 1 landscape, 0 portrait
};

// A profile: everything but the salutation.
struct Tprofil_rec {
    Tkoperta_rec koperta;
    Tlogo_rec logo;
    Tkoperta_opcje_rec opcje;
};
#pragma pack(pop)

static_assert(sizeof(Tkoperta_rec) == 480);
static_assert(offsetof(Tkoperta_rec, n1) == 0);
static_assert(offsetof(Tkoperta_rec, n2) == 81);
static_assert(offsetof(Tkoperta_rec, n3) == 162);
static_assert(offsetof(Tkoperta_rec, n4) == 243);
static_assert(offsetof(Tkoperta_rec, l1) == 324);
static_assert(offsetof(Tkoperta_rec, l2) == 330);
static_assert(offsetof(Tkoperta_rec, l3) == 336);
static_assert(offsetof(Tkoperta_rec, l4) == 342);
static_assert(offsetof(Tkoperta_rec, g1) == 348);
static_assert(offsetof(Tkoperta_rec, g2) == 354);
static_assert(offsetof(Tkoperta_rec, g3) == 360);
static_assert(offsetof(Tkoperta_rec, g4) == 366);
static_assert(offsetof(Tkoperta_rec, od) == 372);
static_assert(offsetof(Tkoperta_rec, l_n) == 378);
static_assert(offsetof(Tkoperta_rec, g_n) == 429);

static_assert(sizeof(Tlogo_rec) == 243);
static_assert(offsetof(Tlogo_rec, nazwa) == 0);
static_assert(offsetof(Tlogo_rec, l_log) == 231);
static_assert(offsetof(Tlogo_rec, g_log) == 237);

static_assert(sizeof(Tkoperta_forma_rec) == 21);
static_assert(offsetof(Tkoperta_forma_rec, o1) == 0);

static_assert(sizeof(Tkoperta_opcje_rec) == 3);
static_assert(offsetof(Tkoperta_opcje_rec, rozmiar) == 0);
static_assert(offsetof(Tkoperta_opcje_rec, logo) == 1);
static_assert(offsetof(Tkoperta_opcje_rec, poziomo) == 2);

static_assert(sizeof(Tprofil_rec) == 726);
static_assert(offsetof(Tprofil_rec, koperta) == 0);
static_assert(offsetof(Tprofil_rec, logo) == 480);
static_assert(offsetof(Tprofil_rec, logo) + offsetof(Tlogo_rec, l_log) == 711);
static_assert(offsetof(Tprofil_rec, logo) + offsetof(Tlogo_rec, g_log) == 717);
static_assert(offsetof(Tprofil_rec, opcje) == 723);

inline constexpr int ROZMIARY_KOPERT = 4;

// The envelope window's data folder, resolved by the network rule each time
// the window opens. The customer register also makes it the current
// directory before it starts the outside e-mail program.
extern std::string koperta_folder;

// The window's settings, one member per control (texts as the edits hold
// them, the checked size radio, the two boxes).
struct UstawieniaKoperty {
    std::array<std::string, 4> n;          // n1-n4: sender lines
    std::array<std::string, 5> o;          // o1 salutation, o2-o5 recipient lines
    std::array<std::string, ROZMIARY_KOPERT> l; // l1-l4
    std::array<std::string, ROZMIARY_KOPERT> g; // g1-g4
    std::string l_n, g_n, od;
    std::string nazwa, l_log, g_log;
    int rozmiar = 1; // the checked radio, 1-4
    bool logo = false;
    bool poziomo = false;
};

// Folder and file names under the envelope window's data folder.
std::string PlikKoperty(std::string_view folder);      // "<folder>\ADMINI\dane_kop_1.dat"
std::string PlikLogo(std::string_view folder);         // "<folder>\ADMINI\dane_kop_log_1.dat"
std::string PlikFormy(std::string_view folder);        // "<folder>\ADMINI\dane_kop_for.dat"
std::string PlikOpcji(std::string_view folder);        // "<folder>\ADMINI\dane_kop_ori_1.dat"
std::string FolderProfili(std::string_view folder);    // "<folder>\Koperty"

inline constexpr std::string_view FILTR_PROFILI = "Pliki profilów|*.pro";
inline constexpr std::string_view FILTR_OBRAZKOW = "Pliki graficzne|*.jpg";
inline constexpr std::string_view TYTUL_DOMYSLNY = "Adresowanie kopert - profil domyślny";
// "Adresowanie kopert " + the profile's full path.
std::string TytulProfilu(std::string_view sciezka);

// New records: zero-filled, the envelope defaults with their positions.
Tkoperta_rec NowaKoperta();
Tlogo_rec NowyLogo();
Tkoperta_forma_rec NowaForma();
Tkoperta_opcje_rec NoweOpcje();

// Each creates its file with the new record when no file of that name
// exists (a folder of that name counts as missing).
void UtworzKoperteJesliBrak(std::string_view folder);
void UtworzLogoJesliBrak(std::string_view folder);
void UtworzFormeJesliBrak(std::string_view folder);
void UtworzOpcjeJesliBrak(std::string_view folder);

// Reading: a missing or short file is an IoError.
Tkoperta_rec CzytajKoperte(std::string_view folder);
Tlogo_rec CzytajLogo(std::string_view folder);
Tkoperta_forma_rec CzytajForme(std::string_view folder);
Tkoperta_opcje_rec CzytajOpcje(std::string_view folder);
Tprofil_rec CzytajProfil(std::string_view sciezka);

// Writing replaces the whole file at once.
void ZapiszKoperte(std::string_view folder, const Tkoperta_rec& rec);
void ZapiszLogo(std::string_view folder, const Tlogo_rec& rec);
void ZapiszForme(std::string_view folder, const Tkoperta_forma_rec& rec);
void ZapiszOpcje(std::string_view folder, const Tkoperta_opcje_rec& rec);
void ZapiszProfil(std::string_view sciezka, const Tprofil_rec& rec);

// Records into the settings. The sender lines are taken only when asked:
// opening the window keeps the lines its caller put there.
void PodstawKoperte(const Tkoperta_rec& rec, UstawieniaKoperty& u, bool zNadawca);
void PodstawLogo(const Tlogo_rec& rec, UstawieniaKoperty& u);
void PodstawForme(const Tkoperta_forma_rec& rec, UstawieniaKoperty& u);
// A size of 1-4 checks that radio, a box byte of 1 ticks and 0 clears its
// box; any other value leaves the control as it is.
void PodstawOpcje(const Tkoperta_opcje_rec& rec, UstawieniaKoperty& u);
// Everything but the salutation.
void PodstawProfil(const Tprofil_rec& rec, UstawieniaKoperty& u);

// Settings into records: zero-filled, each text cut to its capacity.
Tkoperta_rec RekordKoperty(const UstawieniaKoperty& u);
Tlogo_rec RekordLogo(const UstawieniaKoperty& u);
Tkoperta_forma_rec RekordFormy(const UstawieniaKoperty& u);
Tkoperta_opcje_rec RekordOpcji(const UstawieniaKoperty& u);
Tprofil_rec RekordProfilu(const UstawieniaKoperty& u);

// "Zapisz ustalenia jako domyślne": sender lines with positions, logo and
// options; not the salutation.
void ZapiszUstawieniaDomyslne(std::string_view folder, const UstawieniaKoperty& u);
// "Czytaj ustalenia domyślne": size 1 and both boxes cleared, then options,
// logo and positions with the sender lines, read without creating anything.
void CzytajUstawieniaDomyslne(std::string_view folder, UstawieniaKoperty& u);

// "Rozmiar " + left + "X" + top of the checked size.
std::string TekstRozmiaru(const UstawieniaKoperty& u);

// Pictures larger than this are not loaded.
inline constexpr std::uint64_t MAKS_ROZMIAR_OBRAZKA = 32u * 1024u * 1024u;
// The picture file's bytes, or nothing when the name is empty, missing,
// unreadable, too large or not a regular file.
std::optional<std::string> CzytajObrazek(std::string_view nazwa);

// ---- print positions -------------------------------------------------------

// A whole number typed in an edit: the text itself when it is one, else
// the number its leading digits form, 0 when there are none.
int LiczbaCalkowita(std::string_view tekst);

struct Punkt {
    int x = 0;
    int y = 0;
};

// Where the envelope print puts its texts, in print units.
struct UkladKoperty {
    std::array<Punkt, 4> nadawca; // n1-n4
    Punkt forma;                  // o1
    std::array<Punkt, 4> odbiorca; // o2-o5
    bool logo = false;            // the box is ticked
    Punkt pozycjaLogo;            // l_log, g_log (read only when printed)
    bool poziomo = false;
};
UkladKoperty Uklad(const UstawieniaKoperty& u);

// The logo's rectangle in printer pixels, for a picture of w x h pixels at
// (lx, ly): 2.5 pixels per unit whatever the printer, the top-left rounded
// half to even, the bottom-right truncated.
struct Prostokat {
    int lewo = 0, gora = 0, prawo = 0, dol = 0;
};
Prostokat ProstokatLogo(Punkt pozycja, int w, int h);

} // namespace common
