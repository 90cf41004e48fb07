#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/runtime/failure_of.h"
#include "tests/runtime/separator_guard.h"

using rt::Double;
using rt::Single;

namespace {

// A text written for the "." locale as it reads in the locale of `separator`:
// in the "," locale "." and "," exchange their places.
std::string for_locale(std::string_view text, char separator)
{
    std::string s(text);
    if (separator == ',')
        for (char& c : s)
            c = c == '.' ? ',' : c == ',' ? '.' : c;
    return s;
}

template <class F>
F decimal(std::string_view text)
{
    F v{};
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

} // namespace

// ---- Text to number ----------------------------------------------------------

TEST(Parse, BothSeparatorsBothWidths)
{
    // Written for the "." locale; each case also runs in the "," locale with
    // "." and "," exchanged in the input ("1,000" becomes "1.000": in both
    // locales the other separator).
    struct Case {
        const char* text;
        const char* value; // the number, in "." notation; nullptr when it fails
        int single_error;  // when value is set: 0, or the Single's failure
        int double_error;
    };
    const int M = rt::kTypeMismatch;
    const int O = rt::kOverflow;
    const Case cases[] = {
        {"0", "0", 0, 0},
        {"1", "1", 0, 0},
        {"-3", "-3", 0, 0},
        {"+3", "3", 0, 0},
        {"1.5", "1.5", 0, 0},
        {"1.", "1", 0, 0},
        {".5", "0.5", 0, 0},
        {"-.5", "-0.5", 0, 0},
        {"-1.", "-1", 0, 0},
        {"  12.25  ", "12.25", 0, 0},
        {"007", "7", 0, 0},
        {"0.1", "0.1", 0, 0},
        {"123456.7", "123456.7", 0, 0},
        {"1.5E-07", "1.5e-7", 0, 0},
        {"1.234568E+09", "1.234568e9", 0, 0},
        {"1E+15", "1e15", 0, 0},
        {"1e15", "1e15", 0, 0},
        {"2E3", "2e3", 0, 0},
        {"1.E2", "1e2", 0, 0},
        {"-2.5e-3", "-0.0025", 0, 0},
        {"0E999999999999", "0", 0, 0},
        {"3.4028235E+38", "3.4028235e38", 0, 0},
        {"3.40282356E+38", "3.40282356e38", 0, 0}, // rounds to the largest float
        {"1E+39", "1e39", O, 0},
        {"-1E+39", "-1e39", O, 0},
        {"1.79769313486231E+308", "1.79769313486231e308", O, 0},
        {"1E-50", "1e-50", 0, 0}, // below the 32-bit range: 0
        {"1E-400", "0", 0, 0},    // below both ranges: 0
        {"-1E-400", "-0", 0, 0},
        {"0.0000000000000000000000000000000000000000000000000000001", "1e-55", 0, 0},
        {"1E+400", nullptr, O, O},
        {"1E+99999999999999999999", nullptr, O, O},
        {"100000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000",
         nullptr, O, O},
        {"", nullptr, M, M},
        {"   ", nullptr, M, M},
        {"-", nullptr, M, M},
        {"+", nullptr, M, M},
        {".", nullptr, M, M},
        {"-.", nullptr, M, M},
        {"1.2.3", nullptr, M, M},
        {"..5", nullptr, M, M},
        {"1,000", nullptr, M, M}, // the other separator (no grouping)
        {"1 000", nullptr, M, M},
        {"- 1", nullptr, M, M},
        {"--1", nullptr, M, M},
        {"+-1", nullptr, M, M},
        {"1-", nullptr, M, M},
        {"abc", nullptr, M, M},
        {"1a", nullptr, M, M},
        {"a1", nullptr, M, M},
        {"E5", nullptr, M, M},
        {".E5", nullptr, M, M},
        {"1E", nullptr, M, M},
        {"1E+", nullptr, M, M},
        {"1E5.5", nullptr, M, M},
        {"1E 5", nullptr, M, M},
        {"1D5", nullptr, M, M},
        {"0x10", nullptr, M, M},
        {"inf", nullptr, M, M},
        {"nan", nullptr, M, M},
        {"\t1", nullptr, M, M},
        {"1\n", nullptr, M, M},
        {"\xc2\xa0"
         "1",
         nullptr, M, M},
    };
    for (char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (const auto& c : cases) {
            const std::string text = for_locale(c.text, separator);
            SCOPED_TRACE("'" + text + "' with '" + separator + "'");
            if (c.value == nullptr) {
                EXPECT_EQ(failure_of([&] { rt::to_single(text); }), c.single_error);
                EXPECT_EQ(failure_of([&] { rt::to_double(text); }), c.double_error);
                continue;
            }
            if (c.single_error != 0)
                EXPECT_EQ(failure_of([&] { rt::to_single(text); }), c.single_error);
            else
                EXPECT_EQ(rt::to_single(text).value(), decimal<float>(c.value));
            EXPECT_EQ(rt::to_double(text).value(), decimal<double>(c.value));
        }
    }
}

TEST(Parse, SingleRoundsOnceFromTheText)
{
    // Just above the halfway point between 0.1f and the float below it (whose
    // last bit is even): the nearest float is 0.1f, while rounding through a
    // double first would land exactly on the halfway point and go to the even one.
    const char* text = "0.09999999776482582092285156250001";
    ASSERT_NE(static_cast<float>(decimal<double>(text)), 0.1f);
    EXPECT_EQ(rt::to_single(text).value(), 0.1f);
}

// ---- Number to text ----------------------------------------------------------

TEST(TextForm, SingleUpToSevenDigits)
{
    const std::pair<Single, const char*> cases[] = {
        {Single(1.609), "1.609"},
        {Single(Single(9.81) / Double(10)), "0.9810001"},
        {Single(Double(100) * Double(1000) / Double(3600)), "27.77778"},
        {Single(2.293165), "2.293165"},
        {Single(0.00001), "0.00001"},
        {Single(2.54), "2.54"},
        {Single(1.151026), "1.151026"},
        {Single(4.0 / 3 * 3.14159), "4.188787"},
        {Single(4.0 / 3 * 3.14159 * 8), "33.51029"},
        {Single(2 * 3.14159), "6.28318"},
        {Single(2.588881), "2.588881"},
        {Single(10 * 1000 / 9.55), "1047.12"},
        {Single(0.5), "0.5"},
        {Single(-0.5), "-0.5"},
        {Single(0.0), "0"},
        {Single(-0.0), "0"},
        {Single(1), "1"},
        {Single(-1234.5), "-1234.5"},
        {Single(1000000), "1000000"},
        {Single(9999999), "9999999"},
        {Single(10000000), "1E+07"},
        {Single(1234567890), "1.234568E+09"},
        {Single(-1234567890), "-1.234568E+09"},
        {Single(0.000001), "0.000001"},
        {Single(0.0000012345678), "0.000001234568"},
        {Single(0.0000001), "1E-07"},
        {Single(1.5e-7), "1.5E-07"},
        {Single(FLT_MAX), "3.402823E+38"},
        {Single(1e-45), "1.401298E-45"},
        {Single(123456.7), "123456.7"},
        {Single(0.1), "0.1"},
    };
    for (char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (const auto& [x, text] : cases)
            EXPECT_EQ(rt::str(x), for_locale(text, separator)) << text;
    }
}

TEST(TextForm, DoubleUpToFifteenDigits)
{
    const std::pair<Double, const char*> cases[] = {
        {0.0000086, "0.0000086"},
        {1000000000, "1000000000"},
        {2.3900573614, "2.3900573614"},
        {1.57000112, "1.57000112"},
        {Double(Single(123456.7)), "123456.703125"},
        {3600, "3600"},
        {365, "365"},
        {27.7778, "27.7778"},
        {0.54, "0.54"},
        {1.852, "1.852"},
        {57.3248, "57.3248"},
        {Double(0.1) + Double(0.2), "0.3"},
        {Double(1) / Double(3), "0.333333333333333"},
        {Double(-2) / Double(3), "-0.666666666666667"},
        {0.5, "0.5"},
        {-0.0, "0"},
        {999999999999999, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {-1e15, "-1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {0.000001, "0.000001"},
        {1e-7, "1E-07"},
        {1.5e-7, "1.5E-07"},
        {1e-300, "1E-300"},
        {1e100, "1E+100"},
        {4.9406564584124654e-324, "4.94065645841247E-324"},
        {DBL_MAX, "1.79769313486231E+308"}, // rounding up would leave the range
        {-DBL_MAX, "-1.79769313486231E+308"},
        {1.7976931348623e308, "1.7976931348623E+308"},
    };
    for (char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (const auto& [x, text] : cases)
            EXPECT_EQ(rt::str(x), for_locale(text, separator)) << text;
    }
}

TEST(TextForm, NonFiniteValuesFail)
{
    EXPECT_EQ(failure_of([] { rt::str(Double(std::numeric_limits<double>::infinity())); }), rt::kOverflow);
    EXPECT_EQ(failure_of([] { rt::str(Double(std::nan(""))); }), rt::kOverflow);
}

TEST(TextForm, SeparatorsThatWouldMakeNumbersAmbiguousFail)
{
    for (char c : {'0', '9', '+', '-', 'e', 'E', ' ', '\0'}) {
        EXPECT_EQ(failure_of([&] { rt::set_decimal_separator(c); }), rt::kInvalidCall) << int(c);
        EXPECT_EQ(rt::decimal_separator(), '.');
    }
}

// ---- Every text form reads back -------------------------------------------------

namespace {

// Random values of every magnitude: random bit patterns (all exponents alike)
// and log-uniform values around the switch to the exponent form.
template <class F, class Bits>
std::vector<F> random_values(int count)
{
    std::mt19937_64 random(20070124);
    std::vector<F> values;
    std::uniform_real_distribution<double> exponent(-9, 17);
    while (static_cast<int>(values.size()) < count) {
        F x;
        if (values.size() % 2 == 0) {
            const Bits bits = static_cast<Bits>(random());
            std::memcpy(&x, &bits, sizeof x);
            if (!std::isfinite(x))
                continue;
        } else {
            x = static_cast<F>(std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1));
        }
        values.push_back(x);
    }
    return values;
}

} // namespace

TEST(TextForm, DoubleDigitsAreTheExactRoundingToFifteen)
{
    // Against the standard library's 15-digit rounding of the exact value, on
    // random values and on exact halfway points of the 15-digit grid (16-digit
    // integers ending in 5), where halves go to the even digit.
    std::vector<double> values = random_values<double, std::uint64_t>(20000);
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        const double tie = 1e15 + double(random() % 800'000'000'000'000) * 10 + 5;
        values.push_back(i % 2 ? tie : -tie);
    }
    values.push_back(1234567890123455.0); // 123456789012345|5: odd, up
    values.push_back(1234567890123445.0); // 123456789012344|5: even, stays
    values.push_back(9999999999999995.0); // carries into a new digit
    for (double x = 5e-324; x < 1e-300; x *= 1.9)
        values.push_back(x); // subnormal and small normal values
    for (double x : values) {
        if (std::fabs(x) > 1.79769313486231e308)
            continue; // shown below the range's end, see DoubleUpToFifteenDigits
        char exact[40];
        const auto end = std::to_chars(exact, exact + sizeof exact, x, std::chars_format::scientific, 14).ptr;
        // Read wider than a double, so that distinct 15-digit decimals stay
        // distinct also among the subnormal values.
        ASSERT_EQ(decimal<long double>(rt::str(Double(x))),
                  decimal<long double>({exact, std::size_t(end - exact)}))
            << std::string_view(exact, end - exact);
    }
    EXPECT_EQ(rt::str(Double(1234567890123455.0)), "1.23456789012346E+15");
    EXPECT_EQ(rt::str(Double(1234567890123445.0)), "1.23456789012344E+15");
    EXPECT_EQ(rt::str(Double(9999999999999995.0)), "1E+16");
}

TEST(RoundTrip, DoubleTextReadsBackWithinFifteenDigits)
{
    for (char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (double x : random_values<double, std::uint64_t>(20000)) {
            const std::string text = rt::str(Double(x));
            const double back = rt::to_double(text).value();
            ASSERT_LE(std::fabs(back - x), std::fabs(x) * 5.000001e-15 + 5e-324) << text;
            // 15 digits survive a trip through a double, so the text is stable.
            ASSERT_EQ(rt::str(Double(back)), text);
        }
    }
}

TEST(RoundTrip, SingleTextReadsBackWithinSevenDigits)
{
    for (char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (float x : random_values<float, std::uint32_t>(20000)) {
            const std::string text = rt::str(Single(Double(x)));
            const float back = rt::to_single(text).value();
            // Half a unit of the 7th digit, plus half an ulp of the float.
            ASSERT_LE(std::fabs(double(back) - double(x)), std::fabs(double(x)) * 5.6e-7 + 1e-45) << text;
        }
    }
}

TEST(TextForm, CallersBufferHoldsTheSameText)
{
    // The longest texts of both widths, and random values with both separators.
    rt::TextForm buffer;
    EXPECT_EQ(rt::str(Double(-1.7976931348623157e308), buffer), "-1.79769313486231E+308");
    EXPECT_EQ(rt::str(Double(-0.00000123456789012345), buffer), "-0.00000123456789012345");
    EXPECT_EQ(rt::str(Single(Double(-0.000001234567)), buffer), "-0.000001234567");
    EXPECT_EQ(rt::str(Single(Double(-3.4028234e38)), buffer), "-3.402823E+38");
    EXPECT_EQ(rt::str(Double(0), buffer), "0");
    EXPECT_EQ(failure_of([&] { rt::str(Double(INFINITY), buffer); }), rt::kOverflow);
    for (char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (double x : random_values<double, std::uint64_t>(2000)) {
            const std::string_view text = rt::str(Double(x), buffer);
            ASSERT_EQ(text.data(), buffer.data());
            ASSERT_EQ(text, rt::str(Double(x)));
        }
        for (float x : random_values<float, std::uint32_t>(2000))
            ASSERT_EQ(rt::str(Single(Double(x)), buffer), rt::str(Single(Double(x))));
    }
}
