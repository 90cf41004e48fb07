// Flows and densities (on the volumes' tab).
#include "mesurane/debits.h"

#include <array>
#include <string>
#include <vector>

#include "mesurane/tables.h"

namespace {

using namespace layout;
using Look = Window::Look;

// ---- the 42 flow units ----

// A flow unit: a volume or a mass per time, with cubic metres or kilograms
// per unit of its quantity and seconds per unit of its time.
struct FlowUnit {
    // texte is the list item; volume chooses which coefficient a selection sets. quantite is cubic
    // metres or kilograms per unit of the quantity, and secondes is seconds per unit of time.
    std::string texte;
    bool volume;
    rt::Double quantite;
    rt::Double secondes;
};

// The quantity units: volumes in cubic metres, masses in kilograms.
struct Quantity {
    std::string_view texte;
    double coef;
};
constexpr std::array<Quantity, 4> volumes{
    {{"m3", 1}, {"(litres)dm3", 0.001}, {"cm3", 0.000001}, {"mm3", 0.000000001}}};
constexpr std::array<Quantity, 3> masses{{{"tonnes", 1000}, {"kg", 1}, {"g", 0.001}}};

// The time units; the minute is "min" after the first quantity of each kind
// and "mn" after the others.
struct FlowTime {
    std::string_view first, others;
    double secondes;
};
// The month is 30 days (30 × 86400 = 2592000) and the year 365 days (365 × 86400 = 31536000).
constexpr std::array<FlowTime, 6> flow_times{{
    {"sec", "sec", 1},
    {"min", "mn", 60},
    {"heure", "heure", 3600},
    {"jour", "jour", 86400},
    {"mois", "mois", 2592000},
    {"année", "année", 31536000},
}};

// Rows 0 to 23 are volume flows (4 per time unit), rows 24 to 41 mass flows
// (3 per time unit).
constexpr int kDernierDebitVolume = 23;

// Time is the outer loop and quantity the inner one, so a volume row is time × 4 + quantity. This
// gives 6 × 4 = 24 volume rows (0 to 23), then 6 × 3 = 18 mass rows (24 to 41).
std::vector<FlowUnit> flow_units()
{
    std::vector<FlowUnit> units;
    auto add = [&](bool volume, const auto& quantities) {
        for (const FlowTime& time : flow_times)
            for (const Quantity& q : quantities) {
                // Comparing addresses finds each array's first element. So "m3/min" and
                // "tonnes/min" are built, but "cm3/mn" and "kg/mn".
                std::string_view per = &q == &quantities.front() ? time.first : time.others;
                units.push_back({std::string(q.texte) + "/" + std::string(per), volume, q.coef, time.secondes});
            }
    };
    add(true, volumes);
    add(false, masses);
    return units;
}

const std::vector<FlowUnit> table_debits = flow_units();
// The quotient picks the time and the remainder the quantity. The assertion therefore holds only
// when Debits::kMetresCubesHeure is 8, i.e. 2 × 4 + 0.
static_assert(flow_times[Debits::kMetresCubesHeure / volumes.size()].first == "heure" &&
              volumes[Debits::kMetresCubesHeure % volumes.size()].texte == "m3");

// The result list spells the litre per hour without its "(litres)".
constexpr int kLitresHeure = 9;

// ---- example densities ----

// An example fluid: its item is the name, a run of blanks and the density as
// the item writes it; choosing it writes the value.
struct Fluid {
    // chiffres is only the text shown in the item and may use a comma, as in "0,14"; densite is
    // the value that choosing the fluid writes.
    std::string_view nom;
    int blancs;
    std::string_view chiffres;
    double densite;

