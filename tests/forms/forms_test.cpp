// The toolkit refuses what a form names and does not have: a tab its tab
// control lacks, a status-bar panel past the bar's last.
#include "forms/forms.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TwoTabs : forms::Form {
    TwoTabs() : forms::Form("TwoTabs")
    {
        Tabs.TabCaption = {"one", "two"};
        Bar.Panels.resize(2);
    }
    forms::TabControl Tabs{*this, "Tabs"};
    forms::Frame Page{*this, "Page"};
    forms::StatusBar Bar{*this, "Bar"};
};

TEST(FormsToolkit, ControlsGoOnTabsTheTabControlHas)
{
    TwoTabs form;
    form.Page.place(&form.Tabs, 0, 0, 10, 10, 1);
    EXPECT_EQ(form.Page.tab(), 1);
    for (int tab : {2, -1})
        EXPECT_THROW(form.Page.place(&form.Tabs, 0, 0, 10, 10, tab), std::out_of_range) << tab;
    EXPECT_THROW(form.Page.place(nullptr, 0, 0, 10, 10, 0), std::out_of_range);
    EXPECT_EQ(form.Page.container(), &form.Tabs); // a refused placement changes nothing
    EXPECT_EQ(form.Page.tab(), 1);
}

TEST(FormsToolkit, PanelsPastTheBarsLastAreRefused)
{
    TwoTabs form;
    form.Bar.set_panel_text(2, "marie");
    EXPECT_EQ(form.Bar.Panels[1].text, "marie");
    for (int panel : {0, 3})
        EXPECT_THROW(form.Bar.set_panel_text(panel, "x"), std::out_of_range) << panel;
}

} // namespace
