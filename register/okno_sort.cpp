// The physical sort of the data file: the sort field, ascending and
// descending, then the list in the new order.
#include "register/okno_rejestru.h"

#include "register/sortowanie.h"
#include "ui/guard.h"
#include "ui/messages.h"

namespace rejestr {

void OknoRejestru::polaczSortowanie()
{
    ui::connectGuarded(s1, &QAction::triggered, this, [this] { s1Click(); });
    ui::connectGuarded(s2, &QAction::triggered, this, [this] { s2Click(); });
    ui::connectGuarded(s3, &QAction::triggered, this, [this] { s3Click(); });
    ui::connectGuarded(s4, &QAction::triggered, this, [this] { s4Click(); });
    ui::connectGuarded(sort1, &QAction::triggered, this, [this] { sort1Click(); });
    ui::connectGuarded(sort2, &QAction::triggered, this, [this] { sort2Click(); });
}

void OknoRejestru::wybierzPoleSortowania(int pole, QAction* pozycja)
{
    for (QAction* a : {s1, s2, s3, s4})
        a->setChecked(a == pozycja);
    rejestr::wybierzPoleSortowania(stan, pole);
}

void OknoRejestru::s1Click() { wybierzPoleSortowania(1, s1); }
void OknoRejestru::s2Click() { wybierzPoleSortowania(2, s2); }
void OknoRejestru::s3Click() { wybierzPoleSortowania(3, s3); }
void OknoRejestru::s4Click() { wybierzPoleSortowania(4, s4); }

void OknoRejestru::sortuj(bool malejaco)
{
    if (!ui::messages().question(QString::fromStdString(pytanieSortowania(stan))))
        return;
    sortujDane(stan, malejaco);
    // "<<" on the old lines: the sort is offered only while the list shows
    // every entry in file order, so the first line names position 1, now the
    // first entry of the sorted file. Then the list in the new order.
    Button5Click();
    BudujListe();
}

void OknoRejestru::sort1Click() { sortuj(false); }
void OknoRejestru::sort2Click() { sortuj(true); }

} // namespace rejestr
