// The drawing layer's objects, trace, pixel examples and hostile input.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "gdi/gdi.h"
#include "gdi/raster.h"
#include "tests/gdi/seeded_random.h"

namespace {

constexpr gdi::COLORREF kWhite = gdi::RGB(255, 255, 255);
constexpr gdi::COLORREF kInk = gdi::RGB(200, 40, 10);

int inked_pixels(const gdi::Surface& s)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += s.colour_at(x, y) != kWhite;
    return n;
}

TEST(GdiLine, OnePixelLineSetsItsPixelsButNotItsEnd)
{
    gdi::Surface s(20, 3);
    const gdi::HDC dc = s.hdc();
    const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, kInk);
    const gdi::HGDIOBJ old = gdi::SelectObject(dc, pen);
    gdi::MoveToEx(dc, 0, 0, nullptr);
    EXPECT_TRUE(gdi::LineTo(dc, 10, 0));
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(s.colour_at(x, 0) == kInk, x <= 9) << x;
    gdi::POINT at;
    gdi::MoveToEx(dc, 0, 0, &at);
    EXPECT_EQ(at.x, 10); // the current position is the end point
    EXPECT_EQ(at.y, 0);
    gdi::SelectObject(dc, old);
    gdi::DeleteObject(pen);
}

TEST(GdiObjects, EveryFigureLeavesTheCountAndTheSelectionAsTheyWere)
{
    gdi::Surface s(40, 30);
    const gdi::HDC dc = s.hdc();
    const std::size_t before = gdi::object_count();
    const gdi::POINT triangle[] = {{2, 2}, {30, 5}, {10, 25}};
    for (int figure = 0; figure < 4; ++figure) {
        const gdi::HBRUSH brush = gdi::CreateBrushIndirect({gdi::BS_SOLID, kInk, 0});
        const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
        const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 3, kInk);
        const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
        EXPECT_EQ(gdi::object_count(), before + 2);
        switch (figure) {
        case 0:
            gdi::Rectangle(dc, 2, 2, 30, 20);
            break;
        case 1:
            gdi::Ellipse(dc, 2, 2, 30, 20);
            break;
        case 2:
            gdi::RoundRect(dc, 2, 2, 30, 20, 8, 8);
            break;
        default:
            gdi::Polygon(dc, triangle, 3);
            break;
        }
        EXPECT_FALSE(gdi::DeleteObject(pen)); // still selected
        EXPECT_EQ(gdi::SelectObject(dc, oldPen), pen);
        EXPECT_TRUE(gdi::DeleteObject(pen));
        EXPECT_EQ(gdi::SelectObject(dc, oldBrush), brush);
        EXPECT_TRUE(gdi::DeleteObject(brush));
        EXPECT_EQ(gdi::object_count(), before);
        // The stock objects are back in place: selecting them again returns them.
        EXPECT_EQ(gdi::SelectObject(dc, oldPen), oldPen);
        EXPECT_EQ(gdi::SelectObject(dc, oldBrush), oldBrush);
    }
}

TEST(GdiObjects, BadHandlesAndFailedCreationsChangeNothing)
{
    gdi::Surface s(10, 10);
    const gdi::HDC dc = s.hdc();
    const std::size_t before = gdi::object_count();
    EXPECT_EQ(gdi::CreatePen(7, 1, kInk), 0u);                           // unknown style
    EXPECT_EQ(gdi::CreateBrushIndirect({gdi::BS_PATTERN, kInk, 0}), 0u); // no bitmap
    EXPECT_EQ(gdi::CreateBrushIndirect({gdi::BS_INDEXED, kInk, 0}), 0u);
    EXPECT_EQ(gdi::CreateBrushIndirect({99, kInk, 0}), 0u);
    EXPECT_EQ(gdi::CreateBrushIndirect({gdi::BS_HATCHED, kInk, gdi::HS_API_MAX}), 0u); // no such hatch
    EXPECT_EQ(gdi::CreateBrushIndirect({gdi::BS_HATCHED, kInk, 0xFFFFFFFF}), 0u);
    const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, kInk);
    EXPECT_TRUE(gdi::DeleteObject(pen));
    EXPECT_FALSE(gdi::DeleteObject(pen));      // deleted twice
    EXPECT_EQ(gdi::SelectObject(dc, pen), 0u); // stale handle
    EXPECT_EQ(gdi::SelectObject(dc, 0), 0u);   // null handle
    EXPECT_EQ(gdi::SelectObject(dc, dc), 0u);  // a device context is no pen
    EXPECT_EQ(gdi::SelectObject(12345, gdi::CreatePen(gdi::PS_SOLID, 1, 0)), 0u);
    EXPECT_FALSE(gdi::Rectangle(0, 0, 0, 5, 5));
    EXPECT_FALSE(gdi::DeleteObject(0));
    EXPECT_EQ(gdi::object_count(), before + 1); // the pen created for the bad device context
    // The figure after a failed creation draws with what was selected: the stock black pen.
    gdi::SelectObject(dc, gdi::CreatePen(9, 1, kInk));
    gdi::MoveToEx(dc, 0, 0, nullptr);
    gdi::LineTo(dc, 5, 0);
    EXPECT_EQ(s.colour_at(0, 0), gdi::RGB(0, 0, 0));
}

