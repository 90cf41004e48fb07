/*
 * A skinned button user control: nine image pieces (four corners, four edges and a centre) framed
 * round a centred caption label, whose pictures are swapped by resource name for each visual state
 * and style. Properties are set directly or by dispid, and each setter reports PropertyChanged
 * before it refreshes the caption colour, the access key or the skin. Focus, mouse and key
 * handlers share CurrentState, HasFocus, IsInside and WasClicked. LoadSkin does not record the
 * state, so each caller either sets CurrentState after it or goes through ChangeState.
 */
#include "glintbutton/GlintStyleButton.h"

#include "glintbutton/resources.h"
#include "runtime/runtime.h"
#include "runtime/utf8.h"
#include "screen/screen.h"

namespace glint {

using com::Variant;

// Each piece is named and placed by left, top, width and height. The first pictures are the NORMAL
// names without "N", which LoadSkin(StateNormal) uses for any style other than GlintDefault.
GlintStyleButton::GlintStyleButton()
    : UserControl(skin_resources(), 1305, 360),
      LTC(add_image(uc::Image("LTC", 30, 30, 45, 45, false))),
      TopIMage(add_image(uc::Image("TopIMage", 90, 30, 1125, 45, true))),
      TRC(add_image(uc::Image("TRC", 1200, 30, 45, 45, false))),
      LeftImage(add_image(uc::Image("LeftImage", 30, 60, 30, 240, true))),
      CenterImage(add_image(uc::Image("CenterImage", 60, 60, 1155, 240, true))),
      RightImage(add_image(uc::Image("RightImage", 1230, 60, 30, 240, true))),
      BLC(add_image(uc::Image("BLC", 30, 270, 45, 45, false))),
      BottomImage(add_image(uc::Image("BottomImage", 90, 270, 1125, 45, true))),
      BRC(add_image(uc::Image("BRC", 1200, 270, 45, 45, false))),
      Label1(add_label(uc::Label("Label1", 300, 90, 675, 195)))
{
    BackColor(screen::kWindowBackground);
    LTC.Picture(LoadResPicture("NORMALLTC"));
    TopIMage.Picture(LoadResPicture("NORMALTOP"));
    TRC.Picture(LoadResPicture("NORMALRTC"));
    LeftImage.Picture(LoadResPicture("NORMALLEFT"));
    CenterImage.Picture(LoadResPicture("NORMALCENTER"));
    RightImage.Picture(LoadResPicture("NORMALRIGHT"));
    BLC.Picture(LoadResPicture("NORMALLBC"));
    BottomImage.Picture(LoadResPicture("NORMALBOTTOM"));
    BRC.Picture(LoadResPicture("NORMALRBC"));

    com::Font tahoma;
    tahoma.name = "Tahoma";
    tahoma.size = 8.25;
    Label1.AutoSize = true;
    Label1.Centred = true;
    Label1.Transparent = true;
    Label1.ForeColor = screen::kWindowText;
    Label1.Font(tahoma);
    Label1.Caption("GlintButton");
    // Caption changes made through the label run Label1_Change, which widens the button when the
    // text no longer fits.
    Label1.Change = [this] { Label1_Change(); };

    // LTC_MouseMove ... BRC_MouseMove and Label1_MouseMove: a move over a
    // piece or the caption is the button's own, in the child's coordinates.
    auto forward = [this](std::int16_t Button, std::int16_t Shift, float X, float Y) {
        UserControl_MouseMove(Button, Shift, X, Y);
    };
    for (uc::Image* piece :
         {&LTC, &TopIMage, &TRC, &LeftImage, &CenterImage, &RightImage, &BLC, &BottomImage, &BRC})
        piece->MouseMove = forward;
    Label1.MouseMove = forward;
}

// ---------------------------------------------------------------- properties

GlintTtype GlintStyleButton::GlintBtnStyle() const
{
    return static_cast<GlintTtype>(StyleValue);
}

// Whatever state was shown, the button returns to normal: LoadSkin draws it and CurrentState
// records it, so a later ChangeState compares with what is actually shown.
void GlintStyleButton::GlintBtnStyle(GlintTtype New_GlintBtnStyle)
{
    StyleValue = New_GlintBtnStyle;
    PropertyChanged("GlintBtnStyle");
    UpdateCaptionColor();
    LoadSkin(StateNormal);
    CurrentState = StateNormal;
}

std::string GlintStyleButton::Caption() const
{
    return Label1.Caption();
}

// The access key comes from the "&" in the caption, so it is worked out again each time the
// caption changes.
void GlintStyleButton::Caption(const std::string& New_Caption)
{
    Label1.Caption(New_Caption);
    PropertyChanged("Caption");
    UpdateAccessKeys();
}

com::Font GlintStyleButton::Font() const
{
    return Label1.Font();
}

// The label takes the new font first. Label1_Change then widens the button if the caption no
// longer fits, and UserControl_Resize lays the pieces out at the new size.
void GlintStyleButton::Font(const com::Font& New_Font)
{
    Label1.Font(New_Font);
    PropertyChanged("Font");
    Label1_Change();
    UserControl_Resize();
}

bool GlintStyleButton::Enabled() const
{
    return UserControl::Enabled();
}

void GlintStyleButton::Enabled(bool New_Enabled)
{
    UserControl::Enabled(New_Enabled);
    PropertyChanged("Enabled");
    UpdateCaptionColor();
    LoadSkin(StateNormal);
    CurrentState = StateNormal;
}

// Dispids other than the four own properties go to UserControl; the style goes out as a 32-bit
// integer.
Variant GlintStyleButton::get_property(std::int32_t dispid)
{
    switch (dispid) {
    case DISPID_GlintBtnStyle:
        return static_cast<std::int32_t>(GlintBtnStyle());
    case DISPID_Caption:
        return Caption();
    case DISPID_Font:
        return Font();
    case DISPID_Enabled:
        return Enabled();
    }
    return UserControl::get_property(dispid);
}

// Each own property goes through its setter, so PropertyChanged and the refreshes happen as they
// do when it is set directly; other dispids go to UserControl.
void GlintStyleButton::put_property(std::int32_t dispid, const Variant& value)
{
    switch (dispid) {
    case DISPID_GlintBtnStyle:
        return GlintBtnStyle(static_cast<GlintTtype>(value.to_long()));
    case DISPID_Caption:
        return Caption(value.to_text());
    case DISPID_Font:
        return Font(value.to_font());
    case DISPID_Enabled:
        return Enabled(value.to_bool());
    }
    UserControl::put_property(dispid, value);
}

// ---------------------------------------------------------------- creation, save and restore

void GlintStyleButton::UserControl_Initialize()
{
    UpdateCaptionColor();
    UpdateAccessKeys();
    LoadSkin(StateNormal);
    CurrentState = StateNormal;
}

// Missing values fall back to style 0, enabled, the ambient font and the caption
// "GlintStyleButton". The fields are set directly rather than through the setters, so loading
// reports no PropertyChanged, and the colour, skin, access key and layout are refreshed once at
// the end.
void GlintStyleButton::UserControl_ReadProperties(com::IPropertyBag& PropBag)
{
    StyleValue = uc::ReadProperty(PropBag, "GlintBtnStyle", std::int16_t(0)).to_long();
    UserControl::Enabled(uc::ReadProperty(PropBag, "Enabled", true).to_bool());
    Label1.Font(uc::ReadProperty(PropBag, "Font", AmbientFont()).to_font());
    Label1.Caption(uc::ReadProperty(PropBag, "Caption", "GlintStyleButton").to_text());
    UpdateCaptionColor();
    LoadSkin(StateNormal);
    CurrentState = StateNormal;
    UpdateAccessKeys();
    UserControl_Resize();
}

// Each value is written with the same default that ReadProperties falls back to, so a save and a
// restore give back the same values.
void GlintStyleButton::UserControl_WriteProperties(com::IPropertyBag& PropBag)
{
    uc::WriteProperty(PropBag, "Enabled", UserControl::Enabled(), true);
    uc::WriteProperty(PropBag, "Font", Label1.Font(), AmbientFont());
    uc::WriteProperty(PropBag, "Caption", Label1.Caption(), "GlintStyleButton");
    uc::WriteProperty(PropBag, "GlintBtnStyle", StyleValue, std::int16_t(0));
}

// ---------------------------------------------------------------- caption colour and access key

void GlintStyleButton::UpdateCaptionColor()
{
    // An enabled button gets colour value 0, a disabled one the application workspace colour.
    if (Enabled())
        Label1.ForeColor = 0;
    else
        Label1.ForeColor = screen::kApplicationWorkspace;
}

namespace {

// A text's characters, each one UTF-8 sequence (a bad byte stands alone).
std::vector<std::string> characters(const std::string& text)
{
    // decode_at gives the byte length of the sequence at i; for "a&é" the result is "a", "&" and
    // the two bytes of "é".
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8::decode_at(text, i).length;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The code of a one-character text of a code from 0 to 255 (as rt::chr writes it).
std::int16_t code_of(const std::string& c)
{
    return static_cast<std::int16_t>(utf8::decode_at(c, 0).code);
}

} // namespace

// Positions through at are 1-based. A lone "&" before a character makes that character,
// lowercased, the key: "&Open" gives "o". A doubled "&&" is skipped and the next "&" is tried: for
// "A&&B&c", p is 2, at(3) is "&", q is 5 and the key is "c". An "&" at the end, a second "&&", or
// no "&" at all gives no key.
void GlintStyleButton::UpdateAccessKeys()
{
    std::vector<std::string> caption = characters(Caption());
    std::size_t n = caption.size();
    auto at = [&](std::size_t position) -> const std::string& { return caption[position - 1]; };
    // The first "&" at or after position from; 0 when none.
    auto find_amp = [&](std::size_t from) -> std::size_t {
        for (std::size_t i = from; i <= n; ++i)
            if (at(i) == "&")
                return i;
        return 0;
    };

    if (n < 2) {
        AccessKeys("");
        return;
    }
    std::size_t p = find_amp(1);
    if (p == 0 || p == n) {
        AccessKeys("");
        return;
    }
    if (at(p + 1) != "&") {
        AccessKeys(rt::lcase(at(p + 1)));
        return;
    }
    std::size_t q = find_amp(p + 2);
    if (q == 0 || (q < n && at(q + 1) == "&"))
        AccessKeys("");
    else
        AccessKeys(q == n ? "" : rt::lcase(at(q + 1)));
}

void GlintStyleButton::UserControl_AccessKeyPress(std::int16_t)
{
    RaiseEvent(DISPID_Click);
}

// ---------------------------------------------------------------- skin

void GlintStyleButton::LoadSkin(ButtonState state)
{
    // The state indexes this table directly, and the default style adds "N". For GlintDefault the
    // over state's top-left corner is "OVERLTCN" and the normal bottom edge is "NORMALBUTTOMN";
    // for any other style they are "OVERLTC" and "NORMALBOTTOM".
    static const char* const prefixes[] = {"NORMAL", "OVER", "FOCUS", "DOWN"};
    const std::string prefix = prefixes[state];
    const bool plain = StyleValue != GlintDefault;
    auto name = [&](const char* piece) { return prefix + piece + (plain ? "" : "N"); };
    // The "N" bottom edges are spelled "BUTTOM", but for the pressed state.
    const char* bottom = plain || state == StateDown ? "BOTTOM" : "BUTTOM";

    LTC.Picture(LoadResPicture(name("LTC")));
    TopIMage.Picture(LoadResPicture(name("TOP")));
    TRC.Picture(LoadResPicture(name("RTC")));
    LeftImage.Picture(LoadResPicture(name("LEFT")));
    RightImage.Picture(LoadResPicture(name("RIGHT")));
    BRC.Picture(LoadResPicture(name("RBC")));
    BLC.Picture(LoadResPicture(name("LBC")));
    BottomImage.Picture(LoadResPicture(name(bottom)));
    CenterImage.Picture(LoadResPicture(name("CENTER")));
}

// ---------------------------------------------------------------- states

// Shows a state unless the button already shows it.
void GlintStyleButton::ChangeState(ButtonState state)
{
    if (CurrentState == state)
        return;
    LoadSkin(state);
    CurrentState = state;
}

// The focus skin is drawn here. Then a move at (-1, -1), which lies outside, releases the capture
// and records the focus state through ChangeState. HasFocus must already be true for that move, or
// the normal skin would be chosen.
void GlintStyleButton::UserControl_GotFocus()
{
    LoadSkin(StateFocus);
    HasFocus = true;
    UserControl_MouseMove(0, 0, -1.0f, -1.0f);
}

void GlintStyleButton::UserControl_LostFocus()
{
    LoadSkin(StateNormal);
    CurrentState = StateNormal;
    HasFocus = false;
}

void GlintStyleButton::UserControl_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    if (Button == 1) {
        LoadSkin(StateDown);
        CurrentState = StateDown;
    }
    RaiseEvent(DISPID_MouseDown, Button, Shift, X, Y);
}

// Leaving is a move outside while the button holds the capture; entering is
// the first move inside (after the first click, every move inside).
void GlintStyleButton::UserControl_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    // Every move raises MouseMove first, including the moves at (-1, -1) sent on focus and on the
    // space release. The edges themselves count as inside. Capturing on each move inside lets a
    // later move outside arrive, so that leaving is seen. On entering, with no left button the
    // hover skin is shown, with the left button held and focus the pressed one, and with the left
    // button held and no focus nothing changes.
    RaiseEvent(DISPID_MouseMove, Button, Shift, X, Y);
    if (WasClicked)
        IsInside = false;
    if (X < 0 || Y < 0 || X > Width() || Y > Height()) {
        ReleaseCapture();
        IsInside = false;
        ChangeState(HasFocus ? StateFocus : StateNormal);
        return;
    }
    SetCapture();
    if (IsInside)
        return;
    IsInside = true;
    if (Button != 1)
        ChangeState(StateOver);
    else if (HasFocus)
        ChangeState(StateDown);
}

