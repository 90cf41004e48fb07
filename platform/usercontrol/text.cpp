// Label text with FreeType: the face is found by name (Tahoma is wine's free
// face, read by path since fontconfig does not index it; others through
// fontconfig), sized at 96 dots per inch, with the cell height of the face's
// Windows ascent and descent.
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include "usercontrol/text.h"
#include "runtime/utf8.h"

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
        // FreeType scales a face up to 65535 pixels an em: a larger font draws at that size.
        const double pixels = font.size * 96.0 / 72.0;
        ppem_ = !(pixels >= 1) ? 1 : pixels >= kLargestPpem ? kLargestPpem : static_cast<int>(std::lround(pixels));
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(ppem_)) != 0) {
            FT_Done_Face(face_);
            FT_Done_FreeType(library_);
            throw std::runtime_error("the font cannot be sized at " + std::to_string(ppem_) + " pixels");
        }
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

    FT_Library library() const { return library_; }
    FT_GlyphSlot glyph() const { return face_->glyph; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }

    // Loads a character's glyph with these FreeType flags; false when FreeType
    // cannot (a glyph too large to render whole, for one).
    bool load(char32_t c, FT_Int32 flags) { return FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), flags) == 0; }
    // The loaded glyph's advance in pixels.
    int advance() const { return static_cast<int>((face_->glyph->advance.x + 32) >> 6); }

private:
    static constexpr int kLargestPpem = 65535;

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int ppem_ = 0;
    int ascent_ = 0;
    int descent_ = 0;
};

// Calls each(character, underlined) for the characters a caption shows, in
// one pass over its bytes: "&&" is one "&", a single "&" marks the next
// character as underlined (the first so marked only), a final "&" shows nothing.
template <class Each>
void for_each_shown(const std::string& caption, Each each)
{
    bool underline_given = false;
    for (std::size_t at = 0; at < caption.size();) {
        utf8::Char c = utf8::decode_at(caption, at);
        at += c.length;
        bool underlined = false;
        if (c.code == U'&') {
            if (at == caption.size())
                return;
            c = utf8::decode_at(caption, at);
            at += c.length;
            underlined = c.code != U'&' && !underline_given;
            underline_given = underline_given || underlined;
        }
        each(c.code, underlined);
    }
}

} // namespace

TextSize measure_text(const com::Font& font, const std::string& caption)
{
    Face face(font);
    // Each character's glyph is loaded once: a long caption costs a pass over
    // its characters, not a glyph load for each of them.
    std::unordered_map<char32_t, int> advances;
    std::int64_t width = 0;
    for_each_shown(caption, [&](char32_t c, bool) {
        auto [known, added] = advances.try_emplace(c, 0);
        if (added && face.load(c, FT_LOAD_DEFAULT))
            known->second = face.advance();
        width += known->second;
    });
    return {width, face.ascent() + face.descent()};
}

void draw_text(Picture& target, std::int64_t left, int top, const com::Font& font, const std::string& caption,
               std::uint32_t rgb)
{
    // Glyphs up to this many pixels a side are rendered whole, as FreeType does.
    constexpr long kWholeGlyph = 2048;
    Face face(font);
    const long baseline = static_cast<long>(top) + face.ascent();
    auto blend = [&](long x, long y, int coverage) {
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
    // The glyph's bitmap, its top-left corner at (gx, gy).
    auto blend_bitmap = [&](const FT_Bitmap& bitmap, long gx, long gy) {
        // Small sizes may come from the face's own one-bit bitmaps.
        bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
        if (!bitmap.buffer || (!mono && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY))
            return;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            long y = gy + static_cast<long>(row);
            if (y < 0 || y >= target.height)
                continue;
            const unsigned char* line = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                long x = gx + static_cast<long>(col);
                if (x >= 0 && x < target.width)
                    blend(x, y, mono ? ((line[col / 8] >> (7 - col % 8)) & 1) * 255 : line[col]);
            }
        }
    };
    // A large glyph (FreeType renders none of 20 000 pixels or more whole):
    // its outline, with its origin at (x, baseline), rendered over the picture only.
    auto blend_outline = [&](long x) {
        FT_GlyphSlot glyph = face.glyph();
        if (glyph->format != FT_GLYPH_FORMAT_OUTLINE || target.width <= 0 || target.height <= 0)
            return;
        std::vector<unsigned char> coverage(static_cast<std::size_t>(target.width) * target.height);
        FT_Bitmap bitmap{};
        bitmap.rows = static_cast<unsigned>(target.height);
        bitmap.width = static_cast<unsigned>(target.width);
        bitmap.pitch = target.width;
        bitmap.buffer = coverage.data();
        bitmap.num_grays = 256;
        bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
        // The bitmap's first row is its top, at height pixels above the outline's y = 0.
        FT_Outline_Translate(&glyph->outline, static_cast<FT_Pos>(x) * 64,
                             (static_cast<FT_Pos>(target.height) - baseline) * 64);
        if (FT_Outline_Get_Bitmap(face.library(), &glyph->outline, &bitmap) == 0)
            blend_bitmap(bitmap, 0, 0);
    };
    std::int64_t x = left;
    for_each_shown(caption, [&](char32_t c, bool underlined) {
        int advance = 0;
        if (face.load(c, FT_LOAD_DEFAULT)) {
            advance = face.advance();
            FT_GlyphSlot glyph = face.glyph();
            const bool large = glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
                               std::max(glyph->metrics.width, glyph->metrics.height) > kWholeGlyph * 64;
            if (!large && FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) == 0)
                blend_bitmap(glyph->bitmap, x + glyph->bitmap_left, baseline - glyph->bitmap_top);
            else
                blend_outline(x);
        } // else a glyph FreeType cannot load: nothing to draw, no room taken
        if (underlined)
            for (long u = std::max(0L, -x); u < advance && x + u < target.width; ++u)
                blend(x + u, baseline + 1, 255);
        x += advance;
    });
}

} // namespace uc
