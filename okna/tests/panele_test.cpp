// Every panel of the three programs, open over its window, driven with the
// keyboard, the mouse and the accessibility interface offscreen: what it
// covers, and what would change the entry under it, is disabled and
// answers nothing; everything else outside it stays enabled and acts;
// closing the panel gives the menu and the controls back, and the focus to
// the control the user was on.
#include "contractors/baza_f.h"
#include "contractors/cash/kp_f.h"
#include "contractors/vorneta.h"
#include "customers/baza_f.h"
#include "customers/narzedzia_f.h"
#include "customers/sembrol.h"
#include "invoices/fakt_f.h"
#include "invoices/faktura_rec.h"
#include "invoices/lutrava.h"
#include "register/kontrahent.h"
#include "register/tests/ikony_testowe.h"
#include "register/tests/okno_programu_testowe.h"
#include "okna/tests/klawisze.h"

#include "common/about/form3.h"
#include "common/categories/kat_f.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/fonts/fonty.h"
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"

#include "platform/files.h"
#include "platform/record_file.h"
#include "ui/panel_focus.h"
#include "ui/testing/global_windows.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/scripted_messages.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using okna::testy::aktywuj;
using okna::testy::fokus;
using okna::testy::klawisz;
using okna::testy::nazwa;

bool wPanelu(const QWidget* panel, const QWidget* w) { return w && (w == panel || panel->isAncestorOf(w)); }

bool wPaskuMenu(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<const QMenuBar*>(w))
            return true;
    return false;
}

QKeySequence mnemonik(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return QKeySequence::mnemonic(b->text());
    return {};
}

// The window's menu items with their enabled states (submenus follow the
// window's own rules).
std::map<QAction*, bool> pozycjeMenu(QWidget* okno)
{
    std::map<QAction*, bool> stan;
    std::function<void(QMenu*)> zbierz = [&](QMenu* m) {
        for (QAction* a : m->actions())
            if (a->menu())
                zbierz(a->menu());
            else
                stan[a] = a->isEnabled();
    };
    for (QMenuBar* pasek : okno->findChildren<QMenuBar*>())
        for (QAction* a : pasek->actions())
            if (a->menu())
                zbierz(a->menu());
    return stan;
}

// The menu items every panel holds disabled, because they open a panel over
// the window (panels never pile up), in each program...
const std::set<std::string> OTWIERAJA_KLIENCI{"Wydrukuproszczonylisty1"};
const std::set<std::string> OTWIERAJA_FAKTURY{"Wydrukuproszczonylisty1", "Podliczeniernic1"};
const std::set<std::string> OTWIERAJA_KONTRAHENCI{"Wydrukuproszczonylisty1", "SprawdaktualnynumerIDklienta1"};

// ... and those a panel that edits the entry shown holds as well, because
// they load, replace or reorder it: the list views, the sorts, "Wstaw wpis".
std::set<std::string> iZmieniajaceWpis(std::set<std::string> otwierajace)
{
    otwierajace.insert({"l1", "l2", "l3", "l4", "l5", "sort1", "sort2", "e2"});
    return otwierajace;
}

// What a panel leaves of the window's menus: `zamkniete` are the items it
// holds disabled; every other item keeps the state the window gave it
// (all of them act), and a menu or submenu with no usable item is shown
// disabled.
void sprawdzMenu(QWidget* okno, const std::map<QAction*, bool>& przed, const std::set<std::string>& zamkniete)
{
    std::set<std::string> widziane;
    for (const auto& [a, wlaczona] : pozycjeMenu(okno)) {
        const std::string n = a->objectName().toStdString();
        if (zamkniete.count(n)) {
            EXPECT_FALSE(wlaczona) << n << " held while the panel is open";
            widziane.insert(n);
        } else {
            EXPECT_EQ(wlaczona, przed.at(a)) << n << " (" << a->text().toStdString() << ") as the window has it";
        }
    }
    for (const std::string& n : zamkniete)
        EXPECT_TRUE(widziane.count(n)) << n << " is a menu item of the window";
    std::function<bool(QMenu*)> uzywalne = [&](QMenu* m) {
        bool jest = false;
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const bool ta = a->menu() ? uzywalne(a->menu()) : a->isEnabled();
            jest = jest || ta;
        }
        if (!jest) {
            EXPECT_FALSE(m->menuAction()->isEnabled()) << m->title().toStdString() << " drawn enabled over disabled items";
        }
        return jest && m->menuAction()->isEnabled();
    };
    for (QMenuBar* pasek : okno->findChildren<QMenuBar*>())
        for (QAction* a : pasek->actions())
            if (a->menu())
                uzywalne(a->menu());
}

