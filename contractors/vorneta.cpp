/*
 * Reads the command line and either refuses the start or creates the main window and each tool
 * window into its global pointer, then shows the main window. The return value tells the caller
 * what to do next: a code means exit at once, nothing means run the event loop.
 */
#include "contractors/vorneta.h"

#include "contractors/baza_f.h"
#include "contractors/cash/kp_f.h"

#include "common/about/form3.h"
#include "common/categories/kat_f.h"
#include "common/company/firma_f.h"
#include "common/envelopes/koperta_f.h"
#include "common/fonts/font_f.h"
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"
#include "ui/messages.h"
#include "ui/tool_window.h"


namespace kontrahenci {

std::optional<int> uruchom(const std::vector<std::string>& argumenty)
{
    const rejestr::ArgumentyKlienta a = rejestr::czytajArgumentyKlienta(argumenty);
    if (a.id_odrzucony) {
        ui::messages().information(QString::fromStdString(komunikatOdmowy(a.argument1)));
        // The refusal returns before any window exists, so none of the global window pointers is
        // set on this path.
        return KOD_ODMOWY;
    }
    // The main window comes first. The tool windows created after it are reached later only
    // through these globals, which otworzKasowy checks before use.
    baza_f = new Tbaza_f(a);
    common::kat_f = new common::Tkat_f;
    common::poczta_f = new common::Tpoczta_f;
    common::firma_f = new common::Tfirma_f;
    common::logowania_f = new common::Tlogowania_f;
    kasa::kp_f = new kasa::Tkp_f;
    common::font_f = new common::Tfont_f;
    common::koperta_f = new common::Tkoperta_f;
    common::form3 = new common::Tform3;
    ui::showMainWindow(baza_f);
    return std::nullopt;
}

} // namespace kontrahenci
