// A small form with a control of each kind, in the frame of the converter's
// window (its size, its strip of tabs with their captions, the tab it opens
// on, its pages and its status bar, each as the window itself has them),
// whose handlers log what runs. The window's tests and benchmark use it.
#pragma once

#include "forms/forms.h"
#include "mesurane/formconvert.h"

#include <memory>
#include <string>
#include <vector>

// Each control is a member built from the form and a name, so the declaration order is the order
// they are constructed. The constructor then places them and wires their handlers, most of which
// only append to log so that a test can read what ran and in what order.
struct SampleForm : forms::Form {
    std::vector<std::string> log; // handlers in the order they ran
    // Counts Timer1's firings, through the OnTimer handler set in the constructor.
    int ticks = 0;

    forms::Timer Timer1{*this, "Timer1", 1000};
    forms::StatusBar Status{*this, "Status"};
    forms::TabControl Tabs{*this, "Tabs"};
    // One frame per tab caption, indexed by tab number. Input and the other controls are placed
    // with a pointer to their page, and unique_ptr keeps each Frame at one address while the
    // vector grows, which a vector of Frame values would not.
    std::vector<std::unique_ptr<forms::Frame>> pages;
    forms::TextBox Input{*this, "Input"};
    forms::TextBox Result{*this, "Result"};
    forms::TextBox Other{*this, "Other"};
    forms::ComboBox Units{*this, "Units"};
    forms::CheckBox Check{*this, "Check"};
    forms::OptionButton OptA{*this, "OptA"};
    forms::OptionButton OptB{*this, "OptB"};
    forms::Label Note{*this, "Note"};
    forms::CommandButton Go{*this, "Go"};
    forms::Image Picture{*this, "Picture"};
    forms::Line Rule{*this, "Rule"};
    forms::TextBox Elsewhere{*this, "Elsewhere"}; // on tab 0

    // The converter's window, whose frame the sample takes.
    static const Formconvert& converter()
    {
        // Built on the first call and reused by every later SampleForm, so all samples copy the
        // same numbers from one converter window.
        static const Formconvert window;
        return window;
    }

