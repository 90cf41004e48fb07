// The run-time failure number that a call ends with, 0 when it ends normally.
#pragma once

#include <functional>

#include "runtime/runtime.h"

inline int failure_of(const std::function<void()>& f)
{
    try {
        f();
    } catch (const rt::Failure& e) {
        return e.number();
    }
    return 0;
}
