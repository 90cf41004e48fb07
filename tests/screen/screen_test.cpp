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
        {0x0000FF, 0xFF0000},                      // 0xBBGGRR: red
        {0xFFC0C0, 0xC0C0FF},                      // light blue
        {0x00000000, 0x000000},                    // black
        {0x7F123456, 0x563412},                    // bits above the blue byte do not show
        {screen::kButtonFace, 0xD4D0C8},           // index 15
        {screen::kWindowBackground, 0xFFFFFF},     // index 5
        {screen::kApplicationWorkspace, 0x808080}, // index 12
        {screen::kSystemColour | 24, 0xFFFFE1},    // the last index: info background
        {screen::kSystemColour | 25, 0x000000},    // past the scheme: black
        {screen::kSystemColour | 0xFF, 0x000000},
        {screen::kSystemColour | 0x100 | 5, 0xFFFFFF}, // the index is the low byte: window background
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen::rgb(c.colour), c.rgb) << std::hex << c.colour;
}

// Each named reference is the system colour of its role: it shows, through
// the one lookup, as the standard scheme's colour of that role, and it is
// stored as the reference number that bag files and colour properties hold.
// A colour's bytes by their channel, whatever its top byte holds.
TEST(ScreenColours, ChannelsOfAColour)
{
    EXPECT_EQ(screen::channels(0x563412), (screen::Channels{0x12, 0x34, 0x56}));
    EXPECT_EQ(screen::channels(0xFF0000FF), (screen::Channels{0xFF, 0, 0}));
    EXPECT_EQ(screen::channels(0x00FF0000), (screen::Channels{0, 0, 0xFF}));
}

TEST(ScreenColours, NamedReferencesShowAsTheirRole)
{
    struct Case {
        screen::Colour reference;
        std::uint32_t stored;
        std::uint32_t shown;
    };
    const Case cases[] = {
        {screen::kWindowBackground, 0x80000005u, 0xFFFFFF},
        {screen::kWindowText, 0x80000008u, 0x000000},
        {screen::kApplicationWorkspace, 0x8000000Cu, 0x808080},
        {screen::kHighlight, 0x8000000Du, 0x0A246A},
        {screen::kHighlightText, 0x8000000Eu, 0xFFFFFF},
        {screen::kButtonFace, 0x8000000Fu, 0xD4D0C8},
        {screen::kButtonShadow, 0x80000010u, 0x808080},
        {screen::kGrayText, 0x80000011u, 0x808080},
        {screen::kButtonText, 0x80000012u, 0x000000},
        {screen::kButtonHighlight, 0x80000014u, 0xFFFFFF},
        {screen::kDarkShadow3D, 0x80000015u, 0x404040},
        {screen::kLight3D, 0x80000016u, 0xD4D0C8},
        {screen::kInfoText, 0x80000017u, 0x000000},
        {screen::kInfoBackground, 0x80000018u, 0xFFFFE1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reference, c.stored) << std::hex << c.stored;
        EXPECT_EQ(screen::rgb(c.reference), c.shown) << std::hex << c.stored;
        // Not the plain colour of the same number: the reference is looked up.
        EXPECT_NE(screen::rgb(c.reference), screen::rgb(c.reference & 0xFFFFFF)) << std::hex << c.stored;
    }
}
