#pragma once
// A colleague's program on a shared data tree: `fn` runs in a child process
// as another user (by default uid and gid 65534, "nobody" on Debian), with
// the given supplementary groups. Only a test running as root can switch
// users; elsewhere nothing runs and the result is empty, for a GTEST_SKIP.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

inline constexpr uid_t kSecondUser = 65534;

// What `fn` returned, or "exception: <text>" when it threw.
std::optional<std::string> asSecondUser(const std::function<std::string()>& fn, std::vector<gid_t> groups = {},
                                        uid_t uid = kSecondUser, gid_t gid = kSecondUser);

// An action of the child: "" when it ran, the error's text when it threw.
std::string outcome(const std::function<void()>& action);

} // namespace testing_support
