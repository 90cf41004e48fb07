#include "tests/gdi/figure_script.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace gdi_test {
namespace {

int Int(std::istream& in) {
  int v = 0;
  if (!(in >> v)) throw std::runtime_error("figure script: number expected");
  return v;
}

gdi::COLORREF Hex(std::istream& in) {
  unsigned v = 0;
  if (!(in >> std::hex >> v >> std::dec)) throw std::runtime_error("figure script: colour expected");
  return v;
}

void Draw(gdi::HDC dc, const std::string& figure, std::istream& in) {
  if (figure == "rect") {
    const int l = Int(in), t = Int(in), r = Int(in), b = Int(in);
    gdi::Rectangle(dc, l, t, r, b);
  } else if (figure == "ellipse") {
    const int l = Int(in), t = Int(in), r = Int(in), b = Int(in);
    gdi::Ellipse(dc, l, t, r, b);
  } else if (figure == "roundrect") {
    const int l = Int(in), t = Int(in), r = Int(in), b = Int(in), w = Int(in), h = Int(in);
    gdi::RoundRect(dc, l, t, r, b, w, h);
  } else if (figure == "line") {
    const int x1 = Int(in), y1 = Int(in), x2 = Int(in), y2 = Int(in);
    gdi::MoveToEx(dc, x1, y1, nullptr);
    gdi::LineTo(dc, x2, y2);
  } else if (figure == "polygon") {
    std::vector<gdi::POINT> points(static_cast<std::size_t>(std::max(Int(in), 0)));
    for (auto& p : points) p = {Int(in), Int(in)};
    gdi::Polygon(dc, points.data(), static_cast<int>(points.size()));
  } else {
    throw std::runtime_error("figure script: unknown word " + figure);
  }
}

}  // namespace

std::unique_ptr<gdi::Surface> RenderScript(std::istream& script) {
  std::unique_ptr<gdi::Surface> surface;
  int penStyle = gdi::PS_SOLID, penWidth = 1;
  gdi::COLORREF penColour = 0;
  gdi::LOGBRUSH brush{gdi::BS_SOLID, 0xFFFFFF, 0};
  std::string word;
  while (script >> word) {
    if (word == "surface") {
      const int w = Int(script), h = Int(script);
      surface = std::make_unique<gdi::Surface>(w, h, Hex(script));
    } else if (word == "pen") {
      penStyle = Int(script);
      penWidth = Int(script);
      penColour = Hex(script);
    } else if (word == "brush") {
      brush.lbStyle = static_cast<std::uint32_t>(Int(script));
      brush.lbColor = Hex(script);
      brush.lbHatch = static_cast<std::uint32_t>(Int(script));
    } else {
      if (!surface) throw std::runtime_error("figure script: no surface");
      const gdi::HDC dc = surface->hdc();
      const gdi::HBRUSH br = gdi::CreateBrushIndirect(brush);
      const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, br);
      const gdi::HPEN pen = gdi::CreatePen(penStyle, penWidth, penColour);
      const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
      Draw(dc, word, script);
      gdi::SelectObject(dc, oldPen);
      gdi::DeleteObject(pen);
      gdi::SelectObject(dc, oldBrush);
      gdi::DeleteObject(br);
    }
  }
  if (!surface) throw std::runtime_error("figure script: no surface");
  return surface;
}

std::string ToPpm(const gdi::Surface& surface) {
  std::string ppm = "P6\n" + std::to_string(surface.width()) + " " +
                    std::to_string(surface.height()) + "\n255\n";
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x) {
      const gdi::COLORREF c = surface.colourAt(x, y);
      ppm += static_cast<char>(c & 0xFF);
      ppm += static_cast<char>(c >> 8 & 0xFF);
      ppm += static_cast<char>(c >> 16 & 0xFF);
    }
  return ppm;
}

std::unique_ptr<gdi::Surface> FromPpm(const std::string& ppm) {
  std::istringstream in(ppm);
  std::string magic;
  int w = 0, h = 0, max = 0;
  if (!(in >> magic >> w >> h >> max) || magic != "P6" || max != 255)
    throw std::runtime_error("not a binary PPM");
  in.get();
  auto surface = std::make_unique<gdi::Surface>(w, h, 0);
  std::string rgb(static_cast<std::size_t>(w) * h * 3, '\0');
  if (!in.read(rgb.data(), static_cast<std::streamsize>(rgb.size())))
    throw std::runtime_error("PPM too short");
  for (std::size_t k = 0; k < rgb.size() / 3; ++k) {
    const auto c = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[3 * k + i])); };
    surface->bits()[k] = 0xFF000000u | c(0) << 16 | c(1) << 8 | c(2);
  }
  return surface;
}

}  // namespace gdi_test
