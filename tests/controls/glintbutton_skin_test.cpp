// The button from inside its library: the skin bitmaps it carries, and when
// its handlers load them. A load gives every piece a new picture, so the
// pictures seen before a handler, at each event it raises and after it tell
// where it loaded.
#include <cstring>
#include <optional>

#include <gtest/gtest.h>

#include "glintbutton/GlintStyleButton.h"
#include "glintbutton/resources.h"
#include "tests/controls/test_site.h"

namespace {

using glint::GlintStyleButton;

// ---------------------------------------------------------------- the bitmaps

const uc::Resource* find(const std::string& name)
{
    // Exact-name linear search over the library's table; the first match wins, and nullptr means
    // no such resource.
    for (const uc::Resource& r : glint::skin_resources())
        if (name == r.name)
            return &r;
    return nullptr;
}

// Decodes the named resource as a BMP file; an unknown name throws with the name instead of
// handing on a null resource.
uc::PicturePtr bitmap(const std::string& name)
{
    const uc::Resource* r = find(name);
    if (!r)
        throw std::runtime_error("no bitmap " + name);
    return uc::decode_bmp(r->data, r->size, name);
}

// Checks that each of the 81 listed pieces exists, is a 24-bit bitmap and has the size its suffix
// calls for, and that the table holds nothing else but one toolbox picture.
TEST(GlintbuttonSkins, NamesSizesAndDepth)
{
    // NORMAL, OVER and FOCUS spell their N bottom piece BUTTOMN, DOWN spells it BOTTOMN, and
    // DISABLED has no N set.
    const char* const skins[] = {
        "NORMALLTC",   "NORMALTOP",      "NORMALRTC",      "NORMALLEFT",   "NORMALRIGHT",   "NORMALRBC",
        "NORMALLBC",   "NORMALBOTTOM",   "NORMALCENTER",   "NORMALLTCN",   "NORMALTOPN",    "NORMALRTCN",
        "NORMALLEFTN", "NORMALRIGHTN",   "NORMALRBCN",     "NORMALLBCN",   "NORMALBUTTOMN", "NORMALCENTERN",
        "OVERLTC",     "OVERTOP",        "OVERRTC",        "OVERLEFT",     "OVERRIGHT",     "OVERRBC",
        "OVERLBC",     "OVERBOTTOM",     "OVERCENTER",     "OVERLTCN",     "OVERTOPN",      "OVERRTCN",
        "OVERLEFTN",   "OVERRIGHTN",     "OVERRBCN",       "OVERLBCN",     "OVERBUTTOMN",   "OVERCENTERN",
        "FOCUSLTC",    "FOCUSTOP",       "FOCUSRTC",       "FOCUSLEFT",    "FOCUSRIGHT",    "FOCUSRBC",
        "FOCUSLBC",    "FOCUSBOTTOM",    "FOCUSCENTER",    "FOCUSLTCN",    "FOCUSTOPN",     "FOCUSRTCN",
        "FOCUSLEFTN",  "FOCUSRIGHTN",    "FOCUSRBCN",      "FOCUSLBCN",    "FOCUSBUTTOMN",  "FOCUSCENTERN",
        "DOWNLTC",     "DOWNTOP",        "DOWNRTC",        "DOWNLEFT",     "DOWNRIGHT",     "DOWNRBC",
        "DOWNLBC",     "DOWNBOTTOM",     "DOWNCENTER",     "DOWNLTCN",     "DOWNTOPN",      "DOWNRTCN",
        "DOWNLEFTN",   "DOWNRIGHTN",     "DOWNRBCN",       "DOWNLBCN",     "DOWNBOTTOMN",   "DOWNCENTERN",
        "DISABLEDLTC", "DISABLEDTOP",    "DISABLEDRTC",    "DISABLEDLEFT", "DISABLEDRIGHT", "DISABLEDRBC",
        "DISABLEDLBC", "DISABLEDBOTTOM", "DISABLEDCENTER",
    };
    // Width and height of a piece by its suffix, plain and "N".
    struct Size {
        const char* suffix;
        int width, height, width_n;
    };
    // BUTTOM repeats the BOTTOM sizes so that either spelling matches; no suffix here ends another
    // piece's name, so each piece must match exactly one row.
    const Size sizes[] = {{"LTC", 3, 3, 3},      {"TOP", 75, 3, 67},    {"RTC", 3, 3, 3}, {"LEFT", 2, 15, 2},
                          {"RIGHT", 2, 15, 2},   {"RBC", 3, 3, 3},      {"LBC", 3, 3, 3}, {"BOTTOM", 75, 3, 67},
                          {"BUTTOM", 75, 3, 67}, {"CENTER", 77, 15, 69}};
    EXPECT_EQ(glint::skin_resources().size(), std::size(skins) + 1); // and the toolbox picture
    for (std::string name : skins) {
        SCOPED_TRACE(name);
        const uc::Resource* r = find(name);
        ASSERT_NE(r, nullptr);
        // A BMP's file header and info header take 54 bytes together, and byte 28 is the info
        // header's bits-per-pixel field.
        ASSERT_GT(r->size, 54u);
        EXPECT_EQ(r->data[28], 24); // bits per pixel
        uc::PicturePtr picture = bitmap(name);
        // n is 0 or 1, so substr drops the last letter only for N pieces: NORMALTOPN gives the
        // piece NORMALTOP and expects width 67 rather than 75.
        bool n = name.back() == 'N'; // no plain name ends in "N"
        std::string piece = name.substr(0, name.size() - n);
        int matched = 0;
        for (const Size& s : sizes)
            if (piece.ends_with(s.suffix)) {
                ++matched;
                EXPECT_EQ(picture->width, n ? s.width_n : s.width);
                EXPECT_EQ(picture->height, s.height);
            }
        EXPECT_EQ(matched, 1);
    }
    // The toolbox picture is the one resource named by a number rather than a piece name.
    uc::PicturePtr toolbox = bitmap("#30000");
    EXPECT_EQ(toolbox->width, 16);
    EXPECT_EQ(toolbox->height, 15);
}

using Rgb = std::optional<std::uint32_t>; // 0xRRGGBB; none where the look gives no exact colour
// Colours are compared as 0xRRGGBB pixel values; kOutline is the outer line expected on every edge
// and corner.
constexpr std::uint32_t kWhite = 0xFFFFFF, kOutline = 0x003C74;

// The bands and centre of each state and style, as the button's look has them.
struct Look {
    const char* prefix;
    bool n;
    Rgb top1, top2;                // the top edge's two rows under the outer line
    Rgb bottom0, bottom1;          // the bottom edge's two rows over it
    Rgb side_top, side_bottom;     // the left edge's band, first and last row
    Rgb centre_top, centre_bottom; // the centre's middle column
    Rgb column;                    // the centre's first column, first row
};

// An empty entry leaves that band unchecked; the N DOWN look pins only its top and bottom bands.
const Look kLooks[] = {
    {"NORMAL", true, kWhite, kWhite, 0xE2DFD6, 0xD6D0C5, {}, {}, 0xFCFCFB, 0xECEBE6, 0xFCFCFB},
    {"NORMAL", false, kWhite, kWhite, 0xC6C5D7, 0xC6C5D7, kWhite, kWhite, 0xFDFDFD, 0xCDCCDF, 0xFDFDFD},
    {"OVER", true, 0xFFF0CF, 0xFDD889, 0xF8B330, 0xE59700, 0xFEDF9A, 0xF9B435, 0xFCFCFB, 0xECEBE6, 0xFEDF9A},
    {"OVER", false, 0xFFF0CF, 0xFDD889, 0xF8B330, 0xE59700, 0xFEDF9A, 0xF9B435, 0xFDFDFD, 0xCDCCDF, 0xFEDF9A},
    {"FOCUS", true, 0xCEE7FF, 0xBCD4F6, 0x89ADE4, 0x6982EE, 0xBAD3F5, 0x89ADE4, 0xFCFCFB, 0xECEBE6, 0xBAD3F5},
    {"FOCUS", false, 0xCEE7FF, 0xBCD4F6, 0x89ADE4, 0x6982EE, 0xBAD3F5, 0x89ADE4, 0xFDFDFD, 0xCDCCDF, kWhite},
    {"DOWN", true, 0xD1CCC1, 0xDCD8CF, 0xEAE9E3, 0xF2F1EE, {}, {}, {}, {}, {}},
    {"DOWN", false, kWhite, 0xACABBD, kWhite, kWhite, kWhite, kWhite, 0xB3B2C5, kWhite, 0xB3B2C5},
};

TEST(GlintbuttonSkins, LookOfEachStateAndStyle)
{
    // Reads one pixel, row-major; a negative x counts from the right, so -1 is the last column.
    // The bitmap is decoded again on each call.
    auto at = [](const std::string& name, int x, int y) {
        uc::PicturePtr p = bitmap(name);
        return p->pixels[y * p->width + (x < 0 ? p->width + x : x)];
    };
    for (const Look& l : kLooks) {
        std::string s = l.n ? "N" : "", state = l.prefix;
        // The bottom piece is named BUTTOM in the N sets except DOWN, as in the list of the first
        // test.
        std::string bottom = l.n && state != "DOWN" ? "BUTTOM" : "BOTTOM";
        SCOPED_TRACE(state + s);
        // The outer line on the outer side of every edge; each corner's
        // outermost pixel white, with the outer line beside it.
        EXPECT_EQ(at(state + "TOP" + s, 10, 0), kOutline);
        EXPECT_EQ(at(state + bottom + s, 10, 2), kOutline);
        EXPECT_EQ(at(state + "LEFT" + s, 0, 7), kOutline);
        EXPECT_EQ(at(state + "RIGHT" + s, 1, 7), kOutline);
        // Each corner is 3 by 3: x and y name its outermost pixel, towards steps one row inward
        // (down for top corners, up for bottom ones), and 1,1 is its middle.
        const std::tuple<const char*, int, int, int> corners[] = {
            {"LTC", 0, 0, 1}, {"RTC", 2, 0, 1}, {"LBC", 0, 2, -1}, {"RBC", 2, 2, -1}};
        for (auto [corner, x, y, towards] : corners) {
            EXPECT_EQ(at(state + corner + s, x, y), kWhite) << corner;
            EXPECT_EQ(at(state + corner + s, x, y + towards), kOutline) << corner;
            EXPECT_EQ(at(state + corner + s, 1, 1), kOutline) << corner; // the round join
        }
        // Each row names a piece, one pixel of it and the colour expected there; the two column
        // rows check the centre's first and last column against the same colour.
        const std::tuple<const char*, std::string, int, int, Rgb> bands[] = {
            {"top1", "TOP", 10, 1, l.top1},
            {"top2", "TOP", 10, 2, l.top2},
            {"bottom0", bottom, 10, 0, l.bottom0},
            {"bottom1", bottom, 10, 1, l.bottom1},
            {"side_top", "LEFT", 1, 0, l.side_top},
            {"side_bottom", "LEFT", 1, 14, l.side_bottom},
            {"centre_top", "CENTER", 30, 0, l.centre_top},
            {"centre_bottom", "CENTER", 30, 14, l.centre_bottom},
            {"column", "CENTER", 0, 0, l.column},
            {"column", "CENTER", -1, 0, l.column},
        };
        // Bands whose colour is empty are skipped.
        for (auto [what, piece, x, y, colour] : bands) {
            if (colour) {
                EXPECT_EQ(at(state + piece + s, x, y), *colour) << what;
            }
        }
    }
    // The right edge of the "N" normal skin is a little darker than the left.
    EXPECT_LT(at("NORMALRIGHTN", 0, 7) & 0xFF, at("NORMALLEFTN", 1, 7) & 0xFF);
}

// ---------------------------------------------------------------- when skins load

// Records, at every event the button raises, the pictures its pieces show.
class Site final : public TestSite {
public:
    // Keeps a reference to the button; the test declares the button first, so it outlives the
    // site.
    explicit Site(const GlintStyleButton& button) : button_(button) {}
    com::HRESULT OnEvent(std::int32_t dispid, com::Variant*, int) override
    {
        // Indexed by dispid, so Click is 1 and KeyDown 7, the numbers the type library gives the
        // events.
        static const char* const names[] = {"",          "Click",     "KeyPress", "KeyUp",
                                            "MouseDown", "MouseMove", "MouseUp",  "KeyDown"};
        // Takes the pieces' pictures at the moment each event is raised, so a load before an event
        // and one after it land in different entries.
        seen.push_back({names[dispid], pictures()});
        return com::S_OK;
    }
    // The picture object each image shows, in the button's image order; a load is seen as a new
    // object, not as new pixels.
    std::vector<uc::PicturePtr> pictures() const
    {
        std::vector<uc::PicturePtr> out;
        for (const auto& image : button_.images())
            out.push_back(image->Picture());
        return out;
    }

