// The screen every window and control of the system is laid out for: its
// twips per pixel, and its colours. A colour is stored as 0xBBGGRR, or as a
// reference to a system colour (high bit set, low byte the system colour's
// index), which shows as the standard scheme's colour of that index.
#pragma once

#include <cstdint>
#include <iterator>

namespace screen {

// Twips per pixel, across and down (1440 twips an inch at 96 pixels an inch).
inline constexpr float kTwipsPerPixel = 15.0f;

using Colour = std::uint32_t;

// The high bit of a system-colour reference.
inline constexpr Colour kSystemColour = 0x80000000u;

// System-colour references by the index's name.
inline constexpr Colour kWindowBackground = kSystemColour | 5;
inline constexpr Colour kWindowText = kSystemColour | 8;
inline constexpr Colour kApplicationWorkspace = kSystemColour | 12;
inline constexpr Colour kHighlight = kSystemColour | 13;
inline constexpr Colour kHighlightText = kSystemColour | 14;
inline constexpr Colour kButtonFace = kSystemColour | 15;
inline constexpr Colour kButtonShadow = kSystemColour | 16;
inline constexpr Colour kGrayText = kSystemColour | 17;
inline constexpr Colour kButtonText = kSystemColour | 18;
inline constexpr Colour kButtonHighlight = kSystemColour | 20;
inline constexpr Colour kDarkShadow3D = kSystemColour | 21;
inline constexpr Colour kLight3D = kSystemColour | 22;
inline constexpr Colour kInfoText = kSystemColour | 23;
inline constexpr Colour kInfoBackground = kSystemColour | 24;

// The one exchange of the red and the blue byte: 0x??BBGGRR to 0x00RRGGBB and
// back (the top byte is dropped). Colours are held as 0xBBGGRR; pixels, as the
// pictures and the drawing surfaces hold them, as 0xRRGGBB.
constexpr std::uint32_t swap_red_blue(std::uint32_t colour)
{
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// The red, green and blue bytes of a colour held as 0x??BBGGRR (the top byte is dropped).
struct Channels {
    int red, green, blue;
    friend constexpr bool operator==(Channels, Channels) = default;
};
constexpr Channels channels(std::uint32_t colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
            static_cast<int>(colour >> 16 & 0xFF)};
}

// The colour as it shows, 0x00RRGGBB. A system-colour reference past the
// scheme's last index shows black.
constexpr std::uint32_t rgb(Colour colour)
{
    // The standard scheme, 0x00RRGGBB, by index.
    constexpr std::uint32_t scheme[] = {
        0xD4D0C8, // 0 scroll bar
        0x3A6EA5, // 1 desktop
        0x0A246A, // 2 active caption
        0x808080, // 3 inactive caption
        0xD4D0C8, // 4 menu
        0xFFFFFF, // 5 window background
        0x000000, // 6 window frame
        0x000000, // 7 menu text
        0x000000, // 8 window text
        0xFFFFFF, // 9 caption text
        0xD4D0C8, // 10 active border
        0xD4D0C8, // 11 inactive border
        0x808080, // 12 application workspace
        0x0A246A, // 13 highlight
        0xFFFFFF, // 14 highlight text
        0xD4D0C8, // 15 button face
        0x808080, // 16 button shadow
        0x808080, // 17 gray text
        0x000000, // 18 button text
        0xD4D0C8, // 19 inactive caption text
        0xFFFFFF, // 20 button highlight
        0x404040, // 21 3D dark shadow
        0xD4D0C8, // 22 3D light
        0x000000, // 23 info text
        0xFFFFE1, // 24 info background
    };
    if (colour & kSystemColour) {
        std::uint32_t index = colour & 0xFF;
        return index < std::size(scheme) ? scheme[index] : 0;
    }
    return swap_red_blue(colour);
}

} // namespace screen