// What reaches the controls a panel holds disabled: their presses and
// clicks, the lists' current line, the edits' typing, any menu item
// triggered.
class Straz {
public:
    Straz(QWidget* okno, QWidget* panel)
    {
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (wPanelu(panel, w) || w->isAncestorOf(panel) || wPaskuMenu(w) || w->isEnabled())
                continue;
            const std::string n = nazwa(w);
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                polaczenia_.push_back(QObject::connect(b, &QAbstractButton::pressed, [this, n] { dotarlo.push_back(n); }));
                polaczenia_.push_back(QObject::connect(b, &QAbstractButton::clicked, [this, n] { dotarlo.push_back(n); }));
                przyciski.push_back(b);
            } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->selectionModel()) {
                polaczenia_.push_back(QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged,
                                                       [this, n] { dotarlo.push_back(n); }));
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                polaczenia_.push_back(QObject::connect(e, &QLineEdit::textEdited, [this, n] { dotarlo.push_back(n); }));
            }
        }
        for (const auto& [a, wlaczona] : pozycjeMenu(okno))
            if (!wlaczona) {
                const std::string n = a->text().toStdString();
                polaczenia_.push_back(QObject::connect(a, &QAction::triggered, [this, n] { dotarlo.push_back(n); }));
            }
    }
    ~Straz()
    {
        for (const auto& c : polaczenia_)
            QObject::disconnect(c);
    }
    std::vector<std::string> dotarlo;
    std::vector<QAbstractButton*> przyciski; // the disabled ones

private:
    std::vector<QMetaObject::Connection> polaczenia_;
};

// The controls outside the panel, shown, with the enabled state of each.
std::map<QWidget*, bool> stanKontrolek(QWidget* okno, QWidget* panel)
{
    std::map<QWidget*, bool> stan;
    for (QWidget* w : okno->findChildren<QWidget*>())
        if (!wPanelu(panel, w) && !w->isAncestorOf(panel) && !wPaskuMenu(w) && w->isVisible())
            stan[w] = w->isEnabled();
    return stan;
}

// Pressed at its left edge (a box's mark) and let go beside it: the press reaches an enabled
// button and nothing runs.
bool dociera(QAbstractButton* b)
{
    bool wcisniety = false;
    const auto c = QObject::connect(b, &QAbstractButton::pressed, [&] { wcisniety = true; });
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(std::min(6, b->width() / 2), b->height() / 2));
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-20, -20));
    QApplication::processEvents();
    QObject::disconnect(c);
    return wcisniety;
}

