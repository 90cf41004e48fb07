// The viscous-friction equation (the lower half of the viscosities' tab): F = μ × S × v ÷ d in
// fixed SI units. One quantity is ticked as the sought value and computed
// from the four others; each non-zero viscosity is copied into the viscosity
// converter, in Pa s.
#include "mesurane/equation_visc.h"

#include "screen/screen.h"

namespace {

using namespace layout;
using Look = Window::Look;

constexpr forms::Colour kCheckBox = 0xC0C0C0;
constexpr forms::Colour kGrey = 0x808080; // the caption of a quantity not sought

// The equation as it is written, on two rows: force = viscosity, then
// x surface, then x speed over distance, the fraction spanning both rows.
// Each quantity is in a frame with its check box above its box, all at the
// window's ordinary size; the force's caption is the longest.
constexpr int kForceWidth = 3360;
constexpr int kQuantityWidth = 2800;
constexpr int kQuantityHeight = 1080;
constexpr int kSignWidth = 320;
constexpr int kSignLeft = kMargin + kForceWidth + 60;     // "=", then "x" under it
constexpr int kProductLeft = kSignLeft + kSignWidth + 40; // viscosity over surface
constexpr int kFractionSignLeft = kProductLeft + kQuantityWidth + 60;
constexpr int kFractionLeft = kFractionSignLeft + kSignWidth + 40;
constexpr int kUpperTop = 340;
constexpr int kFractionLine = kUpperTop + kQuantityHeight + 80;
constexpr int kLowerTop = kFractionLine + 80;
constexpr int kEquationHeight = kLowerTop + kQuantityHeight + 80;
// A sign's label is centred on the height it stands at.
constexpr int kSignHeight = 600;
constexpr int sign_top(int centre)
{
    return centre - kSignHeight / 2;
}
// In a quantity's frame: the check box under the caption, the box under it,
// both inset from the frame's sides.
constexpr int kInset = 100;
constexpr int kCheckTop = 260;
constexpr int kCheckHeight = 345;
constexpr int kBoxTop = 630;
constexpr int kBoxHeight = 390;
constexpr std::string_view kRecherchee = "valeur recherchée";

} // namespace

EquationVisc::EquationVisc(Window& form, Viscosite& viscosite) : form(form), viscosite(viscosite)
{
    const Window::Place places[] = {
        {Frame81, viscosite.Frame74, Look::frame, kMargin, 4040, kInnerWidth, kEquationHeight,
         "Equation de la viscosité dynamique    (4 parametres sur 5 doivent etres entrés)"},
        {Frame87, Frame81, Look::frame, kFractionLeft, kLowerTop, kQuantityWidth, kQuantityHeight,
         "distance surface(m)"},
        {Check_dist_surf, Frame87, Look::button, kInset, kCheckTop, kQuantityWidth - 2 * kInset, kCheckHeight,
         kRecherchee},
        {Text_dist_surf_visc, Frame87, Look::input, kInset, kBoxTop, kQuantityWidth - 2 * kInset, kBoxHeight},
        {Frame86, Frame81, Look::frame, kFractionLeft, kUpperTop, kQuantityWidth, kQuantityHeight,
         "vitesse surface(m/s)"},
        {Check_vit_surf, Frame86, Look::button, kInset, kCheckTop, kQuantityWidth - 2 * kInset, kCheckHeight,
         kRecherchee},
        {Text_vit_sur_visc, Frame86, Look::input, kInset, kBoxTop, kQuantityWidth - 2 * kInset, kBoxHeight},
        {Frame85, Frame81, Look::frame, kProductLeft, kLowerTop, kQuantityWidth, kQuantityHeight,
         "surface couche(m²)"},
        {Check_surf, Frame85, Look::button, kInset, kCheckTop, kQuantityWidth - 2 * kInset, kCheckHeight,
         kRecherchee},
        {Text_don_surf_visc, Frame85, Look::input, kInset, kBoxTop, kQuantityWidth - 2 * kInset, kBoxHeight},
        {Frame84, Frame81, Look::frame, kProductLeft, kUpperTop, kQuantityWidth, kQuantityHeight,
         "viscosité dynamique"},
        {Check_visc, Frame84, Look::button, kInset, kCheckTop, kQuantityWidth - 2 * kInset, kCheckHeight,
         kRecherchee},
        {Text_don_visc_form, Frame84, Look::input, kInset, kBoxTop, kQuantityWidth - 2 * kInset, kBoxHeight},
        {Frame83, Frame81, Look::frame, kMargin, kUpperTop, kForceWidth, kQuantityHeight,
         "force frottements ( newtons)"},
        {Check_frot, Frame83, Look::button, kInset, kCheckTop, kForceWidth - 2 * kInset, kCheckHeight,
         kRecherchee},
        {Text_don_force_visc, Frame83, Look::input, kInset, kBoxTop, kForceWidth - 2 * kInset, kBoxHeight},
        {Label19, Frame81, Look::label, kFractionSignLeft, sign_top(kFractionLine), kSignWidth, kSignHeight, "x"},
        {Label18, Frame81, Look::label, kSignLeft, sign_top(kLowerTop + kQuantityHeight / 2), kSignWidth,
         kSignHeight, "x"},
        {Label17, Frame81, Look::label, kSignLeft, sign_top(kUpperTop + kQuantityHeight / 2), kSignWidth,
         kSignHeight, "="},
    };
    form.place_all(places);
    const Window::Stroke fraction_bar[] = {
        {Line24, Frame81, kFractionLeft, kFractionLine, kFractionLeft + kQuantityWidth, kFractionLine}};
    form.draw_all(fraction_bar);
    for (const Grandeur& g : grandeurs)
        g.recherchee.BackColor = kCheckBox;
    Check_surf.ForeColor = 0x000000;
    for (forms::Label* sign : {&Label19, &Label18, &Label17})
        sign->Font = forms::Font{.name = "Arial Black", .size = 18};

    Check_frot.Click = [this] { Check_frot_Click(); };
    Check_visc.Click = [this] { Check_visc_Click(); };
    Check_surf.Click = [this] { Check_surf_Click(); };
    Check_vit_surf.Click = [this] { Check_vit_surf_Click(); };
    Check_dist_surf.Click = [this] { Check_dist_surf_Click(); };
    Text_don_force_visc.Change = [this] { Text_don_force_visc_Change(); };
    Text_don_visc_form.Change = [this] { Text_don_visc_form_Change(); };
    Text_don_surf_visc.Change = [this] { Text_don_surf_visc_Change(); };
    Text_vit_sur_visc.Change = [this] { Text_vit_sur_visc_Change(); };
    Text_dist_surf_visc.Change = [this] { Text_dist_surf_visc_Change(); };

    form.filter_keys(KeyFilter::I, {&Text_don_force_visc, &Text_don_visc_form, &Text_don_surf_visc,
                                    &Text_vit_sur_visc, &Text_dist_surf_visc});
}

