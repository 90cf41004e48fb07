// Text functions: lower case and the pattern test.
#include "runtime/runtime.h"
#include "runtime/utf8.h"

#include <locale.h>
#include <string_view>
#include <wctype.h>

namespace rt {

// ---- Lower case --------------------------------------------------------------------

std::string lcase(std::string_view text)
{
    // Unicode's simple lower-case mapping, as the C library's UTF-8 locale
    // holds it; the locale is freed at exit, or when a library holding the run
    // time unloads.
    struct Utf8 {
        locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
        ~Utf8()
        {
            if (locale)
                freelocale(locale);
        }
    };
    static const Utf8 utf8_ctype;
    const locale_t ctype = utf8_ctype.locale;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : static_cast<char>(b);
            ++i;
            continue;
        }
        const utf8::Char c = utf8::decode_at(text, i);
        if (!c.valid) { // a bad byte is no letter: it stays as it is
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        i += c.length;
        utf8::append(out, ctype ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(c.code), ctype)) : c.code);
    }
    return out;
}

// ---- Pattern test --------------------------------------------------------------------

// Greedy match that backs up only to the most recent "*": each "*" retries from
// one character further, so the work stays within text length x pattern length.
bool like(std::string_view text, std::string_view pattern)
{
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t star = std::string_view::npos;
    std::size_t star_text = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_text = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++star_text;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
} // namespace rt