// A left release clicks wherever it is reported, when the button has the focus.
void GlintStyleButton::UserControl_MouseUp(std::int16_t Button, std::int16_t, float, float)
{
    if (!HasFocus || Button != 1)
        return;
    LoadSkin(StateFocus);
    CurrentState = StateFocus;
    // Once set, WasClicked makes every later move inside go through the entering steps again in
    // UserControl_MouseMove.
    WasClicked = true;
    HasFocus = true;
    RaiseEvent(DISPID_Click);
}

// The space bar presses the button as the left button does.
void GlintStyleButton::UserControl_KeyDown(std::int16_t KeyCode, std::int16_t Shift)
{
    // Only the space bar raises KeyDown; any other key returns before it. The press is sent as the
    // left button at (1, 1).
    if (KeyCode != 32)
        return;
    UserControl_MouseDown(1, Shift, 1.0f, 1.0f);
    RaiseEvent(DISPID_KeyDown, KeyCode, Shift);
}

// Ctrl+U clicks.
void GlintStyleButton::UserControl_KeyPress(std::int16_t KeyAscii)
{
    if (KeyAscii == 21)
        RaiseEvent(DISPID_Click);
}

void GlintStyleButton::UserControl_KeyUp(std::int16_t KeyCode, std::int16_t Shift)
{
    // The space release clicks if the button has focus. A move at (-1, -1), outside, then releases
    // the capture and shows the focus or normal skin.
    if (KeyCode == 32) {
        UserControl_MouseUp(1, Shift, -1.0f, -1.0f);
        UserControl_MouseMove(0, Shift, -1.0f, -1.0f);
    }
    // Alt with the key whose character is the access key (compared as
    // characters: F1, code 112, is "p").
    rt::resume_next([&] {
        // Shift 4 is Alt alone, with no other modifier. The code passed on is ignored by
        // UserControl_AccessKeyPress, which always clicks. KeyUp below is raised for every key.
        if (!AccessKeys().empty() && Shift == 4 && rt::lcase(rt::chr(KeyCode)) == AccessKeys())
            UserControl_AccessKeyPress(code_of(AccessKeys()));
    });
    RaiseEvent(DISPID_KeyUp, KeyCode, Shift);
}

