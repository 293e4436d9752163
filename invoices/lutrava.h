#pragma once
// lutrava's start, once the application object exists.
#include <optional>
#include <string>
#include <vector>

namespace invoices {

// The exit code of a refused start.
inline constexpr int KOD_ODMOWY = 2;

// `argumenty` as the application took them, argument 1 first. Argument 1 that is neither empty nor digits
// is named in an "Informacja" message and the start ends with KOD_ODMOWY,
// no file opened. Otherwise every window is created once, in start-up order
// (the main window, categories, e-mail, company data, notepad, font), and
// the main window is shown; the caller then runs the event loop.
std::optional<int> uruchom(const std::vector<std::string>& argumenty);

} // namespace invoices
