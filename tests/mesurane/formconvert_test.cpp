// Formconvert checks that scenario files cannot reach: the incomplete-entry
// filters (their boxes come with later tabs), the filter of every input box,
// the window's description, the placement of every control, and the rules of
// the shared time and force tables.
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
void PrintTo(const TrackingCase& c, std::ostream* out)
{
    *out << c.name;
}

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
        TrackingCase{"I_comma_locale",
                     KeyFilter::I,
                     ',',
                     "",
                     {{"1", "1", 0}, {",", "1,", -1}, {"5", "1,5", 0}, {"0", "1,50", -1}, {"1", "1,501", 0}}},
        TrackingCase{"I_point_locale",
                     KeyFilter::I,
                     '.',
                     "",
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
        EXPECT_EQ(box->BackColor.get(), box->Locked.get() ? look::kResult
                                        : light           ? look::kInputLight
                                                          : look::kInput)
            << box->name();
    }
}

// A layout row that gives a control a look of another kind, or a state field
// named twice, is a fault of the window's description, found as soon as it is
// built. (Layout rows and strokes hold the controls themselves, so a name
// that is no control, or a stroke that is no line, does not compile.)
TEST(WindowDescription, NamesMustBeKnownAndUnique)
{
    Formconvert form;
    const Window::Place wrong_kind[] = {
        {form.trigo.Labelmess, form.trigo.Frame_pyth, Window::Look::input, 0, 0, 10, 10}};
    EXPECT_THROW(form.place_all(wrong_kind), std::logic_error);
    EXPECT_EQ(form.trigo.Labelmess.Caption.get(), "Label13"); // nothing done to it
    EXPECT_THROW((Field<rt::Single>{form, "longueur_don"}), std::logic_error);
    EXPECT_NE(form.field("coef_temps_vit_result"), nullptr);
    EXPECT_EQ(form.field("no_such_field"), nullptr);
}

namespace {

// Every control of a tab lies inside its container, and every container leads
// up to one of the tab frames on SSTab1.
void expect_every_control_inside_its_frame(const Window& form)
{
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
    EXPECT_LE(form.SSTab1.Top + form.SSTab1.Height, form.StatusBar1.Top.get());
    EXPECT_EQ(form.StatusBar1.Top + form.StatusBar1.Height, form.ClientHeight);
}

// Each tab holds one frame, which lies under the strip's rows of tabs and
// inside the tab control, itself inside the window.
void expect_pages_under_the_strip(const Window& form)
{
    const forms::TabControl& tabs = form.SSTab1;
    EXPECT_GE(tabs.Left.get(), 0);
    EXPECT_GE(tabs.Top.get(), 0);
    EXPECT_LE(tabs.Left + tabs.Width, form.ClientWidth);
    EXPECT_LE(tabs.Top + tabs.Height, form.ClientHeight);
    std::vector<int> frames(tabs.TabCaption.size());
    for (const forms::Control* control : form.controls()) {
        if (control->container() != &tabs)
            continue;
        SCOPED_TRACE(control->name());
        ASSERT_EQ(control->kind(), forms::Kind::Frame);
        ASSERT_GE(control->tab(), 0);
        ++frames.at(static_cast<std::size_t>(control->tab()));
        EXPECT_GE(control->Top.get(), tabs.rows() * tabs.TabHeight);
        EXPECT_GE(control->Left.get(), 0);
        EXPECT_LE(control->Left + control->Width, tabs.Width.get());
        EXPECT_LE(control->Top + control->Height, tabs.Height.get());
    }
    EXPECT_EQ(frames, std::vector<int>(tabs.TabCaption.size(), 1));
}

// The window with one tab more, declared by a part of its own.
struct OneTabMore : Formconvert {
    struct Extra {
        forms::Frame Frame_extra;
        Window::Tab tab;
        explicit Extra(Window& form) : Frame_extra(form, "Frame_extra"), tab(form, "Essai", Frame_extra, "Essai")
        {}
    } extra{*this};
};

} // namespace

TEST(Layout, EveryControlInsideItsFrame)
{
    Formconvert form;
    expect_every_control_inside_its_frame(form);
    EXPECT_EQ(form.SSTab1.TabCaption.size(), 12u);
    OneTabMore one_more;
    expect_every_control_inside_its_frame(one_more);
}

TEST(Layout, EveryPageUnderTheTabStrip)
{
    Formconvert form;
    EXPECT_EQ(form.SSTab1.rows(), 2);
    EXPECT_EQ(form.ClientHeight, 9315);
    expect_pages_under_the_strip(form);

    // A tab more takes the strip's next place; when it opens a row (as a
    // thirteenth does), every page moves under that row and the window grows
    // by it, each page's frame keeping its size.
    OneTabMore one_more;
    const int tabs = static_cast<int>(form.SSTab1.TabCaption.size());
    const int new_row = tabs % form.SSTab1.TabsPerRow == 0 ? 1 : 0;
    EXPECT_EQ(one_more.SSTab1.rows(), form.SSTab1.rows() + new_row);
    expect_pages_under_the_strip(one_more);
    EXPECT_EQ(one_more.extra.Frame_extra.tab(), tabs);
    EXPECT_EQ(one_more.longueurs.Frame11.Top.get(), form.longueurs.Frame11.Top + new_row * form.SSTab1.TabHeight);
    EXPECT_EQ(one_more.longueurs.Frame11.Height.get(), form.longueurs.Frame11.Height.get());
    EXPECT_EQ(one_more.ClientHeight, form.ClientHeight + new_row * form.SSTab1.TabHeight);
}

// A frame's heads stand for its caption's words: each head is found in the
// caption, after the one before it, so that the two never tell different things.
TEST(Layout, DeclaredHeadsFollowTheirCaption)
{
    Formconvert form;
    int frames = 0;
    for (const forms::Control* control : form.controls()) {
        if (control->kind() != forms::Kind::Frame)
            continue;
        const auto& frame = static_cast<const forms::Frame&>(*control);
        if (frame.Heads.get().empty())
            continue;
        ++frames;
        std::size_t from = 0;
        for (const std::string& head : frame.Heads.get()) {
            const std::size_t at = frame.Caption.get().find(head, from);
            ASSERT_NE(at, std::string::npos) << frame.name() << ": " << head;
            from = at + head.size();
        }
    }
    EXPECT_EQ(frames, 3); // the radius, the torque and the dilatation
}

// The time table's 32-bit column is its 64-bit column stored at 32 bits, row
// by row (the acceleration lists use it); its nanoseconds and the force
// table's dynes come from the power function, not from a literal.
TEST(Tables, ThirtyTwoBitColumnAndPowersOfTen)
{
    for (const TimeUnit& row : table_temps)
        EXPECT_EQ(row.secondes_32.value(), static_cast<float>(row.secondes.value())) << row.temps;
    EXPECT_EQ(table_temps[0].secondes.value(), rt::pow(10, -9).value());
    EXPECT_EQ(table_forces[0].newtons.value(), static_cast<float>(rt::pow(10, -5).value()));
}

// The rows that code chooses by name are the units their names say.
TEST(Tables, NamedRowsAreTheirUnits)
{
    EXPECT_EQ(table_temps[kSecondes].temps, "secondes");
    EXPECT_EQ(table_temps[kHeures].temps, "heures");
    EXPECT_EQ(table_forces[kNewtons].donne, "newtons");
    EXPECT_EQ(table_forces[kDecanewtons].resultat, "decanewtons");
}

} // namespace
