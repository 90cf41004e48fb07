// Formconvert checks that scenario files cannot reach: the incomplete-entry
// filters (their boxes come with later tabs), the filter of every input box,
// the window's description, the placement of every control, and the stored
// widths of the time and force tables.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "mesurane/formconvert.h"
#include "mesurane/tables.h"

namespace {

struct Key {
    std::string key;
    std::string text_after;
    std::int16_t saisie_incomplete;
};

struct TrackingCase {
    const char* name;
    KeyFilter filter;
    char separator; // the locale's decimal separator
    std::string start;
    std::vector<Key> keys;
};

// Named by its case, so that test names stay short and the same from run to run.
void PrintTo(const TrackingCase& c, std::ostream* out) { *out << c.name; }

class IncompleteEntry : public ::testing::TestWithParam<TrackingCase> {};

// The window's filter on a box of our own, with the locale's separator codes.
TEST_P(IncompleteEntry, FlagAfterEachKey)
{
    const TrackingCase& c = GetParam();
    Formconvert form;
    form.code_sep_decimal = c.separator;
    form.code_sep_autre = c.separator == '.' ? ',' : '.';
    forms::TextBox box{form, "Text_tracked"};
    box.Text = c.start;
    box.select(static_cast<int>(c.start.size()), 0);
    box.KeyPress = form.key_filter(c.filter, box);
    for (const Key& k : c.keys) {
        box.type(k.key);
        EXPECT_EQ(box.Text.get(), k.text_after) << "after " << k.key;
        EXPECT_EQ(form.saisie_incomplete, k.saisie_incomplete) << "after " << k.key << " in " << k.text_after;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Filters, IncompleteEntry,
    ::testing::Values(
        TrackingCase{"I_comma_locale", KeyFilter::I, ',', "",
                     {{"1", "1", 0}, {",", "1,", -1}, {"5", "1,5", 0}, {"0", "1,50", -1}, {"1", "1,501", 0}}},
        TrackingCase{"I_point_locale", KeyFilter::I, '.', "",
                     {{"1", "1", 0}, {".", "1.", -1}, {"0", "1.0", -1}, {"5", "1.05", 0}, {"0", "1.050", 0}}},
        TrackingCase{"I_maps_the_other_separator", KeyFilter::I, '.', "2", {{",", "2.", -1}, {"0", "2.0", -1}}},
        TrackingCase{"I_comma_test_is_literal", KeyFilter::I, '.', "1.5", {{"0", "1.50", 0}}},
        TrackingCase{"IP_point_locale", KeyFilter::IP, '.', "1.5", {{"0", "1.50", -1}}},
        TrackingCase{"IP_comma_locale", KeyFilter::IP, ',', "1,5", {{"0", "1,50", -1}, {"7", "1,507", 0}}},
        TrackingCase{"S_leaves_the_flag", KeyFilter::S, '.', "", {{",", ".", 0}, {"a", ".a", 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One flag for every tracked box: a separator typed in one keeps it set for a
// "0" typed in another; the separator filter of other boxes never touches it.
TEST(IncompleteEntryShared, OneFlagForAllTrackedBoxes)
{
    Formconvert form;
    form.code_sep_decimal = ',';
    form.code_sep_autre = '.';
    forms::TextBox first{form, "first"};
    forms::TextBox second{form, "second"};
    first.KeyPress = form.key_filter(KeyFilter::I, first);
    second.KeyPress = form.key_filter(KeyFilter::I, second);
    first.type("3,");
    EXPECT_EQ(form.saisie_incomplete, -1);
    form.longueurs.Textdon_longueur.type("1");
    EXPECT_EQ(form.saisie_incomplete, -1);
    second.type("0");
    EXPECT_EQ(form.saisie_incomplete, -1);
    second.type("2");
    EXPECT_EQ(form.saisie_incomplete, 0);
}

// Every box the user can type into has its filter and an input colour; a
// locked result box has neither.
TEST(KeyFilters, EveryInputBoxIsFilteredAndNoResultBox)
{
    Formconvert form;
    for (forms::Control* control : form.controls()) {
        if (control->kind() != forms::Kind::TextBox)
            continue;
        auto* box = static_cast<forms::TextBox*>(control);
        EXPECT_EQ(static_cast<bool>(box->KeyPress), !box->Locked.get()) << box->name();
        const bool light = box->name() == "Text_don_temp" || box->name() == "Text_angl_trigo";
        EXPECT_EQ(box->BackColor.get(), box->Locked.get() ? look::kResult : light ? look::kInputLight : look::kInput)
            << box->name();
    }
}

// A layout row or a state field that names nothing, or a name given twice,
// is a fault of the window's description, found as soon as it is built.
TEST(WindowDescription, NamesMustBeKnownAndUnique)
{
    Formconvert form;
    const Window::Place unknown[] = {{"Text_nowhere", "Frame11", Window::Look::input, 0, 0, 10, 10}};
    EXPECT_THROW(form.place_all(unknown), std::logic_error);
    const Window::Stroke not_a_line[] = {{"Labelmess", "Frame_pyth", 0, 0, 10, 10}};
    EXPECT_THROW(form.draw_all(not_a_line), std::logic_error);
    EXPECT_THROW((Field<rt::Single>{form, "longueur_don"}), std::logic_error);
    EXPECT_NE(form.field("coef_temps_vit_result"), nullptr);
    EXPECT_EQ(form.field("no_such_field"), nullptr);
}

// Every control of a tab lies inside its container, and every container leads
// up to one of the twelve tab frames on SSTab1.
TEST(Layout, EveryControlInsideItsFrame)
{
    Formconvert form;
    for (forms::Control* control : form.controls()) {
        if (control == &form.Timer1 || control == &form.StatusBar1 || control == &form.SSTab1)
            continue;
        forms::Control* container = control->container();
        ASSERT_NE(container, nullptr) << control->name();
        EXPECT_GT(control->Width.get(), 0) << control->name();
        EXPECT_GE(control->Left.get(), 0) << control->name();
        EXPECT_GE(control->Top.get(), 0) << control->name();
        EXPECT_LE(control->Left + control->Width, container->Width.get()) << control->name();
        EXPECT_LE(control->Top + control->Height, container->Height.get()) << control->name();
        forms::Control* tab_frame = control;
        while (tab_frame->container() != &form.SSTab1)
            tab_frame = tab_frame->container();
        EXPECT_EQ(tab_frame->kind(), forms::Kind::Frame) << control->name();
        EXPECT_GE(tab_frame->tab(), 0) << control->name();
    }
    EXPECT_EQ(form.SSTab1.TabCaption.size(), 12u);
    EXPECT_LE(form.SSTab1.Top + form.SSTab1.Height, form.StatusBar1.Top.get());
    EXPECT_EQ(form.StatusBar1.Top + form.StatusBar1.Height, form.ClientHeight);
}

// The time table: 10^-9 from the power function, and the 32-bit column as the
// acceleration lists will store it.
TEST(Tables, TimeUnitsAtBothWidths)
{
    EXPECT_EQ(table_temps[0].secondes.value(), rt::pow(10, -9).value());
    EXPECT_EQ(table_temps[0].secondes_32.value(), static_cast<float>(rt::pow(10, -9).value()));
    EXPECT_EQ(table_temps[9].secondes.value(), 31536000000.0);
    EXPECT_EQ(table_temps[9].secondes_32.value(), 31536001024.0f);
    EXPECT_EQ(table_temps[8].secondes_32.value(), 3153600000.0f);
    EXPECT_EQ(table_temps[kHeures].temps, "heures");
}

// The force table at 32-bit: 10^-5 from the power function, 4.448 and 10.2 as
// stored; row 3 is spelled one way in the given-unit lists, another in the
// result lists.
TEST(Tables, ForceUnitsAt32Bit)
{
    EXPECT_EQ(table_forces[0].newtons.value(), 9.99999975e-6f);
    EXPECT_EQ(table_forces[3].newtons.value(), 4.44799995f);
    EXPECT_EQ(table_forces[4].newtons.value(), 10.1999998f);
    EXPECT_EQ(table_forces[3].donne, "livres(lb)");
    EXPECT_EQ(table_forces[3].resultat, "livre(lb)");
}

} // namespace
