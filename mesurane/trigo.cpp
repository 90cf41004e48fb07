// The right-triangle solver (on the angles' tab): the triangle N O M, right-angled at M,
// from two of its angle N O M, hypotenuse [O N], opposite side [N M] and
// adjacent side [O M], chosen by their "valeur pilotante" boxes.
#include "mesurane/trigo.h"
#include "mesurane/tables.h"

namespace {

using namespace layout;
using Look = Window::Look;

// Radians to degrees, from the same 3.14159265358979 as kDegresEnRadians.
constexpr double kRadiansEnDegres = 57.29577951308238;

// The status of a valid solution, and of every warning.
constexpr forms::Colour kStatutOk = 0xC0C0C0;
constexpr forms::Colour kAlerte = 0x8080FF;

// The solver on the right of the tab: the hypotenuse and the opposite side
// above the figure, the angle and the adjacent side below it, the status at
// the bottom. Each value has its box over its "valeur pilotante" box; a
// value's frame is as wide as its caption needs over its top border.
constexpr int kSolverLeft = 4560;
constexpr int kValueWidth = 2655;
constexpr int kValueHeight = 1260;
constexpr int kRightLeft = kMargin + kValueWidth + kMargin;
constexpr int kSolverWidth = kRightLeft + kValueWidth + kMargin;
constexpr int kUpperTop = 360;
constexpr int kLowerTop = 4140;
constexpr int kInnerBoxTop = 330;
constexpr int kInnerBoxWidth = 2295;
constexpr int kCheckTop = 810;
constexpr int kCheckHeight = 330;
constexpr std::string_view kPilotante = "valeur pilotante";

// The figure: O at the bottom left, M at the bottom right, N above M.
constexpr int kOx = 600, kOy = 3840;
constexpr int kMx = 4560, kMy = kOy;
constexpr int kNx = kMx, kNy = 1860;
constexpr int kRightAngle = 300; // the side of the right angle's mark at M
constexpr int kVertexSize = 300;

bool pilotante(const forms::CheckBox& check)
{
    return check.Value == 1;
}

} // namespace

