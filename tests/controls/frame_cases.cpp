/*
 * Reads frame cases from text lines, writes them back in the same layout, makes random ones from a
 * seed and paints one on a frame. to_line prints the fields in the order read_cases parses them,
 * with the colour in hexadecimal, so a printed case reads back. random_cases takes every field
 * from one SeededRandom in a fixed order per case, so the list depends only on the seed and the
 * count. paint initializes the frame, sets the shape properties and the size, and only then takes
 * its picture.
 */
#include "tests/controls/frame_cases.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "tests/gdi/seeded_random.h"

namespace frame_test {

std::vector<FrameCase> read_cases(std::istream& in)
{
    std::vector<FrameCase> cases;
    std::string line;
    // Blank lines and lines whose first character is '#' are skipped; a '#' after leading spaces
    // is parsed as a case and throws.
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        FrameCase c;
        std::uint32_t colour = 0;
        // std::hex applies only to the last field, so the earlier numbers read as decimal; a
        // missing or non-numeric field fails the stream and the whole read throws, while words
        // past the eighth are ignored.
        if (!(words >> c.name >> c.shape >> c.width >> c.height >> c.borderWidth >> c.thickness >> c.contrast >>
              std::hex >> colour))
            throw std::runtime_error("frame case: malformed line: " + line);
        // The colour is read as unsigned so that a value with the top bit set, such as 80000005,
        // keeps its bits in the signed field.
        c.borderColour = static_cast<std::int32_t>(colour);
        cases.push_back(c);
    }
    return cases;
}

std::string to_line(const FrameCase& c)
{
    char line[160];
    // %g keeps six significant digits, enough for the whole-twip sizes random_cases makes; the
    // colour is printed as unsigned so read_cases gets the same bits back.
    std::snprintf(line, sizeof line, "%s %d %g %g %d %d %d %X", c.name.c_str(), c.shape, c.width, c.height,
                  c.borderWidth, c.thickness, c.contrast, static_cast<unsigned>(c.borderColour));
    return line;
}

std::vector<FrameCase> random_cases(std::uint64_t seed, int count)
{
    gdi_test::SeededRandom random(seed);
    auto next = [&random] { return random.next(); };
    auto in = [&random](int low, int high) { return random.in(low, high); };
    // Ten entries, indexed by in(0, 9), whose bounds are both included.
    const std::int32_t contrasts[] = {0, 1, 8, 16, 32, 64, 128, 255, 300, -40};
    std::vector<FrameCase> cases;
    for (int k = 0; k < count; ++k) {
        FrameCase c;
        c.shape = in(0, 8);
        c.width = static_cast<float>(in(225, 9000));
        c.height = static_cast<float>(in(225, 9000));
        c.borderWidth = in(0, 30);
        c.thickness = in(0, 8);
        c.contrast = contrasts[in(0, 9)];
        // When in(0, 3) gives 0 the colour is the top bit with an index 0 to 24; otherwise it is
        // the low 24 bits of a raw draw.
        c.borderColour = in(0, 3) == 0 ? static_cast<std::int32_t>(0x80000000u | unsigned(in(0, 24)))
                                       : static_cast<std::int32_t>(next() & 0xFFFFFF);
        char name[64];
        // Sizes in the name are pixels at 15 twips each: case 7 of shape 2, 4500 by 225 twips with
        // border 4, is named f007_shape2_300x15_bw4.
        std::snprintf(name, sizeof name, "f%03d_shape%d_%dx%d_bw%d", k, c.shape,
                      static_cast<int>(std::lround(c.width / 15)), static_cast<int>(std::lround(c.height / 15)),
                      c.borderWidth);
        c.name = name;
        cases.push_back(c);
    }
    return cases;
}

uc::PicturePtr paint(orvek::cOrvek3Dframe& frame, const FrameCase& c)
{
    // Both initializers run before any property is set, so whatever defaults they lay down come
    // first and the case's values replace them.
    frame.UserControl_Initialize();
    frame.UserControl_InitProperties();
    frame.m_shpShape = c.shape;
    frame.m_shpBorderWidth = c.borderWidth;
    frame.m_shpThickness = c.thickness;
    frame.m_shpContrast = c.contrast;
    frame.m_shpBorderColor = c.borderColour;
    // Sizing comes after the properties and before Image, so the picture has the case's extent.
    frame.set_extent(c.width, c.height, true);
    return frame.Image();
}

} // namespace frame_test
