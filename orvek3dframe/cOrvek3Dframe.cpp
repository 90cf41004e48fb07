/*
 * Implements the frame control's four published properties, its handling of host events and the
 * choice of painter. Each setter stores its value, applies its own lower bound if it has one,
 * marks the property changed and repaints. get_property and put_property route dispatch ids to
 * those same accessors. The m_ fields are the shared state: loaded from the property bag, saved
 * back to it, and read by Redraw to pick one of six painters.
 */
#include "orvek3dframe/cOrvek3Dframe.h"

#include "orvek3dframe/resources.h"

namespace orvek {

using com::Variant;

namespace {

constexpr std::int32_t kDefaultBorderColor = 0xFF8080; // red 128, green 128, blue 255

} // namespace

cOrvek3Dframe::cOrvek3Dframe() : UserControl(frame_resources(), 4800, 3600)
{
    // The surface as designed: white, keeping what is drawn, in twips.
    BackColor(0x00FFFFFF);
    AutoRedraw = true;
    ScaleMode = kScaleTwips;
}

// ---------------------------------------------------------------- properties

void cOrvek3Dframe::shpBorderWidth(std::int32_t New_shpBorderWidth)
{
    // Any width below 3 is raised to 3 before it is kept: 1 becomes 3, and 7 stays 7.
    m_shpBorderWidth = New_shpBorderWidth;
    if (m_shpBorderWidth < 3)
        m_shpBorderWidth = 3;
    PropertyChanged("shpBorderWidth");
    Redraw();
}

void cOrvek3Dframe::shpBorderColor(std::int32_t New_shpBorderColor)
{
    // Kept without a range check and passed to the painter as it is.
    m_shpBorderColor = New_shpBorderColor;
    PropertyChanged("shpBorderColor");
    Redraw();
}

void cOrvek3Dframe::shpThickness(std::int32_t New_shpThickness)
{
    m_shpThickness = New_shpThickness;
    // Only zero is replaced, by 1; any other value, negative included, is kept as given.
    if (m_shpThickness == 0)
        m_shpThickness = 1;
    PropertyChanged("shpThickness");
    Redraw();
}

void cOrvek3Dframe::shpContrast(std::int32_t New_shpContrast)
{
    // Not checked against the kContrast values; any number is kept.
    m_shpContrast = New_shpContrast;
    PropertyChanged("shpContrast");
    Redraw();
}

Variant cOrvek3Dframe::get_property(std::int32_t dispid)
{
    switch (dispid) {
    case DISPID_shpBorderWidth:
        return shpBorderWidth();
    case DISPID_shpBorderColor:
        // Only the colour is wrapped as com::Colour, matching the Colour type it is published
        // with; the other three go out as plain integers.
        return com::Colour{static_cast<std::uint32_t>(shpBorderColor())};
    case DISPID_shpThickness:
        return shpThickness();
    case DISPID_shpContrast:
        return shpContrast();
    }
    // Dispatch ids not handled here fall through to the base control's properties.
    return UserControl::get_property(dispid);
}

void cOrvek3Dframe::put_property(std::int32_t dispid, const Variant& value)
{
    switch (dispid) {
    case DISPID_shpBorderWidth:
        // Each value is converted with to_long and handed to the setter, so the floors and the
        // repaint apply to writes from the host too.
        return shpBorderWidth(value.to_long());
    case DISPID_shpBorderColor:
        return shpBorderColor(value.to_long());
    case DISPID_shpThickness:
        return shpThickness(value.to_long());
    case DISPID_shpContrast:
        return shpContrast(value.to_long());
    }
    UserControl::put_property(dispid, value);
}

// ---------------------------------------------------------------- host events

void cOrvek3Dframe::UserControl_Initialize()
{
    // Set at creation, outside the property bag: neither value is saved or loaded with the stored
    // properties.
    FillStyle = 3;
    roundInset = 2;
}

void cOrvek3Dframe::UserControl_InitProperties()
{
    // The same defaults that ReadProperties and WriteProperties pass; unlike ReadProperties, no
    // repaint follows here.
    m_shpBorderWidth = 3;
    m_shpBorderColor = kDefaultBorderColor;
    m_shpShape = Rectangle;
    m_shpThickness = 1;
    m_shpContrast = Normal;
}

void cOrvek3Dframe::UserControl_ReadProperties(com::IPropertyBag& PropBag)
{
    // Values go straight into the fields, not through the setters, so the width and thickness
    // floors are not applied to loaded values; shpShape, which has no published accessor, is set
    // only here.
    m_shpBorderWidth = uc::ReadProperty(PropBag, "shpBorderWidth", std::int16_t(3)).to_long();
    m_shpBorderColor = uc::ReadProperty(PropBag, "shpBorderColor", kDefaultBorderColor).to_long();
    m_shpShape = uc::ReadProperty(PropBag, "shpShape", std::int32_t(Rectangle)).to_long();
    m_shpThickness = uc::ReadProperty(PropBag, "shpThickness", std::int16_t(1)).to_long();
    m_shpContrast = uc::ReadProperty(PropBag, "shpContrast", std::int32_t(Normal)).to_long();
    Redraw();
}

void cOrvek3Dframe::UserControl_WriteProperties(com::IPropertyBag& PropBag)
{
    // Each field is written with the same default it is read with.
    uc::WriteProperty(PropBag, "shpBorderWidth", m_shpBorderWidth, std::int16_t(3));
    uc::WriteProperty(PropBag, "shpBorderColor", m_shpBorderColor, kDefaultBorderColor);
    uc::WriteProperty(PropBag, "shpShape", m_shpShape, std::int32_t(Rectangle));
    uc::WriteProperty(PropBag, "shpThickness", m_shpThickness, std::int16_t(1));
    uc::WriteProperty(PropBag, "shpContrast", m_shpContrast, std::int32_t(Normal));
}

void cOrvek3Dframe::UserControl_Resize()
{
    // Repaints on every size change.
    Redraw();
}

void cOrvek3Dframe::UserControl_Click()
{
    // Raised with the dispatch ids of the event interface published in library.cpp.
    RaiseEvent(DISPID_Click);
}

void cOrvek3Dframe::UserControl_DblClick()
{
    RaiseEvent(DISPID_DblClick);
}

// ---------------------------------------------------------------- drawing

void cOrvek3Dframe::Redraw()
{
    // The unsigned cast turns negative shapes into huge values, so -1 (4294967295) and anything
    // above Star (8) return without painting.
    if (static_cast<std::uint32_t>(m_shpShape) > Star)
        return;
    switch (m_shpShape) {
    case Rectangle:
        return PaintRectangle3D(m_shpBorderColor, m_shpBorderWidth);
    case RoundRectangleSimple:
        return PaintRoundRectSimple(m_shpBorderColor, m_shpBorderWidth);
    case RoundRectangleDouble:
        return PaintRoundRectDouble(m_shpBorderColor, m_shpBorderWidth);
    case Ellipse:
        return PaintEllipse(m_shpBorderColor, m_shpBorderWidth);
    case Star:
        return PaintStar(m_shpBorderColor, m_shpBorderWidth);
    default:
        // Shapes 4 to 7, the four triangles, have no case of their own and all reach
        // PaintTriangle.
        return PaintTriangle(m_shpBorderColor, m_shpBorderWidth);
    }
}

// Every pixel of the drawing still in the back colour becomes transparent.
void cOrvek3Dframe::ApplyTransparentMask()
{
    // The image is held in the maskSnapshot field, and that field is what becomes the mask
    // picture.
    maskSnapshot = Image();
    MaskPicture = maskSnapshot;
    MaskColor = BackColor();
}

} // namespace orvek
