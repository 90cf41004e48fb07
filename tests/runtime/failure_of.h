// The run-time failure number that a call ends with, 0 when it ends normally.
#pragma once

#include "runtime/runtime.h"

template <class Call>
int failure_of(Call&& call)
{
    try {
        call();
    } catch (const rt::Failure& failure) {
        return failure.number();
    }
    return 0;
}
