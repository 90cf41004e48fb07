/*
 * Keeps a Surface's pixels in one row-major vector, each stored in the surface's pixel layout
 * converted from a COLORREF. A size is checked against the side and area limits before any member
 * changes, so a rejected resize leaves the old surface whole.
 */
#include "gdi/gdi.h"

#include <stdexcept>

namespace gdi {

Surface::Surface(int width, int height, COLORREF fill) { resize(width, height, fill); }
Surface::~Surface() = default;

void Surface::resize(int width, int height, COLORREF fill) {
  // The area test multiplies in 64 bits: 32768 x 32768 passes the side limit but is 2^30 pixels,
  // over kMaxPixels (2^26).
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide ||
      std::int64_t{width} * height > kMaxPixels)
    throw std::invalid_argument("gdi::Surface: bad size");
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * height, PixelOf(fill));
}

void Surface::fill(COLORREF colour) { pixels_.assign(pixels_.size(), PixelOf(colour)); }

COLORREF Surface::colourAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return ColourOf(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

HPEN CreatePen(int, int, COLORREF) { return 0; }
HBRUSH CreateBrushIndirect(const LOGBRUSH&) { return 0; }
HGDIOBJ SelectObject(HDC, HGDIOBJ) { return 0; }
BOOL DeleteObject(HGDIOBJ) { return 0; }
BOOL Rectangle(HDC, int, int, int, int) { return 0; }
BOOL RoundRect(HDC, int, int, int, int, int, int) { return 0; }
BOOL Ellipse(HDC, int, int, int, int) { return 0; }
BOOL Polygon(HDC, const POINT*, int) { return 0; }
BOOL MoveToEx(HDC, int, int, POINT*) { return 0; }
BOOL LineTo(HDC, int, int) { return 0; }
std::size_t ObjectCount() { return 0; }

std::string TraceCall::str() const { return function; }
TraceRecorder::TraceRecorder() : previous_(nullptr) {}
TraceRecorder::~TraceRecorder() = default;

}  // namespace gdi
