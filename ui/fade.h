#pragma once
// The end of a program: the main window's fade-out and the end of the
// process, behind one replaceable interface so window tests record the
// alpha steps and the exit code instead of ending the test program.
//
//   if (ui::messages().question("Koniec pracy ?")) {
//       ui::fadeOut(*this);     // alpha 255, 250, ... 10
//       ui::endProcess(0);      // returns; do nothing after it
//   }
#include "ui/install.h"

class QWidget;

namespace ui {

class Ending {
public:
    virtual ~Ending() = default;
    // Sets the window's alpha (0 transparent .. 255 opaque), blending on.
    virtual void setAlpha(QWidget& window, int alpha) = 0;
    // Ends the process with `code`. The real one leaves every event loop,
    // so the program returns from exec() with that code; nothing else runs
    // in between (no close events, no questions). Called before any event
    // loop runs (during start-up), it ends the process at once.
    virtual void endProcess(int code) = 0;
};

// The real one: window opacity, QCoreApplication::exit.
class QtEnding : public Ending {
public:
    void setAlpha(QWidget& window, int alpha) override;
    void endProcess(int code) override;
};

// The implementation in use: QtEnding unless one is installed.
Ending& ending();
using InstallEnding = Install<Ending>;

// Alpha 255 down to 10 in steps of 5 (50 values), one right after another,
// with no pause and no event processing between them.
void fadeOut(QWidget& window);

// ending().endProcess(code).
void endProcess(int code);

} // namespace ui
