#pragma once
// sembrol's start, once the application object exists.
#include <optional>
#include <string>
#include <vector>

namespace klienci {

// Creates every window once, in start-up order (the main window, categories,
// e-mail, company data, about card, envelope, font, admin tools), and shows
// the main window in the middle of the screen; the caller then runs the
// event loop. The program takes no arguments.
std::optional<int> uruchom(const std::vector<std::string>& argumenty);

} // namespace klienci
