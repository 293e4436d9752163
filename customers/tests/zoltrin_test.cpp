/*
 * Checks the archiving program's folder list byte by byte: 52 slots of 201 bytes, each a length
 * byte followed by up to 200 characters. Slots 0 to 10 and 51 are filled and every other byte is
 * zero. A second test checks that texts past 200 characters are cut.
 */
#include "customers/zoltrin.h"

#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace klienci;

namespace {

std::string slot(const std::string& plik, std::size_t k)
{
    // Slot k starts at byte 201 × k. The cast to unsigned char keeps a length above 127 from
    // turning negative.
    std::size_t dl = static_cast<unsigned char>(plik[201 * k]);
    return plik.substr(201 * k + 1, dl);
}

} // namespace

class ZoltrinTest : public testing_support::TempDirTest {};

TEST_F(ZoltrinTest, FolderListBytes)
{
    zapiszListeFolderow("/dane/biuro");
    std::string plik = testing_support::fileBytes("zoltrin_config.dat");
    ASSERT_EQ(plik.size(), 10452u);
    const char* oczekiwane[] = {
        "/dane/biuro\\", "/dane/biuro\\Ruvento\\*.*", "/dane/biuro\\Selvira\\*.*", "/dane/biuro\\Admini\\*.*",
        "/dane/biuro\\Dane\\*.*", "/dane/biuro\\Dokumenty\\*.*", "/dane/biuro\\Komentarze\\*.*",
        "/dane/biuro\\Koperty\\*.*", "/dane/biuro\\Obrazki\\*.*", "/dane/biuro\\Notatki\\*.*",
        "/dane/biuro\\Opisy\\*.*",
    };
    std::string wzor(10452, '\0');
    for (std::size_t k = 0; k < 11; ++k) {
        EXPECT_EQ(slot(plik, k), oczekiwane[k]);
        wzor[201 * k] = static_cast<char>(std::strlen(oczekiwane[k]));
        std::memcpy(&wzor[201 * k + 1], oczekiwane[k], std::strlen(oczekiwane[k]));
    }
    // Slot 51 holds the bare folder, 11 characters for /dane/biuro, with no mask.
    wzor[201 * 51] = 11;
    std::memcpy(&wzor[201 * 51 + 1], "/dane/biuro", 11);
    EXPECT_EQ(plik, wzor);
}

TEST_F(ZoltrinTest, LongFolderIsCut)
{
    std::string folder186 = "/" + std::string(185, 'a');
    auto cfg = listaFolderow(folder186);
    // The 186 characters plus the 15 of \Komentarze\*.* make 201, one over, so the last character
    // is lost. \Opisy\*.* adds only 10 and fits whole.
    EXPECT_EQ(cfg.slot[6].get(), (folder186 + "\\Komentarze\\*.*").substr(0, 200));
    EXPECT_EQ(cfg.slot[6].len, 200);
    EXPECT_EQ(cfg.slot[10].get(), folder186 + "\\Opisy\\*.*");

    std::string folder210 = "/" + std::string(209, 'b');
    cfg = listaFolderow(folder210);
    EXPECT_EQ(cfg.slot[0].get(), folder210.substr(0, 200));
    EXPECT_EQ(cfg.slot[51].get(), folder210.substr(0, 200));
}
