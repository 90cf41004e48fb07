/*
 * Wraps the shared tokenizer in strict text mode and turns each of its line faults into a
 * ScriptError worded for scenario writers. A fault kind that this switch has no case for is
 * rethrown unchanged.
 */
#include "forms/script/reading.h"

namespace forms::script {

// A line split into tokens; its faults in the scenario language's words.
std::vector<Token> tokenize(std::string_view line)
{
    using Fault = scripting::LineError::Fault;
    try {
        return scripting::tokenize(line, scripting::Texts::Strict);
    } catch (const scripting::LineError& error) {
        switch (error.fault()) {
        case Fault::Unclosed:
            throw ScriptError("string not closed");
        case Fault::BadEscape:
            throw ScriptError("bad escape in a string (only \\\" and \\\\ are known)");
        case Fault::NotPrintable:
            throw ScriptError("string " + quote(error.text()) + " is not printable UTF-8 text");
        case Fault::NoBlankAfter:
            throw ScriptError("blank expected after a string");
        case Fault::NoBlankBefore:
            throw ScriptError("blank expected before a string");
        }
        // A fault without a case here leaves the switch, and the original LineError propagates to
        // the caller.
        throw;
    }
}

} // namespace forms::script
