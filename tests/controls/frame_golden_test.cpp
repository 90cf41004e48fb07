// The frame's pictures against golden ones drawn from the same figures by a
// real GDI (golden/make_golden.sh made them): equal pixel for pixel.
#include <png.h>

#include <fstream>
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
            int wrong = 0, first = -1;
            for (std::size_t k = 0; k < pixels.size(); ++k)
                if (pixels[k] != golden[k] && wrong++ == 0)
                    first = static_cast<int>(k);
            EXPECT_EQ(wrong, 0) << name.str() << ": " << wrong << " pixels differ, the first at (" << first % gw << ", " << first / gw << ")";
        }
    }
}
