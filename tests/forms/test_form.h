// A small form that uses each kind of control with handlers, to exercise the
// toolkit's event semantics and the scenario driver.
//
// ValueBox takes a number (its key filter swaps the separator the locale does
// not use for the one it does, and drops blanks); ResultBox (locked) shows the
// value times the unit of UnitList, doubled when DoubleCheck is ticked. A text
// that is no number shows "value not valid" and resets ValueBox to "0".
// ZeroButton writes the start values back from code. The options write their
// letter into ChoiceLabel. Timer1 shows "Two seconds" at its second tick and
// the form's title again at the third. Panel 2 shows the user name.
//
// Every focus move, click and change is recorded in `events`.
#pragma once

#include "forms/forms.h"
#include "runtime/runtime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TestForm : public forms::Form {
public:
    TestForm();

    forms::Timer Timer1;
    forms::StatusBar StatusBar1;
    forms::TextBox ValueBox;
    forms::ComboBox UnitList;
    forms::TextBox ResultBox;
    forms::CheckBox DoubleCheck;
    forms::OptionButton OptionA;
    forms::OptionButton OptionB;
    forms::Label ChoiceLabel;
    forms::CommandButton ZeroButton;

    std::int16_t code_other_separator = 0;
    std::int16_t code_decimal_separator = 0;
    std::string user_name;
    rt::Single value;
    rt::Single unit;
    int ticks = 0;
    std::string events; // blank-separated "Control.Event" entries

    void Form_Load() override;

    // A state field as text ("value", "unit", "separator", "user"), or
    // "events", which also clears the record; std::nullopt for other names.
    std::optional<std::string> field(std::string_view name);

private:
    void log(const forms::Control& control, std::string_view event);
    void compute();
};

std::unique_ptr<forms::Form> make_test_form();