TEST(GdiObjects, TheHandleTableIsBounded)
{
    const std::size_t before = gdi::object_count();
    std::vector<gdi::HPEN> pens;
    for (int k = 0; k < 70000; ++k) {
        const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, 0);
        if (!pen)
            break;
        pens.push_back(pen);
    }
    EXPECT_LT(pens.size(), 70000u);
    EXPECT_GT(pens.size(), 60000u);
    for (const gdi::HPEN pen : pens)
        EXPECT_TRUE(gdi::DeleteObject(pen));
    EXPECT_EQ(gdi::object_count(), before);
}

TEST(GdiTrace, RecordsEveryCallWithItsArgumentsAndResult)
{
    gdi::Surface s(20, 20);
    const gdi::HDC dc = s.hdc();
    gdi::TraceRecorder trace;
    const gdi::HBRUSH brush = gdi::CreateBrushIndirect({gdi::BS_NULL, 0x80000005, gdi::HS_SOLID});
    const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
    const gdi::POINT points[] = {{1, 2}, {3, 4}, {5, 1}};
    gdi::Polygon(dc, points, 3);
    gdi::SelectObject(dc, oldBrush);
    gdi::DeleteObject(brush);
    const std::vector<std::string> expected = {
        "CreateBrushIndirect(1, 2147483653, 8) = " + std::to_string(brush),
        "SelectObject(" + std::to_string(dc) + ", " + std::to_string(brush) + ") = " + std::to_string(oldBrush),
        "Polygon(" + std::to_string(dc) + ", 3, 1, 2, 3, 4, 5, 1) = 1",
        "SelectObject(" + std::to_string(dc) + ", " + std::to_string(oldBrush) + ") = " + std::to_string(brush),
        "DeleteObject(" + std::to_string(brush) + ") = 1",
    };
    std::vector<std::string> got;
    for (const auto& call : trace.calls())
        got.push_back(call.str());
    EXPECT_EQ(got, expected);
}

TEST(GdiTrace, OnlyTheLatestRecorderListens)
{
    gdi::TraceRecorder outer;
    {
        gdi::TraceRecorder inner;
        gdi::DeleteObject(0);
        EXPECT_EQ(inner.calls().size(), 1u);
    }
    gdi::DeleteObject(0);
    EXPECT_EQ(outer.calls().size(), 1u);
}

TEST(GdiSurface, RefusesSizesItCannotHold)
{
    EXPECT_THROW(gdi::Surface(-1, 5), std::invalid_argument);
    EXPECT_THROW(gdi::Surface(5, INT_MAX), std::invalid_argument);
    EXPECT_THROW(gdi::Surface(30000, 30000), std::invalid_argument);
    gdi::Surface s(0, 0);
    EXPECT_EQ(s.colour_at(0, 0), 0u);
    s.resize(3, 2, kInk);
    EXPECT_EQ(s.colour_at(2, 1), kInk);
}

// Hostile figures: each either draws its clipped part or fails cleanly, and returns fast.
struct Hostile {
    const char* what;
    int penWidth;
    int figure; // 0 rectangle, 1 ellipse, 2 round rect, 3 polygon, 4 line
    int l, t, r, b;
    bool drawn;
    int inked = -1; // pixels of the 40 x 30 surface the figure paints, when known
};

void PrintTo(const Hostile& hostile, std::ostream* out)
{
    *out << hostile.what;
}

class GdiHostile : public testing::TestWithParam<Hostile> {};