// Opens the panel, drives it and closes it again. Whatever it covers is
// disabled, to the eye, the keyboard, the mouse and a screen reader alike;
// `wolne` are controls outside it that stay usable while it is open (they
// act), `zamkniete` those it must hold disabled although it does not cover
// them; `menu` the menu items it holds disabled, every other one staying
// usable, and `dziala` what one of them does while it is open. Closing it
// gives every control and menu item back its state.
void sprawdzPanel(QWidget* okno, const std::function<void()>& otworz, QWidget* panel,
                  const std::set<std::string>& wolne = {}, const std::set<std::string>& zamkniete = {},
                  const std::set<std::string>& menu = {}, const std::function<void()>& dziala = {})
{
    SCOPED_TRACE(nazwa(panel));
    aktywuj(okno);
    const std::map<QAction*, bool> menuPrzed = pozycjeMenu(okno);
    otworz();
    QApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(wPanelu(panel, fokus())) << nazwa(fokus());
    sprawdzMenu(okno, menuPrzed, menu);
    if (dziala) {
        QWidget* byl = fokus();
        dziala();
        QApplication::processEvents();
        ASSERT_TRUE(panel->isVisible()) << "a menu item closed the panel";
        sprawdzMenu(okno, menuPrzed, menu);
        aktywuj(okno); // from a window the item opened
        byl->setFocus();
    }
    std::set<std::string> widziane;
    for (const auto& [w, wlaczona] : stanKontrolek(okno, panel)) {
        const std::string n = nazwa(w);
        const bool kontrolka = w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w);
        if (kontrolka && okna::testy::podPanelem(panel, w)) {
            EXPECT_FALSE(wlaczona) << n << " under the panel";
        }
        if (wolne.count(n)) {
            EXPECT_TRUE(wlaczona) << n << " stays usable";
            widziane.insert(n);
        }
        if (zamkniete.count(n)) {
            EXPECT_FALSE(wlaczona) << n << " held disabled";
            widziane.insert(n);
        }
        // A screen reader hears the state the eye sees.
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            EXPECT_EQ(a->state().disabled, !wlaczona) << n;
        }
    }
    for (const std::set<std::string>* nazwy : {&wolne, &zamkniete})
        for (const std::string& n : *nazwy)
            EXPECT_TRUE(widziane.count(n)) << n << " is a shown control of the window";
    Straz straz(okno, panel);

    auto sprawdz = [&](const std::string& co) {
        EXPECT_TRUE(panel->isVisible()) << co;
        QWidget* f = fokus();
        EXPECT_TRUE(f && (wPanelu(panel, f) || (f->isEnabled() && !okna::testy::podPanelem(panel, f))))
            << co << ": focus on " << nazwa(f);
        EXPECT_EQ(straz.dotarlo, std::vector<std::string>{}) << co;
        straz.dotarlo.clear();
    };
    QWidget* pierwszy = fokus();
    const Qt::Key strzalki[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down};
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        pierwszy->setFocus();
        for (int i = 0; i < 25; ++i) {
            klawisz(Qt::Key_Tab, m);
            sprawdz("Tab " + std::to_string(i) + " onto " + nazwa(fokus()));
            // Arrows from here, then back where Tab left the focus.
            QWidget* tu = fokus();
            if (!wPanelu(panel, tu))
                continue;
            for (Qt::Key k : strzalki) {
                klawisz(k);
                sprawdz("arrow " + std::to_string(k) + " from " + nazwa(tu));
            }
            tu->setFocus();
        }
    }
    std::set<int> wPanelu_;
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (!mnemonik(w).isEmpty())
            wPanelu_.insert(mnemonik(w)[0].key());
    for (QMenuBar* pasek : okno->findChildren<QMenuBar*>())
        for (QAction* a : pasek->actions())
            if (!QKeySequence::mnemonic(a->text()).isEmpty())
                wPanelu_.insert(QKeySequence::mnemonic(a->text())[0].key());
    // What is held disabled answers no mnemonic, no click and no press
    // through the accessibility interface.
    for (QAbstractButton* b : straz.przyciski) {
        const QKeySequence m = mnemonik(b);
        if (m.isEmpty() || wPanelu_.count(m[0].key()))
            continue;
        pierwszy->setFocus();
        klawisz(Qt::Key(m[0].key()), Qt::AltModifier);
        sprawdz("Alt mnemonic of " + nazwa(b));
    }
    for (QAbstractButton* b : straz.przyciski)
        if (b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            sprawdz("click on " + nazwa(b));
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b); a && a->actionInterface())
                a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
    QTest::qWait(300); // an accessible press clicks after a moment
    sprawdz("accessible presses");
    // Nothing enabled is deaf.
    std::vector<QPointer<QAbstractButton>> wlaczone;
    for (const auto& [w, wlaczona] : stanKontrolek(okno, panel))
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && wlaczona)
            wlaczone.emplace_back(b);
    for (const QPointer<QAbstractButton>& b : wlaczone)
        if (b && b->isVisible()) {
            EXPECT_TRUE(dociera(b)) << nazwa(b) << " is enabled and deaf";
        }

    const std::map<QWidget*, bool> otwarty = stanKontrolek(okno, panel);
    panel->hide();
    QApplication::processEvents();
    EXPECT_EQ(pozycjeMenu(okno), menuPrzed) << "the menu as the panel found it";
    // The controls it held disabled are given back as the window has them
    // (the handlers that close the panels enable the rest).
    for (const auto& [w, wlaczona] : otwarty)
        if (ui::sealed(w))
            ADD_FAILURE() << nazwa(w) << " still held";
}

