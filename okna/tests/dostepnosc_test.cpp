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
#include "register/model_listy.h"
#include "register/tests/okno_programu_testowe.h"
#include "okna/tests/klawisze.h"

#include "common/about/form3.h"
#include "common/categories/kat_f.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"

#include "ui/tab_order.h"
#include "ui/testing/global_windows.h"
#include "ui/testing/scripted_messages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Returns the accessible Name, as Qt would hand it to a screen reader, or an empty text when Qt
// gives no interface for the widget.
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
            // Walks up through all ancestors. An item view, spin box or combo box anywhere above
            // the edit marks it as that container's own editor, which the container names.
            bool wSiatce = false;
            for (QWidget* p = e->parentWidget(); p; p = p->parentWidget())
                wSiatce = wSiatce || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p)
                       || qobject_cast<QComboBox*>(p);
            // The name is trimmed, so a name made only of blanks counts as no name. Each offender
            // is reported as "window/edit".
            if (!wSiatce && mowa(e).trimmed().isEmpty())
                bez.push_back(okno->objectName().toStdString() + "/" + e->objectName().toStdString());
        }
    return bez;
}

// A figure label reads out what it shows.
void czytaWartosc(QLabel* l, const char* wartosc)
{
    // The label gets the figure first, so the check covers what it reads out after its text
    // changes, not only a name fixed in advance.
    l->setText(wartosc);
    EXPECT_EQ(mowa(l).toStdString(), wartosc) << l->objectName().toStdString();
}

class DostepnoscTest : public rejestr::testy::OknoProgramuTest {
protected:
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        // The icons are written into the test's directory after the base set-up and before any
        // program is started.
        rejestr::testy::zapiszIkony(dir.path());
    }
    ui::ScriptedMessages boxes;
};

TEST_F(DostepnoscTest, EveryEditIsNamedAndFiguresReadOut)
{
    // Unlike the two programs below, this start has no result to check.
    klienci::uruchom({});
    EXPECT_EQ(edycjeBezNazwy(), std::vector<std::string>{});
    // Removes this program's windows, so the scans for the next program, which go over every
    // top-level widget, see only that program's windows.
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);

    // `ASSERT` ends the test here when the start returns a value, so `fakt_f` is never used after
    // a failed start.
    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_EQ(edycjeBezNazwy(), std::vector<std::string>{});
    invoices::Tfakt_f* f = invoices::fakt_f;
    // Every figure label gets the same text, `Panel3` included, and each one must read it back
    // unchanged.
    for (QLabel* l : {f->Label14, f->Label16, f->Label17, f->Label44, f->Label32, f->Label38, f->Label39, f->Label40,
                      f->Panel3})
        czytaWartosc(l, "2500.00");
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);

    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_EQ(edycjeBezNazwy(), std::vector<std::string>{});
    // The leading blank is part of the expected reading.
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
    // Only widgets with a non-empty object name can leak it; a widget whose accessible name equals
    // that name is reported as "window/widget".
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
    // The combo box now shows a field name as its text, but its accessible name must stay its own
    // label, not "nazwa2".
    klienci::baza_f->pole[0]->setEditText("nazwa2");
    EXPECT_EQ(mowa(klienci::baza_f->pole[0]).toStdString(), "Obszar 3, linijka 1");
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);

    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_EQ(nazwaneWewnetrznie(), std::vector<std::string>{});
    // The same field `nazwa2` is named by each window's own label: "Odbiorca, linia 2" on the
    // invoice form, while `nazwa2_s` there reads "Nazwa, linia 2".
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