    // For example, "Helium" followed by 18 blanks and "0,14".
    std::string texte() const { return std::string(nom) + std::string(blancs, ' ') + std::string(chiffres); }
};

constexpr std::array<Fluid, 9> table_densites_gaz{{
    {"Hydrogene", 10, "0.0899", 0.0899},
    {"Helium", 18, "0,14", 0.14},
    {"Azote", 19, "0,97", 0.97},
    {"Oxide  carbone", 4, "0,97", 0.97},
    {"Air", 24, "1", 1},
    {"Oxygene", 13, "1.1", 1.1},
    {"Gaz carbonique", 4, "1.53", 1.53},
    {"Butane", 17, "2", 2},
    {"Chlore", 18, "2.49", 2.49},
}};
// Ties Debits::kAir to its row, so reordering the table breaks the build instead of the lookup.
static_assert(table_densites_gaz[Debits::kAir].nom == "Air");

constexpr std::array<Fluid, 9> table_densites_liquides{{
    {"Ether", 21, "740", 740},
    {"Alcool", 20, "790", 790},
    {"Petrole", 18, "800", 800},
    {"Huile", 22, "950", 950},
    {"Vin", 25, "990", 990},
    {"Eau", 23, "1000", 1000},
    {"Lait", 23, "1030", 1030},
    {"Eau de mer", 11, "1030", 1030},
    {"Glycérine", 15, "1260", 1260},
}};
static_assert(table_densites_liquides[Debits::kEau].nom == "Eau");

template <std::size_t N>
std::vector<std::string> items(const std::array<Fluid, N>& fluids)
{
    std::vector<std::string> texts;
    for (const Fluid& fluid : fluids)
        texts.push_back(fluid.texte());
    return texts;
}

} // namespace

