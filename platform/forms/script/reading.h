// Reading a scenario file: a line's tokens and a command's arguments, and the
// script's own faults.
#pragma once

#include "scripting/tokens.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace forms::script {

// Largest repeat count of one command, and longest built user name.
inline constexpr long kMaxCount = 100000;

// A fault of the script itself (exit 2); it ends the file.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using scripting::quote;
using scripting::to_integer;
using scripting::Token;

// A line split into tokens; its faults in the scenario language's words.
std::vector<Token> tokenize(std::string_view line);

// The arguments of one command, consumed left to right.
class Args {
public:
    explicit Args(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool more() const { return next_ < tokens_.size(); }
    const Token& peek() const { return tokens_[next_]; }

    const Token& any(std::string_view what)
    {
        if (!more())
            throw ScriptError("missing " + std::string(what));
        return tokens_[next_++];
    }
    std::string word(std::string_view what)
    {
        const Token& token = any(what);
        if (token.quoted)
            throw ScriptError(std::string(what) + " expected, not the string " + quote(token.text));
        return token.text;
    }
    std::string string(std::string_view what)
    {
        const Token& token = any(what);
        if (!token.quoted)
            throw ScriptError(std::string(what) + " expected as a quoted string, not " + token.text);
        return token.text;
    }
    long long number(std::string_view what, long long low, long long high)
    {
        std::string text = word(what);
        std::optional<std::int64_t> value = to_integer(text);
        if (!value || *value < low || *value > high)
            throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                              std::to_string(high) + ", not " + text);
        return *value;
    }
    // An optional trailing repeat count, 1 when absent.
    long long count() { return more() ? number("count", 1, kMaxCount) : 1; }
    void end()
    {
        if (more())
            throw ScriptError("unexpected " + (peek().quoted ? quote(peek().text) : peek().text));
    }

private:
    std::vector<Token> tokens_;
    size_t next_ = 0;
};

} // namespace forms::script
