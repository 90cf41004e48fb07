// Drawing a label's text onto a picture.
#pragma once

#include <cstdint>
#include <string>

#include "usercontrol/usercontrol.h"

namespace uc {

// Draws caption with its cell's top-left corner at (left, top), in rgb
// (0x00RRGGBB), blending the glyphs' coverage over what is there.
void draw_text(Picture& target, std::int64_t left, int top, const com::Font& font, const std::string& caption,
               std::uint32_t rgb);

} // namespace uc
