// The viscous-friction equation (the lower half of the viscosities' tab): F = μ × S × v ÷ d in
// fixed SI units. One quantity is ticked as the sought value and computed
// from the four others; each non-zero viscosity is copied into the viscosity
// converter, in Pa s.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "mesurane/viscosite.h"
#include "mesurane/window.h"

class EquationVisc {
public:
    EquationVisc(Window& form, Viscosite& viscosite);

    Window& form;
    Viscosite& viscosite;

    // ---- state ----
    Field<rt::Single> force_visc{form, "force_visc"}, visc_form{form, "visc_form"}, surf_visc{form, "surf_visc"},
        vit_surf_visc{form, "vit_surf_visc"}, dist_surf_visc{form, "dist_surf_visc"};

    // ---- controls ----
    forms::Frame Frame81{form, "Frame81"};
    forms::Frame Frame87{form, "Frame87"};
    forms::CheckBox Check_dist_surf{form, "Check_dist_surf"};
    forms::TextBox Text_dist_surf_visc{form, "Text_dist_surf_visc"};
    forms::Frame Frame86{form, "Frame86"};
    forms::CheckBox Check_vit_surf{form, "Check_vit_surf"};
    forms::TextBox Text_vit_sur_visc{form, "Text_vit_sur_visc"};
    forms::Frame Frame85{form, "Frame85"};
    forms::CheckBox Check_surf{form, "Check_surf"};
    forms::TextBox Text_don_surf_visc{form, "Text_don_surf_visc"};
    forms::Frame Frame84{form, "Frame84"};
    forms::CheckBox Check_visc{form, "Check_visc"};
    forms::TextBox Text_don_visc_form{form, "Text_don_visc_form"};
    forms::Frame Frame83{form, "Frame83"};
    forms::CheckBox Check_frot{form, "Check_frot"};
    forms::TextBox Text_don_force_visc{form, "Text_don_force_visc"};
    forms::Line Line24{form, "Line24"};
    forms::Label Label19{form, "Label19"};
    forms::Label Label18{form, "Label18"};
    forms::Label Label17{form, "Label17"};

    // ---- handlers ----
    void Check_frot_Click();
    void Check_visc_Click();
    void Check_surf_Click();
    void Check_vit_surf_Click();
    void Check_dist_surf_Click();
    void Text_don_force_visc_Change();
    void Text_don_visc_form_Change();
    void Text_don_surf_visc_Change();
    void Text_vit_sur_visc_Change();
    void Text_dist_surf_visc_Change();
    void calc_visc();

private:
    // One quantity of the equation: its value, its check box and its box.
    struct Grandeur {
        Field<rt::Single>& valeur;
        forms::CheckBox& recherchee;
        forms::TextBox& box;
    };
    // The five quantities in the order of the equation's tests and writes.
    const std::array<Grandeur, 5> grandeurs{{
        {force_visc, Check_frot, Text_don_force_visc},
        {visc_form, Check_visc, Text_don_visc_form},
        {surf_visc, Check_surf, Text_don_surf_visc},
        {vit_surf_visc, Check_vit_surf, Text_vit_sur_visc},
        {dist_surf_visc, Check_dist_surf, Text_dist_surf_visc},
    }};

    // Every check box's Click: ticked, its quantity becomes the sought one.
    void valeur_recherchee(forms::CheckBox& check, forms::TextBox& box);
    // Every box's Change: checked entry; a value of 0 is kept and computes nothing.
    void entree(forms::TextBox& box, rt::Single& field, std::string_view message, std::function<void()> then);
};
