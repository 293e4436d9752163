#include "invoices/lutrava.h"

#include "invoices/fakt_f.h"

#include "common/categories/kat_f.h"
#include "common/company/firma_f.h"
#include "common/fonts/font_f.h"
#include "common/mail/poczta_f.h"
#include "common/notepad/logowania_f.h"
#include "ui/messages.h"
#include "ui/tool_window.h"


namespace invoices {

std::optional<int> uruchom(const std::vector<std::string>& argumenty)
{
    const rejestr::ArgumentyKlienta wiersz = rejestr::czytajArgumentyKlienta(argumenty);
    if (wiersz.id_odrzucony) {
        ui::messages().information(QString::fromStdString(komunikatOdmowy(wiersz.argument1)));
        return KOD_ODMOWY;
    }
    fakt_f = new Tfakt_f(wiersz);
    common::kat_f = new common::Tkat_f;
    // This program never opens its e-mail window or notepad: they keep their
    // files in the start folder and never read the network setting.
    common::poczta_f = new common::Tpoczta_f(common::RegulaFolderu::biezacy);
    common::firma_f = new common::Tfirma_f(common::PrzyciskiFirmy::Koniec);
    common::logowania_f = new common::Tlogowania_f(common::RegulaFolderu::biezacy);
    common::font_f = new common::Tfont_f;
    ui::showMainWindow(fakt_f);
    return std::nullopt;
}

} // namespace invoices
