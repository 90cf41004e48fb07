// Masses, weight and gravity: a mass between the units of
// table_masses, and the weight of the typed mass under the Earth's or the
// Moon's gravity or under an acceleration typed or picked from examples.
#include "mesurane/masses.h"
#include "mesurane/tables.h"

#include <array>

namespace {

using namespace layout;
using Look = Window::Look;

// Grams per unit, at 32-bit; the atomic mass unit is 1 / 6.024E+23 g.
struct MassUnit {
    std::string_view masse;
    rt::Single grammes;
};

// The masses' table, its first row computed in double precision.
const std::array<MassUnit, 10> table_masses{{
    {"uma(u)", 1 / (6.024 * rt::pow(10, 23))},
    {"milligrammes", 0.001},
    {"centigrammes", 0.01},
    {"décigrammes", 0.1},
    {"grammes", 1},
    {"décagrammes", 10},
    {"hectogrammes", 100},
    {"kilogrammes", 1000},
    {"quintal,aux", 100000},
    {"tonnes", 1000000},
}};

// The acceleration examples: a description, blanks and the value part make
// the item; choosing it writes the acceleration in m/s².
struct ExempleAccel {
    std::string_view description;
    int blancs;
    std::string_view valeur;
    double ecrit;
};

constexpr std::array<ExempleAccel, 11> table_ex_accel{{
    {"départ/arret Ascenseur", 35, "1.5", 1.5},
    {"arret confortable automobile", 28, "2.5", 2.5},
    {"arret tres brusque automobile", 26, "7", 7},
    {"choc auto (survie possible)", 12, "de 200 à 1000", 700},
    {"décollage avion normal", 38, "5", 5},
    {"décollage avion catapulte", 19, "de 25 à 60", 50},
    {"atterissage cata.(survie possible)", 2, "de 200 à 1000", 700},
    {"siege éjectable", 32, "de 100 à 150", 125},
    {"ouverture de parachute", 18, "de  80 à 330", 205},
    {"atterrissage en parachute", 16, "de  30 à  40", 35},
    {"chute dans un filet de pompier", 23, "200", 200},
}};
static_assert(table_ex_accel[Masses::kChocAuto].description.starts_with("choc auto"));

} // namespace

