/*
 * Records each start and run request in order and answers program lookups with fixed paths, so a
 * test can see which programs the code would launch while no process ever starts.
 */
#include "platform/testing/fake_process.h"

namespace testing_support {

std::optional<std::string> FakeProcessBackend::findProgram(std::string_view name, platform::ProgramSearch where)
{
    if (missing.contains(name))
        return std::nullopt;
    return (where == platform::ProgramSearch::SuiteThenPath ? "/suite/" : "/usr/bin/") + std::string(name);
}

bool FakeProcessBackend::startDetached(const platform::ProcessRequest& request)
{
    started.push_back(request);
    return startSucceeds;
}

std::optional<int> FakeProcessBackend::run(const platform::ProcessRequest& request)
{
    ran.push_back(request);
    // exitCode is handed back as set, so a test that sets it to std::nullopt sees run() report no
    // exit code.
    return exitCode;
}

} // namespace testing_support
