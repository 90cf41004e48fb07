// The frame's pictures against golden ones drawn from the same figures by a real GDI
// (golden/make_golden.sh made them), pixel for pixel: the chosen cases of golden/frames.txt
// (each shape at two sizes and three border widths) and the seeded random sweep of
// golden/sweep/frames.txt (every shape, size, border width, thickness, contrast and colour).
#include <fstream>

#include <gtest/gtest.h>

#include "tests/controls/frame_cases.h"
#include "tests/gdi/figure_script.h"

namespace {

struct Golden {
    frame_test::FrameCase frame;
    std::string png;
};

void PrintTo(const Golden& golden, std::ostream* out)
{
    *out << frame_test::to_line(golden.frame);
}

std::vector<Golden> goldens(const std::string& dir)
{
    std::ifstream in(dir + "/frames.txt");
    std::vector<Golden> result;
    for (const frame_test::FrameCase& c : frame_test::read_cases(in))
        result.push_back({c, dir + "/" + c.name + ".png"});
    return result;
}

class FrameGolden : public testing::TestWithParam<Golden> {};

TEST_P(FrameGolden, AsARealGdiDrawsIt)
{
    orvek::cOrvek3Dframe frame;
    const uc::PicturePtr picture = frame_test::paint(frame, GetParam().frame);
    const auto golden = gdi_test::read_png(GetParam().png);
    ASSERT_EQ(picture->width, golden->width());
    ASSERT_EQ(picture->height, golden->height());
    gdi::Surface ours(picture->width, picture->height);
    for (std::size_t k = 0; k < picture->pixels.size(); ++k)
        ours.bits()[k] = 0xFF000000u | picture->pixels[k];
    std::string first;
    EXPECT_EQ(gdi_test::count_differences(ours, *golden, &first), 0) << "the first at " << first;
}

std::string name_of(const testing::TestParamInfo<Golden>& info)
{
    return info.param.frame.name;
}

INSTANTIATE_TEST_SUITE_P(Chosen, FrameGolden, testing::ValuesIn(goldens(GOLDEN_DIR)), name_of);
INSTANTIATE_TEST_SUITE_P(Sweep, FrameGolden, testing::ValuesIn(goldens(GOLDEN_DIR "/sweep")), name_of);

} // namespace
