// Power and torque: the power converter over table_puissances, the
// power of a work done in a duration, written into the converter, and the
// relation between torque, rotation speed and power.
#include "mesurane/puissance.h"

#include <array>

#include "mesurane/tables.h"

namespace {

using namespace layout;
using Look = Window::Look;

// Watts per unit of the three power units (the horsepower taken as 736 W).
struct PowerUnit {
    std::string_view puissance;
    rt::Double watts;
};

const std::array<PowerUnit, 3> table_puissances{{
    {"Watts", 1},
    {"kilowatts", 1000},
    {"cheval-vapeur", 736},
}};

// power = torque x speed / 9.55, the torque in N.m and the speed in revolutions per minute.
constexpr rt::Double kCouplePuissance = 9.55;

// The converter on two rows, the given power above its result; the evaluator's
// two entries side by side; the relation's three boxes under the column
// headings of Frame12's caption, the check box under the power.
constexpr int kEntryWidth = 4880;
constexpr std::string_view kCoupleHeads[] = {"couple en Nm", "vitesse de rotation en tr/mn", "puissance en watts"};

} // namespace

Puissance::Puissance(Window& form) : form(form)
{
    const Window::Place places[] = {
        {Frame79, Frame71, Look::frame, kMargin, kFirstFrameTop, kInnerWidth, kConverterHeight,
         "conversion de puissances"},
        {Text_don_puiss, Frame79, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_don_puiss, Frame79, Look::list, kListLeft, kGivenTop, kListWidth, kRowHeight},
        {Text_result_puiss, Frame79, Look::result, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Combo_result_puiss, Frame79, Look::list, kListLeft, kResultTop, kListWidth, kRowHeight},

        {Frame72, Frame71, Look::frame, kMargin, 2160, kInnerWidth, 1480, "évaluation de puissance"},
        {Frame73, Frame72, Look::frame, kMargin, 400, kEntryWidth, 960, "durée du travail (secondes)"},
        {Text_don_dur_puiss, Frame73, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Frame76, Frame72, Look::frame, 5110, 400, kEntryWidth, 960, "Travail effectué (Joules)"},
        {Text_don_trav_puiss, Frame76, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},

        {Frame14, Frame71, Look::frame, kMargin, 3760, kInnerWidth, 2000, "relations couple puissance"},
        {Frame12, Frame14, Look::frame, kMargin, 400, kNestedWidth, 1480,
         "     couple en Nm              vitesse de rotation en tr/mn        puissance en watts", kCoupleHeads},
        {Text_couple, Frame12, Look::input, 300, 400, 1950, kRowHeight},
        {Text_vit_couple, Frame12, Look::input, 2600, 400, 2800, kRowHeight},
        {Text_puiss_couple, Frame12, Look::input, 6180, 400, 2220, kRowHeight},
        {Check_puiss_pilote, Frame12, Look::button, 6180, 900, 2220, 360, "Valeur Pilotante"},
    };
    form.place_all(places);

    for (forms::ComboBox* list : {&Combo_don_puiss, &Combo_result_puiss})
        list->List = column(table_puissances, &PowerUnit::puissance);

    Combo_don_puiss.Click = [this] { Combo_don_puiss_Click(); };
    Combo_result_puiss.Click = [this] { Combo_result_puiss_Click(); };
    Text_don_puiss.Change = [this] { Text_don_puiss_Change(); };
    Text_don_trav_puiss.Change = [this] { Text_don_trav_puiss_Change(); };
    Text_don_dur_puiss.Change = [this] { Text_don_dur_puiss_Change(); };
    Text_couple.Change = [this] { Text_couple_Change(); };
    Text_vit_couple.Change = [this] { Text_vit_couple_Change(); };
    Text_puiss_couple.Change = [this] { Text_puiss_couple_Change(); };
    Text_don_puiss.GotFocus = [this] { Text_don_puiss_GotFocus(); };
    Text_couple.GotFocus = [this] { Text_couple_GotFocus(); };
    Text_couple.LostFocus = [this] { Text_couple_LostFocus(); };
    Text_vit_couple.GotFocus = [this] { Text_vit_couple_GotFocus(); };
    Text_vit_couple.LostFocus = [this] { Text_vit_couple_LostFocus(); };
    Text_puiss_couple.GotFocus = [this] { Text_puiss_couple_GotFocus(); };
    Text_puiss_couple.LostFocus = [this] { Text_puiss_couple_LostFocus(); };

    form.filter_keys(KeyFilter::S, {&Text_don_puiss, &Text_don_trav_puiss, &Text_don_dur_puiss, &Text_couple,
                                    &Text_vit_couple, &Text_puiss_couple});
}

// ---- unit lists ----

void Puissance::Combo_don_puiss_Click()
{
    form.select_unit(Combo_don_puiss, table_puissances, coef_puiss_don, &PowerUnit::watts);
    calc_puissance();
}

void Puissance::Combo_result_puiss_Click()
{
    form.select_unit(Combo_result_puiss, table_puissances, coef_puiss_result, &PowerUnit::watts);
    convert_puissance();
}

