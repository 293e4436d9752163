#pragma once
// Tests of instances taking turns on a file: another thread's wait for an
// advisory lock is seen as the system shows it, so a test goes on once the
// other side is blocked, without guessing how long that takes.
#include <functional>
#include <string>

namespace testing_support {

// Whether some process or thread waits for an advisory lock on the file
// `path` (a blocked request in /proc/locks).
bool lockAwaited(const std::string& path);

// Waits until `ready` holds, checking every millisecond; false when it has
// not held within a minute (the test then fails instead of hanging).
bool waitUntil(const std::function<bool()>& ready);

} // namespace testing_support
