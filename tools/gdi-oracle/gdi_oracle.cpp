// gdi-oracle: draws figure scripts with a real GDI and writes each picture as a binary PPM.
// A Windows program, built with mingw-w64 and run with Wine on Linux (see README.md); the
// drawing layer's golden pictures are made with it.
//
// Script (standard input), one command a line; colours are COLORREF values (0x00BBGGRR) in
// hexadecimal, every other number decimal; a line starting with '#' is a comment:
//   surface W H BG            starts a new picture, W x H pixels filled with BG; the
//                             picture before it is written out
//   pen STYLE WIDTH COLOUR    the pen of the following figures (PS_* style)
//   brush STYLE COLOUR HATCH  the brush of the following figures (BS_* style, HS_* hatch)
//   rect L T R B              Rectangle
//   roundrect L T R B W H     RoundRect
//   ellipse L T R B           Ellipse
//   polygon N X1 Y1 ... XN YN Polygon (alternate fill)
//   line X1 Y1 X2 Y2          MoveToEx, then LineTo
// Each figure creates its brush and pen, selects them, draws once, selects the previous
// ones back and deletes its own, as the frame control draws.
// Output (standard output): one "P6\nW H\n255\n" picture per surface, in script order.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Picture {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ original = nullptr;
    unsigned* bits = nullptr;
    int width = 0;
    int height = 0;
};

unsigned pixel_of(unsigned colour)
{
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

void write_picture(const Picture& picture)
{
    if (!picture.bits)
        return;
    GdiFlush();
    std::printf("P6\n%d %d\n255\n", picture.width, picture.height);
    std::vector<unsigned char> row(static_cast<size_t>(picture.width) * 3);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const unsigned p = picture.bits[static_cast<size_t>(y) * picture.width + x];
            row[3 * x] = static_cast<unsigned char>(p >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(p >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(p);
        }
        std::fwrite(row.data(), 1, row.size(), stdout);
    }
}

void release(Picture& picture)
{
    if (!picture.dc)
        return;
    SelectObject(picture.dc, picture.original);
    DeleteObject(picture.bitmap);
    DeleteDC(picture.dc);
    picture = Picture{};
}

bool start_picture(Picture& picture, int width, int height, unsigned background)
{
    if (width <= 0 || height <= 0)
        return false;
    picture.dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    picture.bitmap = CreateDIBSection(picture.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!picture.bitmap)
        return false;
    picture.original = SelectObject(picture.dc, picture.bitmap);
    picture.bits = static_cast<unsigned*>(bits);
    picture.width = width;
    picture.height = height;
    const unsigned fill = pixel_of(background);
    for (size_t k = 0; k < static_cast<size_t>(width) * height; ++k)
        picture.bits[k] = fill;
    return true;
}

bool read_ints(int* values, int count)
{
    for (int k = 0; k < count; ++k)
        if (std::scanf("%d", &values[k]) != 1)
            return false;
    return true;
}

void skip_line()
{
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') {}
}

int fail(const char* what)
{
    std::fprintf(stderr, "gdi-oracle: %s\n", what);
    return 1;
}

} // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    Picture picture;
    int pen_style = PS_SOLID, pen_width = 1;
    unsigned pen_colour = 0;
    LOGBRUSH brush = {BS_SOLID, 0xFFFFFF, 0};
    char word[32];
    while (std::scanf("%31s", word) == 1) {
        if (word[0] == '#') {
            skip_line();
        } else if (!std::strcmp(word, "surface")) {
            int size[2];
            unsigned background;
            if (!read_ints(size, 2) || std::scanf("%x", &background) != 1)
                return fail("surface: W H BG expected");
            write_picture(picture);
            release(picture);
            if (!start_picture(picture, size[0], size[1], background))
                return fail("surface: cannot make the picture");
        } else if (!std::strcmp(word, "pen")) {
            if (!read_ints(&pen_style, 1) || !read_ints(&pen_width, 1) || std::scanf("%x", &pen_colour) != 1)
                return fail("pen: STYLE WIDTH COLOUR expected");
        } else if (!std::strcmp(word, "brush")) {
            unsigned style, colour, hatch;
            if (std::scanf("%u %x %u", &style, &colour, &hatch) != 3)
                return fail("brush: STYLE COLOUR HATCH expected");
            brush.lbStyle = style;
            brush.lbColor = colour;
            brush.lbHatch = hatch;
        } else {
            if (!picture.dc)
                return fail("a figure before the first surface");
            int v[6];
            std::vector<POINT> points;
            const bool polygon = !std::strcmp(word, "polygon");
            const int count = !std::strcmp(word, "roundrect") ? 6 : polygon ? 1 : 4;
            if (polygon || !std::strcmp(word, "rect") || !std::strcmp(word, "ellipse") ||
                !std::strcmp(word, "roundrect") || !std::strcmp(word, "line")) {
                if (!read_ints(v, count))
                    return fail("figure: numbers expected");
            } else {
                return fail("unknown command");
            }
            if (polygon) {
                if (v[0] < 0)
                    return fail("polygon: negative count");
                points.resize(static_cast<size_t>(v[0]));
                for (POINT& p : points) {
                    int xy[2];
                    if (!read_ints(xy, 2))
                        return fail("polygon: points expected");
                    p.x = xy[0];
                    p.y = xy[1];
                }
            }
            const HBRUSH new_brush = CreateBrushIndirect(&brush);
            const HGDIOBJ old_brush = SelectObject(picture.dc, new_brush);
            const HPEN new_pen = CreatePen(pen_style, pen_width, pen_colour);
            const HGDIOBJ old_pen = SelectObject(picture.dc, new_pen);
            if (polygon) {
                Polygon(picture.dc, points.data(), static_cast<int>(points.size()));
            } else if (!std::strcmp(word, "rect")) {
                Rectangle(picture.dc, v[0], v[1], v[2], v[3]);
            } else if (!std::strcmp(word, "ellipse")) {
                Ellipse(picture.dc, v[0], v[1], v[2], v[3]);
            } else if (!std::strcmp(word, "roundrect")) {
                RoundRect(picture.dc, v[0], v[1], v[2], v[3], v[4], v[5]);
            } else {
                MoveToEx(picture.dc, v[0], v[1], nullptr);
                LineTo(picture.dc, v[2], v[3]);
            }
            SelectObject(picture.dc, old_pen);
            DeleteObject(new_pen);
            SelectObject(picture.dc, old_brush);
            DeleteObject(new_brush);
        }
    }
    write_picture(picture);
    release(picture);
    return 0;
}
