// For the build-time generators of a control library's bitmaps: each bitmap
// as a 24-bit BMP file, written into a C++ source that holds the library's
// resource table.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace uc {

struct Rgb {
    int r, g, b;
};

struct BitmapSource {
    std::string name; // the resource name, "#30000" for a numbered one
    int width, height;
    std::function<Rgb(int x, int y)> pixel;
};

// The bitmap as the bytes of a bottom-up 24-bit BMP file.
std::vector<unsigned char> encode_bmp(const BitmapSource& bitmap);

// Writes to path a source that includes header and defines, in namespace ns,
// `std::span<const uc::Resource> function()` over the bitmaps. False when the
// file cannot be written.
bool write_resource_source(const std::string& path, const std::string& header, const std::string& ns,
                           const std::string& function, const std::vector<BitmapSource>& bitmaps);

} // namespace uc
