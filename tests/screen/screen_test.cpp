// The one colour lookup of the system: plain colours, system-colour
// references, and references past the scheme's end.
#include "screen/screen.h"

#include <gtest/gtest.h>

TEST(ScreenColours, ShowAsRgb)
{
    struct Case {
        screen::Colour colour;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {0x0000FF, 0xFF0000},                         // 0xBBGGRR: red
        {0xFFC0C0, 0xC0C0FF},                         // light blue
        {0x00000000, 0x000000},                       // black
        {0x7F123456, 0x563412},                       // bits above the blue byte do not show
        {screen::kButtonFace, 0xD4D0C8},              // index 15
        {screen::kWindowBackground, 0xFFFFFF},        // index 5
        {screen::kApplicationWorkspace, 0x808080},    // index 12
        {screen::kSystemColour | 24, 0xFFFFE1},       // the last index: info background
        {screen::kSystemColour | 25, 0x000000},       // past the scheme: black
        {screen::kSystemColour | 0xFF, 0x000000},
        {screen::kSystemColour | 0x100 | 5, 0xFFFFFF}, // the index is the low byte: window background
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen::rgb(c.colour), c.rgb) << std::hex << c.colour;
}

TEST(ScreenColours, NamedReferencesHoldTheirIndex)
{
    EXPECT_EQ(screen::kWindowBackground, 0x80000005u);
    EXPECT_EQ(screen::kWindowText, 0x80000008u);
    EXPECT_EQ(screen::kApplicationWorkspace, 0x8000000Cu);
    EXPECT_EQ(screen::kButtonFace, 0x8000000Fu);
    EXPECT_EQ(screen::kButtonText, 0x80000012u);
    EXPECT_EQ(screen::kInfoBackground, 0x80000018u);
}
