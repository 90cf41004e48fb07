// Angles and angular speeds: an angle between the units of
// table_angles, and an angular speed between the units of table_vit_ang, two
// of which are rim speeds through a diameter in metres.
#include "mesurane/angles.h"
#include "mesurane/tables.h"

namespace {

using layout::kFirstFrameTop;
using layout::kMargin;
using layout::kRowHeight;
using Look = Window::Look;

// Both converters on the left of the tab, each on two rows: the given value
// and its unit, then the result and its unit; the diameter below the speeds.
constexpr int kColumnWidth = 4320;
constexpr int kGivenTop = 360;
constexpr int kResultTop = 900;
constexpr int kBoxWidth = 1800;
constexpr int kListLeft = 2040;
constexpr int kListWidth = 2160;

// Whether the row of table_vit_ang at this index is a rim speed.
bool au_diametre(int index)
{
    return index >= 0 && index < static_cast<int>(table_vit_ang.size()) &&
           table_vit_ang[static_cast<std::size_t>(index)].au_diametre;
}

} // namespace

Angles::Angles(Window& form) : form(form)
{
    const Window::Place places[] = {
        {Frame61, Frame57, Look::frame, kMargin, kFirstFrameTop, kColumnWidth, 1440, "conversion d'angles"},
        {Text_angle_don, Frame61, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_angle_don, Frame61, Look::list, kListLeft, kGivenTop, kListWidth, kRowHeight},
        {Text_angl_result, Frame61, Look::result_centred, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Combo_angle_result, Frame61, Look::list, kListLeft, kResultTop, kListWidth, kRowHeight},

        {Frame59, Frame57, Look::frame, kMargin, 2040, kColumnWidth, 2460, "conversion de vitesses angulaires"},
        {Text_vit_ang_don, Frame59, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_don_vit_ang, Frame59, Look::list, kListLeft, kGivenTop, kListWidth, kRowHeight},
        {Text_vit_ang_result, Frame59, Look::result_centred, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Combo_result_vit_ang, Frame59, Look::list, kListLeft, kResultTop, kListWidth, kRowHeight},
        {Frame66, Frame59, Look::frame, kMargin, 1440, 2760, 900, "diametre en metres"},
        {Text_vit_ang_diam, Frame66, Look::input, kMargin, 330, kBoxWidth, kRowHeight},
    };
    form.place_all(places);

    for (forms::ComboBox* list : {&Combo_angle_don, &Combo_angle_result})
        list->List = column(table_angles, &AngleUnit::angle);
    for (forms::ComboBox* list : {&Combo_don_vit_ang, &Combo_result_vit_ang})
        list->List = column(table_vit_ang, &AngularSpeedUnit::vitesse);

    Combo_angle_don.Click = [this] { Combo_angle_don_Click(); };
    Combo_angle_result.Click = [this] { Combo_angle_result_Click(); };
    Combo_don_vit_ang.Click = [this] { Combo_don_vit_ang_Click(); };
    Combo_result_vit_ang.Click = [this] { Combo_result_vit_ang_Click(); };
    Text_angle_don.Change = [this] { Text_angle_don_Change(); };
    Text_vit_ang_don.Change = [this] { Text_vit_ang_don_Change(); };
    Text_vit_ang_diam.Change = [this] { Text_vit_ang_diam_Change(); };

    form.filter_keys(KeyFilter::S, {&Text_angle_don, &Text_vit_ang_don, &Text_vit_ang_diam});
}

// ---- unit lists ----

void Angles::Combo_angle_don_Click()
{
    form.select_unit(Combo_angle_don, table_angles, coef_angle_don, &AngleUnit::degres);
    calc_angle();
}

void Angles::Combo_angle_result_Click()
{
    form.select_unit(Combo_angle_result, table_angles, coef_angle_result, &AngleUnit::degres);
    calc_angle();
}

void Angles::Combo_don_vit_ang_Click()
{
    choix_vit_ang(Combo_don_vit_ang, coef_vit_ang_don);
}

void Angles::Combo_result_vit_ang_Click()
{
    choix_vit_ang(Combo_result_vit_ang, coef_vit_ang_result);
}

// A rim speed takes its coefficient from the diameter field, once the
// diameter box holds a number other than 0.
void Angles::choix_vit_ang(const forms::ComboBox& list, rt::Double& coefficient)
{
    form.index_liste = static_cast<std::int16_t>(list.ListIndex.get());
    Text_vit_ang_result.Text = "0";
    if (au_diametre(form.index_liste)) {
        rt::Double diametre = 0; // a text that is no number counts as no diameter
        rt::resume_next([&] { diametre = rt::to_double(Text_vit_ang_diam.Text.get()); });
        if (diametre == 0) {
            diametre_manquant();
            return;
        }
    }
    form.select_unit(list, table_vit_ang, coefficient,
                     [this](const AngularSpeedUnit& unit) { return coefficient_vit_ang(unit, diam_vit_ang); });
    calc_vit_angle();
}

// The value box back to "0" runs its Change, which asks again for each list
// standing at a rim speed.
void Angles::diametre_manquant()
{
    form.MsgBox("entrez le diametre");
    Text_vit_ang_don.Text = "0";
    coef_vit_ang_result = 0;
    Text_vit_ang_diam.SetFocus();
}

// ---- input boxes ----

void Angles::Text_angle_don_Change()
{
    form.checked_entry({
        .box = Text_angle_don,
        .field = angle_don,
        .message = "angle non valide",
        .compute = [this] { calc_angle(); },
    });
}

void Angles::Text_vit_ang_don_Change()
{
    Text_vit_ang_result.Text = "0";
    form.checked_entry({
        .box = Text_vit_ang_don,
        .field = vit_ang_don,
        .message = "vitesse non valide",
        .compute =
            [this] {
                Combo_don_vit_ang_Click();
                Combo_result_vit_ang_Click();
                calc_vit_angle();
            },
    });
}

// The diameter is checked at 64-bit and stored at 32-bit; 0 keeps the last one.
void Angles::Text_vit_ang_diam_Change()
{
    Text_vit_ang_result.Text = "0";
    rt::Double diametre;
    form.checked_entry({
        .box = Text_vit_ang_diam,
        .field = diametre,
        .message = "diametre non valide",
        .range = [&diametre] { return Window::non_zero(diametre); },
        .compute =
            [this] {
                diam_vit_ang = rt::to_single(Text_vit_ang_diam.Text.get());
                Combo_don_vit_ang_Click();
                Combo_result_vit_ang_Click();
                calc_vit_angle();
            },
    });
}

// ---- conversions (skip mode: a conversion that fails leaves its box as it is) ----

void Angles::calc_angle()
{
    rt::resume_next([&] {
        angle_result = angle_don * coef_angle_don / coef_angle_result;
        Text_angl_result.Text = rt::str(rt::round(angle_result, 8));
    });
}

void Angles::calc_vit_angle()
{
    rt::resume_next([&] {
        vit_ang_result = vit_ang_don / coef_vit_ang_don * coef_vit_ang_result;
        Text_vit_ang_result.Text = rt::str(rt::round(vit_ang_result, 8));
    });
}
