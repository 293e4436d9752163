/*
 * Tests the fixed byte layout of the stored invoice record Tfaktura_rec and the copies between it
 * and the in-memory form. PodstawDoPliku writes form fields into a record, either clearing it
 * first (adding mode) or only overwriting fields in a record read from file (update mode).
 * PodstawDoFormatki loads a record into the form and derives the last-payment labels and the
 * column sums. Records are compared byte for byte through bajty, and written with RecordFile in a
 * temporary directory to show the file holds exactly those bytes. Texts are stored as a length
 * byte followed by their characters.
 */
#include "invoices/faktura_rec.h"
#include "invoices/formularz_faktury.h"
#include "platform/record_file.h"
#include "platform/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace invoices {
namespace {

using testing_support::TempDirTest;

// The record is 22663 bytes, as the expected buffer below shows, so each test allocates a fresh
// one on the heap.
std::unique_ptr<Tfaktura_rec> nowyRekord()
{
    return std::make_unique<Tfaktura_rec>();
}

// Used with two-byte UTF-8 characters such as "ż", so a text's character count differs from its
// byte count.
std::string powtorz(const std::string& tekst, int ile)
{
    std::string wynik;
    for (int i = 0; i < ile; ++i)
        wynik += tekst;
    return wynik;
}

// The raw in-memory bytes of the record, so layout, tails and untouched bytes can be compared
// directly.
std::string bajty(const Tfaktura_rec& r)
{
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// A form is large (700 cells); keep them off the stack.
std::unique_ptr<FormularzFaktury> nowyFormularz()
{
    return std::make_unique<FormularzFaktury>();
}

class FakturaRec : public TempDirTest {};

TEST_F(FakturaRec, CellsLieColumnByColumnAtTheirOffsets)
{
    auto r = nowyRekord();
    struct Przypadek {
        int c, r;
        std::size_t offset;
    };
    // Each cell is 31 bytes (a length byte plus 30 characters) and a column holds 100 rows, so
    // columns are 3100 bytes apart: (6, 1) lies at 303 + 6 * 3100 = 18903, and (6, 100) at 18903 +
    // 99 * 31 = 21972.
    for (Przypadek p : {Przypadek{0, 1, 303}, {0, 100, 3372}, {1, 1, 3403}, {6, 1, 18903}, {6, 100, 21972}}) {
        r->komorka(p.c, p.r).set("X");
        const std::string b = bajty(*r);
        // The length byte 1 comes first, followed by the single character.
        EXPECT_EQ(b[p.offset], '\x01') << p.c << "," << p.r;
        EXPECT_EQ(b[p.offset + 1], 'X') << p.c << "," << p.r;
        EXPECT_EQ(offsetKomorki(p.c, p.r), p.offset);
    }
    // cell (6, 100) ends right before the category flags
    EXPECT_EQ(offsetKomorki(6, 100) + 31, 22003u);
}

TEST_F(FakturaRec, NewInvoiceWithOnlyItsNumberHasEmptyFieldsAndZeroBytes)
{
    auto f = nowyFormularz();
    f->id = "7";
    f->numer = "FV 1/2009";
    f->datamodyfikacji = "05.03.2009";
    auto r = nowyRekord();
    // The 0xAB fill shows that adding mode zeroes every byte, not only the fields it writes.
    std::memset(static_cast<void*>(r.get()), 0xAB, sizeof *r); // whatever the buffer held before
    PodstawDoPliku(*f, *r, /*trybDodawania=*/true);

    // Only three fields are non-zero: id at offset 0, numer at 11 (length 9 for "FV 1/2009") and
    // datamodyfikacji at 226 (length 10).
    std::string expected(22663, '\0');
    expected.replace(0, 2, "\x01" "7");
    expected.replace(11, 10, "\x09" "FV 1/2009");
    expected.replace(226, 11, "\x0a" "05.03.2009");
    EXPECT_EQ(bajty(*r), expected);

    // The file is created under a backslash path and read back at DANE/12_dan.dat.
    platform::RecordFile<Tfaktura_rec> plik("DANE\\12_dan.dat");
    dir.mkdirs({"DANE"});
    plik.create({*r});
    EXPECT_EQ(testing_support::fileBytes("DANE/12_dan.dat"), expected);
}

TEST_F(FakturaRec, RoundTripKeepsTailsAndReserveAsRead)
{
    // A stored invoice whose fields once held longer texts and whose
    // reserve holds bytes of no meaning.
    auto r = nowyRekord();
    r->nazwa1.set("Przedsiębiorstwo Handlowe ŁÓDŹ");
    // The shorter text only rewrites the length and its own characters, so the tail of the
    // earlier, longer name stays in the bytes beyond it.
    r->nazwa1.set("Łódź");
    r->komorka(6, 3).set("uwaga bardzo długa");
    r->komorka(6, 3).set("ok");
    r->kwota_wal.set("1000");
    r->kurs.set("4.1");
    r->komorka(0, 1).set("2009-03-05");
    r->komorka(1, 1).set("     1000.00");
    // The reserve gets a pattern that the form does not hold, so only a record that keeps
    // unwritten bytes can reproduce it.
    for (std::size_t i = 0; i < sizeof r->rezerwa; ++i)
        r->rezerwa[i] = static_cast<std::uint8_t>(i * 7 + 1);
    r->k[0] = 1;
    r->z[19] = 1; // group 20: no visible box, still carried
    dir.mkdirs({"DANE"});
    platform::RecordFile<Tfaktura_rec> plik("DANE\\12_dan.dat");
    plik.create({*r});
    const std::string stored = testing_support::fileBytes("DANE/12_dan.dat");

    auto wczytany = nowyRekord();
    plik.read(0, *wczytany);
    auto f = nowyFormularz();
    PodstawDoFormatki(*wczytany, *f);
    EXPECT_EQ(f->nazwa1, "Łódź");
    EXPECT_TRUE(f->z[19]);
    // Update mode writes into the record as read, so fields, tails, reserve and flags come back
    // unchanged and the file stays byte-identical.
    PodstawDoPliku(*f, *wczytany, /*trybDodawania=*/false);
    plik.write(0, *wczytany);
    EXPECT_EQ(testing_support::fileBytes("DANE/12_dan.dat"), stored);

    // A shorter text writes its length and characters only.
    f->numer = "AB";
    f->nazwa1 = "X";
    PodstawDoPliku(*f, *wczytany, false);
    std::string expected = stored;
    // Only length plus characters change: numer's length byte goes from 9 to 2, and the old
    // characters from offset 14 onward stay; nazwa1 sits at offset 43.
    expected.replace(11, 3, "\x02" "AB");
    expected.replace(43, 2, "\x01" "X");
    EXPECT_EQ(bajty(*wczytany), expected);
}

TEST_F(FakturaRec, TextsAreCutToTheirCapacity)
{
    auto f = nowyFormularz();
    f->nazwa1 = std::string(50, 'a') + powtorz("ż", 20); // 70 characters
    f->tabela(6, 2) = std::string(40, 'x');
    f->kwota_wal = "12345678901234567";
    auto r = nowyRekord();
    PodstawDoPliku(*f, *r, true);
    // nazwa1 holds 60 characters: the 50 letters and the first 10 of the 20 "ż", so the cut counts
    // characters, not UTF-8 bytes; cells hold 30 and kwota_wal holds 15.
    EXPECT_EQ(r->nazwa1.get(), std::string(50, 'a') + powtorz("ż", 10));
    EXPECT_EQ(r->komorka(6, 2).get(), std::string(30, 'x'));
    EXPECT_EQ(r->kwota_wal.get(), "123456789012345");
}

TEST_F(FakturaRec, FlagsAreWrittenExactlyFromTheBoxes)
{
    auto f = nowyFormularz();
    f->k[2] = true;
    f->z[19] = true;
    auto r = nowyRekord();
    r->k[0] = 1;
    r->z[5] = 1;
    // Flags already set in the record (k[0], z[5]) are cleared: both arrays are rewritten whole
    // from the form's boxes.
    PodstawDoPliku(*f, *r, false);
    for (int i = 0; i < liczbaFlag; ++i) {
        EXPECT_EQ(r->k[i], i == 2 ? 1 : 0) << i;
        EXPECT_EQ(r->z[i], i == 19 ? 1 : 0) << i;
    }
}

TEST_F(FakturaRec, LoadingOnlyTicksBoxes)
{
    auto r = nowyRekord();
    r->k[4] = 1;
    r->z[19] = 1;
    r->k[5] = 2; // only 1 means "belongs"
    auto f = nowyFormularz();
    f->k[0] = true; // left as it was
    // Loading only ticks boxes whose flag is 1 and never unticks one, so k[0] stays ticked.
    PodstawDoFormatki(*r, *f);
    EXPECT_TRUE(f->k[0]);
    EXPECT_TRUE(f->k[4]);
    EXPECT_FALSE(f->k[5]);
    EXPECT_TRUE(f->z[19]);
}

TEST_F(FakturaRec, ClearingEmptiesEditsGridAndBoxesButNotLabelsAndSums)
{
    auto f = nowyFormularz();
    f->id = "3";
    f->numer = "N";
    f->pozostalo = "1";
    f->tabela(0, 1) = "2009-01-01";
    f->tabela(6, 100) = "x";
    f->k[1] = f->z[19] = true;
    f->Label14 = "2009-01-01";
    f->Label17 = "1";
    f->suma_wal = "      100.00";
    // The expected form is a fresh one that carries the same labels and sums, because CzyscPola
    // leaves those alone.
    CzyscPola(*f);
    auto pusty = nowyFormularz();
    pusty->Label14 = "2009-01-01";
    pusty->Label17 = "1";
    pusty->suma_wal = "      100.00";
    EXPECT_EQ(*f, *pusty);
}

struct Wplata {
    int wiersz;
    const char* data;
    const char* kwota;
};

// Fills the date column and the foreign-currency payment column for each listed row.
void wpisz(Tfaktura_rec& r, std::initializer_list<Wplata> wplaty)
{
    for (const Wplata& w : wplaty) {
        r.komorka(kolData, w.wiersz).set(w.data);
        r.komorka(kolWplataWal, w.wiersz).set(w.kwota);
    }
}

TEST_F(FakturaRec, NoPaymentsGiveEmptyLabelsAndZeroSums)
{
    auto r = nowyRekord();
    auto f = nowyFormularz();
    f->Label14 = "old";
    f->Label16 = "old";
    PodstawDoFormatki(*r, *f);
    EXPECT_EQ(f->Label14, "");
    EXPECT_EQ(f->Label16, "");
    EXPECT_EQ(f->Label17, "0");
    // An empty grid sums to zero in every column, each sum formatted 12 wide with two decimals.
    for (const std::string* s : {&f->suma_wal, &f->suma_pln, &f->suma_min, &f->suma_plu})
        EXPECT_EQ(*s, "        0.00");
}

TEST_F(FakturaRec, LastPaymentEndsAtTheFirstEmptyDateButSumsTakeEveryRow)
{
    auto r = nowyRekord();
    wpisz(*r, {{1, "2009-01-10", "100"}, {2, "2009-02-10", "200"}, {3, "2009-03-10", "300.5"},
               {6, "2009-06-10", "1000"}});
    r->komorka(kolWplataWal, 4).set("7"); // no date: still summed
    r->komorka(kolRoznicaMinus, 2).set("-3");
    r->komorka(kolRoznicaPlus, 5).set("abc"); // not a number: 0
    r->komorka(kolWplataPln, 1).set("  410.00");
    auto f = nowyFormularz();
    PodstawDoFormatki(*r, *f);
    // Rows 1 to 3 are dated and row 4 is not, so the last payment is row 3. The foreign-currency
    // sum still takes every row: 100 + 200 + 300.5 + 7 + 1000 = 1607.50.
    EXPECT_EQ(f->Label14, "2009-03-10");
    EXPECT_EQ(f->Label16, "300.5");
    EXPECT_EQ(f->Label17, "3");
    EXPECT_EQ(f->suma_wal, "     1607.50");
    EXPECT_EQ(f->suma_pln, "      410.00");
    EXPECT_EQ(f->suma_min, "       -3.00");
    EXPECT_EQ(f->suma_plu, "        0.00");
}

TEST_F(FakturaRec, AllHundredRowsDated)
{
    auto r = nowyRekord();
    // With no empty date, the last payment is row 100, the count is 100, and the sum is 99 * 1 +
    // 99 = 198.
    for (int w = 1; w <= wierszyTabeli; ++w)
        wpisz(*r, {{w, "2009-01-01", "1"}});
    r->komorka(kolWplataWal, 100).set("99");
    auto f = nowyFormularz();
    PodstawDoFormatki(*r, *f);
    EXPECT_EQ(f->Label16, "99");
    EXPECT_EQ(f->Label17, "100");
    EXPECT_EQ(f->suma_wal, "      198.00");
}

TEST_F(FakturaRec, ColumnSumOfMixedSigns)
{
    auto r = nowyRekord();
    r->komorka(kolWplataPln, 10).set("1250.5");
    r->komorka(kolWplataPln, 90).set("-3");
    auto f = nowyFormularz();
    PodstawDoFormatki(*r, *f);
    EXPECT_EQ(f->suma_pln, "     1247.50");
    // sumaKolumny works both on a record and on the form's grid, and both give 1250.5 - 3.
    EXPECT_EQ(sumaKolumny(*r, kolWplataPln), 1247.5);
    EXPECT_EQ(sumaKolumny(f->tabela, kolWplataPln), 1247.5);
}

} // namespace
} // namespace invoices
