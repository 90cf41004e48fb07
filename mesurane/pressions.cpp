// Pressure, force and surface: pressure = force / surface. Two of the
// three values drive (their check box is ticked) and the third is computed;
// a unit change re-expresses its value so that the quantity stays the same.
#include "mesurane/pressions.h"
#include "mesurane/tables.h"

#include <array>

namespace {

using namespace layout;
using Look = Window::Look;

// Pascals per unit, at 32-bit; the torr is taken as a millimetre of mercury.
struct PressureUnit {
    std::string_view pression;
    rt::Single pascals;
};

const std::array<PressureUnit, 6> table_pressions{{
    {"Pascals", 1},
    {"atmospheres", 101300},
    {"mm Hg(mercure)", 133.3},
    {"cm Hg", 1333},
    {"torr", 133.3},
    {"bars", 100000},
}};

// The caption of a check box whose value is computed.
constexpr screen::Colour kGris = 0x808080;

// The solved value in base units is kept to 7 decimals.
constexpr int kDecimales = 7;

// The pressure on the left, "=", and the force over the surface on the right,
// with a fraction bar between them; in each group its check box, its box and
// its unit list one under the other.
constexpr int kRightLeft = 5760;
constexpr int kRightWidth = 4470;
constexpr int kGroupHeight = 1860;
constexpr int kCheckTop = 360;
constexpr int kBoxTop = 800;
constexpr int kListTop = 1320;
constexpr int kCheckWidth = 2600;

// The value shown in `box`, re-expressed in the unit just chosen in `list`:
// into base units with the old coefficient `coef`, out with the new one.
template <class Table, class Value>
void reexprimer(Window& form, const forms::ComboBox& list, const Table& table, Value value,
                const rt::Single& field, rt::Single& coef, rt::Single& t, forms::TextBox& box)
{
    rt::resume_next([&] { t = field * coef; }, [&] { form.select_unit(list, table, coef, value); },
                    [&] { t = t / coef; }, [&] { box.Text = rt::str(t); });
}

} // namespace

Pressions::Pressions(Window& form) : form(form)
{
    const Window::Place places[] = {
        {Frame48, Frame47, Look::frame, kMargin, 1480, 5000, 2500, "Pression"},
        {Frame52, Frame48, Look::frame, kMargin, 420, 4760, 1960, " valeur convertie au changement dl'unitée"},
        {Check_pression, Frame52, Look::button, kMargin, kCheckTop, kCheckWidth, 360, "valeur pilotante"},
        {Text_result_pression, Frame52, Look::input, kMargin, kBoxTop, kBoxWidth, kRowHeight},
        {Combo_don_pression, Frame52, Look::list, kMargin, kListTop, 3000, kRowHeight},
        {Label9, Frame47, Look::label, 5200, 2380, 480, 700, "="},

        {Frame49, Frame47, Look::frame, kRightLeft, 600, kRightWidth, kGroupHeight, "Force"},
        {Check_force_pression, Frame49, Look::button, kMargin, kCheckTop, kCheckWidth, 360, "valeur pilotante"},
        {Text_don_force_pression, Frame49, Look::input, kMargin, kBoxTop, kBoxWidth, kRowHeight},
        {combo_don_force_pression, Frame49, Look::list, kMargin, kListTop, 3000, kRowHeight},
        {Frame50, Frame47, Look::frame, kRightLeft, 2880, kRightWidth, kGroupHeight, "Surface"},
        {Check_surface_pression, Frame50, Look::button, kMargin, kCheckTop, kCheckWidth, 360, "valeur pilotante"},
        {Text_don_surface_pression, Frame50, Look::input, kMargin, kBoxTop, kBoxWidth, kRowHeight},
        {combo_don_surface_pression, Frame50, Look::list, kMargin, kListTop, 4230, kRowHeight},
    };
    form.place_all(places);
    const Window::Stroke fraction_bar[] = {{Line1, Frame47, kRightLeft, 2730, kRightLeft + kRightWidth, 2730}};
    form.draw_all(fraction_bar);
    Frame47.Font = forms::Font{.name = "Arial Black", .bold = true};
    Label9.Font = forms::Font{.name = "Arial", .size = 24, .bold = true};

    Combo_don_pression.List = column(table_pressions, &PressureUnit::pression);
    combo_don_force_pression.List = column(table_forces, &ForceUnit::donne);
    combo_don_surface_pression.List = column(table_longueurs, &LengthUnit::surface);

    Check_pression.Click = [this] { Check_pression_Click(); };
    Check_force_pression.Click = [this] { Check_force_pression_Click(); };
    Check_surface_pression.Click = [this] { Check_surface_pression_Click(); };
    Combo_don_pression.Click = [this] { Combo_don_pression_Click(); };
    combo_don_force_pression.Click = [this] { combo_don_force_pression_Click(); };
    combo_don_surface_pression.Click = [this] { combo_don_surface_pression_Click(); };
    combo_don_force_pression.GotFocus = [this] { combo_don_force_pression_GotFocus(); };
    combo_don_surface_pression.GotFocus = [this] { combo_don_surface_pression_GotFocus(); };
    Text_result_pression.Change = [this] { Text_result_pression_Change(); };
    Text_don_force_pression.Change = [this] { Text_don_force_pression_Change(); };
    Text_don_surface_pression.Change = [this] { Text_don_surface_pression_Change(); };
    Text_result_pression.GotFocus = [this] { Text_result_pression_GotFocus(); };
    Text_don_force_pression.GotFocus = [this] { Text_don_force_pression_GotFocus(); };
    Text_don_surface_pression.GotFocus = [this] { Text_don_surface_pression_GotFocus(); };

    form.filter_keys(KeyFilter::IP, {&Text_result_pression});
    form.filter_keys(KeyFilter::I, {&Text_don_force_pression, &Text_don_surface_pression});
}

