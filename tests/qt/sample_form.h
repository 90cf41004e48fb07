// A small form with a control of each kind, laid out like the converter's
// window (twelve tabs in two rows, a status bar of five panels), whose
// handlers log what runs. The window's tests and benchmark use it.
#pragma once

#include "forms/forms.h"

#include <memory>
#include <string>
#include <vector>

struct SampleForm : forms::Form {
    std::vector<std::string> log; // handlers in the order they ran
    int ticks = 0;

    forms::Timer Timer1{*this, "Timer1", 1000};
    forms::StatusBar Status{*this, "Status"};
    forms::TabControl Tabs{*this, "Tabs"};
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

    static constexpr const char* kCaptions[12] = {"Longueurs et surfaces",
                                                  "volumes et débits",
                                                  "Vitesses et temps",
                                                  "Masse et Accélérations",
                                                  "Travail énergie",
                                                  "énergie cinétique/Force",
                                                  "Moment de force",
                                                  "Puissance et Couple",
                                                  "Pressions",
                                                  "Viscosité",
                                                  "Angles et vit. angulaires",
                                                  "Température et Dilatation"};

    SampleForm() : forms::Form("Sample")
    {
        Caption = "Formulaire d'essai";
        title = "Essai";
        icon = "mesurane.xpm";
        ClientWidth = 10590;
        ClientHeight = 9315;
        Timer1.OnTimer = [this] { ++ticks; };

        Status.place(nullptr, 0, 9315 - 420, 10590, 420);
        Status.Font = forms::Font{.name = "Book Antiqua", .size = 14.25};
        using Style = forms::StatusBar::Style;
        Status.Panels = {{Style::Text, 200, "", ""},
                         {Style::Date, 2000, "24.01.2007", ""},
                         {Style::Text, 5000, "", ""},
                         {Style::Time, 2000, "12:12", ""},
                         {Style::Text, 1200, "essai", "user.xpm"}};

        Tabs.place(nullptr, 0, 0, 10590, 9315 - 420);
        Tabs.TabHeight = 882;
        for (int i = 0; i < 12; ++i) {
            Tabs.TabCaption.emplace_back(kCaptions[i]);
            auto& frame = *pages.emplace_back(std::make_unique<forms::Frame>(*this, "Page" + std::to_string(i)));
            frame.place(&Tabs, 120, 2 * 882 + 120, 10590 - 240, 9315 - 420 - 2 * 882 - 240, i);
            frame.Caption = kCaptions[i];
            frame.BackColor = 0xC0C0C0;
            frame.Font = forms::Font{.bold = true};
        }
        Tabs.Tab = 3;

        forms::Frame& page = *pages[3];
        Input.place(&page, 240, 480, 2400, 405);
        Input.BackColor = 0xFFFF00;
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

        Rule.place(&page, 0, 0, 0, 0);
        Rule.X1 = 240;
        Rule.Y1 = 3960;
        Rule.X2 = 9000;
        Rule.Y2 = 3960;
        Rule.BorderWidth = 2;

        Elsewhere.place(pages[0].get(), 240, 480, 2400, 405);
    }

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
