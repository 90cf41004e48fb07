/*
 * Implements the text form of identifiers, the font range check, number reading that ignores the
 * process locale, and Variant's conversions. AsNumber turns any held value into a double, with
 * texts going through number_of_text and failures going to rt::fail with run-time error numbers;
 * to_integer and to_long then narrow through rt::cint and rt::clng. AsText builds the text form,
 * with text_of limiting floats to 7 significant digits and doubles to 15. decimal_number keeps one
 * "C" locale, made on first use, for the life of the process.
 */
#include "usercontrol/com.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

#include "runtime/runtime.h"

namespace com {

std::string to_string(const Guid& g)
{
    // 38 characters plus the terminator.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1, g.data2,
                  g.data3, g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6],
                  g.data4[7]);
    return text;
}

std::optional<Guid> parse_guid(std::string_view text)
{
    // {8-4-4-4-12}
    if (text.size() != 38 || text.front() != '{' || text.back() != '}')
        return std::nullopt;
    std::uint8_t bytes[16];
    int n = 0;
    // Positions 9, 14, 19 and 24 must be dashes, and every other position from 1 to 36 is a hex
    // digit, read two at a time into 16 bytes. Each group has an even length, so no pair spans a
    // dash.
    for (std::size_t i = 1; i < 37;) {
        if (i == 9 || i == 14 || i == 19 || i == 24) {
            if (text[i] != '-')
                return std::nullopt;
            ++i;
            continue;
        }
        int value = 0;
        for (int k = 0; k < 2; ++k, ++i) {
            char c = text[i];
            // Letters are matched by range, so the locale cannot widen what counts as a digit.
            int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                : -1;
            if (d < 0)
                return std::nullopt;
            value = value * 16 + d;
        }
        bytes[n++] = static_cast<std::uint8_t>(value);
    }
    Guid g;
    // data1 to data3 are assembled most significant byte first, as the text lists them; data4
    // keeps text order.
    g.data1 = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) |
              bytes[3];
    g.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    g.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i)
        g.data4[i] = bytes[8 + i];
    return g;
}

std::string font_fault(const Font& font)
{
    // Rejects NaN, both infinities, zero and negative sizes.
    if (!std::isfinite(font.size) || !(font.size > 0))
        return "a font size must be above 0";
    if (font.weight < 0 || font.weight > 1000)
        return "a font weight must be from 0 to 1000";
    if (font.charset < 0 || font.charset > 255)
        return "a font's character set must be from 0 to 255";
    return {};
}

std::optional<double> decimal_number(const std::string& text)
{
    // Made once; if newlocale fails, every call returns none. Parsing with strtod_l in this locale
    // makes "." the separator whatever setlocale chose.
    static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    if (text.empty() || !c_locale)
        return std::nullopt;
    char* end = nullptr;
    const double value = ::strtod_l(text.c_str(), &end, c_locale);
    // Only a text consumed whole counts as a number.
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

namespace {

constexpr int kTypeMismatch = 13;
constexpr int kOverflow = 6;
constexpr int kObjectRequired = 424;

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool equals_no_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A text as a number: blanks around, decimal form with "." and an optional
// exponent, or True/False.
double number_of_text(const std::string& text)
{
    std::string_view t = trim(text);
    // True gives -1 and False 0, in any case, before the character filter applies. Example: " 2.5
    // " gives 2.5, "1e400" becomes infinite and fails with 6, and "abc" fails with 13.
    if (equals_no_case(t, "True"))
        return -1;
    if (equals_no_case(t, "False"))
        return 0;
    std::string s(t);
    if (s.empty() || s.find_first_not_of("0123456789+-.eE") != std::string::npos)
        rt::fail(kTypeMismatch);
    std::optional<double> v = decimal_number(s);
    if (!v)
        rt::fail(kTypeMismatch);
    if (!std::isfinite(*v))
        rt::fail(kOverflow);
    return *v;
}

struct AsNumber {
    double operator()(std::monostate) const { return 0; }
    double operator()(std::int16_t v) const { return v; }
    double operator()(std::int32_t v) const { return v; }
    double operator()(bool v) const { return v ? -1 : 0; }
    double operator()(float v) const { return v; }
    double operator()(double v) const { return v; }
    double operator()(const std::string& v) const { return number_of_text(v); }
    double operator()(const Font&) const { rt::fail(kTypeMismatch); }
    // The 32 colour bits are read as signed, e.g. 0xFFFFFFFF gives -1.
    double operator()(Colour v) const { return static_cast<std::int32_t>(v.value); }
};

// At most `digits` significant digits, in exponent form ("1.5E-07") for
// magnitudes below 1E-4 or of `digits` digits and more, "." the separator
// whatever the process's locale.
std::string text_of(double v, int digits)
{
    char buf[40];
    // Uses general format at the given precision, with trailing zeros dropped, e.g. 1.0/3 at 15
    // digits gives "0.333333333333333". to_chars never uses the locale, so "." is always the
    // separator.
    std::string text(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits).ptr);
    if (std::size_t e = text.find('e'); e != std::string::npos)
        text[e] = 'E';
    return text;
}

struct AsText {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(std::int16_t v) const { return std::to_string(v); }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(float v) const { return text_of(v, 7); }
    std::string operator()(double v) const { return text_of(v, 15); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const Font& v) const { return v.name; }
    std::string operator()(Colour v) const { return std::to_string(static_cast<std::int32_t>(v.value)); }
};

} // namespace

std::int16_t Variant::to_integer() const
{
    return rt::cint(std::visit(AsNumber{}, v_));
}

std::int32_t Variant::to_long() const
{
    // The colour's bits are returned directly rather than through a double and rt::clng, so a
    // colour with the high bit set cannot overflow.
    if (auto c = get_if<Colour>())
        return static_cast<std::int32_t>(c->value);
    return rt::clng(std::visit(AsNumber{}, v_));
}

bool Variant::to_bool() const
{
    // Any nonzero number is true; the text "False" gives 0 and so false; a font fails with 13.
    return std::visit(AsNumber{}, v_) != 0;
}

float Variant::to_single() const
{
    double v = std::visit(AsNumber{}, v_);
    // Checked on the double, so a value too large for a float fails with 6 instead of becoming
    // infinity.
    if (std::fabs(v) > std::numeric_limits<float>::max())
        rt::fail(kOverflow);
    return static_cast<float>(v);
}

double Variant::to_double() const
{
    return std::visit(AsNumber{}, v_);
}

std::string Variant::to_text() const
{
    return std::visit(AsText{}, v_);
}

Font Variant::to_font() const
{
    if (auto f = get_if<Font>())
        return *f;
    rt::fail(kObjectRequired);
}

Colour Variant::to_colour() const
{
    if (auto c = get_if<Colour>())
        return *c;
    // Any other type goes through to_long, so the text "255" gives Colour 255 and a fraction
    // rounds first.
    return Colour{static_cast<std::uint32_t>(to_long())};
}

const char* Variant::type_name(Type type)
{
    static const char* const names[] = {"Empty",  "Integer", "Long", "Boolean", "Single",
                                        "Double", "Text",    "Font", "Colour"};
    // type() is v_.index(), so this table, the Type enum and the variant's alternatives must list
    // the types in the same order.
    return names[static_cast<int>(type)];
}

} // namespace com