// The template's panels: filter, printout set-up, description; `wolne` and
// `zamkniete` for the filter and the printout set-up (the description
// covers the window); `otwierajace` the menu items of the register that
// open a panel. Under each, a menu item left usable acts: a list view with
// the filter open (the criteria stay, and the sort menu follows the
// window's rule: no sort while the list is a selection); the list font with
// the printout set-up open, its choices and title kept (and the print font,
// where the register offers it); "Zapamiętaj wpis" beside the description.
void paneleSzablonu(rejestr::OknoRejestru* okno, const std::set<std::string>& otwierajace,
                    const std::set<std::string>& wolneFiltra = {}, const std::set<std::string>& zamknieteFiltra = {},
                    const std::set<std::string>& wolneWydruku = {}, QAction* czcionkaDruku = nullptr)
{
    QLineEdit* kryterium = okno->Panel12->findChildren<QLineEdit*>().value(0);
    ASSERT_NE(kryterium, nullptr);
    sprawdzPanel(
        okno, [&] { okno->BitBtn5Click(); }, okno->Panel12, wolneFiltra, zamknieteFiltra, otwierajace, [&] {
            kryterium->setText("Al");
            okno->l5->trigger();
            EXPECT_TRUE(okno->l5->isChecked());
            EXPECT_EQ(okno->stan.widok_listy, 5);
            EXPECT_EQ(kryterium->text().toStdString(), "Al") << "the criteria stay";
            okno->Timer1Timer();
            EXPECT_FALSE(okno->so->menuAction()->isEnabled()) << "no sort while the list is a selection";
        });
    okno->BitBtn11Click();
    okno->Timer1Timer();
    EXPECT_TRUE(okno->so->menuAction()->isEnabled());
    kryterium->clear();
    sprawdzPanel(
        okno, [&] { okno->Wydrukuproszczonylisty1->trigger(); }, okno->Panel22, wolneWydruku, {}, otwierajace, [&] {
            okno->tytul->setText("Na zebranie");
            okno->pole[0]->setCurrentIndex(2);
            const QString wybrane = okno->pole[0]->currentText();
            ui::ScriptedDialogs dialogs;
            dialogs.answerFont(ui::FontChoice{"Liberation Serif", 13, 0, 0});
            okno->Dopasujczionklisty1->trigger();
            EXPECT_EQ(okno->lista->font().family().toStdString(), "Liberation Serif");
            if (czcionkaDruku) {
                dialogs.answerFont(ui::FontChoice{"Liberation Mono", 9, 0, 0});
                czcionkaDruku->trigger();
                EXPECT_EQ(common::font_nazwa, "Liberation Mono");
            }
            EXPECT_EQ(dialogs.requests().size(), czcionkaDruku ? 2u : 1u);
            EXPECT_EQ(okno->tytul->text().toStdString(), "Na zebranie");
            EXPECT_EQ(okno->pole[0]->currentText(), wybrane);
            EXPECT_FALSE(wybrane.isEmpty());
        });
    okno->SpeedButton14Click();
    sprawdzPanel(okno, [&] { okno->BitBtn1Click(); }, okno->Panel11, {}, {}, iZmieniajaceWpis(otwierajace), [&] {
        okno->Memo1->setPlainText("Dzwonić rano");
        okno->e1->trigger();
        EXPECT_EQ(platform::fileSize(okno->stan.sciezkaWpisu()), okno->stan.rozmiar()) << "the entry remembered";
        EXPECT_EQ(okno->Memo1->toPlainText().toStdString(), "Dzwonić rano");
    });
    okno->BitBtn9Click();
}

class PaneleTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        rejestr::testy::zapiszIkony(dir.path());
    }
    ui::ScriptedMessages boxes;
};

