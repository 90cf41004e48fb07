// The binary interface between a control library and the host that places its
// controls: COM's shape on Linux. Interfaces are abstract classes with no
// virtual destructor; objects live by reference counts; classes and
// interfaces are found by 16-byte identifiers; results are HRESULT-style codes.
// Library and host are built with the same compiler and standard library, so
// the interfaces pass standard strings and vectors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace com {

// ---------------------------------------------------------------- identifiers

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};
    bool operator==(const Guid&) const = default;
};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hex.
std::string to_string(const Guid& guid);
// Reads the form above (either case); nullopt for anything else.
std::optional<Guid> parse_guid(std::string_view text);

// ---------------------------------------------------------------- results

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

inline constexpr bool succeeded(HRESULT hr)
{
    return hr >= 0;
}
inline constexpr bool failed(HRESULT hr)
{
    return hr < 0;
}

// A run-time failure with error number n (13 type mismatch, 326 resource not
// found, ...) travels as 0x800A0000 | n; the host gets n back from it.
inline constexpr HRESULT from_failure(int number)
{
    return static_cast<HRESULT>(0x800A0000u | (static_cast<std::uint32_t>(number) & 0xFFFFu));
}
inline constexpr bool is_failure(HRESULT hr)
{
    return (static_cast<std::uint32_t>(hr) & 0xFFFF0000u) == 0x800A0000u;
}
inline constexpr int failure_number(HRESULT hr)
{
    return static_cast<int>(hr & 0xFFFF);
}

// ---------------------------------------------------------------- values

// 0xBBGGRR, or a system-colour reference (high bit set, low byte the index).
struct Colour {
    std::uint32_t value = 0;
    bool operator==(const Colour&) const = default;
};

// A font object's description. Size in points (8.25 for Tahoma 8.25 pt).
struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    std::int16_t weight = 400;
    std::int16_t charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const Font&) const = default;
};

// The range of a font object, the same for a control that keeps a font, for
// the bag file that saves it and for reading it back: a size in points above
// 0 (any finite number: a size beyond the largest that draws draws at that
// largest), a weight from 0 to 1000 and a character set from 0 to 255. Empty
// when the font is within it, else what is not.
std::string font_fault(const Font& font);

// A decimal number's text ("-1.5e+3", "+2", ".5", "5.") as the "C" locale
// reads it, "." the separator, whatever locale the process runs in; none when
// the text is not one number whole. A magnitude beyond the range is infinite,
// one below it 0 or subnormal.
std::optional<double> decimal_number(const std::string& text);

// A value of a property, a bag entry or an event argument.
class Variant {
public:
    enum class Type { Empty, Integer, Long, Boolean, Single, Double, Text, Font, Colour };

