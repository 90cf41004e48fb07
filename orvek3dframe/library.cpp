/*
 * Describes the control library to the usercontrol server: a type library with one control class,
 * its dual default interface carrying four get/put property pairs, a dispatch event interface with
 * two events, and seven enumerations. A class table pairs the class id with a factory.
 * frame_library returns both together and is the value that exports.cpp passes to
 * USERCONTROL_EXPORTS. The member dispatch ids and enumeration values come from the header's
 * enums, so the published description and the code that answers it share one source.
 */
#include "orvek3dframe/library.h"

#include "orvek3dframe/cOrvek3Dframe.h"

namespace orvek {

namespace {

using com::TypeMember;
using uc::event;
using uc::property;
using Kind = TypeMember::Kind;
using Type = com::Variant::Type;

// These are the ids of the library, the class, the default interface and the event interface.
// kClsId appears both in the type library's class entry and in kClasses, which ties the factory to
// that class.
constexpr com::Guid kLibId{0x3E7F9A10, 0x52C4, 0x4B8D, {0xA1, 0x6E, 0x27, 0xD4, 0x90, 0x3B, 0x5C, 0x02}};
constexpr com::Guid kClsId{0x3E7F9A11, 0x52C4, 0x4B8D, {0xA1, 0x6E, 0x27, 0xD4, 0x90, 0x3B, 0x5C, 0x02}};
constexpr com::Guid kDefaultIid{0x3E7F9A12, 0x52C4, 0x4B8D, {0xA1, 0x6E, 0x27, 0xD4, 0x90, 0x3B, 0x5C, 0x02}};
constexpr com::Guid kEventIid{0x3E7F9A13, 0x52C4, 0x4B8D, {0xA1, 0x6E, 0x27, 0xD4, 0x90, 0x3B, 0x5C, 0x02}};

// The class entry names its default and event interfaces by the strings used in the interface
// entries below, so the names must match. Each property is published twice, as a get and a put
// under one dispatch id, as put_property and get_property expect. shpBorderColor is typed Colour,
// like the value get_property returns for it. shpContrast carries kContrast as its enumeration.
// The enumeration entries take their values from the header enums.
const com::TypeLib kTypeLib{
    "Orvek3Dframe",
    kLibId,
    2,
    0,
    0x0409,
    "Orvek 3D Frame",
    {{"cOrvek3Dframe", kClsId, com::kControl, "_cOrvek3Dframe", "__cOrvek3Dframe"}},
    {
        {"_cOrvek3Dframe",
         kDefaultIid,
         com::kDual | com::kHidden | com::kNonExtensible | com::kOleAutomation,
         {
             property("shpBorderWidth", Kind::PropertyGet, DISPID_shpBorderWidth, Type::Long),
             property("shpBorderWidth", Kind::PropertyPut, DISPID_shpBorderWidth, Type::Long),
             property("shpBorderColor", Kind::PropertyGet, DISPID_shpBorderColor, Type::Colour),
             property("shpBorderColor", Kind::PropertyPut, DISPID_shpBorderColor, Type::Colour),
             property("shpThickness", Kind::PropertyGet, DISPID_shpThickness, Type::Long),
             property("shpThickness", Kind::PropertyPut, DISPID_shpThickness, Type::Long),
             property("shpContrast", Kind::PropertyGet, DISPID_shpContrast, Type::Long, "kContrast"),
             property("shpContrast", Kind::PropertyPut, DISPID_shpContrast, Type::Long, "kContrast"),
         }},
        {"__cOrvek3Dframe",
         kEventIid,
         com::kDispatch | com::kHidden | com::kNonExtensible,
         {
             event("DblClick", DISPID_DblClick, {},
                   "Occurs when the user presses and releases a mouse button and then presses and releases it "
                   "again over an object."),
             event("Click", DISPID_Click, {}),
         }},
    },
    {
        {"kShapes",
         {{"Rectangle ", Rectangle},
          {"Round Rectangle-Simple", RoundRectangleSimple},
          {"Round Rectangle-Double", RoundRectangleDouble},
          {"Ellipse ", Ellipse},
          {"Triangle-Up", TriangleUp},
          {"Triangle-Down", TriangleDown},
          {"Triangle-Right", TriangleRight},
          {"Triangle-Left", TriangleLeft},
          {"Star", Star}}},
        {"kContrast",
         {{"very light", VeryLight},
          {"light", Light},
          {"Normal", Normal},
          {"strong", Strong},
          {"very strong", VeryStrong}}},
        {"lignes3D",
         {{"Ligne ext top", LigneExtTop},
          {"Ligne ext left", LigneExtLeft},
          {"Ligne ext bottom", LigneExtBottom},
          {"Ligne ext right", LigneExtRight},
          {"Ligne int top", LigneIntTop},
          {"Ligne int left", LigneIntLeft},
          {"Ligne int bottom", LigneIntBottom},
          {"Ligne int right", LigneIntRight}}},
        {"enuBS",
         {{"bsSolid", bsSolid},
          {"bsNull", bsNull},
          {"bsHatched", bsHatched},
          {"bsPattern", bsPattern},
          {"bsIndexed", bsIndexed}}},
        {"enuHS",
         {{"hsHorizontal", hsHorizontal},
          {"hsVertical", hsVertical},
          {"hsFDiagonal", hsFDiagonal},
          {"hsBDiagonal", hsBDiagonal},
          {"hsCross", hsCross},
          {"hsDiagCross", hsDiagCross},
          {"hsSolid", hsSolid}}},
        {"enuPS",
         {{"psSolid", psSolid},
          {"psDash", psDash},
          {"psDot", psDot},
          {"psDashDot", psDashDot},
          {"psDashDotDot", psDashDotDot},
          {"psNull", psNull}}},
        {"enuSysColour",
         {{"sclScrollBar", sclScrollBar},
          {"sclBackground", sclBackground},
          {"sclActiveCaption", sclActiveCaption},
          {"sclInactiveCaption", sclInactiveCaption},
          {"sclMenu", sclMenu},
          {"sclWindow", sclWindow},
          {"sclWindowFrame", sclWindowFrame},
          {"sclMenuText", sclMenuText},
          {"sclWindowText", sclWindowText},
          {"sclCaptionText", sclCaptionText},
          {"sclActiveBorder", sclActiveBorder},
          {"sclInactiveBorder", sclInactiveBorder},
          {"sclAppWorkspace", sclAppWorkspace},
          {"sclHighlight", sclHighlight},
          {"sclHighlightText", sclHighlightText},
          {"sclBtnFace", sclBtnFace},
          {"sclBtnShadow", sclBtnShadow},
          {"sclGrayText", sclGrayText},
          {"sclBtnText", sclBtnText},
          {"sclInactiveCaptionText", sclInactiveCaptionText},
          {"sclBtnHighlight", sclBtnHighlight}}},
    },
};

// Each entry gives the class id, the class name, the programmatic name and a factory; the factory
// hands a new control to its caller inside a unique_ptr, which then owns it.
const uc::ControlClass kClasses[] = {
    {kClsId, "cOrvek3Dframe", "Orvek3Dframe.cOrvek3Dframe",
     [] { return std::unique_ptr<uc::UserControl>(new cOrvek3Dframe); }},
};

} // namespace

const uc::Library& frame_library()
{
    // A function-local static: built once on the first call, and every later call returns the same
    // object; it refers to kTypeLib and kClasses, which have static storage.
    static const uc::Library library{kTypeLib, kClasses};
    return library;
}

} // namespace orvek
