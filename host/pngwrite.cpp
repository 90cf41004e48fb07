/*
 * Encodes a top-down RGBA byte buffer as an 8-bit-per-channel, non-interlaced PNG through libpng
 * and writes it to a file. Each failure becomes a std::runtime_error naming the path. The size
 * check runs before the file is opened, so a rejected buffer never creates or truncates a file.
 */
#include "host/pngwrite.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace host {

void write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba)
{
    // The buffer must hold exactly four bytes per pixel: a 3 x 2 image needs 24 bytes, and 23 or
    // 25 is refused.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        throw std::runtime_error("cannot write " + path + ": the image is empty or its size is wrong");
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        throw std::runtime_error("cannot write " + path);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot write " + path + ": out of memory");
    }
    // libpng takes one pointer per row; each points into rgba at y * width * 4, so row 1 of a
    // 3-wide image starts at byte 12.
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = const_cast<png_bytep>(rgba.data() + static_cast<std::size_t>(y) * width * 4);
    // libpng reports its failures by a long jump back here; nothing with a
    // destructor is created between this point and the end of the writing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write " + path + ": PNG encoding failed");
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The file is closed by its unique_ptr on return; flushing first makes a failed write of
    // buffered data surface as an exception.
    if (std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot write " + path);
}

} // namespace host
