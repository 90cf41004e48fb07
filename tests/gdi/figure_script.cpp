/*
 * Runs a figure script word by word from one stream. A surface word starts a new picture, pen and
 * brush words change settings kept across the whole script, and every other word is a figure drawn
 * on the latest picture with freshly created objects. The reading helpers throw std::runtime_error
 * on a missing or malformed operand, so one bad token ends the run. read_ppms, write_png and
 * read_png move pixels through bits() words with red in bits 16 to 23 and blue in the low byte.
 * to_ppm and count_differences read colour_at instead.
 */
#include "tests/gdi/figure_script.h"

#include <png.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>

namespace gdi_test {
namespace {

int read_int(std::istream& in)
{
    int v = 0;
    if (!(in >> v))
        throw std::runtime_error("figure script: number expected");
    return v;
}

// A 32-bit value written signed or unsigned (the oracle reads it with %u): -1 is 4294967295.
std::uint32_t read_word(std::istream& in)
{
    // Read as long long so both the signed and the unsigned spelling fit before the range check.
    // Values past either end, such as 4294967296, throw.
    long long v = 0;
    if (!(in >> v) || v < INT32_MIN || v > UINT32_MAX)
        throw std::runtime_error("figure script: 32-bit number expected");
    return static_cast<std::uint32_t>(v);
}

gdi::COLORREF read_hex(std::istream& in)
{
    unsigned v = 0;
    // The stream returns to decimal right after. Otherwise every later read_int would parse its
    // digits as hex, e.g. "10" as 16.
    if (!(in >> std::hex >> v >> std::dec))
        throw std::runtime_error("figure script: colour expected");
    return v;
}

void draw(gdi::HDC dc, const std::string& figure, std::istream& in)
{
    if (figure == "rect") {
        const int l = read_int(in), t = read_int(in), r = read_int(in), b = read_int(in);
        gdi::Rectangle(dc, l, t, r, b);
    } else if (figure == "ellipse") {
        const int l = read_int(in), t = read_int(in), r = read_int(in), b = read_int(in);
        gdi::Ellipse(dc, l, t, r, b);
    } else if (figure == "roundrect") {
        const int l = read_int(in), t = read_int(in), r = read_int(in), b = read_int(in);
        const int w = read_int(in), h = read_int(in);
        gdi::RoundRect(dc, l, t, r, b, w, h);
    } else if (figure == "line") {
        const int x1 = read_int(in), y1 = read_int(in), x2 = read_int(in), y2 = read_int(in);
        gdi::MoveToEx(dc, x1, y1, nullptr);
        gdi::LineTo(dc, x2, y2);
    } else if (figure == "polygon") {
        // A negative count gives an empty list rather than a failed allocation.
        std::vector<gdi::POINT> points(static_cast<std::size_t>(std::max(read_int(in), 0)));
        for (auto& p : points)
            p = {read_int(in), read_int(in)};
        gdi::Polygon(dc, points.data(), static_cast<int>(points.size()));
    } else {
        throw std::runtime_error("figure script: unknown word " + figure);
    }
}

} // namespace

std::vector<Picture> render_scripts(std::istream& script)
{
    std::vector<Picture> pictures;
    // These settings live for the whole script, so a pen line before the second surface still
    // applies to it.
    int penStyle = gdi::PS_SOLID, penWidth = 1;
    gdi::COLORREF penColour = 0;
    gdi::LOGBRUSH brush{gdi::BS_SOLID, 0xFFFFFF, 0};
    std::string word;
    while (script >> word) {
        // The word just read is non-empty, so word[0] exists. The rest of a comment line, "# case"
        // names included, is discarded.
        if (word[0] == '#') {
            std::getline(script, word);
        } else if (word == "surface") {
            const int w = read_int(script), h = read_int(script);
            pictures.push_back(std::make_unique<gdi::Surface>(w, h, read_hex(script)));
        } else if (word == "pen") {
            penStyle = read_int(script);
            penWidth = read_int(script);
            penColour = read_hex(script);
        } else if (word == "brush") {
            // Style and hatch go through read_word, so a spelling such as -1 is accepted as its
            // unsigned value.
            brush.lbStyle = read_word(script);
            brush.lbColor = read_hex(script);
            brush.lbHatch = read_word(script);
        } else {
            if (pictures.empty())
                throw std::runtime_error("figure script: no surface");
            const gdi::HDC dc = pictures.back()->hdc();
            const gdi::HBRUSH br = gdi::CreateBrushIndirect(brush);
            // Each object is selected out again before it is deleted, since the layer refuses to
            // delete a selected object. A creation that failed returns 0; selecting it changes
            // nothing, and the figure draws with what was selected before.
            const gdi::HGDIOBJ oldBrush = gdi::SelectObject(dc, br);
            const gdi::HPEN pen = gdi::CreatePen(penStyle, penWidth, penColour);
            const gdi::HGDIOBJ oldPen = gdi::SelectObject(dc, pen);
            draw(dc, word, script);
            gdi::SelectObject(dc, oldPen);
            gdi::DeleteObject(pen);
            gdi::SelectObject(dc, oldBrush);
            gdi::DeleteObject(br);
        }
    }
    return pictures;
}

Picture render_script(std::istream& script)
{
    auto pictures = render_scripts(script);
    // A script with no surface line, or with two, throws even when its figures drew.
    if (pictures.size() != 1)
        throw std::runtime_error("figure script: one surface expected");
    return std::move(pictures.front());
}

std::vector<std::string> case_names(std::istream& script)
{
    std::vector<std::string> names;
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string hash, word, name;
        // The first three words must be "#", "case" and a name, so "# case red" gives "red".
        // "#case red" does not match, because its first word is "#case".
        if (words >> hash >> word >> name && hash == "#" && word == "case")
            names.push_back(name);
    }
    return names;
}

