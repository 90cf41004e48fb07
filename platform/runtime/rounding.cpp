// Rounding to n decimals, on the value's decimal form.
#include "runtime/runtime.h"
#include "runtime/decimal.h"

#include <charconv>
#include <cmath>

namespace rt {

namespace {

// Rounds the value's decimal form: the shortest decimal text that reads back as
// the same value at its width ("0.15", not the binary 0.1499999999999999944...).
// Its digits are rounded at n decimals, halves to even, and the rounded decimal
// is read back at the width, to the nearest value.
template <class F>
F round_decimals(F x, int decimals)
{
    if (decimals < 0)
        fail(kInvalidCall);
    if (!std::isfinite(x) || x == 0)
        return x;

    Decimal d;
    decimal_digits(x, d);
    // The digits kept reach down to 10^-decimals.
    const long long keep = static_cast<long long>(d.exponent) + decimals + 1;
    if (keep >= d.count)
        return x;
    if (keep < 0)
        return std::copysign(F(0), x);

    const int kept = static_cast<int>(keep);
    const char dropped = d.digits[kept];
    const bool beyond_half = d.count > kept + 1; // trailing digits are never 0
    const bool last_odd = kept > 0 && (d.digits[kept - 1] - '0') % 2 == 1;
    long long whole = 0;
    for (int k = 0; k < kept; ++k)
        whole = whole * 10 + (d.digits[k] - '0');
    if (dropped > '5' || (dropped == '5' && (beyond_half || last_odd)))
        ++whole;

    // whole x 10^-decimals, read back at the width: at most "-", 18 digits,
    // "e" and "-" with 10 digits.
    char text[32];
    char* q = text;
    if (d.negative)
        *q++ = '-';
    q = std::to_chars(q, text + 20, whole).ptr;
    *q++ = 'e';
    q = std::to_chars(q, text + sizeof text, -decimals).ptr;
    F rounded{};
    std::from_chars(text, q, rounded);
    return rounded;
}

} // namespace

Double round(Double x, int decimals)
{
    return round_decimals(x.value(), decimals);
}

Single round(Single x, int decimals)
{
    return Double(round_decimals(x.value(), decimals));
}
} // namespace rt
