// The user-control services as a control's code uses them.
#include <cmath>
#include <cstdint>
#include <dlfcn.h>

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/controls/test_site.h"
#include "tests/runtime/failure_of.h"
#include "usercontrol/text.h"
#include "usercontrol/usercontrol.h"

// Every glyph FreeType loads, counted: this program's own definition of the
// loader comes before the library's, which it calls.
static int glyph_loads = 0;
extern "C" int FT_Load_Glyph(void* face, unsigned glyph_index, std::int32_t flags)
{
    using Loader = int (*)(void*, unsigned, std::int32_t);
    static const auto loader = reinterpret_cast<Loader>(::dlsym(RTLD_NEXT, "FT_Load_Glyph"));
    ++glyph_loads;
    return loader(face, glyph_index, flags);
}

namespace {

// A 2 x 1 24-bit BMP: red, then blue.
const unsigned char kBitmap[] = {
    'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0,   1,   0, 24, 0, 0,
    0,   0,   0,  8, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0,  0, 0,
};
const uc::Resource kResources[] = {{"TWO", kBitmap, sizeof kBitmap}};

// A control that logs its notifications and keeps itself at least 225 twips high.
class Probe final : public uc::UserControl {
public:
    Probe()
        : UserControl(kResources, 1305, 360),
          Piece(add_image(uc::Image("Piece", 150, 150, 300, 300, false))),
          Text(add_label(uc::Label("Text", 0, 0, 600, 600)))
    {
        Text.AutoSize = true;
        Text.Change = [this] { log.push_back("Change " + std::to_string(int(Text.Width))); };
        Piece.MouseMove = [this](std::int16_t b, std::int16_t, float x, float y) {
            log.push_back("Piece " + std::to_string(b) + " " + std::to_string(int(x)) + " " +
                          std::to_string(int(y)));
        };
    }
    void UserControl_Resize() override
    {
        log.push_back("Resize " + std::to_string(int(Width())) + " " + std::to_string(int(Height())));
        if (Height() <= 225)
            Height(225);
    }
    void UserControl_MouseMove(std::int16_t, std::int16_t, float X, float Y) override
    {
        log.push_back("Move " + std::to_string(int(X)) + " " + std::to_string(int(Y)));
    }

    uc::Image& Piece;
    uc::Label& Text;
    std::vector<std::string> log;
};

// Records events; doubles every argument it gets.
class Site final : public TestSite {
public:
    com::HRESULT OnEvent(std::int32_t dispid, com::Variant* args, int count) override
    {
        events.push_back(dispid);
        for (int i = 0; i < count; ++i)
            args[i] = com::Variant(args[i].to_double() * 2);
        return com::S_OK;
    }
    com::HRESULT OnPropertyChanged(const std::string& name) override { return changed.push_back(name), com::S_OK; }
    com::HRESULT GetAmbientFont(com::Font* out) override { return *out = com::Font{"Arial", 12}, com::S_OK; }
    std::vector<std::int32_t> events;
    std::vector<std::string> changed;
};

} // namespace

TEST(UserControl, ResizeOnlyOnARealChangeAndNestedFromItsOwnCode)
{
    Probe p;
    p.set_extent(1305, 360);
    EXPECT_TRUE(p.log.empty());
    p.set_extent(100, 100);
    EXPECT_EQ(p.log, (std::vector<std::string>{"Resize 100 100", "Resize 100 225"}));
    p.log.clear();
    p.Height(225); // the same height: nothing
    p.Width(200);
    EXPECT_EQ(p.log, std::vector<std::string>{"Resize 200 225"});
    EXPECT_EQ(p.surface().width(), 13); // 200 twips, rounded to pixels
    EXPECT_EQ(p.surface().height(), 15);
}

TEST(UserControl, ASizeTheSurfaceCannotHoldFailsAndKeepsTheSize)
{
    Probe p;
    p.set_extent(1500, 450);
    p.log.clear();
    // Over 32768 pixels a side, over 2^26 pixels in all, or no number at all.
    const std::pair<float, float> refused[] = {{1e30f, 1e30f},   {3e6f, 3e6f},   {491535, 15}, {15, 491535},
                                               {150000, 150000}, {INFINITY, 15}, {NAN, 15}};
    for (auto [width, height] : refused) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        EXPECT_EQ(failure_of([&] { p.set_extent(width, height, true); }), uc::kOutOfMemory);
    }
    // The control's own code too.
    EXPECT_EQ(failure_of([&] { p.Width(1e30f); }), uc::kOutOfMemory);
    EXPECT_EQ(failure_of([&] { p.Height(491535); }), uc::kOutOfMemory);
    EXPECT_EQ(p.Width(), 1500.0f);
    EXPECT_EQ(p.Height(), 450.0f);
    EXPECT_EQ(p.Image()->width, 100);
    EXPECT_EQ(p.Image()->height, 30);
    EXPECT_TRUE(p.log.empty());
    EXPECT_FALSE(uc::surface_holds(491535, 15));
    EXPECT_TRUE(uc::surface_holds(491520, 15));
    EXPECT_TRUE(uc::surface_holds(122880, 122880));  // 8192 x 8192: 2^26 pixels
    EXPECT_FALSE(uc::surface_holds(122895, 122895)); // 8193 x 8193
}

