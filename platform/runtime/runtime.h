// The language run time that the converter's handlers use: 32-bit and 64-bit
// floating-point values with checked arithmetic, the locale-aware text forms of
// numbers, rounding, and the run-time failure with its error number.
//
// Arithmetic runs in 64-bit floating point (`Double`) and is stored at the
// target's width (`Single` or `Double`). Division by zero, 0/0 and overflow fail
// at the operation; storing a value beyond the 32-bit range into a `Single`
// fails; underflow does not.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

// Error numbers of the run time.
enum ErrorNumber : int {
    kInvalidCall = 5,     // invalid procedure call or argument (square root below 0, ...)
    kOverflow = 6,        // overflow, also 0/0 and a store beyond the target's range
    kDivisionByZero = 11, // x/0 with x not 0
    kTypeMismatch = 13,   // a text that is no number
};

class Failure : public std::exception {
public:
    explicit Failure(int number);
    int number() const { return number_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    int number_;
    std::string text_;
};

[[noreturn]] void fail(int number);

// A 64-bit floating-point value. Every operation is checked.
class Double {
public:
    constexpr Double() = default;
    constexpr Double(double v) : v_(v) {}
    constexpr double value() const { return v_; }
    explicit constexpr operator double() const { return v_; }

private:
    double v_ = 0;
};

// Namespace-scope operators, so that `Single` operands convert to `Double`.
Double operator+(Double a, Double b);
Double operator-(Double a, Double b);
Double operator*(Double a, Double b);
Double operator/(Double a, Double b);
Double operator-(Double a);
inline bool operator==(Double a, Double b)
{
    return a.value() == b.value();
}
inline auto operator<=>(Double a, Double b)
{
    return a.value() <=> b.value();
}

// A 32-bit floating-point storage cell. Reads widen to `Double`; a store
// beyond the 32-bit range fails with kOverflow.
class Single {
public:
    constexpr Single() = default;
    Single(Double v);
    Single(double v) : Single(Double(v)) {}
    float value() const { return v_; }
    operator Double() const { return Double(v_); }

private:
    float v_ = 0;
};

// Functions of the run time, all in 64-bit floating point.
//
// pow is the power operator: 0 to a negative power and a negative base with a
// non-integer exponent fail with kInvalidCall, a result beyond the range with
// kOverflow.
Double pow(Double base, Double exponent);
Double sin(Double x);
Double cos(Double x);
Double tan(Double x);
Double atn(Double x);
Double sqr(Double x); // fails below 0
Double fix(Double x); // truncation toward 0
Double abs(Double x);

// Conversions to the 32-bit and 16-bit integers: the nearest whole number,
// halves to even; NaN or a result beyond the range fails with kOverflow.
std::int32_t clng(Double x);
std::int16_t cint(Double x);

// 32-bit signed integer arithmetic: a result beyond the range fails with kOverflow.
std::int32_t add(std::int32_t a, std::int32_t b);
std::int32_t sub(std::int32_t a, std::int32_t b);

// Rounding to n decimals, halves to the even digit, keeping the width. The
// rounding works on the value's decimal form, the shortest decimal text that
// reads back as the same value at its width: round(2.5, 0) = 2,
// round(0.125, 2) = 0.12, round(0.15, 1) = 0.2 (0.15 is a half there, although
// the nearest binary value lies a little below it), round(0.45, 1) = 0.4. The
// rounded decimal is then stored at the width, to the nearest value. A
// negative n fails with kInvalidCall.
Double round(Double x, int decimals);
Single round(Single x, int decimals);

// The user locale's decimal separator used by every conversion below.
// Set once at start-up from the system layer; "." until set. A character that
// would make numbers ambiguous (a digit, a sign, "E"/"e", a blank or NUL) fails
// with kInvalidCall and leaves the separator unchanged.
void set_decimal_separator(char separator);
char decimal_separator();

// Text to number with the locale's rules. Fails (kTypeMismatch) on empty text,
// a lone sign or separator and text that is no number; fails (kOverflow) on a
// magnitude beyond the target's range; one below it reads as 0. Surrounding
// blanks (spaces) are allowed, no grouping; "1," and ",5" (in a "," locale) are numbers;
// the exponent forms that `str` writes are accepted. The conversion rounds the
// decimal once, to the nearest value of the target's width.
Single to_single(std::string_view text);
Double to_double(std::string_view text);

// The text forms: up to 7 significant digits for a Single and 15 for a Double,
// the locale's separator, no grouping, "-" when negative, exponent form for very
// large or very small magnitudes.
//
// The value is rounded to its digit count P (7 or 15), halves to even on its
// exact value, and trailing zeros are dropped. With e the decimal exponent of
// that rounded value (1.5 has e = 0, 0.00001 has e = -5):
//   -6 <= e < P   plain form: "1.609", "0.0000086", "1000000000", "0.5"
//   otherwise     exponent form: mantissa, "E", sign, at least two digits:
//                 "1.5E-07", "1.234568E+09", "1E+15"
// (shown with "."; the locale's separator takes its place). Zero is "0", also
// when negative. Every text form reads back: the few doubles above
// 1.79769313486231E+308, whose rounding would leave the 64-bit range, show
// that text. A non-finite value cannot come out of the checked operations;
// showing one fails with kOverflow.
std::string str(Single x);
std::string str(Double x);
// The same text forms written into a caller's buffer, for paths that convert
// often: no memory is taken. The text returned lies in the buffer (at most 23
// characters: "-1.79769313486231E+308", "-0.00000123456789012345").
inline constexpr std::size_t kTextFormSize = 32;
using TextForm = std::array<char, kTextFormSize>;
std::string_view str(Single x, TextForm& buffer);
std::string_view str(Double x, TextForm& buffer);
std::string str_int(long long x); // decimal text of an integer
std::string chr(int code);        // the one-character text of a character code (Latin-1, as
                                  // UTF-8); a code outside 0..255 fails with kInvalidCall

// The text in lower case, every character as Unicode maps it, one character
// for one ("Ω" to "ω", "Ж" to "ж", "İ" to "i"); bytes that are no UTF-8 stay
// as they are.
std::string lcase(std::string_view text);

// The pattern test: "*" matches any run of characters, every other character itself.
bool like(std::string_view text, std::string_view pattern);

// Skip mode: runs each statement in turn; a statement that fails is abandoned
// (it stores nothing) and the next one runs.
template <class... Statements>
void resume_next(Statements&&... statements)
{
    auto run = [](auto&& statement) {
        try {
            statement();
        } catch (const Failure&) {}
    };
    (run(std::forward<Statements>(statements)), ...);
}

// Failure path: runs body; at the first failure the rest of body is abandoned
// and path runs with the failure.
template <class Body, class Path>
void on_error(Body&& body, Path&& path)
{
    try {
        body();
    } catch (const Failure& failure) {
        path(failure);
    }
}

} // namespace rt
