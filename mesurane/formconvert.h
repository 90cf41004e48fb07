// Formconvert, the one window of Mesurane: its fields, its controls and its
// handlers. The window-level code is in formconvert.cpp, numeric entry in
// entry.cpp, and each tab domain in its own source (longueurs.cpp, temps.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "runtime/runtime.h"

// The maker's web address shown in the advertising caption.
inline constexpr std::string_view kMakerWebAddress = "www.dorvane.fr";

inline constexpr std::string_view kWindowCaption = "Mesurane de données physiques";

// Design colours of the domain controls.
namespace look {
constexpr forms::Colour kInput = 0xFFFF00;
constexpr forms::Colour kInputLight = 0xFFFF80;
constexpr forms::Colour kResult = 0xFFC0C0;
constexpr forms::Colour kList = 0xC0C0C0;
constexpr forms::Colour kTabFrame = 0xC0C0C0;
constexpr forms::Colour kInnerFrame = 0xE0E0E0;
} // namespace look

// The key filters of the input boxes: separator mapping (S), and
// incomplete-entry tracking with the comma test (I) or the point-or-comma test (IP).
enum class KeyFilter { S, I, IP };

class Formconvert : public forms::Form {
public:
    Formconvert();

    // ---- window-level state ----
    std::string sep_decimal;
    std::string sep_autre;
    std::int16_t code_sep_autre = 0;
    std::int16_t code_sep_decimal = 0;
    std::string nom_utilisateur;
    std::int16_t compteur_titre = 0;

    // ---- numeric entry ----
    std::int16_t saisie_incomplete = 0; // Boolean: -1 true, 0 false
    std::int16_t reponse = 0;
    std::int16_t index_liste = 0;

    // ---- lengths, surfaces, volumes ----
    rt::Single longueur_don, longueur_result, coef_longueur_don, coef_longueur_result;
    rt::Single surf_don, surf_result, coef_surf_don, coef_surf_result;
    rt::Single vol_don, vol_result, coef_vol_don, coef_vol_result;

    // ---- times and speeds ----
    rt::Single temps_don;
    rt::Double temps_result, coef_temps_don, coef_temps_result;
    rt::Single vit_don, vit_base;
    rt::Double vit_result;
    rt::Single coef_long_vit_don, coef_long_vit_result;
    rt::Double coef_temps_vit_don, coef_temps_vit_result;

    // ---- top-level controls ----
    forms::Timer Timer1{*this, "Timer1", 1000};
    forms::StatusBar StatusBar1{*this, "StatusBar1"};
    forms::TabControl SSTab1{*this, "SSTab1"};

    // ---- the twelve tab frames ----
    forms::Frame Frame11{*this, "Frame11"};
    forms::Frame Frame18{*this, "Frame18"};
    forms::Frame Frame28{*this, "Frame28"};
    forms::Frame Frame38{*this, "Frame38"};
    forms::Frame Frame46{*this, "Frame46"};
    forms::Frame Frame33{*this, "Frame33"};
    forms::Frame Frame10{*this, "Frame10"};
    forms::Frame Frame71{*this, "Frame71"};
    forms::Frame Frame47{*this, "Frame47"};
    forms::Frame Frame74{*this, "Frame74"};
    forms::Frame Frame57{*this, "Frame57"};
    forms::Frame Frame88{*this, "Frame88"};

    // ---- tab 0: lengths, surfaces, radius ----
    forms::Frame Frame6{*this, "Frame6"};
    forms::TextBox Textdon_longueur{*this, "Textdon_longueur"};
    forms::ComboBox Combo_donné_longueur{*this, "Combo_donné_longueur"};
    forms::TextBox Textresult_longueur{*this, "Textresult_longueur"};
    forms::ComboBox Combo_resultat_longueur{*this, "Combo_resultat_longueur"};
    forms::Frame Frame17{*this, "Frame17"};
    forms::TextBox Text_don_surf{*this, "Text_don_surf"};
    forms::ComboBox Combo_don_surf{*this, "Combo_don_surf"};
    forms::TextBox Text_result_surf{*this, "Text_result_surf"};
    forms::ComboBox Comboresult_surf{*this, "Comboresult_surf"};
    forms::Frame Frame5{*this, "Frame5"};
    forms::TextBox Text_don_ray_lon{*this, "Text_don_ray_lon"};
    forms::TextBox Text_result_peri{*this, "Text_result_peri"};
    forms::TextBox Text_result_disq{*this, "Text_result_disq"};
    forms::TextBox Text_surf_sph{*this, "Text_surf_sph"};
    forms::TextBox Text_result_sph{*this, "Text_result_sph"};

