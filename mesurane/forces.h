// Forces and kinetic energy: a force between the units of
// table_forces, and the motion of a mass pushed by that force for a while.
#pragma once

#include "mesurane/window.h"

// Holds the controls and named state of the force tab; every member is bound to the same Window,
// and Formconvert builds it after Travail and before Moment, in the order of the tabs.
class Forces {
public:
    explicit Forces(Window& form);

    // Declared before every other member because each Field and control initializer below reads
    // it, and members are built in declaration order.
    Window& form;

    // ---- state ----
    Field<rt::Single> force_don{form, "force_don"}, force_result{form, "force_result"},
        coef_force_don{form, "coef_force_don"}, coef_force_result{form, "coef_force_result"};
    Field<rt::Single> masse_forc{form, "masse_forc"}, vit_ini_forc{form, "vit_ini_forc"},
        duree_forc{form, "duree_forc"};
    Field<rt::Single> accel_forc{form, "accel_forc"}, vit_fin_forc{form, "vit_fin_forc"},
        cine_ini_forc{form, "cine_ini_forc"}, cine_fin_forc{form, "cine_fin_forc"}, trav_forc{form, "trav_forc"};

    // ---- the tab ----
    forms::Frame Frame33{form, "Frame33"};
    // Takes Frame33 as its page, so Frame33 must stay declared above it and therefore be built
    // first.
    Window::Tab tab{form, "énergie cinétique/Force", Frame33, "Forces"};

    // ---- the force converter ----
    forms::Frame Frame35{form, "Frame35"};
    forms::ComboBox Combo_don_force{form, "Combo_don_force"};
    forms::TextBox Text_don_force{form, "Text_don_force"};
    forms::TextBox Text_result_force{form, "Text_result_force"};
    // Form_Load selects newtons in this list before Combo_don_force; by Form_Load's own comment,
    // the second selection of a pair is the one that runs the converter.
    forms::ComboBox Combo_result_force{form, "Combo_result_force"};

    // ---- the energy of a mass under that force ----
    forms::Frame Frame26{form, "Frame26"};
    forms::Label Label_newton_force{form, "Label_newton_force"};
    forms::Frame Frame34{form, "Frame34"};
    forms::TextBox Text_mass_forc{form, "Text_mass_forc"};
    forms::Frame Frame1{form, "Frame1"};
    forms::TextBox Text_vit_ini_forc{form, "Text_vit_ini_forc"};
    forms::Frame Frame21{form, "Frame21"};
    forms::TextBox Text_durée_force{form, "Text_durée_force"};
    forms::Frame Frame9{form, "Frame9"};
    forms::TextBox Text_accel_forc{form, "Text_accel_forc"};
    forms::Frame Frame2{form, "Frame2"};
    forms::TextBox Text_vit_fin_force{form, "Text_vit_fin_force"};
    forms::Frame Frame13{form, "Frame13"};
    forms::TextBox Text_ciné_ini_forc{form, "Text_ciné_ini_forc"};
    forms::Frame Frame16{form, "Frame16"};
    forms::TextBox Text_ciné_fin_force{form, "Text_ciné_fin_force"};
    forms::Frame Frame19{form, "Frame19"};
    forms::TextBox Text_trav_forc{form, "Text_trav_forc"};
    forms::Frame Frame24{form, "Frame24"};
    forms::TextBox Text_dist_parcourue_forc{form, "Text_dist_parcourue_forc"};

    // ---- handlers ----
    void Combo_don_force_Click();
    void Combo_result_force_Click();
    // Change handlers cover only the given force and the three typed inputs of the energy part;
    // Text_accel_forc and the boxes after it get none in this header.
    void Text_don_force_Change();
    void Text_mass_forc_Change();
    void Text_vit_ini_forc_Change();
    void Text_durée_force_Change();
    void calc_force();
    void calc_energie_cinetique();
};
