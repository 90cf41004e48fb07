// Work and energy: the work of a force applied at an angle along a
// displacement, written into the energy converter over table_energies.
#include "mesurane/travail.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "mesurane/tables.h"

namespace {

using namespace layout;
using Look = Window::Look;
using Range = Window::Range;

// Joules per unit of the six energy units.
struct EnergyUnit {
    std::string_view energie;
    rt::Double joules;
};

const std::array<EnergyUnit, 6> table_energies{{
    {"Joules", 1},
    {"Calories", 4.184},
    {"Kcal (kilocalories)", 4184},
    {"eV (électrons-volts)", 1.602e-19},
    {"kWH (kilowatts/heures)", 3600000},
    {"ergs", rt::Double(1) / 100000000},
}};

// The converter on two rows, the given energy above its result; below it the
// calculator: its three entries on the left, the sketch of its parameters on
// the right, with each parameter's caption and value under the sketch.
constexpr int kEntryWidth = 4520;
constexpr int kEntryHeight = 960;
constexpr int kSketchLeft = 4760;
constexpr int kCaptionWidth = 3780;
constexpr int kValueLeft = 3900;
constexpr int kValueWidth = 1270;
constexpr int kParamHeight = 380;

// The sketch in twelve strokes, in twips inside Frame67: the displacement
// along the bottom, the force inclined from its origin, its component along
// the displacement with the projection that joins them, and the angle's arc.
constexpr forms::Colour kNoir = 0x000000;
constexpr forms::Colour kBleu = 0xC00000;
constexpr forms::Colour kRouge = 0x0000C0;
constexpr forms::Colour kGris = 0x808080;

} // namespace

Travail::Travail(Window& form) : form(form)
{
    const Window::Place places[] = {
        {Frame53, Frame46, Look::frame, kMargin, kFirstFrameTop, kInnerWidth, kConverterHeight,
         "conversion de travail energie"},
        {Text_result_don, Frame53, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_don_result, Frame53, Look::list, kListLeft, kGivenTop, kListWidth, kRowHeight},
        {Text_result_trav, Frame53, Look::result, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Combo_result_trav, Frame53, Look::list, kListLeft, kResultTop, kListWidth, kRowHeight},

        {Frame54, Frame46, Look::frame, kMargin, 2160, kInnerWidth, 4560, "évaluation d'un travail"},
        {Frame55, Frame54, Look::frame, kMargin, 400, kEntryWidth, kEntryHeight, "Force appliquée ( Newtons)"},
        {Text_force_trav, Frame55, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Frame69, Frame54, Look::frame, kMargin, 1480, kEntryWidth, kEntryHeight,
         "Angle d'application de la force ( Degrés)"},
        {Text_angl_trav, Frame69, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Frame68, Frame54, Look::frame, kMargin, 2560, kEntryWidth, kEntryHeight,
         "Longueur du déplacement ( Mètres)"},
        {Text_long_trav, Frame68, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},

        {Frame67, Frame54, Look::frame, kSketchLeft, 400, 5230, 4040, "parametres du travail"},
        {Label15, Frame67, Look::label, kMargin, 2350, kCaptionWidth, kParamHeight, "Force appliquée :"},
        {Label_force_trav, Frame67, Look::label, kValueLeft, 2350, kValueWidth, kParamHeight, "0"},
        {Label16, Frame67, Look::label, kMargin, 2760, kCaptionWidth, kParamHeight, "Angle d'application :"},
        {Label_angl_trav, Frame67, Look::label, kValueLeft, 2760, kValueWidth, kParamHeight, "0"},
        {Label14, Frame67, Look::label, kMargin, 3170, kCaptionWidth, kParamHeight,
         "composante de la force appliquée :"},
        {Label_comp_trav, Frame67, Look::label, kValueLeft, 3170, kValueWidth, kParamHeight, "0"},
        {Label13, Frame67, Look::label, kMargin, 3580, kCaptionWidth, kParamHeight, "longueur du déplacement :"},
        {Label_dist_trav, Frame67, Look::label, kValueLeft, 3580, kValueWidth, kParamHeight, "0"},
    };
    form.place_all(places);
    const Window::Stroke croquis_trav[] = {
        {Line_deplacement, Frame67, 500, 2150, 4700, 2150, kNoir, 2},
        {Line_deplacement_pointe1, Frame67, 4700, 2150, 4480, 2050, kNoir, 2},
        {Line_deplacement_pointe2, Frame67, 4700, 2150, 4480, 2250, kNoir, 2},
        {Line_force, Frame67, 500, 1900, 2900, 600, kBleu, 2},
        {Line_force_pointe1, Frame67, 2900, 600, 2651, 615, kBleu, 2},
        {Line_force_pointe2, Frame67, 2900, 600, 2751, 801, kBleu, 2},
        {Line_composante, Frame67, 500, 1900, 2900, 1900, kRouge, 2},
        {Line_composante_pointe1, Frame67, 2900, 1900, 2680, 1800, kRouge, 2},
        {Line_composante_pointe2, Frame67, 2900, 1900, 2680, 2000, kRouge, 2},
        {Line_projection, Frame67, 2900, 600, 2900, 1900, kGris, 1},
        {Line_angle1, Frame67, 1300, 1900, 1276, 1704, kNoir, 1},
        {Line_angle2, Frame67, 1276, 1704, 1204, 1520, kNoir, 1},
    };
    form.draw_all(croquis_trav);

    for (forms::ComboBox* list : {&Combo_don_result, &Combo_result_trav})
        list->List = column(table_energies, &EnergyUnit::energie);

    Combo_don_result.Click = [this] { Combo_don_result_Click(); };
    Combo_result_trav.Click = [this] { Combo_result_trav_Click(); };
    Text_force_trav.Change = [this] { Text_force_trav_Change(); };
    Text_angl_trav.Change = [this] { Text_angl_trav_Change(); };
    Text_long_trav.Change = [this] { Text_long_trav_Change(); };
    Text_result_don.Change = [this] { Text_result_don_Change(); };
    Text_result_don.GotFocus = [this] { Text_result_don_GotFocus(); };

    form.filter_keys(KeyFilter::S, {&Text_result_don, &Text_force_trav, &Text_angl_trav, &Text_long_trav});
}

