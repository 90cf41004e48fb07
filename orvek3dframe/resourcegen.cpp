// Draws the library's toolbox picture (a small bevelled frame, 16 x 15, 24-bit
// BMP) into a C++ source holding its resource table: usage `orvek3dframe_resourcegen OUTPUT.cpp`.
#include <cstdio>

#include "usercontrol/resource_source.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvek3dframe_resourcegen OUTPUT.cpp\n");
        return 2;
    }
    uc::BitmapSource toolbox{"#30000", 16, 15, [](int x, int y) {
                                 bool outer = x == 1 || y == 1 || x == 14 || y == 13;
                                 bool inner = x == 3 || y == 3 || x == 12 || y == 11;
                                 bool inside = x >= 1 && x <= 14 && y >= 1 && y <= 13;
                                 bool lit = x <= y * 16 / 15; // the lower left half
                                 if (inside && outer)
                                     return lit ? uc::Rgb{160, 160, 255} : uc::Rgb{96, 96, 223};
                                 if (inside && inner && x >= 3 && x <= 12 && y >= 3 && y <= 11)
                                     return lit ? uc::Rgb{96, 96, 223} : uc::Rgb{160, 160, 255};
                                 return uc::Rgb{192, 192, 192};
                             }};
    return uc::write_resource_source(argv[1], "orvek3dframe/resources.h", "orvek", "frame_resources", {toolbox})
               ? 0
               : 1;
}