TEST(UserControl, PicturesFromResources)
{
    Probe p;
    uc::PicturePtr two = p.LoadResPicture("TWO");
    ASSERT_EQ(two->width, 2);
    EXPECT_EQ(two->pixels, (std::vector<std::uint32_t>{0xFF0000, 0x0000FF}));
    EXPECT_EQ(failure_of([&] { p.LoadResPicture("two"); }), uc::kResourceNotFound);
    p.Piece.Picture(two); // stretch off: the image takes the picture's size
    EXPECT_EQ(p.Piece.Width, 30.0f);
    EXPECT_EQ(p.Piece.Height, 15.0f);

    unsigned char broken[sizeof kBitmap];
    std::copy(std::begin(kBitmap), std::end(kBitmap), broken);
    broken[22] = 200; // more rows than the data holds
    EXPECT_EQ(failure_of([&] { uc::decode_bmp(broken, sizeof broken, ""); }), uc::kInvalidPicture);
    EXPECT_EQ(failure_of([&] { uc::decode_bmp(kBitmap, 20, ""); }), uc::kInvalidPicture);
}

TEST(UserControl, LabelTakesItsTextSizeThenRaisesChange)
{
    Probe p;
    p.Text.Font(com::Font{"Tahoma", 8.25});
    p.Text.Caption("&&Save");
    int width = uc::measure_text(com::Font{"Tahoma", 8.25}, "&&Save").width * 15; // shows "&Save"
    EXPECT_EQ(p.log, std::vector<std::string>{"Change " + std::to_string(width)});
    EXPECT_EQ(p.Text.Height, 195.0f);
    EXPECT_EQ(uc::measure_text(com::Font{"Tahoma", 8.25}, "&Save").width,
              uc::measure_text(com::Font{"Tahoma", 8.25}, "Save").width); // "&" marks, takes no room
    p.Text.Caption("&&Save");                                             // the same caption: no Change
    EXPECT_EQ(p.log.size(), 1u);
    EXPECT_EQ(p.Text.Left, 0.0f);
}

TEST(UserControl, TextOfAnySizeDraws)
{
    // An "I" whose stem is centred on the picture's left edge and whose
    // baseline lies at its bottom. From some hundreds of points on, the stem
    // is wider than the picture: every pixel is inked. FreeType renders no
    // glyph of 20 000 pixels or more as a whole; the part over the picture is
    // drawn. Sizes beyond FreeType's largest draw at that largest.
    const double cases[] = {8.25, 72, 1000, 15000, 20000, 1e6, 1e300};
    for (double size : cases) {
        SCOPED_TRACE(size);
        for (const char* face : {"Tahoma", "Liberation Sans"}) {
            SCOPED_TRACE(face);
            com::Font font{face, size};
            uc::TextSize cell = uc::measure_text(font, "I");
            uc::Picture picture{"", 40, 30, std::vector<std::uint32_t>(40 * 30, 0xFFFFFF)};
            uc::draw_text(picture, -cell.width / 2, 30 - cell.height * 4 / 5, font, "&I", 0x000000);
            auto inked = std::count_if(picture.pixels.begin(), picture.pixels.end(),
                                       [](std::uint32_t p) { return p != 0xFFFFFF; });
            EXPECT_GT(inked, 0);
            if (size >= 1000) {
                EXPECT_EQ(inked, 40 * 30);
            }
        }
    }
}

TEST(UserControl, TextWiderThan32BitsOfPixelsIsMeasuredAndPlaced)
{
    // 40 000 "W" at 60 000 points (65 535 pixels an em): about 2.5e9 pixels.
    const com::Font font{"Tahoma", 60000};
    const std::int64_t one = uc::measure_text(font, "W").width;
    const std::string caption(40000, 'W');
    const std::int64_t all = uc::measure_text(font, caption).width;
    EXPECT_EQ(all, 40000 * one);
    EXPECT_GT(all, std::int64_t(INT32_MAX));
    // Started that far to the left, only the last glyph reaches the picture,
    // where it would be alone: the bottom of its first stroke.
    const int top = 30 - uc::measure_text(font, "W").height * 4 / 5;
    uc::Picture whole{"", 40, 30, std::vector<std::uint32_t>(40 * 30, 0xFFFFFF)}, last = whole;
    uc::draw_text(whole, -all + one * 3 / 4, top, font, caption, 0x000000);
    uc::draw_text(last, -one / 4, top, font, "W", 0x000000);
    EXPECT_EQ(whole.pixels, last.pixels);
    EXPECT_GT(std::count(last.pixels.begin(), last.pixels.end(), 0x000000u), 0);
}

