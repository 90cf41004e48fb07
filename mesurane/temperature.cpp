// Temperature and dilatation.
#include "mesurane/temperature.h"
#include "mesurane/tables.h"

#include <array>

namespace {

using namespace layout;
using Look = Window::Look;

// The converter on two rows, given then result; the dilatation's three
// entries under the column heads of Frame90's caption, its result below.
constexpr std::string_view kDilatationHeads[] = {"écart de température(degré celcius )", "longueur(m)",
                                                 "Matiere(coef.dilat)"};

// A temperature scale: its name and its two formulas through degrees Celsius.
struct Scale {
    // The caption the scale lists show for this row, taken by column() in the constructor.
    std::string_view texte;
    // Turns a value read in this scale into degrees Celsius: for Fahrenheit, 212 gives (212 - 32)
    // / 1.8 = 100.
    rt::Double (*to_celsius)(rt::Double x);
    // Turns degrees Celsius into this scale: for Kelvin, 100 gives 100 + 273.15 = 373.15.
    rt::Double (*from_celsius)(rt::Double k);
};

// Both temperature lists are filled from this table, so a row index picks the same scale on either
// side. Reordering rows changes which formulas a list row runs. Every conversion passes through
// Celsius: 98.6 °F gives 37 °C on the way in, then 310.15 K on the way out.
const std::array<Scale, 3> table_temper{{
    {"Degrés Celcius", [](rt::Double x) { return x; }, [](rt::Double k) { return k; }},
    {"Degrés Kelvin", [](rt::Double x) { return x - 273.15; }, [](rt::Double k) { return k + 273.15; }},
    {"Degrés Fahrenheit", [](rt::Double x) { return (x - 32) / 1.8; }, [](rt::Double k) { return k * 1.8 + 32; }},
}};

// The materials of the dilatation list in the list's own order (alphabetical
// as a French reader sorts, which the coefficient is taken by), and the linear
// dilatation per degree of each, held at 32-bit.
struct Material {
    // The name with its coefficient written into the caption; the caption is only shown, while
    // coef is what the computation uses.
    std::string_view texte;
    // Linear dilatation per degree, such as 1.3e-5 for steel, copied into coef_dilat when its row
    // is chosen.
    float coef;
};

// The list row selects the entry by index, so the row order and this order must stay the same;
// Temperature::kAcier names row 1.
constexpr std::array<Material, 31> table_dilat{{
    {"acétone              1,4E-3", 1.4e-3f},
    {"acier                    1,3E-5", 1.3e-5f},
    {"alcool éthylique  1,1E-3", 1.1e-3f},
    {"aluminium            2,3E-5", 2.3e-5f},
    {"benzène             1,1E-3", 1.1e-3f},
    {"béton armé    10E-6", 1e-5f},
    {"bronze           1,7E-5", 1.7e-5f},
    {"celluloïd               1,1E-4", 1.1e-4f},
    {"chloroforme        1,1E-3", 1.1e-3f},
    {"ciment           30E-6", 3e-5f},
    {"cuivre              1.7E-5", 1.7e-5f},
    {"diamant               1E-6", 1e-6f},
    {"eau à 20°C     200E-6", 2e-4f},
    {"eau à 60 °C    500E-6", 5e-4f},
    {"éther                   1,6E-3", 1.6e-3f},
    {"fer                   1,2E-5", 1.2e-5f},
    {"glycérine             5E-4", 5e-4f},
    {"granulats       7E-6", 7e-6f},
    {"invar              0,1E-5", 1e-6f},
    {"laiton             1,9E-5", 1.9e-5f},
    {"mercure          1,8E-4", 1.8e-4f},
    {"or                    1,4E-5", 1.4e-5f},
    {"pentane              1,6E-3", 1.6e-3f},
    {"platine            0,9E-5", 9e-6f},
    {"plomb             2,7E-5", 2.7e-5f},
    {"PVC                5E-5", 5e-5f},
    {"quartz               5,5E-7", 5.5e-7f},
    {"verre à vitre   8,7E-6", 8.7e-6f},
    {"verre ordinaire 7E-6", 7e-6f},
    {"verre pyrex      3E-6", 3e-6f},
    {"zinc                2,9E-5", 2.9e-5f},
}};
// Fails the build if a reorder moves steel away from the row the list takes at start-up.
static_assert(table_dilat[Temperature::kAcier].texte.starts_with("acier"));

// A list choice whose formula leaves the 32-bit range keeps the results
// shown before it and says nothing; the same failure met while a box is
// being typed into goes to that box's own message.
auto quiet(void (Temperature::*handler)(), Temperature* part)
{
    // The member pointer and the object pointer are copied into the closure, so it can run long
    // after quiet returns; part is the object that owns the lists holding these closures.
    return [handler, part] { rt::resume_next([&] { (part->*handler)(); }); };
}

} // namespace

