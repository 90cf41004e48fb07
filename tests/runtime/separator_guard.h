#pragma once

#include "runtime/runtime.h"

// Sets the run time's decimal separator for one test and restores "." after it.
struct SeparatorGuard {
    explicit SeparatorGuard(char separator) { rt::set_decimal_separator(separator); }
    ~SeparatorGuard() { rt::set_decimal_separator('.'); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;
};
