// Every window and panel of the three programs at its fixed size, in the
// default font: captions whole, no control over another.
#include "contractors/baza_f.h"
#include "contractors/cash/kp_f.h"
#include "contractors/vorneta.h"
#include "customers/baza_f.h"
#include "customers/narzedzia_f.h"
#include "customers/sembrol.h"
#include "invoices/fakt_f.h"
#include "invoices/lutrava.h"
#include "register/tests/ikony_testowe.h"
#include "register/tests/okno_programu_testowe.h"

#include "common/about/form3.h"
#include "common/categories/kat_f.h"
#include "common/categories/kategorie.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"

#include "ui/app.h"
#include "ui/testing/global_windows.h"
#include "ui/testing/layout_check.h"
#include "ui/testing/scripted_messages.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One place to look at: a whole window with its panels closed, or one
// panel opened over it.
struct Miejsce {
    // Label put before each fault line of this place, so the report shows which window or panel it
    // came from.
    const char* nazwa;
    // Does any click the place needs, then returns the widget that layoutFaults checks; bledy
    // calls it once per place.
    std::function<QWidget*()> otworz;
};

// Shows a window, or a panel over its window, and lets the layouts settle.
QWidget* pokaz(QWidget* w)
{
    // The window is shown before the widget itself: a panel shown inside a hidden window would not
    // appear, so its geometry could not be checked.
    w->window()->show();
    w->show();
    // Puts the widget above its siblings in its parent, so a panel opened over its window is the
    // one on top.
    w->raise();
    // Runs the pending show and layout events, so sizes and positions are final before the check
    // reads them.
    QApplication::processEvents();
    return w;
}

// A window alone: its hidden panels stay hidden.
QWidget* okno(QWidget* w) { return pokaz(w); }

class UkladTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        // The icons and the category files below are written into the fixture's directory before
        // any of the programs is started.
        rejestr::testy::zapiszIkony(dir.path());
        // Names of all 15 characters, as long as a name can be.
        common::NazwyKategorii kategorie, grupy;
        kategorie.fill("Przedstawiciele");
        grupy.fill("Współpracownicy");
        // The three category files get the same names. Each file's name is set in kat_plik before
        // ZapiszKategorie is called, since that call is given only the directory.
        for (const char* plik : {"kategorie_ko.dat", "12_def.dat", "12_kh_kat.dat"}) {
            common::kat_plik = plik;
            common::ZapiszKategorie(dir.path(), kategorie, grupy);
        }
    }

    void zamknijSembrol()
    {
        // Deletes this program's global windows after its places are checked, so the next program
        // starts without them.
        ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3,
                                common::firma_f, common::poczta_f, common::kat_f, klienci::baza_f);
    }
    void zamknijLutrava()
    {
        ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f,
                                common::kat_f, invoices::fakt_f);
    }
    void zamknijVorneta()
    {
        ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                                common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
    }

    // Every fault of every place, each line led by the place's name.
    static std::vector<std::string> bledy(const std::vector<Miejsce>& miejsca)
    {
        // Places are opened in list order, so each place sees the windows as the places before it
        // left them.
        std::vector<std::string> wszystkie;
        for (const Miejsce& m : miejsca)
            for (const std::string& b : ui::layoutFaults(m.otworz()))
                wszystkie.push_back(std::string(m.nazwa) + ": " + b);
        return wszystkie;
    }

    std::vector<Miejsce> miejscaSembrol()
    {
        using klienci::baza_f;
        // The start panel is checked first, before SpeedButton10Click runs for the register entry.
        return {
            {"sembrol start panel", [] { return pokaz(baza_f->Panel3); }},
            {"sembrol register", [] {
                 baza_f->SpeedButton10Click();
                 return okno(baza_f);
             }},
            {"sembrol filter panel", [] { return pokaz(baza_f->Panel12); }},
            {"sembrol printout set-up", [] {
                 // The handler runs first and Panel22 is shown after it, so the check sees the
                 // panel as the handler leaves it.
                 baza_f->Wydrukuproszczonylisty1Click();
                 return pokaz(baza_f->Panel22);
             }},
            {"sembrol description", [] {
                 baza_f->BitBtn1Click();
                 return pokaz(baza_f->Panel11);
             }},
            {"sembrol voivodeship picker", [] { return pokaz(baza_f->Panel17); }},
            {"categories", [] { return okno(common::kat_f); }},
            {"e-mail", [] { return okno(common::poczta_f); }},
            {"company data", [] { return okno(common::firma_f); }},
            {"about card", [] { return okno(common::form3); }},
            {"envelopes", [] { return okno(common::koperta_f); }},
            {"envelopes help", [] { return pokaz(common::koperta_f->Panel3); }},
            {"admin tools", [] { return okno(klienci::narzedzia_f); }},
        };
    }
    std::vector<Miejsce> miejscaLutrava()
    {
        using invoices::fakt_f;
        return {
            {"lutrava register", [] { return okno(fakt_f); }},
            {"lutrava payments", [] { return pokaz(fakt_f->Panel5); }},
            {"lutrava summary", [] { return pokaz(fakt_f->Panel9); }},
            {"lutrava filter panel", [] { return pokaz(fakt_f->Panel12); }},
            {"lutrava buyer list", [] { return pokaz(fakt_f->Panel17); }},
            {"lutrava printout set-up", [] {
                 fakt_f->Wydrukuproszczonylisty1Click();
                 return pokaz(fakt_f->Panel22);
             }},
            {"lutrava description", [] {
                 fakt_f->BitBtn1Click();
                 return pokaz(fakt_f->Panel11);
             }},
            {"notepad", [] { return okno(common::logowania_f); }},
        };
    }
    std::vector<Miejsce> miejscaVorneta()
    {
        using kontrahenci::baza_f;
        return {
            {"vorneta register", [] { return okno(baza_f); }},
            {"vorneta ID counter", [] { return pokaz(baza_f->Panel3); }},
            {"vorneta filter panel", [] { return pokaz(baza_f->Panel12); }},
            {"vorneta printout set-up", [] {
                 baza_f->Wydrukuproszczonylisty1Click();
                 return pokaz(baza_f->Panel22);
             }},
            {"vorneta description", [] {
                 baza_f->BitBtn1Click();
                 return pokaz(baza_f->Panel11);
             }},
            {"vorneta voivodeship picker", [] { return pokaz(baza_f->Panel17); }},
            {"cash documents", [] { return okno(kasa::kp_f); }},
            {"cash parties", [] { return pokaz(kasa::kp_f->Panel2); }},
            {"cash help", [] { return pokaz(kasa::kp_f->Panel3); }},
        };
    }

    // A fixture member, so it exists from SetUp until the fixture is destroyed, for as long as any
    // window is open.
    ui::ScriptedMessages boxes;
};

