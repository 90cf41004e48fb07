// The start-up of the window: the locale's separators, the user name, and the
// first values and default unit of every tab, in their fixed order.
#include "mesurane/formconvert.h"

#include "system/system.h"

void Formconvert::Form_Load()
{
    // 1-2. The locale's separator and the one it does not use.
    sep_decimal = GetLocale(sys::LOCALE_SDECIMAL);
    if (GetLocale(sys::LOCALE_SDECIMAL) == ".") {
        sep_autre = ",";
        code_sep_autre = 44;
        code_sep_decimal = 46;
    } else {
        sep_autre = ".";
        code_sep_autre = 46;
        code_sep_decimal = 44;
    }

    // 3-4. The user name, in panel 5.
    std::string buffer(100, '\0');
    std::uint32_t size = 100;
    sys::GetUserNameA(buffer.data(), &size);
    nom_utilisateur = buffer.substr(0, buffer.find('\0'));
    StatusBar1.set_panel_text(5, nom_utilisateur);

    // 5. Flows: no density yet.
    debits.densite = 0;

    // 6. The diameter of the angular speeds (already "0": nothing is raised).
    angles.Text_vit_ang_diam.Text = "0";

    // 7. Flows: both units volume flows.
    debits.debit_don_volume = -1;
    debits.debit_result_volume = -1;

    // 8. The triangle solver's driving values and first solution.
    trigo.pilote_trigo();

    // 9. Flows: no typed flow.
    debits.debit_saisi = 0;

    // 10. The lever's picture.
    moment.Image1.Height = 4815;
    moment.Image1.Width = 7965;

    // 11. Default units: each selection runs its list's handler; the second
    // list of each pair runs its converter once.
    debits.Combo3.ListIndex = 8;
    debits.Combo2.ListIndex = 8;
    debits.Combogaz.ListIndex = 4;
    debits.Comboliquide.ListIndex = 5;
    longueurs.Combo_don_surf.ListIndex = 8;
    longueurs.Comboresult_surf.ListIndex = 8;
    longueurs.Combo_donné_longueur.ListIndex = 8;
    longueurs.Combo_resultat_longueur.ListIndex = 8;
    longueurs.Combo_don_cub.ListIndex = 8;
    longueurs.Combo_result_cub.ListIndex = 8;
    temps.Combo_don_temp.ListIndex = 1;
    temps.Combo_result_temp.ListIndex = 1;
    temps.Combo_long_don_vit.ListIndex = 11;
    temps.Combo_temp_don_vit.ListIndex = 3;
    temps.Combo_long_result_vit.ListIndex = 11;
    temps.Combo_temp_result_vit.ListIndex = 3;
    forces.Combo_result_force.ListIndex = 1;
    forces.Combo_don_force.ListIndex = 1;
    masses.combo_result_masse.ListIndex = 7;
    masses.combo_don_masse.ListIndex = 7;
    masses.Combo_don_long_accel_mass.ListIndex = 8;
    masses.Combo_don_vit_accel.ListIndex = 1;
    masses.Combo_don_accel.ListIndex = 1;
    masses.Combo_result_poids.ListIndex = 2;

    pressions.combo_don_force_pression.ListIndex = 1;
    pressions.combo_don_surface_pression.ListIndex = 8;

    // 12. The pressure tab opens on 1 Pa over 1 N, the surface computed.
    pressions.Check_surface_pression.Value = 0;
    pressions.Combo_don_pression.ListIndex = 0;
    pressions.Text_result_pression.Text = "1";
    pressions.Text_don_force_pression.Text = "1";

    // 13. More default units.
    masses.Combolistaccel.ListIndex = 3;

    angles.Combo_angle_don.ListIndex = 0;
    angles.Combo_angle_result.ListIndex = 0;
    angles.Combo_don_vit_ang.ListIndex = 1;
    angles.Combo_result_vit_ang.ListIndex = 1;

    travail.Combo_result_trav.ListIndex = 0;
    travail.Combo_don_result.ListIndex = 0;

    puissance.Combo_don_puiss.ListIndex = 0;
    puissance.Combo_result_puiss.ListIndex = 0;

    // (viscosity) Combo_don_visc 0, Combo_result_visc 0, Combo_ex_visc 1

    temperature.Combo_result_temper.ListIndex = 0;
    temperature.Combo_don_temper.ListIndex = 0;
    temperature.Combo_mat_dilat.ListIndex = 1;

    // 14. The flow lists once more.
    debits.Combo2_Click();
    debits.Combo3_Click();

    // 15. The Earth's gravity, the option chosen at design.
    masses.Optionterre_Click();

    // 16. (viscosity) Check_visc := 1, then Check_visc_Click again
}
