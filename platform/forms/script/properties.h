// What expectations read of a control: its kind in words and its properties
// as values that compare with the text a script expects.
#pragma once

#include "forms/forms.h"

#include <optional>
#include <string>
#include <string_view>

namespace forms::script {

// The kind of a control in words ("a text box").
const char* kind_name(Kind kind);

// A property read for comparison: text compares as written, the others by value.
struct Value {
    enum class Type { Text, Integer, Boolean, Colour } type;
    std::string text;
    long long number = 0;
};

// A property of the control by its name; std::nullopt for one the driver does not read.
std::optional<Value> read_property(Control& control, std::string_view property);

// Whether the actual value equals the expected text, read as the value's type;
// throws ScriptError when the text is not of the value's kind.
bool matches(const Value& actual, const std::string& expected);

} // namespace forms::script
