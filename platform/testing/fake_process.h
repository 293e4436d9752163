#pragma once
// A process backend that starts nothing: while it lives, every program start,
// run and lookup of platform/process.h and platform/desktop.h is recorded here.
#include "platform/process.h"

#include <set>
#include <string>
#include <vector>

namespace testing_support {

class FakeProcessBackend : public platform::ProcessBackend {
public:
    FakeProcessBackend() : scope_(*this) {}

    // A found program is "/suite/<name>" when the suite's folder is searched
    // first and "/usr/bin/<name>" for a system program, unless the name is
    // in `missing`.
    std::optional<std::string> findProgram(std::string_view name, platform::ProgramSearch where) override;
    bool startDetached(const platform::ProcessRequest& request) override;
    std::optional<int> run(const platform::ProcessRequest& request) override;

    std::set<std::string, std::less<>> missing;
    bool startSucceeds = true;
    std::optional<int> exitCode = 0;  // what run() reports

    std::vector<platform::ProcessRequest> started;  // startDetached, in order
    std::vector<platform::ProcessRequest> ran;      // run, in order

private:
    platform::ScopedProcessBackend scope_;
};

} // namespace testing_support
