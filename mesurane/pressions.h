// Pressure, force and surface: pressure = force / surface. Two of the
// three values drive (their check box is ticked) and the third is computed;
// a unit change re-expresses its value so that the quantity stays the same.
#pragma once

#include "mesurane/window.h"

class Pressions {
public:
    explicit Pressions(Window& form);

    Window& form;

    // The row the pressure list takes at start-up.
    static constexpr int kPascals = 0;

    // ---- state ----
    Field<rt::Single> press_don{form, "press_don"}, coef_press{form, "coef_press"}, press_conv{form, "press_conv"},
        press_base{form, "press_base"};
    Field<rt::Single> force_press{form, "force_press"}, coef_force_press{form, "coef_force_press"},
        force_base{form, "force_base"};
    Field<rt::Single> surf_press{form, "surf_press"}, coef_surf_press{form, "coef_surf_press"},
        surf_base{form, "surf_base"};

    // ---- the tab ----
    forms::Frame Frame47{form, "Frame47"};
    Window::Tab tab{form, "Pressions", Frame47, "Pressions"};

    // ---- controls ----
    forms::Frame Frame48{form, "Frame48"};
    forms::Frame Frame52{form, "Frame52"};
    forms::CheckBox Check_pression{form, "Check_pression"};
    forms::ComboBox Combo_don_pression{form, "Combo_don_pression"};
    forms::TextBox Text_result_pression{form, "Text_result_pression"};
    forms::Label Label9{form, "Label9"};
    forms::Frame Frame49{form, "Frame49"};
    forms::ComboBox combo_don_force_pression{form, "combo_don_force_pression"};
    forms::TextBox Text_don_force_pression{form, "Text_don_force_pression"};
    forms::CheckBox Check_force_pression{form, "Check_force_pression"};
    forms::Line Line1{form, "Line1"};
    forms::Frame Frame50{form, "Frame50"};
    forms::TextBox Text_don_surface_pression{form, "Text_don_surface_pression"};
    forms::ComboBox combo_don_surface_pression{form, "combo_don_surface_pression"};
    forms::CheckBox Check_surface_pression{form, "Check_surface_pression"};

    // ---- handlers ----
    void Check_pression_Click();
    void Check_force_pression_Click();
    void Check_surface_pression_Click();
    void Combo_don_pression_Click();
    void combo_don_force_pression_Click();
    void combo_don_surface_pression_Click();
    void combo_don_force_pression_GotFocus();
    void combo_don_surface_pression_GotFocus();
    void Text_result_pression_Change();
    void Text_don_force_pression_Change();
    void Text_don_surface_pression_Change();
    void Text_result_pression_GotFocus();
    void Text_don_force_pression_GotFocus();
    void Text_don_surface_pression_GotFocus();
    void calc_press();

private:
    // The two-of-three rule, run by the click of `coche`: when all three are
    // ticked, `a_decocher` is unticked; when `coche` is unticked along with
    // another, the two others are ticked.
    void deux_sur_trois(forms::CheckBox& coche, forms::CheckBox& a_decocher);
    // A box's change: its value parsed into `field`; any value but 0 computes.
    void entree(forms::TextBox& box, rt::Single& field, std::string_view message);
};
