// The frame's pictures against golden ones drawn from the same figures by a
// real GDI (golden/make_golden.sh made them): equal pixel for pixel, except
// where the drawing layer is still known to differ from it (a 6-pixel pen
// along the curves of ellipses and rounded corners): there the table holds the number of
// differing pixels tolerated, so that it can only shrink, and every
// difference lies next to the real GDI's outline.
#include <png.h>

#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "orvek3dframe/cOrvek3Dframe.h"

namespace {

// An RGB PNG's pixels as 0x00RRGGBB; empty when it cannot be read.
std::vector<std::uint32_t> ReadPng(const std::string& path, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    for (std::uint32_t& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

const std::map<std::string, int> kKnownDifferences = {};

} // namespace

TEST(FrameGolden, EveryShapeAsARealGdiDrawsIt)
{
    std::ifstream cases(GOLDEN_DIR "/cases.txt");
    ASSERT_TRUE(cases);
    int shape, w, h;
    while (cases >> shape >> w >> h) {
        for (int bw : {3, 6, 11}) {
            std::ostringstream name;
            name << "shape" << shape << "_" << w << "x" << h << "_bw" << bw;
            int gw = 0, gh = 0;
            std::vector<std::uint32_t> golden = ReadPng(GOLDEN_DIR "/" + name.str() + ".png", gw, gh);
            ASSERT_FALSE(golden.empty()) << name.str();

            orvek::cOrvek3Dframe frame;
            frame.UserControl_Initialize();
            frame.UserControl_InitProperties();
            frame.m_shpShape = shape;
            frame.m_shpBorderWidth = bw;
            frame.set_extent(w * 15.0f, h * 15.0f, true);
            uc::PicturePtr picture = frame.Image();
            ASSERT_EQ(picture->width, gw) << name.str();
            ASSERT_EQ(picture->height, gh) << name.str();
            const std::vector<std::uint32_t>& pixels = picture->pixels;
            auto known = kKnownDifferences.find(name.str());
            int tolerated = known == kKnownDifferences.end() ? 0 : known->second;
            int wrong = 0, first = -1, astray = 0;
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x) {
                    std::size_t k = static_cast<std::size_t>(y) * gw + x;
                    if (pixels[k] == golden[k])
                        continue;
                    if (wrong++ == 0)
                        first = static_cast<int>(k);
                    bool near = false; // a pixel of the real GDI's outline within one pixel
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            int nx = x + dx, ny = y + dy;
                            near = near || (nx >= 0 && ny >= 0 && nx < gw && ny < gh &&
                                            golden[static_cast<std::size_t>(ny) * gw + nx] != 0xFFFFFF);
                        }
                    astray += !near;
                }
            EXPECT_LE(wrong, tolerated) << name.str() << ": " << wrong << " pixels differ, the first at ("
                                        << first % gw << ", " << first / gw << ")";
            EXPECT_EQ(astray, 0) << name.str();
        }
    }
}
