// Moment of a force: lever arm × force × sine of the angle between
// them, in newton-metres, typed into boxes laid over the picture of a lever.
#pragma once

#include "mesurane/window.h"

class Moment {
public:
    explicit Moment(Window& form);

    Window& form;

    // The picture of the lever shows its upper left 531 x 321 pixels, at
    // design and again at start-up.
    static constexpr int kPictureWidth = 7965;
    static constexpr int kPictureHeight = 4815;

    // ---- state ----
    Field<rt::Single> angle_mom{form, "angle_mom"}, bras_lev_mom{form, "bras_lev_mom"},
        force_mom{form, "force_mom"};

    // ---- the tab ----
    forms::Frame Frame10{form, "Frame10"};
    Window::Tab tab{form, "Moment de force", Frame10, "Moment de force"};

    // ---- controls ----
    forms::Image Image1{form, "Image1"};
    forms::TextBox Text_angle_mom{form, "Text_angle_mom"};
    forms::TextBox Text_bras_lev_mom{form, "Text_bras_lev_mom"};
    forms::TextBox Text_force_mom{form, "Text_force_mom"};
    forms::TextBox Text_result_mom{form, "Text_result_mom"};

    // ---- handlers ----
    void Text_angle_mom_Change();
    void Text_bras_lev_mom_Change();
    void Text_force_mom_Change();
    void calc_mom();

private:
    // The failure path's reset: the box, then the moment, back to "0".
    std::function<void()> reset(forms::TextBox& box);
};