// ---- input boxes ----

void Puissance::Text_don_puiss_Change()
{
    form.checked_entry({
        .box = Text_don_puiss,
        .field = puiss_don,
        .message = "Puissance non valide",
        .compute = [this] { convert_puissance(); },
    });
}

void Puissance::Text_don_trav_puiss_Change()
{
    form.checked_entry({
        .box = Text_don_trav_puiss,
        .field = trav_puiss,
        .message = "Travail non valide",
        .compute = [this] { calc_puissance(); },
    });
}

void Puissance::Text_don_dur_puiss_Change()
{
    form.checked_entry({
        .box = Text_don_dur_puiss,
        .field = duree_puiss,
        .message = "Durée non valide",
        .compute = [this] { calc_puissance(); },
    });
}

void Puissance::Text_couple_Change()
{
    form.checked_entry({
        .box = Text_couple,
        .field = couple,
        .message = "couple initiale non valide",
        .range = [this] { return Window::not_negative(couple); },
        .range_message = "couple non valide",
        .compute = [this] { calc_couple(); },
    });
}

void Puissance::Text_vit_couple_Change()
{
    form.checked_entry({
        .box = Text_vit_couple,
        .field = vit_couple,
        .message = "Vitesse  non valide",
        .range = [this] { return Window::not_negative(vit_couple); },
        .compute = [this] { calc_couple(); },
    });
}

void Puissance::Text_puiss_couple_Change()
{
    form.checked_entry({
        .box = Text_puiss_couple,
        .field = puiss_couple,
        .message = "puissance non valide",
        .range = [this] { return Window::positive(puiss_couple); },
        .compute = [this] { calc_couple(); },
    });
}

// ---- focus ----

// Entering the power box clears the evaluator, whose power (then 0) comes back into the box.
void Puissance::Text_don_puiss_GotFocus()
{
    Text_don_trav_puiss.Text = "0";
    Text_don_dur_puiss.Text = "0";
}

// Entering the torque box makes the torque the driving value, entering the
// power box the power; typing a speed then computes the other one.
void Puissance::Text_couple_GotFocus()
{
    focus_couple = -1;
    Check_puiss_pilote.Value = 0;
    Check_puiss_pilote.Visible = false;
}

void Puissance::Text_couple_LostFocus()
{
    focus_couple = 0;
}

void Puissance::Text_vit_couple_GotFocus()
{
    focus_vit_couple = -1;
}

void Puissance::Text_vit_couple_LostFocus()
{
    focus_vit_couple = 0;
}

void Puissance::Text_puiss_couple_GotFocus()
{
    Check_puiss_pilote.Value = 1;
    Check_puiss_pilote.Visible = false;
    focus_puiss_couple = -1;
}

void Puissance::Text_puiss_couple_LostFocus()
{
    focus_puiss_couple = 0;
}

// ---- computations ----

// Skip mode: a duration of 0 shows a power of 0, whatever the work.
void Puissance::calc_puissance()
{
    if (duree_puiss == 0) {
        Text_don_puiss.Text = "0";
        return;
    }
    rt::resume_next([&] { puiss_don = trav_puiss / duree_puiss / coef_puiss_don; },
                    [&] { Text_don_puiss.Text = rt::str(rt::round(puiss_don, 8)); });
}

// Skip mode.
void Puissance::convert_puissance()
{
    rt::resume_next([&] { puiss_result = puiss_don * coef_puiss_don / coef_puiss_result; },
                    [&] { Text_result_puiss.Text = rt::str(puiss_result); });
}

// The box being typed in decides: in the speed box, the check box tells
// whether the power or the torque drives; in the torque box the power is
// computed, in the power box the torque. A failure goes to the box whose
// change runs this.
void Puissance::calc_couple()
{
    couple = rt::to_single(Text_couple.Text.get());
    puiss_couple = rt::to_single(Text_puiss_couple.Text.get());
    vit_couple = rt::to_single(Text_vit_couple.Text.get());

    auto calcule_couple = [this] {
        couple = rt::round(puiss_couple * kCouplePuissance / vit_couple, 4);
        Text_couple.Text = rt::str(couple);
    };
    auto calcule_puissance = [this] {
        puiss_couple = rt::round(couple * vit_couple / kCouplePuissance, 4);
        Text_puiss_couple.Text = rt::str(puiss_couple);
    };

    if (focus_vit_couple != 0) {
        Check_puiss_pilote.Visible = true;
        if (Check_puiss_pilote.Value == 1) {
            if (vit_couple != 0)
                calcule_couple();
        } else {
            calcule_puissance();
        }
    } else if (focus_couple != 0) {
        Check_puiss_pilote.Visible = false;
        if (couple != 0 && vit_couple != 0)
            calcule_puissance();
    } else if (focus_puiss_couple != 0) {
        Check_puiss_pilote.Visible = false;
        if (puiss_couple != 0 && vit_couple != 0)
            calcule_couple();
    }
}
