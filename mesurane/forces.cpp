// Forces and kinetic energy: a force between the units of
// table_forces, and the motion of a mass pushed by that force for a while.
#include "mesurane/forces.h"
#include "mesurane/tables.h"

namespace {

using namespace layout;
using Look = Window::Look;
using Range = Window::Range;

// The energy frame's caption leaves a gap that the force in newtons fills.
constexpr std::string_view kEnergieCaption =
    "énergie d'un objet soumis à une force de :                                  Newtons";

// The motion's values in two columns of small frames, each holding one box.
constexpr int kLeftColumn = kMargin;
constexpr int kRightColumn = 5115;
constexpr int kValueWidth = 4875;
constexpr int kValueHeight = 780;
constexpr int kValueBoxTop = 300;
constexpr int kValueBoxWidth = kValueWidth - 2 * kMargin;
// Row n of a column: row(0) is 400 and row(4) is 3840, whose frame ends at 4620, inside the energy
// frame's height of 4720.
constexpr int row(int n)
{
    return 400 + n * 860;
}

} // namespace

Forces::Forces(Window& form) : form(form)
{
    const Window::Place places[] = {
        {Frame35, Frame33, Look::frame, kMargin, kFirstFrameTop, kInnerWidth, 1440,
         "conversion de forces    (entrez une valeur négative pour la décélération)"},
        {Text_don_force, Frame35, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_don_force, Frame35, Look::list, kListLeft, kGivenTop, 3200, kRowHeight},
        {Text_result_force, Frame35, Look::result_centred, kMargin, 940, kBoxWidth, kRowHeight},
        {Combo_result_force, Frame35, Look::list, kListLeft, 940, 3200, kRowHeight},

        {Frame26, Frame33, Look::frame, kMargin, 2040, kInnerWidth, 4720, kEnergieCaption},
        {Label_newton_force, Frame26, Look::label_opaque, 4780, 0, 1900, 270, "0"},
        {Frame34, Frame26, Look::frame, kLeftColumn, row(0), kValueWidth, kValueHeight, "MASSE de l'objet(Kg)"},
        {Text_mass_forc, Frame34, Look::input, kMargin, kValueBoxTop, kValueBoxWidth, kRowHeight},
        {Frame1, Frame26, Look::frame, kLeftColumn, row(1), kValueWidth, kValueHeight,
         "Vitesse initiale de l'objet(m/s)  "},
        {Text_vit_ini_forc, Frame1, Look::input, kMargin, kValueBoxTop, kValueBoxWidth, kRowHeight},
        {Frame21, Frame26, Look::frame, kLeftColumn, row(2), kValueWidth, kValueHeight,
         "Durée d'application de la force(s)"},
        {Text_durée_force, Frame21, Look::input, kMargin, kValueBoxTop, kValueBoxWidth, kRowHeight},
        {Frame9, Frame26, Look::frame, kLeftColumn, row(3), kValueWidth, kValueHeight,
         "Accél. / décél.  (metre/sec²)"},
        {Text_accel_forc, Frame9, Look::result_centred, kMargin, kValueBoxTop, kValueBoxWidth, kRowHeight},
        {Frame2, Frame26, Look::frame, kLeftColumn, row(4), kValueWidth, kValueHeight, "Vitesse finale ( m/s)"},
        {Text_vit_fin_force, Frame2, Look::result_centred, kMargin, kValueBoxTop, kValueBoxWidth, kRowHeight},
        {Frame13, Frame26, Look::frame, kRightColumn, row(0), kValueWidth, kValueHeight,
         "Energie cinétique initiale(Joules)"},
        {Text_ciné_ini_forc, Frame13, Look::result_centred, kMargin, kValueBoxTop, kValueBoxWidth, kRowHeight},
        {Frame16, Frame26, Look::frame, kRightColumn, row(1), kValueWidth, kValueHeight,
         "Energie cinétique finale(Joules)"},
        {Text_ciné_fin_force, Frame16, Look::result_centred, kMargin, kValueBoxTop, kValueBoxWidth, kRowHeight},
        {Frame19, Frame26, Look::frame, kRightColumn, row(2), kValueWidth, kValueHeight,
         "Travail éffectué (Joules)"},
        {Text_trav_forc, Frame19, Look::result_centred, kMargin, kValueBoxTop, kValueBoxWidth, kRowHeight},
        {Frame24, Frame26, Look::frame, kRightColumn, row(3), kValueWidth, kValueHeight, "Distance parcourue(m)"},
        {Text_dist_parcourue_forc, Frame24, Look::result_centred, kMargin, kValueBoxTop, kValueBoxWidth,
         kRowHeight},
    };
    form.place_all(places);
    // The newtons label sits in the gap of the energy frame's caption and is coloured like a
    // result box.
    Label_newton_force.BackColor = look::kResult;

    // Both lists are filled from table_forces, the table that select_unit later reads the newtons
    // coefficient from.
    Combo_don_force.List = column(table_forces, &ForceUnit::donne);
    Combo_result_force.List = column(table_forces, &ForceUnit::resultat);

    Combo_don_force.Click = [this] { Combo_don_force_Click(); };
    Combo_result_force.Click = [this] { Combo_result_force_Click(); };
    Text_don_force.Change = [this] { Text_don_force_Change(); };
    Text_mass_forc.Change = [this] { Text_mass_forc_Change(); };
    Text_vit_ini_forc.Change = [this] { Text_vit_ini_forc_Change(); };
    Text_durée_force.Change = [this] { Text_durée_force_Change(); };

    // Filter S only swaps the separator key, so these boxes never hold back a computation through
    // saisie_incomplete.
    form.filter_keys(KeyFilter::S, {&Text_don_force, &Text_mass_forc, &Text_vit_ini_forc, &Text_durée_force});
}