Masses::Masses(Window& form) : form(form)
{
    const Window::Place places[] = {
        {Frame42, Frame38, Look::frame, kMargin, kFirstFrameTop, kInnerWidth, 1500, "conversion de Masses"},
        {Text_don_masse, Frame42, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {combo_don_masse, Frame42, Look::list, kListLeft, kGivenTop, 3200, kRowHeight},
        {Text_result_masse, Frame42, Look::result_centred, kMargin, 940, kBoxWidth, kRowHeight},
        {combo_result_masse, Frame42, Look::list, kListLeft, 940, 3200, kRowHeight},

        {Frame43, Frame38, Look::frame, kMargin, 2100, kInnerWidth, 4300, " conversion masses poids"},
        {Optionterre, Frame43, Look::button, kMargin, 420, 1400, 360, "Terre"},
        {Optionlune, Frame43, Look::button, 1640, 420, 1400, 360, "Lune"},
        {Optionaccel, Frame43, Look::button, 3160, 420, 3800, 360, "accélération/décélération"},
        {Commandms2, Frame43, Look::button, 8190, 360, 1800, 480, " m/s²"},
        {Frame56, Frame43, Look::frame, kMargin, 960, kNestedWidth, 860,
         "quelques exemples d'accélérations/décélération"},
        {Combolistaccel, Frame56, Look::list, kMargin, 320, 9630, kRowHeight},
        {Text_don_accel_mass, Frame43, Look::input, kMargin, 2000, 1500, kRowHeight},
        {Combo_don_long_accel_mass, Frame43, Look::list, 1740, 2000, 3500, kRowHeight},
        {Combo_don_vit_accel, Frame43, Look::list, 5360, 2000, 2250, kRowHeight},
        {Combo_don_accel, Frame43, Look::list, 7740, 2000, 2250, kRowHeight},
        {Label_ms2, Frame43, Look::label, kMargin, 2520, 4000, 300, "m/s²"},
        {Frame40, Frame43, Look::frame, kMargin, 2940, kNestedWidth, 1000,
         "Force ou poids resultant de l'accélération"},
        {Text_result_poids, Frame40, Look::result_centred, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_result_poids, Frame40, Look::list, kListLeft, kGivenTop, 3200, kRowHeight},
    };
    form.place_all(places);
    Optionterre.Value = true;
    Commandms2.Font = forms::Font{.name = "Arial Black"};
    Commandms2.Picture = "ms2.xpm";

    for (forms::ComboBox* list : {&combo_don_masse, &combo_result_masse})
        list->List = column(table_masses, &MassUnit::masse);
    Combo_don_long_accel_mass.List = column(table_longueurs, &LengthUnit::longueur);
    for (forms::ComboBox* list : {&Combo_don_vit_accel, &Combo_don_accel})
        list->List = column(table_temps, &TimeUnit::temps);
    Combo_result_poids.List = column(table_forces, &ForceUnit::resultat);
    for (const ExempleAccel& e : table_ex_accel)
        Combolistaccel.List.push_back(std::string(e.description) + std::string(std::size_t(e.blancs), ' ') +
                                      std::string(e.valeur));

    combo_don_masse.Click = [this] { combo_don_masse_Click(); };
    combo_result_masse.Click = [this] { combo_result_masse_Click(); };
    Combo_don_long_accel_mass.Click = [this] { Combo_don_long_accel_mass_Click(); };
    Combo_don_vit_accel.Click = [this] { Combo_don_vit_accel_Click(); };
    Combo_don_accel.Click = [this] { Combo_don_accel_Click(); };
    Combo_result_poids.Click = [this] { Combo_result_poids_Click(); };
    Combolistaccel.Click = [this] { Combolistaccel_Click(); };
    Combolistaccel.GotFocus = [this] { Combolistaccel_GotFocus(); };
    Commandms2.Click = [this] { Commandms2_Click(); };
    Optionterre.Click = [this] { Optionterre_Click(); };
    Optionlune.Click = [this] { Optionlune_Click(); };
    Optionaccel.Click = [this] { Optionaccel_Click(); };
    Text_don_masse.Change = [this] { Text_don_masse_Change(); };
    Text_don_accel_mass.Change = [this] { Text_don_accel_mass_Change(); };
    Text_result_masse.Change = [this] { Text_result_masse_Change(); };

    form.filter_keys(KeyFilter::S, {&Text_don_masse, &Text_don_accel_mass});
}

// ---- unit lists ----

void Masses::combo_don_masse_Click()
{
    form.select_unit(combo_don_masse, table_masses, coef_masse_don, &MassUnit::grammes);
    calc_masse();
}

void Masses::combo_result_masse_Click()
{
    form.select_unit(combo_result_masse, table_masses, coef_masse_result, &MassUnit::grammes);
    calc_masse();
}

void Masses::Combo_don_long_accel_mass_Click()
{
    form.select_unit(Combo_don_long_accel_mass, table_longueurs, coef_long_accel, &LengthUnit::metres);
    calc_poids();
}

void Masses::Combo_don_vit_accel_Click()
{
    form.select_unit(Combo_don_vit_accel, table_temps, coef_vit_accel, &TimeUnit::secondes_32);
    calc_poids();
}

void Masses::Combo_don_accel_Click()
{
    form.select_unit(Combo_don_accel, table_temps, coef_accel, &TimeUnit::secondes_32);
    calc_poids();
}

void Masses::Combo_result_poids_Click()
{
    form.select_unit(Combo_result_poids, table_forces, coef_poids_result, &ForceUnit::newtons);
    calc_poids();
}

// ---- the acceleration: examples, the m/s² button, the presets ----

// An example writes its acceleration in metres per second per second.
void Masses::Combolistaccel_Click()
{
    Commandms2_Click();
    form.index_liste = static_cast<std::int16_t>(Combolistaccel.ListIndex.get());
    if (form.index_liste >= 0 && form.index_liste < static_cast<int>(table_ex_accel.size()))
        Text_don_accel_mass.Text = rt::str(rt::Double(table_ex_accel[std::size_t(form.index_liste)].ecrit));
}

// Entering the list applies its current example again, over a typed acceleration.
void Masses::Combolistaccel_GotFocus()
{
    Combolistaccel_Click();
}

void Masses::Commandms2_Click()
{
    Combo_don_long_accel_mass.ListIndex = kMetres;
    Combo_don_vit_accel.ListIndex = kSecondes;
    Combo_don_accel.ListIndex = kSecondes;
}

void Masses::Optionterre_Click()
{
    gravite();
}

void Masses::Optionlune_Click()
{
    gravite();
}

void Masses::Optionaccel_Click()
{
    gravite();
}

// The Earth and the Moon preset their gravity in m/s², written with the
// locale's separator, and lock the acceleration; a free acceleration unlocks
// it and keeps the last value until the user gives another.
void Masses::gravite()
{
    if (Optionterre.Value || Optionlune.Value) {
        Commandms2_Click();
        for (forms::Control* input :
             std::initializer_list<forms::Control*>{&Text_don_accel_mass, &Combo_don_long_accel_mass,
                                                    &Combo_don_vit_accel, &Combo_don_accel, &Combolistaccel})
            input->Enabled = false;
        Frame40.Caption = "force due à la gravité";
        const std::string separateur = rt::chr(form.code_sep_decimal);
        if (Optionterre.Value)
            Text_don_accel_mass.Text = "9" + separateur + "81";
        if (Optionlune.Value)
            Text_don_accel_mass.Text = "1" + separateur + "62";
    } else {
        for (forms::Control* input : std::initializer_list<forms::Control*>{
                 &Combolistaccel, &Text_don_accel_mass, &Combo_don_long_accel_mass, &Combo_don_vit_accel,
                 &Combo_don_accel})
            input->Enabled = true;
        Frame40.Caption = "force due à l'acceleration ou décélération";
    }
}

// ---- boxes ----

void Masses::Text_don_masse_Change()
{
    form.checked_entry({
        .box = Text_don_masse,
        .field = masse_don,
        .message = "masse non valide",
        .compute = [this] { calc_masse(); },
    });
}

// No message: a text that is no number (an emptied box being retyped) leaves
// the acceleration as it was and computes nothing.
void Masses::Text_don_accel_mass_Change()
{
    rt::resume_next([&] {
        accel_don = rt::to_single(Text_don_accel_mass.Text.get());
        calc_poids();
    });
}

// Every new mass result weighs the typed mass again.
void Masses::Text_result_masse_Change()
{
    calc_poids();
}

// ---- computations (skip mode) ----

void Masses::calc_masse()
{
    if (coef_masse_don == 0 || coef_masse_result == 0)
        return;
    rt::resume_next([&] { masse_result = masse_don * coef_masse_don / coef_masse_result; },
                    [&] { Text_result_masse.Text = rt::str(masse_result); });
}

// The weight of the typed mass in its own unit, whatever the converter's
// result unit: the acceleration in m/s² times the mass in kilograms.
void Masses::calc_poids()
{
    if (coef_long_accel == 0 || coef_vit_accel == 0 || coef_accel == 0 || coef_poids_result == 0)
        return;
    auto acceleration = [this] { return accel_don * coef_long_accel / coef_vit_accel / coef_accel; };
    rt::resume_next(
        [&] { Label_ms2.Caption = rt::str(rt::Single(acceleration())) + " m/s²"; },
        [&] { poids_result = acceleration() / coef_poids_result * (coef_masse_don / 1000 * masse_don); },
        [&] { Text_result_poids.Text = rt::str(poids_result); });
}
