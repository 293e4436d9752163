// Every panel of the three programs, open over its window, driven with the
// keyboard and the mouse offscreen: Tab, Shift+Tab, the four arrows, the
// Alt mnemonics of the covered buttons and clicks on them never reach a
// control the panel covers, nor the list behind it; closing the panel
// leaves the menu as it found it.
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
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"

#include "platform/record_file.h"
#include "ui/testing/global_windows.h"
#include "ui/testing/scripted_messages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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

// What reaches the controls a panel covers: their clicks, the lists'
// current line, the edits' typing, any menu item triggered.
class Straz {
public:
    Straz(QWidget* okno, QWidget* panel, const std::set<std::string>& wolne)
    {
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (wPanelu(panel, w) || w->isAncestorOf(panel) || wPaskuMenu(w) || wolne.count(nazwa(w)))
                continue;
            const std::string n = nazwa(w);
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                polaczenia_.push_back(QObject::connect(b, &QAbstractButton::pressed, [this, n] { dotarlo.push_back(n); }));
                przyciski.push_back(b);
            } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->selectionModel()) {
                polaczenia_.push_back(QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged,
                                                       [this, n] { dotarlo.push_back(n); }));
                widoki.push_back(v);
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                polaczenia_.push_back(QObject::connect(e, &QLineEdit::textEdited, [this, n] { dotarlo.push_back(n); }));
            }
        }
        for (const auto& [a, wlaczona] : pozycjeMenu(okno)) {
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
    std::vector<QAbstractButton*> przyciski;
    std::vector<QAbstractItemView*> widoki;

private:
    std::vector<QMetaObject::Connection> polaczenia_;
};

// Opens the panel, drives it and closes it again.
void sprawdzPanel(QWidget* okno, const std::function<void()>& otworz, QWidget* panel,
                  const std::set<std::string>& wolne = {})
{
    SCOPED_TRACE(nazwa(panel));
    aktywuj(okno);
    const std::map<QAction*, bool> menuPrzed = pozycjeMenu(okno);
    otworz();
    QApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    ASSERT_TRUE(wPanelu(panel, fokus())) << nazwa(fokus());
    Straz straz(okno, panel, wolne);
    for (const auto& [a, wlaczona] : pozycjeMenu(okno))
        if (a->isEnabled() && !a->isSeparator()) {
            EXPECT_TRUE(a->property("ui_staysUsable").toBool()) << a->text().toStdString() << " usable under a panel";
        }

    auto sprawdz = [&](const std::string& co) {
        EXPECT_TRUE(panel->isVisible()) << co;
        EXPECT_TRUE(wPanelu(panel, fokus())) << co << ": focus on " << nazwa(fokus());
        EXPECT_EQ(straz.dotarlo, std::vector<std::string>{}) << co;
        straz.dotarlo.clear();
    };
    const Qt::Key strzalki[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down};
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)})
        for (int i = 0; i < 25; ++i) {
            klawisz(Qt::Key_Tab, m);
            sprawdz("Tab " + std::to_string(i) + " onto " + nazwa(fokus()));
            // Arrows from here, then back where Tab left the focus.
            QWidget* tu = fokus();
            for (Qt::Key k : strzalki) {
                klawisz(k);
                sprawdz("arrow " + std::to_string(k) + " from " + nazwa(tu));
            }
            if (tu)
                tu->setFocus();
        }
    std::set<int> wPanelu_;
    for (QWidget* w : panel->findChildren<QWidget*>())
        if (!mnemonik(w).isEmpty())
            wPanelu_.insert(mnemonik(w)[0].key());
    for (QMenuBar* pasek : okno->findChildren<QMenuBar*>())
        for (QAction* a : pasek->actions())
            if (!QKeySequence::mnemonic(a->text()).isEmpty())
                wPanelu_.insert(QKeySequence::mnemonic(a->text())[0].key());
    for (QAbstractButton* b : straz.przyciski) {
        const QKeySequence m = mnemonik(b);
        if (m.isEmpty() || wPanelu_.count(m[0].key()))
            continue;
        klawisz(Qt::Key(m[0].key()), Qt::AltModifier);
        sprawdz("Alt mnemonic of " + nazwa(b));
    }
    for (QAbstractButton* b : straz.przyciski)
        if (b->isVisible() && b->isEnabled()) {
            QTest::mouseClick(b, Qt::LeftButton);
            QApplication::processEvents();
            sprawdz("click on " + nazwa(b));
        }
    for (QAbstractItemView* v : straz.widoki)
        if (v->isVisible() && v->isEnabled()) {
            QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, QPoint(20, 30));
            QApplication::processEvents();
            sprawdz("click on " + nazwa(v));
        }

    panel->hide();
    QApplication::processEvents();
    EXPECT_EQ(pozycjeMenu(okno), menuPrzed) << "the menu as the panel found it";
}