TEST_P(GdiHostile, ClipsOrFailsCleanly)
{
    const Hostile& h = GetParam();
    gdi::Surface s(40, 30);
    const gdi::HDC dc = s.hdc();
    const std::size_t before = gdi::object_count();
    const gdi::HBRUSH brush = gdi::CreateBrushIndirect({gdi::BS_SOLID, kInk, 0});
    const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
    const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, h.penWidth, kInk);
    const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
    const gdi::POINT points[] = {{h.l, h.t}, {h.r, h.t}, {h.r, h.b}, {h.l, h.b}};
    gdi::BOOL done = 0;
    switch (h.figure) {
    case 0:
        done = gdi::Rectangle(dc, h.l, h.t, h.r, h.b);
        break;
    case 1:
        done = gdi::Ellipse(dc, h.l, h.t, h.r, h.b);
        break;
    case 2:
        done = gdi::RoundRect(dc, h.l, h.t, h.r, h.b, h.r, h.b);
        break;
    case 3:
        done = gdi::Polygon(dc, points, 4);
        break;
    default:
        gdi::MoveToEx(dc, h.l, h.t, nullptr);
        done = gdi::LineTo(dc, h.r, h.b);
    }
    EXPECT_EQ(done != 0, h.drawn);
    if (!h.drawn) {
        EXPECT_EQ(inked_pixels(s), 0);
    } else if (h.inked >= 0) {
        EXPECT_EQ(inked_pixels(s), h.inked);
    }
    gdi::SelectObject(dc, oldPen);
    gdi::SelectObject(dc, oldBrush);
    EXPECT_TRUE(gdi::DeleteObject(pen));
    EXPECT_TRUE(gdi::DeleteObject(brush));
    EXPECT_EQ(gdi::object_count(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Gdi, GdiHostile,
    testing::Values(Hostile{"rectangle over the whole range", 1, 0, INT_MIN, INT_MIN, INT_MAX, INT_MAX, true},
                    Hostile{"rectangle with the widest pen", INT_MAX, 0, 2, 2, 30, 20, false},
                    Hostile{"rectangle with INT_MIN width", INT_MIN, 0, 2, 2, 30, 20, false},
                    Hostile{"wide rectangle far outside", 40, 0, -2000000000, 5, 2000000000, 9, true},
                    Hostile{"ellipse over the whole range", 1, 1, INT_MIN, INT_MIN, INT_MAX, INT_MAX, false},
                    Hostile{"ellipse far away", 3, 1, 2000000000, 2000000000, 2000000040, 2000000030, true},
                    Hostile{"round rect over the whole range", 1, 2, INT_MIN, 0, INT_MAX, 20, false},
                    Hostile{"polygon over the whole range", 5, 3, INT_MIN, INT_MIN, INT_MAX, INT_MAX, true},
                    Hostile{"line over the whole range", 1, 4, INT_MIN, INT_MIN, INT_MAX, INT_MAX, true},
                    Hostile{"wide line over the whole range", 9, 4, INT_MIN, INT_MAX, INT_MAX, INT_MIN, true},
                    // Pens past the limit fail whatever the figure; pens up to it draw no slower than
                    // the pixels they reach on the surface.
                    Hostile{"polygon with a pen past the limit", (1 << 18) + 1, 3, 2, 2, 30, 20, false},
                    Hostile{"polygon with the widest pen", INT_MAX, 3, 2, 2, 30, 20, false},
                    Hostile{"line with a pen of 2 to the 20th", 1 << 20, 4, 2, 2, 30, 20, false},
                    Hostile{"line with INT_MIN width", INT_MIN, 4, 2, 2, 30, 20, false},
                    Hostile{"ellipse with the widest pen", 1 << 18, 1, 0, 0, 1 << 18, 1 << 18, true, 1200},
                    Hostile{"round rect with the widest pen", 1 << 18, 2, 0, 0, 1 << 18, 1 << 18, true, 1200},
                    Hostile{"polygon with the widest pen allowed", 1 << 18, 3, 0, 0, 1 << 18, 1 << 18, true, 1200},
                    Hostile{"line with the widest pen allowed", 1 << 18, 4, INT_MIN, INT_MAX, INT_MAX, INT_MIN,
                            true, 1200},
                    Hostile{"ellipse pen far around the surface", 1000, 1, -(1 << 17), -(1 << 17), 1 << 17,
                            1 << 17, true, 1200},
                    Hostile{"round rect pen far around the surface", 1 << 16, 2, -(1 << 17), -(1 << 17), 1 << 17,
                            1 << 17, true, 1200}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Drawn on a small surface, a wide-pen figure paints the same pixels as the same window of
// it drawn whole on a large one: what lies off the surface is skipped, not lost. A pen wide
// against the rows it reaches finds its outline's ends through the disc's hull, one on a few
// rows looks at every disc: the strips of few rows hold the two ways to each other. A pen 64
// pixels wide or wider gathers each row's spans before they are painted and passes over the
// rows it has made whole, a narrower one paints every span as it comes; a pen wider than the
// surface makes every row whole, on the window as on the whole. A filled polygon strewn
// around the surface is scanned within its columns, the sides off them only counted: the
// windows have sides of it to their left, to their right and across them.
TEST(GdiClipping, ASmallSurfaceShowsItsWindowOfTheWholeFigure)
{
    constexpr int kSize = 400;
    gdi::Surface whole(kSize, kSize);
    gdi_test::SeededRandom random(30);
    std::vector<gdi::POINT> strewn;
    for (int k = 0; k < 60; ++k)
        strewn.push_back({random.in(-150, kSize + 150), random.in(-150, kSize + 150)});
    for (const int pen : {1, 2, 6, 7, 60, 301, 900}) {
        for (int figure = 0; figure < 5; ++figure) {
            auto draw = [&](gdi::Surface& s, int dx, int dy) {
                s.fill(kWhite);
                const gdi::HDC dc = s.hdc();
                const gdi::HPEN p = gdi::CreatePen(gdi::PS_SOLID, pen, kInk);
                const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, p);
                const gdi::HBRUSH b = gdi::CreateBrushIndirect(
                    {figure == 4 ? gdi::BS_SOLID : gdi::BS_NULL, gdi::RGB(0, 90, 200), 0});
                const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, b);
                const gdi::POINT star[] = {{40 - dx, 200 - dy},
                                           {380 - dx, 60 - dy},
                                           {250 - dx, 390 - dy},
                                           {200 - dx, 20 - dy},
                                           {150 - dx, 330 - dy}};
                switch (figure) {
                case 0:
                    gdi::Ellipse(dc, 30 - dx, 40 - dy, 371 - dx, 350 - dy);
                    break;
                case 1:
                    gdi::RoundRect(dc, 30 - dx, 40 - dy, 371 - dx, 350 - dy, 150, 90);
                    break;
                case 2:
                    gdi::Polygon(dc, star, 5);
                    break;
                case 4: {
                    std::vector<gdi::POINT> moved = strewn;
                    for (gdi::POINT& q : moved)
                        q = {q.x - dx, q.y - dy};
                    gdi::Polygon(dc, moved.data(), static_cast<int>(moved.size()));
                    break;
                }
                default:
                    gdi::MoveToEx(dc, 20 - dx, 380 - dy, nullptr);
                    gdi::LineTo(dc, 390 - dx, 30 - dy);
                }
                gdi::SelectObject(dc, oldPen);
                gdi::SelectObject(dc, oldBrush);
                gdi::DeleteObject(p);
                gdi::DeleteObject(b);
            };
            draw(whole, 0, 0);
            for (const auto& [x, y, width, height] :
                 {std::array{0, 0, 64, 48}, std::array{170, 5, 64, 48}, std::array{336, 300, 64, 48},
                  std::array{-20, 180, 64, 48}, std::array{150, 150, 64, 48}, std::array{170, 5, 63, 48},
                  std::array{-20, 180, 63, 48}, std::array{0, 37, kSize, 3}, std::array{-5, 198, kSize + 10, 5},
                  std::array{0, 396, kSize, 4}}) {
                gdi::Surface window(width, height);
                draw(window, x, y);
                int differences = 0;
                for (int wy = 0; wy < window.height(); ++wy)
                    for (int wx = 0; wx < window.width(); ++wx) {
                        const bool inside = x + wx >= 0 && x + wx < kSize && y + wy >= 0 && y + wy < kSize;
                        differences += inside && window.colour_at(wx, wy) != whole.colour_at(x + wx, y + wy);
                    }
                EXPECT_EQ(differences, 0)
                    << "pen " << pen << ", figure " << figure << ", window at " << x << ", " << y;
            }
        }
    }
}

// A wide pen passes over a row once its run spans the surface, and not before: the disc at
// (51, 24) paints columns 1 to 63 of row 24 first, the one at (49, 24) column 0 after it.
TEST(GdiWidePen, ARowIsPassedOverOnlyOnceItsWholeWidthIsPainted)
{
    gdi::Surface s(64, 48, kWhite);
    const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 100, kInk);
    const gdi::HGDIOBJ old = gdi::SelectObject(s.hdc(), pen);
    const gdi::POINT two[] = {{51, 24}, {49, 24}};
    ASSERT_TRUE(gdi::Polygon(s.hdc(), two, 2));
    for (int x = 0; x < 64; ++x)
        EXPECT_EQ(s.colour_at(x, 24), kInk) << "column " << x;
    gdi::SelectObject(s.hdc(), old);
    gdi::DeleteObject(pen);
}