TEST_F(PaneleTest, TheCustomerRegistersPanelsSealWhatTheyCoverAndLeaveTheRestUsable)
{
    rejestr::Tkontrahent_rec r{};
    r.id.set("1");
    r.nazwa1.set("Alfa");
    rejestr::Tkontrahent_rec s{};
    s.id.set("2");
    s.nazwa1.set("Beta");
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/spis_ko.dat").create({r, s});
    klienci::uruchom({});
    klienci::Tbaza_f* okno = klienci::baza_f;
    aktywuj(okno);
    okno->SpeedButton10Click();
    // The start panel, brought back by "&Koniec": the window's rule leaves
    // only "&Dodatki", and the about card opens over it.
    sprawdzPanel(okno, [&] { okno->BitBtn6Click(); }, okno->Panel3, {}, {}, OTWIERAJA_KLIENCI, [&] {
        okno->Wizytwka1->trigger();
        EXPECT_TRUE(common::form3->isVisible());
        common::form3->hide();
    });
    okno->SpeedButton10Click();
    // The launches and "&Koniec" stay usable whatever panel is open.
    const std::set<std::string> uruchamianie{"BitBtn7", "BitBtn8", "BitBtn6"};
    paneleSzablonu(okno, OTWIERAJA_KLIENCI, uruchamianie, {"BitBtn1", "BitBtn5", "lista"}, uruchamianie,
                   okno->Czcionkadruku1);
    // The picker fills an edit of the entry: only the list under it, and
    // what opens a panel, are held; of the menus, what opens a panel or
    // would load another entry.
    sprawdzPanel(okno, [&] { okno->Button2Click(); }, okno->Panel17,
                 {"BitBtn7", "BitBtn8", "BitBtn6", "BitBtn3", "Button5", "Button8", "nazwa1"},
                 {"lista", "BitBtn1", "BitBtn5", "Button3", "Button4"}, iZmieniajaceWpis(OTWIERAJA_KLIENCI), [&] {
                     okno->d1->trigger();
                     EXPECT_EQ(okno->stan.tryb_zegara, 1);
                     okno->d2->trigger();
                 });
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);
}

TEST_F(PaneleTest, TheInvoiceRegistersPanelsSealWhatTheyCoverAndLeaveTheRestUsable)
{
    rejestr::Tkontrahent_rec k{};
    k.id.set("1");
    k.nazwa1.set("Hurtownia Zorza");
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create({k});
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    invoices::Tfakt_f* okno = invoices::fakt_f;
    // The payments cover the window; "Szukaj" under them answers no press,
    // a screen reader's included.
    // The payments are the invoice's: no other invoice is loaded under
    // them; what they typed is remembered with it.
    sprawdzPanel(okno, [&] { okno->BitBtn8Click(); }, okno->Panel5, {}, {"BitBtn5", "BitBtn13"},
                 iZmieniajaceWpis(OTWIERAJA_FAKTURY), [&] {
                     okno->e1->trigger();
                     EXPECT_EQ(platform::fileSize(okno->stan.sciezkaWpisu()), okno->stan.rozmiar());
                 });
    // The summary reads the list file: a view change rebuilds the list
    // under it.
    sprawdzPanel(okno, [&] { okno->Podliczeniernic1Click(); }, okno->Panel9, {"BitBtn6"}, {"BitBtn5", "BitBtn13"},
                 OTWIERAJA_FAKTURY, [&] {
                     okno->l5->trigger();
                     EXPECT_EQ(okno->stan.widok_listy, 5);
                     okno->l3->trigger();
                 });
    okno->ustawKontrolkiGlowne(true);
    // The buyer goes into the invoice shown.
    sprawdzPanel(okno, [&] { okno->BitBtn7Click(); }, okno->Panel17, {"BitBtn6"}, {"BitBtn13", "BitBtn8"},
                 iZmieniajaceWpis(OTWIERAJA_FAKTURY), [&] {
                     okno->d1->trigger();
                     EXPECT_EQ(okno->stan.tryb_zegara, 1);
                     okno->d2->trigger();
                 });
    okno->ustawKontrolkiGlowne(true);
    // "Kontrahenci" only starts the contractor register: the printout
    // set-up leaves it usable.
    paneleSzablonu(okno, OTWIERAJA_FAKTURY, {"BitBtn6"}, {"BitBtn13"}, {"BitBtn6", "BitBtn13"});
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);
}

