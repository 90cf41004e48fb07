#include "host/script.h"

#include "scripting/tokens.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>

namespace host {

ScriptError::ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line)
{}

namespace {

using scripting::Token;
using Variables = std::map<std::string, std::string>;

// Copies text, replacing each ${name} with its value; the name runs up to the first '}' after
// "${". For example, "a${X}b" with X=1 gives "a1b". A '$' not followed by '{' stays as it is.
// Inserted values are not scanned again, so a value holding "${Y}" stays literal.
std::string expand(const std::string& text, const Variables& variables, int line)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == '{') {
            std::size_t close = text.find('}', i + 2);
            if (close == std::string::npos)
                throw ScriptError(line, "unclosed ${ in \"" + text + "\"");
            std::string name = text.substr(i + 2, close - i - 2);
            auto found = variables.find(name);
            if (found == variables.end())
                throw ScriptError(line, "unknown variable ${" + name + "}");
            out += found->second;
            // The loop's ++i then steps past the '}'.
            i = close;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits a line into words and quoted texts, the quoted texts' ${VARIABLE}s
// replaced.
std::vector<Token> tokenize(const std::string& line, int number, const Variables& variables)
{
    std::vector<Token> tokens;
    try {
        tokens = scripting::tokenize(line, scripting::Texts::Loose);
    } catch (const scripting::LineError& error) {
        // The tokenizer reports two faults; any fault other than Unclosed is treated as a bad
        // escape.
        throw ScriptError(number, error.fault() == scripting::LineError::Fault::Unclosed
                                      ? "unclosed quoted text"
                                      : "unknown escape in a quoted text (use \\\" or \\\\)");
    }
    // Only quoted texts are expanded; a bare word keeps any ${...} literally.
    for (Token& token : tokens)
        if (token.quoted)
            token.text = expand(token.text, variables, number);
    return tokens;
}

// The whole word must be consumed, so "2.5x" fails because ptr stops before the end. isfinite
// rejects words that parse as infinity or NaN. from_chars does not accept a leading '+'.
bool parse_number(const std::string& word, double& out)
{
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The lines of a script and the one being read.
struct Lines {
    // index is shared: parse_script's loop reads it, and LineReader::block moves it forward past a
    // block.
    std::vector<std::string> text;
    std::size_t index = 0;
};

// Consumes one line's tokens left to right through next_. Every failure throws ScriptError with
// line_. lines_ is null in parse_value, where block must not be called.
class LineReader {
public:
    LineReader(std::vector<Token> tokens, int line, Lines* lines = nullptr)
        : tokens_(std::move(tokens)),
          line_(line),
          lines_(lines)
    {}

    bool done() const { return next_ >= tokens_.size(); }
    [[noreturn]] void error(const std::string& message) const { throw ScriptError(line_, message); }

    const Token& take(const char* what)
    {
        if (done())
            error(std::string("missing ") + what);
        return tokens_[next_++];
    }
    std::string word(const char* what)
    {
        const Token& token = take(what);
        if (token.quoted)
            error(std::string("expected ") + what + ", not a quoted text");
        return token.text;
    }
    std::string quoted(const char* what)
    {
        const Token& token = take(what);
        if (!token.quoted)
            error(std::string("expected ") + what + " in double quotes, got " + token.text);
        return token.text;
    }
    double number(const char* what)
    {
        std::string text = word(what);
        double value;
        if (!parse_number(text, value))
            error(std::string("expected a number for ") + what + ", got " + text);
        return value;
    }
    // A 16-bit integer argument (button, shift, key code).
    double short_integer(const char* what)
    {
        std::string text = word(what);
        std::optional<std::int64_t> value = scripting::to_integer(text);
        if (!value || *value < -32768 || *value > 32767)
            error(std::string("expected a 16-bit integer for ") + what + ", got " + text);
        return static_cast<double>(*value);
    }
    com::Variant literal();
    void end()
    {
        if (!done())
            error("unexpected " + tokens_[next_].text + " at the end of the line");
    }
    std::vector<std::string> block(const std::string& step);

private:
    std::vector<Token> tokens_;
    std::size_t next_ = 0;
    int line_;
    Lines* lines_;
};

// The checks run in a fixed order: quoted text, true/false, 0x colour, font, integer, then real.
// An integer outside the 32-bit range becomes a double, so 3000000000 yields the double 3e9. A
// bare "0x" is too short for the colour branch, and no later check accepts it.
com::Variant LineReader::literal()
{
    const Token& token = take("a value");
    if (token.quoted)
        return com::Variant(token.text);
    const std::string& word = token.text;
    double real;
    if (word == "true" || word == "false")
        return com::Variant(word == "true");
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        std::uint32_t bits;
        const char* end = word.data() + word.size();
        auto [ptr, ec] = std::from_chars(word.data() + 2, end, bits, 16);
        // More than 8 significant hexadecimal digits overflow the 32-bit value, so from_chars
        // reports an error.
        if (ec != std::errc() || ptr != end)
            error("bad colour " + word + " (0x followed by up to 8 hexadecimal digits)");
        return com::Variant(com::Colour{bits});
    }
    if (word == "font") {
        com::Font font;
        font.name = quoted("a font name");
        font.size = number("the font size");
        if (font.size <= 0)
            error("a font size must be above 0");
        // The styles consume every remaining token, so a font must be the last thing on its line.
        // Repeating a style is harmless.
        while (!done()) {
            std::string style = this->word("a font style");
            if (style == "bold")
                font.weight = 700;
            else if (style == "italic")
                font.italic = true;
            else if (style == "underline")
                font.underline = true;
            else if (style == "strikeout")
                font.strikethrough = true;
            else
                error("unknown font style " + style + " (bold, italic, underline, strikeout)");
        }
        return com::Variant(font);
    }
    if (std::optional<std::int64_t> whole = scripting::to_integer(word)) {
        if (*whole >= INT32_MIN && *whole <= INT32_MAX)
            return com::Variant(static_cast<std::int32_t>(*whole));
        return com::Variant(static_cast<double>(*whole));
    }
    if (parse_number(word, real))
        return com::Variant(real);
    // error never returns, so no return statement follows it.
    error("expected a value (7, 2.5, true, \"text\", 0xFF8080, font \"Tahoma\" 8.25), got " + word);
}

std::string trim(const std::string& text)
{
    // '\r' counts as blank, so lines with CRLF endings trim cleanly; a line of only blanks gives
    // "".
    std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos)
        return "";
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

// Collapses runs of blanks outside quoted texts into one blank.
std::string normalize(const std::string& text)
{
    std::string out;
    bool quoted = false, blank = false;
    for (char c : trim(text)) {
        if (c == '"')
            quoted = !quoted;
        if (!quoted && (c == ' ' || c == '\t')) {
            blank = true;
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The lines after the step up to the line `end`, blanks collapsed, comments
// and empty lines left out.
std::vector<std::string> LineReader::block(const std::string& step)
{
    // The step's own line must end after its words.
    end();
    std::vector<std::string> block;
    // The pre-increment starts on the line after the step. On return, index rests on the `end`
    // line, so parse_script's ++ continues after it. Block lines are compared normalized, not
    // tokenized, and their ${...}s are not expanded.
    while (++lines_->index < lines_->text.size()) {
        std::string line = normalize(lines_->text[lines_->index]);
        if (line == "end")
            return block;
        if (!line.empty() && line[0] != '#')
            block.push_back(line);
    }
    // Reached when the file ends first; step names the block in the message.
    error(step + " without its closing end");
}

// What a step is and how it reads the rest of its line.
struct Command {
    Op op;
    std::function<void(LineReader&, Step&)> read;
};
using Commands = std::map<std::string, Command>;

// The returned reader keeps the pointer what, so it must point to a string that outlives the
// tables, as the literals passed here do.
auto path(const char* what)
{
    return [what](LineReader& in, Step& step) { step.path = in.quoted(what); };
}

void read_xy(LineReader& in, Step& step)
{
    step.numbers = {in.number("x"), in.number("y")};
}

void read_mouse(LineReader& in, Step& step)
{
    step.numbers = {in.short_integer("the button"), in.short_integer("the shift state"), in.number("x"),
                    in.number("y")};
}

void read_key(LineReader& in, Step& step)
{
    step.numbers = {in.short_integer("the key code"), in.short_integer("the shift state")};
}

void read_create(LineReader& in, Step& step)
{
    // The "from" clause is optional; any word other than "from" after the ProgID is an error.
    step.name = in.word("a ProgID or class id");
    if (!in.done()) {
        if (in.word("from") != "from")
            in.error("expected: create ProgID from \"bag file\"");
        step.path = in.quoted("the bag file");
    }
}

void read_alt(LineReader& in, Step& step)
{
    std::string key = in.word("a key");
    std::optional<std::int64_t> code = scripting::to_integer(key);
    // A single letter or digit is taken as its upper-case character code, not as a number. So "a"
    // gives 65 and "7" gives 55, while "13" gives 13.
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
        code = std::toupper(static_cast<unsigned char>(key[0]));
    else if (!code || *code < 0 || *code > 255)
        in.error("expected a letter, a digit or a key code from 0 to 255, got " + key);
    step.numbers = {static_cast<double>(*code)};
}

// A run-time error number, or any failure code the platform returns (a code
// that carries a run-time error stands for its number).
void read_error(LineReader& in, Step& step)
{
    std::string text = in.word("an error number");
    std::optional<std::int64_t> code = scripting::to_integer(text);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        code = scripting::to_integer(std::string_view(text).substr(2), 16);
    const bool number = code && *code >= 1 && *code <= 0xFFFF;
    const bool failure = code && *code >= 0x80000000LL && *code <= 0xFFFFFFFFLL;
    const auto hr = static_cast<com::HRESULT>(static_cast<std::uint32_t>(code ? *code : 0));
    // A code in the failure range that com::is_failure accepts becomes com::failure_number of it.
    // Any other accepted code stays as written.
    const std::int64_t expected = !code ? 0 : failure && com::is_failure(hr) ? com::failure_number(hr) : *code;
    // 0x800A0000 stands for the run-time error 0, which no step fails with.
    if ((!number && !failure) || expected == 0)
        in.error("expected an error number (1 to 65535) or a failure code (0x80000000 to "
                 "0xFFFFFFFF, not 0x800A0000), got " +
                 text);
    step.numbers = {static_cast<double>(expected)};
}

auto block(const char* what)
{
    return [what](LineReader& in, Step& step) { step.block = in.block(std::string("expect ") + what); };
}

// What follows `expect`; any other word names a property.
const Commands kExpectations = {
    {"error", {Op::ExpectError, read_error}},
    {"file",
     {Op::ExpectFile,
      [](LineReader& in, Step& step) {
          step.path = in.quoted("the first file");
          step.path2 = in.quoted("the second file");
      }}},
    {"pixel",
     {Op::ExpectPixel,
      [](LineReader& in, Step& step) {
          step.numbers = {in.short_integer("x"), in.short_integer("y"), in.short_integer("red"),
                          in.short_integer("green"), in.short_integer("blue")};
      }}},
    {"events", {Op::ExpectEvents, block("events")}},
    {"bag", {Op::ExpectBag, block("bag")}},
    {"layout", {Op::ExpectLayout, block("layout")}},
};

// step.op stays Op::Expect unless the word is in kExpectations. Because those words are matched
// first, a property named "error", "file", "pixel", "events", "bag" or "layout" cannot be expected
// this way.
void read_expect(LineReader& in, Step& step)
{
    std::string what = in.word("what to expect");
    if (auto found = kExpectations.find(what); found != kExpectations.end()) {
        step.op = found->second.op;
        found->second.read(in, step);
        return;
    }
    step.name = what;
    step.value = in.literal();
}

// Keyed by the first word of a line, matched exactly and case-sensitively.
const Commands kSteps = {
    {"load", {Op::Load, path("the library's path")}},
    {"register", {Op::Register, {}}},
    {"unregister", {Op::Unregister, {}}},
    {"create", {Op::Create, read_create}},
    {"size",
     {Op::Size,
      [](LineReader& in, Step& step) {
          step.numbers = {in.number("the width"), in.number("the height")};
      }}},
    {"set",
     {Op::Set,
      [](LineReader& in, Step& step) {
          step.name = in.word("a property name");
          step.value = in.literal();
      }}},
    {"get", {Op::Get, [](LineReader& in, Step& step) { step.name = in.word("a property name"); }}},
    {"expect", {Op::Expect, read_expect}},
    {"focus", {Op::Focus, {}}},
    {"blur", {Op::Blur, {}}},
    {"mousedown", {Op::MouseDown, read_mouse}},
    {"mousemove", {Op::MouseMove, read_mouse}},
    {"mouseup", {Op::MouseUp, read_mouse}},
    {"click", {Op::Click, read_xy}},
    {"dblclick", {Op::DblClick, read_xy}},
    {"keydown", {Op::KeyDown, read_key}},
    {"keyup", {Op::KeyUp, read_key}},
    {"keypress",
     {Op::KeyPress, [](LineReader& in, Step& step) { step.numbers = {in.short_integer("the character code")}; }}},
    {"alt", {Op::Alt, read_alt}},
    {"save", {Op::Save, path("the bag file")}},
    {"layout", {Op::Layout, {}}},
    {"render", {Op::Render, path("the PNG file")}},
    {"release", {Op::Release, {}}},
};

} // namespace

template <class Number>
std::string shortest(Number value)
{
    char buffer[32];
    // to_chars with no format gives the shortest text that reads back to the same value; 32
    // characters hold any float or double.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ptr);
}

// Mirrors LineReader::literal, but types may change on a round trip. A 16-bit Integer reads back
// as a 32-bit Long, and a Single reads back as a Double. Any weight from 600 up prints "bold",
// which reads back as 700.
std::string to_text(const com::Variant& value)
{
    using Type = com::Variant::Type;
    switch (value.type()) {
    case Type::Empty:
        return "empty";
    case Type::Integer:
        return std::to_string(*value.get_if<std::int16_t>());
    case Type::Long:
        return std::to_string(*value.get_if<std::int32_t>());
    case Type::Boolean:
        return *value.get_if<bool>() ? "true" : "false";
    case Type::Single:
        return shortest(*value.get_if<float>());
    case Type::Double:
        return shortest(*value.get_if<double>());
    case Type::Text:
        return scripting::quote(*value.get_if<std::string>());
    case Type::Colour: {
        char buffer[16];
        // %08X pads to eight upper-case digits, so 255 prints as "0x000000FF".
        std::snprintf(buffer, sizeof buffer, "0x%08X", value.get_if<com::Colour>()->value);
        return buffer;
    }
    case Type::Font: {
        const com::Font& font = *value.get_if<com::Font>();
        std::string out = "font " + to_text(com::Variant(font.name)) + " " + shortest(font.size);
        if (font.weight >= 600)
            out += " bold";
        if (font.italic)
            out += " italic";
        if (font.underline)
            out += " underline";
        if (font.strikethrough)
            out += " strikeout";
        return out;
    }
    }
    return "";
}

com::Variant parse_value(const std::string& text)
{
    // No variables are passed, so a quoted ${...} throws "unknown variable". end() rejects
    // anything after the value.
    LineReader reader(tokenize(text, 0, {}), 0);
    com::Variant value = reader.literal();
    reader.end();
    return value;
}

// Stops at the first line it cannot read; the steps gathered so far are dropped with the
// exception.
std::vector<Step> parse_script(const std::string& source, const Variables& variables)
{
    Lines lines;
    for (std::string_view line : scripting::text_lines(source))
        lines.text.emplace_back(line);

    std::vector<Step> steps;
    for (; lines.index < lines.text.size(); ++lines.index) {
        int number = static_cast<int>(lines.index) + 1;
        // Each line gets a reader pointing at lines, so a block step can move the shared index.
        LineReader in(tokenize(lines.text[lines.index], number, variables), number, &lines);
        // A line that yields no tokens adds no step.
        if (in.done())
            continue;
        std::string command = in.word("a step");
        auto found = kSteps.find(command);
        if (found == kSteps.end())
            in.error("unknown step " + command);
        Step step;
        step.line = number;
        step.op = found->second.op;
        if (found->second.read)
            found->second.read(in, step);
        in.end();
        steps.push_back(std::move(step));
    }
    return steps;
}

} // namespace host
