// The user-control services a control's code is written against: the control
// object itself (size, enabled state, access keys, ambient font, surface, mask),
// its notifications as overridable handlers, raising events, property-changed
// notices, the property bag, pictures from the library's resources and the
// image and label children. The host side of it (the class factory and the
// object the host holds) is in server.h.
//
// Sizes and positions are 32-bit floats in twips (screen/screen.h gives the
// twips per pixel and the colours). Failures are the run time's (rt::Failure with its error number).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gdi/gdi.h"
#include "screen/screen.h"
#include "usercontrol/com.h"

namespace uc {

using com::Font;

// Error numbers the services fail with.
enum ErrorNumber : int {
    kOutOfMemory = 7,
    kResourceNotFound = 326,
    kInvalidPropertyValue = 380,
    kInvalidPicture = 481,
};

// A bitmap: pixel (x, y) is pixels[y * width + x] as 0x00RRGGBB.
struct Picture {
    std::string name; // the resource it came from, if any
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
using PicturePtr = std::shared_ptr<const Picture>;

// The largest surface a control can have, the drawing layer's: 32768 pixels a
// side and 2^26 pixels (256 MB) in all. Sizing a
// control beyond it fails with kOutOfMemory before any memory is taken, and
// the control keeps its size.
inline constexpr long long kLargestSurfaceSide = gdi::Surface::kMaxSide;
inline constexpr long long kLargestSurfaceArea = gdi::Surface::kMaxPixels;
// Whether a control of this size in twips has a surface within those bounds.
bool surface_holds(float width, float height);

// A named bitmap resource of the library: the bytes of a 24-bit BMP file.
struct Resource {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

// Decodes an uncompressed 24- or 32-bit BMP file; fails (kInvalidPicture) on
// anything else.
PicturePtr decode_bmp(const unsigned char* data, std::size_t size, std::string name);

class UserControl;

// An image child: shows its picture, stretched over its box or (stretch off)
// at the picture's own size.
class Image {
public:
    Image(std::string name, float left, float top, float width, float height, bool stretch);

    const std::string& name() const { return name_; }
    const PicturePtr& Picture() const { return picture_; }
    void Picture(PicturePtr picture); // stretch off: the box takes the picture's size

    float Left, Top, Width, Height;
    bool Stretch;
    bool Visible = true;

    std::function<void(std::int16_t Button, std::int16_t Shift, float X, float Y)> MouseMove;

private:
    std::string name_;
    PicturePtr picture_;
};

// A label child. A single "&" in the caption is drawn as an underline under
// the next character, "&&" as one "&". With AutoSize the label takes its
// text's size (its Left and Top stay) whenever its caption or font changes.
class Label {
public:
    Label(std::string name, float left, float top, float width, float height);

    const std::string& name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void Caption(std::string caption); // Change after a real change
    const com::Font& Font() const { return font_; }
    void Font(com::Font font); // fails kInvalidPropertyValue, keeping its font, beyond com::font_fault's range

    float Left, Top, Width, Height;
    std::uint32_t ForeColor = screen::kWindowText;
    std::uint32_t BackColor = screen::kWindowBackground;
    bool Transparent = true; // the background shows through
    bool Centred = true;     // text centred across the box
    bool AutoSize = false;
    bool Visible = true;

    std::function<void()> Change;
    std::function<void(std::int16_t Button, std::int16_t Shift, float X, float Y)> MouseMove;

private:
    void fit();

    std::string name_;
    std::string caption_;
    com::Font font_;
};

// Text of a label: measured and drawn with FreeType. Sizes in pixels; the
// height is the font's cell (ascent + descent). The width is 64-bit: a long
// caption in a large font is far wider than 2^31 pixels.
struct TextSize {
    std::int64_t width = 0;
    int height = 0;
};
TextSize measure_text(const com::Font& font, const std::string& caption);

// The control object. A control class derives from it, adds its children in
// its constructor and overrides the handlers it has.
class UserControl {
public:
    UserControl(std::span<const Resource> resources, float width, float height);
    UserControl(const UserControl&) = delete;
    UserControl& operator=(const UserControl&) = delete;
    virtual ~UserControl() = default;

    // ---- notifications
    virtual void UserControl_Initialize() {}
    virtual void UserControl_InitProperties() {}
    virtual void UserControl_ReadProperties(com::IPropertyBag& PropBag) { (void)PropBag; }
    virtual void UserControl_WriteProperties(com::IPropertyBag& PropBag) { (void)PropBag; }
    virtual void UserControl_Resize() {}
    virtual void UserControl_GotFocus() {}
    virtual void UserControl_LostFocus() {}
    virtual void UserControl_Click() {}
    virtual void UserControl_DblClick() {}
    virtual void UserControl_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
    {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    virtual void UserControl_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y)
    {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    virtual void UserControl_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y)
    {
        (void)Button, (void)Shift, (void)X, (void)Y;
    }
    virtual void UserControl_KeyDown(std::int16_t KeyCode, std::int16_t Shift) { (void)KeyCode, (void)Shift; }
    virtual void UserControl_KeyUp(std::int16_t KeyCode, std::int16_t Shift) { (void)KeyCode, (void)Shift; }
    virtual void UserControl_KeyPress(std::int16_t KeyAscii) { (void)KeyAscii; }
    virtual void UserControl_AccessKeyPress(std::int16_t KeyAscii) { (void)KeyAscii; }

