// Writes 32-bit RGBA pixel images as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// `rgba` holds width x height pixels, row by row from the top, four bytes each
// (red, green, blue, alpha). Throws std::runtime_error when the file cannot be
// written or the sizes do not match.
void write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace host