    std::vector<std::pair<std::string, std::vector<uc::PicturePtr>>> seen;

private:
    const GlintStyleButton& button_;
};

using Action = void (*)(GlintStyleButton&);

// One handler call, the state it starts from, the events and loads it must produce, and the state
// it must leave.
struct LoadCase {
    const char* name;
    Action before; // brings the button into the state the case starts from
    Action action;
    const char* trace; // the events raised, with "load" wherever the skin was loaded
    glint::ButtonState state;
};

// Points 5,5 and 9,9 lie inside the button that the test sizes to 1305 by 360 twips; x = -1 lies
// outside it, which the cases treat as leaving.
const LoadCase kLoadCases[] = {
    {"focus gained: loaded, and once more after the outside move", [](GlintStyleButton&) {},
     [](GlintStyleButton& b) { b.UserControl_GotFocus(); }, "load MouseMove load", glint::StateFocus},
    {"focus gained while the focus skin is the state: no second load",
     [](GlintStyleButton& b) { b.UserControl_GotFocus(); }, [](GlintStyleButton& b) { b.UserControl_GotFocus(); },
     "load MouseMove", glint::StateFocus},
    {"focus lost: loaded even when already normal", [](GlintStyleButton&) {},
     [](GlintStyleButton& b) { b.UserControl_LostFocus(); }, "load", glint::StateNormal},
    {"left press: loaded even when already pressed",
     [](GlintStyleButton& b) { b.UserControl_MouseDown(1, 0, 5, 5); },
     [](GlintStyleButton& b) { b.UserControl_MouseDown(1, 0, 5, 5); }, "load MouseDown", glint::StateDown},
    {"right press: no load", [](GlintStyleButton&) {},
     [](GlintStyleButton& b) { b.UserControl_MouseDown(2, 0, 5, 5); }, "MouseDown", glint::StateNormal},
    {"left release, focused: loaded before the click", [](GlintStyleButton& b) { b.UserControl_GotFocus(); },
     [](GlintStyleButton& b) { b.UserControl_MouseUp(1, 0, 5, 5); }, "load Click", glint::StateFocus},
    {"left release, not focused: nothing", [](GlintStyleButton&) {},
     [](GlintStyleButton& b) { b.UserControl_MouseUp(1, 0, 5, 5); }, "", glint::StateNormal},
    {"entering: loaded after the move's event", [](GlintStyleButton&) {},
     [](GlintStyleButton& b) { b.UserControl_MouseMove(0, 0, 5, 5); }, "MouseMove load", glint::StateOver},
    {"moving on inside: no load", [](GlintStyleButton& b) { b.UserControl_MouseMove(0, 0, 5, 5); },
     [](GlintStyleButton& b) { b.UserControl_MouseMove(0, 0, 9, 9); }, "MouseMove", glint::StateOver},
    {"entering after a click while showing the mouse over it: no load",
     [](GlintStyleButton& b) {
         // Focus, then a left release that loads and clicks, then a move inside, leave the button
         // showing Over before the move under test.
         b.UserControl_GotFocus();
         b.UserControl_MouseUp(1, 0, 5, 5);
         b.UserControl_MouseMove(0, 0, 5, 5);
     },
     [](GlintStyleButton& b) { b.UserControl_MouseMove(0, 0, 9, 9); }, "MouseMove", glint::StateOver},
    {"leaving, not focused: back to normal", [](GlintStyleButton& b) { b.UserControl_MouseMove(0, 0, 5, 5); },
     [](GlintStyleButton& b) { b.UserControl_MouseMove(0, 0, -1, 5); }, "MouseMove load", glint::StateNormal},
    {"leaving, not focused, already normal: no load", [](GlintStyleButton&) {},
     [](GlintStyleButton& b) { b.UserControl_MouseMove(0, 0, -1, 5); }, "MouseMove", glint::StateNormal},
    {"space pressed: loaded before the press's event", [](GlintStyleButton& b) { b.UserControl_GotFocus(); },
     [](GlintStyleButton& b) { b.UserControl_KeyDown(32, 0); }, "load MouseDown KeyDown", glint::StateDown},
    {"space released, focused: loaded before the click, nothing at the move",
     [](GlintStyleButton& b) {
         // Focus and then a space press leave the button Down, as the space-press case shows.
         b.UserControl_GotFocus();
         b.UserControl_KeyDown(32, 0);
     },
     [](GlintStyleButton& b) { b.UserControl_KeyUp(32, 0); }, "load Click MouseMove KeyUp", glint::StateFocus},
    {"style set: loaded even when normal", [](GlintStyleButton&) {},
     [](GlintStyleButton& b) { b.GlintBtnStyle(glint::GlintDefault); }, "load", glint::StateNormal},
    {"enabled set: loaded", [](GlintStyleButton& b) { b.UserControl_MouseMove(0, 0, 5, 5); },
     [](GlintStyleButton& b) { b.Enabled(true); }, "load", glint::StateNormal},
};

// For each case, rebuilds the load and event sequence from the snapshots the site takes and
// compares it and the final state with the case's.
TEST(GlintbuttonSkins, LoadedExactlyWhenTheStateSaysSo)
{
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        GlintStyleButton button;
        Site site(button);
        button.set_site(&site);
        // Initialize and a size come before the case's own steps, so every piece already has a
        // picture to compare against.
        button.UserControl_Initialize();
        button.set_extent(1305, 360, true);
        c.before(button);
        // Events raised by the before step are dropped, and last holds the pictures just before
        // the action.
        site.seen.clear();
        auto last = site.pictures();
        c.action(button);
        // An entry with no event takes the pictures after the action returns, so a load at its end
        // shows as a trailing load.
        site.seen.push_back({"", site.pictures()});
        std::string trace;
        for (const auto& [event, pictures] : site.seen) {
            // A load replaces every piece's picture, so each piece must change exactly when piece
            // 0 does; piece 0 alone then decides whether a load goes into the trace.
            for (std::size_t i = 0; i < pictures.size(); ++i)
                EXPECT_EQ(pictures[i] != last[i], pictures[0] != last[0]) << "a load changes every piece";
            // For the focus-gained case, the MouseMove entry and the closing entry both differ
            // from the pictures before them, giving " load MouseMove load".
            if (pictures[0] != last[0])
                trace += " load";
            if (!event.empty())
                trace += " " + event;
            last = pictures;
        }
        // Drops the leading space; an empty trace stays empty.
        EXPECT_EQ(trace.empty() ? trace : trace.substr(1), c.trace);
        EXPECT_EQ(button.CurrentState, c.state);
        // The site is declared after the button and so is destroyed first; detaching here leaves
        // the button no pointer to it.
        button.set_site(nullptr);
    }
}

} // namespace
