// UTF-8, the encoding of every text the system holds, decoded and encoded in
// one place.
//
// The rule for bad bytes: a character is a well-formed UTF-8 sequence as
// Unicode defines it (the shortest form of a code point up to U+10FFFF, no
// surrogate). A byte that does not start one (a stray continuation byte, a
// lead byte whose sequence is cut short, overlong or out of range, C0, C1 and
// F5 to FF) is one bad byte: it decodes alone, as U+FFFD, and decoding goes
// on at the next byte. So every byte belongs to exactly one character and
// decoding never stops early.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// One character of a text: its code (kReplacement for a bad byte), how many
// bytes it takes, and whether it was well formed.
struct Char {
    char32_t code;
    std::size_t length;
    bool valid;
};

// The character that starts at text[at] (at < text.size()).
Char decode_at(std::string_view text, std::size_t at);

// Every character of the text, a bad byte as kReplacement.
std::u32string decode(std::string_view text);

// Whether the text has no bad byte.
bool valid(std::string_view text);

// The UTF-8 form of a code point (at most U+10FFFF), appended to out.
void append(std::string& out, char32_t code);
std::string encode(std::u32string_view codes);

} // namespace utf8
