// The end of each program after a screen reader has read its windows: the
// program runs as its main runs it (the Application, the start, the event
// loop), a reader's walk creates the accessible interfaces of every window,
// then the user leaves the program each way it can be left, answering "Tak".
// The process must end with code 0 and nothing reported by the sanitizers,
// while the Application and Qt's cache of interfaces are taken down.
//
// Each run is a child process of its own (a death test): a program is
// started once per process, as in real use, and a crash in its teardown
// fails the case instead of ending the test program.
#include "contractors/baza_f.h"
#include "contractors/vorneta.h"
#include "customers/baza_f.h"
#include "customers/sembrol.h"
#include "invoices/fakt_f.h"
#include "invoices/lutrava.h"
#include "register/tests/ikony_testowe.h"
#include "register/tests/okno_programu_testowe.h"

#include "ui/app.h"
#include "ui/testing/scripted_messages.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a screen reader reads of every object it meets, depth first.
void przeczytaj(QAccessibleInterface* i, int glebokosc, int& przeczytane)
{
    if (!i || !i->isValid() || glebokosc > 40)
        return;
    ++przeczytane;
    (void)i->text(QAccessible::Name);
    (void)i->text(QAccessible::Description);
    (void)i->text(QAccessible::Value);
    (void)i->role();
    (void)i->rect();
    (void)i->state();
    (void)i->parent();
    const int n = i->childCount();
    for (int k = 0; k < n; ++k)
        przeczytaj(i->child(k), glebokosc + 1, przeczytane);
}

// The walk of a reader from the application down, then of every window the
// program made, shown or not (its hidden panels and tool windows included).
int przeczytajWszystko()
{
    int przeczytane = 0;
    przeczytaj(QAccessible::queryAccessibleInterface(qApp), 0, przeczytane);
    for (QWidget* okno : QApplication::topLevelWidgets())
        przeczytaj(QAccessible::queryAccessibleInterface(okno), 0, przeczytane);
    return przeczytane;
}

enum class Wyjscie { menu, zamkniecie, panelStartowy };

struct Przypadek {
    const char* program;
    std::vector<std::string> argumenty;
    Wyjscie wyjscie;
};

std::string nazwa(const Przypadek& p)
{
    const char* jak = p.wyjscie == Wyjscie::menu ? "menu" : p.wyjscie == Wyjscie::zamkniecie ? "close" : "start panel";
    return std::string(p.program) + ", " + jak;
}

// The program's start and its main window.
std::optional<int> uruchom(const std::string& program, const std::vector<std::string>& argumenty)
{
    if (program == "sembrol")
        return klienci::uruchom(argumenty);
    if (program == "lutrava")
        return invoices::uruchom(argumenty);
    return kontrahenci::uruchom(argumenty);
}

rejestr::OknoRejestru* glowne(const std::string& program)
{
    if (program == "sembrol")
        return klienci::baza_f;
    if (program == "lutrava")
        return invoices::fakt_f;
    return kontrahenci::baza_f;
}

// The user's way out, asked "Koniec pracy ?" and answering "Tak".
void wyjdz(const Przypadek& p)
{
    rejestr::OknoRejestru* okno = glowne(p.program);
    switch (p.wyjscie) {
    case Wyjscie::menu:
        if (std::string(p.program) == "sembrol")
            klienci::baza_f->SpeedButton10->click(); // "Dalej": the menus of the register
        okno->Wyjciezprogramu1->trigger();
        break;
    case Wyjscie::zamkniecie:
        okno->close();
        break;
    case Wyjscie::panelStartowy:
        klienci::baza_f->SpeedButton9->click();
        break;
    }
}

// The whole life of the program in this process; the exit code of its main.
int przebieg(const Przypadek& p)
{
    ui::ScriptedMessages boxes;
    boxes.answer(true);
    std::vector<std::string> slowa{p.program};
    slowa.insert(slowa.end(), p.argumenty.begin(), p.argumenty.end());
    std::vector<char*> argv;
    for (std::string& s : slowa)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(slowa.size());
    int przeczytane = 0;
    const int kod = ui::runProgram(argc, argv.data(), QString::fromLatin1(p.program),
                                   [&](const std::vector<std::string>& argumenty) -> std::optional<int> {
                                       if (auto kod = uruchom(p.program, argumenty))
                                           return kod;
                                       QTimer::singleShot(0, [&] {
                                           przeczytane = przeczytajWszystko();
                                           wyjdz(p);
                                       });
                                       return std::nullopt;
                                   });
    if (przeczytane < 100) {
        std::fprintf(stderr, "the reader's walk met only %d objects\n", przeczytane);
        return 2;
    }
    if (boxes.shown().size() != 1) {
        std::fprintf(stderr, "%zu message boxes, one question expected\n", boxes.shown().size());
        return 3;
    }
    return kod;
}

class KoniecTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        rejestr::testy::zapiszIkony(dir.path());
    }
};

TEST_F(KoniecTest, EveryWayOutEndsCleanlyAfterAReaderWalkedEveryWindow)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<std::string> klient{"12", "Hurtownia", "Zorza"};
    for (const Przypadek& p : {Przypadek{"sembrol", {}, Wyjscie::menu}, Przypadek{"sembrol", {}, Wyjscie::zamkniecie},
                               Przypadek{"sembrol", {}, Wyjscie::panelStartowy},
                               Przypadek{"lutrava", klient, Wyjscie::menu}, Przypadek{"lutrava", klient, Wyjscie::zamkniecie},
                               Przypadek{"vorneta", klient, Wyjscie::menu},
                               Przypadek{"vorneta", klient, Wyjscie::zamkniecie}}) {
        SCOPED_TRACE(nazwa(p));
        EXPECT_EXIT(
            {
                const int kod = przebieg(p);
                std::fflush(nullptr);
                std::_Exit(kod);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