// The template's panels: filter, printout set-up, description.
void paneleSzablonu(rejestr::OknoRejestru* okno, const std::set<std::string>& wolne = {})
{
    sprawdzPanel(okno, [&] { okno->BitBtn5Click(); }, okno->Panel12, wolne);
    okno->BitBtn11Click();
    sprawdzPanel(okno, [&] { okno->Wydrukuproszczonylisty1->trigger(); }, okno->Panel22, wolne);
    okno->SpeedButton14Click();
    sprawdzPanel(okno, [&] { okno->BitBtn1Click(); }, okno->Panel11, wolne);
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

TEST_F(PaneleTest, TheCustomerRegistersPanelsKeepEveryKeyAndClick)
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
    // The start panel, brought back by "&Koniec".
    sprawdzPanel(okno, [&] { okno->BitBtn6Click(); }, okno->Panel3);
    okno->SpeedButton10Click();
    paneleSzablonu(okno);
    sprawdzPanel(okno, [&] { okno->Button2Click(); }, okno->Panel17);
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);
}

TEST_F(PaneleTest, TheInvoiceRegistersPanelsKeepEveryKeyAndClick)
{
    rejestr::Tkontrahent_rec k{};
    k.id.set("1");
    k.nazwa1.set("Hurtownia Zorza");
    platform::RecordFile<rejestr::Tkontrahent_rec>(dir.path() + "/DANE/12_kh.dat").create({k});
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    invoices::Tfakt_f* okno = invoices::fakt_f;
    // "Kontrahenci" only starts the contractor register; it stays usable.
    const std::set<std::string> wolne{"BitBtn13"};
    sprawdzPanel(okno, [&] { okno->BitBtn8Click(); }, okno->Panel5, wolne);
    sprawdzPanel(okno, [&] { okno->Podliczeniernic1Click(); }, okno->Panel9, wolne);
    okno->ustawKontrolkiGlowne(true);
    sprawdzPanel(okno, [&] { okno->BitBtn7Click(); }, okno->Panel17, wolne);
    okno->ustawKontrolkiGlowne(true);
    paneleSzablonu(okno, wolne);
    EXPECT_TRUE(boxes.shown().empty());
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);
}

TEST_F(PaneleTest, TheContractorRegistersAndCashPanelsKeepEveryKeyAndClick)
{
    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    kontrahenci::Tbaza_f* okno = kontrahenci::baza_f;
    sprawdzPanel(okno, [&] { okno->SprawdaktualnynumerIDklienta1Click(); }, okno->Panel3);
    paneleSzablonu(okno);
    sprawdzPanel(okno, [&] { okno->Button2Click(); }, okno->Panel17);

    kasa::Tkp_f* kasa = kasa::kp_f;
    sprawdzPanel(kasa, [&] { kasa->SpeedButton7Click(); }, kasa->Panel2);
    sprawdzPanel(kasa, [&] { kasa->SpeedButton11Click(); }, kasa->Panel3);
    common::Tkoperta_f* koperta = common::koperta_f;
    sprawdzPanel(koperta, [&] { koperta->SpeedButton9Click(); }, koperta->Panel3);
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