// ---- unit lists ----

void Forces::Combo_don_force_Click()
{
    // coef_force_don takes the chosen unit's newtons coefficient before the result is recomputed.
    form.select_unit(Combo_don_force, table_forces, coef_force_don, &ForceUnit::newtons);
    calc_force();
}

void Forces::Combo_result_force_Click()
{
    form.select_unit(Combo_result_force, table_forces, coef_force_result, &ForceUnit::newtons);
    calc_force();
}

// ---- input boxes ----

void Forces::Text_don_force_Change()
{
    // No range rule: any number is computed, a negative one included (a deceleration).
    form.checked_entry({
        .box = Text_don_force,
        .field = force_don,
        .message = "force non valide",
        .compute = [this] { calc_force(); },
    });
}

// The mass's range rule reads the text again, at 64-bit.
void Forces::Text_mass_forc_Change()
{
    // The mass is parsed as a single value, but its sign is read again from the text at 64-bit; a
    // negative mass gets the general message, and a mass of 0 blanks the motion's results.
    form.checked_entry({
        .box = Text_mass_forc,
        .field = masse_forc,
        .message = "Masse  non valide",
        .range = [this] { return rt::to_double(Text_mass_forc.Text.get()) < 0 ? Range::reject : Range::compute; },
        .compute = [this] { calc_energie_cinetique(); },
    });
}

void Forces::Text_vit_ini_forc_Change()
{
    // The initial speed is kept only when it is not negative.
    form.checked_entry({
        .box = Text_vit_ini_forc,
        .field = vit_ini_forc,
        .message = "Vitesse initiale non valide",
        .range = [this] { return Window::not_negative(vit_ini_forc); },
        .compute = [this] { calc_energie_cinetique(); },
    });
}

// A negative duration and a text that is no number have messages of their own.
void Forces::Text_durée_force_Change()
{
    form.checked_entry({
        .box = Text_durée_force,
        .field = duree_forc,
        .message = "durée  non valide",
        .range = [this] { return Window::not_negative(duree_forc); },
        .range_message = "durée non valide",
        .compute = [this] { calc_energie_cinetique(); },
    });
}

// ---- computations (skip mode) ----

void Forces::calc_force()
{
    // Nothing is computed until both units have a non-zero coefficient; a zero result coefficient
    // would divide by zero.
    if (coef_force_don == 0 || coef_force_result == 0)
        return;
    // Each step runs even if the one before fails. With a given coefficient of 1000 and a result
    // coefficient of 1, 10 gives 10000. The energy is then recomputed, since it uses the force in
    // newtons.
    rt::resume_next([&] { force_result = force_don * coef_force_don / coef_force_result; },
                    [&] { Text_result_force.Text = rt::str(force_result); }, [&] { calc_energie_cinetique(); });
}

// The motion is uniformly accelerated: a deceleration long enough turns the
// speed negative, and its energy grows again.
void Forces::calc_energie_cinetique()
{
    // The label shows the force in newtons, even when the mass is 0.
    rt::resume_next([&] { Label_newton_force.Caption = rt::str(rt::Single(force_don * coef_force_don)); });
    // A zero mass would divide the acceleration by zero, so all six results show "0" instead.
    if (masse_forc == 0) {
        for (forms::TextBox* box : {&Text_trav_forc, &Text_ciné_ini_forc, &Text_ciné_fin_force,
                                    &Text_dist_parcourue_forc, &Text_accel_forc, &Text_vit_fin_force})
            box->Text = "0";
        return;
    }
    // The steps run in order, each using the ones before. For 10 N on 2 kg at 1 m/s for 3 s: a =
    // 5, final speed 16, initial energy 1, final energy 256, work 255. For -10 N on 2 kg at 4 m/s
    // for 3 s: a = -5, final speed -11, energy 16 then 121.
    rt::resume_next(
        [&] { accel_forc = force_don * coef_force_don / masse_forc; },
        [&] { vit_fin_forc = accel_forc * duree_forc + vit_ini_forc; },
        [&] { cine_ini_forc = masse_forc / 2 * rt::pow(vit_ini_forc, 2); },
        [&] { cine_fin_forc = masse_forc / 2 * rt::pow(vit_fin_forc, 2); },
        [&] { trav_forc = cine_fin_forc - cine_ini_forc; }, [&] { Text_trav_forc.Text = rt::str(trav_forc); },
        [&] { Text_ciné_ini_forc.Text = rt::str(cine_ini_forc); },
        [&] { Text_ciné_fin_force.Text = rt::str(cine_fin_forc); },
        [&] {
            // Mean speed times duration, which holds for a constant acceleration: 25.5 m in the
            // first example above. It is signed: in the deceleration example it gives -10.5.
            Text_dist_parcourue_forc.Text = rt::str(rt::Single((vit_ini_forc + vit_fin_forc) / 2 * duree_forc));
        },
        [&] { Text_accel_forc.Text = rt::str(accel_forc); },
        [&] { Text_vit_fin_force.Text = rt::str(vit_fin_forc); });
}
