// Viscosities (the upper half of their tab): a viscosity between two dynamic units and
// two kinematic ones, the latter through the fluid's density, and a list of
// example fluids that fills in their viscosity in Pa s.
#include "mesurane/viscosite.h"

#include <array>

#include "mesurane/tables.h"

namespace {

using namespace layout;
using Look = Window::Look;

// Pa s per unit of the two viscosity lists. A kinematic unit is turned into
// Pa s through the fluid's density (kg/m³): its coefficient is the density
// divided by the row's divisor, and there is none while the density is 0.
struct ViscUnit {
    std::string_view visc;
    bool cinematique;
    float valeur; // Pa s per unit, or the density's divisor

    rt::Double coefficient(rt::Single masse_visc) const
    {
        return cinematique ? masse_visc / rt::Double(valeur) : rt::Double(valeur);
    }
};

// The item texts line up their kind and system with runs of blanks.
constexpr std::array<ViscUnit, 4> table_visc{{
    {"Pascals-sec(Pa-s) ou Poiseuilles(pl) (viscosité dYnamique)   SI ", false, 1.0f},
    {"Poise(Po)                                         (viscosité dYnamique)   CGS", false, 0.1f},
    {"m²/sec                                             (viscosité cinématique) SI ", true, 1.0f},
    {"Stokes(St)                                       (viscosité cinématique) CGS", true, 10000.0f},
}};

// Example fluids and their dynamic viscosity in Pa s; the figure that ends
// each item is only text.
struct ViscExample {
    std::string_view fluide;
    rt::Double pa_s;
};

constexpr std::array<ViscExample, 7> table_ex_visc{{
    {"eau (0° Celcius)            0,001787", 0.001787},
    {"eau (20° Celcius)           0,001002", 0.001002},
    {"eau (100° Celcius)          0,0002818", 0.0002818},
    {"huile d'olive (20°Celcius)  0.1", 0.1},
    {"glycerol (20°Celcius)       1", 1},
    {"H2 (20°Celcius)             0.0000086", 0.0000086},
    {"O2 (20°Celcius)             0.0000195", 0.0000195},
}};
static_assert(table_ex_visc[Viscosite::kEau20].fluide.starts_with("eau (20°"));

// The examples on top; below them the converter on two rows, its lists wider
// than other converters' for their long items, then the density, whose
// caption is long enough to take two lines: its box goes under both.
constexpr int kViscBoxWidth = 2200;
constexpr int kViscListLeft = kMargin + kViscBoxWidth + kMargin;
constexpr int kViscListWidth = kInnerWidth - kViscListLeft - kMargin;

} // namespace

Viscosite::Viscosite(Window& form) : form(form)
{
    const Window::Place places[] = {
        {Frame77, Frame74, Look::frame, kMargin, kFirstFrameTop, kInnerWidth, 780,
         "exemples et ordres de grandeur de viscosité dynamique  en Pa s (unité SI)"},
        {Combo_ex_visc, Frame77, Look::list, kMargin, 300, 4800, kRowHeight},

        {Frame82, Frame74, Look::frame, kMargin, 1360, kInnerWidth, 2600, "Conversion de viscosités"},
        {Text_don_visc, Frame82, Look::input, kMargin, kGivenTop, kViscBoxWidth, kRowHeight},
        {Combo_don_visc, Frame82, Look::list, kViscListLeft, kGivenTop, kViscListWidth, kRowHeight},
        {Text_result_visc, Frame82, Look::result_centred, kMargin, kResultTop, kViscBoxWidth, kRowHeight},
        {Combo_result_visc, Frame82, Look::list, kViscListLeft, kResultTop, kViscListWidth, kRowHeight},
        {Frame75, Frame82, Look::frame, kMargin, 1480, kInnerWidth - 2 * kMargin, 1040,
         "entrez la densité Kg/m3                (pour la conversion viscosité dynamique/viscosité cinematique)"},
        {Text_mass_visc, Frame75, Look::input, kMargin, 560, kViscBoxWidth, kRowHeight},
    };
    form.place_all(places);

    for (forms::ComboBox* list : {&Combo_don_visc, &Combo_result_visc})
        list->List = column(table_visc, &ViscUnit::visc);
    Combo_ex_visc.List = column(table_ex_visc, &ViscExample::fluide);

    Combo_don_visc.Click = [this] { Combo_don_visc_Click(); };
    Combo_result_visc.Click = [this] { Combo_result_visc_Click(); };
    Combo_ex_visc.Click = [this] { Combo_ex_visc_Click(); };
    Text_don_visc.Change = [this] { Text_don_visc_Change(); };
    Text_mass_visc.Change = [this] { Text_mass_visc_Change(); };

    form.filter_keys(KeyFilter::S, {&Text_don_visc, &Text_mass_visc});
}

// ---- lists ----

void Viscosite::Combo_don_visc_Click()
{
    select_visc(Combo_don_visc, coef_visc_don);
}

void Viscosite::Combo_result_visc_Click()
{
    select_visc(Combo_result_visc, coef_visc_result);
}

// A kinematic unit without a density takes no coefficient and converts nothing.
void Viscosite::select_visc(const forms::ComboBox& list, rt::Single& coefficient)
{
    bool densite_manquante = false;
    form.select_row(list, table_visc, [&](const ViscUnit& unit) {
        densite_manquante = unit.cinematique && masse_visc == 0;
        if (!densite_manquante)
            coefficient = unit.coefficient(masse_visc);
    });
    if (densite_manquante)
        masse_volumique_manquante();
    else
        calc_convert_visc();
}

// The list keeps showing the kinematic unit, and its coefficient stays as it
// was until a density is typed.
void Viscosite::masse_volumique_manquante()
{
    form.message("la masse volumique du fluide est nécéssaire au calcul de la viscosité cinematique");
    Text_mass_visc.SetFocus();
    Text_result_visc.Text = "0";
    visc_result = 0;
}

// An example gives its viscosity in Pa s.
void Viscosite::Combo_ex_visc_Click()
{
    Combo_don_visc.ListIndex = 0;
    form.select_row(Combo_ex_visc, table_ex_visc,
                    [this](const ViscExample& example) { Text_don_visc.Text = rt::str(example.pa_s); });
}

// ---- input boxes ----

void Viscosite::Text_don_visc_Change()
{
    form.checked_entry({
        .box = Text_don_visc,
        .field = visc_don,
        .message = "Viscosité non valide",
        .compute = [this] { calc_convert_visc(); },
    });
}

// A density of 0 is kept and changes nothing; any other gives the kinematic
// units their coefficients again.
void Viscosite::Text_mass_visc_Change()
{
    form.checked_entry({
        .box = Text_mass_visc,
        .field = masse_visc,
        .message = "Masse volumique non valide",
        .range = [this] { return Window::non_zero(masse_visc); },
        .compute =
            [this] {
                Combo_result_visc_Click();
                Combo_don_visc_Click();
                calc_convert_visc();
            },
    });
}

// ---- conversion (skip mode) ----

void Viscosite::calc_convert_visc()
{
    rt::resume_next([&] { visc_result = visc_don * coef_visc_don / coef_visc_result; },
                    [&] { Text_result_visc.Text = rt::str(visc_result); });
}
