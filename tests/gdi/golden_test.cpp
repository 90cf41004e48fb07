// Every figure script of golden/ drawn with our layer equals, pixel for pixel, the picture
// a real GDI made of it (golden/make-goldens.sh). Where the layer is still known to differ
// the table holds the number of differing pixels it tolerates, so that it can only shrink.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/gdi/figure_script.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Golden {
  const char* name;
  int knownDifferences;
};

void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.name; }

class GoldenPicture : public testing::TestWithParam<Golden> {};

TEST_P(GoldenPicture, MatchesTheRealGdi) {
  const std::string base = std::string(GDI_GOLDEN_DIR) + "/" + GetParam().name;
  std::istringstream script(ReadFile(base + ".fig"));
  const auto ours = gdi_test::RenderScript(script);
  const auto gdi = gdi_test::FromPpm(ReadFile(base + ".ppm"));
  ASSERT_EQ(ours->width(), gdi->width());
  ASSERT_EQ(ours->height(), gdi->height());
  int differences = 0;
  std::string first;
  for (int y = 0; y < gdi->height(); ++y)
    for (int x = 0; x < gdi->width(); ++x)
      if (ours->colourAt(x, y) != gdi->colourAt(x, y) && differences++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  EXPECT_LE(differences, GetParam().knownDifferences) << "first difference at " << first;
}

const Golden kGoldens[] = {
    {"rect_w1", 0},               {"rect_w2", 0},               {"rect_w3", 0},
    {"rect_w10", 0},              {"rect_nullpen", 0},          {"rect_degenerate", 0},
    {"rect_clipped", 0},          {"ellipse_w1", 0},            {"ellipse_w2", 0},
    {"ellipse_w3", 0},            {"ellipse_w10", 0},           {"ellipse_small", 0},
    {"ellipse_flat", 0},          {"roundrect_w1", 0},          {"roundrect_w2", 0},
    {"roundrect_w3", 0},          {"roundrect_w10", 0},         {"roundrect_corners", 0},
    {"polygon_w1", 0},            {"polygon_w2", 0},            {"polygon_w3", 0},
    {"polygon_w10", 0},           {"polygon_wide_joins", 0},    {"polygon_star", 0},
    {"polygon_alternate", 0},     {"line_octants", 0},          {"line_ties", 0},
    {"line_short", 0},            {"line_w2_straight", 0},      {"line_w3_straight", 0},
    {"line_w10_straight", 0},     {"line_w2_sloped", 0},        {"line_w3_sloped", 0},
    {"line_w10_sloped", 0},       {"line_wide_directions", 0},  {"line_wide_halves", 0},
    {"pen_styles", 0},            {"pen_styled_ellipse", 0},    {"brush_hatches", 0},
    {"brush_hatch_solid", 0},     {"colour_high_bit", 0},       {"ellipse_w6", 0},
    {"roundrect_narrow", 0},      {"roundrect_tall_corners", 0},
};

INSTANTIATE_TEST_SUITE_P(Gdi, GoldenPicture, testing::ValuesIn(kGoldens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