// ---------------------------------------------------------------- layout

// The pieces round the edges and the centre between them, the caption
// across the centre piece and halfway down; never smaller than 225 x 225.
// Sizes are 32-bit floats; a sum or difference of three is worked out in
// 64 bits and rounded once, when it is assigned.
void GlintStyleButton::UserControl_Resize()
{
    // The negated test also resets a NaN size to 225. With the constructor's 1305 x 360 and piece
    // sizes, LeftImage starts at top 45 with height 360 - 45 - 45 = 270 and BLC sits at 315.
    // TopIMage spans 1305 - 45 - 45 = 1215 from 45, and TRC sits at 1260. The centre is 1245 wide
    // from 30, and RightImage sits at 1275.
    if (!(Height() > 225.0f))
        Height(225.0f);
    if (!(Width() > 225.0f))
        Width(225.0f);
    auto W = [this] { return double(Width()); };
    auto H = [this] { return double(Height()); };
    LTC.Top = 0;
    LTC.Left = 0;
    LeftImage.Left = 0;
    LeftImage.Top = LTC.Height + LTC.Top;
    LeftImage.Height = H() - BLC.Height - LTC.Height;
    BLC.Top = LeftImage.Height + LTC.Height;
    BLC.Left = 0;
    TopIMage.Top = 0;
    TopIMage.Left = LTC.Width + LTC.Left;
    TopIMage.Width = W() - LTC.Width - TRC.Width;
    TRC.Top = 0;
    TRC.Left = TopIMage.Width + TopIMage.Left;
    CenterImage.Left = LeftImage.Width + LeftImage.Left;
    CenterImage.Top = TopIMage.Height + TopIMage.Top;
    CenterImage.Height = H() - BottomImage.Height - TopIMage.Height;
    CenterImage.Width = W() - LeftImage.Width - RightImage.Width;
    RightImage.Top = LeftImage.Top;
    RightImage.Left = CenterImage.Width + CenterImage.Left;
    RightImage.Height = LeftImage.Height;
    BottomImage.Left = BLC.Width + BLC.Left;
    BottomImage.Top = BLC.Top;
    BottomImage.Width = TopIMage.Width;
    BRC.Top = BLC.Top;
    BRC.Left = BottomImage.Width + BottomImage.Left;
    Label1.Left = CenterImage.Left;
    Label1.Width = CenterImage.Width;
    Label1.Top = (H() - Label1.Height) / 2.0f;
}

// A caption wider than the centre widens the button; it never narrows it.
void GlintStyleButton::Label1_Change()
{
    // S is the caption's width plus the two side edges. When S passes Width, the new width is 3.5
    // times the two edges plus the caption: with 30-wide edges and a 1200-wide caption on a
    // 1245-wide button, S = 1260 > 1245, so the width becomes 210 + 1200 = 1410.
    float S = double(LeftImage.Width) + Label1.Width + RightImage.Width;
    if (S > Width())
        Width(static_cast<float>((RightImage.Width + LeftImage.Width) * 3.5 + Label1.Width));
}

} // namespace glint
