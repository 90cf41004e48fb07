// The scenario driver for the toolkit's test form.
#include "forms/script.h"
#include "system/system.h"
#include "tests/forms/test_form.h"

int main(int argc, char** argv)
{
    sys::init_runtime_locale();
    forms::script::Program program{
        make_test_form,
        [](forms::Form& form, std::string_view name) { return static_cast<TestForm&>(form).field(name); },
    };
    return forms::script::main(argc, argv, program);
}
