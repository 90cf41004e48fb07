// Records the prompts of message boxes instead of blocking on a modal box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/forms.h"

struct Recorder : forms::MessageService {
    std::vector<std::string> prompts;
    std::int16_t show(const std::string& prompt, int, const std::string&) override
    {
        prompts.push_back(prompt);
        return 1;
    }
};
