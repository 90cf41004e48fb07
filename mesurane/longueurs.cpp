// Lengths, surfaces and volumes (two tabs: lengths and surfaces, volumes): three converters over
// table_longueurs and its squares and cubes, and the radius calculator.
#include "mesurane/longueurs.h"
#include "mesurane/tables.h"

namespace {

using namespace layout;
using Look = Window::Look;

// The five headings of the radius frame, one per box from left to right; they travel with Frame5's
// Place next to the padded caption that spells the same words.
constexpr std::string_view kRadiusHeads[] = {"entrez le rayon (unité)", "périmetre (unité)",
                                             "surface disque (unité ²)", "surface sphère (unité ²)",
                                             "volume Sphère(unité cubes)"};

// The radius calculator's pi and four times it, exactly these digits (not the
// full value of pi): the results it shows are made with them.
constexpr double kPiCinqDecimales = 3.14159;
// Exactly four times kPiCinqDecimales: 4 × 3.14159 = 12.56636, so for the same radius the sphere's
// surface is four times the disc.
constexpr double kQuatrePiCinqDecimales = 12.56636;

} // namespace

// Lays out both pages, fills the six unit lists from table_longueurs, wires the handlers and
// filters keys; no unit is chosen here, since Form_Load does that later.
Longueurs::Longueurs(Window& form) : form(form)
{
    // Three frames sit on the first tab's page Frame11, stacked at kFirstFrameTop, 2160 and 3840,
    // and the volume converter sits alone at the top of Frame18; each box goes in the frame named
    // second in its row.
    const Window::Place places[] = {
        {Frame6, Frame11, Look::frame, kMargin, kFirstFrameTop, kInnerWidth, kConverterHeight,
         "conversion de longueurs"},
        {Textdon_longueur, Frame6, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_donné_longueur, Frame6, Look::list, kListLeft, kGivenTop, kListWidth, kRowHeight},
        {Textresult_longueur, Frame6, Look::result, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Combo_resultat_longueur, Frame6, Look::list, kListLeft, kResultTop, kListWidth, kRowHeight},

        {Frame17, Frame11, Look::frame, kMargin, 2160, kInnerWidth, kConverterHeight, "conversion de surfaces"},
        {Text_don_surf, Frame17, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_don_surf, Frame17, Look::list, kListLeft, kGivenTop, kListWidth, kRowHeight},
        {Text_result_surf, Frame17, Look::result, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Comboresult_surf, Frame17, Look::list, kListLeft, kResultTop, kListWidth, kRowHeight},

        // The caption of the radius frame heads its five columns.
        {Frame5, Frame11, Look::frame, kMargin, 3840, kInnerWidth, 1000,
         "entrez le rayon (unité)         périmetre (unité)               surface disque (unité ²)          "
         "surface sphère (unité ²)    volume Sphère(unité cubes)                   ",
         kRadiusHeads},
        {Text_don_ray_lon, Frame5, Look::input, kMargin, kGivenTop, 1900, kRowHeight},
        {Text_result_peri, Frame5, Look::result_centred, 2120, kGivenTop, 1900, kRowHeight},
        {Text_result_disq, Frame5, Look::result_centred, 4120, kGivenTop, 1900, kRowHeight},
        {Text_surf_sph, Frame5, Look::result_centred, 6120, kGivenTop, 1900, kRowHeight},
        {Text_result_sph, Frame5, Look::result_centred, 8120, kGivenTop, 1900, kRowHeight},

        {Frame20, Frame18, Look::frame, kMargin, kFirstFrameTop, kInnerWidth, kConverterHeight,
         "conversion de volumes"},
        {Textdon_vol, Frame20, Look::input, kMargin, kGivenTop, kBoxWidth, kRowHeight},
        {Combo_don_cub, Frame20, Look::list, kListLeft, kGivenTop, kListWidth, kRowHeight},
        {Text_result_vol, Frame20, Look::result, kMargin, kResultTop, kBoxWidth, kRowHeight},
        {Combo_result_cub, Frame20, Look::list, kListLeft, kResultTop, kListWidth, kRowHeight},
    };
    form.place_all(places);

    // Both lists of a pair get the same column, so a list index is also the row of table_longueurs
    // that select_unit reads.
    for (forms::ComboBox* list : {&Combo_donné_longueur, &Combo_resultat_longueur})
        list->List = column(table_longueurs, &LengthUnit::longueur);
    for (forms::ComboBox* list : {&Combo_don_surf, &Comboresult_surf})
        list->List = column(table_longueurs, &LengthUnit::surface);
    for (forms::ComboBox* list : {&Combo_don_cub, &Combo_result_cub})
        list->List = column(table_longueurs, &LengthUnit::volume);

    // Every unit list's Click and every typed box's Change runs its handler; the result boxes get
    // no handler.
    Combo_donné_longueur.Click = [this] { Combo_donné_longueur_Click(); };
    Combo_resultat_longueur.Click = [this] { Combo_resultat_longueur_Click(); };
    Combo_don_surf.Click = [this] { Combo_don_surf_Click(); };
    Comboresult_surf.Click = [this] { Comboresult_surf_Click(); };
    Combo_don_cub.Click = [this] { Combo_don_cub_Click(); };
    Combo_result_cub.Click = [this] { Combo_result_cub_Click(); };
    Textdon_longueur.Change = [this] { Textdon_longueur_Change(); };
    Text_don_surf.Change = [this] { Text_don_surf_Change(); };
    Textdon_vol.Change = [this] { Textdon_vol_Change(); };
    Text_don_ray_lon.Change = [this] { Text_don_ray_lon_Change(); };

    // Only the four typed boxes get the key filter; the result boxes are written by code.
    form.filter_keys(KeyFilter::S, {&Textdon_longueur, &Text_don_surf, &Text_don_ray_lon, &Textdon_vol});
}

