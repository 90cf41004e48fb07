// mesurane-script: runs scenario files against Formconvert built headless.
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "mesurane/formconvert.h"
#include "forms/script.h"

namespace {

// Fields as text: integers in decimal, 32-bit values to 10 significant digits
// and 64-bit values to 17, with a point, so that the stored width shows.
std::string text(std::int16_t value) { return std::to_string(value); }
std::string text(const std::string& value) { return value; }
std::string text(rt::Single value)
{
    char out[32];
    std::snprintf(out, sizeof out, "%.10g", static_cast<double>(value.value()));
    return out;
}
std::string text(rt::Double value)
{
    char out[40];
    std::snprintf(out, sizeof out, "%.17g", value.value());
    return out;
}

template <auto Member>
std::string field_text(const Formconvert& form)
{
    return text(form.*Member);
}

const std::map<std::string, std::string (*)(const Formconvert&), std::less<>> fields{
    {"sep_decimal", field_text<&Formconvert::sep_decimal>},
    {"sep_autre", field_text<&Formconvert::sep_autre>},
    {"code_sep_autre", field_text<&Formconvert::code_sep_autre>},
    {"code_sep_decimal", field_text<&Formconvert::code_sep_decimal>},
    {"nom_utilisateur", field_text<&Formconvert::nom_utilisateur>},
    {"compteur_titre", field_text<&Formconvert::compteur_titre>},
    {"saisie_incomplete", field_text<&Formconvert::saisie_incomplete>},
    {"reponse", field_text<&Formconvert::reponse>},
    {"index_liste", field_text<&Formconvert::index_liste>},
    {"longueur_don", field_text<&Formconvert::longueur_don>},
    {"longueur_result", field_text<&Formconvert::longueur_result>},
    {"coef_longueur_don", field_text<&Formconvert::coef_longueur_don>},
    {"coef_longueur_result", field_text<&Formconvert::coef_longueur_result>},
    {"surf_don", field_text<&Formconvert::surf_don>},
    {"surf_result", field_text<&Formconvert::surf_result>},
    {"coef_surf_don", field_text<&Formconvert::coef_surf_don>},
    {"coef_surf_result", field_text<&Formconvert::coef_surf_result>},
    {"vol_don", field_text<&Formconvert::vol_don>},
    {"vol_result", field_text<&Formconvert::vol_result>},
    {"coef_vol_don", field_text<&Formconvert::coef_vol_don>},
    {"coef_vol_result", field_text<&Formconvert::coef_vol_result>},
    {"temps_don", field_text<&Formconvert::temps_don>},
    {"temps_result", field_text<&Formconvert::temps_result>},
    {"coef_temps_don", field_text<&Formconvert::coef_temps_don>},
    {"coef_temps_result", field_text<&Formconvert::coef_temps_result>},
    {"vit_don", field_text<&Formconvert::vit_don>},
    {"vit_base", field_text<&Formconvert::vit_base>},
    {"vit_result", field_text<&Formconvert::vit_result>},
    {"coef_long_vit_don", field_text<&Formconvert::coef_long_vit_don>},
    {"coef_long_vit_result", field_text<&Formconvert::coef_long_vit_result>},
    {"coef_temps_vit_don", field_text<&Formconvert::coef_temps_vit_don>},
    {"coef_temps_vit_result", field_text<&Formconvert::coef_temps_vit_result>},
};

} // namespace

int main(int argc, char** argv)
{
    forms::script::Program program{
        .make_form = [] { return std::make_unique<Formconvert>(); },
        .field = [](forms::Form& form, std::string_view name) -> std::optional<std::string> {
            auto found = fields.find(name);
            if (found == fields.end())
                return std::nullopt;
            return found->second(static_cast<Formconvert&>(form));
        },
    };
    return forms::script::main(argc, argv, program);
}
