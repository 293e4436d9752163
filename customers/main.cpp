// sembrol, the customer register: creates its windows once, the main window
// first, then runs the event loop.
#include "customers/baza_f.h"
#include "customers/narzedzia_f.h"

#include "common/about/form3.h"
#include "common/categories/kat_f.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/mail/poczta_f.h"
#include "ui/app.h"
#include "ui/printer_canvas.h"

int main(int argc, char** argv)
{
    ui::Application app(argc, argv, "sembrol");
    ui::printerCanvas(); // the printer of every printout

    klienci::baza_f = new klienci::Tbaza_f;
    common::kat_f = new common::Tkat_f;
    common::poczta_f = new common::Tpoczta_f;
    common::firma_f = new common::Tfirma_f;
    common::form3 = new common::Tform3;
    common::koperta_f = new common::Tkoperta_f;
    common::font_f = new common::Tfont_f;
    klienci::narzedzia_f = new klienci::Tnarzedzia_f;

    klienci::baza_f->show();
    return app.exec();
}
