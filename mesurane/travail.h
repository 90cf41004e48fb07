// Work and energy: the work of a force applied at an angle along a
// displacement, written into the energy converter over table_energies.
#pragma once

#include "mesurane/window.h"

// The calculator's work is the force's component along the displacement times its length. It is
// written as the given energy of the converter, which then carries it into the result unit.
class Travail {
public:
    // Places the controls, draws the sketch, fills both energy lists and wires the handlers.
    explicit Travail(Window& form);

    // Every member below is built against this window.
    Window& form;

    // The row the energy lists take at start-up.
    static constexpr int kJoules = 0;

    // ---- state ----
    Field<rt::Single> force_trav{form, "force_trav"}, angle_trav{form, "angle_trav"}, long_trav{form, "long_trav"};
    // trav_don is the given energy in the unit of coef_trav_don; each coefficient is the joules
    // per unit of its row in the energy table. calc_trav computes trav_don × coef_trav_don /
    // coef_trav_result.
    Field<rt::Double> trav_don{form, "trav_don"}, coef_trav_don{form, "coef_trav_don"},
        trav_result{form, "trav_result"}, coef_trav_result{form, "coef_trav_result"};

    // ---- the tab ----
    forms::Frame Frame46{form, "Frame46"};
    // The tab showing Frame46, which holds the converter and the calculator.
    Window::Tab tab{form, "Travail énergie", Frame46, "Travail  énergie"};

    // ---- the energy converter ----
    forms::Frame Frame53{form, "Frame53"};
    // This box is both an input and the target calc_comp writes to. Entering it sets the three
    // calculator boxes back to "0".
    forms::TextBox Text_result_don{form, "Text_result_don"};
    forms::ComboBox Combo_don_result{form, "Combo_don_result"};
    forms::TextBox Text_result_trav{form, "Text_result_trav"};
    forms::ComboBox Combo_result_trav{form, "Combo_result_trav"};

    // ---- the work calculator ----
    forms::Frame Frame54{form, "Frame54"};
    forms::Frame Frame55{form, "Frame55"};
    forms::TextBox Text_force_trav{form, "Text_force_trav"};
    forms::Frame Frame69{form, "Frame69"};
    forms::TextBox Text_angl_trav{form, "Text_angl_trav"};
    forms::Frame Frame68{form, "Frame68"};
    forms::TextBox Text_long_trav{form, "Text_long_trav"};
    // Holds the sketch and, below it, each parameter's caption and value.
    forms::Frame Frame67{form, "Frame67"};
    forms::Label Label15{form, "Label15"};
    // Takes the force text each time the force box changes, before the range rule runs.
    forms::Label Label_force_trav{form, "Label_force_trav"};
    forms::Label Label16{form, "Label16"};
    forms::Label Label_angl_trav{form, "Label_angl_trav"};
    forms::Label Label14{form, "Label14"};
    // calc_comp writes the rounded component here and reads it back as the value to compute with.
    forms::Label Label_comp_trav{form, "Label_comp_trav"};
    forms::Label Label13{form, "Label13"};
    forms::Label Label_dist_trav{form, "Label_dist_trav"};
    // The sketch of the parameters: the displacement, the inclined force and its component.
    forms::Line Line_deplacement{form, "Line_deplacement"};
    forms::Line Line_deplacement_pointe1{form, "Line_deplacement_pointe1"};
    forms::Line Line_deplacement_pointe2{form, "Line_deplacement_pointe2"};
    forms::Line Line_force{form, "Line_force"};
    forms::Line Line_force_pointe1{form, "Line_force_pointe1"};
    forms::Line Line_force_pointe2{form, "Line_force_pointe2"};
    forms::Line Line_composante{form, "Line_composante"};
    forms::Line Line_composante_pointe1{form, "Line_composante_pointe1"};
    forms::Line Line_composante_pointe2{form, "Line_composante_pointe2"};
    forms::Line Line_projection{form, "Line_projection"};
    forms::Line Line_angle1{form, "Line_angle1"};
    forms::Line Line_angle2{form, "Line_angle2"};

    // ---- handlers ----
    void Combo_don_result_Click();
    void Combo_result_trav_Click();
    void Text_force_trav_Change();
    void Text_angl_trav_Change();
    void Text_long_trav_Change();
    void Text_result_don_Change();
    void Text_result_don_GotFocus();
    // Computes the component as force × cos(angle), shows it to 8 decimals, then reads that
    // caption back. It divides the component × length by coef_trav_don, then calls calc_trav.
    void calc_comp();
    // Converts trav_don into the result unit, rounded to 10 decimals.
    void calc_trav();
};