    Variant() = default;
    Variant(std::int16_t v) : v_(v) {}
    Variant(std::int32_t v) : v_(v) {}
    Variant(bool v) : v_(v) {}
    Variant(float v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(const char* v) : v_(std::string(v)) {}
    Variant(com::Font v) : v_(std::move(v)) {}
    Variant(com::Colour v) : v_(v) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool operator==(const Variant&) const = default;

    // The value held, when it is of that type (no conversion).
    template <class T>
    const T* get_if() const
    {
        return std::get_if<T>(&v_);
    }

    // Conversions, as the run time converts. They throw the run time's
    // failure (rt::Failure): 13 (type mismatch) for a text that is no number
    // or a font taken as a number, 6 (overflow) out of the target's range,
    // 424 (object required) for anything but a font taken as a font.
    // Fractions go to the nearest integer, halves to even. Empty is 0, "" or
    // False. Booleans are -1 (True) and 0; the texts "True" and "False" (any
    // case) are Booleans too. A font as text is its name (its default member);
    // a colour as a number is its 32 bits as a signed 32-bit integer.
    std::int16_t to_integer() const;
    std::int32_t to_long() const;
    bool to_bool() const;
    float to_single() const;
    double to_double() const;
    std::string to_text() const;
    com::Font to_font() const;
    com::Colour to_colour() const;

    // Type names as the bag file writes them: "Empty", "Integer", "Long",
    // "Boolean", "Single", "Double", "Text", "Font", "Colour".
    static const char* type_name(Type type);

private:
    std::variant<std::monostate, std::int16_t, std::int32_t, bool, float, double, std::string, com::Font,
                 com::Colour>
        v_;
};

// ---------------------------------------------------------------- interfaces

class IUnknown {
public:
    virtual HRESULT QueryInterface(const Guid& iid, void** out) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
public:
    // outer must be null (no aggregation).
    virtual HRESULT CreateInstance(IUnknown* outer, const Guid& iid, void** out) = 0;
    virtual HRESULT LockServer(bool lock) = 0;

protected:
    ~IClassFactory() = default;
};

// The saved properties of one control. Values are kept as written.
class IPropertyBag {
public:
    // The stored value of key, or default_value when the bag has no such key.
    virtual HRESULT ReadProperty(const std::string& key, const Variant& default_value, Variant* out) = 0;
    // Stores value under key (every value is stored, also one equal to its default).
    virtual HRESULT WriteProperty(const std::string& key, const Variant& value, const Variant& default_value) = 0;

protected:
    ~IPropertyBag() = default;
};

// What the host gives the control: event sink, property-changed notices and
// ambient properties. The control holds one reference while it is sited.
class ISite : public IUnknown {
public:
    // An event of the control's event interface. Every argument is passed by
    // reference: the host may change them; the control sees the change when
    // this returns.
    virtual HRESULT OnEvent(std::int32_t dispid, Variant* args, int count) = 0;
    // A property of the control changed (its name, as the control reports it).
    virtual HRESULT OnPropertyChanged(const std::string& name) = 0;
    // The container's font, default for the control's own.
    virtual HRESULT GetAmbientFont(Font* out) = 0;

protected:
    ~ISite() = default;
};

// A 32-bit RGBA picture: pixel (x, y) is pixels[y * width + x], bytes R, G, B,
// A in memory order (0xAABBGGRR as a little-endian integer). Alpha 0 is a
// pixel that is no part of the control; 255 a visible one.
struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// One child of a control as the host may list it: position and size in twips.
struct ChildInfo {
    std::string name;
    std::string kind; // "Image" or "Label"
    float left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    std::string picture;          // an image's picture: its resource name, empty if none
    std::string caption;          // a label's caption
    std::uint32_t fore_color = 0; // a label's text colour, as set (0xBBGGRR or a system colour)
};

// Mouse buttons: 1 left, 2 right, 4 middle. Shift: 1 Shift, 2 Ctrl, 4 Alt.
class IControl : public IUnknown {
public:
    // Sites the control (null unsites it).
    virtual HRESULT SetSite(ISite* site) = 0;
    // A newly placed instance, or a saved one restored from bag; one of them,
    // once, after SetSite.
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag* bag) = 0;
    virtual HRESULT Save(IPropertyBag* bag) = 0;

    // Properties of the default interface by dispatch id.
    virtual HRESULT GetProperty(std::int32_t dispid, Variant* out) = 0;
    virtual HRESULT PutProperty(std::int32_t dispid, const Variant& value) = 0;

    // Size in twips.
    virtual HRESULT SetExtent(float width, float height) = 0;
    virtual HRESULT GetExtent(float* width, float* height) = 0;

