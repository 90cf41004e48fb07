// Flows and densities (on the volumes' tab, under the volumes): a flow in one of 42 volume
// or mass flow units shown in another, through the fluid's density between a
// volume flow and a mass flow, with example gases and liquids.
#pragma once

#include "mesurane/window.h"

class Debits {
public:
    // The flows share the page of the volumes' tab.
    Debits(Window& form, forms::Frame& page);

    Window& form;
    forms::Frame& page;

    // Rows the lists take at start-up: cubic metres per hour, air, water.
    static constexpr int kMetresCubesHeure = 8;
    static constexpr int kAir = 4;
    static constexpr int kEau = 5;

    // ---- state ----
    Field<rt::Single> debit_saisi{form, "debit_saisi"};
    Field<rt::Double> coef_vol_debit_don{form, "coef_vol_debit_don"},
        coef_masse_debit_don{form, "coef_masse_debit_don"}, coef_temps_debit_don{form, "coef_temps_debit_don"};
    Field<rt::Double> coef_vol_debit_result{form, "coef_vol_debit_result"},
        coef_masse_debit_result{form, "coef_masse_debit_result"},
        coef_temps_debit_result{form, "coef_temps_debit_result"};
    Field<std::int16_t> debit_don_volume{form, "debit_don_volume"},
        debit_result_volume{form, "debit_result_volume"};
    Field<rt::Single> densite{form, "densite"}, debit_vol_base{form, "debit_vol_base"},
        debit_masse_base{form, "debit_masse_base"}, debit_result{form, "debit_result"};

    // ---- controls ----
    forms::Frame Frame4{form, "Frame4"};
    forms::TextBox textdebitsaisit{form, "textdebitsaisit"};
    forms::ComboBox Combo2{form, "Combo2"};
    forms::Label Label2{form, "Label2"};
    forms::TextBox Textresult{form, "Textresult"};
    forms::ComboBox Combo3{form, "Combo3"};
    forms::Label Label3{form, "Label3"};
    forms::Frame Framedens{form, "Framedens"};
    forms::TextBox Textdensité{form, "Textdensité"};
    forms::Frame Frame3{form, "Frame3"};
    forms::Frame Frame8{form, "Frame8"};
    forms::ComboBox Combogaz{form, "Combogaz"};
    forms::Frame Frame7{form, "Frame7"};
    forms::ComboBox Comboliquide{form, "Comboliquide"};

    // ---- handlers ----
    void Combo2_Click();
    void Combo3_Click();
    void Combogaz_Click();
    void Combogaz_GotFocus();
    void Comboliquide_Click();
    void Comboliquide_GotFocus();
    void textdebitsaisit_Change();
    void Textdensité_Change();

private:
    void calcdebit();

    // One side of the converter: its unit's coefficients, kind and label.
    struct Side {
        Field<rt::Double>& coef_vol;
        Field<rt::Double>& coef_masse;
        Field<rt::Double>& coef_temps;
        Field<std::int16_t>& volume;
        forms::Label& label;
    };
    void choose_unit(const forms::ComboBox& list, const Side& side);
    // A conversion across kinds with no density: the message, the density
    // box takes the focus, and the result is 0.
    void density_missing(std::string_view prompt);
};