Trigo::Trigo(Window& form, forms::Frame& page) : form(form), page(page)
{
    const Window::Place places[] = {
        {Frame_pyth, page, Look::frame, kSolverLeft, kFirstFrameTop, kSolverWidth, 6291, "Trigonométrie"},

        {Frame63, Frame_pyth, Look::frame, kMargin, kUpperTop, kValueWidth, kValueHeight, "hypothénuse  [ O N ]"},
        {Text_hyp, Frame63, Look::input, kMargin, kInnerBoxTop, kInnerBoxWidth, kRowHeight},
        {Check_hyp, Frame63, Look::button, kMargin, kCheckTop, kInnerBoxWidth, kCheckHeight, kPilotante},
        {Frame65, Frame_pyth, Look::frame, kRightLeft, kUpperTop, kValueWidth, kValueHeight, "opposé [ N M ]"},
        {Text_opp, Frame65, Look::input, kMargin, kInnerBoxTop, kInnerBoxWidth, kRowHeight},
        {Check_opp, Frame65, Look::button, kMargin, kCheckTop, kInnerBoxWidth, kCheckHeight, kPilotante},

        {Label10, Frame_pyth, Look::label, kNx + 120, kNy - 120, kVertexSize, kVertexSize, "N"},
        {Label12, Frame_pyth, Look::label, kOx - 360, kOy - 150, kVertexSize, kVertexSize, "O"},
        {Label11, Frame_pyth, Look::label, kMx + 120, kMy - 150, kVertexSize, kVertexSize, "M"},

        {Frame62, Frame_pyth, Look::frame, kMargin, kLowerTop, kValueWidth, kValueHeight, "angle  N O M (degrés)"},
        {Text_angl_trigo, Frame62, Look::input, kMargin, kInnerBoxTop, kInnerBoxWidth, kRowHeight},
        {Check_ang, Frame62, Look::button, kMargin, kCheckTop, kInnerBoxWidth, kCheckHeight, kPilotante},
        {Frame64, Frame_pyth, Look::frame, kRightLeft, kLowerTop, kValueWidth, kValueHeight, "adjacent [ O M ] "},
        {Text_adj, Frame64, Look::input, kMargin, kInnerBoxTop, kInnerBoxWidth, kRowHeight},
        {Check_adj, Frame64, Look::button, kMargin, kCheckTop, kInnerBoxWidth, kCheckHeight, kPilotante},

        {Labelmess, Frame_pyth, Look::label_opaque, kMargin, 5520, kSolverWidth - 2 * kMargin, 660, "Label13"},
    };
    form.place_all(places);
    const Window::Stroke figure[] = {
        {Line2, Frame_pyth, kOx, kOy, kMx, kMy}, // adjacent
        {Line3, Frame_pyth, kNx, kNy, kMx, kMy}, // opposite
        {Line4, Frame_pyth, kOx, kOy, kNx, kNy}, // hypotenuse
        {Line5, Frame_pyth, kMx - kRightAngle, kMy, kMx - kRightAngle, kMy - kRightAngle},
        {Line6, Frame_pyth, kMx - kRightAngle, kMy - kRightAngle, kMx, kMy - kRightAngle},
    };
    form.draw_all(figure);
    Text_angl_trigo.BackColor = look::kInputLight;
    Labelmess.BackColor = kStatutOk;
    Labelmess.Alignment = forms::Align::Center;
    Labelmess.VerticalCentre = true;
    Check_ang.Value = 1;
    Check_hyp.Value = 1;

    Check_ang.Click = [this] { Check_ang_Click(); };
    Check_hyp.Click = [this] { Check_hyp_Click(); };
    Check_opp.Click = [this] { Check_opp_Click(); };
    Check_adj.Click = [this] { Check_adj_Click(); };
    Text_angl_trigo.GotFocus = [this] { Text_angl_trigo_GotFocus(); };
    Text_hyp.GotFocus = [this] { Text_hyp_GotFocus(); };
    Text_opp.GotFocus = [this] { Text_opp_GotFocus(); };
    Text_adj.GotFocus = [this] { Text_adj_GotFocus(); };
    Text_angl_trigo.LostFocus = [this] { Text_angl_trigo_LostFocus(); };
    Text_hyp.LostFocus = [this] { Text_hyp_LostFocus(); };
    Text_opp.LostFocus = [this] { Text_opp_LostFocus(); };
    Text_adj.LostFocus = [this] { Text_adj_LostFocus(); };
    Text_angl_trigo.Change = [this] { Text_angl_trigo_Change(); };
    Text_hyp.Change = [this] { Text_hyp_Change(); };
    Text_opp.Change = [this] { Text_opp_Change(); };
    Text_adj.Change = [this] { Text_adj_Change(); };

    form.filter_keys(KeyFilter::I, {&Text_angl_trigo, &Text_hyp, &Text_opp, &Text_adj});
}

// ---- driving values ----

void Trigo::Check_ang_Click()
{
    pilote_trigo();
}
void Trigo::Check_hyp_Click()
{
    pilote_trigo();
}
void Trigo::Check_opp_Click()
{
    pilote_trigo();
}
void Trigo::Check_adj_Click()
{
    pilote_trigo();
}

// ---- focus ----

void Trigo::Text_angl_trigo_GotFocus()
{
    focus_angl_trigo = -1;
}
void Trigo::Text_hyp_GotFocus()
{
    focus_hyp = -1;
}
void Trigo::Text_opp_GotFocus()
{
    focus_opp = -1;
}
void Trigo::Text_adj_GotFocus()
{
    focus_adj = -1;
}
void Trigo::Text_angl_trigo_LostFocus()
{
    focus_angl_trigo = 0;
}
void Trigo::Text_hyp_LostFocus()
{
    focus_hyp = 0;
}
void Trigo::Text_opp_LostFocus()
{
    focus_opp = 0;
}
void Trigo::Text_adj_LostFocus()
{
    focus_adj = 0;
}

// ---- input boxes ----