    // ---- the public properties of the control's default interface
    // Fail with DISP_E_MEMBERNOTFOUND (thrown as MemberNotFound) for an
    // unknown dispatch id.
    virtual com::Variant get_property(std::int32_t dispid);
    virtual void put_property(std::int32_t dispid, const com::Variant& value);

    // ---- size: a change runs UserControl_Resize (nested when the control's
    // own code resizes); none when the size stays.
    float Width() const { return width_; }
    float Height() const { return height_; }
    void Width(float width);
    void Height(float height);
    // The host: one Resize for both; `sited` also when the size stays (the
    // host's first sizing of a new or restored instance).
    void set_extent(float width, float height, bool sited = false);

    bool Enabled() const { return enabled_; }
    void Enabled(bool enabled); // a disabled control loses the mouse capture, as a disabled window does

    const std::string& AccessKeys() const { return access_keys_; }
    void AccessKeys(std::string keys) { access_keys_ = std::move(keys); }

    com::Font AmbientFont() const; // the site's, or the default font when it gives none
    std::int32_t hWnd() const { return hwnd_; }

    // ---- the surface: a pixel surface of the control's size, drawn on through
    // its device context. It keeps what is drawn (the host composes the
    // control from it), whatever AutoRedraw says; Image() is what it holds.
    std::uint32_t BackColor() const { return back_color_; }
    void BackColor(std::uint32_t colour); // also clears the surface
    static constexpr std::int16_t kScaleTwips = 1;
    static constexpr std::int16_t kScalePixels = 3;
    std::int16_t ScaleMode = kScaleTwips;
    float ScaleWidth() const; // in the scale's unit
    float ScaleHeight() const;
    bool AutoRedraw = false; // persistent drawing
    std::int16_t FillStyle = 1;
    PicturePtr MaskPicture; // with MaskColor: pixels of that colour are no part of the control
    std::uint32_t MaskColor = 0;
    void Cls(); // clears the surface to BackColor
    gdi::HDC hDC() const { return surface_.hdc(); }
    gdi::Surface& surface() { return surface_; }
    PicturePtr Image() const; // a snapshot of the surface
    static float TwipsPerPixelX() { return screen::kTwipsPerPixel; }
    static float TwipsPerPixelY() { return screen::kTwipsPerPixel; }

    // ---- host services
    void PropertyChanged(const std::string& name);
    template <class... Args>
    void RaiseEvent(std::int32_t dispid, Args&... args);
    PicturePtr LoadResPicture(const std::string& name) const; // fails kResourceNotFound

    // ---- the capture of user32's SetCapture / ReleaseCapture
    void SetCapture() { capture_ = true; }
    void ReleaseCapture() { capture_ = false; }
    bool has_capture() const { return capture_; }

    // ---- children, in drawing order
    uc::Image& add_image(uc::Image image);
    uc::Label& add_label(uc::Label label);
    const std::vector<std::unique_ptr<uc::Image>>& images() const { return images_; }
    const std::vector<std::unique_ptr<uc::Label>>& labels() const { return labels_; }

    // ---- what the host's object uses
    void set_site(com::ISite* site) { site_ = site; }
    // A move at (x, y): the topmost child under it with a MouseMove handler
    // gets it in its own coordinates, else UserControl_MouseMove.
    void route_mouse_move(std::int16_t button, std::int16_t shift, float x, float y);
    com::Rgba render() const;
    std::vector<com::ChildInfo> children() const;

private:
    void raise(std::int32_t dispid, com::Variant* args, int count);
    void resize_surface(float width, float height);

    std::span<const Resource> resources_;
    com::ISite* site_ = nullptr;
    float width_;
    float height_;
    bool enabled_ = true;
    std::uint32_t back_color_ = screen::kButtonFace;
    std::string access_keys_;
    std::int32_t hwnd_;
    bool capture_ = false;
    gdi::Surface surface_;
    mutable std::shared_ptr<Picture> snapshot_, older_snapshot_; // Image()'s last two pictures
    std::vector<std::unique_ptr<uc::Image>> images_;
    std::vector<std::unique_ptr<uc::Label>> labels_;
};

// An unknown dispatch id of get_property / put_property.
struct MemberNotFound {};

// The property bag as the control's code reads and writes it; a failing bag
// fails with its result (a run-time failure's own number).
com::Variant ReadProperty(com::IPropertyBag& bag, const std::string& key, const com::Variant& default_value);
void WriteProperty(com::IPropertyBag& bag, const std::string& key, const com::Variant& value,
                   const com::Variant& default_value);

// Event arguments go by reference: the host may change them.
inline com::Variant to_variant(std::int16_t v)
{
    return com::Variant(v);
}
inline com::Variant to_variant(std::int32_t v)
{
    return com::Variant(v);
}
inline com::Variant to_variant(float v)
{
    return com::Variant(v);
}
inline com::Variant to_variant(bool v)
{
    return com::Variant(v);
}
inline void from_variant(const com::Variant& v, std::int16_t& out)
{
    out = v.to_integer();
}
inline void from_variant(const com::Variant& v, std::int32_t& out)
{
    out = v.to_long();
}
inline void from_variant(const com::Variant& v, float& out)
{
    out = v.to_single();
}
inline void from_variant(const com::Variant& v, bool& out)
{
    out = v.to_bool();
}

template <class... Args>
void UserControl::RaiseEvent(std::int32_t dispid, Args&... args)
{
    com::Variant values[sizeof...(Args) + 1] = {to_variant(args)...};
    raise(dispid, values, static_cast<int>(sizeof...(Args)));
    int i = 0;
    (from_variant(values[i++], args), ...);
}

} // namespace uc
