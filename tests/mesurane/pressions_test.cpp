// The pressure tab's chain of handlers, driven at random: every write-back
// that changes a box computes again inside the writing handler, and the
// chain must always come to an end. The run is fixed by its seed.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>

#include "mesurane/formconvert.h"
#include "tests/system/locale_guard.h"
#include "tests/mesurane/random_user.h"

namespace {

struct CascadeCase {
    const char* name;
    const char* separator;
    unsigned seed;
};

// Named by its case, so that test names stay short and the same from run to run.
void PrintTo(const CascadeCase& c, std::ostream* out)
{
    *out << c.name;
}

class PressureCascade : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(PressureCascade, EveryRandomActionEndsWithTwoDrivingValues)
{
    const CascadeCase& c = GetParam();
    LocaleGuard locale{c.separator};
    Formconvert form;
    Pressions& p = form.pressions;
    std::array<forms::CheckBox*, 3> checks{&p.Check_pression, &p.Check_force_pression, &p.Check_surface_pression};
    random_user::Targets targets;
    targets.boxes = {&p.Text_result_pression, &p.Text_don_force_pression, &p.Text_don_surface_pression};
    targets.lists = {&p.Combo_don_pression, &p.combo_don_force_pression, &p.combo_don_surface_pression};
    targets.focusables.assign(targets.lists.begin(), targets.lists.end());
    targets.clickables.assign(checks.begin(), checks.end());
    using random_user::Act;
    random_user::RandomUser user(
        form, targets,
        {{Act::Type, 2}, {Act::Paste, 1}, {Act::Backspace, 1}, {Act::Pick, 1}, {Act::Focus, 1}, {Act::Click, 2}},
        std::string("0123456789-e,.") + c.separator, c.separator[0], c.seed);
    user.watch_handlers();
    form.load();
    user.deepest = 0;
    user.runs = 0;

    constexpr int kActions = 100000;
    for (int n = 0; n < kActions; ++n) {
        std::string done;
        try {
            done = user.act();
        } catch (const std::runtime_error& e) {
            FAIL() << e.what() << " after action " << n;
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
    std::cout << c.name << ": " << kActions << " actions, " << user.runs << " handler runs, deepest nesting "
              << user.deepest << "\n";
    RecordProperty("deepest_nesting", user.deepest);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PressureCascade,
                         ::testing::Values(CascadeCase{"point_locale", ".", 20261216},
                                           CascadeCase{"comma_locale", ",", 1109}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
