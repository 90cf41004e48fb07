/*
 * Text is walked one character at a time: decode and valid call decode_at at each position, and
 * encode calls append for each code point. decode_at takes the count of continuation bytes from
 * the lead byte, checks each one, builds the code and rejects overlong forms, surrogates and
 * values beyond U+10FFFF. Any failure gives a bad character one byte long, so each step of a walk
 * moves ahead at least one byte.
 */
#include "runtime/utf8.h"

namespace utf8 {

Char decode_at(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t extra = 0; // continuation bytes after a lead byte
    if (lead >= 0xC2 && lead <= 0xDF)
        extra = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
        extra = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
        extra = 3;
    const Char bad{kReplacement, 1, false};
    // The bytes left from at, lead included, must exceed extra: a three-byte lead (extra = 2)
    // needs at + 2 < size.
    if (extra == 0 || text.size() - at <= extra)
        return bad;
    // Keeps the lead's payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t code = lead & (0x3F >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        // Only the lead is bad here: decoding resumes at the byte right after it.
        if ((byte(at + k) & 0xC0) != 0x80)
            return bad;
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no characters.
    if ((extra == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (extra == 3 && (code < 0x10000 || code > 0x10FFFF)))
        return bad;
    return {code, extra + 1, true};
}

std::u32string decode(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const Char c = decode_at(text, i);
        out.push_back(c.code);
        i += c.length;
    }
    return out;
}

bool valid(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const Char c = decode_at(text, i);
        if (!c.valid)
            return false;
        i += c.length;
    }
    return true;
}

void append(std::string& out, char32_t code)
{
    // Byte count by range: below 0x80 one, below 0x800 two, below 0x10000 three, else four; U+00E9
    // gives 0xC3 0xA9.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string encode(std::u32string_view codes)
{
    std::string out;
    for (char32_t code : codes)
        append(out, code);
    return out;
}

} // namespace utf8
