#pragma once

#include "system/system.h"

#include <optional>

// Makes the user's locale answer `separator` for one test and gives the run
// time that separator, as the program's start-up does; puts the
// environment's locale back after it.
struct LocaleGuard {
    explicit LocaleGuard(const char* separator)
    {
        sys::override_decimal_separator(separator);
        sys::init_runtime_locale();
    }
    ~LocaleGuard()
    {
        sys::override_decimal_separator(std::nullopt);
        sys::init_runtime_locale();
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;
};
