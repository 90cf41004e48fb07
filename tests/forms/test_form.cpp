/*
 * Lays out and captions the controls in the constructor, then wires each handler as a lambda
 * capturing this. Form_Load later takes the decimal separator from the locale, fetches the user
 * name and selects the first unit. A parsed ValueBox, a UnitList click and a DoubleCheck click all
 * end in compute, which rewrites ResultBox from value, unit and the check box. Each handler first
 * records itself through log into events, which field returns and clears.
 */
#include "tests/forms/test_form.h"

#include "system/system.h"

#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr double kUnits[] = {1, 10, 100};

} // namespace

TestForm::TestForm()
    : forms::Form("TestForm"),
      Timer1(*this, "Timer1", 1000),
      StatusBar1(*this, "StatusBar1"),
      ValueBox(*this, "ValueBox"),
      UnitList(*this, "UnitList"),
      ResultBox(*this, "ResultBox"),
      DoubleCheck(*this, "DoubleCheck"),
      OptionA(*this, "OptionA"),
      OptionB(*this, "OptionB"),
      ChoiceLabel(*this, "ChoiceLabel"),
      ZeroButton(*this, "ZeroButton")
{
    Caption = "Test form";
    title = "Test";
    StatusBar1.Panels = {{forms::StatusBar::Style::Text, 2000, "", ""},
                         {forms::StatusBar::Style::Text, 1200, "name", ""}};
    ValueBox.place(nullptr, 120, 120, 1500, 315);
    ValueBox.BackColor = 0xFFFF00;
    ValueBox.Text = "0";
    UnitList.place(nullptr, 1740, 120, 1500, 315);
    UnitList.List = {"units", "dizaines", "centièmes"};
    ResultBox.place(nullptr, 3360, 120, 1500, 315);
    ResultBox.BackColor = 0xFFC0C0;
    ResultBox.Locked = true;
    ResultBox.Text = "0";
    DoubleCheck.Caption = "double";
    OptionA.Caption = "A";
    OptionA.Value = true;
    OptionB.Caption = "B";
    ChoiceLabel.Caption = "A";
    ZeroButton.Caption = "zero";

    // Each lambda captures its own control pointer, so a focus move is logged under the name of
    // the control that moved, e.g. "ZeroButton.GotFocus".
    for (forms::Control* c : controls()) {
        c->GotFocus = [this, c] { log(*c, "GotFocus"); };
        c->LostFocus = [this, c] { log(*c, "LostFocus"); };
    }
    ValueBox.KeyPress = [this](std::int16_t& KeyAscii) {
        // Only keys below the blank are logged, with their number appended, e.g.
        // "ValueBox.KeyPress 13".
        if (KeyAscii < ' ')
            log(ValueBox, "KeyPress " + std::to_string(KeyAscii));
        if (KeyAscii == code_other_separator)
            KeyAscii = code_decimal_separator;
        if (KeyAscii == ' ')
            KeyAscii = 0;
    };
    ValueBox.Change = [this] {
        log(ValueBox, "Change");
        // The first lambda runs under rt::on_error and the second receives any rt::Failure. For
        // "abc" the conversion throws before the assignment, so value and ResultBox keep their old
        // contents, the message box shows and ValueBox goes back to "0".
        rt::on_error(
            [this] {
                value = rt::to_single(ValueBox.Text.get());
                compute();
            },
            [this](const rt::Failure&) {
                MsgBox("value not valid");
                ValueBox.Text = "0";
            });
    };
    ResultBox.Change = [this] { log(ResultBox, "Change"); };
    UnitList.Click = [this] {
        log(UnitList, "Click");
        int i = UnitList.ListIndex;
        // An index of 2 picks 100. A negative or too large index keeps the previous unit, yet the
        // result is still recomputed.
        if (i >= 0 && i < static_cast<int>(std::size(kUnits)))
            unit = kUnits[i];
        compute();
    };
    DoubleCheck.Click = [this] {
        log(DoubleCheck, "Click");
        compute();
    };
    OptionA.Click = [this] {
        log(OptionA, "Click");
        ChoiceLabel.Caption = "A";
    };
    OptionB.Click = [this] {
        log(OptionB, "Click");
        ChoiceLabel.Caption = "B";
    };
    ZeroButton.Click = [this] {
        log(ZeroButton, "Click");
        DoubleCheck.Value = 0;
        UnitList.ListIndex = UnitList.ListIndex.get();
        ValueBox.Text = "0";
        ValueBox.SetFocus();
    };
    Timer1.OnTimer = [this] {
        // ticks goes 1, 2, 3 and is reset at 3, so the caption change repeats every third tick.
        ++ticks;
        if (ticks == 2)
            Caption = "Two seconds";
        if (ticks == 3) {
            Caption = "Test form";
            ticks = 0;
        }
    };
}

void TestForm::Form_Load()
{
    char separator[256] = {};
    int count = sys::GetLocaleInfoA(sys::LOCALE_USER_DEFAULT, sys::LOCALE_SDECIMAL, separator, sizeof separator);
    // Only the answer "." with count 2 (one character and its terminator) picks the point. Any
    // other answer, a failed call included, makes 44 the decimal code and 46 the other.
    bool point = count == 2 && std::strcmp(separator, ".") == 0;
    code_other_separator = point ? 44 : 46;
    code_decimal_separator = point ? 46 : 44;

    char name[100] = {};
    std::uint32_t size = sizeof name;
    sys::GetUserNameA(name, &size);
    user_name = name;
    StatusBar1.set_panel_text(2, user_name);

    UnitList.ListIndex = 0;
}

void TestForm::log(const forms::Control& control, std::string_view event)
{
    // Entries are joined by a single blank with none before the first, e.g. "ValueBox.GotFocus
    // ValueBox.Change".
    events += (events.empty() ? "" : " ") + control.name() + "." + std::string(event);
}

// Skip mode: a result beyond the 32-bit range leaves the result box as it was.
void TestForm::compute()
{
    rt::resume_next([this] {
        // A product in single precision: value 1.5 and unit 10 with DoubleCheck ticked give 30.
        // Any Value other than 1 counts as unticked.
        rt::Single result = value * unit * (DoubleCheck.Value == 1 ? 2 : 1);
        ResultBox.Text = rt::str(result);
    });
}

std::optional<std::string> TestForm::field(std::string_view name)
{
    if (name == "value")
        return rt::str(value);
    if (name == "unit")
        return rt::str(unit);
    if (name == "separator")
        return rt::str_int(code_decimal_separator);
    if (name == "user")
        return user_name;
    if (name == "events")
        return std::exchange(events, {});
    return std::nullopt;
}

std::unique_ptr<forms::Form> make_test_form()
{
    return std::make_unique<TestForm>();
}
