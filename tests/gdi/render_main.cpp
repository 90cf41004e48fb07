// gdi-render: draws a figure script (tools/gdi-oracle's language) from standard input with
// our layer and writes the picture as a binary PPM, for side-by-side looks at the oracle's.
#include <iostream>

#include "tests/gdi/figure_script.h"

int main() {
  try {
    std::cout << gdi_test::ToPpm(*gdi_test::RenderScript(std::cin));
  } catch (const std::exception& e) {
    std::cerr << "gdi-render: " << e.what() << "\n";
    return 1;
  }
}