namespace {

// What a reader hears of each control Tab reaches in every window the
// program made, as Qt's accessible interfaces give it: no control read by
// signs alone ("?", "<<") or by nothing (a fixed note is read by its text),
// and no two controls of one kind in one group read alike (boxes to tick
// are named by the user).
std::vector<std::string> zleOdczytane()
{
    std::vector<std::string> zle;
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (okno->windowType() == Qt::Popup)
            continue; // a combo box's list, read as the box's child
        // The key is (parent, class name, spoken name): two controls clash only when all three
        // match. The first control is kept, and each later one is reported with the first one's
        // object name.
        std::map<std::tuple<QWidget*, std::string, QString>, QWidget*> slyszane;
        for (QWidget* w : ui::layoutOrder(okno)) {
            const std::string kto = okno->objectName().toStdString() + "/" + w->objectName().toStdString();
            auto* notka = qobject_cast<QPlainTextEdit*>(w);
            auto* tekst = qobject_cast<QTextEdit*>(w);
            // Read-only or disabled text boxes are fixed notes read by their text, so they are
            // left out of both checks.
            if ((notka && (notka->isReadOnly() || !notka->isEnabled())) || (tekst && (tekst->isReadOnly() || !tekst->isEnabled())))
                continue;
            auto* b = qobject_cast<QAbstractButton*>(w);
            if (b && b->isCheckable() && b->text().isEmpty())
                continue; // a name the user has not given yet
            const QString n = mowa(w);
            // A name with no letter fails. This covers "?" and "<<" as well as an empty name,
            // since `none_of` over an empty text is true.
            if (std::none_of(n.begin(), n.end(), [](QChar c) { return c.isLetter(); }))
                zle.push_back(kto + " read as \"" + n.toStdString() + "\"");
            // Checkable buttons still need a letter but are exempt from the duplicate test.
            if (b && b->isCheckable())
                continue;
            // `emplace` keeps the first control under a key and reports, through `nowe`, whether
            // this one was stored.
            auto [at, nowe] = slyszane.emplace(std::tuple{w->parentWidget(), w->metaObject()->className(), n}, w);
            if (!nowe)
                zle.push_back(kto + " read as " + at->second->objectName().toStdString() + ": \"" + n.toStdString()
                              + "\"");
        }
    }
    return zle;
}

// A combo box is Qt's own, its name changed: items and edit exposed, the
// edit read by the box's name, the text as the value.
void polePodNazwa(QComboBox* c, const char* nazwa)
{
    // The text is set first, so that the Value below can be compared with it.
    c->setEditText("nazwa2");
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name).toStdString(), nazwa);
    EXPECT_EQ(i->text(QAccessible::Value).toStdString(), "nazwa2");
    EXPECT_EQ(i->role(), QAccessible::ComboBox);
    // Two children are expected, with index 1 being the box's line edit; its parent must lead back
    // to the box's own interface.
    ASSERT_EQ(i->childCount(), 2);
    QAccessibleInterface* edycja = i->child(1);
    EXPECT_EQ(edycja->object(), c->lineEdit());
    EXPECT_EQ(edycja->text(QAccessible::Name).toStdString(), nazwa);
    EXPECT_EQ(edycja->parent(), i);
    EXPECT_NE(i->interface_cast(QAccessible::ActionInterface), nullptr);
}