std::string to_ppm(const gdi::Surface& surface)
{
    std::string ppm =
        "P6\n" + std::to_string(surface.width()) + " " + std::to_string(surface.height()) + "\n255\n";
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const gdi::COLORREF c = surface.colour_at(x, y);
            // A COLORREF keeps red in its low byte, so the bytes go out red, green, blue as P6
            // expects.
            ppm += static_cast<char>(c & 0xFF);
            ppm += static_cast<char>(c >> 8 & 0xFF);
            ppm += static_cast<char>(c >> 16 & 0xFF);
        }
    return ppm;
}

std::vector<Picture> read_ppms(std::istream& in)
{
    std::vector<Picture> pictures;
    std::string magic;
    while (in >> magic) {
        int w = 0, h = 0, max = 0;
        if (!(in >> w >> h >> max) || magic != "P6" || max != 255)
            throw std::runtime_error("not a binary PPM");
        // Consumes the single whitespace byte after the maximum, so the pixel bytes start exactly
        // there.
        in.get();
        auto surface = std::make_unique<gdi::Surface>(w, h, 0);
        std::string rgb(static_cast<std::size_t>(w) * h * 3, '\0');
        if (!in.read(rgb.data(), static_cast<std::streamsize>(rgb.size())))
            throw std::runtime_error("PPM too short");
        for (std::size_t k = 0; k < rgb.size() / 3; ++k) {
            const auto c = [&](std::size_t i) {
                return static_cast<std::uint32_t>(static_cast<unsigned char>(rgb[3 * k + i]));
            };
            // PPM bytes come red, green, blue. The word gets an opaque top byte, red in bits 16 to
            // 23 and blue in the low byte.
            surface->bits()[k] = 0xFF000000u | c(0) << 16 | c(1) << 8 | c(2);
        }
        pictures.push_back(std::move(surface));
    }
    return pictures;
}

void write_png(const gdi::Surface& surface, const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(surface.width()) * surface.height() * 3);
    for (std::size_t k = 0; k < rgb.size() / 3; ++k) {
        const std::uint32_t p = surface.bits()[k];
        rgb[3 * k] = static_cast<std::uint8_t>(p >> 16);
        rgb[3 * k + 1] = static_cast<std::uint8_t>(p >> 8);
        rgb[3 * k + 2] = static_cast<std::uint8_t>(p);
    }
    image.format = PNG_FORMAT_RGB;
    // Row stride 0 lets libpng assume packed rows of width times three bytes. On failure,
    // image.message holds the reason.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

Picture read_png(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    // The format is set between begin and finish, as libpng's simplified API requires. On a
    // little-endian machine, BGRA bytes form the same word layout that read_ppms writes.
    image.format = PNG_FORMAT_BGRA;
    auto surface =
        std::make_unique<gdi::Surface>(static_cast<int>(image.width), static_cast<int>(image.height), 0);
    if (!png_image_finish_read(&image, nullptr, surface->bits(), 0, nullptr))
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    // Every word gets the same opaque top byte read_ppms gives, whatever alpha the file held.
    for (int k = 0; k < surface->width() * surface->height(); ++k)
        surface->bits()[k] |= 0xFF000000u;
    return surface;
}

long count_differences(const gdi::Surface& a, const gdi::Surface& b, std::string* first)
{
    if (a.width() != b.width() || a.height() != b.height())
        return static_cast<long>(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    long differences = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.colour_at(x, y) != b.colour_at(x, y) && differences++ == 0 && first)
                *first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return differences;
}

} // namespace gdi_test
