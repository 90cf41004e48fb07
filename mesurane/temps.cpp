// Times and speeds: a duration between the units of table_temps, and a
// speed in length units (table_longueurs) per time unit, with the knot notes.
#include "mesurane/temps.h"
#include "mesurane/tables.h"

namespace {

using namespace layout;
using Look = Window::Look;

// Each converter on two rows: the given value and its unit, then the result
// and its unit; a knot note beside each side of the speed.
constexpr std::string_view kNoeud = "1 mile nautique par heure = 1 noeud";

// A side of the speed is in knots when it reads nautical miles per hour.
bool en_noeuds(const forms::ComboBox& longueur, const forms::ComboBox& temps)
{
    // Compares the list rows with the kMileNautique and kHeures rows, so both lists of that side
    // must match.
    return longueur.ListIndex == kMileNautique && temps.ListIndex == kHeures;
}

} // namespace

// Lays out both converters, fills the six lists, then attaches the handlers and the key filter.
Temps::Temps(Window& form) : form(form)
{
    // Each row gives the control, its parent, look and bounds; the two knot labels use the same
    // kNoeud text on either side of the speed.
    const Window::Place places[] = {
        {Frame27, Frame28, Look::frame, kMargin, kFirstFrameTop, kInnerWidth, kConverterHeight,
         "conversion de temps"},
        {Text_don_temp, Frame27, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_don_temp, Frame27, Look::list, kListLeft, kGivenTop, 2600, kRowHeight},
        {Text_result_temp, Frame27, Look::result, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Combo_result_temp, Frame27, Look::list, kListLeft, kResultTop, 2600, kRowHeight},

        {Frame30, Frame28, Look::frame, kMargin, 2160, kInnerWidth, 1960, "conversion de vitesses"},
        {Text_don_vit, Frame30, Look::input, kMargin, kGivenTop, 1500, kRowHeight},
        {Combo_long_don_vit, Frame30, Look::list, 1740, kGivenTop, 3900, kRowHeight},
        {Combo_temp_don_vit, Frame30, Look::list, 5760, kGivenTop, 1700, kRowHeight},
        {Label_noeud_don, Frame30, Look::label_opaque, 7580, 340, 2410, 660, kNoeud},
        {Text_result_vit, Frame30, Look::result, kMargin, 1160, 1500, kRowHeight},
        {Combo_long_result_vit, Frame30, Look::list, 1740, 1160, 3900, kRowHeight},
        {Combo_temp_result_vit, Frame30, Look::list, 5760, 1160, 1700, kRowHeight},
        {Label_noeud_result, Frame30, Look::label_opaque, 7580, 1100, 2410, 660, kNoeud},
    };
    form.place_all(places);
    Text_don_temp.BackColor = look::kInputLight;

    // All four time lists share table_temps, so a row index means the same unit in the duration
    // and speed converters.
    for (forms::ComboBox* list :
         {&Combo_don_temp, &Combo_result_temp, &Combo_temp_don_vit, &Combo_temp_result_vit})
        list->List = column(table_temps, &TimeUnit::temps);
    // Both length lists share table_longueurs.
    for (forms::ComboBox* list : {&Combo_long_don_vit, &Combo_long_result_vit})
        list->List = column(table_longueurs, &LengthUnit::longueur);

    Combo_don_temp.Click = [this] { Combo_don_temp_Click(); };
    Combo_result_temp.Click = [this] { Combo_result_temp_Click(); };
    Combo_long_don_vit.Click = [this] { Combo_long_don_vit_Click(); };
    Combo_long_result_vit.Click = [this] { Combo_long_result_vit_Click(); };
    Combo_temp_don_vit.Click = [this] { Combo_temp_don_vit_Click(); };
    Combo_temp_result_vit.Click = [this] { Combo_temp_result_vit_Click(); };
    Text_don_temp.Change = [this] { Text_don_temp_Change(); };
    Text_don_vit.Change = [this] { Text_don_vit_Change(); };

    form.filter_keys(KeyFilter::S, {&Text_don_temp, &Text_don_vit});
}

