// Runs a container script (docs/container.md): reads it whole, then runs its
// steps in order against one current control.
#pragma once

#include <filesystem>
#include <ostream>

namespace host {

// Exit codes of a run.
enum RunResult : int {
    kPassed = 0,     // every step ran and every expectation held
    kFailed = 1,     // an expectation failed, or a step failed with no `expect error` after it
    kUnreadable = 2, // the script could not be read: no step ran
};

// Output of `get` and `layout` goes to out; failures, as "file:line: ...", to err.
RunResult run_script(const std::filesystem::path& script, std::ostream& out, std::ostream& err);

} // namespace host