    // ---- tab 1: volumes ----
    forms::Frame Frame20{*this, "Frame20"};
    forms::TextBox Textdon_vol{*this, "Textdon_vol"};
    forms::ComboBox Combo_don_cub{*this, "Combo_don_cub"};
    forms::TextBox Text_result_vol{*this, "Text_result_vol"};
    forms::ComboBox Combo_result_cub{*this, "Combo_result_cub"};

    // ---- tab 2: times and speeds ----
    forms::Frame Frame27{*this, "Frame27"};
    forms::TextBox Text_don_temp{*this, "Text_don_temp"};
    forms::ComboBox Combo_don_temp{*this, "Combo_don_temp"};
    forms::TextBox Text_result_temp{*this, "Text_result_temp"};
    forms::ComboBox Combo_result_temp{*this, "Combo_result_temp"};
    forms::Frame Frame30{*this, "Frame30"};
    forms::TextBox Text_don_vit{*this, "Text_don_vit"};
    forms::ComboBox Combo_long_don_vit{*this, "Combo_long_don_vit"};
    forms::ComboBox Combo_temp_don_vit{*this, "Combo_temp_don_vit"};
    forms::Label Label_noeud_don{*this, "Label_noeud_don"};
    forms::TextBox Text_result_vit{*this, "Text_result_vit"};
    forms::ComboBox Combo_long_result_vit{*this, "Combo_long_result_vit"};
    forms::ComboBox Combo_temp_result_vit{*this, "Combo_temp_result_vit"};
    forms::Label Label_noeud_result{*this, "Label_noeud_result"};

    // ---- window ----
    std::string GetLocale(std::int32_t TypeLocal);
    void Form_Load() override;
    void Timer1_Timer();

    // ---- numeric entry ----
    // The KeyPress handler of `filter` for `box`.
    std::function<void(std::int16_t&)> key_filter(KeyFilter filter, forms::TextBox& box);

    // ---- lengths, surfaces, volumes ----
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
    void calclong();
    void calcsurf();
    void calcvol();

    // ---- times and speeds ----
    void Combo_don_temp_Click();
    void Combo_result_temp_Click();
    void Combo_long_don_vit_Click();
    void Combo_long_result_vit_Click();
    void Combo_temp_don_vit_Click();
    void Combo_temp_result_vit_Click();
    void Text_don_temp_Change();
    void Text_don_vit_Change();
    void calctemp();
    void calcvit();

    // ---- layout ----
    // How a control looks at design time.
    enum class Look {
        input,          // 0xFFFF00, text "0"
        result,         // 0xFFC0C0, locked, text "0"
        result_centred, // the same, centred
        list,           // 0xC0C0C0 drop-down list
        frame,          // inner frame, 0xE0E0E0
        label,
    };
    // One control of a tab: its container, look, box in twips and caption.
    struct Place {
        std::string_view control;
        std::string_view container;
        Look look;
        int left, top, width, height;
        std::string_view caption = {};
    };

private:
    // A field that a box's text is parsed into, at the field's own width.
    class EntryField {
    public:
        EntryField(rt::Single& field) : single_(&field) {}
        EntryField(rt::Double& field) : double_(&field) {}
        void parse(std::string_view text) const;

    private:
        rt::Single* single_ = nullptr;
        rt::Double* double_ = nullptr;
    };

    // What a box's range rule decides for the value just parsed.
    enum class Range { compute, nothing, reject };

    // The particulars of one box's checked entry.
    struct Entry {
        forms::TextBox& box;
        EntryField field;
        std::string_view message;              // the failure path's message
        std::function<bool()> guard = {};      // false: the handler does nothing at all
        std::function<Range()> range = {};     // after the parse
        std::string_view range_message = {};  // when the range rule's message differs
        std::function<void()> compute = {};
        std::function<void()> reset = {};      // the box back to "0" (by default only the box)
    };

    // Checked entry: guard, parse, range rule, computation, and the failure
    // path that shows the box's message and puts the box back to "0".
    void checked_entry(const Entry& entry);
    // A modal message with an OK button only and the program's title.
    void message(std::string_view prompt);

    // The first steps of every unit list's handler: index_liste := the list's
    // ListIndex, then the coefficient := value(row) of that row of the table;
    // an index outside the table leaves the coefficient as it is.
    template <class Table, class Coefficient, class Value>
    void select_unit(const forms::ComboBox& list, const Table& table, Coefficient& coefficient, Value value)
    {
        index_liste = static_cast<std::int16_t>(list.ListIndex.get());
        if (index_liste >= 0 && index_liste < static_cast<int>(table.size()))
            coefficient = std::invoke(value, table[static_cast<std::size_t>(index_liste)]);
    }

    // The speed converter computes once all four of its coefficients are set.
    bool coefs_vit_set() const;

    void build_window();
    void build_longueurs();
    void build_temps();
    void place_all(std::span<const Place> places);
    void install_key_filters();
};
