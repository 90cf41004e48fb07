// The lines both script languages are made of: what each kind of line splits
// into, and the faults a strict and a loose language see.
#include "scripting/tokens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using scripting::LineError;
using scripting::Texts;

// A line's tokens written back as a script would write them, one blank apart.
std::string split(std::string_view line, Texts texts)
{
    // Quoted tokens are written back through scripting::quote and words are put in brackets, so a
    // word and a quoted text with the same characters give different output.
    std::string out;
    for (const scripting::Token& token : scripting::tokenize(line, texts))
        out += (out.empty() ? "" : " ") + (token.quoted ? scripting::quote(token.text) : "[" + token.text + "]");
    return out;
}

// Each line is split in both the strict and the loose language, and here both give the same
// tokens.
TEST(ScriptTokens, LinesSplitIntoWordsAndQuotedTexts)
{
    struct Case {
        std::string line;
        std::string strict; // the tokens, or "" when the line is only blanks and a comment
        std::string loose;
    };
    // A "#" starts a comment only at the start of a token: inside a word or a quoted text it is
    // kept. A trailing CR, tab, vertical tab and form feed all count as blanks, and an escaped
    // quote and backslash come back unchanged from quote.
    const Case cases[] = {
        {"set Box \"1,5\"", "[set] [Box] \"1,5\"", "[set] [Box] \"1,5\""},
        {"  \t# a comment", "", ""},
        {"pick List 3 # the fourth", "[pick] [List] [3]", "[pick] [List] [3]"},
        {"a#b \"x # y\"", "[a#b] \"x # y\"", "[a#b] \"x # y\""},
        {"\"\" \"say \\\"hi\\\" \\\\ bye\"", "\"\" \"say \\\"hi\\\" \\\\ bye\"",
         "\"\" \"say \\\"hi\\\" \\\\ bye\""},
        {"load\r", "[load]", "[load]"},
        {"size\t10\v20\f", "[size] [10] [20]", "[size] [10] [20]"},
        {"x \"\xC3\xA9t\xC3\xA9\"", "[x] \"\xC3\xA9t\xC3\xA9\"", "[x] \"\xC3\xA9t\xC3\xA9\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split(c.line, Texts::Strict), c.strict) << c.line;
        EXPECT_EQ(split(c.line, Texts::Loose), c.loose) << c.line;
    }
}

TEST(ScriptTokens, FaultsOfALine)
{
    using Fault = LineError::Fault;
    struct Case {
        std::string line;
        Texts texts;
        std::optional<Fault> fault; // none: the line splits
    };
    // The loose language accepts tabs, bad UTF-8 and quotes touching words, but still rejects an
    // unclosed text and a backslash ending the line. An escaped final quote leaves the text
    // unclosed.
    const Case cases[] = {
        {"set \"open", Texts::Strict, Fault::Unclosed},
        {"set \"open", Texts::Loose, Fault::Unclosed},
        {"set \"a\\\"", Texts::Loose, Fault::Unclosed},
        {"set \"a\\nb\"", Texts::Strict, Fault::BadEscape},
        {"set \"a\\", Texts::Loose, Fault::BadEscape},
        {"set \"tab\there\"", Texts::Strict, Fault::NotPrintable},
        {"set \"\xC3\"", Texts::Strict, Fault::NotPrintable},
        {"set \"\xC0\xAF\"", Texts::Strict, Fault::NotPrintable},
        {"set \"tab\there \xC3\"", Texts::Loose, std::nullopt},
        {"set \"a\"b", Texts::Strict, Fault::NoBlankAfter},
        {"set \"a\"#", Texts::Strict, Fault::NoBlankAfter},
        {"set a\"b\"", Texts::Strict, Fault::NoBlankBefore},
        {"set \"a\"b a\"b\"", Texts::Loose, std::nullopt},
    };
    for (const Case& c : cases) {
        // The fault stays empty unless a LineError is caught, so an empty expected fault means the
        // line must split. Any other exception fails the test.
        std::optional<Fault> fault;
        try {
            scripting::tokenize(c.line, c.texts);
        } catch (const LineError& error) {
            fault = error.fault();
        }
        EXPECT_EQ(fault, c.fault) << c.line;
    }
    // In the loose language, a quote touching a word ends that word and starts a separate token on
    // either side.
    EXPECT_EQ(split("set \"a\"b a\"b\"", Texts::Loose), "[set] \"a\" [b] [a] \"b\"");
}

// Only an optional minus and digits of the given base are read. A plus sign, blanks, a fraction,
// an exponent, a hex prefix and a value one past INT64_MAX all give nullopt.
TEST(ScriptTokens, WholeNumbers)
{
    EXPECT_EQ(scripting::to_integer("-32768"), -32768);
    EXPECT_EQ(scripting::to_integer("FF", 16), 255);
    EXPECT_EQ(scripting::to_integer("9223372036854775807"), INT64_MAX);
    for (const char* text : {"", "+1", " 1", "1 ", "1.0", "1e3", "0x10", "9223372036854775808"})
        EXPECT_EQ(scripting::to_integer(text), std::nullopt) << text;
}

} // namespace

// LF and CRLF end a line, and a last line without one still counts. A final terminator adds no
// empty line, a byte order mark is dropped only at the very start, and a lone CR is text.
TEST(ScriptTokens, EveryTextFileSplitsIntoLinesByOneRule)
{
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"\xEF\xBB\xBF"
         "a\r\n\r\nb",
         {"a", "", "b"}},
        {"a\xEF\xBB\xBF\n", {"a\xEF\xBB\xBF"}}, // a mark elsewhere is text
        {"a\rb\n", {"a\rb"}},                   // a CR alone ends no line
        {"\n\n", {"", ""}},
    };
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(scripting::text_lines(text), lines);
    }
}

// C0 controls, DEL and C1 controls are shown as \xNN per byte, whether C1 comes as a two-byte
// character or a lone byte. Other characters, lone bytes and backslashes pass through unchanged.
TEST(ScriptTokens, MessagesShowControlCharactersEscaped)
{
    const std::pair<std::string_view, std::string> cases[] = {
        {"plain é ∑ 🙂 \\x", "plain é ∑ 🙂 \\x"},
        {"\x1B[2J\x1B]0;owned\a", "\\x1B[2J\\x1B]0;owned\\x07"},
        {std::string_view("a\0b", 3), "a\\x00b"},
        {"del\x7F", "del\\x7F"},
        {"\xC2\x9B"
         "31m",
         "\\xC2\\x9B31m"}, // C1 as a character
        {"\x9B"
         "31m",
         "\\x9B31m"},               // C1 as a lone byte
        {"\xC3 lone", "\xC3 lone"}, // a lone byte of no control stays
        {"tab\tnew\nline", "tab\\x09new\\x0Aline"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(scripting::shown(text), shown);
}