TEST_F(DostepnoscTest, EachControlIsReadByWhatItDoesAndWhoseItIs)
{
    klienci::uruchom({});
    EXPECT_EQ(zleOdczytane(), std::vector<std::string>{});
    klienci::Tbaza_f* k = klienci::baza_f;
    const std::pair<QWidget*, const char*> nazwy[] = {
        {k->lista, "Lista firm"},
        {k->Button5, "Pierwszy wpis"},
        {k->Button6, "Poprzedni wpis"},
        {k->Button7, "Następny wpis"},
        {k->Button8, "Ostatni wpis"},
        {k->wpis->Button1, "Wpisz dzisiejszą datę w pole Data"},
        {k->wpis->Button2, "Wybierz województwo z listy (Siedziba firmy)"},
        {k->wpis->Button3, "Wybierz województwo z listy (Dane do korespondencji)"},
        {k->wpis->Button4, "Wybierz województwo z listy (Osoba odpowiedzialna za kontakt)"},
        {common::kat_f->tabela, "Kategorie i grupy"},
        {common::firma_f->firma1, "Nazwa"},
        {common::firma_f->firma2, "Nazwa, linia 2"},
        {common::firma_f->firma3, "Nazwa, linia 3"},
        {common::koperta_f->l1, "rozmiar 1, od lewej (mm)"},
        {common::koperta_f->g4, "rozmiar 4, od góry (mm)"},
        {common::koperta_f->n2, "Nazwa, linia 2"},
    };
    // A failing entry is reported with the widget's object name.
    for (auto [w, n] : nazwy)
        EXPECT_EQ(mowa(w).toStdString(), n) << w->objectName().toStdString();
    // Indices 0 and 5 of `pole` are checked against two different area and line names.
    polePodNazwa(k->pole[0], "Obszar 3, linijka 1");
    polePodNazwa(k->pole[5], "Obszar 4, linijka 3");
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);

    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_EQ(zleOdczytane(), std::vector<std::string>{});
    invoices::Tfakt_f* f = invoices::fakt_f;
    EXPECT_EQ(mowa(f->lista).toStdString(), "Lista faktur");
    EXPECT_EQ(mowa(f->Button1).toStdString(), "Wpisz dzisiejszą datę w pole Z dnia");
    EXPECT_EQ(mowa(f->Button4).toStdString(), "Wpisz dzisiejszą datę w pole Od");
    EXPECT_EQ(mowa(f->Button3).toStdString(), "Wpisz dzisiejszą datę w pole Do daty");
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);

    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    EXPECT_EQ(zleOdczytane(), std::vector<std::string>{});
    EXPECT_EQ(mowa(kontrahenci::baza_f->lista).toStdString(), "Lista kontrahentów");
    kasa::Tkp_f* kp = kasa::kp_f;
    EXPECT_EQ(mowa(kp->SpeedButton7).toStdString(), "Edytuj: Wystawca");
    EXPECT_EQ(mowa(kp->SpeedButton8).toStdString(), "Edytuj: Od kogo");
    // the cash grid's columns by their labels, its open cell by column and row
    auto* siatka = static_cast<QAccessibleTableInterface*>(
        QAccessible::queryAccessibleInterface(kp->tabela)->interface_cast(QAccessible::TableInterface));
    ASSERT_NE(siatka, nullptr);
    EXPECT_EQ(siatka->columnDescription(0).toStdString(), "Tytułem");
    EXPECT_EQ(siatka->columnDescription(1).toStdString(), "Kwota");
    // The window is activated first so that the opened cell editor can become the focus widget;
    // `processEvents` then lets the editor open before focus is read.
    okna::testy::aktywuj(kp);
    kp->tabela->setCurrentCell(2, 1); // a cell made current opens
    QApplication::processEvents();
    auto* komorka = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(komorka, nullptr);
    // The row index 2 is read out as "wiersz 3", and column 1 by its label "Kwota".
    EXPECT_EQ(mowa(komorka).toStdString(), "Kwota, wiersz 3");
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

// A list line keeps the record's position beyond the list's edge; the
// reader hears the line without it.
TEST(ListaRejestru, ItemsAreReadWithoutTheHiddenPosition)
{
    rejestr::LinieListy linie;
    // The second argument is the record's position, kept on the line but beyond the list's edge.
    linie.dodaj("Biuro Rachunkowe Zawisza", 7);
    linie.dodaj("Apteka", 1234);
    linie.dodaj("", 9); // an entry without a name
    rejestr::ListaRejestru lista;
    lista.setModel(new rejestr::ModelListy(linie, &lista));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&lista);
    ASSERT_EQ(i->childCount(), 3);
    EXPECT_EQ(i->child(0)->text(QAccessible::Name).toStdString(), "Biuro Rachunkowe Zawisza");
    EXPECT_EQ(i->child(1)->text(QAccessible::Name).toStdString(), "Apteka");
    // A line with an empty text is read as a single blank.
    EXPECT_EQ(i->child(2)->text(QAccessible::Name).toStdString(), " ");
    // The position is still in the model's data, even though the reader does not hear it.
    EXPECT_TRUE(lista.model()->index(1, 0).data().toString().contains("1234")); // still there for the eye's edge
}