Debits::Debits(Window& form, forms::Frame& page) : form(form), page(page)
{
    const Window::Place places[] = {
        {Frame4, page, Look::frame, kMargin, 2160, kInnerWidth, 4380, "conversion de débits"},
        {textdebitsaisit, Frame4, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo2, Frame4, Look::list, kListLeft, kGivenTop, 3400, kRowHeight},
        {Label2, Frame4, Look::label_opaque, 6360, 440, 3000, kRowHeight, "(debit masse)"},
        {Textresult, Frame4, Look::result_centred, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Combo3, Frame4, Look::list, kListLeft, kResultTop, 3400, kRowHeight},
        {Label3, Frame4, Look::label_opaque, 6360, 1000, 3000, kRowHeight, "(debit masse)"},

        {Framedens, Frame4, Look::frame, kMargin, 1560, kNestedWidth, 2700,
         " densité du fluide en Kg/m3   (pour la conversion débit-masse/débit-volumique)"},
        {Textdensité, Framedens, Look::input, kMargin, 420, kBoxWidth, kRowHeight},
        {Frame3, Framedens, Look::frame, kMargin, 960, 9630, 1620, " densité de quelques fluides en Kg/m3"},
        {Frame8, Frame3, Look::frame, kMargin, 360, 4500, 1080, "Gaz"},
        {Combogaz, Frame8, Look::list, kMargin, kGivenTop, 4260, kRowHeight},
        {Frame7, Frame3, Look::frame, 4890, 360, 4620, 1080, "Liquides"},
        {Comboliquide, Frame7, Look::list, kMargin, kGivenTop, 4380, kRowHeight},
    };
    // The controls are placed first, then the lists are filled, then the handlers are connected.
    form.place_all(places);

    Combo2.List = column(table_debits, &FlowUnit::texte);
    Combo3.List = Combo2.List;
    // Only Combo3's text changes. table_debits is untouched, so choose_unit still maps row 9 to
    // the same litre-per-hour coefficients.
    Combo3.List[kLitresHeure] = "dm3/heure";
    Combogaz.List = items(table_densites_gaz);
    Comboliquide.List = items(table_densites_liquides);

    Combo2.Click = [this] { Combo2_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combogaz.Click = [this] { Combogaz_Click(); };
    Combogaz.GotFocus = [this] { Combogaz_GotFocus(); };
    Comboliquide.Click = [this] { Comboliquide_Click(); };
    Comboliquide.GotFocus = [this] { Comboliquide_GotFocus(); };
    textdebitsaisit.Change = [this] { textdebitsaisit_Change(); };
    Textdensité.Change = [this] { Textdensité_Change(); };

    form.filter_keys(KeyFilter::S, {&textdebitsaisit, &Textdensité});
}

// ---- unit lists ----

void Debits::choose_unit(const forms::ComboBox& list, const Side& side)
{
    // Only the coefficient of the chosen unit's kind is set, leaving the other kind's as it was.
    // The time coefficient is set for every row.
    form.select_row(list, table_debits, [&](const FlowUnit& unit) {
        (unit.volume ? side.coef_vol : side.coef_masse) = unit.quantite;
        side.coef_temps = unit.secondes;
    });
    // Rows up to 23 are volume flows, so the kind follows from the row in form.index_liste.
    const bool volume = form.index_liste <= kDernierDebitVolume;
    // Stored as -1 for a volume and 0 for a mass; calcdebit tests only for non-zero.
    side.volume = volume ? -1 : 0;
    side.label.Caption = volume ? "(debit volumique)" : "(debit masse)";
}

void Debits::Combo2_Click()
{
    choose_unit(Combo2,
                {coef_vol_debit_don, coef_masse_debit_don, coef_temps_debit_don, debit_don_volume, Label2});
    calcdebit();
}

void Debits::Combo3_Click()
{
    choose_unit(Combo3, {coef_vol_debit_result, coef_masse_debit_result, coef_temps_debit_result,
                         debit_result_volume, Label3});
    calcdebit();
}

// ---- example densities ----

void Debits::Combogaz_Click()
{
    form.select_row(Combogaz, table_densites_gaz,
                    [this](const Fluid& gaz) { Textdensité.Text = rt::str(rt::Double(gaz.densite)); });
}

void Debits::Combogaz_GotFocus()
{
    // Receiving focus applies the list's current row again, as a click would.
    Combogaz_Click();
}

void Debits::Comboliquide_Click()
{
    form.select_row(Comboliquide, table_densites_liquides,
                    [this](const Fluid& liquide) { Textdensité.Text = rt::str(rt::Double(liquide.densite)); });
}

void Debits::Comboliquide_GotFocus()
{
    Comboliquide_Click();
}

// ---- input boxes ----

void Debits::textdebitsaisit_Change()
{
    form.checked_entry({
        .box = textdebitsaisit,
        .field = debit_saisi,
        .message = "debit saisit non valide",
        .compute = [this] { calcdebit(); },
    });
}

void Debits::Textdensité_Change()
{
    form.checked_entry({
        .box = Textdensité,
        .field = densite,
        .message = "densité non valide",
        .compute = [this] { calcdebit(); },
    });
}

// ---- the conversion (skip mode) ----

void Debits::density_missing(std::string_view prompt)
{
    // Together with calcdebit, the result box then shows 0.
    form.MsgBox(std::string(prompt), 0);
    Textdensité.SetFocus();
    debit_result = 0;
}

void Debits::calcdebit()
{
    // In skip mode, a density text that is no number leaves the previous densite.
    rt::resume_next([&] { densite = rt::to_single(Textdensité.Text.get()); });
    const bool don_volume = debit_don_volume != 0, result_volume = debit_result_volume != 0;
    auto vol_base = [&] { debit_vol_base = debit_saisi * coef_vol_debit_don / coef_temps_debit_don; };
    auto masse_base = [&] { debit_masse_base = debit_saisi * coef_masse_debit_don / coef_temps_debit_don; };
    auto per_vol_result = [&] { return coef_vol_debit_result / coef_temps_debit_result; };
    auto per_masse_result = [&] { return coef_masse_debit_result / coef_temps_debit_result; };

    // The branch depends on the two kinds. Mass to volume divides by the density, and volume to
    // mass multiplies by it. A density of 0 in either mixed case only warns. For example, 1
    // m3/heure to kg/heure with density 1000 gives base 1/3600 m3/s, then 1/3600 × 1000 ÷ (1/3600)
    // = 1000.
    if (!don_volume && result_volume && densite == 0)
        density_missing("conversion debit masse/volume la densité doit etre entrée");
    else if (!don_volume && result_volume)
        rt::resume_next(masse_base, [&] { debit_result = debit_masse_base / densite / per_vol_result(); });
    else if (don_volume && !result_volume && densite == 0)
        density_missing("conversion debit volume/masse la densité doit etre entrée");
    else if (don_volume && !result_volume)
        rt::resume_next(vol_base, [&] { debit_result = debit_vol_base * densite / per_masse_result(); });
    else if (don_volume)
        rt::resume_next(vol_base, [&] { debit_result = debit_vol_base / per_vol_result(); });
    else
        rt::resume_next(masse_base, [&] { debit_result = debit_masse_base / per_masse_result(); });
    // Runs after every branch, so the box shows debit_result even when a skipped step left its
    // earlier value.
    Textresult.Text = rt::str(debit_result);
}