// A handle deleted stays invalid however often its slot of the table is used again.
TEST(GdiObjects, AStaleHandleNeverComesBack)
{
    gdi::Surface s(4, 4);
    const gdi::HPEN stale = gdi::CreatePen(gdi::PS_SOLID, 1, kInk);
    ASSERT_TRUE(gdi::DeleteObject(stale));
    for (int k = 0; k < 0x10000; ++k) {
        const gdi::HPEN pen = gdi::CreatePen(gdi::PS_SOLID, 1, kInk);
        ASSERT_NE(pen, 0u);
        ASSERT_NE(pen, stale) << "after " << k << " uses";
        ASSERT_TRUE(gdi::DeleteObject(pen));
    }
    EXPECT_EQ(gdi::SelectObject(s.hdc(), stale), 0u);
    EXPECT_FALSE(gdi::DeleteObject(stale));
}

TEST(GdiPolygon, RefusesTooFewOrMissingPoints)
{
    gdi::Surface s(10, 10);
    const gdi::POINT one[] = {{1, 1}};
    EXPECT_FALSE(gdi::Polygon(s.hdc(), one, 1));
    EXPECT_FALSE(gdi::Polygon(s.hdc(), one, -5));
    EXPECT_FALSE(gdi::Polygon(s.hdc(), nullptr, 3));
    EXPECT_EQ(inked_pixels(s), 0);
}

} // namespace

