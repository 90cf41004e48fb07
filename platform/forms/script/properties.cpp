/*
 * Reads a control's properties for expectations as typed values. Each value carries the text used
 * in messages and, for integers, booleans and colours, the number that matches compares. Enabled,
 * Visible, the colours and the position apply to every control, while the other properties apply
 * only to the kinds that have them. Any other name or kind gives no value. matches parses the
 * expected text according to the actual value's type and throws a script error when it can't.
 */
#include "forms/script/properties.h"

#include "forms/script/reading.h"

#include <cstdio>

namespace forms::script {

namespace {

Value text_value(std::string text)
{
    return {Value::Type::Text, std::move(text)};
}
Value integer_value(long long n)
{
    return {Value::Type::Integer, std::to_string(n), n};
}
Value boolean_value(bool b)
{
    return {Value::Type::Boolean, b ? "true" : "false", b};
}
Value colour_value(Colour c)
{
    char text[16];
    // At least six hex digits in upper case: 0xFF gives '0x0000FF'.
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(c));
    return {Value::Type::Colour, text, c};
}

} // namespace

const char* kind_name(Kind kind)
{
    switch (kind) {
    case Kind::TextBox:
        return "a text box";
    case Kind::ComboBox:
        return "a list";
    case Kind::CheckBox:
        return "a check box";
    case Kind::OptionButton:
        return "an option button";
    case Kind::Label:
        return "a label";
    case Kind::Frame:
        return "a frame";
    case Kind::Image:
        return "an image";
    case Kind::Line:
        return "a line";
    case Kind::CommandButton:
        return "a command button";
    case Kind::Timer:
        return "a timer";
    case Kind::StatusBar:
        return "a status bar";
    case Kind::TabControl:
        return "a tab control";
    }
    // Only reached for a kind value outside those listed.
    return "a control";
}

std::optional<Value> read_property(Control& control, std::string_view property)
{
    // Only these five kinds have a Caption. For any other kind it gives no value, which is
    // reported as an unknown property.
    auto caption = [&]() -> std::optional<Value> {
        switch (control.kind()) {
        case Kind::CheckBox:
            return text_value(static_cast<CheckBox&>(control).Caption);
        case Kind::OptionButton:
            return text_value(static_cast<OptionButton&>(control).Caption);
        case Kind::Label:
            return text_value(static_cast<Label&>(control).Caption);
        case Kind::Frame:
            return text_value(static_cast<Frame&>(control).Caption);
        case Kind::CommandButton:
            return text_value(static_cast<CommandButton&>(control).Caption);
        default:
            return std::nullopt;
        }
    };
    // Null unless the control is of that kind, so the checks below can test the pointer.
    auto* box = control.kind() == Kind::TextBox ? static_cast<TextBox*>(&control) : nullptr;
    auto* list = control.kind() == Kind::ComboBox ? static_cast<ComboBox*>(&control) : nullptr;

    if (property == "Enabled")
        return boolean_value(control.Enabled);
    if (property == "Visible")
        return boolean_value(control.Visible);
    if (property == "BackColor")
        return colour_value(control.BackColor);
    if (property == "ForeColor")
        return colour_value(control.ForeColor);
    if (property == "Left")
        return integer_value(control.Left);
    if (property == "Top")
        return integer_value(control.Top);
    if (property == "Width")
        return integer_value(control.Width);
    if (property == "Height")
        return integer_value(control.Height);
    if (property == "Caption")
        return caption();
    if (property == "Text" && box)
        return text_value(box->Text);
    if (property == "Locked" && box)
        return boolean_value(box->Locked);
    if (property == "ListIndex" && list)
        return integer_value(list->ListIndex);
    if (property == "ListCount" && list)
        return integer_value(static_cast<long long>(list->List.size()));
    if (property == "ListText" && list)
        return text_value(list->text());
    if (property == "Value" && control.kind() == Kind::CheckBox)
        return integer_value(static_cast<CheckBox&>(control).Value);
    if (property == "Value" && control.kind() == Kind::OptionButton)
        return boolean_value(static_cast<OptionButton&>(control).Value);
    if (property == "Tab" && control.kind() == Kind::TabControl)
        return integer_value(static_cast<TabControl&>(control).Tab);
    // Unknown names, and properties of a different kind of control, end here.
    return std::nullopt;
}

bool matches(const Value& actual, const std::string& expected)
{
    std::optional<std::int64_t> number;
    switch (actual.type) {
    case Value::Type::Text:
        // Text is compared byte for byte, without parsing.
        return actual.text == expected;
    case Value::Type::Integer:
        number = to_integer(expected);
        break;
    case Value::Type::Boolean:
        // Only the words true and false are accepted; anything else, 'True' or 1 included, is a
        // kind error.
        if (expected == "true" || expected == "false")
            number = expected == "true";
        break;
    case Value::Type::Colour:
        // A 0x or 0X prefix reads the rest as hex, otherwise the text is read as decimal, so
        // '0x0000FF' and '255' both match a colour of 255.
        number = expected.starts_with("0x") || expected.starts_with("0X") ? to_integer(expected.substr(2), 16)
                                                                          : to_integer(expected);
        break;
    }
    if (!number)
        throw ScriptError("expected value " + quote(expected) + " is not of the property's kind (" + actual.text +
                          ")");
    // The comparison is numeric, so any text that to_integer reads as the same number matches.
    return *number == actual.number;
}

} // namespace forms::script
