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
    for (++i; i < line.size();) {
        char c = line[i++];
        if (c == '"')
            return text;
        if (c == '\\') {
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
    while (i < line.size() && line[i] != '#') {
        if (blank(line[i])) {
            ++i;
        } else if (line[i] == '"') {
            std::string text = quoted_text(line, i);
            if (strict && !printable_utf8(text))
                throw LineError(LineError::Fault::NotPrintable, text);
            if (strict && i < line.size() && !blank(line[i]))
                throw LineError(LineError::Fault::NoBlankAfter, text);
            tokens.push_back({std::move(text), true});
        } else {
            size_t start = i;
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

std::optional<std::int64_t> to_integer(std::string_view text, int base)
{
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace scripting
