// Temperature and dilatation: temperatures between the Celsius,
// Kelvin and Fahrenheit scales through degrees Celsius, and the linear
// dilatation of a length of one of the materials of table_dilat.
#pragma once

#include "mesurane/window.h"

class Temperature {
public:
    explicit Temperature(Window& form);

    Window& form;

    // Rows the lists take at start-up: degrees Celsius, steel.
    static constexpr int kCelcius = 0;
    static constexpr int kAcier = 1;

    // ---- state ----
    Field<rt::Single> temper_don{form, "temper_don"}, temper_celsius{form, "temper_celsius"},
        temper_result{form, "temper_result"};
    Field<rt::Single> temp_dilat{form, "temp_dilat"}, long_dilat{form, "long_dilat"},
        coef_dilat{form, "coef_dilat"}, dilat_result{form, "dilat_result"};

    // ---- the tab ----
    forms::Frame Frame88{form, "Frame88"};
    Window::Tab tab{form, "Température et Dilatation", Frame88, "Température"};

    // ---- controls ----
    forms::Frame Frame92{form, "Frame92"};
    forms::TextBox Text_don_temper{form, "Text_don_temper"};
    forms::ComboBox Combo_don_temper{form, "Combo_don_temper"};
    forms::TextBox Text_result_temper{form, "Text_result_temper"};
    forms::ComboBox Combo_result_temper{form, "Combo_result_temper"};
    forms::Frame Frame31{form, "Frame31"};
    forms::Frame Frame90{form, "Frame90"};
    forms::TextBox Text_don_temp_dilat{form, "Text_don_temp_dilat"};
    forms::TextBox Text_don_long_dilat{form, "Text_don_long_dilat"};
    forms::ComboBox Combo_mat_dilat{form, "Combo_mat_dilat"};
    forms::Frame Frame29{form, "Frame29"};
    forms::TextBox Text_result_dilat{form, "Text_result_dilat"};
    forms::Label Label_mm_temp{form, "Label_mm_temp"};

    // ---- handlers ----
    void Combo_don_temper_Click();
    void Combo_result_temper_Click();
    void Combo_mat_dilat_Click();
    void Text_don_temper_Change();
    void Text_don_temp_dilat_Change();
    void Text_don_long_dilat_Change();
    void calc_dilat();
};
