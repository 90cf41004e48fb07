// Angles and angular speeds: an angle between the units of
// table_angles, and an angular speed between the units of table_vit_ang, two
// of which are rim speeds through a diameter in metres.
#pragma once

#include "mesurane/window.h"

class Angles {
public:
    explicit Angles(Window& form);

    Window& form;

    // ---- state ----
    Field<rt::Single> angle_don{form, "angle_don"};
    Field<rt::Double> coef_angle_don{form, "coef_angle_don"}, coef_angle_result{form, "coef_angle_result"},
        angle_result{form, "angle_result"};
    Field<rt::Single> vit_ang_don{form, "vit_ang_don"};
    Field<rt::Double> coef_vit_ang_don{form, "coef_vit_ang_don"}, coef_vit_ang_result{form, "coef_vit_ang_result"},
        vit_ang_result{form, "vit_ang_result"};
    Field<rt::Single> diam_vit_ang{form, "diam_vit_ang"};

    // ---- the tab ----
    forms::Frame Frame57{form, "Frame57"};
    Window::Tab tab{form, "Angles et vit. angulaires", Frame57, "Angles et vitesse Angulaire"};

    // ---- controls ----
    forms::Frame Frame61{form, "Frame61"};
    forms::ComboBox Combo_angle_don{form, "Combo_angle_don"};
    forms::TextBox Text_angle_don{form, "Text_angle_don"};
    forms::ComboBox Combo_angle_result{form, "Combo_angle_result"};
    forms::TextBox Text_angl_result{form, "Text_angl_result"};
    forms::Frame Frame59{form, "Frame59"};
    forms::ComboBox Combo_don_vit_ang{form, "Combo_don_vit_ang"};
    forms::TextBox Text_vit_ang_result{form, "Text_vit_ang_result"};
    forms::TextBox Text_vit_ang_don{form, "Text_vit_ang_don"};
    forms::ComboBox Combo_result_vit_ang{form, "Combo_result_vit_ang"};
    forms::Frame Frame66{form, "Frame66"};
    forms::TextBox Text_vit_ang_diam{form, "Text_vit_ang_diam"};

    // ---- handlers ----
    void Combo_angle_don_Click();
    void Combo_angle_result_Click();
    void Combo_don_vit_ang_Click();
    void Combo_result_vit_ang_Click();
    void Text_angle_don_Change();
    void Text_vit_ang_don_Change();
    void Text_vit_ang_diam_Change();
    void calc_angle();
    void calc_vit_angle();

private:
    // The steps both angular-speed lists share, for the list and its coefficient.
    void choix_vit_ang(const forms::ComboBox& list, rt::Double& coefficient);
    // A rim speed was chosen while the diameter box reads 0.
    void diametre_manquant();
};