void Trigo::Text_angl_trigo_Change()
{
    saisie(Text_angl_trigo, angle_trigo, "angle non valide", focus_angl_trigo, false);
}
void Trigo::Text_hyp_Change()
{
    saisie(Text_hyp, hyp, "hypthenuse non valide", focus_hyp, false);
}
void Trigo::Text_opp_Change()
{
    saisie(Text_opp, opp, "coté opposé non valide", focus_opp, true);
}
void Trigo::Text_adj_Change()
{
    saisie(Text_adj, adj, "coté adjacent non valide", focus_adj, true);
}

void Trigo::saisie(forms::TextBox& box, rt::Single& field, std::string_view message,
                   const Field<std::int16_t>& focus, bool cote)
{
    form.checked_entry({
        .box = box,
        .field = field,
        .message = message,
        .guard = [&] { return focus != 0 && !(cote && box.Text.get() == "-"); },
        .compute = [this] { calc_trig(); },
    });
}

// ---- the solver ----

// Skip mode: a box whose text is no number keeps its field.
void Trigo::pilote_trigo()
{
    nb_pilotes = static_cast<std::int16_t>(Check_hyp.Value + Check_opp.Value + Check_ang.Value + Check_adj.Value);
    if (nb_pilotes > 2) {
        form.message("2 valeurs pilotantes maximum");
        for (forms::CheckBox* check : {&Check_hyp, &Check_opp, &Check_adj, &Check_ang})
            check->Value = 0; // each runs its Click, and so a nested pilote_trigo
        statut("Parametres manquants", kAlerte);
        return;
    }
    pilote(Check_hyp, Text_hyp);
    pilote(Check_opp, Text_opp);
    pilote(Check_adj, Text_adj);
    pilote(Check_ang, Text_angl_trigo);
    rt::resume_next([&] { angle_trigo = rt::to_single(Text_angl_trigo.Text.get()); },
                    [&] { hyp = rt::to_single(Text_hyp.Text.get()); },
                    [&] { opp = rt::to_single(Text_opp.Text.get()); },
                    [&] { adj = rt::to_single(Text_adj.Text.get()); });
    if (nb_pilotes < 2)
        statut("Parametres manquants", kAlerte);
    else
        calc_trig();
}

void Trigo::pilote(const forms::CheckBox& check, forms::TextBox& box)
{
    if (check.Value == 0) {
        box.Locked = true;
        box.BackColor = look::kResult;
        box.Text = "0";
    } else {
        box.Locked = false;
        box.BackColor = look::kInput;
    }
}

// Skip mode; idle while a number is being typed. An angle above 360 is
// brought back to one turn; then the first pair of driving values solves.
void Trigo::calc_trig()
{
    if (form.saisie_incomplete != 0)
        return;
    rt::resume_next([&] {
        if (angle_trigo > 360) {
            rt::Double n = rt::fix(angle_trigo / 360);
            angle_trigo = angle_trigo - n * 360;
            Text_angl_trigo.Text = rt::str(angle_trigo);
        }
    });
    if (pilotante(Check_ang) && pilotante(Check_hyp))
        rt::resume_next([&] { opp = rt::sin(angle_trigo * kDegresEnRadians) * hyp; },
                        [&] { adj = rt::cos(angle_trigo * kDegresEnRadians) * hyp; }, [&] { actu_trig(); });
    else if (pilotante(Check_ang) && pilotante(Check_opp))
        rt::resume_next([&] { hyp = opp / rt::sin(angle_trigo * kDegresEnRadians); },
                        [&] { adj = opp / rt::tan(angle_trigo * kDegresEnRadians); }, [&] { actu_trig(); });
    else if (pilotante(Check_ang) && pilotante(Check_adj))
        rt::resume_next([&] { hyp = adj / rt::cos(angle_trigo * kDegresEnRadians); },
                        [&] { opp = adj * rt::tan(angle_trigo * kDegresEnRadians); }, [&] { actu_trig(); });
    else if (pilotante(Check_opp) && pilotante(Check_hyp))
        calc_opp_hyp();
    else if (pilotante(Check_adj) && pilotante(Check_hyp))
        calc_adj_hyp();
    else if (pilotante(Check_adj) && pilotante(Check_opp))
        calc_adj_opp();
}

