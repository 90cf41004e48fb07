// Test instrument for the frame's golden pictures (golden/make_golden.sh runs it):
//   frame_figures script CASES       prints the figures that the frame's paint of each case
//                                    of CASES draws, each with its pen and brush, in the
//                                    figure language of the reference drawing tool
//                                    (tools/gdi-oracle), named by "# case NAME" lines
//   frame_figures sweep SEED COUNT   prints COUNT random cases (the same for one seed)
// A case is a line "NAME SHAPE WIDTH HEIGHT BORDERWIDTH THICKNESS CONTRAST BORDERCOLOUR":
// sizes in twips, the colour in hexadecimal; see frame_cases.h.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "gdi/gdi.h"
#include "tests/controls/frame_cases.h"

namespace {

void print_figures(const frame_test::FrameCase& c)
{
    gdi::TraceRecorder trace;
    orvek::cOrvek3Dframe frame;
    const uc::PicturePtr picture = frame_test::paint(frame, c);
    std::printf("# case %s\nsurface %d %d FFFFFF\n", c.name.c_str(), picture->width, picture->height);
    for (const gdi::TraceCall& call : trace.calls()) {
        const auto& a = call.args;
        auto hex = [](std::int64_t colour) { return static_cast<unsigned>(colour); };
        if (call.function == "CreatePen")
            std::printf("pen %lld %lld %X\n", (long long)a[0], (long long)a[1], hex(a[2]));
        else if (call.function == "CreateBrushIndirect")
            std::printf("brush %lld %X %lld\n", (long long)a[0], hex(a[1]), (long long)a[2]);
        else if (call.function == "Rectangle" || call.function == "Ellipse")
            std::printf("%s %lld %lld %lld %lld\n", call.function == "Rectangle" ? "rect" : "ellipse",
                        (long long)a[1], (long long)a[2], (long long)a[3], (long long)a[4]);
        else if (call.function == "RoundRect")
            std::printf("roundrect %lld %lld %lld %lld %lld %lld\n", (long long)a[1], (long long)a[2],
                        (long long)a[3], (long long)a[4], (long long)a[5], (long long)a[6]);
        else if (call.function == "MoveToEx")
            std::printf("line %lld %lld ", (long long)a[1], (long long)a[2]);
        else if (call.function == "LineTo")
            std::printf("%lld %lld\n", (long long)a[1], (long long)a[2]);
        else if (call.function == "Polygon") {
            std::printf("polygon %lld", (long long)a[1]);
            for (std::size_t k = 2; k < a.size(); ++k)
                std::printf(" %lld", (long long)a[k]);
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "script" && argc == 3) {
        std::ifstream in(argv[2]);
        if (!in) {
            std::fprintf(stderr, "frame_figures: cannot read %s\n", argv[2]);
            return 1;
        }
        for (const frame_test::FrameCase& c : frame_test::read_cases(in))
            print_figures(c);
        return 0;
    }
    if (command == "sweep" && argc == 4) {
        for (const frame_test::FrameCase& c :
             frame_test::random_cases(std::strtoull(argv[2], nullptr, 10), std::atoi(argv[3])))
            std::cout << frame_test::to_line(c) << "\n";
        return 0;
    }
    std::fprintf(stderr, "usage: frame_figures script CASES | sweep SEED COUNT\n");
    return 2;
}
