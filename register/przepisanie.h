#pragma once
// The rewrite of a data file through the scratch file "\DANE\spis.bak",
// shared by deletion and the physical sort of all three registers, and the
// lock that keeps instances on one data tree from interleaving rewrites and
// ID-counter updates.
#include "platform/files.h"
#include "register/rejestr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rejestr {

// The advisory lock of one data tree ("\DANE\tamsel.lck" under `katalog`),
// held for the object's lifetime. Offices share the tree from a file server,
// so it is an fcntl open-file-description lock, which NFS and SMB honour.
// Taken once per operation: a second one in the same process would wait for
// the first.
class BlokadaDanych {
public:
    explicit BlokadaDanych(const std::string& katalog);

private:
    platform::FileLock blokada_;
};

// Under the lock, with the data file holding the register's records:
// 1. "\DANE\spis.bak" is written anew with the data file's records at the
//    0-based positions `kolejnosc`, in that order;
// 2. the data file is put back from it, from its first record to its last,
//    or from the last to the first when `odKonca` (the descending sort).
// spis.bak stays on disk. The data file is replaced through a temporary
// file renamed over it, so a failure at any step leaves it whole.
void przepiszPrzezKopie(const Rejestr& r, const BlokadaDanych& blokada,
                        const std::vector<std::uint32_t>& kolejnosc, bool odKonca);

} // namespace rejestr
