#pragma once
// Starting other programs from a window: the desktop layer starts them
// (platform/desktop.h) and reports what came of it; here a start that did
// not happen is told to the user in an "Informacja" box naming the program.
// A started program is not waited for.
#include "platform/desktop.h"

#include <QString>

#include <string_view>

namespace ui {

// The box text for a start that did not happen; empty for a started one and
// for an empty command (nothing was meant to start).
QString startFailureText(const platform::StartResult& result);

// Shows the "Informacja" box for a start that did not happen.
void reportStart(const platform::StartResult& result);

// platform::startProgram and platform::openDocument, reported.
void launch(std::string_view commandText, std::string_view workingDirectory = {});
void openDocument(std::string_view target, std::string_view workingDirectory = {});

} // namespace ui
