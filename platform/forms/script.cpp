/*
 * Runs each named script through a Runner of its own and returns the worst exit code of all of
 * them; a file that can't be opened counts as 2.
 */
#include "forms/script.h"

#include "forms/script/runner.h"
#include "system/system.h"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace forms::script {

int main(int argc, char** argv, const Program& program)
{
    if (argc < 2 || !program.make_form) {
        std::cerr << "usage: " << (argc > 0 ? argv[0] : "driver") << " SCRIPT...\n";
        return 2;
    }
    int result = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        int code = 2;
        if (in)
            code = Runner(program, argv[i]).run(in);
        else
            std::cerr << argv[i] << ": error: cannot read the file\n";
        // std::max keeps the worst code, so codes 0, 1 and 2 give 2.
        result = std::max(result, code);
    }
    // Both overrides are cleared once every script has run, whatever codes they returned.
    sys::override_decimal_separator(std::nullopt);
    sys::override_user_name(std::nullopt);
    return result;
}

} // namespace forms::script
