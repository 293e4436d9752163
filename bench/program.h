#pragma once
// The programs' windows in the benchmarks: started offscreen in the same
// process as their floors, with message boxes counted as failures.
#include "bench/harness.h"

#include "ui/messages.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class QApplication;
class QWidget;

namespace bench {

// The program's application object, offscreen unless QT_QPA_PLATFORM says
// otherwise, with every message box recorded and answered No instead of
// shown: a box means the benchmark did not run what it claims to time.
class Program {
public:
    Program(int& argc, char** argv, const char* name);
    ~Program();
    // Throws naming the first box shown since the start, if any.
    void checkNoBoxes() const;

private:
    class Boxes : public ui::Messages {
    public:
        QStringList shown;
        bool show(ui::MessageKind kind, const QString& text) override;
    };
    std::unique_ptr<QApplication> app_;
    Boxes boxes_;
    ui::InstallMessages install_;
};

// A program's start-up on `tree`: the current directory set to it, as the
// program takes its data folder from it (untimed); then, timed, its main
// window created -- its creation handler builds the list and loads the
// first entry -- shown, and the events processed, so the first entry is on
// the screen; the window deleted afterwards (untimed).
Timed startUp(const std::string& name, const std::string& tree, std::function<QWidget*()> create);

// The window's events processed (what a handler leaves to the event loop:
// the list's repaint).
void processEvents();

} // namespace bench
