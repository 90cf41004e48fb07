/*
 * Splits script lines into tokens and serves the readers of the system's text files. tokenize
 * walks a line left to right, skipping blanks and stopping at a "#" that starts a token. Quoted
 * texts go to quoted_text, which resolves escapes and moves the shared index past the closing
 * quote; everything else is read as a bare word up to a blank or a quote. In Strict mode tokenize
 * also checks each text's bytes and the blanks around it. quote writes the escapes that
 * quoted_text reads back.
 */
#include "scripting/tokens.h"
#include "runtime/utf8.h"

#include <charconv>

namespace scripting {

namespace {

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Well-formed UTF-8 without NUL or other control characters.
bool printable_utf8(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return utf8::valid(s);
}

// The quoted text that starts at line[i] (its opening quote); i moves past
// the closing quote.
std::string quoted_text(std::string_view line, size_t& i)
{
    std::string text;
    // The loop starts past the opening quote, and i always points at the next unread byte.
    for (++i; i < line.size();) {
        char c = line[i++];
        if (c == '"')
            return text;
        if (c == '\\') {
            // For example, "a\n" throws BadEscape carrying "a", and a backslash at the line's end
            // throws too.
            if (i == line.size() || (line[i] != '"' && line[i] != '\\'))
                throw LineError(LineError::Fault::BadEscape, text);
            c = line[i++];
        }
        text.push_back(c);
    }
    throw LineError(LineError::Fault::Unclosed, text);
}

} // namespace

LineError::LineError(Fault fault, std::string text)
    : std::runtime_error("a script line that cannot be read"),
      fault_(fault),
      text_(std::move(text))
{}

std::vector<Token> tokenize(std::string_view line, Texts texts)
{
    const bool strict = texts == Texts::Strict;
    std::vector<Token> tokens;
    size_t i = 0;
    // "#" ends the line only where a token would start; inside a word such as a#b it is part of
    // the word.
    while (i < line.size() && line[i] != '#') {
        if (blank(line[i])) {
            ++i;
        } else if (line[i] == '"') {
            std::string text = quoted_text(line, i);
            if (strict && !printable_utf8(text))
                throw LineError(LineError::Fault::NotPrintable, text);
            // For example, "a"b throws NoBlankAfter in Strict, while Loose gives the quoted text a
            // and then the word b.
            if (strict && i < line.size() && !blank(line[i]))
                throw LineError(LineError::Fault::NoBlankAfter, text);
            tokens.push_back({std::move(text), true});
        } else {
            size_t start = i;
            // A word stops at a quote too, so in Loose ab"c" gives the word ab and then the quoted
            // text c.
            while (i < line.size() && !blank(line[i]) && line[i] != '"')
                ++i;
            if (strict && i < line.size() && line[i] == '"')
                throw LineError(LineError::Fault::NoBlankBefore, "");
            tokens.push_back({std::string(line.substr(start, i - start)), false});
        }
    }
    return tokens;
}

std::string quote(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

std::vector<std::string_view> text_lines(std::string_view text)
{
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark))
        text.remove_prefix(byte_order_mark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // On the last line find gives npos, so substr takes the rest and text becomes empty, which
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // For example, "a\r\nb\n" gives "a" and "b"; the final LF leaves nothing behind it, so no
        // empty line follows.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::string shown(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const utf8::Char c = utf8::decode_at(text, at);
        // A lone byte counts as the character of its value: 0x80 to 0x9F are
        // C1 controls to a terminal that takes bytes as characters.
        const char32_t code = c.valid ? c.code : static_cast<unsigned char>(text[at]);
        if (code >= 0x20 && (code < 0x7F || code > 0x9F)) {
            out.append(text.substr(at, c.length));
        } else {
            // Every byte of the character is escaped: a tab becomes \x09, and U+0085 (bytes C2 85)
            // becomes \xC2\x85.
            for (std::size_t i = 0; i < c.length; ++i) {
                const auto byte = static_cast<unsigned char>(text[at + i]);
                out += "\\x";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            }
        }
        at += c.length;
    }
    return out;
}

std::optional<std::int64_t> to_integer(std::string_view text, int base)
{
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The end check rejects trailing bytes, as in "12x". from_chars rejects a leading "+" or
    // blank, and reports result_out_of_range past the int64 range.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace scripting
