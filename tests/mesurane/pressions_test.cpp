// The pressure tab's chain of handlers, driven at random: every write-back
// that changes a box computes again inside the writing handler, and the
// chain must always come to an end. The run is fixed by its seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>

#include "mesurane/formconvert.h"
#include "system/system.h"

namespace {

// A handler chain nested deeper than this is taken for one that never ends.
constexpr int kDepthLimit = 500;

// Watches the tab's handlers: the deepest the window's handlers were nested
// when one of them ran, and a stop (before the stack runs out) for a chain
// that does not end.
class Nesting {
public:
    explicit Nesting(forms::Form& form) : form_(form) {}
    void watch(std::function<void()>& handler)
    {
        handler = [this, inner = handler] {
            if (form_.nesting() > kDepthLimit)
                throw std::runtime_error("the handlers nest without end");
            deepest = std::max(deepest, form_.nesting());
            ++runs;
            inner();
        };
    }
    int deepest = 0;
    long runs = 0;

private:
    forms::Form& form_;
};

// A number as a user may type or paste it: a sign, digits, a separator, an exponent.
std::string random_number(std::mt19937& random, char separator)
{
    std::uniform_int_distribution<int> digits(1, 9), digit(0, 9), exponent(-12, 12), coin(0, 3);
    std::string text = coin(random) == 0 ? "-" : "";
    for (int n = digits(random); n > 0; --n)
        text += static_cast<char>('0' + digit(random));
    if (coin(random) != 0) {
        text += separator;
        for (int n = digits(random); n > 0; --n)
            text += static_cast<char>('0' + digit(random));
    }
    if (coin(random) == 0)
        text += "e" + std::to_string(exponent(random));
    return text;
}

struct CascadeCase {
    const char* name;
    const char* separator;
    unsigned seed;
};

// Named by its case, so that test names stay short and the same from run to run.
void PrintTo(const CascadeCase& c, std::ostream* out) { *out << c.name; }

class PressureCascade : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(PressureCascade, EveryRandomActionEndsWithTwoDrivingValues)
{
    const CascadeCase& c = GetParam();
    struct Locale {
        explicit Locale(const char* separator)
        {
            sys::override_decimal_separator(separator);
            sys::init_runtime_locale();
        }
        ~Locale()
        {
            sys::override_decimal_separator(std::nullopt);
            sys::init_runtime_locale();
        }
    } locale{c.separator};
    Formconvert form;
    Pressions& p = form.pressions;
    Nesting nesting(form);
    std::array<forms::TextBox*, 3> boxes{&p.Text_result_pression, &p.Text_don_force_pression,
                                         &p.Text_don_surface_pression};
    std::array<forms::ComboBox*, 3> lists{&p.Combo_don_pression, &p.combo_don_force_pression,
                                          &p.combo_don_surface_pression};
    std::array<forms::CheckBox*, 3> checks{&p.Check_pression, &p.Check_force_pression, &p.Check_surface_pression};
    for (forms::TextBox* box : boxes)
        nesting.watch(box->Change);
    for (forms::ComboBox* list : lists)
        nesting.watch(list->Click);
    for (forms::CheckBox* check : checks)
        nesting.watch(check->Click);
    form.load();
    nesting.deepest = 0;
    nesting.runs = 0;

    std::mt19937 random(c.seed);
    const std::string keys = std::string("0123456789-e,.") + c.separator;
    std::uniform_int_distribution<int> action(0, 7), which(0, 2), key(0, static_cast<int>(keys.size()) - 1);
    constexpr int kActions = 100000;
    for (int n = 0; n < kActions; ++n) {
        forms::TextBox& box = *boxes[static_cast<std::size_t>(which(random))];
        forms::ComboBox& list = *lists[static_cast<std::size_t>(which(random))];
        std::string done;
        try {
            switch (action(random)) {
            case 0:
            case 1: { // a key typed at the end of a box
                const std::string typed(1, keys[static_cast<std::size_t>(key(random))]);
                done = "type " + typed + " in " + box.name();
                box.SetFocus();
                box.select(static_cast<int>(box.Text.get().size()), 0);
                box.type(typed);
                break;
            }
            case 2: { // a number pasted over a box's text
                box.SetFocus();
                box.select_all();
                std::string number = random_number(random, c.separator[0]);
                done = "paste " + number + " in " + box.name();
                box.paste(number);
                break;
            }
            case 3:
                done = "backspace in " + box.name();
                box.SetFocus();
                box.select(static_cast<int>(box.Text.get().size()), 0);
                box.backspace();
                break;
            case 4: {
                std::uniform_int_distribution<int> item(0, static_cast<int>(list.List.size()) - 1);
                int index = item(random);
                done = "pick " + std::to_string(index) + " in " + list.name();
                list.pick(index);
                break;
            }
            case 5:
                done = "focus " + list.name();
                list.SetFocus();
                break;
            default: {
                forms::CheckBox& check = *checks[static_cast<std::size_t>(which(random))];
                done = "click " + check.name();
                check.click();
                break;
            }
            }
        } catch (const std::runtime_error& e) {
            FAIL() << e.what() << " after action " << n << ": " << done;
        }
        int driving = 0;
        for (forms::CheckBox* check : checks)
            driving += check->Value;
        ASSERT_EQ(driving, 2) << "after action " << n << ": " << done;
        ASSERT_NE(p.coef_press.value(), 0);
        ASSERT_NE(p.coef_force_press.value(), 0);
        ASSERT_NE(p.coef_surf_press.value(), 0);
        form.shown_messages().clear();
    }
    std::cout << c.name << ": " << kActions << " actions, " << nesting.runs << " handler runs, deepest nesting "
              << nesting.deepest << "\n";
    RecordProperty("deepest_nesting", nesting.deepest);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PressureCascade,
                         ::testing::Values(CascadeCase{"point_locale", ".", 20261216},
                                           CascadeCase{"comma_locale", ",", 1109}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
