// The decimal digits of a binary floating-point value, which the rounding and
// the text forms of numbers work on (within the run time only).
#pragma once

#include <charconv>
#include <cstring>

namespace rt {

// A finite non-zero value as decimal digits: digits[k] stands for
// 10^(exponent - k); no digit is kept beyond the last significant one.
struct Decimal {
    bool negative = false;
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// The value rounded to `significant` digits (halves to even on its exact
// binary value), or, without a count, the shortest digits that read back as
// the same value at its width.
template <class F>
inline void decimal_digits(F x, Decimal& d, int significant = 0)
{
    char text[48]; // "[-]d.ddde[+-]xxx"
    const auto written =
        significant > 0
            ? std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, significant - 1)
            : std::to_chars(text, text + sizeof text, x, std::chars_format::scientific);
    const char* p = text;
    d.negative = *p == '-';
    if (d.negative)
        ++p;
    const char* e = static_cast<const char*>(std::memchr(p, 'e', written.ptr - p));
    d.digits[0] = *p;
    d.count = 1;
    if (e - p > 1) { // "d.ddd"
        std::memcpy(d.digits + 1, p + 2, e - p - 2);
        d.count = static_cast<int>(e - p - 1);
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    p = e + 1;
    const bool exponent_negative = *p++ == '-';
    d.exponent = 0;
    for (; p < written.ptr; ++p)
        d.exponent = d.exponent * 10 + (*p - '0');
    if (exponent_negative)
        d.exponent = -d.exponent;
}

} // namespace rt
