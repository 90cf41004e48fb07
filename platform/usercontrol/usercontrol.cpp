/*
 * Holds the run-time side of user controls: BMP resources decoded into pictures, property-bag
 * calls whose failures become run-time failures, image and label children, and the UserControl
 * object. The control owns a pixel surface sized from twips. resize_surface checks the size with
 * surface_holds before touching it, so a failing resize leaves the size and contents unchanged.
 * Image() hands out snapshots of the surface. route_mouse_move sends a move to the topmost child
 * under the pointer. render() draws the surface, then the images, then the labels, in the order
 * they were added, and then applies the mask to build the alpha channel.
 */
#include "usercontrol/usercontrol.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "runtime/runtime.h"
#include "usercontrol/text.h"

namespace uc {

// ---------------------------------------------------------------- pictures

PicturePtr decode_bmp(const unsigned char* data, std::size_t size, std::string name)
{
    // Little-endian reads with no bounds check of their own; every header field read below lies
    // inside the first 54 bytes that the next test guarantees.
    auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(data[at] | (data[at + 1] << 8)); };
    auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    if (!data || size < 54 || data[0] != 'B' || data[1] != 'M')
        rt::fail(kInvalidPicture);
    std::uint32_t offset = u32(10), header = u32(14);
    auto width = static_cast<std::int32_t>(u32(18)), height = static_cast<std::int32_t>(u32(22));
    std::uint32_t bits = u16(28), compression = u32(30);
    bool top_down = height < 0;
    // Sixty-four bits so that negating the most negative height cannot overflow.
    std::int64_t rows = top_down ? -static_cast<std::int64_t>(height) : height;
    if (header < 40 || u16(26) != 1 || (bits != 24 && bits != 32) || compression != 0 || width <= 0 ||
        width > 16384 || rows <= 0 || rows > 16384)
        rt::fail(kInvalidPicture);
    // Each row is padded to a multiple of four bytes: width 3 at 24 bits is 72 bits, (72 + 31) /
    // 32 = 3 words, 12 bytes.
    std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // Dividing rather than multiplying rows by stride avoids overflow; offset is tested first so
    // that size - offset cannot wrap.
    if (offset > size || (size - offset) / stride < static_cast<std::size_t>(rows))
        rt::fail(kInvalidPicture);
    auto picture = std::make_shared<Picture>();
    picture->name = std::move(name);
    picture->width = width;
    picture->height = static_cast<int>(rows);
    picture->pixels.resize(static_cast<std::size_t>(width) * rows);
    for (std::int64_t y = 0; y < rows; ++y) {
        // A bottom-up file stores the picture's last row first.
        const unsigned char* row = data + offset + stride * (top_down ? y : rows - 1 - y);
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + x * (bits / 8);
            // Bytes are blue, green, red; a 32-bit pixel's fourth byte is ignored.
            picture->pixels[y * width + x] = (std::uint32_t(p[2]) << 16) | (p[1] << 8) | p[0];
        }
    }
    return picture;
}

// ---------------------------------------------------------------- property bag

namespace {

void check(com::HRESULT hr)
{
    // A result com::is_failure recognises fails with the number it carries; any other failing
    // result fails with the result itself.
    if (com::failed(hr))
        rt::fail(com::is_failure(hr) ? com::failure_number(hr) : hr);
}

} // namespace

com::Variant ReadProperty(com::IPropertyBag& bag, const std::string& key, const com::Variant& default_value)
{
    com::Variant value;
    check(bag.ReadProperty(key, default_value, &value));
    return value;
}

void WriteProperty(com::IPropertyBag& bag, const std::string& key, const com::Variant& value,
                   const com::Variant& default_value)
{
    check(bag.WriteProperty(key, value, default_value));
}

// ---------------------------------------------------------------- children

Image::Image(std::string name, float left, float top, float width, float height, bool stretch)
    : Left(left),
      Top(top),
      Width(width),
      Height(height),
      Stretch(stretch),
      name_(std::move(name))
{}

