#pragma once
// vorneta's start, once the application object exists.
#include <optional>
#include <string>
#include <vector>

namespace kontrahenci {

// The exit code of a refused start.
inline constexpr int KOD_ODMOWY = 2;

// `argumenty` as the program got them, argument 1 first (ui::commandArguments).
// Argument 1 that is neither empty nor digits is named in an "Informacja"
// message and the start ends with KOD_ODMOWY, no file opened or created.
// Otherwise every window is created once, in start-up order (the main
// window, categories, e-mail, company data, notepad, cash documents, font,
// envelope, about card), and the main window is shown; the caller then runs
// the event loop.
std::optional<int> uruchom(const std::vector<std::string>& argumenty);

} // namespace kontrahenci
