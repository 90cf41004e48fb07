// Times and speeds: a duration between the units of table_temps, and a
// speed in length units (table_longueurs) per time unit, with the knot notes.
#pragma once

#include "mesurane/window.h"

// Each control and field is a member built from form, so they all share the window that this
// object refers to.
class Temps {
public:
    // Places the controls and wires their handlers into form.
    explicit Temps(Window& form);

    Window& form;

    // ---- state ----
    Field<rt::Single> temps_don{form, "temps_don"};
    // The result and both duration coefficients are Double, while the given duration is a Single.
    Field<rt::Double> temps_result{form, "temps_result"}, coef_temps_don{form, "coef_temps_don"},
        coef_temps_result{form, "coef_temps_result"};
    // vit_base holds the given speed in metres per second, between the two speed conversions.
    Field<rt::Single> vit_don{form, "vit_don"}, vit_base{form, "vit_base"};
    Field<rt::Double> vit_result{form, "vit_result"};
    // The speed coefficients start the conversion only once nonzero; the length ones are Single
    // and the time ones are Double.
    Field<rt::Single> coef_long_vit_don{form, "coef_long_vit_don"},
        coef_long_vit_result{form, "coef_long_vit_result"};
    Field<rt::Double> coef_temps_vit_don{form, "coef_temps_vit_don"},
        coef_temps_vit_result{form, "coef_temps_vit_result"};

    // ---- the tab ----
    forms::Frame Frame28{form, "Frame28"};
    // The tab showing Frame28, where both converters are placed.
    Window::Tab tab{form, "Vitesses et temps", Frame28, "Vitesses et temps"};

    // ---- controls ----
    forms::Frame Frame27{form, "Frame27"};
    forms::TextBox Text_don_temp{form, "Text_don_temp"};
    forms::ComboBox Combo_don_temp{form, "Combo_don_temp"};
    forms::TextBox Text_result_temp{form, "Text_result_temp"};
    forms::ComboBox Combo_result_temp{form, "Combo_result_temp"};
    forms::Frame Frame30{form, "Frame30"};
    forms::TextBox Text_don_vit{form, "Text_don_vit"};
    forms::ComboBox Combo_long_don_vit{form, "Combo_long_don_vit"};
    forms::ComboBox Combo_temp_don_vit{form, "Combo_temp_don_vit"};
    forms::Label Label_noeud_don{form, "Label_noeud_don"};
    forms::TextBox Text_result_vit{form, "Text_result_vit"};
    forms::ComboBox Combo_long_result_vit{form, "Combo_long_result_vit"};
    forms::ComboBox Combo_temp_result_vit{form, "Combo_temp_result_vit"};
    forms::Label Label_noeud_result{form, "Label_noeud_result"};

    // ---- handlers ----
    void Combo_don_temp_Click();
    // Sets coef_temps_result, then converts if both duration units are set.
    void Combo_result_temp_Click();
    void Combo_long_don_vit_Click();
    void Combo_long_result_vit_Click();
    void Combo_temp_don_vit_Click();
    void Combo_temp_result_vit_Click();
    void Text_don_temp_Change();
    void Text_don_vit_Change();
    // Returns with nothing changed unless both duration coefficients are nonzero.
    void calctemp();
    // Updates the knot notes and the speed result, skipping any step that fails.
    void calcvit();

private:
    // The speed converter computes once all four of its coefficients are set.
    bool coefs_vit_set() const;
};
