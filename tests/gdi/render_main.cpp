// gdi-render: draws a figure script (tools/gdi-oracle's language) from standard input with
// our layer and writes its pictures as binary PPMs, for side-by-side looks at the oracle's.
#include <iostream>

#include "tests/gdi/figure_script.h"

int main()
{
    try {
        for (const auto& picture : gdi_test::render_scripts(std::cin))
            std::cout << gdi_test::to_ppm(*picture);
    } catch (const std::exception& e) {
        std::cerr << "gdi-render: " << e.what() << "\n";
        return 1;
    }
}