TEST_F(PaneleTest, TheContractorRegistersAndCashPanelsSealWhatTheyCoverAndLeaveTheRestUsable)
{
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kontrahenci::Tbaza_f* okno = kontrahenci::baza_f;
    // The ID counter and the picker leave the list, the buttons and the
    // entry usable; what opens another panel is held.
    // Of the menus only what opens another panel is held: the documents
    // start, and the list changes its view, beside the counter.
    sprawdzPanel(okno, [&] { okno->SprawdaktualnynumerIDklienta1Click(); }, okno->Panel3,
                 {"lista", "SpeedButton15", "nazwa1", "coszukac"}, {"SpeedButton18", "SpeedButton19", "Button2"},
                 OTWIERAJA_KONTRAHENCI, [&] {
                     okno->aktualny_id->setText("77");
                     okno->Kp1->trigger();
                     EXPECT_TRUE(kasa::kp_f->isVisible());
                     kasa::kp_f->hide();
                     okno->l5->trigger();
                     EXPECT_EQ(okno->stan.widok_listy, 5);
                     EXPECT_EQ(okno->aktualny_id->text().toStdString(), "77");
                 });
    paneleSzablonu(okno, OTWIERAJA_KONTRAHENCI);
    sprawdzPanel(okno, [&] { okno->Button2Click(); }, okno->Panel17, {"SpeedButton15", "nazwa1"},
                 {"lista", "SpeedButton18", "SpeedButton19", "Button3"}, iZmieniajaceWpis(OTWIERAJA_KONTRAHENCI), [&] {
                     okno->d1->trigger();
                     EXPECT_EQ(okno->stan.tryb_zegara, 1);
                     okno->d2->trigger();
                 });

    kasa::Tkp_f* kasa = kasa::kp_f;
    sprawdzPanel(kasa, [&] { kasa->SpeedButton7Click(); }, kasa->Panel2, {"SpeedButton1"},
                 {"SpeedButton6", "SpeedButton8", "SpeedButton11"});
    sprawdzPanel(kasa, [&] { kasa->SpeedButton11Click(); }, kasa->Panel3, {"SpeedButton13", "SpeedButton1"},
                 {"SpeedButton6", "SpeedButton7"});
    common::Tkoperta_f* koperta = common::koperta_f;
    // Help open: the envelope is still printed and the window left.
    sprawdzPanel(koperta, [&] { koperta->SpeedButton9Click(); }, koperta->Panel3, {"SpeedButton4", "SpeedButton1"});
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

// A menu item chosen from the keyboard where the focus is, as the user
// does it: Alt and the menu's letter, then the arrow keys, then Enter.
void zMenu(QWidget* okno, Qt::Key litera, std::initializer_list<Qt::Key> strzalki)
{
    QTest::keyClick(okno, litera, Qt::AltModifier);
    QApplication::processEvents();
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "the menu opened";
    for (Qt::Key k : strzalki)
        QTest::keyClick(menu, k);
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
}

// Closing a panel gives the focus back to the control the user was on when
// it opened: the button that opened it, or for a menu item the control
// focused before the menu; so Enter, Enter never reaches "Usuń z listy".
TEST_F(PaneleTest, AClosedPanelGivesTheFocusBackToTheControlItWasOpenedFrom)
{
    rejestr::Tkontrahent_rec r{};
    r.id.set("1");
    r.nazwa1.set("Alfa");
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/spis_ko.dat").create({r});
    klienci::uruchom({});
    klienci::Tbaza_f* okno = klienci::baza_f;
    aktywuj(okno);
    klawisz(Qt::Key_Return); // "Dalej"
    ASSERT_FALSE(okno->Panel3->isVisible());
    // Nothing was focused before the start panel: the list takes it.
    EXPECT_EQ(fokus(), okno->lista);

    okno->BitBtn1->setFocus();
    zMenu(okno, Qt::Key_R, {Qt::Key_Down}); // "Wydruk definiowalny"
    ASSERT_TRUE(okno->Panel22->isVisible());
    okno->SpeedButton14->setFocus(); // "Zaniechaj wydruku"
    klawisz(Qt::Key_Return);
    ASSERT_FALSE(okno->Panel22->isVisible());
    EXPECT_EQ(fokus(), okno->BitBtn1) << nazwa(fokus());
    klawisz(Qt::Key_Return);
    EXPECT_TRUE(okno->Panel11->isVisible()) << "Enter again opens the description";
    EXPECT_TRUE(boxes.shown().empty()) << "no question to delete";
    okno->BitBtn9->setFocus();
    klawisz(Qt::Key_Return);
    EXPECT_EQ(fokus(), okno->BitBtn1) << nazwa(fokus());

    // A button that opens a panel gets it back.
    okno->wpis->Button3->setFocus();
    klawisz(Qt::Key_Return);
    ASSERT_TRUE(okno->Panel17->isVisible());
    okno->SpeedButton8->setFocus();
    klawisz(Qt::Key_Return);
    EXPECT_EQ(fokus(), okno->wpis->Button3) << nazwa(fokus());
    okno->BitBtn5->setFocus();
    klawisz(Qt::Key_Return);
    ASSERT_TRUE(okno->Panel12->isVisible());
    okno->BitBtn11->setFocus();
    klawisz(Qt::Key_Return);
    EXPECT_EQ(fokus(), okno->BitBtn5) << nazwa(fokus());
    // Never to a button that deletes, saves or ends, even from there: the
    // list takes it.
    for (QPushButton* b : {okno->BitBtn4, okno->BitBtn2, okno->BitBtn6}) {
        b->setFocus();
        zMenu(okno, Qt::Key_R, {Qt::Key_Down});
        ASSERT_TRUE(okno->Panel22->isVisible());
        okno->SpeedButton14->setFocus();
        klawisz(Qt::Key_Return);
        EXPECT_EQ(fokus(), okno->lista) << "from " << nazwa(b) << ": " << nazwa(fokus());
    }
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);
}

