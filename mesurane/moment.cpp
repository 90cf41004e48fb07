// Moment of a force.
#include "mesurane/moment.h"
#include "mesurane/tables.h"
#include "screen/screen.h"

namespace {

using namespace layout;
using Look = Window::Look;
using Range = Window::Range;

// The boxes sit in the picture's blank fields (angle, lever arm) and under
// its captions (force, moment).
constexpr int kPictureLeft = kMargin;
constexpr int kPictureTop = kFirstFrameTop;

} // namespace

Moment::Moment(Window& form) : form(form)
{
    // A box at (x, y) pixels of the picture.
    auto over_picture = [this](forms::TextBox& box, Look look, int x, int y, int width) {
        // Picture offsets are in pixels but form positions are in twips, so x, y and the width are
        // scaled by px, while the height stays kRowHeight, which is already in form units.
        constexpr int px = static_cast<int>(screen::kTwipsPerPixel);
        return Window::Place{box,        Frame10,   look, kPictureLeft + x * px, kPictureTop + y * px,
                             width * px, kRowHeight};
    };
    const Window::Place places[] = {
        {Image1, Frame10, Look::picture, kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight, ":/levier.png"},
        over_picture(Text_bras_lev_mom, Look::input, 196, 37, 120),
        over_picture(Text_angle_mom, Look::input, 176, 181, 120),
        over_picture(Text_force_mom, Look::input, 16, 283, 150),
        over_picture(Text_result_mom, Look::result_centred, 330, 283, 170),
    };
    form.place_all(places);
    // This is set before the Change handlers below are attached, so the starting angle of 90 runs
    // no computation.
    Text_angle_mom.Text = "90";

    Text_angle_mom.Change = [this] { Text_angle_mom_Change(); };
    Text_bras_lev_mom.Change = [this] { Text_bras_lev_mom_Change(); };
    Text_force_mom.Change = [this] { Text_force_mom_Change(); };

    form.filter_keys(KeyFilter::S, {&Text_angle_mom, &Text_bras_lev_mom, &Text_force_mom});
}

std::function<void()> Moment::reset(forms::TextBox& box)
{
    // The closure holds box by reference, so the box must live as long as the handler that keeps
    // this closure; here every box passed in is a member.
    return [this, &box] {
        box.Text = "0";
        Text_result_mom.Text = "0";
    };
}

// ---- input boxes ----

void Moment::Text_angle_mom_Change()
{
    // Only 0 to 180 degrees inclusive reaches calc_mom; for example, 181 gives Range::reject.
    form.checked_entry({
        .box = Text_angle_mom,
        .field = angle_mom,
        .message = "angle d'application non valide",
        .range = [this] { return angle_mom >= 0 && angle_mom <= 180 ? Range::compute : Range::reject; },
        .compute = [this] { calc_mom(); },
        .reset = reset(Text_angle_mom),
    });
}

void Moment::Text_bras_lev_mom_Change()
{
    form.checked_entry({
        .box = Text_bras_lev_mom,
        .field = bras_lev_mom,
        .message = "longueur de bras non valide",
        .range =
            [this] {
                // A zero arm shows a moment of 0 before Window::positive judges it, whatever that
                // check returns.
                if (bras_lev_mom == 0)
                    Text_result_mom.Text = "0";
                return Window::positive(bras_lev_mom);
            },
        .compute = [this] { calc_mom(); },
        .reset = reset(Text_bras_lev_mom),
    });
}

void Moment::Text_force_mom_Change()
{
    form.checked_entry({
        .box = Text_force_mom,
        .field = force_mom,
        .message = "force d'application non valide",
        .range =
            [this] {
                // Likewise, a zero force shows 0 before Window::non_zero decides whether calc_mom
                // runs.
                if (force_mom == 0)
                    Text_result_mom.Text = "0";
                return Window::non_zero(force_mom);
            },
        .compute = [this] { calc_mom(); },
        .reset = reset(Text_force_mom),
    });
}

// ---- the moment ----

// The angle is read again from its box; 180 degrees counts as 0, whose sine
// is exactly 0.
void Moment::calc_mom()
{
    // The angle comes from the box text, so the angle used matches the box even when this runs
    // from the arm or force box.
    angle_mom = rt::to_single(Text_angle_mom.Text.get());
    if (angle_mom == 180)
        angle_mom = 0;
    // The product is kept in double precision before the sine is applied.
    rt::Double bras_force = bras_lev_mom * force_mom;
    // For an arm of 2 and a force of 10 at 30 degrees, 20 × sin 30° gives 10, shown rounded to 3
    // decimals.
    Text_result_mom.Text = rt::str(rt::round(bras_force * rt::sin(angle_mom * kDegresEnRadians), 3));
}