// ---- unit lists ----

void Longueurs::Combo_donné_longueur_Click()
{
    // select_unit stores the chosen row's factor in coef_longueur_don; the argument 1, against 2
    // and 3 in the surface and volume handlers, is all that separates the three kinds.
    form.select_unit(Combo_donné_longueur, table_longueurs, coef_longueur_don, metres_to_the(1));
    // A coefficient still at zero means its list has no unit yet, as after the first of
    // Form_Load's two selections; skipping the conversion then also keeps calclong from dividing
    // by zero.
    if (coef_longueur_don != 0 && coef_longueur_result != 0)
        calclong();
}

void Longueurs::Combo_resultat_longueur_Click()
{
    form.select_unit(Combo_resultat_longueur, table_longueurs, coef_longueur_result, metres_to_the(1));
    if (coef_longueur_don != 0 && coef_longueur_result != 0)
        calclong();
}

void Longueurs::Combo_don_surf_Click()
{
    form.select_unit(Combo_don_surf, table_longueurs, coef_surf_don, metres_to_the(2));
    if (coef_surf_don != 0 && coef_surf_result != 0)
        calcsurf();
}

void Longueurs::Comboresult_surf_Click()
{
    form.select_unit(Comboresult_surf, table_longueurs, coef_surf_result, metres_to_the(2));
    if (coef_surf_don != 0 && coef_surf_result != 0)
        calcsurf();
}

void Longueurs::Combo_don_cub_Click()
{
    form.select_unit(Combo_don_cub, table_longueurs, coef_vol_don, metres_to_the(3));
    if (coef_vol_don != 0 && coef_vol_result != 0)
        calcvol();
}

void Longueurs::Combo_result_cub_Click()
{
    form.select_unit(Combo_result_cub, table_longueurs, coef_vol_result, metres_to_the(3));
    if (coef_vol_don != 0 && coef_vol_result != 0)
        calcvol();
}

// ---- input boxes ----

