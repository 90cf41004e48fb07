/*
 * Answers the locale and user-name queries from the Linux environment and the password database.
 * Each query first reads its test override, a file-scope optional that the override setters
 * assign; a set override stays in force until it is reset with std::nullopt. init_runtime_locale
 * passes GetLocaleInfoA's answer to rt::set_decimal_separator and falls back to ",".
 */
#include "system/system.h"

#include "runtime/runtime.h"

#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace sys {

namespace {

std::optional<std::string> separator_override;
std::optional<std::string> user_override;

std::string environment(const char* variable)
{
    const char* value = std::getenv(variable);
    // An unset variable and an empty one both give "".
    return value ? value : "";
}

// Languages whose numbers are written with a decimal comma, for locales the C
// library has not installed.
bool writes_decimal_comma(std::string_view language)
{
    static constexpr std::array<std::string_view, 47> comma_languages = {
        "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr",
        "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "mn", "nb", "nl",
        "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi",
    };
    return std::find(comma_languages.begin(), comma_languages.end(), language) != comma_languages.end();
}

// The decimal separator of the locale the user set for numbers.
std::string locale_decimal_separator()
{
    std::string name;
    // The first non-empty variable wins, so LC_ALL="" falls through to LC_NUMERIC.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        name = environment(variable);
        if (!name.empty())
            break;
    }
    if (name.empty() || name == "C" || name == "POSIX")
        return ".";
    // newlocale gives a null locale when the locale is not installed. The radix is copied into a
    // std::string before freelocale, because the string nl_langinfo_l returns belongs to the
    // locale.
    if (locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t{})) {
        std::string radix = nl_langinfo_l(RADIXCHAR, locale);
        freelocale(locale);
        if (!radix.empty())
            return radix;
    }
    std::string_view language(name);
    // For example, "de_DE.UTF-8" gives "de", so ","; "en_US" gives "en", so ".".
    language = language.substr(0, language.find_first_of("_.@"));
    return writes_decimal_comma(language) ? "," : ".";
}

// The logon name of the effective user; empty when none is known.
std::string logon_name()
{
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no limit to suggest, so 16384 bytes are used instead.
    std::vector<char> scratch(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with found null when the user has no entry; USER and then LOGNAME are
    // tried next.
    if (getpwuid_r(geteuid(), &entry, scratch.data(), scratch.size(), &found) == 0 && found && found->pw_name &&
        found->pw_name[0] != '\0')
        return found->pw_name;
    for (const char* variable : {"USER", "LOGNAME"}) {
        std::string name = environment(variable);
        if (!name.empty())
            return name;
    }
    return "";
}

} // namespace

int GetLocaleInfoA(std::uint32_t locale, std::int32_t type, char* buffer, int size)
{
    if (locale != LOCALE_USER_DEFAULT || type != LOCALE_SDECIMAL || !buffer || size <= 0)
        return 0;
    std::string separator = separator_override ? *separator_override : locale_decimal_separator();
    // The buffer must hold the separator and its NUL. For example, "," needs a size of 2, and the
    // call returns 2.
    if (separator.empty() || separator.size() + 1 > static_cast<size_t>(size))
        return 0;
    std::memcpy(buffer, separator.c_str(), separator.size() + 1);
    return static_cast<int>(separator.size() + 1);
}

int GetUserNameA(char* buffer, std::uint32_t* size)
{
    if (!buffer || !size)
        return 0;
    std::string name = user_override ? *user_override : logon_name();
    if (name.empty())
        return 0;
    if (name.size() + 1 > *size) {
        *size = static_cast<std::uint32_t>(name.size() + 1);
        return 0;
    }
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    *size = static_cast<std::uint32_t>(name.size() + 1);
    return 1;
}

void override_decimal_separator(std::optional<std::string> separator)
{
    separator_override = std::move(separator);
}

void override_user_name(std::optional<std::string> name)
{
    user_override = std::move(name);
}

void init_runtime_locale()
{
    // The buffer is zeroed, so buffer[0] is 0 when the query fails.
    char buffer[256] = {};
    int count = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, sizeof buffer);
    unsigned char first = static_cast<unsigned char>(buffer[0]);
    // count > 1 means at least one character was written. Only the first byte is used, so a
    // separator whose first byte is not ASCII falls back to ",".
    if (count > 1 && first < 0x80) {
        try {
            rt::set_decimal_separator(buffer[0]);
            return;
        } catch (const rt::Failure&) {
            // A character the run time cannot read numbers with (a digit, a sign...).
        }
    }
    rt::set_decimal_separator(',');
}

} // namespace sys