TEST_F(UkladTest, EveryWindowAndPanelShowsItsTextsWholeAndNoControlOverAnother)
{
    // The only start whose result is not checked; it is given no arguments.
    klienci::uruchom({});
    // Faults from all three programs go into one list, so a single failure reports every fault
    // instead of stopping at the first program.
    std::vector<std::string> wszystkie = bledy(miejscaSembrol());
    zamknijSembrol();

    // The test stops here unless the start returns nullopt.
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    for (const std::string& b : bledy(miejscaLutrava()))
        wszystkie.push_back(b);
    zamknijLutrava();

    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    for (const std::string& b : bledy(miejscaVorneta()))
        wszystkie.push_back(b);
    zamknijVorneta();

    std::string lista;
    for (const std::string& b : wszystkie)
        lista += b + "\n";
    // Prints the count and then one fault per line, so two faults read "2 faults:" followed by two
    // lines.
    EXPECT_TRUE(wszystkie.empty()) << wszystkie.size() << " faults:\n" << lista;
}

// The check sees a caption made longer than its room, a group title wider
// than its box and a control moved over another.
TEST_F(UkladTest, ALongerCaptionOrAControlOverAnotherIsFound)
{
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    QWidget* panel = pokaz(kontrahenci::baza_f->Panel12);
    // The panel must be free of faults first, so each fault found below comes only from the change
    // made just before it.
    ASSERT_TRUE(ui::layoutFaults(panel).empty());

    auto* przycisk = ui::control<QPushButton>(panel, "BitBtn10");
    const QString podpis = przycisk->text();
    // A caption three times as long must give exactly one fault, and that fault must name the
    // button.
    przycisk->setText(podpis.repeated(3));
    auto bledy = ui::layoutFaults(panel);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].find("BitBtn10"), std::string::npos) << bledy[0];
    // Each change is undone before the next one, so each check sees only a single change.
    przycisk->setText(podpis);

    auto* ramka = panel->findChild<QGroupBox*>();
    const QString tytul = ramka->title();
    ramka->setTitle(tytul.repeated(20));
    bledy = ui::layoutFaults(panel);
    ASSERT_FALSE(bledy.empty());
    // The repeated title contains the original one, so finding the original title in the first
    // fault shows that the fault names this group box.
    EXPECT_NE(bledy[0].find(tytul.toStdString()), std::string::npos) << bledy[0];
    ramka->setTitle(tytul);

    // Moved without letting the panel's layout put it back.
    auto* drugi = ui::control<QPushButton>(panel, "BitBtn11");
    // Moves BitBtn11 4 pixels right and 4 down from BitBtn10, with no processEvents afterwards, so
    // the layout does not move it back before the check.
    drugi->move(przycisk->pos() + QPoint(4, 4));
    bledy = ui::layoutFaults(panel);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].find("BitBtn10"), std::string::npos) << bledy[0];
    EXPECT_NE(bledy[0].find("overlap"), std::string::npos) << bledy[0];
    // Deletes the program's windows so that later tests do not find them.
    zamknijVorneta();
}

} // namespace