void Image::Picture(PicturePtr picture)
{
    picture_ = std::move(picture);
    // A null picture leaves the box as it was.
    if (!Stretch && picture_) {
        Width = picture_->width * screen::kTwipsPerPixel;
        Height = picture_->height * screen::kTwipsPerPixel;
    }
}

Label::Label(std::string name, float left, float top, float width, float height)
    : Left(left),
      Top(top),
      Width(width),
      Height(height),
      name_(std::move(name))
{}

void Label::Caption(std::string caption)
{
    // An unchanged caption neither refits nor raises Change.
    if (caption == caption_)
        return;
    caption_ = std::move(caption);
    fit();
    if (Change)
        Change();
}

void Label::Font(com::Font font)
{
    // Checked before assignment, so a failing font leaves font_ untouched.
    if (!com::font_fault(font).empty())
        rt::fail(kInvalidPropertyValue);
    font_ = std::move(font);
    fit();
}

void Label::fit()
{
    if (!AutoSize)
        return;
    TextSize size = measure_text(font_, caption_);
    Width = size.width * screen::kTwipsPerPixel;
    Height = size.height * screen::kTwipsPerPixel;
}

// ---------------------------------------------------------------- the control

namespace {

std::int32_t next_handle()
{
    // Atomic, so controls built at once still get distinct handles; the first is 0x10004, then
    // each is 4 above the last.
    static std::atomic<std::int32_t> last{0x10000};
    return last += 4;
}

// A colour as the drawing layer takes it (0x00BBGGRR), system colours resolved.
gdi::COLORREF colorref(std::uint32_t colour)
{
    return gdi::colour_of(screen::rgb(colour));
}

int pixels(float twips)
{
    return static_cast<int>(std::lround(twips / screen::kTwipsPerPixel));
}

} // namespace

bool surface_holds(float width, float height)
{
    if (!std::isfinite(width) || !std::isfinite(height))
        return false;
    // In double, rounded as pixels() rounds, so that no size overflows on the
    // way; a negative size has an empty surface.
    auto side = [](float twips) {
        // A huge float would overflow pixels()' int conversion; checking it in double here first
        // keeps resize_surface from ever calling pixels() with such a size.
        return std::max(0.0, std::round(static_cast<double>(twips) / screen::kTwipsPerPixel));
    };
    const double w = side(width), h = side(height);
    return w <= kLargestSurfaceSide && h <= kLargestSurfaceSide && w * h <= kLargestSurfaceArea;
}

UserControl::UserControl(std::span<const Resource> resources, float width, float height)
    : resources_(resources),
      width_(width),
      height_(height),
      hwnd_(next_handle()),
      surface_(0, 0, colorref(back_color_))
{
    // The surface starts at 0 by 0, so this copies nothing and just sizes it; a size too large
    // makes construction fail.
    resize_surface(width_, height_);
}

com::Variant UserControl::get_property(std::int32_t)
{
    throw MemberNotFound{};
}

void UserControl::put_property(std::int32_t, const com::Variant&)
{
    throw MemberNotFound{};
}

void UserControl::Width(float width)
{
    set_extent(width, height_);
}

void UserControl::Height(float height)
{
    set_extent(width_, height);
}

void UserControl::set_extent(float width, float height, bool sited)
{
    // A sited call always reaches UserControl_Resize, even at the same size.
    if (!sited && width == width_ && height == height_)
        return;
    // Resized before the fields change: if it fails, width_ and height_ keep their old values and
    // no Resize runs.
    resize_surface(width, height);
    width_ = width;
    height_ = height;
    UserControl_Resize();
}

void UserControl::Enabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled)
        capture_ = false;
}

com::Font UserControl::AmbientFont() const
{
    com::Font font;
    if (site_)
        site_->GetAmbientFont(&font);
    return font;
}

float UserControl::ScaleWidth() const
{
    // Pixels come from the surface's own rounded size; any other ScaleMode answers in twips.
    return ScaleMode == kScalePixels ? static_cast<float>(surface_.width()) : width_;
}

float UserControl::ScaleHeight() const
{
    return ScaleMode == kScalePixels ? static_cast<float>(surface_.height()) : height_;
}

void UserControl::BackColor(std::uint32_t colour)
{
    back_color_ = colour;
    Cls();
}

