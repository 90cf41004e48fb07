// Numeric entry shared by every tab: the key filters of the input boxes,
// checked entry of a box's text, and the message boxes.
#include <array>
#include <string>

#include "mesurane/formconvert.h"

namespace {

constexpr std::int16_t kPoint = 46;
constexpr std::int16_t kComma = 44;
constexpr std::int16_t kZero = 48;

struct FilteredBox {
    std::string_view box;
    KeyFilter filter;
};

// Every box the user types a number into, and its key filter.
constexpr std::array<FilteredBox, 47> key_filters{{
    {"Textdon_longueur", KeyFilter::S},
    {"Text_don_surf", KeyFilter::S},
    {"Text_don_ray_lon", KeyFilter::S},
    {"Textdon_vol", KeyFilter::S},
    {"Text_don_temp", KeyFilter::S},
    {"Text_don_vit", KeyFilter::S},
    {"Text_don_force", KeyFilter::S},
    {"Text_mass_forc", KeyFilter::S},
    {"Text_vit_ini_forc", KeyFilter::S},
    {"Text_durée_force", KeyFilter::S},
    {"Text_don_masse", KeyFilter::S},
    {"Text_don_accel_mass", KeyFilter::S},
    {"textdebitsaisit", KeyFilter::S},
    {"Textdensité", KeyFilter::S},
    {"Text_result_pression", KeyFilter::IP},
    {"Text_don_force_pression", KeyFilter::I},
    {"Text_don_surface_pression", KeyFilter::I},
    {"Text_result_don", KeyFilter::S},
    {"Text_force_trav", KeyFilter::S},
    {"Text_angl_trav", KeyFilter::S},
    {"Text_long_trav", KeyFilter::S},
    {"Text_don_puiss", KeyFilter::S},
    {"Text_don_trav_puiss", KeyFilter::S},
    {"Text_don_dur_puiss", KeyFilter::S},
    {"Text_couple", KeyFilter::S},
    {"Text_vit_couple", KeyFilter::S},
    {"Text_puiss_couple", KeyFilter::S},
    {"Text_angle_mom", KeyFilter::S},
    {"Text_bras_lev_mom", KeyFilter::S},
    {"Text_force_mom", KeyFilter::S},
    {"Text_angle_don", KeyFilter::S},
    {"Text_vit_ang_don", KeyFilter::S},
    {"Text_vit_ang_diam", KeyFilter::S},
    {"Text_angl_trigo", KeyFilter::I},
    {"Text_hyp", KeyFilter::I},
    {"Text_opp", KeyFilter::I},
    {"Text_adj", KeyFilter::I},
    {"Text_don_visc", KeyFilter::S},
    {"Text_mass_visc", KeyFilter::S},
    {"Text_don_visc_form", KeyFilter::I},
    {"Text_don_force_visc", KeyFilter::I},
    {"Text_don_surf_visc", KeyFilter::I},
    {"Text_vit_sur_visc", KeyFilter::I},
    {"Text_dist_surf_visc", KeyFilter::I},
    {"Text_don_temper", KeyFilter::S},
    {"Text_don_long_dilat", KeyFilter::S},
    {"Text_don_temp_dilat", KeyFilter::S},
}};

} // namespace

// Gives each input box of the window its filter (boxes of tabs not built are skipped).
void Formconvert::install_key_filters()
{
    for (const FilteredBox& row : key_filters)
        if (forms::Control* control = find(row.box); control && control->kind() == forms::Kind::TextBox) {
            auto& box = static_cast<forms::TextBox&>(*control);
            box.KeyPress = key_filter(row.filter, box);
        }
}

std::function<void(std::int16_t&)> Formconvert::key_filter(KeyFilter filter, forms::TextBox& box)
{
    auto separator_mapping = [this](std::int16_t& KeyAscii) {
        if (KeyAscii == code_sep_autre)
            KeyAscii = code_sep_decimal;
    };
    if (filter == KeyFilter::S)
        return separator_mapping;

    const bool point_or_comma = filter == KeyFilter::IP;
    return [this, &box, point_or_comma, separator_mapping](std::int16_t& KeyAscii) {
        const std::string& text = box.Text.get();
        bool after_separator = text.find(',') != std::string::npos ||
                               (point_or_comma && text.find('.') != std::string::npos);
        if (KeyAscii == kZero && (saisie_incomplete != 0 || after_separator)) {
            saisie_incomplete = -1;
            return;
        }
        separator_mapping(KeyAscii);
        saisie_incomplete = (KeyAscii == kPoint || KeyAscii == kComma) ? -1 : 0;
    };
}

void Formconvert::EntryField::parse(std::string_view text) const
{
    if (single_)
        *single_ = rt::to_single(text);
    else
        *double_ = rt::to_double(text);
}

void Formconvert::message(std::string_view prompt)
{
    reponse = MsgBox(std::string(prompt), 0);
}

void Formconvert::checked_entry(const Entry& entry)
{
    auto reset = [&entry] {
        if (entry.reset)
            entry.reset();
        else
            entry.box.Text = "0";
    };
    rt::on_error(
        [&] {
            if (entry.guard && !entry.guard())
                return;
            entry.field.parse(entry.box.Text.get());
            switch (entry.range ? entry.range() : Range::compute) {
            case Range::nothing:
                return;
            case Range::reject:
                message(entry.range_message.empty() ? entry.message : entry.range_message);
                reset();
                return;
            case Range::compute:
                if (entry.compute)
                    entry.compute();
                return;
            }
        },
        [&](const rt::Failure&) {
            message(entry.message);
            reset();
        });
}
