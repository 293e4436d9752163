#pragma once
// Work that waits on something outside the program (a mail client started
// through xdg-email, which may not return until its window is closed) runs
// on a thread of its own, so the windows stay usable meanwhile; its result
// comes back to the window thread.
#include <functional>

namespace ui {

// Runs `work` on a new thread, then `done` with its result on the window
// thread, from the event loop, through the handler guard. `work` touches no
// widget; an exception in it counts as false.
void runInBackground(std::function<bool()> work, std::function<void(bool)> done);

// How many started jobs have not yet delivered their result.
int backgroundJobsRunning();

// Processes events until every job started so far has delivered its result
// (tests, and the end of a program that must not leave one behind).
void waitForBackgroundJobs();

} // namespace ui
