// Label text with FreeType: the face is found by name (Tahoma is wine's free
// face, read by path since fontconfig does not index it; others through
// fontconfig), sized at 96 dots per inch, with the cell height of the face's
// Windows ascent and descent.
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "usercontrol/text.h"

namespace uc {

namespace {

bool same_name(const std::string& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

std::string font_file(const com::Font& font)
{
    bool bold = font.weight >= 600;
    if (same_name(font.name, "Tahoma"))
        return bold ? "/usr/share/wine/fonts/tahomabd.ttf" : "/usr/share/wine/fonts/tahoma.ttf";
    // The Windows sans-serif faces are Arial-like: Liberation Sans has Arial's metrics.
    std::string family = font.name;
    if (same_name(family, "Arial") || same_name(family, "MS Sans Serif") ||
        same_name(family, "Microsoft Sans Serif") || family.empty())
        family = "Liberation Sans";
    // The library's own fontconfig configuration, released when it unloads.
    struct Config {
        FcConfig* config = FcInitLoadConfigAndFonts();
        ~Config() { FcConfigDestroy(config); }
    };
    static Config fc;
    std::string file;
    if (FcPattern* pattern = fc.config ? FcPatternCreate() : nullptr) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(fc.config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        if (FcPattern* match = FcFontMatch(fc.config, pattern, &result)) {
            FcChar8* path = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
                file = reinterpret_cast<const char*>(path);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    if (file.empty())
        file = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    return file;
}

// A face opened at the font's pixel size; closed with the object.
class Face {
public:
    explicit Face(const com::Font& font)
    {
        if (FT_Init_FreeType(&library_) != 0)
            throw std::runtime_error("FreeType cannot start");
        std::string file = font_file(font);
        if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
            FT_Done_FreeType(library_);
            throw std::runtime_error("font file cannot be read: " + file);
        }
        ppem_ = std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0)));
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(ppem_));
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        double upem = face_->units_per_EM ? face_->units_per_EM : 2048;
        double ascent = os2 ? os2->usWinAscent : face_->ascender;
        double descent = os2 ? os2->usWinDescent : -face_->descender;
        ascent_ = static_cast<int>(std::lround(ascent * ppem_ / upem));
        descent_ = static_cast<int>(std::lround(descent * ppem_ / upem));
    }
    ~Face()
    {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_Face get() const { return face_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }

    // Loads a character's glyph (rendered when render is set); its advance in pixels.
    int load(char32_t c, bool render)
    {
        FT_UInt index = FT_Get_Char_Index(face_, c);
        if (FT_Load_Glyph(face_, index, render ? FT_LOAD_RENDER : FT_LOAD_DEFAULT) != 0)
            return 0;
        return static_cast<int>((face_->glyph->advance.x + 32) >> 6);
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int ppem_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
};

// The characters a caption shows: "&&" is one "&", a single "&" marks the
// next character as underlined.
struct Shown {
    std::u32string chars;
    std::size_t underlined = std::u32string::npos;
};

Shown shown(const std::string& caption)
{
    // UTF-8, with a byte that does not decode taken as Latin-1.
    std::u32string code;
    for (std::size_t i = 0; i < caption.size();) {
        unsigned char b = static_cast<unsigned char>(caption[i]);
        int extra = b >= 0xF8 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t c = b & (0x3F >> extra);
        bool ok = extra > 0 && i + extra < caption.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(caption[i + k]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (ok) {
            code += c;
            i += extra + 1;
        } else {
            code += b;
            ++i;
        }
    }
    Shown out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == U'&' && i + 1 < code.size()) {
            ++i;
            if (code[i] != U'&' && out.underlined == std::u32string::npos)
                out.underlined = out.chars.size();
        } else if (code[i] == U'&') {
            continue; // a final "&" shows nothing
        }
        out.chars += code[i];
    }
    return out;
}

} // namespace

TextSize measure_text(const com::Font& font, const std::string& caption)
{
    Face face(font);
    int width = 0;
    for (char32_t c : shown(caption).chars)
        width += face.load(c, false);
    return {width, face.ascent() + face.descent()};
}

void draw_text(Picture& target, int left, int top, const com::Font& font, const std::string& caption,
               std::uint32_t rgb)
{
    Face face(font);
    Shown text = shown(caption);
    int baseline = top + face.ascent();
    auto blend = [&](int x, int y, int coverage) {
        if (x < 0 || y < 0 || x >= target.width || y >= target.height || coverage <= 0)
            return;
        std::uint32_t& p = target.pixels[static_cast<std::size_t>(y) * target.width + x];
        std::uint32_t out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            int under = (p >> shift) & 0xFF, over = (rgb >> shift) & 0xFF;
            out |= static_cast<std::uint32_t>((over * coverage + under * (255 - coverage)) / 255) << shift;
        }
        p = out;
    };
    int x = left;
    for (std::size_t i = 0; i < text.chars.size(); ++i) {
        int advance = face.load(text.chars[i], true);
        const FT_Bitmap& bitmap = face.get()->glyph->bitmap;
        int gx = x + face.get()->glyph->bitmap_left, gy = baseline - face.get()->glyph->bitmap_top;
        // Small sizes may come from the face's own one-bit bitmaps.
        bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
        if (mono || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
            for (unsigned row = 0; row < bitmap.rows; ++row) {
                const unsigned char* line = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
                for (unsigned col = 0; col < bitmap.width; ++col)
                    blend(gx + static_cast<int>(col), gy + static_cast<int>(row),
                          mono ? ((line[col / 8] >> (7 - col % 8)) & 1) * 255 : line[col]);
            }
        if (i == text.underlined)
            for (int u = 0; u < advance; ++u)
                blend(x + u, baseline + 1, 255);
        x += advance;
    }
}

} // namespace uc
