#include <cmath>
#include <random>
#include <regex>
#include <string>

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
                    const double value = width == 32 ? double(rt::to_single(text).value()) : rt::to_double(text).value();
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