TEST(UserControl, ALongCaptionIsMeasuredInOnePassOverItsCharacters)
{
    // A megabyte of caption made of one line: measuring it loads no more
    // glyphs than measuring the line once.
    const com::Font font{"Tahoma", 8.25};
    const std::string line = "Quarterly report - do not lose ";
    glyph_loads = 0;
    const std::int64_t one = uc::measure_text(font, line).width;
    const int line_loads = glyph_loads;
    std::string caption;
    for (int i = 0; i < 35000; ++i)
        caption += line;
    glyph_loads = 0;
    EXPECT_EQ(uc::measure_text(font, caption).width, 35000 * one);
    EXPECT_LE(glyph_loads, line_loads);
}

TEST(UserControl, MovesOverAChildReachItInItsOwnCoordinates)
{
    Probe p;
    p.route_mouse_move(1, 0, 160, 170); // inside Piece (150,150 300x300)
    p.route_mouse_move(0, 0, 10, 10);   // Text has no MouseMove handler
    p.route_mouse_move(0, 0, -15, 2000);
    EXPECT_EQ(p.log, (std::vector<std::string>{"Piece 1 10 20", "Move 10 10", "Move -15 2000"}));
}

// A disabled control receives no input, so it cannot hold the mouse either.
TEST(UserControl, DisablingReleasesTheCapture)
{
    Probe p;
    p.SetCapture();
    p.Enabled(true);
    EXPECT_TRUE(p.has_capture());
    p.Enabled(false);
    EXPECT_FALSE(p.has_capture());
}

TEST(UserControl, EventsPassArgumentsByReferenceAndNoticesReachTheSite)
{
    Probe p;
    Site site;
    std::int16_t button = 2;
    float x = 1.5f;
    p.RaiseEvent(4, button, x); // no site yet: nothing happens
    EXPECT_EQ(button, 2);
    p.set_site(&site);
    p.RaiseEvent(4, button, x);
    p.PropertyChanged("Caption");
    EXPECT_EQ(site.events, std::vector<std::int32_t>{4});
    EXPECT_EQ(button, 4);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(site.changed, std::vector<std::string>{"Caption"});
    EXPECT_EQ(p.AmbientFont().name, "Arial");
}

TEST(UserControl, MaskColourPixelsAreTransparent)
{
    Probe p;
    p.set_extent(60, 240); // 4 x 16 pixels
    p.BackColor(0x00FFFFFF);
    p.surface().bits()[1] = gdi::pixel_of(0x563412);
    p.MaskPicture = p.Image();
    p.MaskColor = 0x00FFFFFF;
    com::Rgba out = p.render();
    ASSERT_EQ(out.width, 4);
    EXPECT_EQ(out.pixels[0], 0x00FFFFFFu);
    EXPECT_EQ(out.pixels[1], 0xFF563412u); // RGBA bytes in memory order
    p.MaskPicture.reset();
    EXPECT_EQ(p.render().pixels[0], 0xFFFFFFFFu);
}

// A size whose surface the drawing layer cannot hold fails and keeps the old size.
TEST(UserControl, ASurfaceTooLargeFailsAndKeepsTheSize)
{
    Probe p;
    for (auto [w, h] : {std::pair{600000.0f, 360.0f}, std::pair{150000.0f, 150000.0f}, std::pair{3e38f, 360.0f}}) {
        EXPECT_EQ(failure_of([&] { p.set_extent(w, h); }), uc::kOutOfMemory) << w << " " << h;
        EXPECT_EQ(p.Width(), 1305.0f);
        EXPECT_EQ(p.surface().width(), 87);
    }
    EXPECT_TRUE(p.log.empty());
}

// Each snapshot keeps what the surface held when it was taken, however many
// are taken and released after it.
TEST(UserControl, SnapshotsKeepWhatTheSurfaceHeld)
{
    Probe p;
    p.set_extent(60, 30); // 4 x 2 pixels
    std::vector<uc::PicturePtr> held;
    for (std::uint32_t k = 0; k < 6; ++k) {
        p.surface().bits()[0] = gdi::pixel_of(k);
        uc::PicturePtr snapshot = p.Image();
        if (k % 2 == 0)
            held.push_back(snapshot); // the odd ones are released at once
    }
    ASSERT_EQ(held.size(), 3u);
    for (std::uint32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(held[k]->pixels[0], gdi::pixel_of(2 * k) & 0xFFFFFF);
        EXPECT_EQ(held[k]->width, 4);
    }
}