void Longueurs::Textdon_longueur_Change()
{
    // The guard hands checked_entry the same both-units test that the list handlers apply before
    // calling calclong.
    form.checked_entry({
        .box = Textdon_longueur,
        .field = longueur_don,
        .message = "Longueur saisie non valide",
        .guard = [this] { return coef_longueur_don != 0 && coef_longueur_result != 0; },
        .compute = [this] { calclong(); },
    });
}

void Longueurs::Text_don_surf_Change()
{
    form.checked_entry({
        .box = Text_don_surf,
        .field = surf_don,
        .message = "surface non valide",
        .guard = [this] { return coef_surf_don != 0 && coef_surf_result != 0; },
        .compute = [this] { calcsurf(); },
    });
}

void Longueurs::Textdon_vol_Change()
{
    form.checked_entry({
        .box = Textdon_vol,
        .field = vol_don,
        .message = "volume non valide",
        .guard = [this] { return coef_vol_don != 0 && coef_vol_result != 0; },
        .compute = [this] { calcvol(); },
    });
}

// The radius gives the perimeter, the disc, the sphere's surface and volume,
// each written as soon as it is computed, with pi taken as kPiCinqDecimales.
void Longueurs::Text_don_ray_lon_Change()
{
    // A local, not a Field: range and compute read it by reference while checked_entry runs, and
    // the radius is not kept afterwards.
    rt::Single r;
    form.checked_entry({
        .box = Text_don_ray_lon,
        .field = r,
        .message = "Rayon non valide",
        .range = [&r] { return Window::positive(r); },
        .compute =
            [&] {
                // Worked for r = 2: perimeter 4 × 3.14159 = 12.56636, disc 4 × 3.14159 = 12.56636,
                // sphere surface 4 × 12.56636 = 50.26544, volume 8 × 12.56636 / 3 ≈ 33.51029.
                rt::Single perimetre = (r + r) * kPiCinqDecimales;
                Text_result_peri.Text = rt::str(perimetre);
                rt::Single disque = rt::pow(r, 2) * kPiCinqDecimales;
                Text_result_disq.Text = rt::str(disque);
                rt::Single surface_sphere = rt::pow(r, 2) * kQuatrePiCinqDecimales;
                Text_surf_sph.Text = rt::str(surface_sphere);
                // Four thirds of pi times r cubed, with the division by 3 done last.
                rt::Single volume_sphere = rt::pow(r, 3) * kQuatrePiCinqDecimales / 3;
                Text_result_sph.Text = rt::str(volume_sphere);
            },
        .reset =
            [this] {
                // The reset writes "0" into the radius box itself as well as into the four
                // results.
                for (forms::TextBox* box :
                     {&Text_don_ray_lon, &Text_result_peri, &Text_result_disq, &Text_surf_sph, &Text_result_sph})
                    box->Text = "0";
            },
    });
}

// ---- conversions (skip mode) ----

void Longueurs::calclong()
{
    // The product and the write are separate steps of resume_next; with a kilometre factor 1000
    // times a metre's, 1500 typed in metres gives 1500 × 1 / 1000 = 1.5 in kilometres.
    rt::resume_next([&] { longueur_result = longueur_don * coef_longueur_don / coef_longueur_result; },
                    [&] { Textresult_longueur.Text = rt::str(longueur_result); });
}

void Longueurs::calcsurf()
{
    // The surface factors were stored through metres_to_the(2), so the same ratio converts square
    // units; the callers' guard keeps coef_surf_result nonzero here.
    rt::resume_next([&] { surf_result = surf_don * coef_surf_don / coef_surf_result; },
                    [&] { Text_result_surf.Text = rt::str(surf_result); });
}

void Longueurs::calcvol()
{
    // The same shape for volumes, over the factors stored through metres_to_the(3).
    rt::resume_next([&] { vol_result = vol_don * coef_vol_don / coef_vol_result; },
                    [&] { Text_result_vol.Text = rt::str(vol_result); });
}
