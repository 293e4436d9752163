/*
 * Checks the list line builder: the text each of the five views makes from a record, the
 * 120-character line with the 1-based position from column 101, reading the position back, and the
 * counter text. View text is in CP1250 bytes and is converted to UTF-8 only for comparison, while
 * LinieListy lines are UTF-8.
 */
#include "register/adresowy.h"
#include "register/lista.h"
#include "register/tests/rejestr_testowy.h"

#include "platform/cp1250.h"

#include <gtest/gtest.h>

using namespace rejestr;

namespace {

Tkontrahent_rec rekord(const std::string& nazwa1, const std::string& numer, const std::string& telefon,
                       const std::string& mail)
{
    Tkontrahent_rec rek{};
    rek.nazwa1.set(nazwa1);
    rek.numer.set(numer);
    rek.telefon.set(telefon);
    rek.mail.set(mail);
    return rek;
}

// Passes the record's raw bytes to the test register, the way the list reads records from the
// file.
std::string tekstWidoku(const Tkontrahent_rec& rek, int widok)
{
    return testy::tekstWidoku(testy::RejestrTestowy(), reinterpret_cast<const std::byte*>(&rek), widok);
}

} // namespace

// The expected texts show the limits: name 35, code 20, phone and mail 40. Views 2 and 3 give name
// and code in either order. View 4 adds the phone, as the case with mail "m@x" shows, and view 5
// adds the mail.
TEST(LiniaListy, ViewsAndFieldLengths)
{
    const std::string n50(50, 'N');
    const std::string n35(35, 'N');
    const std::string k20(20, 'K');
    const std::string t40(40, 'T');
    struct Przypadek {
        Tkontrahent_rec rek;
        int widok;
        std::string tekst;
    };
    const Przypadek przypadki[] = {
        {rekord(n50, k20, t40, t40), 1, n35},
        {rekord(n50, k20, t40, t40), 2, n35 + " " + k20},
        {rekord(n50, k20, t40, t40), 3, k20 + " " + n35},
        {rekord(n50, k20, t40, "m@x"), 4, n35 + " " + t40},
        {rekord(n50, k20, "1", t40), 5, n35 + " " + t40},
        {rekord("Łódź", "", "", ""), 1, "Łódź"},
        {rekord("Łódź", "", "", ""), 2, "Łódź "},
        {rekord("Łódź", "", "", ""), 3, " Łódź"},
        {rekord("Łódź", "", "", ""), 4, "Łódź "},
        {rekord("Łódź", "", "", ""), 5, "Łódź "},
        {rekord("", "", "", ""), 1, ""},
    };
    // Goes 1, 10, 37, 118, ..., so the positions have a growing number of digits.
    std::int64_t pozycja = 1;
    for (const auto& p : przypadki) {
        std::string tekst = tekstWidoku(p.rek, p.widok);
        EXPECT_EQ(platform::cp1250ToUtf8(tekst), p.tekst) << p.widok;
        LinieListy linie;
        linie.dodaj(tekst, pozycja);
        std::string linia = linie.tekst(0);
        std::u32string znaki = platform::utf8ToU32(linia);
        ASSERT_EQ(znaki.size(), 120u) << "a line is 120 characters, not bytes";
        // The text is padded to 100 characters, then the position is added, then the line is
        // padded to 120. Characters are counted, not bytes, so "Łódź" takes 4 of the 100 columns.
        std::string oczekiwana = p.tekst + std::string(100 - platform::utf8Length(p.tekst), ' ') +
                                 std::to_string(pozycja);
        oczekiwana += std::string(120 - platform::utf8Length(oczekiwana), ' ');
        EXPECT_EQ(linia, oczekiwana);
        EXPECT_EQ(pozycjaZLinii(linie.linia(0)), pozycja);
        pozycja = pozycja * 3 + 7;
    }
}

TEST(LiniaListy, CodeFollowsTheCutNameAtColumn37)
{
    // The name is cut at 35, then a space, so the code starts at the 37th character and substr(35)
    // is " KOD".
    std::string tekst = tekstWidoku(rekord(std::string(50, 'a'), "KOD", "", ""), 2);
    EXPECT_EQ(tekst.substr(35), " KOD");
}

TEST(LiniaListy, PositionReadBack)
{
    // A blank line or one too short to reach column 101 gives no position.
    std::string puste(120, ' ');
    EXPECT_EQ(pozycjaZLinii(puste), std::nullopt);
    EXPECT_EQ(pozycjaZLinii("short"), std::nullopt);
    std::string linia = linia_listy("12345", 1234567890);
    EXPECT_EQ(pozycjaZLinii(linia), 1234567890);
    // Index 102 holds the third digit '3', so 1234567890 reads as 124567890.
    linia[102] = 'x';
    EXPECT_EQ(pozycjaZLinii(linia), 124567890) << "digits are collected in order, others skipped";
    // Digits of the text before column 101 never count.
    EXPECT_EQ(pozycjaZLinii(linia_listy(std::string(100, '9'), 3)), 3);
}

// The count gets a leading space and the suffix " poz", and zero is shown too.
TEST(LiniaListy, CountText)
{
    EXPECT_EQ(tekstLicznika(0), " 0 poz");
    EXPECT_EQ(tekstLicznika(12), " 12 poz");
}
