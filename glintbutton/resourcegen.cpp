// Draws the button's skin bitmaps (24-bit BMP) and writes them as a C++ source
// holding the library's resource table: usage `glintbutton_resourcegen OUTPUT.cpp`.
//
// Pieces of a state: corners 3 x 3, top and bottom edges 75 x 3 (67 x 3 for the
// "N" set), left and right edges 2 x 15, centre 77 x 15 (69 x 15). Every edge
// has a one-pixel outer line on its outer side; a corner joins its two edges
// round, its outermost pixel white.
#include <cstdio>
#include <string>
#include <vector>

#include "usercontrol/resource_source.h"

namespace {

using uc::Rgb;
using Bitmap = uc::BitmapSource;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOutline{0, 60, 116};

Rgb mix(Rgb a, Rgb b, double t)
{
    auto m = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb darker(Rgb c, int by)
{
    auto d = [by](int x) { return x > by ? x - by : 0; };
    return {d(c.r), d(c.g), d(c.b)};
}

// The bands and centre of one state in one style.
struct Look {
    Rgb top_outer, top_inner;       // top band: the row under the outline, the next one
    Rgb side_top, side_bottom;      // left band from top to bottom
    int right_darker;               // the right band: the left one, this much darker
    Rgb bottom_inner, bottom_outer; // bottom band: the row over the outline is bottom_outer
    Rgb centre_top, centre_bottom;  // centre gradient
    int centre_start;               // first row of the gradient (rows above: centre_top)
    bool side_columns;              // the centre's side columns take the side band
    Rgb column_top, column_bottom;  // ... with these colours
};

constexpr Rgb kNormalNTop{252, 252, 251}, kNormalNBottom{236, 235, 230};
constexpr Rgb kPlainTop{253, 253, 253}, kPlainBottom{205, 204, 223};
constexpr Rgb kAmberTop{254, 223, 154}, kAmberBottom{249, 180, 53};
constexpr Rgb kBlueTop{186, 211, 245}, kBlueBottom{137, 173, 228};

Look look(const std::string& state, bool n)
{
    if (state == "NORMAL")
        return n ? Look{kWhite,
                        kWhite,
                        kNormalNTop,
                        kNormalNBottom,
                        8,
                        {226, 223, 214},
                        {214, 208, 197},
                        kNormalNTop,
                        kNormalNBottom,
                        0,
                        false,
                        {},
                        {}}
                 : Look{kWhite,       kWhite, kWhite, kWhite, 0, {198, 197, 215}, {198, 197, 215}, kPlainTop,
                        kPlainBottom, 0,      false,  {},     {}};
    if (state == "OVER")
        return Look{{255, 240, 207},
                    {253, 216, 137},
                    kAmberTop,
                    kAmberBottom,
                    0,
                    {248, 179, 48},
                    {229, 151, 0},
                    n ? kNormalNTop : kPlainTop,
                    n ? kNormalNBottom : kPlainBottom,
                    n ? 0 : 2,
                    true,
                    kAmberTop,
                    kAmberBottom};
    if (state == "FOCUS")
        return Look{{206, 231, 255},
                    {188, 212, 246},
                    kBlueTop,
                    kBlueBottom,
                    0,
                    {137, 173, 228},
                    {105, 130, 238},
                    n ? kNormalNTop : kPlainTop,
                    n ? kNormalNBottom : kPlainBottom,
                    0,
                    true,
                    n ? kBlueTop : kWhite,
                    n ? kBlueBottom : kWhite};
    if (state == "DOWN")
        return n ? Look{{209, 204, 193},
                        {220, 216, 207},
                        {216, 212, 203},
                        {216, 212, 203},
                        0,
                        {234, 233, 227},
                        {242, 241, 238},
                        {229, 228, 221},
                        {229, 228, 221},
                        0,
                        false,
                        {},
                        {}}
                 : Look{kWhite,          {172, 171, 189}, kWhite, kWhite, 0,  kWhite, kWhite,
                        {179, 178, 197}, kWhite,          0,      false,  {}, {}};
    // DISABLED: the plain NORMAL look in greys.
    return Look{kWhite,          kWhite, kWhite, kWhite, 0, {200, 200, 200}, {200, 200, 200}, {245, 245, 245},
                {210, 210, 210}, 0,      false,  {},     {}};
}

Rgb gradient(Rgb top, Rgb bottom, int y, int height, int start = 0)
{
    if (y <= start || height - 1 <= start)
        return top;
    return mix(top, bottom, double(y - start) / (height - 1 - start));
}

std::vector<Bitmap> pieces(const std::string& state, bool n)
{
    const Look l = look(state, n);
    const std::string s = n ? "N" : "";
    const int edge = n ? 67 : 75, centre = n ? 69 : 77;
    const std::string bottom = n && state != "DOWN" ? "BUTTOM" : "BOTTOM";
    auto side = [l](int y) { return gradient(l.side_top, l.side_bottom, y, 15); };
    // A corner seen as the top-left one: (0,0) white, the outline round it
    // with one pixel inside for the round, then the top or bottom edge's two
    // rows going on, and the side edge's band where it meets them.
    auto corner = [l](bool right, bool lower) {
        return [l, right, lower](int x, int y) {
            int cx = right ? 2 - x : x, cy = lower ? 2 - y : y;
            if (cx == 0 && cy == 0)
                return kWhite;
            if (cx == 0 || cy == 0 || (cx == 1 && cy == 1))
                return kOutline;
            if (cx == 1) {
                Rgb side = lower ? l.side_bottom : l.side_top;
                return right ? darker(side, l.right_darker) : side;
            }
            if (cy == 1)
                return lower ? l.bottom_outer : l.top_outer;
            return lower ? l.bottom_inner : l.top_inner;
        };
    };
    return {
        {state + "LTC" + s, 3, 3, corner(false, false)},
        {state + "TOP" + s, edge, 3,
         [l](int, int y) { return y == 0   ? kOutline
                                  : y == 1 ? l.top_outer
                                           : l.top_inner; }},
        {state + "RTC" + s, 3, 3, corner(true, false)},
        {state + "LEFT" + s, 2, 15, [side](int x, int y) { return x == 0 ? kOutline : side(y); }},
        {state + "RIGHT" + s, 2, 15,
         [side, l](int x, int y) { return x == 1 ? kOutline : darker(side(y), l.right_darker); }},
        {state + "RBC" + s, 3, 3, corner(true, true)},
        {state + "LBC" + s, 3, 3, corner(false, true)},
        {state + bottom + s, edge, 3,
         [l](int, int y) { return y == 2   ? kOutline
                                  : y == 1 ? l.bottom_outer
                                           : l.bottom_inner; }},
        {state + "CENTER" + s, centre, 15,
         [l, centre](int x, int y) {
             if (l.side_columns && (x == 0 || x == centre - 1))
                 return gradient(l.column_top, l.column_bottom, y, 15);
             return gradient(l.centre_top, l.centre_bottom, y, 15, l.centre_start);
         }},
    };
}

// The toolbox picture: a small button.
Bitmap toolbox()
{
    return {"#30000", 16, 15, [](int x, int y) {
                if (y < 2 || y > 12 || x < 1 || x > 14)
                    return Rgb{192, 192, 192};
                if (y == 2 || y == 12 || x == 1 || x == 14)
                    return kOutline;
                if (y >= 6 && y <= 8 && x >= 4 && x <= 11)
                    return Rgb{0, 0, 0};
                return gradient(kNormalNTop, kNormalNBottom, y - 3, 9);
            }};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: glintbutton_resourcegen OUTPUT.cpp\n");
        return 2;
    }
    std::vector<Bitmap> all;
    for (const char* state : {"NORMAL", "OVER", "FOCUS", "DOWN"})
        for (bool n : {false, true})
            for (Bitmap& b : pieces(state, n))
                all.push_back(std::move(b));
    for (Bitmap& b : pieces("DISABLED", false))
        all.push_back(std::move(b));
    all.push_back(toolbox());

    return uc::write_resource_source(argv[1], "glintbutton/resources.h", "glint", "skin_resources", all) ? 0 : 1;
}
