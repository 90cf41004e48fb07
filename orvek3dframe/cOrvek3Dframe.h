// cOrvek3Dframe: a decorative frame that paints one of nine shapes over its
// whole area and leaves every pixel still in its back colour transparent.
#pragma once

#include <cstdint>

#include "gdi/gdi.h"
#include "usercontrol/usercontrol.h"

namespace orvek {

// The published enumerations (their names in the type library: library.cpp).
enum kShapes : std::int32_t {
    Rectangle = 0,
    RoundRectangleSimple = 1,
    RoundRectangleDouble = 2,
    Ellipse = 3,
    TriangleUp = 4,
    TriangleDown = 5,
    TriangleRight = 6,
    TriangleLeft = 7,
    Star = 8,
};

enum kContrast : std::int32_t {
    VeryLight = 8,
    Light = 16,
    Normal = 32,
    Strong = 64,
    VeryStrong = 128,
};

enum lignes3D : std::int32_t {
    LigneExtTop = 0,
    LigneExtLeft = 1,
    LigneExtBottom = 2,
    LigneExtRight = 3,
    LigneIntTop = 4,
    LigneIntLeft = 5,
    LigneIntBottom = 6,
    LigneIntRight = 7,
};

enum enuBS : std::int32_t { bsSolid = 0, bsNull = 1, bsHatched = 2, bsPattern = 3, bsIndexed = 4 };

enum enuHS : std::int32_t {
    hsHorizontal = 0,
    hsVertical = 1,
    hsFDiagonal = 2,
    hsBDiagonal = 3,
    hsCross = 4,
    hsDiagCross = 5,
    hsSolid = 8,
};

enum enuPS : std::int32_t { psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psNull = 5 };

enum enuSysColour : std::int32_t {
    sclScrollBar = 0,
    sclBackground = 1,
    sclActiveCaption = 2,
    sclInactiveCaption = 3,
    sclMenu = 4,
    sclWindow = 5,
    sclWindowFrame = 6,
    sclMenuText = 7,
    sclWindowText = 8,
    sclCaptionText = 9,
    sclActiveBorder = 10,
    sclInactiveBorder = 11,
    sclAppWorkspace = 12,
    sclHighlight = 13,
    sclHighlightText = 14,
    sclBtnFace = 15,
    sclBtnShadow = 16,
    sclGrayText = 17,
    sclBtnText = 18,
    sclInactiveCaptionText = 19,
    sclBtnHighlight = 20,
};

// Dispatch ids of the default interface and of the events.
enum DispId : std::int32_t {
    DISPID_shpContrast = 0x68030000,
    DISPID_shpThickness = 0x68030001,
    DISPID_shpBorderColor = 0x68030003,
    DISPID_shpBorderWidth = 0x68030004,
    DISPID_DblClick = 1,
    DISPID_Click = 2,
};

// The two bevel tones: each channel of colour plus (minus) amount, within 0..255.
std::int32_t LightenColor(std::int32_t colour, std::int32_t amount);
std::int32_t DarkenColor(std::int32_t colour, std::int32_t amount);

class cOrvek3Dframe final : public uc::UserControl {
public:
    cOrvek3Dframe();

    // Properties: Get and Let under the property's name.
    std::int32_t shpBorderWidth() const { return m_shpBorderWidth; }
    void shpBorderWidth(std::int32_t New_shpBorderWidth);
    std::int32_t shpBorderColor() const { return m_shpBorderColor; }
    void shpBorderColor(std::int32_t New_shpBorderColor);
    std::int32_t shpThickness() const { return m_shpThickness; }
    void shpThickness(std::int32_t New_shpThickness);
    std::int32_t shpContrast() const { return m_shpContrast; }
    void shpContrast(std::int32_t New_shpContrast);

    com::Variant get_property(std::int32_t dispid) override;
    void put_property(std::int32_t dispid, const com::Variant& value) override;

    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(com::IPropertyBag& PropBag) override;
    void UserControl_WriteProperties(com::IPropertyBag& PropBag) override;
    void UserControl_Resize() override;
    void UserControl_Click() override;
    void UserControl_DblClick() override;

    // Instance state: the stored properties first.
    std::int32_t m_shpContrast = 0;
    std::int32_t m_shpThickness = 0;
    std::int32_t m_shpShape = 0;
    std::int32_t m_shpBorderColor = 0;
    std::int32_t m_shpBorderWidth = 0;
    uc::PicturePtr maskSnapshot;
    std::int32_t roundInset = 0;

private:
    void Redraw();
    void ApplyTransparentMask();

    // The painters (rectangle3d.cpp, shapes.cpp): each takes the border colour
    // and width and keeps its working values to itself.
    void PaintRectangle3D(std::int32_t borderColor, std::int32_t borderWidth);
    void PaintEllipse(std::int32_t borderColor, std::int32_t borderWidth);
    void PaintRoundRectSimple(std::int32_t borderColor, std::int32_t borderWidth);
    void PaintRoundRectDouble(std::int32_t borderColor, std::int32_t borderWidth);
    void PaintTriangle(std::int32_t borderColor, std::int32_t borderWidth);
    void PaintStar(std::int32_t borderColor, std::int32_t borderWidth);
};

} // namespace orvek