// ---- unit lists ----

void Temps::Combo_don_temp_Click()
{
    // The coefficient is the chosen unit's seconds. A zero coefficient means a side has no unit
    // yet, so no conversion runs until both sides have one.
    form.select_unit(Combo_don_temp, table_temps, coef_temps_don, &TimeUnit::secondes);
    if (coef_temps_don != 0 && coef_temps_result != 0)
        calctemp();
}

void Temps::Combo_result_temp_Click()
{
    form.select_unit(Combo_result_temp, table_temps, coef_temps_result, &TimeUnit::secondes);
    if (coef_temps_don != 0 && coef_temps_result != 0)
        calctemp();
}

void Temps::Combo_long_don_vit_Click()
{
    // The coefficient is the chosen unit's metres; calcvit waits until all four speed coefficients
    // are set.
    form.select_unit(Combo_long_don_vit, table_longueurs, coef_long_vit_don, &LengthUnit::metres);
    if (coefs_vit_set())
        calcvit();
}

void Temps::Combo_long_result_vit_Click()
{
    form.select_unit(Combo_long_result_vit, table_longueurs, coef_long_vit_result, &LengthUnit::metres);
    if (coefs_vit_set())
        calcvit();
}

void Temps::Combo_temp_don_vit_Click()
{
    form.select_unit(Combo_temp_don_vit, table_temps, coef_temps_vit_don, &TimeUnit::secondes);
    if (coefs_vit_set())
        calcvit();
}

void Temps::Combo_temp_result_vit_Click()
{
    form.select_unit(Combo_temp_result_vit, table_temps, coef_temps_vit_result, &TimeUnit::secondes);
    if (coefs_vit_set())
        calcvit();
}

// ---- input boxes ----

void Temps::Text_don_temp_Change()
{
    // Calls calctemp directly, because calctemp checks its own coefficients.
    form.checked_entry({
        .box = Text_don_temp,
        .field = temps_don,
        .message = "temps non valide",
        .compute = [this] { calctemp(); },
    });
}

void Temps::Text_don_vit_Change()
{
    form.checked_entry({
        .box = Text_don_vit,
        .field = vit_don,
        .message = "vitesse non valide",
        .compute =
            [this] {
                // Checked here because calcvit divides by the given time coefficient and the
                // result length coefficient.
                if (coefs_vit_set())
                    calcvit();
            },
    });
}

bool Temps::coefs_vit_set() const
{
    // Zero in any of the four means that list has not been chosen.
    return coef_long_vit_don != 0 && coef_long_vit_result != 0 && coef_temps_vit_don != 0 &&
           coef_temps_vit_result != 0;
}

// ---- conversions ----

void Temps::calctemp()
{
    // Keeps the division below from running without both units.
    if (coef_temps_result == 0 || coef_temps_don == 0)
        return;
    // Through seconds: with coefficients 60 and 3600, a value of 90 gives 90 × 60 / 3600 = 1.5.
    temps_result = temps_don * coef_temps_don / coef_temps_result;
    Text_result_temp.Text = rt::str(temps_result);
}

// Skip mode: a speed beyond the 32-bit range leaves vit_base as it was.
void Temps::calcvit()
{
    // The knot notes update first, so they follow the lists even if the arithmetic fails. The
    // given speed is brought to metres per second, then carried out to the result units. For
    // example, 36 with 1000 m and 3600 s gives 10; back with 3600 s and 1000 m it gives 36. The
    // result is rounded to 4 decimals.
    rt::resume_next([&] { Label_noeud_don.Visible = en_noeuds(Combo_long_don_vit, Combo_temp_don_vit); },
                    [&] { Label_noeud_result.Visible = en_noeuds(Combo_long_result_vit, Combo_temp_result_vit); },
                    [&] { vit_base = vit_don * coef_long_vit_don / coef_temps_vit_don; },
                    [&] { vit_result = vit_base * coef_temps_vit_result / coef_long_vit_result; },
                    [&] { Text_result_vit.Text = rt::str(rt::round(vit_result, 4)); });
}