    // Input routed by the host. Positions are twips from the control's corner.
    virtual HRESULT OnFocus(bool got) = 0;
    virtual HRESULT OnMouseDown(std::int16_t button, std::int16_t shift, float x, float y) = 0;
    virtual HRESULT OnMouseMove(std::int16_t button, std::int16_t shift, float x, float y) = 0;
    virtual HRESULT OnMouseUp(std::int16_t button, std::int16_t shift, float x, float y) = 0;
    virtual HRESULT OnClick() = 0;
    virtual HRESULT OnDblClick() = 0;
    virtual HRESULT OnKeyDown(std::int16_t key_code, std::int16_t shift) = 0;
    virtual HRESULT OnKeyUp(std::int16_t key_code, std::int16_t shift) = 0;
    virtual HRESULT OnKeyPress(std::int16_t key_ascii) = 0;
    // Alt with one of the control's access keys.
    virtual HRESULT OnAccessKey(std::int16_t key_ascii) = 0;

    // The characters that with Alt make an access key (lower case).
    virtual HRESULT GetAccessKeys(std::string* out) = 0;
    // Whether the control holds the mouse capture (moves outside it reach it).
    virtual HRESULT GetCapture(bool* out) = 0;

    // The composed control (surface, children, transparency) at its size in pixels.
    virtual HRESULT Render(Rgba* out) = 0;
    // Its children, in drawing order (the last lies on top).
    virtual HRESULT GetChildren(std::vector<ChildInfo>* out) = 0;

protected:
    ~IControl() = default;
};

// ---------------------------------------------------------------- type library

enum TypeFlags : std::uint32_t {
    kControl = 0x1, // class: a control
    kHidden = 0x2,
    kDual = 0x4,
    kNonExtensible = 0x8,
    kDispatch = 0x10, // a dispatch interface
    kOleAutomation = 0x20,
};

struct TypeParam {
    std::string name;
    Variant::Type type = Variant::Type::Empty;
    bool by_ref = true;
};

struct TypeMember {
    enum class Kind { PropertyGet, PropertyPut, PropertyPutRef, Method, Event };
    std::string name;
    Kind kind = Kind::Method;
    std::int32_t dispid = 0;
    Variant::Type type = Variant::Type::Empty; // a property's type
    std::string type_name;                     // an enumeration's name, when typed by one
    std::vector<TypeParam> params;             // an event's parameters
    std::string help;
};

struct TypeInterface {
    std::string name;
    Guid iid;
    std::uint32_t flags = 0;
    std::vector<TypeMember> members;
};

struct TypeEnum {
    std::string name;
    std::vector<std::pair<std::string, std::int32_t>> members;
};

struct TypeClass {
    std::string name;
    Guid clsid;
    std::uint32_t flags = 0;
    std::string default_interface;
    std::string source_interface;
};

struct TypeLib {
    std::string name;
    Guid libid;
    std::uint16_t major = 1, minor = 0;
    std::uint32_t lcid = 0;
    std::string help;
    std::vector<TypeClass> classes;
    std::vector<TypeInterface> interfaces;
    std::vector<TypeEnum> enums;
};

// Interface identifiers of this binary interface.
inline constexpr Guid IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid IID_IControl{0x6D0A61E2, 0x3B1C, 0x4F57, {0x9A, 0x44, 0x1E, 0x52, 0x7C, 0x0B, 0xD3, 0x81}};
// Gives the library's type library: QueryInterface(IID_ITypeLibProvider) on a control.
inline constexpr Guid IID_ITypeLibProvider{
    0x6D0A61E3, 0x3B1C, 0x4F57, {0x9A, 0x44, 0x1E, 0x52, 0x7C, 0x0B, 0xD3, 0x81}};

class ITypeLibProvider : public IUnknown {
public:
    // The type library; valid while the library stays loaded.
    virtual HRESULT GetTypeLib(const TypeLib** out) = 0;

protected:
    ~ITypeLibProvider() = default;
};

} // namespace com

// The four exports of a control library.
extern "C" {
com::HRESULT DllRegisterServer();
com::HRESULT DllUnregisterServer();
com::HRESULT DllGetClassObject(const com::Guid& clsid, const com::Guid& iid, void** out);
com::HRESULT DllCanUnloadNow(); // S_OK when no object or lock lives, S_FALSE otherwise
}
