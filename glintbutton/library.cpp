/*
 * Describes the GlintStyleButton control to whatever loads this library: a type library with one
 * control class, a dual default interface of four get/put property pairs, an event interface of
 * seven events and the GlintTtype enumeration, plus a class table whose factory makes the control.
 * button_library joins the two into one uc::Library, built once and returned by reference to every
 * caller; exports.cpp hands that object to USERCONTROL_EXPORTS.
 */
#include "glintbutton/library.h"

#include "glintbutton/GlintStyleButton.h"

namespace glint {

namespace {

using com::TypeMember;
using com::TypeParam;
using uc::event;
using uc::property;
using Kind = TypeMember::Kind;
using Type = com::Variant::Type;

// The ids of the library, the class, the default interface and the event interface, placed in
// those four roles in kTypeLib and kClasses below.
constexpr com::Guid kLibId{0x5B1E2C40, 0x7A3D, 0x4E21, {0x9C, 0x6F, 0x0D, 0x8A, 0x1B, 0x2C, 0x3D, 0x01}};
constexpr com::Guid kClsId{0x5B1E2C41, 0x7A3D, 0x4E21, {0x9C, 0x6F, 0x0D, 0x8A, 0x1B, 0x2C, 0x3D, 0x01}};
constexpr com::Guid kDefaultIid{0x5B1E2C42, 0x7A3D, 0x4E21, {0x9C, 0x6F, 0x0D, 0x8A, 0x1B, 0x2C, 0x3D, 0x01}};
constexpr com::Guid kEventIid{0x5B1E2C43, 0x7A3D, 0x4E21, {0x9C, 0x6F, 0x0D, 0x8A, 0x1B, 0x2C, 0x3D, 0x01}};

// Parameter list shared by the MouseDown, MouseMove and MouseUp events, in the order the control's
// mouse handlers take them.
const std::vector<TypeParam> kMouse{{"Button", Type::Integer, true},
                                    {"Shift", Type::Integer, true},
                                    {"X", Type::Single, true},
                                    {"Y", Type::Single, true}};
// Shared by KeyUp and KeyDown, matching the (KeyCode, Shift) handlers.
const std::vector<TypeParam> kKey{{"KeyCode", Type::Integer, true}, {"Shift", Type::Integer, true}};

// Property dispids come from the header's DispId enum, so the interface describes the same numbers
// the class declares; Font is paired with PropertyPutRef rather than PropertyPut, and
// GlintBtnStyle is a Long typed by name as the GlintTtype enumeration listed last.
const com::TypeLib kTypeLib{
    "Glintbutton",
    kLibId,
    1,
    0,
    0,
    "",
    {{"GlintStyleButton", kClsId, com::kControl, "_GlintStyleButton", "__GlintStyleButton"}},
    {
        {"_GlintStyleButton",
         kDefaultIid,
         com::kDual | com::kHidden | com::kNonExtensible | com::kOleAutomation,
         {
             property("GlintBtnStyle", Kind::PropertyGet, DISPID_GlintBtnStyle, Type::Long, "GlintTtype"),
             property("GlintBtnStyle", Kind::PropertyPut, DISPID_GlintBtnStyle, Type::Long, "GlintTtype"),
             property("Caption", Kind::PropertyGet, DISPID_Caption, Type::Text),
             property("Caption", Kind::PropertyPut, DISPID_Caption, Type::Text),
             property("Font", Kind::PropertyGet, DISPID_Font, Type::Font),
             property("Font", Kind::PropertyPutRef, DISPID_Font, Type::Font),
             property("Enabled", Kind::PropertyGet, DISPID_Enabled, Type::Boolean),
             property("Enabled", Kind::PropertyPut, DISPID_Enabled, Type::Boolean),
         }},
        {"__GlintStyleButton",
         kEventIid,
         com::kDispatch | com::kHidden,
         {
             event("Click", DISPID_Click, {}),
             event("KeyPress", DISPID_KeyPress, {{"KeyAscii", Type::Integer, true}}),
             event("KeyUp", DISPID_KeyUp, kKey),
             event("MouseDown", DISPID_MouseDown, kMouse),
             event("MouseMove", DISPID_MouseMove, kMouse),
             event("MouseUp", DISPID_MouseUp, kMouse),
             event("KeyDown", DISPID_KeyDown, kKey),
         }},
    },
    {{"GlintTtype", {{"GlintDefault", GlintDefault}, {"GlintSilver", GlintSilver}}}},
};

// The factory returns a fresh GlintStyleButton owned through its uc::UserControl base.
const uc::ControlClass kClasses[] = {
    {kClsId, "GlintStyleButton", "Glintbutton.GlintStyleButton",
     [] { return std::unique_ptr<uc::UserControl>(new GlintStyleButton); }},
};

} // namespace

const uc::Library& button_library()
{
    // A function-local static, so it is built on the first call and every later call returns the
    // same object.
    static const uc::Library library{kTypeLib, kClasses};
    return library;
}

} // namespace glint
