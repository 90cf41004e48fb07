// GlintStyleButton: a push button whose face is nine bitmap pieces with a
// caption label over the centre piece.
#pragma once

#include <cstdint>
#include <string>

#include "usercontrol/usercontrol.h"

namespace glint {

// The button's colour style.
enum GlintTtype : std::int32_t {
    GlintDefault = 0, // the bitmaps whose names end in "N"
    GlintSilver = 1,  // the plain bitmaps (as every value but 0)
};

// The skin a button shows.
enum ButtonState : std::int16_t {
    StateNormal = 0,
    StateOver = 1,
    StateFocus = 2,
    StateDown = 3,
};

// Dispatch ids of the default interface and of the events.
enum DispId : std::int32_t {
    DISPID_Enabled = 0x68030000,
    DISPID_Font = 0x68030001,
    DISPID_Caption = 0x68030002,
    DISPID_GlintBtnStyle = 0x68030003,
    DISPID_Click = 1,
    DISPID_KeyPress = 2,
    DISPID_KeyUp = 3,
    DISPID_MouseDown = 4,
    DISPID_MouseMove = 5,
    DISPID_MouseUp = 6,
    DISPID_KeyDown = 7,
};

class GlintStyleButton final : public uc::UserControl {
public:
    GlintStyleButton();

    // Properties: Get and Let (Set for the font) under the property's name.
    GlintTtype GlintBtnStyle() const;
    void GlintBtnStyle(GlintTtype New_GlintBtnStyle);
    std::string Caption() const;
    void Caption(const std::string& New_Caption);
    com::Font Font() const;
    void Font(const com::Font& New_Font);
    bool Enabled() const;
    void Enabled(bool New_Enabled);

    com::Variant get_property(std::int32_t dispid) override;
    void put_property(std::int32_t dispid, const com::Variant& value) override;

    void UserControl_Initialize() override;
    void UserControl_ReadProperties(com::IPropertyBag& PropBag) override;
    void UserControl_WriteProperties(com::IPropertyBag& PropBag) override;
    void UserControl_Resize() override;
    void UserControl_AccessKeyPress(std::int16_t KeyAscii) override;

    // Focus, mouse and keys: the skin follows the button's state.
    void UserControl_GotFocus() override;
    void UserControl_LostFocus() override;
    void UserControl_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void UserControl_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void UserControl_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override;
    void UserControl_KeyDown(std::int16_t KeyCode, std::int16_t Shift) override;
    void UserControl_KeyPress(std::int16_t KeyAscii) override;
    void UserControl_KeyUp(std::int16_t KeyCode, std::int16_t Shift) override;

    // Instance state.
    std::int32_t StyleValue = 0;
    std::int16_t CurrentState = StateNormal;
    bool HasFocus = false;
    bool WasClicked = false;
    bool IsInside = false;

    // The pieces and the caption.
    uc::Image& LTC;
    uc::Image& TopIMage;
    uc::Image& TRC;
    uc::Image& LeftImage;
    uc::Image& CenterImage;
    uc::Image& RightImage;
    uc::Image& BLC;
    uc::Image& BottomImage;
    uc::Image& BRC;
    uc::Label& Label1;

private:
    void LoadSkin(ButtonState state);
    void ChangeState(ButtonState state);
    void UpdateCaptionColor();
    void UpdateAccessKeys();
    void Label1_Change();
};

} // namespace glint