// Each line a reader meets in `lista` reports the rectangle it is drawn in:
// inside the list's viewport, however long its text, and a click at its
// centre (as assistive tools make it) lands on that line.
void liniePodSwoimiProstokatami(rejestr::ListaRejestru* lista)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(lista);
    ASSERT_NE(i, nullptr);
    // The viewport's rectangle in screen coordinates, for comparing with the rectangles the
    // interfaces report.
    const QRect widok(lista->viewport()->mapToGlobal(QPoint(0, 0)), lista->viewport()->size());
    int widoczne = 0;
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* linia = i->child(k);
        ASSERT_NE(linia, nullptr);
        const QRect r = linia->rect();
        // Lines with an empty rectangle or lying wholly above or below the viewport are skipped;
        // partly visible lines are still checked.
        if (r.isEmpty() || r.bottom() < widok.top() || r.top() > widok.bottom())
            continue; // scrolled out of sight
        ++widoczne;
        EXPECT_LE(r.width(), widok.width()) << k;
        EXPECT_TRUE(widok.contains(r.center())) << k;
        EXPECT_GE(r.left(), widok.left()) << k;
        EXPECT_LE(r.right(), widok.right()) << k;
        // The centre is mapped back into viewport coordinates, and `indexAt` there must give line
        // `k`.
        EXPECT_EQ(lista->indexAt(lista->viewport()->mapFromGlobal(r.center())).row(), k) << k;
    }
    // At least one line must be visible, or the loop above would have checked nothing.
    EXPECT_GT(widoczne, 0);
}

TEST(ListaRejestru, ItemsReportTheRectangleTheyAreDrawnIn)
{
    rejestr::LinieListy linie;
    linie.dodaj("Biuro Rachunkowe Zawisza i Wspólnicy, Spółka Komandytowa, Oddział w Krakowie", 7);
    linie.dodaj("Apteka", 1234);
    // A 300-character line, far wider than the 186-wide list, tests that the rectangle is clipped
    // to the viewport.
    linie.dodaj(std::string(300, 'W'), 9);
    QWidget okno;
    auto* lista = new rejestr::ListaRejestru(&okno);
    lista->setModel(new rejestr::ModelListy(linie, lista));
    lista->setGeometry(8, 8, 186, 300);
    okno.resize(600, 400);
    // The window is shown and the test waits for exposure, so the lines have real screen
    // rectangles before they are measured.
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    liniePodSwoimiProstokatami(lista);
}

// The list of each register, as its program shows it, with a line longer
// than the list is wide.
TEST_F(DostepnoscTest, TheRegistersListLinesReportTheRectanglesTheyAreDrawnIn)
{
    const auto sprawdz = [](rejestr::OknoRejestru* okno) {
        // The long line is added between the model's two change calls.
        okno->model->poczatekZmiany();
        okno->linie.dodaj(std::string(200, 'M') + " koniec", 99);
        okno->model->koniecZmiany();
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
        // The list is laid out at once, so the rectangles are measured with the new line in place.
        okno->lista->ulozTeraz();
        liniePodSwoimiProstokatami(okno->lista);
    };
    klienci::uruchom({});
    {
        // Failures inside the block are labelled with this name.
        SCOPED_TRACE("sembrol");
        sprawdz(klienci::baza_f);
    }
    ui::deleteGlobalWindows(klienci::narzedzia_f, common::font_f, common::koperta_f, common::form3, common::firma_f,
                            common::poczta_f, common::kat_f, klienci::baza_f);

    ASSERT_EQ(invoices::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    {
        SCOPED_TRACE("lutrava");
        sprawdz(invoices::fakt_f);
    }
    ui::deleteGlobalWindows(common::font_f, common::logowania_f, common::firma_f, common::poczta_f, common::kat_f,
                            invoices::fakt_f);

    ASSERT_EQ(kontrahenci::uruchom({"12", "Hurtownia", "Zorza"}), std::nullopt);
    {
        SCOPED_TRACE("vorneta");
        sprawdz(kontrahenci::baza_f);
    }
    ui::deleteGlobalWindows(common::form3, common::koperta_f, common::font_f, kasa::kp_f, common::logowania_f,
                            common::firma_f, common::poczta_f, common::kat_f, kontrahenci::baza_f);
}

} // namespace