// ---- check boxes: which quantity is sought ----

void EquationVisc::Check_frot_Click()
{
    valeur_recherchee(Check_frot, Text_don_force_visc);
}

void EquationVisc::Check_visc_Click()
{
    valeur_recherchee(Check_visc, Text_don_visc_form);
}

void EquationVisc::Check_surf_Click()
{
    valeur_recherchee(Check_surf, Text_don_surf_visc);
}

void EquationVisc::Check_vit_surf_Click()
{
    valeur_recherchee(Check_vit_surf, Text_vit_sur_visc);
}

void EquationVisc::Check_dist_surf_Click()
{
    valeur_recherchee(Check_dist_surf, Text_dist_surf_visc);
}

// Ticked: its box is locked and light blue, and the others are unticked
// (their own Click frees their boxes). Unticked: its box is free again and
// its caption grey. Nothing is recomputed.
void EquationVisc::valeur_recherchee(forms::CheckBox& check, forms::TextBox& box)
{
    if (check.Value == 1) {
        check.ForeColor = screen::kButtonText;
        box.BackColor = look::kResult;
        box.Locked = true;
        for (const Grandeur& other : grandeurs) {
            if (&other.recherchee == &check)
                continue;
            other.recherchee.Value = 0;
            other.box.BackColor = look::kInput;
        }
    }
    if (check.Value == 0) {
        box.BackColor = look::kInput;
        box.Locked = false;
        check.ForeColor = kGrey;
    }
}

// ---- input boxes ----

void EquationVisc::entree(forms::TextBox& box, rt::Single& field, std::string_view message,
                          std::function<void()> then)
{
    form.checked_entry({
        .box = box,
        .field = field,
        .message = message,
        .range = [&field] { return Window::non_zero(field); },
        .compute = std::move(then),
    });
}

void EquationVisc::Text_don_force_visc_Change()
{
    entree(Text_don_force_visc, force_visc, "Force de frottement non valide", [this] { calc_visc(); });
}

// A viscosity also goes into the converter, as the same text in Pa s.
void EquationVisc::Text_don_visc_form_Change()
{
    entree(Text_don_visc_form, visc_form, "Viscosité non valide", [this] {
        viscosite.Combo_don_visc.ListIndex = 0;
        viscosite.Text_don_visc.Text = Text_don_visc_form.Text.get();
        calc_visc();
    });
}

void EquationVisc::Text_don_surf_visc_Change()
{
    entree(Text_don_surf_visc, surf_visc, "surface non valide", [this] { calc_visc(); });
}

void EquationVisc::Text_vit_sur_visc_Change()
{
    entree(Text_vit_sur_visc, vit_surf_visc, "surface de couche non valide", [this] { calc_visc(); });
}

void EquationVisc::Text_dist_surf_visc_Change()
{
    entree(Text_dist_surf_visc, dist_surf_visc, "distance de couche non valide", [this] { calc_visc(); });
}

// ---- the equation ----

// Idle while a number is being typed: the write-back would cut off its
// separator or its trailing zeros. Then skip mode: a zero is allowed only in
// the sought quantity; the first ticked quantity is solved for, and all five
// boxes show their values again (each write that changes a box runs its
// Change, which may come back here).
void EquationVisc::calc_visc()
{
    if (form.saisie_incomplete != 0)
        return;
    for (const Grandeur& g : grandeurs)
        if (g.valeur == 0 && g.recherchee.Value == 0)
            return;
    rt::resume_next([&] {
        if (Check_frot.Value == 1)
            force_visc = visc_form * surf_visc * (vit_surf_visc / dist_surf_visc);
        else if (Check_visc.Value == 1)
            visc_form = force_visc / ((vit_surf_visc / dist_surf_visc) * surf_visc);
        else if (Check_surf.Value == 1)
            surf_visc = force_visc / ((vit_surf_visc / dist_surf_visc) * visc_form);
        else if (Check_vit_surf.Value == 1)
            vit_surf_visc = (force_visc / (visc_form * surf_visc)) * dist_surf_visc;
        else if (Check_dist_surf.Value == 1)
            dist_surf_visc = vit_surf_visc / (force_visc / (visc_form * surf_visc));
    });
    for (const Grandeur& g : grandeurs)
        rt::resume_next([&] { g.box.Text = rt::str(g.valeur); });
}
