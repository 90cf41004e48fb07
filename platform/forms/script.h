// The form scenario driver: runs line-oriented scripts of user actions and
// expectations against a form built headless (the language is described in
// docs/scenarios.md). It knows nothing of any particular form: a program gives
// it the form to build and, optionally, a way to read named state fields.
#pragma once

#include "forms/forms.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace forms::script {

struct Program {
    // Builds the window (not loaded).
    std::function<std::unique_ptr<forms::Form>()> make_form;
    // Optional: a named state field of the form as text; std::nullopt for an unknown name.
    std::function<std::optional<std::string>(forms::Form&, std::string_view)> field;
};

// Runs each script file named on the command line, in order. Returns 0 when
// every expectation holds, 1 when one fails (or a handler lets a failure
// escape), 2 on a script error (unknown command, control or property, bad
// syntax, unreadable file) or a bad command line.
int main(int argc, char** argv, const Program& program);

} // namespace forms::script
