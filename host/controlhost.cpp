// controlhost SCRIPT: runs a container script; see docs/container.md.
#include <iostream>

#include "host/runner.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: controlhost SCRIPT\n";
        return host::kUnreadable;
    }
    return host::run_script(argv[1], std::cout, std::cerr);
}
