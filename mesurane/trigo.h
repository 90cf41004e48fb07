// The right-triangle solver (on the angles' tab): the triangle N O M, right-angled at M,
// from two of its angle N O M, hypotenuse [O N], opposite side [N M] and
// adjacent side [O M], chosen by their "valeur pilotante" boxes.
#pragma once

#include "mesurane/window.h"

class Trigo {
public:
    // The triangle solver shares the page of the angles' tab.
    Trigo(Window& form, forms::Frame& page);

    Window& form;
    forms::Frame& page;

    // ---- state ----
    Field<rt::Single> angle_trigo{form, "angle_trigo"}, hyp{form, "hyp"}, opp{form, "opp"}, adj{form, "adj"};
    Field<std::int16_t> nb_pilotes{form, "nb_pilotes"};
    // Booleans (-1 true, 0 false): the box of the same name has the focus.
    Field<std::int16_t> focus_angl_trigo{form, "focus_angl_trigo"}, focus_hyp{form, "focus_hyp"},
        focus_opp{form, "focus_opp"}, focus_adj{form, "focus_adj"};

    // ---- controls ----
    forms::Frame Frame_pyth{form, "Frame_pyth"};
    forms::Frame Frame62{form, "Frame62"};
    forms::TextBox Text_angl_trigo{form, "Text_angl_trigo"};
    forms::CheckBox Check_ang{form, "Check_ang"};
    forms::Frame Frame63{form, "Frame63"};
    forms::TextBox Text_hyp{form, "Text_hyp"};
    forms::CheckBox Check_hyp{form, "Check_hyp"};
    forms::Frame Frame65{form, "Frame65"};
    forms::TextBox Text_opp{form, "Text_opp"};
    forms::CheckBox Check_opp{form, "Check_opp"};
    forms::Frame Frame64{form, "Frame64"};
    forms::TextBox Text_adj{form, "Text_adj"};
    forms::CheckBox Check_adj{form, "Check_adj"};
    forms::Label Labelmess{form, "Labelmess"};
    forms::Label Label12{form, "Label12"};
    forms::Label Label11{form, "Label11"};
    forms::Label Label10{form, "Label10"};
    forms::Line Line2{form, "Line2"};
    forms::Line Line3{form, "Line3"};
    forms::Line Line4{form, "Line4"};
    forms::Line Line5{form, "Line5"};
    forms::Line Line6{form, "Line6"};

    // ---- handlers ----
    void Check_ang_Click();
    void Check_hyp_Click();
    void Check_opp_Click();
    void Check_adj_Click();
    void Text_angl_trigo_GotFocus();
    void Text_hyp_GotFocus();
    void Text_opp_GotFocus();
    void Text_adj_GotFocus();
    void Text_angl_trigo_LostFocus();
    void Text_hyp_LostFocus();
    void Text_opp_LostFocus();
    void Text_adj_LostFocus();
    void Text_angl_trigo_Change();
    void Text_hyp_Change();
    void Text_opp_Change();
    void Text_adj_Change();
    void pilote_trigo();
    void calc_trig();
    void actu_trig();

private:
    // Checked entry of one of the four boxes, which only the focused box runs;
    // a side box leaves a lone "-" alone, so that a negative side can be typed.
    void saisie(forms::TextBox& box, rt::Single& field, std::string_view message, const Field<std::int16_t>& focus,
                bool cote);
    // A box driving (unlocked) or computed (locked, reset to "0"), as its check box says.
    void pilote(const forms::CheckBox& check, forms::TextBox& box);
    bool cote_et_hypotenuse(const rt::Single& cote, forms::TextBox& autre_box, rt::Single& autre,
                            std::string_view trop_long);
    // The solutions from two sides: arcsine, arccosine, arc tangent.
    void calc_opp_hyp();
    void calc_adj_hyp();
    void calc_adj_opp();
    void statut(std::string_view caption, forms::Colour colour);
};
