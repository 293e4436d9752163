#pragma once
// Tests that start a whole program delete the windows its start made, each
// held in a global, and clear those globals so the next test starts with
// none; a window deleted later never sees an earlier one dangling.

namespace ui {

template <class... Window>
void deleteGlobalWindows(Window*&... windows)
{
    ((delete windows, windows = nullptr), ...);
}

} // namespace ui