// ---- the driving values: two of three ----

void Pressions::Check_pression_Click()
{
    deux_sur_trois(Check_pression, Check_surface_pression);
}

void Pressions::Check_force_pression_Click()
{
    deux_sur_trois(Check_force_pression, Check_surface_pression);
}

void Pressions::Check_surface_pression_Click()
{
    deux_sur_trois(Check_surface_pression, Check_force_pression);
}

// Each Value written raises that box's own click inside this one when it
// really changes; a value a box already has ends the chain.
void Pressions::deux_sur_trois(forms::CheckBox& coche, forms::CheckBox& a_decocher)
{
    const std::array<forms::CheckBox*, 3> cases{&Check_pression, &Check_force_pression, &Check_surface_pression};
    coche.ForeColor = coche.Value == 1 ? screen::kButtonText : kGris;
    if (Check_pression.Value == 1 && Check_force_pression.Value == 1 && Check_surface_pression.Value == 1)
        a_decocher.Value = 0;
    bool autre_decochee = false;
    for (forms::CheckBox* autre : cases)
        autre_decochee = autre_decochee || (autre != &coche && autre->Value == 0);
    if (coche.Value == 0 && autre_decochee)
        for (forms::CheckBox* autre : cases)
            if (autre != &coche)
                autre->Value = 1;
}

// ---- unit lists: the shown value re-expressed in the new unit ----

void Pressions::Combo_don_pression_Click()
{
    Check_pression.Value = 1;
    reexprimer(form, Combo_don_pression, table_pressions, &PressureUnit::pascals, press_don, coef_press,
               press_conv, Text_result_pression);
}

void Pressions::combo_don_force_pression_Click()
{
    Check_force_pression.Value = 1;
    rt::Single force;
    reexprimer(form, combo_don_force_pression, table_forces, &ForceUnit::newtons, force_press, coef_force_press,
               force, Text_don_force_pression);
}

void Pressions::combo_don_surface_pression_Click()
{
    Check_surface_pression.Value = 1;
    rt::Single surface;
    reexprimer(form, combo_don_surface_pression, table_longueurs, metres_to_the(2), surf_press, coef_surf_press,
               surface, Text_don_surface_pression);
}

void Pressions::combo_don_force_pression_GotFocus()
{
    form.select_unit(combo_don_force_pression, table_forces, coef_force_press, &ForceUnit::newtons);
}

void Pressions::combo_don_surface_pression_GotFocus()
{
    form.select_unit(combo_don_surface_pression, table_longueurs, coef_surf_press, metres_to_the(2));
}

// ---- input boxes ----

void Pressions::Text_result_pression_Change()
{
    entree(Text_result_pression, press_don, "pression non valide");
}

void Pressions::Text_don_force_pression_Change()
{
    entree(Text_don_force_pression, force_press, "force non valide");
}

void Pressions::Text_don_surface_pression_Change()
{
    entree(Text_don_surface_pression, surf_press, "surface non valide");
}

void Pressions::entree(forms::TextBox& box, rt::Single& field, std::string_view message)
{
    form.checked_entry({
        .box = box,
        .field = field,
        .message = message,
        .range = [&field] { return Window::non_zero(field); },
        .compute = [this] { calc_press(); },
    });
}

// Entering a box makes its value a driving one.
void Pressions::Text_result_pression_GotFocus()
{
    Check_pression.Value = 1;
}

void Pressions::Text_don_force_pression_GotFocus()
{
    Check_force_pression.Value = 1;
}

void Pressions::Text_don_surface_pression_GotFocus()
{
    Check_surface_pression.Value = 1;
}

// ---- the relation (skip mode) ----

// The three values in base units; the unticked one solved from the two
// others and kept to 7 decimals; then all three boxes rewritten in their
// units. A write that changes a box's text computes again inside this one.
void Pressions::calc_press()
{
    if (form.saisie_incomplete != 0)
        return;
    rt::resume_next([&] { press_base = press_don * coef_press; },
                    [&] { force_base = force_press * coef_force_press; },
                    [&] { surf_base = surf_press * coef_surf_press; },
                    [&] {
                        if (Check_pression.Value == 0)
                            press_base = rt::round(rt::Single(force_base / surf_base), kDecimales);
                        else if (Check_force_pression.Value == 0)
                            force_base = rt::round(rt::Single(press_base * surf_base), kDecimales);
                        else if (Check_surface_pression.Value == 0)
                            surf_base = rt::round(rt::Single(force_base / press_base), kDecimales);
                    },
                    [&] { Text_result_pression.Text = rt::str(rt::Single(press_base / coef_press)); },
                    [&] { Text_don_force_pression.Text = rt::str(rt::Single(force_base / coef_force_press)); },
                    [&] { Text_don_surface_pression.Text = rt::str(rt::Single(surf_base / coef_surf_press)); });
}
