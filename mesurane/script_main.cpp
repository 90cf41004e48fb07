// mesurane-script: runs scenario files against Formconvert built headless.
#include <cstdio>
#include <memory>
#include <string>
#include <variant>

#include "mesurane/formconvert.h"
#include "forms/script.h"

namespace {

// Fields as text: integers in decimal, 32-bit values to 10 significant digits
// and 64-bit values to 17, with a point, so that the stored width shows.
std::string text(std::int16_t value)
{
    return std::to_string(value);
}
std::string text(const std::string& value)
{
    return value;
}
std::string text(rt::Single value)
{
    char out[32];
    std::snprintf(out, sizeof out, "%.10g", static_cast<double>(value.value()));
    return out;
}
std::string text(rt::Double value)
{
    char out[40];
    std::snprintf(out, sizeof out, "%.17g", value.value());
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    forms::script::Program program{
        .make_form = [] { return std::make_unique<Formconvert>(); },
        .field = [](forms::Form& form, std::string_view name) -> std::optional<std::string> {
            const FieldRef* field = static_cast<Formconvert&>(form).field(name);
            if (!field)
                return std::nullopt;
            return std::visit([](auto* value) { return text(*value); }, *field);
        },
    };
    return forms::script::main(argc, argv, program);
}
