#include "common/mail/poczta_f.h"

#include "common/network/siec.h"
#include "ui/guard.h"

namespace common {

Tpoczta_f* poczta_f = nullptr;

Tpoczta_f::Tpoczta_f(RegulaFolderu regula, QWidget* parent) : ui::ToolWindow(parent), regula_(regula)
{
    setWindowTitle("Poczta");
    ui::guarded([this] { FormCreate(); });
}

void Tpoczta_f::FormCreate()
{
    folder = FolderDanych(regula_);
}

} // namespace common