// Lays out the controls, fills the three lists, then attaches the handlers and the key filter.
Temperature::Temperature(Window& form) : form(form)
{
    // Each row gives the control, its parent, its look, left, top, width, height and an optional
    // caption; each frame appears before the controls placed inside it.
    const Window::Place places[] = {
        {Frame92, Frame88, Look::frame, kMargin, kFirstFrameTop, kInnerWidth, kConverterHeight,
         "conversion de températures"},
        {Text_don_temper, Frame92, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_don_temper, Frame92, Look::list, kListLeft, kGivenTop, 3000, kRowHeight},
        {Text_result_temper, Frame92, Look::result_centred, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Combo_result_temper, Frame92, Look::list, kListLeft, kResultTop, 3000, kRowHeight},

        {Frame31, Frame88, Look::frame, kMargin, 2160, kInnerWidth, 2640, "Dilatation"},
        {Frame90, Frame31, Look::frame, kMargin, 360, kNestedWidth, 2160,
         "écart de température(degré celcius )              longueur(m)                                      "
         "Matiere(coef.dilat)",
         kDilatationHeads},
        {Text_don_temp_dilat, Frame90, Look::input, kMargin, kGivenTop, 3000, kRowHeight},
        {Text_don_long_dilat, Frame90, Look::input, 3360, kGivenTop, 2400, kRowHeight},
        {Combo_mat_dilat, Frame90, Look::list, 6000, kGivenTop, 3750, kRowHeight},
        {Frame29, Frame90, Look::frame, kMargin, 1000, 9630, 1000,
         "dilatation linéaire en metres  ( cette  dilatation se fait dans toutes les dimensions de l'objet )"},
        {Text_result_dilat, Frame29, Look::result_centred, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Label_mm_temp, Frame29, Look::label_opaque, 2960, 440, 3000, kRowHeight, "mm"},
    };
    // Frame29's face is set only after place_all has run.
    form.place_all(places);
    // The result frame's caption is a whole sentence: a smaller face keeps it inside the frame.
    Frame29.Font = forms::Font{.size = 10};

    // Both sides show the same scale captions, so the two lists keep the same row numbering.
    for (forms::ComboBox* list : {&Combo_don_temper, &Combo_result_temper})
        list->List = column(table_temper, &Scale::texte);
    Combo_mat_dilat.List = column(table_dilat, &Material::texte);

    // The list handlers go through quiet, while the box handlers below rely on checked_entry for
    // failures.
    Combo_don_temper.Click = quiet(&Temperature::Combo_don_temper_Click, this);
    Combo_result_temper.Click = quiet(&Temperature::Combo_result_temper_Click, this);
    Combo_mat_dilat.Click = quiet(&Temperature::Combo_mat_dilat_Click, this);
    Text_don_temper.Change = [this] { Text_don_temper_Change(); };
    Text_don_temp_dilat.Change = [this] { Text_don_temp_dilat_Change(); };
    Text_don_long_dilat.Change = [this] { Text_don_long_dilat_Change(); };

    // The same key filter covers all three entry boxes.
    form.filter_keys(KeyFilter::S, {&Text_don_temper, &Text_don_temp_dilat, &Text_don_long_dilat});
}

// ---- unit lists ----

void Temperature::Combo_don_temper_Click()
{
    // The given value is taken to Celsius through the chosen scale's to_celsius and stored in
    // temper_celsius.
    form.select_unit(Combo_don_temper, table_temper, temper_celsius,
                     [this](const Scale& scale) { return scale.to_celsius(temper_don); });
    // The result side is then recomputed, so changing the given unit also refreshes the result.
    Combo_result_temper_Click();
}

void Temperature::Combo_result_temper_Click()
{
    // The Celsius value goes out through the chosen scale's from_celsius into temper_result.
    form.select_unit(Combo_result_temper, table_temper, temper_result,
                     [this](const Scale& scale) { return scale.from_celsius(temper_celsius); });
    // Shown rounded to 3 decimals: 37 °C in Fahrenheit shows 98.6.
    Text_result_temper.Text = rt::str(rt::round(temper_result, 3));
}

void Temperature::Combo_mat_dilat_Click()
{
    // The chosen material's coef becomes coef_dilat, and the dilatation is recomputed at once.
    form.select_unit(Combo_mat_dilat, table_dilat, coef_dilat, &Material::coef);
    calc_dilat();
}

// ---- input boxes ----

void Temperature::Text_don_temper_Change()
{
    // No range rule is given, so negative temperatures pass. A valid entry reruns the whole chain
    // from the given unit to the result.
    form.checked_entry({
        .box = Text_don_temper,
        .field = temper_don,
        .message = "Température non valide",
        .compute = [this] { Combo_don_temper_Click(); },
    });
}

void Temperature::Text_don_temp_dilat_Change()
{
    // Only positive temperature differences reach calc_dilat.
    form.checked_entry({
        .box = Text_don_temp_dilat,
        .field = temp_dilat,
        .message = "écart de température non valide",
        .range = [this] { return Window::positive(temp_dilat); },
        .compute = [this] { calc_dilat(); },
    });
}

void Temperature::Text_don_long_dilat_Change()
{
    // Only positive lengths reach calc_dilat.
    form.checked_entry({
        .box = Text_don_long_dilat,
        .field = long_dilat,
        .message = "longueur non valide",
        .range = [this] { return Window::positive(long_dilat); },
        .compute = [this] { calc_dilat(); },
    });
}

// ---- dilatation ----

void Temperature::calc_dilat()
{
    // ΔL = coefficient × length × ΔT. For steel over 10 m and 50 degrees this is 1.3e-5 × 10 × 50
    // = 0.0065 m.
    dilat_result = coef_dilat * long_dilat * temp_dilat;
    Text_result_dilat.Text = rt::str(dilat_result);
    // The same result in millimetres, held as a Single: 0.0065 gives 6.5.
    rt::Single millimetres = dilat_result * 1000;
    // The label then reads " ( 6.5 mm )".
    Label_mm_temp.Caption = " ( " + rt::str(millimetres) + " mm )";
}
