// What a screen reader hears: every edit of the three programs is named by
// its label, and the labels that show a figure read out the figure.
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
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"

#include "ui/testing/global_windows.h"
#include "ui/testing/scripted_messages.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

QString mowa(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

// Every edit of every window the program made, outside grids' cell editors.
std::vector<std::string> edycjeBezNazwy()
{
    std::vector<std::string> bez;
    for (QWidget* okno : QApplication::topLevelWidgets())
        for (QLineEdit* e : okno->findChildren<QLineEdit*>()) {
            bool wSiatce = false;
            for (QWidget* p = e->parentWidget(); p; p = p->parentWidget())
                wSiatce = wSiatce || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p)
                       || qobject_cast<QComboBox*>(p);
            if (!wSiatce && mowa(e).trimmed().isEmpty())
                bez.push_back(okno->objectName().toStdString() + "/" + e->objectName().toStdString());
        }
    return bez;
}

// A figure label reads out what it shows.
void czytaWartosc(QLabel* l, const char* wartosc)
{
    l->setText(wartosc);
    EXPECT_EQ(mowa(l).toStdString(), wartosc) << l->objectName().toStdString();
}

class DostepnoscTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        rejestr::testy::zapiszIkony(dir.path());
    }
    ui::ScriptedMessages boxes;
};

TEST_F(DostepnoscTest, EveryEditIsNamedAndFiguresReadOut)
{
    klienci::uruchom({});
    EXPECT_EQ(edycjeBezNazwy(), std::vector<std::string>{});
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);

    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_EQ(edycjeBezNazwy(), std::vector<std::string>{});
    invoices::Tfakt_f* f = invoices::fakt_f;
    for (QLabel* l : {f->Label14, f->Label16, f->Label17, f->Label44, f->Label32, f->Label38, f->Label39, f->Label40,
                      f->Panel3})
        czytaWartosc(l, "2500.00");
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);

    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_EQ(edycjeBezNazwy(), std::vector<std::string>{});
    czytaWartosc(kontrahenci::baza_f->Label46, " 4 poz");
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

} // namespace

namespace {

// The controls of every window the program made that a screen reader would
// announce by their internal names.
std::vector<std::string> nazwaneWewnetrznie()
{
    std::vector<std::string> zle;
    for (QWidget* okno : QApplication::topLevelWidgets())
        for (QWidget* w : okno->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && mowa(w) == w->objectName())
                zle.push_back(okno->objectName().toStdString() + "/" + w->objectName().toStdString());
    return zle;
}

TEST_F(DostepnoscTest, TextsGridsAndListsAreNamedByTheirLabelsNeverByFieldNames)
{
    klienci::uruchom({});
    EXPECT_EQ(nazwaneWewnetrznie(), std::vector<std::string>{});
    EXPECT_EQ(mowa(klienci::baza_f->Memo3).toStdString(), "Krótki przewodnik");
    EXPECT_EQ(mowa(klienci::baza_f->wpis->nazwa2).toStdString(), "Nazwa, linia 2");
    EXPECT_EQ(mowa(klienci::baza_f->nazwa2_s).toStdString(), "Nazwa, linia 2");
    EXPECT_EQ(mowa(klienci::baza_f->id).toStdString(), "Numer ID");
    klienci::baza_f->pole[0]->setEditText("nazwa2");
    EXPECT_EQ(mowa(klienci::baza_f->pole[0]).toStdString(), "Obszar 3, linijka 1");
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);

    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_EQ(nazwaneWewnetrznie(), std::vector<std::string>{});
    EXPECT_EQ(mowa(invoices::fakt_f->nazwa2).toStdString(), "Odbiorca, linia 2");
    EXPECT_EQ(mowa(invoices::fakt_f->nazwa2_s).toStdString(), "Nazwa, linia 2");
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);

    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_EQ(nazwaneWewnetrznie(), std::vector<std::string>{});
    EXPECT_EQ(mowa(kasa::kp_f->tabela).toStdString(), "Tytułem i kwota");
    EXPECT_EQ(mowa(kasa::kp_f->lista).toStdString(), "Wstaw treść");
    EXPECT_EQ(mowa(kasa::kp_f->Memo1).toStdString(), "Pomoc");
    EXPECT_EQ(mowa(common::koperta_f->Memo1).toStdString(), "Pomoc");
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

} // namespace
