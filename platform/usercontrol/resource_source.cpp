/*
 * Encodes generated bitmaps as 24-bit BMP bytes and writes them, one byte array each, into a C++
 * source whose function returns a table pairing each bitmap's name with its bytes.
 */
#include "usercontrol/resource_source.h"

#include <cstdint>
#include <fstream>

namespace uc {

std::vector<unsigned char> encode_bmp(const BitmapSource& b)
{
    // Each row is padded to a multiple of four bytes: a width of 5 needs 15 bytes, so (15 + 3) / 4
    // * 4 gives a stride of 16.
    int stride = (b.width * 3 + 3) / 4 * 4;
    std::uint32_t size = 54 + stride * b.height;
    std::vector<unsigned char> out(size, 0);
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, b.width);
    put32(22, b.height);
    out[26] = 1;
    out[28] = 24;
    put32(38, 3780); // 96 dots per inch
    put32(42, 3780);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            Rgb c = b.pixel(x, y);
            // Rows are stored bottom-up, so y = 0 lands in the last row of pixel data; each pixel
            // is stored blue, green, red.
            unsigned char* p = &out[54 + (b.height - 1 - y) * stride + x * 3];
            p[0] = static_cast<unsigned char>(c.b);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.r);
        }
    return out;
}

bool write_resource_source(const std::string& path, const std::string& header, const std::string& ns,
                           const std::string& function, const std::vector<BitmapSource>& bitmaps)
{
    std::ofstream out(path);
    out << "// Made at build time: the library's bitmaps.\n#include \"" << header << "\"\n\nnamespace " << ns
        << " {\n\nnamespace {\n\n";
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        out << "const unsigned char bitmap" << i << "[] = {";
        std::vector<unsigned char> bytes = encode_bmp(bitmaps[i]);
        for (std::size_t k = 0; k < bytes.size(); ++k)
            out << (k % 24 ? "" : "\n    ") << int(bytes[k]) << ",";
        out << "\n};\n";
    }
    out << "\nconst uc::Resource resources[] = {\n";
    for (std::size_t i = 0; i < bitmaps.size(); ++i)
        out << "    {\"" << bitmaps[i].name << "\", bitmap" << i << ", sizeof bitmap" << i << "},\n";
    out << "};\n\n} // namespace\n\nstd::span<const uc::Resource> " << function
        << "()\n{\n    return resources;\n}\n\n} // namespace " << ns << "\n";
    // The stream's state after all the writes reports whether any of them failed, including the
    // opening of the file.
    return static_cast<bool>(out);
}

} // namespace uc
