// Our stand-ins for the two system calls the converter makes at start-up: the
// user locale's decimal separator and the user's logon name. They keep the
// shape of the Windows calls (8-bit text into a caller's buffer, counts that
// include the terminating NUL) and read what a Linux user sets: the locale
// variables and the password database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sys {

constexpr std::uint32_t LOCALE_USER_DEFAULT = 0x400;
constexpr std::int32_t LOCALE_SDECIMAL = 14;

// Writes the requested locale information, NUL-terminated, into buffer.
// Supports only LOCALE_USER_DEFAULT and LOCALE_SDECIMAL. Returns the count of
// characters written including the NUL, or 0 on failure (unsupported locale or
// type, no buffer, a buffer too small: the buffer is then left untouched).
//
// The separator comes from the first non-empty of LC_ALL, LC_NUMERIC and LANG:
// "." when none is set or it names "C"/"POSIX"; otherwise the C library's radix
// character of that locale, or, where the locale is not installed, "," for the
// languages that write a decimal comma and "." for the others.
int GetLocaleInfoA(std::uint32_t locale, std::int32_t type, char* buffer, int size);

// Writes the user's logon name, NUL-terminated, into buffer. On success returns
// nonzero and sets *size to the name's length + 1. When the buffer cannot hold
// the name and its NUL, returns 0, sets *size to the size needed and leaves the
// buffer untouched. Returns 0 when no name is known.
int GetUserNameA(char* buffer, std::uint32_t* size);

// Test overrides. A separator replaces the locale's answer; "" makes the query
// fail. A name replaces the logon name; "" makes the call fail as when no name
// is known. std::nullopt returns to the environment.
void override_decimal_separator(std::optional<std::string> separator);
void override_user_name(std::optional<std::string> name);

// Gives the run time the user's decimal separator: the first character of the
// locale's answer, or "," when the query fails, answers nothing, or answers a
// character that is not plain ASCII or that the run time cannot read numbers
// with (a digit, a sign, "E", a blank).
void init_runtime_locale();

} // namespace sys
