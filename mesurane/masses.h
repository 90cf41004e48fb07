// Masses, weight and gravity: a mass between the units of
// table_masses, and the weight of the typed mass under the Earth's or the
// Moon's gravity or under an acceleration typed or picked from examples.
#pragma once

#include "mesurane/window.h"

class Masses {
public:
    explicit Masses(Window& form);

    Window& form;

    // Rows the lists take at start-up: kilograms, a car crash.
    static constexpr int kKilogrammes = 7;
    static constexpr int kChocAuto = 3;

    // ---- state ----
    Field<rt::Single> masse_don{form, "masse_don"}, masse_result{form, "masse_result"},
        coef_masse_don{form, "coef_masse_don"}, coef_masse_result{form, "coef_masse_result"};
    Field<rt::Single> accel_don{form, "accel_don"}, coef_long_accel{form, "coef_long_accel"},
        coef_vit_accel{form, "coef_vit_accel"}, coef_accel{form, "coef_accel"};
    Field<rt::Single> coef_poids_result{form, "coef_poids_result"}, poids_result{form, "poids_result"};

    // ---- the tab ----
    forms::Frame Frame38{form, "Frame38"};
    Window::Tab tab{form, "Masse et Accélérations", Frame38, "Masse et Accélérations"};

    // ---- the mass converter ----
    forms::Frame Frame42{form, "Frame42"};
    forms::TextBox Text_don_masse{form, "Text_don_masse"};
    forms::ComboBox combo_don_masse{form, "combo_don_masse"};
    forms::TextBox Text_result_masse{form, "Text_result_masse"};
    forms::ComboBox combo_result_masse{form, "combo_result_masse"};

    // ---- the weight ----
    forms::Frame Frame43{form, "Frame43"};
    forms::OptionButton Optionterre{form, "Optionterre"};
    forms::OptionButton Optionlune{form, "Optionlune"};
    forms::OptionButton Optionaccel{form, "Optionaccel"};
    forms::CommandButton Commandms2{form, "Commandms²"};
    forms::Frame Frame56{form, "Frame56"};
    forms::ComboBox Combolistaccel{form, "Combolistaccel"};
    forms::TextBox Text_don_accel_mass{form, "Text_don_accel_mass"};
    forms::ComboBox Combo_don_long_accel_mass{form, "Combo_don_long_accel_mass"};
    forms::ComboBox Combo_don_vit_accel{form, "Combo_don_vit_accel"};
    forms::ComboBox Combo_don_accel{form, "Combo_don_accel"};
    forms::Label Label_ms2{form, "Label_ms²"};
    forms::Frame Frame40{form, "Frame40"};
    forms::TextBox Text_result_poids{form, "Text_result_poids"};
    forms::ComboBox Combo_result_poids{form, "Combo_result_poids"};

    // ---- handlers ----
    void combo_don_masse_Click();
    void combo_result_masse_Click();
    void Combo_don_long_accel_mass_Click();
    void Combo_don_vit_accel_Click();
    void Combo_don_accel_Click();
    void Combo_result_poids_Click();
    void Combolistaccel_Click();
    void Combolistaccel_GotFocus();
    void Commandms2_Click();
    void Optionterre_Click();
    void Optionlune_Click();
    void Optionaccel_Click();
    void Text_don_masse_Change();
    void Text_don_accel_mass_Change();
    void Text_result_masse_Change();
    void calc_masse();
    void calc_poids();
    void gravite();
};
