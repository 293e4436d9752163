#include "common/about/form3.h"

namespace common {

Tform3* form3 = nullptr;

Tform3::Tform3(QWidget* parent) : ui::ToolWindow(parent)
{
    setWindowTitle("Tamsel");
}

} // namespace common
