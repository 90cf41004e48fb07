// The start-up of the window: the locale's separators, the user name, and the
// first values and default unit of every tab, in their fixed order.
#include "mesurane/formconvert.h"

#include "mesurane/tables.h"
#include "system/system.h"

void Formconvert::Form_Load()
{
    // 1-2. The locale's separator and the one it does not use.
    sep_decimal = GetLocale(sys::LOCALE_SDECIMAL);
    if (GetLocale(sys::LOCALE_SDECIMAL) == ".") {
        sep_autre = ",";
        code_sep_autre = keys::kComma;
        code_sep_decimal = keys::kPoint;
    } else {
        sep_autre = ".";
        code_sep_autre = keys::kPoint;
        code_sep_decimal = keys::kComma;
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
    moment.Image1.Height = Moment::kPictureHeight;
    moment.Image1.Width = Moment::kPictureWidth;

    // 11. Default units: each selection runs its list's handler; the second
    // list of each pair runs its converter once.
    debits.Combo3.ListIndex = Debits::kMetresCubesHeure;
    debits.Combo2.ListIndex = Debits::kMetresCubesHeure;
    debits.Combogaz.ListIndex = Debits::kAir;
    debits.Comboliquide.ListIndex = Debits::kEau;
    longueurs.Combo_don_surf.ListIndex = kMetres;
    longueurs.Comboresult_surf.ListIndex = kMetres;
    longueurs.Combo_donné_longueur.ListIndex = kMetres;
    longueurs.Combo_resultat_longueur.ListIndex = kMetres;
    longueurs.Combo_don_cub.ListIndex = kMetres;
    longueurs.Combo_result_cub.ListIndex = kMetres;
    temps.Combo_don_temp.ListIndex = kSecondes;
    temps.Combo_result_temp.ListIndex = kSecondes;
    temps.Combo_long_don_vit.ListIndex = kKilometres;
    temps.Combo_temp_don_vit.ListIndex = kHeures;
    temps.Combo_long_result_vit.ListIndex = kKilometres;
    temps.Combo_temp_result_vit.ListIndex = kHeures;
    forces.Combo_result_force.ListIndex = kNewtons;
    forces.Combo_don_force.ListIndex = kNewtons;
    masses.combo_result_masse.ListIndex = Masses::kKilogrammes;
    masses.combo_don_masse.ListIndex = Masses::kKilogrammes;
    masses.Combo_don_long_accel_mass.ListIndex = kMetres;
    masses.Combo_don_vit_accel.ListIndex = kSecondes;
    masses.Combo_don_accel.ListIndex = kSecondes;
    masses.Combo_result_poids.ListIndex = kDecanewtons;

    pressions.combo_don_force_pression.ListIndex = kNewtons;
    pressions.combo_don_surface_pression.ListIndex = kMetres;

    // 12. The pressure tab opens on 1 Pa over 1 N, the surface computed.
    pressions.Check_surface_pression.Value = 0;
    pressions.Combo_don_pression.ListIndex = Pressions::kPascals;
    pressions.Text_result_pression.Text = "1";
    pressions.Text_don_force_pression.Text = "1";

    // 13. More default units.
    masses.Combolistaccel.ListIndex = Masses::kChocAuto;

    angles.Combo_angle_don.ListIndex = kDegres;
    angles.Combo_angle_result.ListIndex = kDegres;
    angles.Combo_don_vit_ang.ListIndex = kToursMinute;
    angles.Combo_result_vit_ang.ListIndex = kToursMinute;

    travail.Combo_result_trav.ListIndex = Travail::kJoules;
    travail.Combo_don_result.ListIndex = Travail::kJoules;

    puissance.Combo_don_puiss.ListIndex = Puissance::kWatts;
    puissance.Combo_result_puiss.ListIndex = Puissance::kWatts;

    viscosite.Combo_don_visc.ListIndex = Viscosite::kPascalsSeconde;
    viscosite.Combo_result_visc.ListIndex = Viscosite::kPascalsSeconde;
    viscosite.Combo_ex_visc.ListIndex = Viscosite::kEau20;

    temperature.Combo_result_temper.ListIndex = Temperature::kCelcius;
    temperature.Combo_don_temper.ListIndex = Temperature::kCelcius;
    temperature.Combo_mat_dilat.ListIndex = Temperature::kAcier;

    // 14. The flow lists once more.
    debits.Combo2_Click();
    debits.Combo3_Click();

    // 15. The Earth's gravity, the option chosen at design.
    masses.Optionterre_Click();

    // 16. The viscosity is the equation's sought value.
    equation_visc.Check_visc.Value = 1;
    equation_visc.Check_visc_Click();
}
