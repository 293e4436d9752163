// The sibling programs' command lines, and the arguments they arrive as.
#include "contractors/rodzenstwo.h"

#include "platform/process.h"

#include <gtest/gtest.h>

#include <functional>

namespace kontrahenci {
namespace {

using rejestr::Tkontrahent_rec;
using Komenda = std::function<std::optional<std::string>(const Tkontrahent_rec&)>;

// Fills the five fields the commands read and leaves the rest of the record zeroed.
Tkontrahent_rec wpis(const std::string& id, const std::string& nazwa1, const std::string& nazwa2 = "",
                     const std::string& miejscowosc = "", const std::string& adres = "")
{
    Tkontrahent_rec r{};
    r.id.set(id);
    r.nazwa1.set(nazwa1);
    r.nazwa2.set(nazwa2);
    r.miejscowosc.set(miejscowosc);
    r.adres.set(adres);
    return r;
}

// Each case is checked twice, once as exact command text and once as what splitCommandLine splits
// it into, so the quoting is tested from the receiving side.
struct Przypadek {
    const char* opis;
    Komenda komenda;
    Tkontrahent_rec rek;
    std::string tekst;                    // the command text
    std::vector<std::string> argumenty;   // as the sibling receives them
};

TEST(RodzenstwoTest, CommandLinesCarryTheFileNameAndQuotedTexts)
{
    // Each command is the program, then "<ID>.dos", then quoted texts, and the first name line
    // always gets a trailing blank. The task command sends name line one with its blank, then line
    // two, then town, a blank and address. Quotes inside any text are removed, so the argument
    // count never shifts.
    const Przypadek przypadki[] = {
        {"documents for contractor 12 Alfa", komendaRejestruDokumentow, wpis("12", "Alfa"),
         "ruvento.exe 12.dos \"Rejestr dokumentów dla: Alfa \"",
         {"ruvento.exe", "12.dos", "Rejestr dokumentów dla: Alfa "}},
        {"empty first name line: a blank inside the quotes", komendaRejestruDokumentow, wpis("3", ""),
         "ruvento.exe 3.dos \"Rejestr dokumentów dla:  \"", {"ruvento.exe", "3.dos", "Rejestr dokumentów dla:  "}},
        {"comments, blanks of the name kept", komendaKomentarzy, wpis("7", "Foto  Studio Kowalski"),
         "tompel.exe 7.dos \"Komentarze dla: Foto  Studio Kowalski \"",
         {"tompel.exe", "7.dos", "Komentarze dla: Foto  Studio Kowalski "}},
        {"tasks: four arguments", komendaRejestruZadan, wpis("12", "Alfa", "Beta sp. z o.o.", "Gdańsk", "ul. Długa 1"),
         "selvira.exe 12.dos \"Alfa \" \"Beta sp. z o.o.\" \"Gdańsk ul. Długa 1\"",
         {"selvira.exe", "12.dos", "Alfa ", "Beta sp. z o.o.", "Gdańsk ul. Długa 1"}},
        {"tasks with empty texts", komendaRejestruZadan, wpis("5", ""),
         "selvira.exe 5.dos \" \" \"\" \" \"", {"selvira.exe", "5.dos", " ", "", " "}},
        {"quotes in a name are left out and add no argument", komendaRejestruDokumentow,
         wpis("4", "Firma \"Pod Lipą\" s.c."), "ruvento.exe 4.dos \"Rejestr dokumentów dla: Firma Pod Lipą s.c. \"",
         {"ruvento.exe", "4.dos", "Rejestr dokumentów dla: Firma Pod Lipą s.c. "}},
        {"quotes in every text of the tasks", komendaRejestruZadan, wpis("9", "\"A\" B", "C \"D", "\"E", "F\""),
         "selvira.exe 9.dos \"A B \" \"C D\" \"E F\"", {"selvira.exe", "9.dos", "A B ", "C D", "E F"}},
        {"an empty ID gives the bare extension", komendaKomentarzy, wpis("", "Alfa"),
         "tompel.exe .dos \"Komentarze dla: Alfa \"", {"tompel.exe", ".dos", "Komentarze dla: Alfa "}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const auto komenda = p.komenda(p.rek);
        ASSERT_TRUE(komenda.has_value());
        EXPECT_EQ(*komenda, p.tekst);
        EXPECT_EQ(platform::splitCommandLine(*komenda), p.argumenty);
    }
}

TEST(RodzenstwoTest, IdThatIsNotDigitsGivesNoCommand)
{
    // Each builder refuses an ID that is not all digits, so blanks, quotes, signs, separators and
    // path parts from an ID never reach a command line.
    for (const char* id : {"x", "1 2", "../a", "12\"", "-1", "1;rm"}) {
        const Tkontrahent_rec r = wpis(id, "Alfa");
        EXPECT_EQ(komendaRejestruDokumentow(r), std::nullopt) << id;
        EXPECT_EQ(komendaRejestruZadan(r), std::nullopt) << id;
        EXPECT_EQ(komendaKomentarzy(r), std::nullopt) << id;
    }
}

TEST(RodzenstwoTest, LongestTaskCommandIsCutAfter200Characters)
{
    // ID of 10 characters, name lines of 60, town and address of 40: 237.
    const Tkontrahent_rec r =
        wpis("1234567890", std::string(60, 'a'), std::string(60, 'b'), std::string(40, 'c'), std::string(40, 'd'));
    const std::string komenda = *komendaRejestruZadan(r);
    // 27 characters for "selvira.exe 1234567890.dos ", 63 for the first quoted name with its
    // blank, 63 for a blank and the quoted second line, and 84 for a blank and the quoted town and
    // address.
    EXPECT_EQ(komenda.size(), 237u);
    // The text keeps all 237 characters, and the cut appears only in the arguments that
    // splitCommandLine returns.
    const std::vector<std::string> arg = platform::splitCommandLine(komenda);
    ASSERT_EQ(arg.size(), 5u);
    EXPECT_EQ(arg[2], std::string(60, 'a') + " ");
    EXPECT_EQ(arg[3], std::string(60, 'b'));
    // 200 characters end 37 before the end: the closing quote and 36 'd's go.
    EXPECT_EQ(arg[4], std::string(40, 'c') + " " + std::string(4, 'd'));
    // The reader's command passes "*.dos" on as one literal argument.
    EXPECT_EQ(KOMENDA_CZYTNIKA_ZADAN, std::string("gandrel.exe *.dos"));
    EXPECT_EQ(platform::splitCommandLine(KOMENDA_CZYTNIKA_ZADAN), (std::vector<std::string>{"gandrel.exe", "*.dos"}));
}

} // namespace
} // namespace kontrahenci
