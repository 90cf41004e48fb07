// Power and torque: the power converter over table_puissances, the
// power of a work done in a duration, written into the converter, and the
// relation between torque, rotation speed and power.
#pragma once

#include "mesurane/window.h"

class Puissance {
public:
    explicit Puissance(Window& form);

    Window& form;

    // The row the power lists take at start-up.
    static constexpr int kWatts = 0;

    // ---- state ----
    Field<rt::Single> puiss_don{form, "puiss_don"};
    Field<rt::Double> coef_puiss_don{form, "coef_puiss_don"};
    Field<rt::Single> puiss_result{form, "puiss_result"};
    Field<rt::Double> coef_puiss_result{form, "coef_puiss_result"};
    Field<rt::Single> trav_puiss{form, "trav_puiss"}, duree_puiss{form, "duree_puiss"};
    Field<rt::Single> couple{form, "couple"}, vit_couple{form, "vit_couple"}, puiss_couple{form, "puiss_couple"};
    // Booleans (-1 true, 0 false): the box of the torque relation that has the focus.
    Field<std::int16_t> focus_couple{form, "focus_couple"}, focus_vit_couple{form, "focus_vit_couple"},
        focus_puiss_couple{form, "focus_puiss_couple"};

    // ---- the tab ----
    forms::Frame Frame71{form, "Frame71"};
    Window::Tab tab{form, "Puissance et Couple", Frame71, "puissance et couple"};

    // ---- the power converter ----
    forms::Frame Frame79{form, "Frame79"};
    forms::TextBox Text_don_puiss{form, "Text_don_puiss"};
    forms::ComboBox Combo_don_puiss{form, "Combo_don_puiss"};
    forms::TextBox Text_result_puiss{form, "Text_result_puiss"};
    forms::ComboBox Combo_result_puiss{form, "Combo_result_puiss"};

    // ---- the power evaluator ----
    forms::Frame Frame72{form, "Frame72"};
    forms::Frame Frame73{form, "Frame73"};
    forms::TextBox Text_don_dur_puiss{form, "Text_don_dur_puiss"};
    forms::Frame Frame76{form, "Frame76"};
    forms::TextBox Text_don_trav_puiss{form, "Text_don_trav_puiss"};

    // ---- the torque relation ----
    forms::Frame Frame14{form, "Frame14"};
    forms::Frame Frame12{form, "Frame12"};
    forms::TextBox Text_couple{form, "Text_couple"};
    forms::TextBox Text_vit_couple{form, "Text_vit_couple"};
    forms::TextBox Text_puiss_couple{form, "Text_puiss_couple"};
    forms::CheckBox Check_puiss_pilote{form, "Check_puiss_pilote"};

    // ---- handlers ----
    void Combo_don_puiss_Click();
    void Combo_result_puiss_Click();
    void Text_don_puiss_Change();
    void Text_don_trav_puiss_Change();
    void Text_don_dur_puiss_Change();
    void Text_couple_Change();
    void Text_vit_couple_Change();
    void Text_puiss_couple_Change();
    void Text_don_puiss_GotFocus();
    void Text_couple_GotFocus();
    void Text_couple_LostFocus();
    void Text_vit_couple_GotFocus();
    void Text_vit_couple_LostFocus();
    void Text_puiss_couple_GotFocus();
    void Text_puiss_couple_LostFocus();
    void calc_puissance();
    void convert_puissance();
    void calc_couple();
};