// ---- unit lists ----

void Travail::Combo_don_result_Click()
{
    form.select_unit(Combo_don_result, table_energies, coef_trav_don, &EnergyUnit::joules);
    calc_comp();
}

void Travail::Combo_result_trav_Click()
{
    form.select_unit(Combo_result_trav, table_energies, coef_trav_result, &EnergyUnit::joules);
    calc_trav();
}

// ---- input boxes ----
// Each calculator box shows its value in the sketch's label before its range rule.

void Travail::Text_force_trav_Change()
{
    form.checked_entry({
        .box = Text_force_trav,
        .field = force_trav,
        .message = "Force non valide",
        .range =
            [this] {
                Label_force_trav.Caption = rt::str(force_trav);
                return Window::not_negative(force_trav);
            },
        .compute = [this] { calc_comp(); },
    });
}

void Travail::Text_angl_trav_Change()
{
    form.checked_entry({
        .box = Text_angl_trav,
        .field = angle_trav,
        .message = "angle non valide",
        .range =
            [this] {
                Label_angl_trav.Caption = rt::str(angle_trav);
                return angle_trav > 360 ? Range::reject : Range::compute;
            },
        .compute = [this] { calc_comp(); },
    });
}

void Travail::Text_long_trav_Change()
{
    form.checked_entry({
        .box = Text_long_trav,
        .field = long_trav,
        .message = "Distance non valide",
        .range =
            [this] {
                Label_dist_trav.Caption = rt::str(long_trav);
                return Range::compute;
            },
        .compute = [this] { calc_comp(); },
    });
}

void Travail::Text_result_don_Change()
{
    form.checked_entry({
        .box = Text_result_don,
        .field = trav_don,
        .message = "Travail non valide",
        .compute = [this] { calc_trav(); },
    });
}

// Entering the energy box clears the calculator, whose work (then 0) comes back into the box.
void Travail::Text_result_don_GotFocus()
{
    for (forms::TextBox* box : {&Text_force_trav, &Text_angl_trav, &Text_long_trav})
        box->Text = "0";
}

// ---- computations (skip mode) ----

// The component of the force along the displacement, shown rounded, and the
// work from the component as shown, in the given unit of the converter.
void Travail::calc_comp()
{
    rt::Double cosinus, composante;
    rt::resume_next([&] { cosinus = rt::cos(angle_trav * kDegresEnRadians); },
                    [&] { Label_comp_trav.Caption = rt::str(rt::round(force_trav * cosinus, 8)); },
                    [&] { composante = rt::to_double(Label_comp_trav.Caption.get()); },
                    [&] { Text_result_don.Text = rt::str(rt::round(composante * long_trav / coef_trav_don, 10)); },
                    [&] { calc_trav(); });
}

void Travail::calc_trav()
{
    rt::resume_next([&] { trav_result = rt::round(trav_don * coef_trav_don / coef_trav_result, 10); },
                    [&] { Text_result_trav.Text = rt::str(trav_result); });
}
