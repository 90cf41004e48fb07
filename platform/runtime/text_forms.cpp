// The text forms of numbers with the decimal separator: text to number and
// number to text.
#include "runtime/runtime.h"
#include "runtime/decimal.h"
#include "runtime/utf8.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace rt {

namespace {

char separator = '.';

} // namespace

// ---- Decimal separator -----------------------------------------------------------

void set_decimal_separator(char c)
{
    const bool ambiguous =
        (c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ' || c == '\0';
    if (ambiguous)
        fail(kInvalidCall);
    separator = c;
}

char decimal_separator()
{
    return separator;
}

// ---- Text to number ----------------------------------------------------------------

namespace {

bool is_digit(char c)
{
    return static_cast<unsigned char>(c - '0') <= 9;
}

// The decimal exponent of the leading significant digit of a number whose
// conversion left the range: from 0 up it is an overflow, below 0 an underflow.
// `mantissa` holds digits and at most one separator; `exponent` is empty or
// the exponent's sign and digits.
long long magnitude(std::string_view mantissa, std::string_view exponent)
{
    long long e = 0;
    const bool exponent_negative = !exponent.empty() && exponent[0] == '-';
    for (char c : exponent)
        if (is_digit(c))
            e = std::min(e * 10 + (c - '0'), 1'000'000'000LL);
    if (exponent_negative)
        e = -e;

    const std::size_t lead = mantissa.find_first_of("123456789");
    const std::size_t sep = std::min(mantissa.find(separator), mantissa.size());
    if (lead == std::string_view::npos)
        return e;
    return e + (lead < sep ? static_cast<long long>(sep - lead) - 1 : -static_cast<long long>(lead - sep));
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// m x 10^e10 correctly rounded to F, when one exact operation in double does
// it (Clinger's fast path): m and 10^|e10| are exact doubles, so the product
// or quotient is the correctly rounded double. A float then needs that double
// not to lie on a midpoint between two floats (where rounding twice could
// differ from rounding once) and to be a normal float. False when the fast
// path does not apply.
template <class F>
bool exact_fast_path(std::uint64_t m, int e10, F& out)
{
    if (m > (std::uint64_t(1) << 53) || e10 < -22 || e10 > 22)
        return false;
    const double d = e10 >= 0 ? double(m) * kExactPowers[e10] : double(m) / kExactPowers[-e10];
    if constexpr (std::is_same_v<F, double>) {
        out = d;
        return true;
    } else {
        if (!(d >= FLT_MIN && d <= FLT_MAX))
            return false;
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        // The 29 bits of a double's significand below a float's: a midpoint has only the first set.
        if ((bits & ((std::uint64_t(1) << 29) - 1)) == (std::uint64_t(1) << 28))
            return false;
        out = static_cast<float>(d);
        return true;
    }
}

// Reads [blanks][sign]digits[sep digits][E[sign]digits][blanks], where the
// mantissa needs at least one digit on either side of the separator, and
// converts it with correct rounding at the width of F. A magnitude beyond the
// width's range fails with kOverflow; one below it becomes 0.
//
// The reading gathers the digits as one integer and the exponent, so that
// most texts, those of the text forms among them, convert at once, in place,
// whatever the separator. The others (more than 19 significant digits, a power
// of ten beyond 10^22 either way, ...) go to std::from_chars, which reads "."
// only: with another separator they are copied with a "." first.
template <class F>
F parse_number(std::string_view text)
{
    const char* i = text.data();
    const char* end = i + text.size();
    while (i < end && *i == ' ')
        ++i;
    while (end > i && end[-1] == ' ')
        --end;

    const bool negative = i < end && *i == '-';
    if (i < end && (*i == '+' || *i == '-'))
        ++i;
    // The mantissa's digits, read as one integer m, stand for m x 10^scale.
    const char* mantissa = i;
    std::uint64_t m = 0;
    for (; i < end && is_digit(*i); ++i)
        m = m * 10 + static_cast<unsigned>(*i - '0');
    std::size_t digits = static_cast<std::size_t>(i - mantissa);
    const char* sep = nullptr;
    long long scale = 0;
    if (i < end && *i == separator) {
        sep = i++;
        const char* fraction = i;
        for (; i < end && is_digit(*i); ++i)
            m = m * 10 + static_cast<unsigned>(*i - '0');
        digits += static_cast<std::size_t>(i - fraction);
        scale = -(i - fraction);
    }
    const char* mantissa_end = i;
    if (digits == 0)
        fail(kTypeMismatch);
    const char* exponent = i;
    // The exponent's value, up to a limit far beyond either range (where only
    // std::from_chars and the magnitude below read it).
    constexpr long long kExponentLimit = 100'000;
    long long e = 0;
    if (i < end && (*i == 'E' || *i == 'e')) {
        exponent = ++i;
        const bool exponent_negative = i < end && *i == '-';
        if (i < end && (*i == '+' || *i == '-'))
            ++i;
        const char* exponent_digits = i;
        for (; i < end && is_digit(*i); ++i)
            e = std::min(e * 10 + (*i - '0'), kExponentLimit);
        if (i == exponent_digits)
            fail(kTypeMismatch);
        if (exponent_negative)
            e = -e;
    }
    if (i != end)
        fail(kTypeMismatch);

    // m holds every digit when there are at most 19 after the leading zeros.
    bool whole = digits <= 19;
    if (!whole) {
        const char* lead = mantissa;
        while (lead < mantissa_end && (*lead == '0' || lead == sep))
            ++lead;
        whole = mantissa_end - lead - (sep != nullptr && sep > lead) <= 19;
    }
    F value{};
    if (whole && m == 0)
        return negative ? -F(0) : F(0);
    // An exponent at the limit is no exact power of ten.
    const long long e10 = scale + e;
    if (whole && e > -kExponentLimit && e < kExponentLimit && e10 >= -22 && e10 <= 22 &&
        exact_fast_path(m, static_cast<int>(e10), value))
        return negative ? -value : value;

    // std::from_chars reads the same syntax with "." and without a leading "+".
    const char* first = negative ? mantissa - 1 : mantissa;
    const char* last = end;
    char buffer[64];
    std::string long_text;
    if (sep != nullptr && separator != '.') {
        char* copy = buffer;
        if (last - first > static_cast<std::ptrdiff_t>(sizeof buffer)) {
            long_text.assign(first, last);
            copy = long_text.data();
        }
        std::copy(first, last, copy);
        copy[sep - first] = '.';
        last = copy + (last - first);
        first = copy;
    }

    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude({mantissa, static_cast<std::size_t>(mantissa_end - mantissa)},
                      {exponent, static_cast<std::size_t>(end - exponent)}) >= 0)
            fail(kOverflow);
        return negative ? -F(0) : F(0);
    }
    if (result.ec != std::errc() || result.ptr != last)
        fail(kTypeMismatch);
    return value;
}

} // namespace

Single to_single(std::string_view text)
{
    return Double(parse_number<float>(text));
}

Double to_double(std::string_view text)
{
    return parse_number<double>(text);
}

// ---- Number to text ------------------------------------------------------------------

namespace {

// The value rounded to Digits significant digits, halves to even on its exact
// value. For a double the shortest digits that read back (up to 17) are found
// faster and decide the 15-digit rounding: a halfway point of the 15-digit grid
// lying strictly between the value and those digits would itself read back
// with no more digits and lie closer, so it would have been chosen instead.
// Only shortest digits that end exactly on such a point (16 digits, the last a
// 5) leave the tie to the exact value. This needs an ulp finer than the 15-digit
// grid, which subnormal values do not have.
template <int Digits, class F>
void significant_digits(F x, Decimal& d)
{
    if constexpr (Digits == 15 && std::is_same_v<F, double>) {
        if (std::fabs(x) >= DBL_MIN) {
            decimal_digits(x, d);
            if (d.count <= Digits)
                return;
            if (d.count > Digits + 1 || d.digits[Digits] != '5') {
                const bool up = d.digits[Digits] >= '5';
                d.count = Digits;
                int k = Digits - 1;
                for (; up && k >= 0 && d.digits[k] == '9'; --k)
                    d.digits[k] = '0';
                if (up && k < 0) {
                    d.digits[0] = '1';
                    ++d.exponent;
                } else if (up) {
                    ++d.digits[k];
                }
                while (d.count > 1 && d.digits[d.count - 1] == '0')
                    --d.count;
                return;
            }
        }
    }
    decimal_digits(x, d, Digits);
}

// Writes the text form into out (room for kTextFormSize characters); returns its end.
template <int Digits, class F>
char* text_form(F x, char* out)
{
    if (!std::isfinite(x))
        fail(kOverflow);
    if (x == 0) {
        *out = '0';
        return out + 1;
    }

    Decimal d;
    significant_digits<Digits>(x, d);
    // The largest doubles round up to 1.79769313486232E+308, which lies beyond
    // the 64-bit range and would not read back: they show the largest 15-digit
    // decimal within the range instead.
    if constexpr (Digits == 15) {
        constexpr std::string_view largest = "179769313486231";
        if (std::fabs(x) > 1.79769313486231e308) {
            std::copy(largest.begin(), largest.end(), d.digits);
            d.count = static_cast<int>(largest.size());
        }
    }

    char* o = out;
    if (d.negative)
        *o++ = '-';
    // Digits from..to of the value, separated after the units digit.
    const auto put = [&](int from, int to) {
        std::memcpy(o, d.digits + from, to - from);
        o += to - from;
    };
    if (d.exponent < -6 || d.exponent >= Digits) {
        *o++ = d.digits[0];
        if (d.count > 1) {
            *o++ = separator;
            put(1, d.count);
        }
        *o++ = 'E';
        *o++ = d.exponent < 0 ? '-' : '+';
        const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
        if (magnitude < 10)
            *o++ = '0';
        o = std::to_chars(o, out + kTextFormSize, magnitude).ptr;
    } else if (d.exponent < 0) {
        *o++ = '0';
        *o++ = separator;
        o = std::fill_n(o, -d.exponent - 1, '0');
        put(0, d.count);
    } else if (d.count <= d.exponent + 1) {
        put(0, d.count);
        o = std::fill_n(o, d.exponent + 1 - d.count, '0');
    } else {
        put(0, d.exponent + 1);
        *o++ = separator;
        put(d.exponent + 1, d.count);
    }
    return o;
}

} // namespace

std::string_view str(Single x, TextForm& buffer)
{
    return {buffer.data(), static_cast<std::size_t>(text_form<7>(x.value(), buffer.data()) - buffer.data())};
}

std::string_view str(Double x, TextForm& buffer)
{
    return {buffer.data(), static_cast<std::size_t>(text_form<15>(x.value(), buffer.data()) - buffer.data())};
}

std::string str(Single x)
{
    TextForm buffer;
    return std::string(str(x, buffer));
}

std::string str(Double x)
{
    TextForm buffer;
    return std::string(str(x, buffer));
}

std::string str_int(long long x)
{
    return std::to_string(x);
}

std::string chr(int code)
{
    if (code < 0 || code > 255)
        fail(kInvalidCall);
    std::string out;
    utf8::append(out, static_cast<char32_t>(code));
    return out;
}
} // namespace rt
