// The one UTF-8 decoder and its rule for bad bytes: each byte that does not
// start a well-formed sequence decodes alone as U+FFFD.
#include <gtest/gtest.h>

#include <string>

#include "runtime/utf8.h"

namespace {

TEST(Utf8, WellFormedTextDecodesAndEncodesBack)
{
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"; // a é € 😀 U+10FFFF
    EXPECT_EQ(utf8::decode(text), std::u32string(U"a\u00E9\u20AC\U0001F600\U0010FFFF"));
    EXPECT_TRUE(utf8::valid(text));
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
}

TEST(Utf8, EachBadByteIsOneReplacementCharacter)
{
    const struct {
        const char* text;
        std::u32string decoded;
    } cases[] = {
        {"\x80z", U"\uFFFDz"},                             // a stray continuation byte
        {"\xC3", U"\uFFFD"},                               // cut short at the end
        {"\xC3z", U"\uFFFDz"},                             // cut short before a character
        {"\xE2\x82z", U"\uFFFD\uFFFDz"},                   // a lead and a continuation, then no more
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong "/"
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},           // overlong in three bytes
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\xFF\xFEz", U"\uFFFD\uFFFDz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::decode(c.text), c.decoded) << c.text;
        EXPECT_FALSE(utf8::valid(c.text)) << c.text;
        EXPECT_FALSE(utf8::decode_at(c.text, 0).valid) << c.text;
        EXPECT_EQ(utf8::decode_at(c.text, 0).length, 1u) << c.text;
    }
}

} // namespace
