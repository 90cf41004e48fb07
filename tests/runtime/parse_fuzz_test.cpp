#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/runtime.h"
#include "tests/runtime/separator_guard.h"

// Arbitrary bytes, mostly the characters of numbers, must either convert or
// fail with a run-time failure: never crash, hang or touch memory out of
// bounds. The accepted syntax is checked against a plain description of it.
TEST(ParseFuzz, ArbitraryTextConvertsOrFails)
{
    std::mt19937 random(1024);
    const std::string number_chars = "0123456789.,+-eE ";
    for (char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        const std::string sep = separator == '.' ? "\\." : ",";
        const std::regex number(" *[+-]?([0-9]+" + sep + "?[0-9]*|" + sep + "[0-9]+)([eE][+-]?[0-9]+)? *");
        for (int i = 0; i < 40000; ++i) {
            std::string text(random() % (i % 100 == 0 ? 400 : 24), '\0');
            for (char& c : text)
                c = random() % 8 ? number_chars[random() % number_chars.size()] : static_cast<char>(random());
            const bool is_number = std::regex_match(text, number);
            for (int width : {32, 64}) {
                int error = 0;
                try {
                    const double value =
                        width == 32 ? double(rt::to_single(text).value()) : rt::to_double(text).value();
                    ASSERT_TRUE(std::isfinite(value)) << text;
                } catch (const rt::Failure& f) {
                    error = f.number();
                }
                if (is_number)
                    ASSERT_TRUE(error == 0 || error == rt::kOverflow) << "'" << text << "' " << error;
                else
                    ASSERT_EQ(error, rt::kTypeMismatch) << "'" << text << "'";
            }
        }
    }
}

// Numbers of every shape the conversion reads at once or hands on (1 to 24
// digits, the separator anywhere, exponents up and down, halfway points
// between two floats written to 17 and more digits) convert to the same value
// as std::from_chars gives for the same text in "." form, at both widths and
// with both separators.
TEST(ParseFuzz, ConvertsAsFromCharsDoes)
{
    std::mt19937_64 random(2048);
    auto reference = [](const std::string& dotted, auto& value) {
        auto result = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
        return result.ec == std::errc();
    };
    auto check = [&](const std::string& dotted) {
        float f{};
        double d{};
        const bool f_in_range = reference(dotted, f), d_in_range = reference(dotted, d);
        for (char separator : {'.', ','}) {
            SeparatorGuard guard(separator);
            std::string text = dotted;
            std::replace(text.begin(), text.end(), '.', separator);
            if (f_in_range) {
                ASSERT_EQ(rt::to_single(text).value(), f) << text;
            }
            if (d_in_range) {
                ASSERT_EQ(rt::to_double(text).value(), d) << text;
            }
        }
    };
    // Long runs of zeros before or after the digits, exponents at and beyond any range.
    for (const std::string& text : std::vector<std::string>{
             "0." + std::string(100001, '0') + "5e100010", "0." + std::string(100001, '0') + "5e100003",
             "5" + std::string(100001, '0') + "e-100010", std::string(30, '0') + "12345.5e-3",
             "1" + std::string(25, '0') + "e-20", "1234567890123456789.0e-5", "12345678901234567891e-5",
             ".0000000000000000000000000001234567890123456789e30", "0e999999999", "-0.0e-999999999",
             "9007199254740993", "9007199254740993e-22", "1e22", "1e23", "4.7e-38", "1.1754943e-38",
             "3.4028235e38", "3.4028236e38"})
        check(text);
    for (int i = 0; i < 100000; ++i) {
        // Random digits with a separator somewhere and an exponent.
        std::string digits(1 + random() % 24, '0');
        for (char& c : digits)
            c = static_cast<char>('0' + random() % 10);
        std::string text = random() % 2 ? "-" : "";
        std::size_t point = random() % (digits.size() + 1);
        text += digits.substr(0, point) + "." + digits.substr(point);
        if (text.back() == '.' && text.size() == 1)
            text += "0";
        if (random() % 3)
            text += "e" + std::to_string(static_cast<int>(random() % 90) - 45);
        check(text);

        // A halfway point between two neighbouring floats, a double exactly,
        // written to 16 to 18 significant digits: texts whose nearest double is
        // that halfway point although they are not.
        const float low = std::ldexp(static_cast<float>(random() % (1u << 23) + (1u << 23)),
                                     static_cast<int>(random() % 200) - 140);
        const double half = (static_cast<double>(low) + static_cast<double>(std::nextafter(low, INFINITY))) / 2;
        char buffer[64];
        const int precision = 15 + static_cast<int>(random() % 4);
        auto written =
            std::to_chars(buffer, buffer + sizeof buffer, half, std::chars_format::scientific, precision);
        check(std::string(buffer, written.ptr));
    }
}