TEST_F(PaneleTest, TheDifferenceSummaryGivesTheFocusBackToTheControlBeforeTheMenu)
{
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    invoices::Tfakt_f* okno = invoices::fakt_f;
    aktywuj(okno);
    okno->BitBtn1->setFocus(); // "Opis faktury"
    zMenu(okno, Qt::Key_R, {Qt::Key_Up}); // "Podliczenie różnic kursowych"
    ASSERT_TRUE(okno->Panel9->isVisible());
    okno->SpeedButton2->setFocus(); // "Powrót"
    klawisz(Qt::Key_Return);
    ASSERT_FALSE(okno->Panel9->isVisible());
    EXPECT_EQ(fokus(), okno->BitBtn1) << nazwa(fokus());
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);
}

// The fixed-text list stands over the "Tytułem" cells: they are sealed
// while it is open, so no key reaches a hidden cell, and closing it (a
// pick or Esc) gives the focus back to the cell it was opened for.
TEST_F(PaneleTest, TheFixedTextListSealsTheCellsUnderItAndGivesTheirCellBack)
{
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kasa::Tkp_f* kasa = kasa::kp_f;
    aktywuj(kasa);
    kasa->tabela->item(1, 0)->setText("Usługa");
    auto otworz = [&] {
        kasa->tabela->setFocus();
        kasa->tabela->setCurrentCell(2, 0);
        kasa->lista->clear();
        kasa->lista->addItems({"Zaliczka na poczet dostawy", "Zwrot kaucji"});
        kasa->lista->show();
        kasa->lista->setCurrentRow(0);
        kasa->lista->setFocus();
        QApplication::processEvents();
    };
    auto tytulem = [&] {
        std::vector<std::string> t;
        for (int w = 0; w < kasa->tabela->rowCount(); ++w)
            t.push_back(kasa->tabela->item(w, 0)->text().toStdString());
        return t;
    };
    otworz();
    const QRect pod = okna::testy::wOknie(kasa->lista);
    for (int w = 0; w < kasa->tabela->rowCount(); ++w)
        for (int k = 0; k < 2; ++k) {
            QTableWidgetItem* c = kasa->tabela->item(w, k);
            const QRect rc = kasa->tabela->visualItemRect(c).translated(okna::testy::wOknie(kasa->tabela->viewport()).topLeft());
            const bool zakryta = (rc & pod) == rc;
            EXPECT_EQ(!(c->flags() & Qt::ItemIsEnabled), zakryta) << "cell " << w << "," << k;
        }
    const std::vector<std::string> przed = tytulem();
    klawisz(Qt::Key_Tab);
    for (int i = 0; i < 3; ++i)
        klawisz(Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClicks(fokus(), "XYZ");
    QApplication::processEvents();
    EXPECT_EQ(tytulem(), przed) << "nothing typed into a hidden cell";
    // Tab reaches only the cells that show.
    for (int i = 0; i < 30; ++i) {
        klawisz(Qt::Key_Tab);
        if (fokus() == kasa->tabela || kasa->tabela->isAncestorOf(fokus())) {
            QTableWidgetItem* c = kasa->tabela->currentItem();
            ASSERT_NE(c, nullptr);
            EXPECT_TRUE(c->flags() & Qt::ItemIsEnabled) << "Tab onto cell " << c->row() << "," << c->column();
        }
    }
    ASSERT_TRUE(kasa->lista->isVisible());
    kasa->lista->setFocus();
    klawisz(Qt::Key_Escape);
    ASSERT_FALSE(kasa->lista->isVisible());
    EXPECT_EQ(fokus(), kasa->tabela) << nazwa(fokus());
    EXPECT_EQ(kasa->tabela->currentRow(), 2);
    EXPECT_EQ(kasa->tabela->currentColumn(), 0);
    for (int w = 0; w < kasa->tabela->rowCount(); ++w)
        EXPECT_TRUE(kasa->tabela->item(w, 0)->flags() & Qt::ItemIsEnabled) << w;

    otworz();
    kasa->tabela->setCurrentCell(8, 1); // the grid's own keys move on meanwhile
    kasa->lista->setFocus();
    klawisz(Qt::Key_Return);
    EXPECT_EQ(kasa->tabela->item(2, 0)->text().toStdString(), "Zaliczka na poczet dostawy");
    EXPECT_EQ(fokus(), kasa->tabela) << nazwa(fokus());
    EXPECT_EQ(kasa->tabela->currentRow(), 2);
    EXPECT_EQ(kasa->tabela->currentColumn(), 0);
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

// The payment panel open on one invoice: Shift+Tab to "Powrót", then Down,
// Down; the list behind keeps its line, the panel its invoice, and the
// payment typed next belongs to that invoice.
TEST_F(PaneleTest, ArrowsFromPowrotNeverReachTheInvoiceListBehindThePayments)
{
    std::vector<invoices::Tfaktura_rec> faktury(3);
    const char* numery[] = {"FV/3", "FV/5", "FV/8"};
    for (int i = 0; i < 3; ++i) {
        faktury[i].id.set(std::to_string(i + 1));
        faktury[i].numer.set(numery[i]);
        faktury[i].data.set("2026-03-0" + std::to_string(i + 1));
        faktury[i].nazwa1.set("Hurtownia");
    }
    platform::RecordFile<invoices::Tfaktura_rec>(dir.path() + "/DANE/12_dan.dat").create(faktury);
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    invoices::Tfakt_f* okno = invoices::fakt_f;
    aktywuj(okno);
    okno->lista->setFocus();
    okno->lista->setCurrentIndex(okno->model->index(0, 0));
    QApplication::processEvents();
    const QString numer = okno->numer->text();
    const int wiersz = okno->lista->currentIndex().row();
    okno->BitBtn8Click();
    QApplication::processEvents();
    ASSERT_TRUE(okno->Panel5->isVisible());
    for (int i = 0; i < 10 && fokus() != okno->BitBtn12; ++i)
        klawisz(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(fokus(), okno->BitBtn12);
    klawisz(Qt::Key_Down);
    klawisz(Qt::Key_Down);
    EXPECT_TRUE(okno->Panel5->isAncestorOf(fokus())) << nazwa(fokus());
    EXPECT_EQ(okno->lista->currentIndex().row(), wiersz);
    EXPECT_EQ(okno->numer->text(), numer);
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);
}

} // namespace
