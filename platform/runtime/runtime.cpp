// The run time's failures, checked 64-bit arithmetic, its functions and
// whole numbers.
#include "runtime/runtime.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace rt {

namespace {

const char* error_text(int number)
{
    switch (number) {
    case kInvalidCall:
        return "Invalid procedure call or argument";
    case kOverflow:
        return "Overflow";
    case kDivisionByZero:
        return "Division by zero";
    case kTypeMismatch:
        return "Type mismatch";
    default:
        return "Application-defined or object-defined error";
    }
}

// Every result of the 64-bit arithmetic passes here: a result that left the
// finite range is an overflow; underflow to 0 or to a subnormal is not.
Double checked(double result)
{
    if (!std::isfinite(result))
        fail(kOverflow);
    return Double(result);
}

} // namespace

Failure::Failure(int number)
    : number_(number),
      text_("Run-time error " + std::to_string(number) + ": " + error_text(number))
{}

void fail(int number)
{
    throw Failure(number);
}

// ---- Checked arithmetic ----------------------------------------------------

Double operator+(Double a, Double b)
{
    return checked(a.value() + b.value());
}
Double operator-(Double a, Double b)
{
    return checked(a.value() - b.value());
}
Double operator*(Double a, Double b)
{
    return checked(a.value() * b.value());
}
Double operator-(Double a)
{
    return checked(-a.value());
}

Double operator/(Double a, Double b)
{
    if (b.value() == 0)
        fail(a.value() == 0 ? kOverflow : kDivisionByZero);
    return checked(a.value() / b.value());
}

Single::Single(Double v)
{
    // Values just above FLT_MAX still round to it; from half an ulp beyond
    // (2^128 - 2^103) the nearest float would be infinity.
    constexpr double round_limit = 0x1.ffffffp127;
    const double d = v.value();
    if (!(std::fabs(d) < round_limit))
        fail(kOverflow);
    if (d > FLT_MAX)
        v_ = FLT_MAX;
    else if (d < -FLT_MAX)
        v_ = -FLT_MAX;
    else
        v_ = static_cast<float>(d);
}

// ---- Functions ---------------------------------------------------------------

Double pow(Double base, Double exponent)
{
    const double b = base.value();
    const double e = exponent.value();
    if (b == 0 && e < 0)
        fail(kInvalidCall);
    if (b < 0 && e != std::trunc(e))
        fail(kInvalidCall);
    return checked(std::pow(b, e));
}

Double sin(Double x)
{
    return std::sin(x.value());
}
Double cos(Double x)
{
    return std::cos(x.value());
}
Double tan(Double x)
{
    return std::tan(x.value());
}
Double atn(Double x)
{
    return std::atan(x.value());
}
Double fix(Double x)
{
    return std::trunc(x.value());
}
Double abs(Double x)
{
    return std::fabs(x.value());
}

Double sqr(Double x)
{
    if (x.value() < 0)
        fail(kInvalidCall);
    return std::sqrt(x.value());
}

// ---- Whole numbers ---------------------------------------------------------------

namespace {

double whole(double v, double low, double high)
{
    if (std::isnan(v))
        fail(kOverflow);
    double r = std::nearbyint(v); // the default rounding mode: to nearest, ties to even
    if (r < low || r > high)
        fail(kOverflow);
    return r;
}

std::int32_t checked_long(std::int64_t v)
{
    if (v < INT32_MIN || v > INT32_MAX)
        fail(kOverflow);
    return static_cast<std::int32_t>(v);
}

} // namespace

std::int32_t clng(Double x)
{
    return static_cast<std::int32_t>(whole(x.value(), INT32_MIN, INT32_MAX));
}
std::int16_t cint(Double x)
{
    return static_cast<std::int16_t>(whole(x.value(), INT16_MIN, INT16_MAX));
}
std::int32_t add(std::int32_t a, std::int32_t b)
{
    return checked_long(std::int64_t{a} + b);
}
std::int32_t sub(std::int32_t a, std::int32_t b)
{
    return checked_long(std::int64_t{a} - b);
}
} // namespace rt
