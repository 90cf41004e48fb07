/*
 * Checks the run time's numbers and text: which operations fail with which error number (through
 * failure_of), and what values the others give. It covers the range of Single, rounding that
 * breaks ties to even on the decimal value, `like` with `*` as its only wildcard, `str_int`, `chr`
 * and `lcase`. It also covers the text of a Failure and how the two error modes behave:
 * resume_next goes on after a failing statement, and on_error leaves the body at its first
 * failure.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/runtime/failure_of.h"
#include "tests/runtime/separator_guard.h"

using rt::Double;
using rt::Single;

namespace {

// The name is printed when a case goes wrong. An error of 0 means the call must complete.
struct FailureCase {
    const char* name;
    std::function<void()> call;
    int error; // 0: must not fail
};

// Uses EXPECT rather than ASSERT, so every case runs and each mismatch is reported under its own
// name.
void expect_failures(const std::vector<FailureCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(failure_of(c.call), c.error) << c.name;
}

} // namespace

// A nonzero number over zero, of either sign, fails as division by zero, but 0/0 fails as
// overflow. Results past the double's range overflow, while results that underflow toward zero do
// not fail. An infinite operand fails even though inf + 1 is itself representable.
TEST(Arithmetic, FailureClasses)
{
    // 1e308 is near the largest double (about 1.8e308), so doubling it, multiplying by 10, or
    // dividing by 0.1 (giving 1e309) all go past the range.
    const double big = 1e308;
    expect_failures({
        {"1/0", [] { Double(1) / Double(0); }, rt::kDivisionByZero},
        {"-1/0", [] { Double(-1) / Double(0); }, rt::kDivisionByZero},
        {"1/-0", [] { Double(1) / Double(-0.0); }, rt::kDivisionByZero},
        {"0/0", [] { Double(0) / Double(0); }, rt::kOverflow},
        {"big*10", [&] { Double(big) * Double(10); }, rt::kOverflow},
        {"-big*10", [&] { Double(-big) * Double(10); }, rt::kOverflow},
        {"big+big", [&] { Double(big) + Double(big); }, rt::kOverflow},
        {"-big-big", [&] { Double(-big) - Double(big); }, rt::kOverflow},
        {"big/0.1", [&] { Double(big) / Double(0.1); }, rt::kOverflow},
        {"underflow *", [] { Double(1e-300) * Double(1e-300); }, 0},
        {"underflow /", [] { Double(1e-300) / Double(1e300); }, 0},
        {"non-finite operand", [] { Double(std::numeric_limits<double>::infinity()) + Double(1); }, rt::kOverflow},
        {"0^-1", [] { rt::pow(0, -1); }, rt::kInvalidCall},
        {"0^-0.5", [] { rt::pow(0, -0.5); }, rt::kInvalidCall},
        {"(-8)^(1/3)", [] { rt::pow(-8, 1.0 / 3); }, rt::kInvalidCall},
        {"10^400", [] { rt::pow(10, 400); }, rt::kOverflow},
        {"(-10)^401", [] { rt::pow(-10, 401); }, rt::kOverflow},
        {"10^-400", [] { rt::pow(10, -400); }, 0},
        {"sqr(-1)", [] { rt::sqr(-1); }, rt::kInvalidCall},
        {"sqr(-0)", [] { rt::sqr(-0.0); }, 0},
    });
}

TEST(Arithmetic, Values)
{
    EXPECT_EQ(Double(1) / Double(4), Double(0.25));
    // 1e-300 / 1e300 would be 1e-600, below the smallest subnormal, so the result is exactly 0.0
    // and not a failure.
    EXPECT_EQ((Double(1e-300) / Double(1e300)).value(), 0.0);
    EXPECT_EQ(-Double(2), Double(-2));
    EXPECT_EQ(rt::pow(-2, 3), Double(-8));
    EXPECT_EQ(rt::pow(0, 0), Double(1));
    EXPECT_EQ(rt::pow(10, -9), Double(1e-9));
    EXPECT_EQ(rt::pow(2, 0.5), Double(std::sqrt(2.0)));
    EXPECT_EQ(rt::sqr(4), Double(2));
    // fix truncates toward zero: -2.7 gives -2, not -3.
    EXPECT_EQ(rt::fix(-2.7), Double(-2));
    EXPECT_EQ(rt::fix(2.7), Double(2));
    EXPECT_EQ(rt::abs(-3.5), Double(3.5));
    const double pi = std::numbers::pi;
    // Trigonometry is not exact, so EXPECT_DOUBLE_EQ allows a few ulps of difference.
    EXPECT_DOUBLE_EQ(rt::atn(1).value() * 4, pi);
    EXPECT_DOUBLE_EQ(rt::sin(pi / 6).value(), 0.5);
    EXPECT_DOUBLE_EQ(rt::cos(pi / 3).value(), 0.5);
    EXPECT_DOUBLE_EQ(rt::tan(pi / 4).value(), 1.0);
}

TEST(Single, StoresNearestFloatAndFailsBeyondRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    // FLT_MAX is 0x1.fffffep127 and its ulp is 2^104, so this value lies exactly halfway to the
    // next power of two. FLT_MAX's last significand bit is odd, so ties-to-even rounds up.
    const double half_ulp_beyond = 0x1.ffffffp127; // FLT_MAX + half an ulp: rounds to infinity
    expect_failures({
        {"1e39", [] { Single(1e39); }, rt::kOverflow},
        {"-1e39", [] { Single(-1e39); }, rt::kOverflow},
        {"FLT_MAX + half ulp", [&] { Single s(half_ulp_beyond); }, rt::kOverflow},
        {"-(FLT_MAX + half ulp)", [&] { Single s(-half_ulp_beyond); }, rt::kOverflow},
        {"inf", [&] { Single s(inf); }, rt::kOverflow},
        {"nan", [] { Single(std::nan("")); }, rt::kOverflow},
        {"underflow", [] { Single(1e-50); }, 0},
    });

    EXPECT_EQ(Single(0.1).value(), 0.1f);
    EXPECT_EQ(Single(FLT_MAX).value(), FLT_MAX);
    // One double below that halfway point rounds down to FLT_MAX, which puts the failure boundary
    // exactly at the half.
    EXPECT_EQ(Single(std::nextafter(half_ulp_beyond, 0.0)).value(), FLT_MAX);
    EXPECT_EQ(Single(-std::nextafter(half_ulp_beyond, 0.0)).value(), -FLT_MAX);
    // 1e-50 is below the smallest float subnormal (about 1.4e-45), so it stores 0 without failing.
    EXPECT_EQ(Single(1e-50).value(), 0.0f);
}

TEST(Round, HalvesToEvenOnTheDecimalValue)
{
    struct Case {
        double x;
        int decimals;
        double expected;
    };
    // Ties are judged on the shortest decimal form of x. For 2.675 at 2 decimals, the digits are
    // 2.67 then exactly 5, and 7 is odd, so the result is 2.68. For 1.005 the kept digit 0 is
    // even, so it stays 1. Counts of decimals far past a double's precision (400, INT_MAX) leave x
    // as it is.
    const Case cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.5, 0, 0},
        {1.5, 0, 2},
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {0.15, 1, 0.2}, // a half in decimal, below it in binary
        {0.45, 1, 0.4}, // a half in decimal, above it in binary
        {2.675, 2, 2.68},
        {1.005, 2, 1},
        {0.15000000000000002, 1, 0.2},
        {0.04999999999999999, 1, 0},
        {0.05, 1, 0},
        {0.051, 1, 0.1},
        {9.995, 2, 10}, // carry into a new digit
        {-9.995, 2, -10},
        {0.0005, 3, 0},
        {0.0015, 3, 0.002},
        {5.000000000000001, 8, 5},
        {10 * std::cos(60 * 0.017453292519943278), 8, 5},
        {1047.1204188481677, 4, 1047.1204},
        {36.86989764584402, 3, 36.87},
        {1e-30, 25, 0},
        {1e-30, 30, 1e-30},
        {123.456, 400, 123.456},
        {123.456, INT_MAX, 123.456},
        {1e20, 0, 1e20},
        {4503599627370497.0, 0, 4503599627370497.0},
        {DBL_MAX, 2, DBL_MAX},
        {0, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::round(Double(c.x), c.decimals).value(), c.expected) << c.x << " at " << c.decimals;

    // A negative count of decimals fails as an invalid call, for Double and Single alike.
    EXPECT_EQ(failure_of([] { rt::round(Double(1.5), -1); }), rt::kInvalidCall);
    EXPECT_EQ(failure_of([] { rt::round(Single(1.5), -1); }), rt::kInvalidCall);
}

TEST(Round, SingleStaysThirtyTwoBit)
{
    struct Case {
        float x;
        int decimals;
        float expected;
    };
    const Case cases[] = {
        {2.5f, 0, 2.0f},       {0.125f, 2, 0.12f},       {0.45f, 1, 0.4f}, // the float's shortest decimal is 0.45: a half
        {2.675f, 2, 2.68f},    {1.7320508f, 4, 1.7321f}, {98.6f, 3, 98.6f}, {1047.1204f, 2, 1047.12f},
        {FLT_MAX, 0, FLT_MAX}, {1e-40f, 3, 0.0f},
    };
    // Goes through Double first, so the test covers a Single built from a Double and rounded in 32
    // bits.
    for (const auto& c : cases)
        EXPECT_EQ(rt::round(Single(Double(c.x)), c.decimals).value(), c.expected) << c.x << " at " << c.decimals;
    // The text is the float's shortest digits, not the longer decimal expansion the float has as a
    // double.
    EXPECT_EQ(rt::str(rt::round(Single(1.7320508), 4)), "1.7321");
}

// Matching is exact and case-sensitive. Only `*` is special: `?`, `#` and `[b]` match only
// themselves. An empty pattern matches only empty text.
TEST(Like, StarMatchesAnyRun)
{
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"abc", "abc", true},
        {"abc", "abd", false},
        {"abc", "ABC", false},
        {"abc", "ab", false},
        {"ab", "abc", false},
        {"", "", true},
        {"", "*", true},
        {"", "**", true},
        {"", "a", false},
        {"a", "", false},
        {"abc", "*", true},
        {"abc", "a*", true},
        {"abc", "*c", true},
        {"abc", "*b*", true},
        {"abc", "a*b*c", true},
        {"abc", "a*c*", true},
        {"abc", "a*d", false},
        {"abcbc", "a*bc", true},
        {"mississippi", "m*iss*ppi", true},
        {"mississippi", "m*iss*ppx", false},
        {"a?c", "a?c", true},
        {"abc", "a?c", false},
        {"a1c", "a#c", false},
        {"abc", "a[b]c", false},
        {"été", "*té", true},
        {"20 mm", "*mm", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::like(c.text, c.pattern), c.matches) << c.text << " like " << c.pattern;
}

TEST(Like, ManyStarsStayPolynomial)
{
    // 20000 characters against 200 stars. The second call cannot match, so a matcher that retried
    // every split for every star would not finish; the test relies on it returning.
    const std::string text(20000, 'a');
    std::string pattern;
    for (int i = 0; i < 200; ++i)
        pattern += "*a";
    EXPECT_TRUE(rt::like(text, pattern));
    EXPECT_FALSE(rt::like(text, pattern + "*b"));
}

TEST(Text, IntegersAndCharacters)
{
    EXPECT_EQ(rt::str_int(0), "0");
    EXPECT_EQ(rt::str_int(-42), "-42");
    // LLONG_MIN's magnitude does not fit in long long, so negating it first would overflow.
    EXPECT_EQ(rt::str_int(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(rt::chr(44), ",");
    EXPECT_EQ(rt::chr(65), "A");
    EXPECT_EQ(rt::chr(0), std::string(1, '\0'));
    EXPECT_EQ(rt::chr(127), "\x7f");
    // chr writes the code point as UTF-8, so 128 takes two bytes. Codes outside 0..255 fail as
    // invalid calls.
    EXPECT_EQ(rt::chr(128), "\xc2\x80");
    EXPECT_EQ(rt::chr(233), "é");
    EXPECT_EQ(rt::chr(255), "ÿ");
    EXPECT_EQ(failure_of([] { rt::chr(256); }), rt::kInvalidCall);
    EXPECT_EQ(failure_of([] { rt::chr(-1); }), rt::kInvalidCall);
}

TEST(Text, LowerCaseAsUnicodeMapsIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"ABC xyz 09 &", "abc xyz 09 &"},
        {"ÉLAN À Ÿ Œ", "élan à ÿ œ"},
        {"ΩMEGA Ωμέγα", "ωmega ωμέγα"},
        {"ЖУК", "жук"},
        {"İ ẞ Ⅷ", "i ß ⅷ"},       // the lower case may be shorter in UTF-8
        {"𐐀", "𐐨"},               // beyond 16 bits
        {"中文 ω ß", "中文 ω ß"}, // no case, or lower already
        // Bytes that are no UTF-8 stay as they are; the rest is lowered around them.
        {"A\xC3", "a\xC3"},
        {"\xC3"
         "A",
         "\xC3"
         "a"},
        {"\xC0\x81Z", "\xC0\x81z"},               // overlong
        {"\xED\xA0\x80Q", "\xED\xA0\x80q"},       // a surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"}, // beyond Unicode
        {"\xFF\xFE", "\xFF\xFE"},
    };
    for (auto [text, lower] : cases)
        EXPECT_EQ(rt::lcase(text), lower) << text;
}

TEST(Failure, CarriesItsNumberAndText)
{
    EXPECT_STREQ(rt::Failure(rt::kOverflow).what(), "Run-time error 6: Overflow");
    EXPECT_STREQ(rt::Failure(rt::kTypeMismatch).what(), "Run-time error 13: Type mismatch");
    EXPECT_EQ(rt::Failure(rt::kDivisionByZero).number(), 11);
}

TEST(SkipMode, AFailingStatementStoresNothingAndTheNextRuns)
{
    Single a = 1, b = 2, c = 3;
    // Double holds 1e39, so the failure for c comes only when it is stored into the Single.
    rt::resume_next([&] { a = Double(10); }, [&] { b = Double(1) / Double(0); }, [&] { c = Double(1e39); },
                    [&] { a = a + Double(1); });
    // a keeps the 10 stored by the first statement, and the last statement adds 1 to it. b and c
    // keep 2 and 3 because their statements failed before storing.
    EXPECT_EQ(a.value(), 11.0f);
    EXPECT_EQ(b.value(), 2.0f);
    EXPECT_EQ(c.value(), 3.0f);
}

TEST(FailurePath, AbandonsTheBodyAtTheFirstFailure)
{
    Double x = 1;
    int number = 0;
    rt::on_error(
        [&] {
            x = Double(2);
            // Text that is not a number fails as a type mismatch. The store of 2 before it
            // remains, and the store of 3 never runs.
            x = rt::to_double("abc");
            x = Double(3);
        },
        [&](const rt::Failure& f) { number = f.number(); });
    EXPECT_EQ(x, Double(2));
    EXPECT_EQ(number, rt::kTypeMismatch);

    bool path_ran = false;
    // With no failure, the handler is never called and every store in the body is kept.
    rt::on_error([&] { x = Double(4); }, [&](const rt::Failure&) { path_ran = true; });
    EXPECT_FALSE(path_ran);
    EXPECT_EQ(x, Double(4));
}
