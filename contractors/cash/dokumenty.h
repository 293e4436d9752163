#pragma once
// The files of the cash documents, all under "<data folder>\DOKUMENTY\":
// the running number of each kind ("nrkp.dat", "nrkw.dat"), the fixed line
// texts offered for the lines ("kptresc.dat", "kwtresc.dat"), and the saved
// line tables (".kpw" files the user names). The data folder is the one of
// the network setting, so in network mode every computer numbers from one
// file: reading and advancing a number runs under the data tree's lock.
#include "platform/short_string.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kasa {

#pragma pack(push, 1)
struct Tnumer_kpkw_rec {
    std::int32_t numer;                  // the number the next printed document gets
    platform::ShortString<10> rozszerzenie; // printed after a "/"
};
#pragma pack(pop)
static_assert(sizeof(Tnumer_kpkw_rec) == 15);
static_assert(offsetof(Tnumer_kpkw_rec, numer) == 0);
static_assert(offsetof(Tnumer_kpkw_rec, rozszerzenie) == 4);

inline constexpr int WIERSZE_KP = 10;

#pragma pack(push, 1)
struct Tdokument_kpw_rec {
    platform::ShortString<200> tytulem[WIERSZE_KP]; // column 0, rows 0-9
    platform::ShortString<200> kwota[WIERSZE_KP];   // column 1, rows 0-9
};
#pragma pack(pop)
static_assert(sizeof(Tdokument_kpw_rec) == 4020);
static_assert(offsetof(Tdokument_kpw_rec, tytulem) == 0);
static_assert(offsetof(Tdokument_kpw_rec, kwota) == 2010);

// The line table of a document: column 0 the texts, column 1 the amounts.
struct LinieDokumentu {
    std::array<std::string, WIERSZE_KP> tytulem;
    std::array<std::string, WIERSZE_KP> kwota;
    bool operator==(const LinieDokumentu&) const = default;
};

// The labels of the window's amount column and cash edit, which name them
// in messages.
inline constexpr const char* POLE_KWOTA = "Kwota";
inline constexpr const char* POLE_GOTOWKA = "Gotówka";

// The total of the typed amounts: blanks around each are ignored and an
// empty one is 0; one that is not a number throws numbers::NieLiczba naming
// its row (1 to 10), so it never counts as 0 while it prints as typed.
double SumaKwot(const LinieDokumentu& linie);

// 1 KP (cash receipt), 2 KW (cash payment).
inline constexpr std::uint8_t KP = 1;
inline constexpr std::uint8_t KW = 2;

// "<folder>\DOKUMENTY\nrkp.dat" (KP) or "...\nrkw.dat" (KW).
std::string PlikNumeru(const std::string& folder, std::uint8_t tryb);
// "<folder>\DOKUMENTY\kptresc.dat" (KP) or "...\kwtresc.dat" (KW).
std::string PlikTresci(const std::string& folder, std::uint8_t tryb);
// The fixed-texts file as the notepad names it under its own data folder.
std::string PlikTresciNotatnika(std::uint8_t tryb);

// A new numbering record: number 1, empty suffix, zero bytes elsewhere.
Tnumer_kpkw_rec NowyNumer();

// Creates the numbering file `plik` with a new record when no directory
// entry of that name exists. Under the lock of the data tree `folder`, so
// an instance that has just advanced the number is never reset to 1.
void UtworzNumeracjeJesliBrak(const std::string& folder, const std::string& plik);

// Uses up the number of the next document for `wydrukuj`, all under the
// lock of the data tree `folder`: reads the record of `plik`, hands it to
// `wydrukuj` (which prints the document under that number and suffix), and
// only when that returns writes the file back with the number advanced by
// one and the same suffix. An exception from `wydrukuj` leaves the file as
// it was, so no number is lost to a document that never reached the
// printer; two instances never print one number. Returns the record as read.
Tnumer_kpkw_rec PobierzNumer(const std::string& folder, const std::string& plik,
                             const std::function<void(const Tnumer_kpkw_rec&)>& wydrukuj);

// Rewrites `plik` (under the lock) with the number and suffix the user typed
// (the suffix cut to 10 characters): the next document takes them.
void ZapiszNumer(const std::string& folder, const std::string& plik, std::int32_t numer,
                 const std::string& rozszerzenie);

// The administrator's setting that gives the boss-level permission of the
// cash window ("Zapisz parametry"): "<folder>\ADMINI\szef.txt".
std::string PlikPoziomuSzefa(const std::string& folder);
// 1 when the setting's first line, blanks around it ignored, is "1"; 0 when
// the file is missing, is not a small regular file, or says anything else.
// Whoever may write the data tree's "ADMINI" folder decides.
std::uint8_t CzytajPoziomSzefa(const std::string& folder);

// The number the user typed: optional blanks around an optional sign and
// decimal digits, within the 32-bit range; nothing for any other text.
std::optional<std::int32_t> CzytajLiczbeCalkowita(const std::string& tekst);

// The fixed texts of `plik`, every line (empty ones too) in the alphabetical
// order of the list they are picked from; nothing when no directory entry of
// that name exists.
std::optional<std::vector<std::string>> CzytajTresci(const std::string& plik);

// A line table as stored: each cell cut to 200 characters.
Tdokument_kpw_rec RekordDokumentu(const LinieDokumentu& linie);
LinieDokumentu LinieZRekordu(const Tdokument_kpw_rec& rec);

// Writes the document file `plik` whole (a failure leaves an old file as it
// was) with the one record of `linie`.
void ZapiszDokument(const std::string& plik, const LinieDokumentu& linie);
// Reads the first record of the document file `plik`; a shorter file is a
// read error.
LinieDokumentu CzytajDokument(const std::string& plik);

} // namespace kasa
