// cOrvek3Dframe's painters and drawing protocol, checked through the drawing
// layer's call trace, its object count and the composed picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gdi/gdi.h"
#include "orvek3dframe/cOrvek3Dframe.h"
#include "orvek3dframe/library.h"
#include "orvek3dframe/primitives.h"
#include "runtime/runtime.h"
#include "tests/runtime/failure_of.h"

namespace {

using orvek::cOrvek3Dframe;
using Args = std::vector<std::int64_t>;

// In the packing the tests use (r + 256·g + 65536·b), kBorder is red 128, green 128, blue 255. A
// freshly initialised frame strokes with it, as the pen checks below expect.
constexpr std::int32_t kBorder = 0xFF8080;
constexpr std::int32_t kLight = 160 + 256 * 160 + 65536 * 255; // k 32 on kBorder
// kDark is kBorder darkened by 32, each channel lowered by 32 (128 to 96, 255 to 223). kLight is
// kBorder lightened by 32, with blue held at 255. Both match the contrast-32 row of
// TonesByContrast.
constexpr std::int32_t kDark = 96 + 256 * 96 + 65536 * 223;

// A newly placed frame of w x h twips with the given shape and border width
// (stored as a bag would store them: no clamping).
std::unique_ptr<cOrvek3Dframe> make_frame(float w, float h, std::int32_t shape = orvek::Rectangle,
                                          std::int32_t bw = 3)
{
    // Initialize runs before InitProperties, as for a newly placed control, so the defaults are in
    // place first. The shape and border width are then assigned straight to the members.
    auto f = std::make_unique<cOrvek3Dframe>();
    f->UserControl_Initialize();
    f->UserControl_InitProperties();
    f->m_shpShape = shape;
    f->m_shpBorderWidth = bw;
    // The extent is in twips; at 15 twips per pixel, 4800 x 3600 gives a 320 x 240 pixel surface.
    f->set_extent(w, h, true);
    return f;
}

std::unique_ptr<cOrvek3Dframe> make_frame_px(int w, int h, std::int32_t shape = orvek::Rectangle,
                                             std::int32_t bw = 3)
{
    // Takes whole pixels only; tests that need half-pixel sizes call make_frame with twips
    // directly.
    return make_frame(w * 15.0f, h * 15.0f, shape, bw);
}

// The calls of one repaint.
std::vector<gdi::TraceCall> paint(cOrvek3Dframe& f)
{
    // The recorder sees drawing calls only while it exists, so it is created before the resize
    // that triggers the repaint, and its calls are read before it goes out of scope.
    gdi::TraceRecorder trace;
    f.UserControl_Resize();
    return trace.calls();
}

// The arguments (after the device context) of every call of the function.
std::vector<Args> calls_of(const std::vector<gdi::TraceCall>& calls, const std::string& function)
{
    std::vector<Args> out;
    // A prefix test: functions named Create... get no device context, so their arguments are kept
    // whole. Every other function drops its first argument. For example, Rectangle(dc, 2, 2, 318,
    // 238) yields {2, 2, 318, 238}.
    for (const auto& call : calls)
        if (call.function == function)
            out.emplace_back(call.args.begin() + (call.function.rfind("Create", 0) == 0 ? 0 : 1), call.args.end());
    return out;
}

// The bevel lines: x1, y1, x2, y2, colour.
std::vector<Args> lines_of(const std::vector<gdi::TraceCall>& calls)
{
    std::vector<Args> out;
    // Each MoveToEx opens a line and the following LineTo completes it. The line is tagged with
    // the colour of the most recently created pen (CreatePen's third argument), or 0 before any
    // pen.
    std::int64_t colour = 0;
    for (const auto& call : calls) {
        if (call.function == "CreatePen")
            colour = call.args[2];
        else if (call.function == "MoveToEx")
            out.push_back({call.args[1], call.args[2]});
        else if (call.function == "LineTo")
            out.back().insert(out.back().end(), {call.args[1], call.args[2], colour});
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------- colour rules

TEST(FrameColours, TonesByContrast)
{
    struct Case {
        std::int32_t colour, k, light, dark;
    };
    auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
    // Traced per channel for k 64: red and green 128 + 64 = 192, blue clamps at 255; darkening
    // gives 64, 64 and 191. At k 128 light saturates to white and dark gives 0, 0, 127. In the
    // last row, k 1000 clamps every channel to 255 or 0.
    const Case cases[] = {
        {kBorder, 8, rgb(136, 136, 255), rgb(120, 120, 247)},
        {kBorder, 16, rgb(144, 144, 255), rgb(112, 112, 239)},
        {kBorder, 32, rgb(160, 160, 255), rgb(96, 96, 223)},
        {kBorder, 64, rgb(192, 192, 255), rgb(64, 64, 191)},
        {kBorder, 128, rgb(255, 255, 255), rgb(0, 0, 127)},
        {kBorder, -32, rgb(96, 96, 223), rgb(160, 160, 255)}, // a negative contrast swaps them
        {static_cast<std::int32_t>(0x80000010u), 32, 0, 0},   // channels -240, -255, -255
        {rgb(10, 20, 30), 1000, rgb(255, 255, 255), 0},
    };
    for (const Case& c : cases) {
        // On failure, each check reports the colour and contrast of its case.
        EXPECT_EQ(orvek::LightenColor(c.colour, c.k), c.light) << c.colour << " " << c.k;
        EXPECT_EQ(orvek::DarkenColor(c.colour, c.k), c.dark) << c.colour << " " << c.k;
    }
    // A channel sum beyond the 32-bit range overflows.
    EXPECT_EQ(failure_of([] { orvek::LightenColor(kBorder, INT32_MAX); }), rt::kOverflow);
    // failure_of runs the lambda and yields the runtime failure it raised. Darkening by INT32_MIN
    // adds 2^31 to a channel, which leaves the 32-bit range.
    EXPECT_EQ(failure_of([] { orvek::DarkenColor(kBorder, INT32_MIN); }), rt::kOverflow);
}

// ---------------------------------------------------------------- the bevelled rectangle

TEST(FrameRectangle, TheEightLinesOfA320x240Control)
{
    // 320 x 240 pixels with the default border width 3.
    auto f = make_frame(4800, 3600);
    auto calls = paint(*f);
    EXPECT_EQ(calls_of(calls, "Rectangle"), (std::vector<Args>{{2, 2, 318, 238}}));
    // The fill brush's third value 8 is the last enuHS member, hsSolid, as the type-library test
    // lists it.
    EXPECT_EQ(calls_of(calls, "CreateBrushIndirect"), (std::vector<Args>{{0, 0xFFFFFF, 8}}));
    // The first pen is the outline pen: style 0, width equal to the border width 3, colour
    // kBorder.
    EXPECT_EQ(calls_of(calls, "CreatePen").front(), (Args{0, 3, kBorder}));
    // Outer top and left are light, outer right (x 318) and bottom (y 238) dark, so the outer edge
    // looks raised. The inner four lines, starting at 4, swap the tones and look sunken.
    EXPECT_EQ(lines_of(calls), (std::vector<Args>{
                                   {0, 0, 320, 0, kLight},
                                   {0, 0, 0, 240, kLight},
                                   {318, 0, 318, 240, kDark},
                                   {0, 238, 320, 238, kDark},
                                   {4, 4, 316, 4, kDark},
                                   {4, 4, 4, 236, kDark},
                                   {4, 235, 316, 235, kLight},
                                   {315, 4, 315, 236, kLight},
                               }));

    // Contrast 128 makes the light tone white, the back colour: its lines vanish.
    f->shpContrast(128);
    // render composes the picture with the mask; the top byte is alpha. Index 10 is row 0, x 10 on
    // the outer top line; 238 * 320 + 10 is row 238 on the outer bottom line.
    com::Rgba out = f->render();
    EXPECT_EQ(out.pixels[10] >> 24, 0u);               // outer top, light
    EXPECT_EQ(out.pixels[238 * 320 + 10] >> 24, 255u); // outer bottom, dark
}

TEST(FrameRectangle, ThicknessRepeatsEveryLineTowardsTheMiddle)
{
    auto f = make_frame(4800, 3600);
    // Thickness 2 gives each of the eight lines a repeat one pixel towards the middle. Repeats sit
    // next to their line: top 0–1, left 2–3, right 4–5, bottom 6–7, then the inner lines from 8
    // on.
    f->m_shpThickness = 2;
    auto lines = lines_of(paint(*f));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[1], (Args{1, 1, 319, 1, kLight}));      // second outer top
    EXPECT_EQ(lines[5], (Args{317, 1, 317, 239, kDark}));   // second outer right
    EXPECT_EQ(lines[13], (Args{5, 234, 315, 234, kLight})); // second inner bottom
    // Thickness 1, 0 and negative values all draw each line once.
    for (std::int32_t t : {0, 1, -3}) {
        f->m_shpThickness = t;
        EXPECT_EQ(lines_of(paint(*f)).size(), 8u) << t;
    }
}

TEST(FrameRectangle, OffsetsByBorderWidth)
{
    struct Case {
        std::int32_t bw, o, i;
    };
    // Read from the table: o is 1 up to width 2 and 0 from width 3 on. i stays at 4 for widths 3
    // to 5, then rises to 7 at width 10.
    const Case cases[] = {{0, 1, 2}, {1, 1, 2}, {2, 1, 3}, {3, 0, 4}, {4, 0, 4},
                          {5, 0, 4}, {6, 0, 5}, {7, 0, 6}, {10, 0, 7}};
    for (const Case& c : cases) {
        auto f = make_frame(4800, 3600, orvek::Rectangle, c.bw);
        // The outer top line starts at (o, o), the inner top line at (i, i).
        auto lines = lines_of(paint(*f));
        // lines[0] is the outer top and lines[4] the inner top. Both are horizontal lines starting
        // at x equal to y, so x1 alone is checked.
        EXPECT_EQ(lines[0][0], c.o) << c.bw;
        EXPECT_EQ(lines[4][0], c.i) << c.bw;
    }
}

TEST(FrameRectangle, OuterBottomAndRightLinesStayOnTheSurface)
{
    struct Case {
        int w, h, bw;
        std::int64_t xr, yb;
    };
    const Case cases[] = {
        {320, 240, 3, 318, 238},
        {320, 241, 3, 318, 240},  // 1.5 + 238 rounds to even
        {320, 240, 10, 319, 239}, // 322 and 242 are clipped to the last column and row
    };
    for (const Case& c : cases) {
        auto lines = lines_of(paint(*make_frame_px(c.w, c.h, orvek::Rectangle, c.bw)));
        // lines[2] is the outer right line (checked by x1) and lines[3] the outer bottom line
        // (checked by y1).
        EXPECT_EQ(lines[2][0], c.xr) << c.h << " " << c.bw;
        EXPECT_EQ(lines[3][1], c.yb) << c.h << " " << c.bw;
    }
    auto bw10 = make_frame_px(320, 240, orvek::Rectangle, 10);
    // Even when width 10 clips the outer lines to the edge, the inner lines keep the offset i = 7
    // from OffsetsByBorderWidth.
    EXPECT_EQ(lines_of(paint(*bw10))[4][0], 7); // the inner top line starts at i
}

// A thickness far beyond the control's size: the repeats that would lie off the
// surface are not drawn, so the paint ends at once with the same picture.
TEST(FrameRectangle, AHugeThicknessDrawsOnlyTheRepeatsOnTheSurface)
{
    auto f = make_frame_px(40, 30);
    f->m_shpThickness = 200;
    auto lines = lines_of(paint(*f));
    auto reference = f->Image();
    // If INT32_MAX gave the same lines and pixels as 200, repeats beyond the surface are skipped
    // rather than stepped through one by one.
    f->m_shpThickness = INT32_MAX;
    EXPECT_EQ(lines_of(paint(*f)), lines);
    EXPECT_EQ(f->Image()->pixels, reference->pixels);
    // Fewer than 320 lines means fewer than 40 repeats per line on a 40-pixel-wide control.
    EXPECT_LT(lines.size(), 8u * 40);
    f->m_shpBorderWidth = INT32_MIN; // inner lines start far outside
    // This paint only has to return; its calls are not checked.
    paint(*f);
}

// ---------------------------------------------------------------- ellipse and rounded rectangles

TEST(FrameOutlines, BoxesOfA320x240Control)
{
    struct Case {
        std::int32_t shape, bw;
        const char* function;
        std::vector<Args> boxes;
    };
    // The ellipse box is inset by the border width: 3 gives 3..317 by 3..237, and 10 gives 10..310
    // by 10..230. Rounded rectangles ignore the width: 2,2 to the full size with 30 x 30 corners.
    // The double form adds a second box inset by 3. At width 200 the box is 200..120, with left
    // beyond right.
    const Case cases[] = {
        {orvek::Ellipse, 3, "Ellipse", {{3, 3, 317, 237}}},
        {orvek::Ellipse, 10, "Ellipse", {{10, 10, 310, 230}}},
        {orvek::RoundRectangleSimple, 3, "RoundRect", {{2, 2, 320, 240, 30, 30}}},
        {orvek::RoundRectangleSimple, 10, "RoundRect", {{2, 2, 320, 240, 30, 30}}},
        {orvek::RoundRectangleDouble, 3, "RoundRect", {{2, 2, 320, 240, 30, 30}, {5, 5, 317, 237, 30, 30}}},
        {orvek::RoundRectangleDouble, 10, "RoundRect", {{2, 2, 320, 240, 30, 30}, {5, 5, 317, 237, 30, 30}}},
        {orvek::Ellipse, 200, "Ellipse", {{200, 200, 120, 40}}}, // corners cross, drawn as computed
    };
    for (const Case& c : cases) {
        auto calls = paint(*make_frame_px(320, 240, c.shape, c.bw));
        EXPECT_EQ(calls_of(calls, c.function), c.boxes) << c.shape << " " << c.bw;
        // Every pen carries the border width and kBorder, and every brush has style 1, the hollow
        // one.
        for (const Args& pen : calls_of(calls, "CreatePen"))
            EXPECT_EQ(pen, (Args{0, c.bw, kBorder}));
        for (const Args& brush : calls_of(calls, "CreateBrushIndirect"))
            EXPECT_EQ(brush, (Args{1, 0xFFFFFF, 8})); // hollow
    }
}

TEST(FrameOutlines, SizesRoundHalvesToEven)
{
    struct Case {
        float w, h;
        std::int64_t right, bottom;
    };
    // Halves round to even: 320.5 pixels gives 320, 321.5 gives 322, and 241.5 gives 242. Border
    // width 0 puts the ellipse box at 0..size.
    const Case cases[] = {{320.5f * 15, 240 * 15, 320, 240}, {321.5f * 15, 241.5f * 15, 322, 242}};
    for (const Case& c : cases) {
        auto ellipse = calls_of(paint(*make_frame(c.w, c.h, orvek::Ellipse, 0)), "Ellipse");
        EXPECT_EQ(ellipse, (std::vector<Args>{{0, 0, c.right, c.bottom}}));
        auto round = calls_of(paint(*make_frame(c.w, c.h, orvek::RoundRectangleSimple)), "RoundRect");
        EXPECT_EQ(round, (std::vector<Args>{{2, 2, c.right, c.bottom, 30, 30}}));
    }
}

// ---------------------------------------------------------------- triangles and star

TEST(FramePolygons, TrianglesOfA100x60Control)
{
    struct Case {
        int w;
        std::int32_t shape;
        Args points;
    };
    // Polygon arguments are a point count, then x, y pairs. For TriangleUp at 100 x 60 the apex is
    // (50, 3) and the base runs at y 57 from x 3 to 97, each 3 pixels (the border width) in from
    // the edges. At width 101 the half 50.5 rounds to 50 and the right corner becomes 98.
    const Case cases[] = {
        {100, orvek::TriangleUp, {3, 50, 3, 3, 57, 97, 57}},
        {100, orvek::TriangleDown, {3, 50, 57, 3, 3, 97, 3}},
        {100, orvek::TriangleRight, {3, 97, 30, 3, 3, 3, 57}},
        {100, orvek::TriangleLeft, {3, 3, 30, 97, 3, 97, 57}},
        {101, orvek::TriangleUp, {3, 50, 3, 3, 57, 98, 57}},  // 50.5 rounds to 50
        {103, orvek::TriangleUp, {3, 52, 3, 3, 57, 100, 57}}, // 51.5 to 52
    };
    for (const Case& c : cases) {
        auto f = make_frame_px(c.w, 60, c.shape);
        auto calls = paint(*f);
        EXPECT_EQ(calls_of(calls, "Polygon"), std::vector<Args>{c.points}) << c.w << " " << c.shape;
        // Unlike the rectangle's fill brush, the triangles' brush has 0 as its third value.
        EXPECT_EQ(calls_of(calls, "CreateBrushIndirect"), (std::vector<Args>{{0, 0xFFFFFF, 0}}));
        EXPECT_EQ(f->ScaleMode, 3); // the pixel scale stays
        EXPECT_TRUE(f->AutoRedraw);
    }
}

TEST(FramePolygons, StarPointsWhateverTheBorderWidth)
{
    // Count 20, then points alternating inner and outer radius, 18 degrees apart from (75, 50) at
    // 0 degrees, with y growing downwards. The same points at every width show the star is not
    // inset by the border.
    const Args star100{20, 75, 50, 98, 65, 70, 65, 79, 90, 58, 74, 50, 100, 42, 74, 21, 90, 30, 65, 2, 65,
                       25, 50, 2,  35, 30, 35, 21, 10, 42, 26, 50, 0,  58,  26, 79, 10, 70, 35, 98, 35};
    for (std::int32_t bw : {3, 10, 50}) {
        EXPECT_EQ(calls_of(paint(*make_frame_px(100, 100, orvek::Star, bw)), "Polygon"),
                  std::vector<Args>{star100})
            << bw;
    }

    // At 200 x 100 the x offsets stretch: inner point (75, 50) becomes (150, 50), radius 25
    // doubled to 50.
    Args stretched = calls_of(paint(*make_frame_px(200, 100, orvek::Star)), "Polygon").at(0);
    // Element 0 is the count, so point k sits at elements 2k+1 and 2k+2. Elements 1..6 are points
    // 0 to 2, 11..12 point 5, and 31..32 point 15.
    EXPECT_EQ(Args(stretched.begin() + 1, stretched.begin() + 7), (Args{150, 50, 195, 65, 140, 65}));
    EXPECT_EQ(Args(stretched.begin() + 11, stretched.begin() + 13), (Args{100, 100})); // 90 degrees
    EXPECT_EQ(Args(stretched.begin() + 31, stretched.begin() + 33), (Args{100, 0}));   // 270 degrees
}

// ---------------------------------------------------------------- every paint

// Brushes and pens per paint, all deleted again; Polygon between the select
// and restore steps, the pen restored before the brush.
TEST(FramePaints, ObjectsPerPaint)
{
    struct Case {
        std::int32_t shape, thickness;
        std::size_t brushes, pens;
    };
    // The rectangle uses one outline pen plus one pen per bevel line: 8 lines give 9 pens, and
    // thickness 3 gives 24 lines and 25 pens. The double rounded rectangle uses a brush and pen
    // per RoundRect. The triangle ignores thickness 5.
    const Case cases[] = {
        {orvek::Rectangle, 1, 1, 9},
        {orvek::Rectangle, 3, 1, 25},
        {orvek::RoundRectangleSimple, 1, 1, 1},
        {orvek::RoundRectangleDouble, 1, 2, 2},
        {orvek::Ellipse, 1, 1, 1},
        {orvek::TriangleUp, 1, 1, 1},
        {orvek::TriangleLeft, 5, 1, 1},
        {orvek::Star, 1, 1, 1},
    };
    for (const Case& c : cases) {
        auto f = make_frame_px(64, 48, c.shape);
        f->m_shpThickness = c.thickness;
        std::size_t before = gdi::object_count();
        auto calls = paint(*f);
        EXPECT_EQ(calls_of(calls, "CreateBrushIndirect").size(), c.brushes) << c.shape;
        EXPECT_EQ(calls_of(calls, "CreatePen").size(), c.pens) << c.shape;
        // Every created object is deleted in the same paint, so the object count returns to its
        // earlier value.
        EXPECT_EQ(calls_of(calls, "DeleteObject").size(), c.brushes + c.pens) << c.shape;
        EXPECT_EQ(gdi::object_count(), before) << c.shape;
    }
    std::vector<std::string> order;
    for (const auto& call : paint(*make_frame_px(64, 48, orvek::Star)))
        order.push_back(call.function);
    // The brush is created and selected before the pen. After Polygon the old pen is reselected
    // and the new pen deleted, then the same is done for the brush.
    EXPECT_EQ(order, (std::vector<std::string>{"CreateBrushIndirect", "SelectObject", "CreatePen", "SelectObject",
                                               "Polygon", "SelectObject", "DeleteObject", "SelectObject",
                                               "DeleteObject"}));
}

// Codes outside 0..8 paint nothing: no call, the surface and its mask untouched.
TEST(FramePaints, UnknownShapeCodesDrawNothing)
{
    for (std::int32_t shape : {9, -1}) {
        auto f = make_frame_px(40, 30, shape);
        // On the 40-pixel-wide surface, index 5 is x 5 of row 0, marked so that any paint over it
        // would show.
        f->surface().bits()[5] = gdi::pixel_of(0x123456);
        EXPECT_TRUE(paint(*f).empty());
        // Even after these setters, pixel (5, 0) keeps its mark and no mask exists.
        f->shpBorderWidth(7);
        f->shpContrast(64);
        EXPECT_EQ(f->surface().colour_at(5, 0), 0x123456u);
        EXPECT_EQ(f->MaskPicture, nullptr);
    }
}

// A border width of extreme magnitude puts a corner beyond the 32-bit range:
// the paint fails before it creates a brush or a pen.
TEST(FramePaints, ExtremeBorderWidthFailsWithNothingSelected)
{
    for (std::int32_t shape :
         {orvek::Ellipse, orvek::TriangleUp, orvek::TriangleDown, orvek::TriangleRight, orvek::TriangleLeft}) {
        auto f = make_frame_px(40, 30, shape);
        f->m_shpBorderWidth = INT32_MIN;
        auto mask = f->MaskPicture;
        std::size_t before = gdi::object_count();
        // The recorder is made here because failure_of wraps the resize, which paint cannot do.
        gdi::TraceRecorder trace;
        // Corners computed from INT32_MIN leave the 32-bit range, and the failure comes before any
        // object is created. Nothing is left to delete, and the earlier mask pointer stays in
        // place.
        EXPECT_EQ(failure_of([&] { f->UserControl_Resize(); }), rt::kOverflow) << shape;
        EXPECT_TRUE(calls_of(trace.calls(), "CreatePen").empty()) << shape;
        EXPECT_TRUE(calls_of(trace.calls(), "CreateBrushIndirect").empty()) << shape;
        EXPECT_EQ(gdi::object_count(), before);
        EXPECT_EQ(f->MaskPicture, mask); // the mask is not refreshed
    }
}

// Border widths the property bag can hold but no pen can draw: the star's pen of 2^31
// pixels is refused (nothing drawn, no object left), and the wide pens of the ellipse and
// the rounded rectangles paint only what reaches the surface.
TEST(FramePaints, HugeBorderWidthsEndAtOnce)
{
    auto star = make_frame_px(40, 30, orvek::Star);
    star->m_shpBorderWidth = INT32_MIN;
    std::size_t before = gdi::object_count();
    auto calls = paint(*star);
    // The star's Polygon is still called and returns 0. The object count is unchanged and every
    // pixel keeps the white back colour.
    ASSERT_EQ(calls_of(calls, "Polygon").size(), 1u);
    for (const auto& call : calls) {
        if (call.function == "Polygon") {
            EXPECT_EQ(call.result, 0);
        }
    }
    EXPECT_EQ(gdi::object_count(), before);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(star->surface().colour_at(x, y), 0xFFFFFFu) << x << ", " << y;
    for (std::int32_t shape : {orvek::Ellipse, orvek::RoundRectangleSimple, orvek::RoundRectangleDouble}) {
        for (std::int32_t bw : {10000, 32767}) {
            auto f = make_frame_px(320, 240, shape, bw);
            // calls is reused; a non-empty trace shows these widths still paint, and the object
            // count shows nothing is left behind.
            calls = paint(*f);
            EXPECT_FALSE(calls.empty()) << shape;
            EXPECT_EQ(gdi::object_count(), before) << shape;
        }
    }
}

// After the mask every pixel in the back colour is transparent: inside and
// outside the outline; the visible pixels are the outline and bevel.
TEST(FramePaints, OnlyTheOutlineStaysVisible)
{
    // Every code 0 to 8 at border width 4: a pixel is opaque exactly when it is not white.
    for (std::int32_t shape = 0; shape <= 8; ++shape) {
        auto f = make_frame_px(64, 48, shape, 4);
        com::Rgba out = f->render();
        int visible = 0;
        for (std::size_t k = 0; k < out.pixels.size(); ++k) {
            bool opaque = out.pixels[k] >> 24;
            bool white = (out.pixels[k] & 0xFFFFFF) == 0xFFFFFF;
            EXPECT_EQ(opaque, !white) << shape << " at " << k;
            visible += opaque;
        }
        EXPECT_GT(visible, 0) << shape;
        // Row 24, column 32 lies inside the outline, filled with the back colour.
        EXPECT_EQ(out.pixels[24 * 64 + 32] >> 24, 0u) << shape; // the middle
        if (shape != orvek::Rectangle) {
            // Only the rectangle's bevel reaches the corner pixel (0, 0), so it is skipped.
            EXPECT_EQ(out.pixels[0] >> 24, 0u) << shape; // the corner, outside
        }
    }
}

// ---------------------------------------------------------------- the drawing protocol

// Each wrapper leaves the same objects selected and the object count unchanged.
TEST(FramePrimitives, WrappersRestoreTheSelectionAndDeleteTheirObjects)
{
    using namespace orvek;
    gdi::Surface surface(40, 30);
    gdi::HDC dc = surface.hdc();
    // A custom pen and brush are selected first; the stock objects they replace are kept to
    // reselect before deleting them at the end.
    gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, 0x00FF00);
    gdi::HBRUSH brush = gdi::CreateBrushIndirect({gdi::BS_SOLID, 0x0000FF, 0});
    gdi::HGDIOBJ stockPen = gdi::SelectObject(dc, pen);
    gdi::HGDIOBJ stockBrush = gdi::SelectObject(dc, brush);
    const std::int32_t system = static_cast<std::int32_t>(0x80000010u);
    const std::function<void()> wrappers[] = {
        [&] {
            DrawPenLine(dc, {0, 0}, {10, 0}, psSolid, 1, 0);
        },
        [&] {
            DrawEllipseShape(dc, {2, 2}, {20, 20}, 0xFFFFFF, hsSolid, bsNull, psSolid, 3, kBorder);
        },
        [&] {
            DrawRectangleShape(dc, {2, 2}, {20, 20}, system, hsSolid, bsSolid, psSolid, 3, kBorder);
        },
        [&] {
            DrawRoundRectShape(dc, {2, 2}, {30, 20}, {8, 8}, 0xFFFFFF, hsSolid, bsNull, psSolid, 2, 0);
        },
        [&] { RestorePen(dc, SelectNewPen(dc, psSolid, 4, 0).created, pen); },
        [&] { RestoreBrush(dc, SelectLogBrush(dc, 0, hsSolid, bsSolid).created, brush); },
    };
    for (const auto& wrapper : wrappers) {
        std::size_t before = gdi::object_count();
        wrapper();
        EXPECT_EQ(gdi::object_count(), before);
        // SelectObject returns the object selected before it, so getting the same handle back
        // shows each wrapper restored its selection.
        EXPECT_EQ(gdi::SelectObject(dc, pen), pen);
        EXPECT_EQ(gdi::SelectObject(dc, brush), brush);
    }
    gdi::TraceRecorder trace;
    DrawRectangleShape(dc, {2, 2}, {20, 20}, system, hsSolid, bsSolid, psSolid, 3, kBorder);
    // The colour 0x80000010 reaches the brush unchanged.
    EXPECT_EQ(calls_of(trace.calls(), "CreateBrushIndirect"), (std::vector<Args>{{0, 0x80000010, 8}}));
    gdi::SelectObject(dc, stockPen);
    gdi::SelectObject(dc, stockBrush);
    gdi::DeleteObject(pen);
    gdi::DeleteObject(brush);
}

TEST(FramePrimitives, APenLineStopsBeforeItsEnd)
{
    gdi::Surface surface(12, 2);
    // The surface starts white. The line colours x 0 to 9 and leaves the end pixel at x 10 and
    // beyond white.
    orvek::DrawPenLine(surface.hdc(), {0, 0}, {10, 0}, orvek::psSolid, 1, 0);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(surface.colour_at(x, 0), x < 10 ? 0u : 0xFFFFFFu) << x;
}

// ---------------------------------------------------------------- the type library

TEST(FrameTypeLibrary, NamesAndNumbersAHostReads)
{
    const com::TypeLib& lib = orvek::frame_library().typelib;
    EXPECT_EQ(lib.name, "Orvek3Dframe");
    // Major and minor combine as major * 10 + minor.
    EXPECT_EQ(lib.major * 10 + lib.minor, 20);
    EXPECT_EQ(lib.lcid, 0x0409u);
    EXPECT_EQ(lib.help, "Orvek 3D Frame");
    std::vector<std::pair<std::string, std::int32_t>> members;
    for (const com::TypeMember& m : lib.interfaces.at(0).members)
        members.emplace_back(m.name, m.dispid);
    // Each property name appears twice under one dispid; dispids run from 0x68030004 down to
    // 0x68030000, with 0x68030002 absent.
    EXPECT_EQ(members, (std::vector<std::pair<std::string, std::int32_t>>{{"shpBorderWidth", 0x68030004},
                                                                          {"shpBorderWidth", 0x68030004},
                                                                          {"shpBorderColor", 0x68030003},
                                                                          {"shpBorderColor", 0x68030003},
                                                                          {"shpThickness", 0x68030001},
                                                                          {"shpThickness", 0x68030001},
                                                                          {"shpContrast", 0x68030000},
                                                                          {"shpContrast", 0x68030000}}));
    const auto& events = lib.interfaces.at(1).members;
    ASSERT_EQ(events.size(), 2u);
    // Events are compared as name and dispid joined by a blank.
    EXPECT_EQ(events[0].name + " " + std::to_string(events[0].dispid), "DblClick 1");
    EXPECT_EQ(events[1].name + " " + std::to_string(events[1].dispid), "Click 2");
    EXPECT_TRUE(events[1].help.empty());

    // Names are exact, blanks included; every enumeration is there, in its order.
    std::vector<std::string> enums;
    for (const com::TypeEnum& e : lib.enums)
        enums.push_back(e.name + " " + e.members.front().first + "|" + e.members.back().first + " " +
                        std::to_string(e.members.back().second));
    EXPECT_EQ(enums,
              (std::vector<std::string>{"kShapes Rectangle |Star 8", "kContrast very light|very strong 128",
                                        "lignes3D Ligne ext top|Ligne int right 7", "enuBS bsSolid|bsIndexed 4",
                                        "enuHS hsHorizontal|hsSolid 8", "enuPS psSolid|psNull 5",
                                        "enuSysColour sclScrollBar|sclBtnHighlight 20"}));
    // The fourth kShapes member is "Ellipse " with a trailing blank, value 3.
    EXPECT_EQ(lib.enums[0].members[3], (std::pair<std::string, std::int32_t>{"Ellipse ", 3}));
}
