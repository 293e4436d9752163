// sembrol's tool windows opened from the menus (company data, about card,
// admin tools) and the choice of the print font.
#include "customers/baza_f.h"
#include "customers/narzedzia_f.h"

#include "common/about/form3.h"
#include "common/company/firma_f.h"
#include "common/fonts/font_f.h"
#include "common/fonts/fonty.h"
#include "ui/guard.h"

namespace klienci {

// Adds the tools entries to the menus. Company data and admin tools go into m1 just before the
// exit entry; the print font goes after a new separator at the end of m4; the about card goes at
// the end of m5. Each entry's triggered signal runs its handler.
void Tbaza_f::budujOknaNarzedziowe()
{
    // insertAction with a null before-action appends, so the last argument chooses between
    // inserting and appending. The menu is the parent of each action.
    auto pozycja = [this](QMenu* menu, const char* nazwa, const QString& podpis, QAction* przed = nullptr) {
        auto* a = new QAction(podpis, menu);
        a->setObjectName(nazwa);
        menu->insertAction(przed, a);
        return a;
    };
    Danemojejfirmy1 = pozycja(m1, "Danemojejfirmy1", "Dane mojej firmy", Wyjciezprogramu1);
    Narzdziaadministratora1 = pozycja(m1, "Narzdziaadministratora1", "Narzędzia administratora", Wyjciezprogramu1);
    m4->addSeparator();
    Czcionkadruku1 = pozycja(m4, "Czcionkadruku1", "Czcionka druku");
    Wizytwka1 = pozycja(m5, "Wizytwka1", "&Wizytówka");

    ui::connectGuarded(Danemojejfirmy1, &QAction::triggered, this, [this] { Danemojejfirmy1Click(); });
    ui::connectGuarded(Narzdziaadministratora1, &QAction::triggered, this, [this] { Narzdziaadministratora1Click(); });
    ui::connectGuarded(Czcionkadruku1, &QAction::triggered, this, [this] { Czcionkadruku1Click(); });
    ui::connectGuarded(Wizytwka1, &QAction::triggered, this, [this] { Wizytwka1Click(); });
}

// Saves the fonts under the print font file name; nothing happens while the font window does not
// exist.
void Tbaza_f::Czcionkadruku1Click()
{
    if (common::font_f)
        common::font_f->ZapiszFonty(common::PLIK_FONTU_DRUKU);
}

void Tbaza_f::Danemojejfirmy1Click()
{
    if (common::Tfirma_f* f = common::firma_f)
        ui::openToolWindow(*f, {}, [f] { f->FormCreate(); });
}

void Tbaza_f::Wizytwka1Click()
{
    if (common::form3)
        ui::openToolWindow(*common::form3, {}, {});
}

// Gives openToolWindow one step that centres the window on screen and one that reruns FormCreate,
// so narzedzia_katalog follows the current folder.
void Tbaza_f::Narzdziaadministratora1Click()
{
    if (Tnarzedzia_f* n = narzedzia_f)
        ui::openToolWindow(*n, [n] { ui::centreOnScreen(n); }, [n] { n->FormCreate(); });
}

} // namespace klienci
