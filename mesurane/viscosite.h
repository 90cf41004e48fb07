// Viscosities (the upper half of their tab): a viscosity between two dynamic units and
// two kinematic ones, the latter through the fluid's density, and a list of
// example fluids that fills in their viscosity in Pa s.
#pragma once

#include "mesurane/window.h"

class Viscosite {
public:
    explicit Viscosite(Window& form);

    Window& form;

    // Rows the lists take at start-up: the SI dynamic unit, water at 20 degrees.
    static constexpr int kPascalsSeconde = 0;
    static constexpr int kEau20 = 1;

    // ---- state ----
    Field<rt::Single> visc_don{form, "visc_don"}, coef_visc_don{form, "coef_visc_don"},
        coef_visc_result{form, "coef_visc_result"}, masse_visc{form, "masse_visc"},
        visc_result{form, "visc_result"};

    // ---- the tab ----
    forms::Frame Frame74{form, "Frame74"};
    Window::Tab tab{form, "Viscosité", Frame74, "Viscosité"};

    // ---- controls ----
    forms::Frame Frame77{form, "Frame77"};
    forms::ComboBox Combo_ex_visc{form, "Combo_ex_visc"};
    forms::Frame Frame82{form, "Frame82"};
    forms::TextBox Text_result_visc{form, "Text_result_visc"};
    forms::ComboBox Combo_result_visc{form, "Combo_result_visc"};
    forms::Frame Frame75{form, "Frame75"};
    forms::TextBox Text_mass_visc{form, "Text_mass_visc"};
    forms::ComboBox Combo_don_visc{form, "Combo_don_visc"};
    forms::TextBox Text_don_visc{form, "Text_don_visc"};

    // ---- handlers ----
    void Combo_don_visc_Click();
    void Combo_result_visc_Click();
    void Combo_ex_visc_Click();
    void Text_don_visc_Change();
    void Text_mass_visc_Change();
    void calc_convert_visc();

private:
    // Both viscosity lists: the unit's coefficient, then the conversion.
    void select_visc(const forms::ComboBox& list, rt::Single& coefficient);
    // A kinematic unit chosen while the density is 0.
    void masse_volumique_manquante();
};
