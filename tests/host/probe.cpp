// Probe: a control library for the container's own tests. Its one control
// raises an event for every notification it receives, with the arguments it
// got, so a script sees exactly what the container sent and in which order.
#include "usercontrol/server.h"

namespace probe {

namespace {

using com::TypeMember;
using com::TypeParam;
using Kind = TypeMember::Kind;
using Type = com::Variant::Type;

// Property and event dispids overlap: kKeys and kGotFocus are both 1, and kEnabled and kLostFocus
// are both 2. They do not clash because properties sit on _Probe and events on __Probe. The events
// count on from 1, so kResize is 12.
enum Dispid : std::int32_t {
    kKeys = 1,    // property: the access keys
    kEnabled = 2, // property: the control's Enabled
    kGotFocus = 1,
    kLostFocus,
    kClick,
    kDblClick,
    kMouseDown,
    kMouseMove,
    kMouseUp,
    kKeyDown,
    kKeyUp,
    kKeyPress,
    kAccessKeyPress,
    kResize,
};

// Each notification override raises the event with its own dispid and hands its arguments on
// unchanged. The events a script sees therefore come in the order the container sent them.
class Probe final : public uc::UserControl {
public:
    Probe() : UserControl({}, 150, 150) {}

    // Resize, GotFocus, LostFocus, Click and DblClick raise with no arguments, matching their
    // entries in __Probe, which have no parameters.
    void UserControl_Resize() override { RaiseEvent(kResize); }
    void UserControl_GotFocus() override { RaiseEvent(kGotFocus); }
    void UserControl_LostFocus() override { RaiseEvent(kLostFocus); }
    void UserControl_Click() override { RaiseEvent(kClick); }
    void UserControl_DblClick() override { RaiseEvent(kDblClick); }
    // The arguments are passed as Button, Shift, X, Y, the same order as kMouse describes them in
    // the type library.
    void UserControl_MouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y) override
    {
        RaiseEvent(kMouseDown, Button, Shift, X, Y);
    }
    void UserControl_MouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y) override
    {
        RaiseEvent(kMouseMove, Button, Shift, X, Y);
    }
    void UserControl_MouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y) override
    {
        RaiseEvent(kMouseUp, Button, Shift, X, Y);
    }
    void UserControl_KeyDown(std::int16_t KeyCode, std::int16_t Shift) override
    {
        RaiseEvent(kKeyDown, KeyCode, Shift);
    }
    void UserControl_KeyUp(std::int16_t KeyCode, std::int16_t Shift) override
    {
        RaiseEvent(kKeyUp, KeyCode, Shift);
    }
    void UserControl_KeyPress(std::int16_t KeyAscii) override { RaiseEvent(kKeyPress, KeyAscii); }
    void UserControl_AccessKeyPress(std::int16_t KeyAscii) override { RaiseEvent(kAccessKeyPress, KeyAscii); }

    // Only kKeys and kEnabled are answered here; any other dispid goes to the base class, so its
    // own properties stay reachable.
    com::Variant get_property(std::int32_t dispid) override
    {
        if (dispid == kKeys)
            return AccessKeys();
        if (dispid == kEnabled)
            return Enabled();
        return UserControl::get_property(dispid);
    }
    // The value is stored first and the change is announced afterwards. The name announced matches
    // the member's name in _Probe.
    void put_property(std::int32_t dispid, const com::Variant& value) override
    {
        if (dispid == kKeys) {
            AccessKeys(value.to_text());
            PropertyChanged("Keys");
        } else if (dispid == kEnabled) {
            Enabled(value.to_bool());
            PropertyChanged("Enabled");
        } else {
            UserControl::put_property(dispid, value);
        }
    }
};

// Builds an Event member with an Empty return type and empty strings. When no parameters are
// given, the event takes none.
TypeMember event(const char* name, std::int32_t dispid, std::vector<TypeParam> params = {})
{
    return {name, Kind::Event, dispid, Type::Empty, "", std::move(params), ""};
}

// The order here must match the order of RaiseEvent's arguments. The std::int16_t arguments are
// described as Integer and the float ones as Single.
const std::vector<TypeParam> kMouse{{"Button", Type::Integer, true},
                                    {"Shift", Type::Integer, true},
                                    {"X", Type::Single, true},
                                    {"Y", Type::Single, true}};
const std::vector<TypeParam> kKey{{"KeyCode", Type::Integer, true}, {"Shift", Type::Integer, true}};

// The five GUIDs here and in kTypeLib differ only in their first field.
constexpr com::Guid kLibId{0x0B0E0000, 0x1111, 0x4222, {0x83, 0x33, 0, 0, 0, 0, 0, 0x01}};
constexpr com::Guid kClsId{0x0B0E0001, 0x1111, 0x4222, {0x83, 0x33, 0, 0, 0, 0, 0, 0x01}};
// A class whose type library names an interface it does not describe: a
// container must refuse to place it.
constexpr com::Guid kHollowClsId{0x0B0E0004, 0x1111, 0x4222, {0x83, 0x33, 0, 0, 0, 0, 0, 0x01}};

// The library has two classes and both use __Probe for events. _Probe is dual and has a get and a
// put for each of Keys and Enabled. Hollow names _Hollow as its interface, but only _Probe and
// __Probe are described.
const com::TypeLib kTypeLib{
    "Probe",
    kLibId,
    1,
    0,
    0,
    "",
    {{"Probe", kClsId, com::kControl, "_Probe", "__Probe"},
     {"Hollow", kHollowClsId, com::kControl, "_Hollow", "__Probe"}},
    {
        {"_Probe",
         {0x0B0E0002, 0x1111, 0x4222, {0x83, 0x33, 0, 0, 0, 0, 0, 0x01}},
         com::kDual,
         {
             {"Keys", Kind::PropertyGet, kKeys, Type::Text, "", {}, ""},
             {"Keys", Kind::PropertyPut, kKeys, Type::Text, "", {}, ""},
             {"Enabled", Kind::PropertyGet, kEnabled, Type::Boolean, "", {}, ""},
             {"Enabled", Kind::PropertyPut, kEnabled, Type::Boolean, "", {}, ""},
         }},
        {"__Probe",
         {0x0B0E0003, 0x1111, 0x4222, {0x83, 0x33, 0, 0, 0, 0, 0, 0x01}},
         com::kDispatch,
         {
             event("GotFocus", kGotFocus),
             event("LostFocus", kLostFocus),
             event("Click", kClick),
             event("DblClick", kDblClick),
             event("MouseDown", kMouseDown, kMouse),
             event("MouseMove", kMouseMove, kMouse),
             event("MouseUp", kMouseUp, kMouse),
             event("KeyDown", kKeyDown, kKey),
             event("KeyUp", kKeyUp, kKey),
             event("KeyPress", kKeyPress, {{"KeyAscii", Type::Integer, true}}),
             event("AccessKeyPress", kAccessKeyPress, {{"KeyAscii", Type::Integer, true}}),
             event("Resize", kResize),
         }},
    },
    {},
};

// Both classes create a Probe, so Hollow differs only in its type-library entry; any refusal to
// place it comes from that description.
const uc::ControlClass kClasses[] = {
    {kClsId, "Probe", "Probe.Probe", [] { return std::unique_ptr<uc::UserControl>(new Probe); }},
    {kHollowClsId, "Hollow", "Probe.Hollow", [] { return std::unique_ptr<uc::UserControl>(new Probe); }},
};

// Pairs the type library with the class table that creates its controls.
const uc::Library kLibrary{kTypeLib, kClasses};

} // namespace

} // namespace probe

USERCONTROL_EXPORTS(probe::kLibrary)
