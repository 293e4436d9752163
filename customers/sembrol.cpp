/*
 * Starts the program: it creates each window once, filling the global pointers that the menu
 * handlers test, and shows the register as the main window. The arguments are ignored, and
 * returning no value leaves the caller to carry on.
 */
#include "customers/sembrol.h"

#include "customers/baza_f.h"
#include "customers/narzedzia_f.h"

#include "common/about/form3.h"
#include "common/categories/kat_f.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/mail/poczta_f.h"
#include "ui/tool_window.h"


namespace klienci {

std::optional<int> uruchom(const std::vector<std::string>&)
{
    baza_f = new Tbaza_f;
    common::kat_f = new common::Tkat_f;
    common::poczta_f = new common::Tpoczta_f;
    common::firma_f = new common::Tfirma_f;
    common::form3 = new common::Tform3;
    common::koperta_f = new common::Tkoperta_f;
    common::font_f = new common::Tfont_f;
    narzedzia_f = new Tnarzedzia_f;
    ui::showMainWindow(baza_f);
    return std::nullopt;
}

} // namespace klienci