    SampleForm() : forms::Form("Sample")
    {
        const Formconvert& like = converter();
        // Copies the model's Left, Top, Width and Height onto the control. Tab stays -1 unless a
        // tab is passed, as it is only for the pages.
        auto place_as = [](forms::Control& control, forms::Control* container, const forms::Control& model,
                           int tab = -1) {
            control.place(container, model.Left.get(), model.Top.get(), model.Width.get(), model.Height.get(),
                          tab);
        };
        Caption = "Formulaire d'essai";
        title = "Essai";
        icon = "mesurane.xpm";
        // The client size is taken from the converter, which is what the screenshot test checks as
        // 706 x 621.
        ClientWidth = like.ClientWidth;
        ClientHeight = like.ClientHeight;
        Timer1.OnTimer = [this] { ++ticks; };

        place_as(Status, nullptr, like.StatusBar1);
        Status.Font = like.StatusBar1.Font.get();
        using Style = forms::StatusBar::Style;
        // Five panels with fixed texts, including "essai" in the fifth, where the run test expects
        // the converter to show the user's name.
        Status.Panels = {{Style::Text, 200, "", ""},
                         {Style::Date, 2000, "24.01.2007", ""},
                         {Style::Text, 5000, "", ""},
                         {Style::Time, 2000, "12:12", ""},
                         {Style::Text, 1200, "essai", "user.xpm"}};

        place_as(Tabs, nullptr, like.SSTab1);
        Tabs.TabHeight = like.SSTab1.TabHeight;
        Tabs.TabsPerRow = like.SSTab1.TabsPerRow;
        // The converter's masses page is the one model for every page, so all pages share its
        // place, colour and font.
        const forms::Frame& like_page = like.masses.tab.frame();
        for (const std::string& caption : like.SSTab1.TabCaption) {
            // The index is read before the push, so the first caption gets tab 0 and the frame
            // "Page0", the second gets 1, and so on; pages[tab] is always that tab's frame.
            const int tab = static_cast<int>(Tabs.TabCaption.size());
            Tabs.TabCaption.push_back(caption);
            auto& frame = *pages.emplace_back(std::make_unique<forms::Frame>(*this, "Page" + std::to_string(tab)));
            place_as(frame, &Tabs, like_page, tab);
            frame.Caption = caption;
            frame.BackColor = like_page.BackColor.get();
            frame.Font = like_page.Font.get();
        }
        // Set only after every page exists, because the next step indexes pages by it. When the
        // converter opens on tab 3, the controls go on pages[3]; a tab at or past the caption
        // count would index past the vector.
        Tabs.Tab = like.SSTab1.Tab.get();

        forms::Frame& page = *pages[static_cast<std::size_t>(Tabs.Tab.get())];
        Input.place(&page, 240, 480, 2400, 405);
        Input.BackColor = 0xFFFF00;
        // The key arrives by reference. The log keeps the code as typed, for example
        // "Input.KeyPress 44" for a comma, and only then is it rewritten to '.' (46).
        Input.KeyPress = [this](std::int16_t& key) {
            log.push_back("Input.KeyPress " + std::to_string(key));
            if (key == ',')
                key = '.';
        };
        Input.Change = [this] { Input_Change(); };
        Input.GotFocus = [this] { log.push_back("Input.GotFocus"); };
        Input.LostFocus = [this] { log.push_back("Input.LostFocus"); };

        Result.place(&page, 2880, 480, 2400, 405);
        Result.BackColor = 0xFFC0C0;
        // Locked and starting at "0"; only Input_Change writes it.
        Result.Locked = true;
        Result.Text = "0";
        Result.Alignment = forms::Align::Center;
        Result.Change = [this] { log.push_back("Result.Change"); };
        Result.GotFocus = [this] { log.push_back("Result.GotFocus"); };

        Other.place(&page, 240, 1080, 2400, 405);
        Other.GotFocus = [this] { log.push_back("Other.GotFocus"); };
        Other.LostFocus = [this] { log.push_back("Other.LostFocus"); };

        Units.place(&page, 5520, 480, 2400, 405);
        Units.BackColor = 0xC0C0C0;
        Units.List = {"mètres", "pieds", "pouces"};
        Units.Click = [this] { log.push_back("Units.Click " + std::to_string(Units.ListIndex.get())); };
        Units.GotFocus = [this] { log.push_back("Units.GotFocus"); };

        Check.place(&page, 240, 1680, 2400, 375);
        Check.Caption = "coché";
        Check.Click = [this] { log.push_back("Check.Click " + std::to_string(Check.Value.get())); };
        Check.GotFocus = [this] { log.push_back("Check.GotFocus"); };

        OptA.place(&page, 2880, 1680, 1800, 375);
        OptA.Caption = "Terre";
        OptA.Value = true;
        OptB.place(&page, 4800, 1680, 1800, 375);
        OptB.Caption = "Lune";
        OptB.Click = [this] { log.push_back("OptB.Click"); };

        Note.place(&page, 240, 2280, 4800, 600);
        Note.Caption = "Une note <b>en clair</b> sur deux lignes s'il le faut";
        Note.BackColor = 0xE0E0E0;

        Go.place(&page, 5520, 2280, 2400, 495);
        Go.Caption = "Calculer";
        Go.Click = [this] { Note.Caption = "calculé"; };

        Picture.place(&page, 240, 3120, 600, 600);
        Picture.Picture = "user.xpm";

        // A line is drawn from its ends, not its box, so the box is zero and X1..Y2 give a rule at
        // height 3960 from 240 to 9000.
        Rule.place(&page, 0, 0, 0, 0);
        Rule.X1 = 240;
        Rule.Y1 = 3960;
        Rule.X2 = 9000;
        Rule.Y2 = 3960;
        Rule.BorderWidth = 2;

        // Same coordinates as Input, but on page 0, so it is not on the opening page unless the
        // converter opens on tab 0.
        Elsewhere.place(pages[0].get(), 240, 480, 2400, 405);
    }

    // Logs the text first. Empty text shows "valeur non valide", resets Input to "0" and returns
    // before Result is touched. Any other text is copied to Result as it stands, so "12" gives
    // Result "12".
    void Input_Change()
    {
        log.push_back("Input.Change " + Input.Text.get());
        if (Input.Text.get().empty()) {
            MsgBox("valeur non valide");
            Input.Text = "0";
            return;
        }
        Result.Text = Input.Text.get();
    }
};
