// The lines of the system's script languages (the form scenario driver's and
// the control container's): bare words and double-quoted texts separated by
// blanks, with the escapes \" and \\ only; "#" outside a quoted text starts a
// comment that runs to the end of the line. Each language words the faults
// of a line its own way.
//
// Also the two rules every reader of the system's text files shares (scripts,
// bag files, the registry file): how a file splits into lines, and how a text
// read from a file is shown in a message.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scripting {

struct Token {
    std::string text; // a quoted text without its quotes, its escapes resolved
    bool quoted = false;
};

// How a language takes its quoted texts.
enum class Texts {
    Loose,  // any bytes; a quote ends a word and starts a text, and the reverse
    Strict, // printable UTF-8 only, set apart from words by blanks
};

// A line that cannot be split into tokens.
class LineError : public std::runtime_error {
public:
    enum class Fault {
        Unclosed,      // a quoted text runs to the end of the line
        BadEscape,     // a backslash not followed by " or \ (or by nothing)
        NotPrintable,  // Strict: a quoted text that is not printable UTF-8
        NoBlankAfter,  // Strict: a quoted text followed by a word
        NoBlankBefore, // Strict: a word followed by a quoted text
    };
    LineError(Fault fault, std::string text);
    Fault fault() const { return fault_; }
    // The quoted text at fault, for NotPrintable.
    const std::string& text() const { return text_; }

private:
    Fault fault_;
    std::string text_;
};

// Splits a line into tokens; throws LineError.
std::vector<Token> tokenize(std::string_view line, Texts texts);

// A text as scripts write it: in double quotes, with " and \ escaped.
std::string quote(std::string_view text);

// The lines of a text file: a UTF-8 byte order mark at its very start is no
// part of the first line; a line ends at LF or CR LF, and the last one also at
// the end of the text (a final line break starts no line). The views point
// into `text`.
std::vector<std::string_view> text_lines(std::string_view text);

// A text as a message shows it: every control character (C0, DEL, C1), as a
// character or as a lone byte of that value, written as \xNN (its bytes in
// hexadecimal), everything else as it is, so that no text read from a file
// can act on the terminal that shows the message.
std::string shown(std::string_view text);

// A whole number written in full in the base (no blanks, no "+"); none when
// the text is anything else or out of range.
std::optional<std::int64_t> to_integer(std::string_view text, int base = 10);

} // namespace scripting