// The corner walk ends on the corner's bottom row except on tall, narrow corners (w wide and
// 2 (w - 1)^2 tall or more); there the rows it misses stay empty and the figure keeps within
// its box.
TEST(GdiEllipse, RowsTheRegionWalkMissesStayEmpty)
{
    struct Corner {
        int w, h;
        bool complete;
    };
    for (const Corner c :
         {Corner{3, 7, true}, Corner{3, 8, false}, Corner{4, 17, true}, Corner{4, 18, false}, Corner{5, 32, false},
          Corner{7, 3, true}, Corner{40, 3, true}, Corner{30, 20, true}, Corner{600, 600, true}})
        EXPECT_EQ(gdi::raster::ellipse_region_complete(c.w, c.h), c.complete) << c.w << " x " << c.h;

    gdi::Surface s(12, 40);
    const gdi::HDC dc = s.hdc();
    const gdi::HBRUSH brush = gdi::CreateBrushIndirect({gdi::BS_SOLID, kInk, 0});
    const gdi::HPEN pen = gdi::CreatePen(gdi::PS_NULL, 1, 0);
    const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, brush);
    const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
    EXPECT_TRUE(gdi::Ellipse(dc, 4, 2, 7, 38)); // 3 x 36: the walk stops 5 rows short
    std::vector<gdi::raster::Coord> insets;
    gdi::raster::ellipse_region_insets(3, 36, insets);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const bool reached = y >= 2 && y < 38 && insets[static_cast<std::size_t>(y - 2)] >= 0;
            const bool inside = reached && x - 4 >= insets[static_cast<std::size_t>(y - 2)] &&
                                x - 4 <= 2 - insets[static_cast<std::size_t>(y - 2)];
            EXPECT_EQ(s.colour_at(x, y) == kInk, inside) << x << ", " << y;
        }
    EXPECT_LT(insets.front(), 0);
    EXPECT_LT(insets.back(), 0);
    gdi::SelectObject(dc, oldPen);
    gdi::SelectObject(dc, oldBrush);
    gdi::DeleteObject(pen);
    gdi::DeleteObject(brush);
}