// The first steps from a side and the hypotenuse: the angle and the other
// side back to 0, then whether the side fits the triangle.
bool Trigo::cote_et_hypotenuse(const rt::Single& cote, forms::TextBox& autre_box, rt::Single& autre,
                               std::string_view trop_long)
{
    Text_angl_trigo.Text = "0";
    angle_trigo = 0;
    autre_box.Text = "0";
    autre = 0;
    if (cote == 0 || hyp == 0) {
        statut("Parametres manquants", kAlerte);
        return false;
    }
    if (cote > hyp) {
        statut(trop_long, kAlerte);
        return false;
    }
    return true;
}

// The arcsine; the angle is rounded to 3 decimals.
void Trigo::calc_opp_hyp()
{
    if (!cote_et_hypotenuse(opp, Text_adj, adj, "le coté opposé doit etre plus petit que l'hypothénuse"))
        return;
    rt::resume_next(
        [&] {
            rt::Double x = opp / hyp;
            angle_trigo = rt::atn(x / rt::sqr(1 - x * x));
        },
        [&] { adj = opp / rt::tan(angle_trigo); },
        [&] { angle_trigo = rt::round(angle_trigo * kRadiansEnDegres, 3); }, [&] { actu_trig(); });
}

// The arccosine, as the arc tangent turned by a right angle.
void Trigo::calc_adj_hyp()
{
    if (!cote_et_hypotenuse(adj, Text_opp, opp, "le coté Adjacent doit etre plus petit que l'hypothénuse"))
        return;
    rt::resume_next(
        [&] {
            rt::Double x = adj / hyp;
            angle_trigo = rt::atn(-x / rt::sqr(1 - x * x)) + 2 * rt::atn(1);
        },
        [&] { opp = adj * rt::tan(angle_trigo); }, [&] { angle_trigo = angle_trigo * kRadiansEnDegres; },
        [&] { actu_trig(); });
}

void Trigo::calc_adj_opp()
{
    Text_angl_trigo.Text = "0";
    Text_hyp.Text = "0";
    angle_trigo = 0;
    hyp = 0;
    if (adj == 0 || opp == 0) {
        statut(adj == 0 ? "Parametres manquants " : "Parametres manquants ou Angle Plat", kAlerte);
        return;
    }
    rt::resume_next([&] { angle_trigo = rt::atn(opp / adj); },
                    [&] { angle_trigo = angle_trigo * kRadiansEnDegres; },
                    [&] { hyp = adj / rt::cos(angle_trigo * kDegresEnRadians); }, [&] { actu_trig(); });
}

// The status, the quadrant of a computed angle from the signs of the sides
// (its offset added to the absolute angle), then the four boxes.
void Trigo::actu_trig()
{
    statut("Parametres Ok", kStatutOk);
    if (angle_trigo == 0 || angle_trigo == 180 || angle_trigo == 360)
        statut("Angle plat", kAlerte);
    if (Check_ang.Value == 0) {
        if (adj < 0 && opp > 0)
            angle_trigo = rt::abs(angle_trigo) + 90;
        else if (adj < 0 && opp < 0)
            angle_trigo = rt::abs(angle_trigo) + 180;
        else if (adj > 0 && opp < 0)
            angle_trigo = rt::abs(angle_trigo) + 270;
    }
    Text_angl_trigo.Text = rt::str(rt::Single(rt::abs(angle_trigo)));
    Text_hyp.Text = rt::str(rt::round(rt::Single(rt::abs(hyp)), 4));
    Text_opp.Text = rt::str(rt::round(opp, 4));
    Text_adj.Text = rt::str(rt::round(adj, 4));
}

void Trigo::statut(std::string_view caption, forms::Colour colour)
{
    Labelmess.Caption = std::string(caption);
    Labelmess.BackColor = colour;
}
