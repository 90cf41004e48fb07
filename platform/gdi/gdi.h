#pragma once
// Raster drawing layer: Windows GDI's names, argument orders and pixel rules on a 32-bit
// pixel surface.
//
// Pixel rules, as a real GDI draws them (docs/gdi.md gives each rule, why, and the golden
// picture that pins it):
// - Boxes are taken whatever the order of their corners and exclude their right and bottom
//   edges; LineTo stops short of its end point.
// - A pen wider than 1 strokes with a disc at every point and a band along every segment;
//   for an even width the extra pixel lies on the top/left side. Styled pens are 1 pixel
//   wide (a wider one draws solid); their gaps and those of hatches are painted white.
// - Polygon fills in alternate mode; Ellipse is a RoundRect whose corner is its whole box:
//   the corner ellipse stepped by its error term, mirrored into one closed outline, over the
//   rounded region; a corner 2 pixels or less wide or high makes a Rectangle.
// - A null brush (BS_NULL) fills nothing and a null pen (PS_NULL) outlines nothing.
// - Colours are COLORREF values, 0x00BBGGRR, kept as given. A pen or brush colour with bit
//   24 set (a palette index, 0x01000000 | index) paints the default palette's colour of its
//   low 16 bits, black past the palette's 20; a top word 0x10FF paints black; any other top
//   byte is ignored (a system-colour reference paints as its low 24 bits).
// - Everything is clipped to the surface; coordinates may be anywhere in the 32-bit range.
//   Figures are stepped from their true ends in 64-bit arithmetic: where Wine's GDI overflows
//   (ellipses 46 342 pixels or wider, wide pens on slanted segments tens of millions of
//   pixels long, ends beyond about 2^27) this layer draws the geometry; docs/gdi.md's "Where
//   Wine's GDI is not followed" lists each departure with its figure.
//
// Objects (pens, brushes) and device contexts are 32-bit handles in one process-wide table;
// the null handle is 0. Each surface starts with a 1-pixel black solid pen and a white solid
// brush selected (stock objects: not counted, DeleteObject on them does nothing).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screen/screen.h"

namespace gdi {

namespace raster {
class StrokeMemory;
}

using COLORREF = std::uint32_t;
using BOOL = int;
using HGDIOBJ = std::uint32_t;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HDC = HGDIOBJ;

struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct LOGBRUSH {
    std::uint32_t lbStyle = 0; // BS_*
    COLORREF lbColor = 0;
    std::uint32_t lbHatch = 0; // HS_* for BS_HATCHED
};

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;

// Brush styles.
inline constexpr std::uint32_t BS_SOLID = 0;
inline constexpr std::uint32_t BS_NULL = 1;
inline constexpr std::uint32_t BS_HATCHED = 2;
inline constexpr std::uint32_t BS_PATTERN = 3;
inline constexpr std::uint32_t BS_INDEXED = 4;

// Hatch styles of BS_HATCHED brushes.
inline constexpr std::uint32_t HS_HORIZONTAL = 0;
inline constexpr std::uint32_t HS_VERTICAL = 1;
inline constexpr std::uint32_t HS_FDIAGONAL = 2;
inline constexpr std::uint32_t HS_BDIAGONAL = 3;
inline constexpr std::uint32_t HS_CROSS = 4;
inline constexpr std::uint32_t HS_DIAGCROSS = 5;
inline constexpr std::uint32_t HS_SOLID = 8;
// Hatches from here up are not created: CreateBrushIndirect fails (0), as a real GDI's does.
// Those from HS_DIAGCROSS + 1 to HS_API_MAX - 1 paint solid.
inline constexpr std::uint32_t HS_API_MAX = 12;

inline constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b)
{
    return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16;
}

// A pixel of a surface is 0xFFRRGGBB (the layout of QImage::Format_RGB32).
inline constexpr std::uint32_t pixel_of(COLORREF c)
{
    return 0xFF000000u | screen::swap_red_blue(c);
}
inline constexpr COLORREF colour_of(std::uint32_t pixel)
{
    return screen::swap_red_blue(pixel);
}

// A 32-bit pixel surface with its device context. Neither copyable nor movable: its HDC
// refers to it until it is destroyed.
class Surface {
public:
    // Largest side and area; a larger or negative size throws std::invalid_argument.
    static constexpr int kMaxSide = 32768;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

    Surface(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // New size, every pixel set to fill; the device context keeps its selections.
    void resize(int width, int height, COLORREF fill);
    void fill(COLORREF colour);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* bits() { return pixels_.data(); } // rows top to bottom, width() per row
    const std::uint32_t* bits() const { return pixels_.data(); }
    COLORREF colour_at(int x, int y) const; // 0 outside the surface

    HDC hdc() const { return dc_; }
    // The drawing layer's working memory for the figures drawn here.
    raster::StrokeMemory& stroke_memory() { return *stroke_memory_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<raster::StrokeMemory> stroke_memory_;
    HDC dc_ = 0;
};

// Objects. A failed creation returns 0: an unknown pen or brush style, BS_PATTERN and
// BS_INDEXED (this layer has no bitmaps or palettes), and a hatched brush whose hatch is
// HS_API_MAX (12) or more, as a real GDI refuses it; the device context then keeps the
// brush it had. A pen's width is taken without its sign, 0 meaning 1; a hatch from 6 to 11
// paints solid (HS_SOLID). Creation fails too when the table's 65535 handles are in use. A
// deleted handle stays invalid for good: a slot of the table is retired after 65535 objects.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateBrushIndirect(const LOGBRUSH& brush);
// Selects a pen or brush into dc and returns the one it replaces; 0 on a bad handle.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes a pen or brush; deleting an object that is selected fails (FALSE) as in GDI.
BOOL DeleteObject(HGDIOBJ object);

// Figures: outlined with the selected pen, filled with the selected brush. A box is taken
// whatever the order of its corners; an empty one draws nothing. Ellipses and rounded
// rectangles wider or higher than 2^18 pixels, and figures drawn with a pen wider than that,
// fail (FALSE) and draw nothing, where a real GDI draws them: their outlines are stepped
// pixel by pixel. A RoundRect corner of INT_MIN on either axis is none (a plain rectangle),
// as GDI's 32-bit absolute value leaves it negative.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Polygon(HDC dc, const POINT* points, int count);

// Lines with the selected pen, from the current position.
BOOL MoveToEx(HDC dc, int x, int y, POINT* old);
BOOL LineTo(HDC dc, int x, int y);

// Number of live pens and brushes (created, not yet deleted) in the process.
std::size_t object_count();

// One call of this layer as the trace records it: the function name, its arguments in the
// order of the call (Polygon: dc, count, then x and y of each point; MoveToEx: dc, x, y;
// CreateBrushIndirect: style, colour, hatch) and its result.
struct TraceCall {
    std::string function;
    std::vector<std::int64_t> args;
    std::int64_t result = 0;
    std::string str() const; // "CreatePen(0, 3, 16744576) = 7"
};

// Records every call of this layer made on this thread while it lives; a recorder made
// while another lives takes over until it ends.
class TraceRecorder {
public:
    TraceRecorder();
    ~TraceRecorder();
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;
    const std::vector<TraceCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    friend void record(TraceCall call); // the layer's own recording
    std::vector<TraceCall> calls_;
    TraceRecorder* previous_;
};

} // namespace gdi
