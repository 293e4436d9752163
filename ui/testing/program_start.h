#pragma once
// A program started in a test as its main starts it.
#include "platform/print_canvas.h"
#include "ui/app.h"
#include "ui/printer_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {

// Runs startProgram with another printer installed before it: success when
// the start went on to its windows and left the Qt printer, which the print
// dialog sets up, as the printer of every printout.
inline testing::AssertionResult startsOnTheQtPrinter(const ProgramStart& start,
                                                     const std::vector<std::string>& arguments)
{
    platform::RecordingCanvas other;
    platform::setPrinter(&other);
    if (startProgram(start, arguments))
        return testing::AssertionFailure() << "the start ended with an exit code";
    if (!dynamic_cast<QtPrinterCanvas*>(&platform::printer()))
        return testing::AssertionFailure() << "printouts do not go to the Qt printer";
    return testing::AssertionSuccess();
}

} // namespace ui
