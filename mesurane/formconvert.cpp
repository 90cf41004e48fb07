// The start-up of the window: the locale's separators, the user name, and the
// first values and default unit of every tab, in their fixed order.
#include "mesurane/formconvert.h"

#include "system/system.h"

void Formconvert::Form_Load()
{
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

    std::string buffer(100, '\0');
    std::uint32_t size = 100;
    sys::GetUserNameA(buffer.data(), &size);
    nom_utilisateur = buffer.substr(0, buffer.find('\0'));
    StatusBar1.set_panel_text(5, nom_utilisateur);

    // Default units: the second list of each pair runs its converter once.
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
}
