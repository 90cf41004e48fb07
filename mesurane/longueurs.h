// Lengths, surfaces and volumes (two tabs: lengths and surfaces, volumes): three converters over
// table_longueurs and its squares and cubes, and the radius calculator.
#pragma once

#include "mesurane/window.h"

// Holds both pages built from table_longueurs; Formconvert lays the flows of Debits into Frame18,
// so the volume page is shared with them.
class Longueurs {
public:
    explicit Longueurs(Window& form);

    // The first member, because every Field and control below is built from it in declaration
    // order.
    Window& form;

    // ---- state ----
    Field<rt::Single> longueur_don{form, "longueur_don"}, longueur_result{form, "longueur_result"},
        coef_longueur_don{form, "coef_longueur_don"}, coef_longueur_result{form, "coef_longueur_result"};
    // Each converter keeps a typed value, its result and two factors; a zero factor means that
    // list has no unit yet, which the handlers test before any division.
    Field<rt::Single> surf_don{form, "surf_don"}, surf_result{form, "surf_result"},
        coef_surf_don{form, "coef_surf_don"}, coef_surf_result{form, "coef_surf_result"};
    Field<rt::Single> vol_don{form, "vol_don"}, vol_result{form, "vol_result"}, coef_vol_don{form, "coef_vol_don"},
        coef_vol_result{form, "coef_vol_result"};

    // ---- the first tab: lengths, surfaces, radius ----
    forms::Frame Frame11{form, "Frame11"};
    // Frame11 is declared just above so that it already exists when the tab takes it as its page.
    Window::Tab tab{form, "Longueurs et surfaces", Frame11, "Longueurs et surfaces"};
    forms::Frame Frame6{form, "Frame6"};
    forms::TextBox Textdon_longueur{form, "Textdon_longueur"};
    forms::ComboBox Combo_donné_longueur{form, "Combo_donné_longueur"};
    forms::TextBox Textresult_longueur{form, "Textresult_longueur"};
    forms::ComboBox Combo_resultat_longueur{form, "Combo_resultat_longueur"};
    forms::Frame Frame17{form, "Frame17"};
    forms::TextBox Text_don_surf{form, "Text_don_surf"};
    forms::ComboBox Combo_don_surf{form, "Combo_don_surf"};
    forms::TextBox Text_result_surf{form, "Text_result_surf"};
    forms::ComboBox Comboresult_surf{form, "Comboresult_surf"};
    // Holds the radius box and its four results, written by Text_don_ray_lon_Change; no Field
    // backs them.
    forms::Frame Frame5{form, "Frame5"};
    forms::TextBox Text_don_ray_lon{form, "Text_don_ray_lon"};
    forms::TextBox Text_result_peri{form, "Text_result_peri"};
    forms::TextBox Text_result_disq{form, "Text_result_disq"};
    forms::TextBox Text_surf_sph{form, "Text_surf_sph"};
    forms::TextBox Text_result_sph{form, "Text_result_sph"};

    // ---- the second tab: volumes (the flows follow, debits.h) ----
    forms::Frame Frame18{form, "Frame18"};
    // The second tab, on Frame18; Formconvert passes Frame18 to Debits, which places the flow
    // converter under Frame20.
    Window::Tab tab_volumes{form, "volumes et débits", Frame18, "Volumes et débits"};
    forms::Frame Frame20{form, "Frame20"};
    forms::TextBox Textdon_vol{form, "Textdon_vol"};
    forms::ComboBox Combo_don_cub{form, "Combo_don_cub"};
    forms::TextBox Text_result_vol{form, "Text_result_vol"};
    forms::ComboBox Combo_result_cub{form, "Combo_result_cub"};

    // ---- handlers ----
    void Combo_donné_longueur_Click();
    void Combo_resultat_longueur_Click();
    void Combo_don_surf_Click();
    void Comboresult_surf_Click();
    void Combo_don_cub_Click();
    void Combo_result_cub_Click();
    void Textdon_longueur_Change();
    void Text_don_surf_Change();
    void Textdon_vol_Change();
    void Text_don_ray_lon_Change();
    // Called by both list handlers and the input handler of the same kind, each only once both
    // factors are nonzero.
    void calclong();
    void calcsurf();
    void calcvol();
};