void UserControl::Cls()
{
    surface_.fill(colorref(back_color_));
}

namespace {

// Copies the surface's pixels into picture as 0x00RRGGBB (keeping the
// picture's storage when it is large enough).
void copy_pixels(const gdi::Surface& surface, Picture& picture)
{
    picture.width = surface.width();
    picture.height = surface.height();
    std::size_t n = static_cast<std::size_t>(picture.width) * picture.height, i = 0;
    picture.pixels.resize(n);
    const std::uint32_t* from = surface.bits();
    std::uint32_t* to = picture.pixels.data();
    // Four pixels at a time: one SSE register, so that the block stays in it.
    using Four = std::uint32_t __attribute__((vector_size(16)));
    // Masking drops the alpha byte; the tail loop takes the rest, so n = 10 copies 0–7 in two
    // blocks and 8–9 singly.
    for (; i + 4 <= n; i += 4) {
        Four block;
        std::memcpy(&block, from + i, sizeof block);
        block &= 0xFFFFFFu;
        std::memcpy(to + i, &block, sizeof block);
    }
    for (; i < n; ++i)
        to[i] = from[i] & 0xFFFFFFu;
}

Picture picture_of(const gdi::Surface& surface)
{
    Picture picture;
    copy_pixels(surface, picture);
    return picture;
}

} // namespace

// Two pictures take turns: the one handed out the time before last is filled
// again once nobody holds it, which spares an allocation per snapshot.
PicturePtr UserControl::Image() const
{
    // After the swap, snapshot_ is the picture handed out the time before last: with calls giving
    // A, then B, the third call reuses A unless a caller still holds it.
    std::swap(snapshot_, older_snapshot_);
    if (!snapshot_ || snapshot_.use_count() > 1)
        snapshot_ = std::make_shared<Picture>();
    copy_pixels(surface_, *snapshot_);
    return snapshot_;
}

// A new size keeps what the surface holds where old and new overlap. A size
// beyond the drawing layer's limits fails (kOutOfMemory) and changes nothing.
void UserControl::resize_surface(float width, float height)
{
    if (!surface_holds(width, height))
        rt::fail(kOutOfMemory);
    // Copied out first because resizing may lose the contents; only the overlap goes back, with
    // alpha forced to 0xFF.
    Picture kept = picture_of(surface_);
    surface_.resize(pixels(width), pixels(height), colorref(back_color_));
    for (int y = 0; y < std::min(kept.height, surface_.height()); ++y)
        for (int x = 0; x < std::min(kept.width, surface_.width()); ++x)
            surface_.bits()[y * surface_.width() + x] = 0xFF000000u | kept.pixels[y * kept.width + x];
}

void UserControl::PropertyChanged(const std::string& name)
{
    if (site_)
        site_->OnPropertyChanged(name);
}

void UserControl::raise(std::int32_t dispid, com::Variant* args, int count)
{
    if (site_)
        site_->OnEvent(dispid, args, count);
}

PicturePtr UserControl::LoadResPicture(const std::string& name) const
{
    for (const Resource& resource : resources_)
        if (name == resource.name)
            return decode_bmp(resource.data, resource.size, name);
    // Only reached when no resource has the name; among duplicate names the first wins.
    rt::fail(kResourceNotFound);
}

Image& UserControl::add_image(uc::Image image)
{
    // Held through unique_ptr so the reference returned stays valid when later additions grow the
    // vector.
    images_.push_back(std::make_unique<uc::Image>(std::move(image)));
    return *images_.back();
}

Label& UserControl::add_label(uc::Label label)
{
    labels_.push_back(std::make_unique<uc::Label>(std::move(label)));
    return *labels_.back();
}

void UserControl::route_mouse_move(std::int16_t button, std::int16_t shift, float x, float y)
{
    auto over = [&](const auto& child) {
        return child.Visible && child.MouseMove && x >= child.Left && y >= child.Top &&
               x < child.Left + child.Width && y < child.Top + child.Height;
    };
    // Labels are tried before images, each from the last added, matching render's drawing order;
    // the child gets coordinates in twips relative to its own top-left corner.
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it)
        if (over(**it))
            return (*it)->MouseMove(button, shift, x - (*it)->Left, y - (*it)->Top);
    for (auto it = images_.rbegin(); it != images_.rend(); ++it)
        if (over(**it))
            return (*it)->MouseMove(button, shift, x - (*it)->Left, y - (*it)->Top);
    UserControl_MouseMove(button, shift, x, y);
}

