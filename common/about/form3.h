#pragma once
// The about card. It has no creation handler: opening it only enables and
// shows it.
#include "ui/tool_window.h"

namespace common {

class Tform3 : public ui::ToolWindow {
public:
    explicit Tform3(QWidget* parent = nullptr);
};

// The program's one about card, created at start.
extern Tform3* form3;

} // namespace common
