#include "customers/narzedzia_f.h"

#include "ui/guard.h"

namespace klienci {

Tnarzedzia_f* narzedzia_f = nullptr;

Tnarzedzia_f::Tnarzedzia_f(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("Narzędzia");
    ui::guarded([this] { FormCreate(); });
}

void Tnarzedzia_f::FormCreate() {}

} // namespace klienci