com::Rgba UserControl::render() const
{
    uc::Picture canvas = picture_of(surface_);
    for (const auto& image : images_) {
        const PicturePtr& picture = image->Picture();
        if (!image->Visible || !picture || picture->width == 0 || picture->height == 0)
            continue;
        int left = pixels(image->Left), top = pixels(image->Top);
        // Without Stretch the picture draws at its own pixel size whatever the box says.
        int width = image->Stretch ? pixels(image->Width) : picture->width;
        int height = image->Stretch ? pixels(image->Height) : picture->height;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int cx = left + x, cy = top + y;
                if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height)
                    continue;
                // Nearest-neighbour sampling: a picture 10 wide stretched to 20 takes x = 5 from
                // px = 5 * 10 / 20 = 2. The 64-bit product cannot overflow.
                int px = static_cast<int>(static_cast<long long>(x) * picture->width / width);
                int py = static_cast<int>(static_cast<long long>(y) * picture->height / height);
                canvas.pixels[cy * canvas.width + cx] = picture->pixels[py * picture->width + px];
            }
    }
    for (const auto& label : labels_) {
        if (!label->Visible)
            continue;
        int left = pixels(label->Left), top = pixels(label->Top);
        // An opaque label fills its box with BackColor before its text, clipped to the canvas.
        if (!label->Transparent)
            for (int y = std::max(0, top); y < std::min(canvas.height, top + pixels(label->Height)); ++y)
                for (int x = std::max(0, left); x < std::min(canvas.width, left + pixels(label->Width)); ++x)
                    canvas.pixels[y * canvas.width + x] = screen::rgb(label->BackColor);
        // In 64 bits: the text may be far wider than the label (a caption
        // too wide for any surface) and start far to its left.
        std::int64_t text_left = left;
        // Half of the box width minus the text width, in pixels: box 100, text 40 gives left + 30.
        // A text wider than the box starts left of it.
        if (label->Centred)
            text_left += (std::llround(label->Width / screen::kTwipsPerPixel) -
                          measure_text(label->Font(), label->Caption()).width) /
                         2;
        draw_text(canvas, text_left, top, label->Font(), label->Caption(), screen::rgb(label->ForeColor));
    }
    // Pixels of the mask colour in the mask picture, and those it does not
    // cover, are no part of the control.
    com::Rgba out;
    out.width = canvas.width;
    out.height = canvas.height;
    out.pixels.resize(canvas.pixels.size());
    std::uint32_t mask_rgb = screen::rgb(MaskColor);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            std::uint32_t rgb = canvas.pixels[y * canvas.width + x];
            bool visible = true;
            // With a mask, pixels outside the mask picture are hidden too; without one, every
            // pixel is shown.
            if (MaskPicture)
                visible = x < MaskPicture->width && y < MaskPicture->height &&
                          MaskPicture->pixels[y * MaskPicture->width + x] != mask_rgb;
            // Red and blue are swapped for the output layout, with alpha 0xFF for shown pixels and
            // 0 for hidden ones.
            out.pixels[y * canvas.width + x] = screen::swap_red_blue(rgb) | (visible ? 0xFF000000u : 0);
        }
    return out;
}

std::vector<com::ChildInfo> UserControl::children() const
{
    std::vector<com::ChildInfo> out;
    for (const auto& image : images_)
        out.push_back({image->name(), "Image", image->Left, image->Top, image->Width, image->Height,
                       image->Visible, image->Picture() ? image->Picture()->name : "", "", 0});
    for (const auto& label : labels_)
        out.push_back({label->name(), "Label", label->Left, label->Top, label->Width, label->Height,
                       label->Visible, "", label->Caption(), label->ForeColor});
    return out;
}

} // namespace uc
