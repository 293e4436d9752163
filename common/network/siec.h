#pragma once
// The network setting: where the notepad, the e-mail window, the envelope
// window and the cash-document window keep their files. The registers' own
// files always stay under the start folder and never look at it.
#include "platform/short_string.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace common {

#pragma pack(push, 1)
struct Tsiec_rec {
    std::uint8_t tryb_sieci;                 // 1 local, 2 network, anything else: neither
    platform::ShortString<200> folder_lokalny;
    platform::ShortString<200> folder_serwera;
};
#pragma pack(pop)
static_assert(sizeof(Tsiec_rec) == 403);
static_assert(offsetof(Tsiec_rec, tryb_sieci) == 0);
static_assert(offsetof(Tsiec_rec, folder_lokalny) == 1);
static_assert(offsetof(Tsiec_rec, folder_serwera) == 202);

inline constexpr std::uint8_t TRYB_LOKALNY = 1;
inline constexpr std::uint8_t TRYB_SIECIOWY = 2;

// "<folder>\Admini\siec.dat".
std::string PlikSieci(std::string_view folder);

// A new setting: local mode, the given folder (normally the current
// directory) cut to 200 characters, no server folder.
Tsiec_rec NowaSiec(std::string_view folder);

// Creates "<folder>\Admini\siec.dat" with the new setting when no file of
// that name exists (a folder of that name counts as missing), then reads it.
Tsiec_rec CzytajSiec(std::string_view folder);

// The network rule: mode 2 gives the server folder (even when empty: names
// then start at the root, the text used as it stands, unchecked); mode 1 the
// local folder when it is an absolute name of the same folder as `folder`
// (the start folder), otherwise `folder`; any other mode `folder`.
std::string FolderDanych(const Tsiec_rec& siec, std::string_view folder);

// A tool window's data folder: the start folder (platform::startFolder,
// wherever the current directory is), its network setting
// created when missing and read, and the rule above.
std::string FolderDanych();
// Which folder a tool window takes: by the network rule above, or the
// start folder without reading or creating the setting (the invoice
// register's notepad and e-mail window).
enum class RegulaFolderu { siec, biezacy };
std::string FolderDanych(RegulaFolderu regula);

// Rewrites the setting under `folder` in local mode, both folders as `siec`
// holds them (after an unreachable server, when the user agrees).
void PrzelaczNaTrybLokalny(std::string_view folder, Tsiec_rec siec);

} // namespace common
